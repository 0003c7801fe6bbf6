#include <array>
#include <exception>
#include <string>
#include <utility>

#include "display/ItemBuilders.h"
#include "rational_expressions/Rational_Expression.h"
#include "rational_expressions/SideShape.h"

namespace rational_expressions {

using algebra::Color;

namespace {

// No quotient of the sizes a learner types needs this many derivations; a longer chain means two
// derivations undo each other, and is answered as an error rather than drawn.
constexpr int kLongestSimplification = 32;

// The root search behind factorising tries divisors up to a square root: past 10⁹ it would keep a
// learner waiting, and products of such numbers soon pass 64 bits anyway.
constexpr std::int64_t kLargestNumber = 1'000'000'000;

constexpr char kUnexpectedError[] = "unexpected error";
constexpr char kTooLarge[] = "numbers too large to work with";
constexpr char kDivisionByZero[] = "division by zero";
constexpr char kClosingTitle[] = "😎";

using Member = Derivation (Rational_Expression::*)() const;

struct Stage {
    Member derivation;
    const char* title;
};

// Tried in this order after shared brackets: each stage prepares the next, and the closing step comes
// last, since it reads a product's sign and monomial from its root term alone.
const std::array<Stage, 6> stages{{
    {&Rational_Expression::orderingSteps, "order the terms"},
    {&Rational_Expression::minusOneSteps, "take out −1"},
    {&Rational_Expression::commonFactorSteps, "common factor"},
    {&Rational_Expression::factorisationSteps, "factorize"},
    {&Rational_Expression::cancelMonomialSteps, "cancel common factors"},
    // Nothing shared is left by now: what the bracket step still finds is products to tidy.
    {&Rational_Expression::cancelBracketsSteps, "simplify"},
}};

bool isPlainSum(const algebra::Polynomial_XL& side) {
    return side.terms.size() == 1 && side.terms[0].size() > 1;
}

// −1 is taken out of a sum so that its brackets can be factorised; out of a single term only to
// cancel the term's monomial next. Written for its own sake, −3 over 2 would go round in circles:
// (−1)(3) over 2, then simplified back to −3 over 2.
bool isWorthTakingOutMinusOne(const Rational_Expression& current,
                              const std::vector<Rational_Expression>& pair) {
    const auto changesSum = [](const algebra::Polynomial_XL& side) {
        return isPlainSum(side) && side.leadingIsNegative();
    };
    return changesSum(current.poly_N) || changesSum(current.poly_D) ||
           pair[1].recoloured(Color::black).cancelMonomialSteps().has_value();
}

std::optional<SimplificationStep> nextDerivation(const Rational_Expression& current) {
    for (const Stage& stage : stages) {
        Derivation d = (current.*stage.derivation)();
        if (!d || (stage.derivation == &Rational_Expression::minusOneSteps &&
                   !isWorthTakingOutMinusOne(current, *d)))
            continue;
        return SimplificationStep{stage.title, std::move((*d)[0]), std::move((*d)[1])};
    }
    return std::nullopt;
}

std::optional<SimplificationStep> closing(const Rational_Expression& current) {
    const Derivation closing = current.finalSteps();
    if (!closing)
        return std::nullopt;
    return SimplificationStep{kClosingTitle, current, closing->back()};
}

bool isWithinReach(const algebra::Polynomial_XL& side) {
    const auto small = [](std::int64_t n) { return n >= -kLargestNumber && n <= kLargestNumber; };
    for (const Group& group : side.terms) {
        for (const algebra::Term_XL& term : group) {
            const algebra::Rational& c = term.monomial.coefficient;
            if (!small(c.numerator) || !small(c.denominator))
                return false;
        }
    }
    return true;
}

display::StepData message(const char* text) {
    return {{{display::messageItem(text)}}, {{"😯"}}, {"NA"}};
}

} // namespace

std::optional<std::vector<SimplificationStep>> Rational_Expression::simplification() const {
    std::vector<SimplificationStep> steps;
    Rational_Expression current = droppingZeroTerms().recoloured(Color::black);
    for (int derivations = 0; derivations < kLongestSimplification; ++derivations) {
        std::optional<SimplificationStep> step;
        if (side::sharesBrackets(current)) {
            Derivation d = current.cancelBracketsSteps();
            step = SimplificationStep{"cancel brackets", std::move((*d)[0]), std::move((*d)[1])};
        }
        // Two expanded sides are read whole by the closing step, which knows when they are done.
        const bool expanded = current.poly_N.terms.size() == 1 && current.poly_D.terms.size() == 1;
        if (!step && expanded)
            step = closing(current);
        if (!step)
            step = nextDerivation(current);
        if (!step)
            step = closing(current);
        if (!step)
            return std::nullopt;
        const bool closed = step->title == kClosingTitle;
        current = step->after.recoloured(Color::black);
        steps.push_back(std::move(*step));
        if (closed)
            return steps;
    }
    return std::nullopt;
}

display::StepData Rational_Expression::simplificationSteps() const {
    try {
        const Rational_Expression problem = droppingZeroTerms().recoloured(Color::black);
        if (problem.hasZeroDenominator() || problem.poly_D.equalsConstant(0))
            return message(kDivisionByZero);
        if (!isWithinReach(problem.poly_N) || !isWithinReach(problem.poly_D))
            return message(kTooLarge);
        const std::optional<std::vector<SimplificationStep>> steps = problem.simplification();
        if (!steps)
            return message(kUnexpectedError);

        display::StepData data{{{problem.displayItem(false)}}, {{"🤔"}}, {"NA"}};
        for (const SimplificationStep& step : *steps) {
            // The closing step restates the problem; every other step shows its own before.
            const Rational_Expression& before = step.title == kClosingTitle ? problem : step.before;
            data.detailSteps.push_back(
                {before.displayItem(false), display::equalsItem(step.after.displayItem(false))});
            data.detailComments.push_back({step.title});
        }
        return data;
    } catch (const std::exception&) {
        // A shape the derivations refuse, or numbers past 64 bits: still an answer.
        return message(kUnexpectedError);
    }
}

} // namespace rational_expressions
