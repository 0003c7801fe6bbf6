/*
 * Tables of small equations fix which Step_exclusions value stepExclusions returns in the fraction
 * styles and in the decimal style. The fraction and rational-fraction styles must agree row for
 * row. ShapeTests checks two predicates from the same header: isSingleConstant with its flag on
 * and off, and isSingleVariableTerm for single terms with coefficient 1 and -1.
 */
#include "solvers/linear/StepExclusions.h"

#include "SolverTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace solvers;
using namespace solvertest;
using algebra::PolyEquation;
using algebra::Step_exclusions;
using algebra::Style;

// Read from the rows: 3x + 1 = 7 and x/2 = 3 give reduce_and_clear. A fraction in an equation of
// two non-zero terms, such as 3x/2 = 3, 2x = 1/2 or x/2 = 1/3, gives clear. A third non-zero term
// beside a fraction gives none. Zero terms count as absent, so x/2 + 0 = 1/3 still gives clear.
TEST(StepExclusions, FractionStyle) {
    const struct {
        PolyEquation e;
        Step_exclusions expected;
    } cases[] = {
        {eq({xTerm(3), term(1)}, {term(7)}), Step_exclusions::reduce_and_clear},
        {eq({xTerm(1, 2)}, {term(3)}), Step_exclusions::reduce_and_clear},
        {eq({xTerm(3, 2)}, {term(3)}), Step_exclusions::clear},
        {eq({xTerm(1, 2), xTerm(1)}, {term(3)}), Step_exclusions::none},
        {eq({xTerm(2)}, {term(1, 2)}), Step_exclusions::clear},
        {eq({xTerm(2), term(1)}, {term(1, 2)}), Step_exclusions::none},
        {eq({xTerm(1, 2)}, {term(1, 3)}), Step_exclusions::clear},
        {eq({xTerm(1, 2), term(1)}, {term(1, 3)}), Step_exclusions::none},
        {eq({xTerm(1, 2), xTerm(1, 3)}, {term(1)}), Step_exclusions::none},
        // The linear terms are counted over both sides.
        {eq({xTerm(1, 2)}, {xTerm(1), term(1)}), Step_exclusions::none},
        // Two fractional terms of different exponents: a third term decides.
        {eq({xTerm(1, 2), term(0)}, {term(1, 3)}), Step_exclusions::clear},
        {eq({xTerm(1, 2), term(1)}, {term(1, 3)}), Step_exclusions::none},
        // One fractional constant among constants of which only one is non-zero.
        {eq({xTerm(2), term(0)}, {term(1, 2)}), Step_exclusions::clear},
        {eq({xTerm(1, 2), term(1, 3)}, {term(1, 5)}), Step_exclusions::none},
        // Stored values: 2/2 is fractional.
        {eq({xTerm(2, 2)}, {term(3)}), Step_exclusions::clear},
    };
    // Each row is checked in both fraction styles against the same expected value.
    for (const auto& c : cases) {
        EXPECT_EQ(stepExclusions(c.e, Style::fraction), c.expected) << stored(c.e);
        EXPECT_EQ(stepExclusions(c.e, Style::rational_fraction), c.expected) << stored(c.e);
    }
}

// In the decimal style, x = 1/4 and -x = 1/4 give reduce_and_clear. 2x = 1/4 and x + 1 = 1/4 give
// reduce, while x + 0 = 1/4 gives reduce_and_clear because the zero constant counts as absent. An
// equation with no fractions, 3x + 1 = 7, gives reduce_and_clear.
TEST(StepExclusions, DecimalStyle) {
    const struct {
        PolyEquation e;
        Step_exclusions expected;
    } cases[] = {
        {eq({xTerm(1)}, {term(1, 4)}), Step_exclusions::reduce_and_clear},
        {eq({xTerm(-1)}, {term(1, 4)}), Step_exclusions::reduce_and_clear},
        {eq({xTerm(2)}, {term(1, 4)}), Step_exclusions::reduce},
        {eq({xTerm(1), term(1)}, {term(1, 4)}), Step_exclusions::reduce},
        {eq({xTerm(1), term(0)}, {term(1, 4)}), Step_exclusions::reduce_and_clear},
        {eq({xTerm(3), term(1)}, {term(7)}), Step_exclusions::reduce_and_clear},
        {eq({xTerm(1, 4)}, {term(1)}), Step_exclusions::reduce},
        {eq({xTerm(1)}, {term(1, 4), term(1, 2)}), Step_exclusions::reduce},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stepExclusions(c.e, Style::decimal), c.expected) << stored(c.e);
}

// With the flag true, only 0/1 and 1/2 pass among these constants, so 0/5, 2/4 and negative
// denominators fail. With the flag false every constant with a non-zero denominator passes. 3/0
// and an x term fail either way.
TEST(ShapeTests, SingleConstantAndSingleVariableTerm) {
    const struct {
        algebra::Monomial t;
        bool reduced, plain;
    } constants[] = {
        {term(0, 1), true, true},  {term(0, 5), false, true},   {term(2, -4), false, true},
        {term(2, 4), false, true}, {term(-1, -2), false, true}, {term(3, 0), false, false},
        {term(1, 2), true, true},  {xTerm(1), false, false},
    };
    for (const auto& c : constants) {
        EXPECT_EQ(isSingleConstant(poly({c.t}), true), c.reduced) << stored(poly({c.t}));
        EXPECT_EQ(isSingleConstant(poly({c.t}), false), c.plain) << stored(poly({c.t}));
    }
    // Two constant terms never make a single constant, even with the flag false.
    EXPECT_FALSE(isSingleConstant(poly({term(1), term(2)}), false));

    const struct {
        algebra::Polynomial side;
        bool positive, negative;
    } variables[] = {
        {poly({xTerm(2, 2)}), false, false},       {poly({xTerm(-1)}), false, true},
        {poly({xTerm(1)}), true, false},           {poly({xTerm(1, 1, 'y')}), true, false},
        {poly({xTerm(1), term(0)}), false, false}, {poly({term(1)}), false, false},
    };
    // With false, only a lone term stored as 1/1 passes, in any letter. With true, only -1 passes.
    // 2/2 fails both, and so do x with a zero constant beside it and a lone constant.
    for (const auto& c : variables) {
        EXPECT_EQ(isSingleVariableTerm(c.side, false), c.positive) << stored(c.side);
        EXPECT_EQ(isSingleVariableTerm(c.side, true), c.negative) << stored(c.side);
    }
}

} // namespace
