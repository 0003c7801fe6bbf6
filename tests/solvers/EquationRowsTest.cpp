/*
 * Checks the text that displayRow gives for one side or a whole equation in the fraction,
 * rational_fraction and decimal styles, read through support::flatten. Coloured spans are written
 * as {red:…}.
 */
#include "solvers/EquationRows.h"

#include "SolverTestSupport.h"
#include "support/Flatten.h"

#include <gtest/gtest.h>

namespace {

using namespace solvers;
using namespace solvertest;
using algebra::Color;
using algebra::PolyEquation;
using algebra::Relation;
using algebra::Style;

// Rational_fraction writes x/2, fraction writes 1⁄2x, and decimal shows eight significant digits
// (0.33333333). An empty side is "0", a coefficient of 1 is left off, and a zero term is kept as
// "+ 0". A negative stored denominator moves its sign in front of the term, so 2/−2 shows as "−
// 2⁄2", unreduced.
TEST(EquationRows, SideRowsInEveryStyle) {
    const algebra::Monomial redThree = coloured(xTerm(-3), Color::red);
    const struct {
        algebra::Polynomial side;
        Style style;
        std::string row;
    } cases[] = {
        {poly({xTerm(2)}), Style::fraction, "2x"},
        {poly({xTerm(2), redThree, term(0)}), Style::rational_fraction, "2x {red:− 3x} + 0"},
        {poly({term(-4), xTerm(1)}), Style::rational_fraction, "-4 + x"},
        {poly({xTerm(1, 2), term(-1, 3)}), Style::rational_fraction, "x/2 − 1/3"},
        {poly({xTerm(1, 2), term(-1, 3)}), Style::fraction, "1⁄2x − 1⁄3"},
        {poly({xTerm(1, 2), term(-1, 3)}), Style::decimal, "0.5x − 0.33333333"},
        {poly({}), Style::rational_fraction, "0"},
        // A later term stored over a negative denominator is written after the sign of its value.
        {poly({term(1), xTerm(1, -7)}), Style::fraction, "1 − 1⁄7x"},
        {poly({term(1), xTerm(1, -7)}), Style::rational_fraction, "1 − x/7"},
        {poly({term(1), xTerm(1, -7)}), Style::decimal, "1 − 0.14285714x"},
        {poly({term(1), xTerm(-3, -2)}), Style::fraction, "1 + 3⁄2x"},
        {poly({term(1), term(-2, -2)}), Style::rational_fraction, "1 + 2/2"},
        {poly({term(1), term(2, -2)}), Style::fraction, "1 − 2⁄2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(support::flatten(displayRow(c.style, c.side)), c.row) << stored(c.side);
}

TEST(EquationRows, EquationRowTakesTheRelationColour) {
    PolyEquation e = eq({xTerm(1)}, {term(3)}, Relation::less_than_or_equal_to);
    e.relation_color = Color::red;
    // Only the relation sign is wrapped in the colour. The sides stay black.
    EXPECT_EQ(support::flatten(displayRow(Style::fraction, e)), "x {red:≤} 3");
}

TEST(EquationRows, MultipliedThroughRow) {
    const PolyEquation e = eq({xTerm(1, 2), term(1, 3)}, {term(5)});
    // PolyEquationClear writes the multiplier in front of both bracketed sides, in the given
    // colour. A multiplier of 1 is still written, −2 is written with its sign, and with no colour
    // given there are no marks.
    EXPECT_EQ(support::flatten(
                  displayRow(Style::rational_fraction, PolyEquation::PolyEquationClear{6, e, Color::red})),
              "{red:6}(x/2 + 1/3) = {red:6}(5)");
    EXPECT_EQ(support::flatten(displayRow(Style::rational_fraction, PolyEquation::PolyEquationClear{1, e})),
              "1(x/2 + 1/3) = 1(5)");
    EXPECT_EQ(support::flatten(displayRow(Style::fraction, PolyEquation::PolyEquationClear{-2, e})),
              "-2(1⁄2x + 1⁄3) = -2(5)");
}

} // namespace
