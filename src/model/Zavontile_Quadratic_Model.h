#pragma once

#include "algebra/Enumerations.h"
#include "algebra/Polynomial_XL.h"
#include "algebra/Vocabulary.h"
#include "display/Items.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace model {

// The steps and titles a trinomial method writes; the trinomial front end appends them to its own.
struct MethodSteps {
    std::vector<display::StepItems> steps;
    std::vector<std::vector<std::string>> titles;
};

// How a table of factor pairs is drawn: each pair in its order or reversed, with the signs of a
// positive or a negative pair, in one colour; hideReversed clears every reversed pair.
struct FactorPairsTableOptions {
    bool reversed = false;
    bool positive = true;
    algebra::Color color = algebra::Color::red;
    bool hideReversed = false;
};

// A candidate factorisation (px + q)(rx + s), tried against the x coefficient b.
struct Candidate {
    std::int64_t b = 0;
    std::int64_t p = 0, q = 0;
    std::int64_t r = 0, s = 0;
};

// The problem a method screen hands to the steps screen: the polynomial as entered, the name of the
// method (read by algebra::trinomialMethod: "grid or box", "group", "guess and check"; any other text
// means inspection) and a style that
// the step writers do not read (every polynomial line is written in the renderers' default style).
//
// detailedSolution() cleans and classifies the polynomial and hands it to exactly one step writer,
// which returns the whole worked solution: one StepItems and one title per step, and ["NA"].
//
// Every public writer answers whatever polynomial it is given without crashing, looping or reading
// out of range: a polynomial outside the shape a writer works on (a fraction or an undefined value for
// a coefficient, a power written twice) gets the three-step trivial solution; coefficients too large
// to work with, and any arithmetic that would overflow (OverflowError), get a short message step; a
// form whose factors point nowhere (or round in a circle) gets the message "unexpected error".
struct Zavontile_Quadratic_Model {
    algebra::Polynomial_XL polynomial;
    std::string method;
    algebra::Style style;

    // One zero term (0/1 · x⁰), "grid or box", fraction.
    Zavontile_Quadratic_Model();

    display::StepData detailedSolution() const;

    // Constants, monomials and the zero polynomial: the polynomial shown three times.
    display::StepData trivialSolution(const algebra::Polynomial_XL& p) const;
    // Degree above 2: "higher degree polynomial".
    display::StepData higherDegreeSolution(const algebra::Polynomial_XL& p) const;

    // ax + b and ax² + bx: the common factor taken out, in the typed order and the other order.
    display::StepData linearCommonFactorSolution(const algebra::Polynomial_XL& p) const;
    display::StepData binomialABSolution(const algebra::Polynomial_XL& p) const;
    // Zero, one or two chains of equal forms (see the writers above).
    std::vector<std::vector<algebra::Polynomial_XL>> commonFactorChains(const algebra::Polynomial_XL& p,
                                                                        algebra::Color color) const;

    // ax² + c: a difference of squares, or the refusal when the signs agree.
    display::StepData binomialACSolution(const algebra::Polynomial_XL& p) const;
    // One term written as a square: [unsimplified square, simplified square, root], where
    // √n = a·√b and which is 1 for the x² term, anything else for the constant.
    static std::vector<display::DisplayItem> squareItems(std::int64_t a, std::int64_t b, std::int64_t which);

    // ax² + bx + c: descending order, common factor, the chosen method, the closing steps.
    display::StepData trinomialSolution(const algebra::Polynomial_XL& p) const;

    // The method writers: trinomial is the bracket left to factor (one group a x², b x, c with
    // a > 0 and no common factor) and factorised its product form (groups 0 and 1 the brackets).
    MethodSteps inspectionSteps(const algebra::Polynomial_XL& trinomial,
                                const algebra::Polynomial_XL& factorised) const;
    MethodSteps productSumSteps(const algebra::Polynomial_XL& trinomial,
                                const algebra::Polynomial_XL& factorised) const;
    MethodSteps guessAndCheckSteps(const algebra::Polynomial_XL& trinomial,
                                   const algebra::Polynomial_XL& factorised) const;

    // The advice that stands beside the table of factor pairs of ac.
    display::DisplayItem tabulationAdvice(std::int64_t entries, std::int64_t matchRow,
                                          algebra::Color color = algebra::Color::red) const;
    // The table of signed factor pairs of a·c with the row of m in red, and its advice beside it.
    display::DisplayItem productSumTable(std::int64_t a, std::int64_t b, std::int64_t c,
                                         std::int64_t m) const;

    // Factor pairs of n ≠ 0, by ascending smaller divisor (none for 0).
    static std::vector<std::vector<std::int64_t>> factorPairs(std::int64_t n, bool positive = true);
    static display::DisplayItem factorPairsTable(std::int64_t n, const FactorPairsTableOptions& options = {});
    // The two lines that try the candidate; colors are those of the parts with x and of the constants.
    static display::StepItems candidateCheck(const Candidate& candidate,
                                             std::pair<algebra::Color, algebra::Color> colors = {
                                                 algebra::Color::red, algebra::Color::blue});
};

} // namespace model
