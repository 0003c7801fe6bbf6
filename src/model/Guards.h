#pragma once

#include "algebra/Checked.h"
#include "algebra/Polynomial_XL.h"
#include "display/Items.h"
#include "model/Zavontile_Quadratic_Model.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>

// What keeps every step writer total: the shapes each one works on, the size of the numbers it can
// search through, and the answers given outside them.
namespace model {

// The largest coefficient (in absolute value) that the searching writers take on. The pads send two
// digits and the practice examples three; beyond four digits the tables of factor pairs and the
// guessing would grow without bound, and products would come near the integer range.
inline constexpr std::int64_t kLargestCoefficient = 9999;

// Brackets drawn inside brackets at most this deep; the forms of the steps nest two or three deep,
// and drawing nests as deep as the form does.
inline constexpr std::size_t kDeepestBrackets = 32;

// Texts of the answers given outside the writers' domains.
inline constexpr char kTooLargeText[] = "numbers too large to work with";
inline constexpr char kMalformedText[] = "unexpected error";

// Every factor points at an earlier group (so no chain of factors comes back to where it started), and
// brackets nest at most kDeepestBrackets deep.
bool isWellFormed(const algebra::Polynomial_XL& polynomial);

// The same value with every empty group written as the zero term, and the zero polynomial for a
// polynomial without groups: cleaning and drawing both need a term in every group.
algebra::Polynomial_XL withEveryGroupFilled(const algebra::Polynomial_XL& polynomial);

// No factors and an integer coefficient (denominator 1) that is not 0.
bool isPlainTerm(const algebra::Term_XL& term);
// Within ±kLargestCoefficient.
bool isWithinRange(std::int64_t coefficient);

// One group of plain terms, exactly one of each of the given exponents, in any order.
bool hasPlainShape(const algebra::Polynomial_XL& polynomial, std::initializer_list<std::uint64_t> exponents);

// Every coefficient of the first group within ±kLargestCoefficient.
bool isWithinRange(const algebra::Polynomial_XL& polynomial);

// A refusal: the problem, then the problem with the message two blank lines below it, as the dead end
// and as the answer.
display::StepData refusalSolution(display::StepItems problem, const std::string& message);
// The answer for numbers too large: the problem, then the message, as the refusals are written.
display::StepData tooLargeSolution(const algebra::Polynomial_XL& p);
// The answer for a form that cannot even be drawn.
display::StepData malformedSolution();
// A method writer's answer outside its domain: one dead-end step with the message.
MethodSteps methodMessage(const std::string& text);

// Runs a step writer; arithmetic that would overflow becomes the too-large answer.
template <typename Writer> display::StepData guarded(const algebra::Polynomial_XL& p, Writer&& writer) {
    try {
        return writer();
    } catch (const algebra::OverflowError&) {
        return tooLargeSolution(p);
    } catch (const std::exception&) {
        // A precondition of the algebra that the shape checks did not foresee: still an answer.
        return malformedSolution();
    }
}

template <typename Writer> MethodSteps guardedMethod(Writer&& writer) {
    try {
        return writer();
    } catch (const algebra::OverflowError&) {
        return methodMessage(kTooLargeText);
    } catch (const std::exception&) {
        return methodMessage(kMalformedText);
    }
}

} // namespace model
