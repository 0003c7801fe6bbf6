// The contents of the completing-the-square steps, read as flattened text with their colours.

#include "QuadraticTestSupport.h"
#include "SolverTestSupport.h"

#include "algebra/Checked.h"
#include "display/AlgebraItems.h"
#include "solvers/EquationOperations.h"
#include "solvers/EquationRows.h"
#include "solvers/linear/BracketedDisplay.h"
#include "solvers/quadratic/CompletingSquareBuilders.h"
#include "support/Flatten.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using algebra::Color;
using algebra::PolyEquation;
using algebra::Style;
using quadratictest::equation;
using quadratictest::fracTerm;
using quadratictest::term;
using quadratictest::trinomialEquation;
using Lines = std::vector<std::string>;
using solvertest::rowText;
using solvertest::rowTexts;

// The relation colour of every equation a builder makes is black, whatever it was given.
void expectBlackRelations(const std::vector<PolyEquation>& forms) {
    // Prints the failing form as its row text.
    for (const PolyEquation& form : forms)
        EXPECT_EQ(form.relation_color, Color::black) << rowText(form);
}

// x² + 6x + 5 = 0 through the three builders and the constant move, as the writer calls them.
TEST(CompletingSquareBuilders, WorkedExampleXSquaredPlusSixXPlusFive) {
    // Worked example: half of 6 is 3, squared 9. The right side becomes -5 + 9 = 4, so (x + 3)² =
    // 4, x + 3 = ±2 and x = -3 ± 2, giving -5 or -1.
    const PolyEquation given = trinomialEquation(1, 6, 5);
    EXPECT_FALSE(solvers::completingSquareDivideStep(given)) << "the square coefficient is already 1";

    // The move yields the before form, with the constant marked red, and the after form, with the
    // constant's negation on the right; the last form feeds the next step.
    const auto moved = solvers::movingConstantRight(given);
    ASSERT_TRUE(moved);
    EXPECT_EQ(rowTexts(*moved), (Lines{"x² + 6x {red:+ 5} = 0", "x² + 6x = {red:-5}"}));
    expectBlackRelations(*moved);

    // colouringCoefficients is applied first, as the writer does, and the square step works on
    // that form.
    const PolyEquation working = solvers::colouringCoefficients(moved->back());
    const auto completed = solvers::completingSquareStep(Style::fraction, working);
    ASSERT_TRUE(completed);
    // The rows mark the x coefficient red and the added square blue on both sides; the notes
    // repeat those colours.
    EXPECT_EQ(rowTexts(completed->rows), (Lines{"x² {red:+ 6}x = -5", "x² + 6x {blue:+ 9} = -5 {blue:+ 9}"}));
    expectBlackRelations(completed->rows);
    EXPECT_EQ(support::flatten(display::displayItem(completed->square, Style::fraction)),
              "(x {red:+ 3})^2 = 4");
    EXPECT_EQ(support::flattenStep(completed->notes),
              (Lines{"{red:halve x coefficient from 6 to 3}", "{blue:square to 9 , add to both sides}",
                     "complete the square"}));

    // The root step takes the uncompleted form x² + 6x = -5 and still writes x + 3 = ±√4.
    EXPECT_EQ(support::flattenStep(solvers::squareRootSolveStep(Style::fraction, working)),
              (Lines{"{red:x + 3 = ±√⟨4}⟩", "x = -3 ± 2", "x = -5 or x = -1"}));
}

// The squared bracket is the value's own structure: group 0 is v + h, the root group one term 1·v⁰
// whose one factor raises group 0 to the power 2; the right side is k alone.
TEST(CompletingSquareBuilders, CompletedSquareIsABracketRaisedToTwo) {
    // For x² − 6x = 7, half of -6 is -3, its square is 9, and 7 + 9 = 16.
    const auto completed =
        solvers::completingSquareStep(Style::fraction, equation({term(1, 2), term(-6, 1)}, {term(7, 0)}));
    ASSERT_TRUE(completed);
    const algebra::Polynomial_Equation_XL& square = completed->square;
    ASSERT_EQ(square.LHS.terms.size(), 2u);
    ASSERT_EQ(square.LHS.terms[0].size(), 2u);
    // Group 0 holds x and the constant h = -3, the constant marked red as the halved coefficient.
    EXPECT_EQ(square.LHS.terms[0][0].monomial, term(1, 1));
    EXPECT_EQ(square.LHS.terms[0][1].monomial, term(-3, 0));
    EXPECT_EQ(square.LHS.terms[0][1].monomial.coefficient.numerator_color, Color::red);
    ASSERT_EQ(square.LHS.terms[1].size(), 1u);
    EXPECT_EQ(square.LHS.terms[1][0].monomial.coefficient, algebra::Rational(1, 1));
    EXPECT_EQ(square.LHS.terms[1][0].monomial.exponent, 0u);
    // The root term refers to group 0 through pointer 0 with exponent 2.
    ASSERT_EQ(square.LHS.terms[1][0].factors.size(), 1u);
    EXPECT_EQ(square.LHS.terms[1][0].factors[0].pointer, 0u);
    EXPECT_EQ(square.LHS.terms[1][0].factors[0].exponent, 2u);
    ASSERT_EQ(square.RHS.terms.size(), 1u);
    ASSERT_EQ(square.RHS.terms[0].size(), 1u);
    // The right side is the single constant 16, in black.
    EXPECT_EQ(square.RHS.terms[0][0].monomial, term(16, 0));
    EXPECT_EQ(square.RHS.terms[0][0].monomial.coefficient.numerator_color, Color::black);
    // A negative h is written by the polynomial renderer: (x − 3)², then x − 3 = ±√16.
    EXPECT_EQ(support::flatten(display::displayItem(square, Style::fraction)), "(x {red:− 3})^2 = 16");
}

// One division case: the given equation, its three rendered forms and the two notes.
struct DivisionCase {
    const char* name;
    PolyEquation given;
    Lines forms; // before, the bracketed form, after
    Lines notes;
};

TEST(CompletingSquareBuilders, DivisionBySquareCoefficient) {
    // Each case multiplies by 1/a: 2x² + 4x − 6 becomes x² + 2x − 3, 3x² + 2x becomes x² + 2⁄3x,
    // and (2/3)y² − y becomes y² − 3⁄2y with reciprocal 3/2.
    const DivisionCase cases[] = {
        {"2x² + 4x − 6 = 0",
         trinomialEquation(2, 4, -6),
         {"{red:2}x² + 4x − 6 = 0", "{red:1⁄2}(2x² + 4x − 6) = {red:1⁄2}(0)", "x² + 2x − 3 = 0"},
         {"{red:divide both sides by  2}", "{red:or multiply by  1⁄2}"}},
        {"−x² + 4 = 0: both notes show −1; a multiplier −1 is written as its sign",
         trinomialEquation(-1, 0, 4),
         {"{red:-}x² + 4 = 0", "{red:-}(-x² + 4) = {red:-}(0)", "x² − 4 = 0"},
         {"{red:divide both sides by  -1}", "{red:or multiply by  -1}"}},
        {"3x² + 2x = 0: a fraction after the division",
         trinomialEquation(3, 2, 0),
         {"{red:3}x² + 2x = 0", "{red:1⁄3}(3x² + 2x) = {red:1⁄3}(0)", "x² + 2⁄3x = 0"},
         {"{red:divide both sides by  3}", "{red:or multiply by  1⁄3}"}},
        {"(2/3)y² − y = 0: the letter of the multiplier",
         equation({fracTerm(2, 3, 2, 'y'), term(-1, 1, 'y')}, {term(0, 0, 'y')}),
         {"{red:2⁄3}y² − y = 0", "{red:3⁄2}(2⁄3y² − y) = {red:3⁄2}(0)", "y² − 3⁄2y = 0"},
         {"{red:divide both sides by  2⁄3}", "{red:or multiply by  3⁄2}"}},
    };
    for (const DivisionCase& c : cases) {
        const auto division = solvers::completingSquareDivideStep(c.given);
        ASSERT_TRUE(division) << c.name;
        // The before and after forms are drawn by rowText, and the bracketed form by displayRow in
        // fraction style.
        EXPECT_EQ((Lines{rowText(division->before),
                         support::flatten(solvers::displayRow(Style::fraction, division->bracketForm)),
                         rowText(division->after)}),
                  c.forms)
            << c.name;
        EXPECT_EQ(support::flattenStep(division->notes), c.notes) << c.name;
        expectBlackRelations({division->before, division->after});
        // The bracketed form is an Ext_polyEquation, so its relation is checked separately.
        EXPECT_EQ(division->bracketForm.relation_color, Color::black) << c.name;
    }
}

// The bracketed form holds two groups a side: the side's own terms, and the multiplier 1/a times them.
TEST(CompletingSquareBuilders, DivisionBracketFormHasTheSideUnderTheMultiplier) {
    // For 2x² + 4x = 6, each side becomes group 0 with its own terms and group 1 with the single
    // term 1/2 times bracket 0.
    const auto division =
        solvers::completingSquareDivideStep(equation({term(2, 2), term(4, 1)}, {term(6, 0)}));
    ASSERT_TRUE(division);
    for (const algebra::Ext_polynomial* side : {&division->bracketForm.LHS, &division->bracketForm.RHS}) {
        ASSERT_EQ(side->terms.size(), 2u);
        ASSERT_EQ(side->terms[1].size(), 1u);
        const algebra::Term& multiplier = side->terms[1][0];
        EXPECT_EQ(multiplier.sub_exp, (std::pair<bool, std::uint64_t>{true, 0}));
        EXPECT_EQ(multiplier.monomial, fracTerm(1, 2, 0));
        // The side's own terms carry no bracket reference.
        for (const algebra::Term& t : side->terms[0])
            EXPECT_FALSE(t.sub_exp.first);
    }
    // The notes are fractions in every style of the rows: the builder takes none.
    EXPECT_EQ(support::flatten(division->notes[1]), "{red:or multiply by  1⁄2}");
}

TEST(CompletingSquareBuilders, NoDivisionWhenTheSquareCoefficientIsOneInValue) {
    EXPECT_FALSE(solvers::completingSquareDivideStep(trinomialEquation(1, -6, 5)));
    // 3/3 is stored unreduced but is 1 in value, so no division is offered either.
    EXPECT_FALSE(
        solvers::completingSquareDivideStep(equation({fracTerm(3, 3, 2), term(2, 1)}, {term(0, 0)})));
}

TEST(CompletingSquareBuilders, MovingTheConstantOnlyWhenThereIsOne) {
    // A constant 0 gives nothing to move.
    EXPECT_FALSE(solvers::movingConstantRight(trinomialEquation(1, -6, 0)));
    // y² − 3/4 = 0 moves to y² = 3/4, and the new right side keeps the letter y rather than x.
    const auto moved =
        solvers::movingConstantRight(equation({term(1, 2, 'y'), fracTerm(-3, 4, 0, 'y')}, {term(0, 0)}));
    ASSERT_TRUE(moved);
    EXPECT_EQ(rowTexts(*moved), (Lines{"y² {red:− 3⁄4} = 0", "y² = {red:3⁄4}"}));
    EXPECT_EQ(moved->back().RHS.terms.front().variable, 'y');
}

TEST(CompletingSquareBuilders, CompletingTheSquareNeedsAnXTerm) {
    // x² = 9 has no x term to halve, so there is no step.
    EXPECT_FALSE(solvers::completingSquareStep(Style::fraction, equation({term(1, 2)}, {term(9, 0)})));
    // With 0 on the right the square's constant is added to it: 0 + 4.
    const auto completed =
        solvers::completingSquareStep(Style::fraction, equation({term(1, 2), term(4, 1)}, {term(0, 0)}));
    ASSERT_TRUE(completed);
    // Half of 4 is 2, squared 4, added to both sides.
    EXPECT_EQ(rowText(completed->rows[1]), "x² + 4x {blue:+ 4} = 0 {blue:+ 4}");
    EXPECT_EQ(support::flatten(display::displayItem(completed->square, Style::fraction)),
              "(x {red:+ 2})^2 = 4");
}

TEST(CompletingSquareBuilders, NotesFollowTheStyleGiven) {
    // For x² + 3x = 1, half of 3 is 3/2, squared 9/4, and 1 + 9/4 = 13/4. The decimal style writes
    // the same halves as 1.5 and 2.25.
    const PolyEquation e = equation({term(1, 2), term(3, 1)}, {term(1, 0)});
    const auto fraction = solvers::completingSquareStep(Style::fraction, e);
    const auto decimal = solvers::completingSquareStep(Style::decimal, e);
    ASSERT_TRUE(fraction && decimal);
    EXPECT_EQ(support::flattenStep(fraction->notes),
              (Lines{"{red:halve x coefficient from 3 to 3⁄2}", "{blue:square to 9⁄4 , add to both sides}",
                     "complete the square"}));
    EXPECT_EQ(support::flattenStep(decimal->notes),
              (Lines{"{red:halve x coefficient from 3 to 1.5}", "{blue:square to 2.25 , add to both sides}",
                     "complete the square"}));
    // The square itself is drawn in fraction style here.
    EXPECT_EQ(support::flatten(display::displayItem(fraction->square, Style::fraction)),
              "(x {red:+ 3⁄2})^2 = 13⁄4");
}

// One square-root case: the equation, the style of the rows and their expected text.
struct RootCase {
    const char* name;
    PolyEquation given;
    Style style;
    Lines lines;
};

// Every shape of the square-root step, from x² = 9 to x² − 6x = 7.
TEST(CompletingSquareBuilders, SquareRootAndSolveShapes) {
    // k is the right side plus h². A negative k gives no solution and k = 0 one root. A k that is
    // the square of a rational gives an x = −h ± r line and two rational roots; any other k gives
    // two surd roots. Example: for x² − 6x = 7, h = -3, k = 16 and r = 4, so x = 3 ± 4, which is
    // -1 or 7.
    const RootCase cases[] = {
        {"x² = 9: no x = −h ± r line",
         equation({term(1, 2)}, {term(9, 0)}),
         Style::fraction,
         {"{red:x = ±√⟨9}⟩", "x = -3 or x = 3"}},
        {"x² = 0", equation({term(1, 2)}, {term(0, 0)}), Style::fraction, {"x = 0"}},
        {"x² = −4", equation({term(1, 2)}, {term(-4, 0)}), Style::fraction, {"negative RHS, no solution"}},
        {"x² + 2x = −5",
         equation({term(1, 2), term(2, 1)}, {term(-5, 0)}),
         Style::fraction,
         {"negative RHS, no solution"}},
        {"x² + 2x = −1: k = 0",
         equation({term(1, 2), term(2, 1)}, {term(-1, 0)}),
         Style::fraction,
         {"x + 1 = 0", "x = -1"}},
        {"x² + 2x = 1: irrational",
         equation({term(1, 2), term(2, 1)}, {term(1, 0)}),
         Style::fraction,
         {"{red:x + 1 = ±√⟨2}⟩", "x = -1 − √⟨2⟩ or x = -1 + √⟨2⟩"}},
        {"x² + 2x = 1 in decimals",
         equation({term(1, 2), term(2, 1)}, {term(1, 0)}),
         Style::decimal,
         {"{red:x + 1 = ±√⟨2}⟩", "x = -2.4142136 or x = 0.41421356"}},
        {"x² + 3x = 1 in rational fractions",
         equation({term(1, 2), term(3, 1)}, {term(1, 0)}),
         Style::rational_fraction,
         {"{red:x + 3/2 = ±√⟨13/4}⟩", "x = ⟨-3 − √⟨13⟩⟩/2 or x = ⟨-3 + √⟨13⟩⟩/2"}},
        {"x² + 4x = 0",
         equation({term(1, 2), term(4, 1)}, {term(0, 0)}),
         Style::fraction,
         {"{red:x + 2 = ±√⟨4}⟩", "x = -2 ± 2", "x = -4 or x = 0"}},
        {"x² − 6x = 7: h negative",
         equation({term(1, 2), term(-6, 1)}, {term(7, 0)}),
         Style::fraction,
         {"{red:x − 3 = ±√⟨16}⟩", "x = 3 ± 4", "x = -1 or x = 7"}},
        {"x² + x = 3/4: fractions in the ± line",
         equation({term(1, 2), term(1, 1)}, {fracTerm(3, 4, 0)}),
         Style::fraction,
         {"{red:x + 1⁄2 = ±√⟨1}⟩", "x = -1⁄2 ± 1", "x = -3⁄2 or x = 1⁄2"}},
        {"rational solutions stay fractions in decimals",
         equation({term(1, 2), term(1, 1)}, {fracTerm(3, 4, 0)}),
         Style::decimal,
         {"{red:x + 0.5 = ±√⟨1}⟩", "x = -0.5 ± 1", "x = -3⁄2 or x = 1⁄2"}},
        {"y² − 4y = −4: the letter",
         equation({term(1, 2, 'y'), term(-4, 1, 'y')}, {term(-4, 0, 'y')}),
         Style::fraction,
         {"y − 2 = 0", "y = 2"}},
    };
    for (const RootCase& c : cases)
        EXPECT_EQ(support::flattenStep(solvers::squareRootSolveStep(c.style, c.given)), c.lines) << c.name;
}

TEST(CompletingSquareBuilders, AppendingBlackEquationRowRecoloursTheForm) {
    // The moved forms are marked red, yet the appended rows read without any colour.
    const auto moved = solvers::movingConstantRight(trinomialEquation(1, 6, 5));
    ASSERT_TRUE(moved);
    display::StepItems lines;
    for (const PolyEquation& form : *moved)
        lines = solvers::appendingBlackEquationRow(std::move(lines), form, Style::decimal);
    EXPECT_EQ(support::flattenStep(lines), (Lines{"x² + 6x + 5 = 0", "x² + 6x = -5"}));
}

// Input outside what the writer hands over is refused, never read out of range.
TEST(CompletingSquareBuilders, BadInputIsRefused) {
    // One equation with an empty left side, and one with an empty right side.
    const PolyEquation emptyLeft(algebra::Polynomial(), quadratictest::side({term(0, 0)}),
                                 algebra::Relation::equal_to);
    const PolyEquation emptyRight(quadratictest::side({term(1, 2)}), algebra::Polynomial(),
                                  algebra::Relation::equal_to);
    // Each builder that reads both sides throws std::invalid_argument for either equation;
    // movingConstantRight is checked only with the empty left side.
    for (const PolyEquation& e : {emptyLeft, emptyRight}) {
        EXPECT_THROW(solvers::completingSquareDivideStep(e), std::invalid_argument);
        EXPECT_THROW(solvers::completingSquareStep(Style::fraction, e), std::invalid_argument);
        EXPECT_THROW(solvers::squareRootSolveStep(Style::fraction, e), std::invalid_argument);
    }
    EXPECT_THROW(solvers::movingConstantRight(emptyLeft), std::invalid_argument);
    // A square coefficient 0 has no reciprocal.
    EXPECT_THROW(solvers::completingSquareDivideStep(equation({term(0, 2), term(1, 1)}, {term(0, 0)})),
                 std::invalid_argument);
    // Rational roots whose constant is not a square: the square coefficient was never divided out.
    EXPECT_THROW(
        solvers::squareRootSolveStep(Style::fraction, equation({term(2, 2), term(4, 1)}, {term(6, 0)})),
        std::invalid_argument);
    // A square coefficient stored with denominator 0 is refused as well.
    EXPECT_THROW(solvers::completingSquareDivideStep(equation({fracTerm(2, 0, 2)}, {term(0, 0)})),
                 std::invalid_argument);
}

TEST(CompletingSquareBuilders, NumbersPastSixtyFourBitsThrowOverflow) {
    // Half of 2⁴⁰ squared is 2⁷⁸.
    const PolyEquation wide = equation({term(1, 2), term(std::int64_t{1} << 40, 1)}, {term(0, 0)});
    // 2⁴⁰ halves to 2³⁹, whose square passes the int64 range, so both the square step and the
    // square-root step throw.
    EXPECT_THROW(solvers::completingSquareStep(Style::fraction, wide), algebra::OverflowError);
    EXPECT_THROW(solvers::squareRootSolveStep(Style::fraction, wide), algebra::OverflowError);
    // The smallest int64 has no positive counterpart, so negating it while moving the constant
    // overflows.
    const PolyEquation smallest =
        equation({term(1, 2), term(std::numeric_limits<std::int64_t>::min(), 0)}, {term(0, 0)});
    EXPECT_THROW(solvers::movingConstantRight(smallest), algebra::OverflowError);
}

} // namespace
