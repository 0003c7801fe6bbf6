/*
 * Tests transpositionAdvice and transposingConstants by turning the rows they return into text
 * with rowTexts/rowText in rational-fraction style, then comparing that text with expected strings
 * in which {red:…} or {blue:…} marks coloured parts. The smart method may draw a random value.
 * Each test installs a ScriptedRandomSource through ScopedRandomSource, so the script decides
 * which choice is taken. An empty script proves that a case never draws, and exhausted() proves
 * that a case used every value it was given.
 */
#include "solvers/linear/TransposingConstants.h"
#include "solvers/linear/TranspositionAdvice.h"

#include "SolverTestSupport.h"
#include "solvers/EquationOperations.h"
#include "solvers/EquationRows.h"
#include "support/Flatten.h"

#include "algebra/Checked.h"
#include "algebra/RandomSource.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

using namespace solvers;
using namespace solvertest;
using algebra::Color;
using algebra::Method;
using algebra::PolyEquation;
using algebra::Relation;
using algebra::Technique;
using Lines = std::vector<std::string>;

// Every row here is read with rational fractions.
constexpr algebra::Style kRowStyle = algebra::Style::rational_fraction;

const std::string kStandard =
    "\nconsider taking x-terms\nto the right hand side\nto get (positive)x\n\nor exchange sides";
const std::string kExchange =
    "\nexchanging sides first as\nan alternative to taking\nx-terms to the right\nhand side";
const std::string kSmart =
    "\ntaking x-terms to the\nright hand side to get a\n(positive)x\n\nconsider exchanging sides";
const std::string kLeft = "\ntaking x-term to the\nleft hand side to get a\n(positive)x";

// 2x + 3 = 5x + 1: d = −3 with constants on both sides.
const PolyEquation kBoth = eq({xTerm(2), term(3)}, {xTerm(5), term(1)});

// Standard cases are given no draws. In the smart cases, a draw of 4 moves 2x to the right
// (kSmart), while a draw of 1 first adds a row that exchanges the sides and then moves 2x
// (kExchange).
TEST(TranspositionAdvice, BothSidesByMethodAndDraw) {
    // Balance rows subtract the moved term on both sides; transpose rows drop the term from the
    // side it left and subtract it on the other.
    const struct {
        Technique technique;
        Method method;
        std::vector<std::int64_t> draws;
        Lines forms;
        std::string advice;
    } cases[] = {
        {Technique::balance,
         Method::standard,
         {},
         {"2x + 3 = {red:5x} + 1", "2x {red:− 5x} + 3 = 5x {red:− 5x} + 1", "-3x + 3 = 1"},
         kStandard},
        {Technique::transpose,
         Method::standard,
         {},
         {"2x + 3 = {red:5x} + 1", "2x {red:− 5x} + 3 = 1", "-3x + 3 = 1"},
         kStandard},
        {Technique::balance,
         Method::smart,
         {4},
         {"{red:2x} + 3 = 5x + 1", "2x {red:− 2x} + 3 = 5x {red:− 2x} + 1", "3 = 3x + 1"},
         kSmart},
        {Technique::balance,
         Method::smart,
         {1},
         {"2x + 3 = 5x + 1", "5x + 1 = {red:2x} + 3", "5x {red:− 2x} + 1 = 2x {red:− 2x} + 3", "3x + 1 = 3"},
         kExchange},
        {Technique::transpose,
         Method::smart,
         {1},
         {"2x + 3 = 5x + 1", "5x + 1 = {red:2x} + 3", "5x {red:− 2x} + 1 = 3", "3x + 1 = 3"},
         kExchange},
    };
    for (const auto& c : cases) {
        // Source and scope are rebuilt in each iteration, so each case starts from its own script.
        algebra::ScriptedRandomSource source(c.draws);
        algebra::ScopedRandomSource scope(source);
        const auto result = transpositionAdvice(c.technique, true, c.method, kBoth);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(rowTexts(result->forms, kRowStyle), c.forms);
        EXPECT_EQ(result->advice, c.advice);
        // Fails if a case drew fewer values than it was scripted with.
        EXPECT_TRUE(source.exhausted());
    }
}

// Exchanging the sides of < gives >. Only row 1, the exchange row, colours the relation, and only
// when highlight is set; row 2 is black again. The size assertion guards the indexing below.
TEST(TranspositionAdvice, ExchangedInequalityRelationIsRedOnlyWithHighlight) {
    const PolyEquation less = eq({xTerm(2), term(3)}, {xTerm(5), term(1)}, Relation::less_than);
    for (const bool highlight : {true, false}) {
        algebra::ScriptedRandomSource source({1});
        algebra::ScopedRandomSource scope(source);
        const auto result = transpositionAdvice(Technique::balance, highlight, Method::smart, less);
        ASSERT_EQ(result->forms.size(), 4u);
        EXPECT_EQ(result->forms[1].relation, Relation::greater_than);
        EXPECT_EQ(result->forms[1].relation_color, highlight ? Color::red : Color::black);
        EXPECT_EQ(result->forms[2].relation_color, Color::black);
        EXPECT_EQ(rowText(result->forms[3], kRowStyle), "3x + 1 > 3");
    }
}

// Every case here must be settled without a draw, under either method. It may return rows, as when
// x is on both sides (even with equal coefficients, 2x + 1 = 2x + 3 still ends at 1 = 3), or it
// may return nothing, as when x appears on one side only.
TEST(TranspositionAdvice, CasesThatNeverDraw) {
    // A scripted source with no values: any draw would throw.
    algebra::ScriptedRandomSource none({});
    algebra::ScopedRandomSource scope(none);
    // Each case pairs one equation and method with the rows and advice transpositionAdvice must
    // give, or no result at all.
    const struct {
        PolyEquation e;
        Method method;
        Lines forms; // empty: absent
        std::string advice;
    } cases[] = {
        {eq({xTerm(3)}, {xTerm(1)}),
         Method::smart,
         {"3x = {red:x}", "3x {red:− x} = x {red:− x}", "2x = 0"},
         ""},
        {eq({xTerm(3)}, {xTerm(1)}),
         Method::standard,
         {"3x = {red:x}", "3x {red:− x} = x {red:− x}", "2x = 0"},
         ""},
        {eq({xTerm(2)}, {xTerm(5)}),
         Method::smart,
         {"2x = {red:5x}", "2x {red:− 5x} = 5x {red:− 5x}", "-3x = 0"},
         ""},
        {eq({term(3), xTerm(2)}, {xTerm(5)}),
         Method::smart,
         {"3 {red:+ 2x} = 5x", "3 + 2x {red:− 2x} = 5x {red:− 2x}", "3 = 3x"},
         ""},
        {eq({xTerm(5)}, {xTerm(2), term(3)}),
         Method::smart,
         {"5x = {red:2x} + 3", "5x {red:− 2x} = 2x {red:− 2x} + 3", "3x = 3"},
         ""},
        {eq({xTerm(2), term(1)}, {xTerm(2), term(3)}),
         Method::smart,
         {"2x + 1 = {red:2x} + 3", "2x {red:− 2x} + 1 = 2x {red:− 2x} + 3", "1 = 3"},
         ""},
        {eq({xTerm(3), term(1)}, {term(4)}), Method::smart, {}, ""},
        {eq({term(3)}, {term(4)}), Method::smart, {}, ""},
        {eq({term(5)}, {xTerm(2), term(3)}), Method::smart, {}, ""},
        {eq({term(5)}, {xTerm(-2)}), Method::smart, {}, ""},
        {eq({term(5)}, {xTerm(-2), term(3)}), Method::standard, {}, ""},
        {eq({term(5)}, {xTerm(-2), term(3)}),
         Method::smart,
         {"5 = {red:-2x} + 3", "{red:2x} + 5 = -2x {red:+ 2x} + 3", "2x + 5 = 3"},
         kLeft},
        {eq({term(0)}, {xTerm(-2), term(3)}),
         Method::standard,
         {"0 = {red:-2x} + 3", "{red:2x} = -2x {red:+ 2x} + 3", "2x = 3"},
         ""},
    };
    for (const auto& c : cases) {
        const auto result = transpositionAdvice(Technique::balance, true, c.method, c.e);
        if (c.forms.empty()) {
            // stored(c.e) is streamed onto the failure message, so a failure names its equation.
            EXPECT_FALSE(result.has_value()) << stored(c.e);
            continue;
        }
        ASSERT_TRUE(result.has_value()) << stored(c.e);
        EXPECT_EQ(rowTexts(result->forms, kRowStyle), c.forms) << stored(c.e);
        EXPECT_EQ(result->advice, c.advice) << stored(c.e);
    }
    // Counts draws across all cases; zero confirms that no case reached the random source.
    EXPECT_EQ(none.drawn(), 0u);
}

// With transpose and a negative x term on the right, only two rows come back: the marked row, then
// 2x added on the left with the x term gone from the right.
TEST(TranspositionAdvice, TransposeOnTheRightSideAndHighlightClear) {
    const PolyEquation e = eq({term(5)}, {xTerm(-2), term(3)});
    const auto moved = transpositionAdvice(Technique::transpose, true, Method::smart, e);
    EXPECT_EQ(rowTexts(moved->forms, kRowStyle), (Lines{"5 = {red:-2x} + 3", "{red:2x} + 5 = 3"}));
    // With highlight off, the same balance steps come back with no colour markup.
    const auto plain = transpositionAdvice(Technique::balance, false, Method::smart, e);
    EXPECT_EQ(rowTexts(plain->forms, kRowStyle),
              (Lines{"5 = -2x + 3", "2x + 5 = -2x + 2x + 3", "2x + 5 = 3"}));
    // Highlight clear: the added term keeps the colours of the term it negates.
    const PolyEquation blue = eq({coloured(xTerm(1), Color::blue), term(1)}, {xTerm(3)});
    // The standard call below must also finish without drawing.
    algebra::ScriptedRandomSource none({});
    algebra::ScopedRandomSource scope(none);
    const auto kept = transpositionAdvice(Technique::balance, false, Method::standard, blue);
    // The subtracted x takes the blue of the x it negates, on both sides.
    EXPECT_EQ(rowTexts(kept->forms, kRowStyle),
              (Lines{"{blue:x} + 1 = 3x", "{blue:x − x} + 1 = 3x {blue:− x}", "1 = 2x"}));
}

// The first equation must be rejected with invalid_argument. In the second, the moved coefficient
// is the 64-bit minimum, whose negation cannot be represented, so an OverflowError is required.
TEST(TranspositionAdvice, BadInput) {
    EXPECT_THROW(
        transpositionAdvice(Technique::balance, true, Method::standard, eq({xTerm(1, 0)}, {xTerm(2)})),
        std::invalid_argument);
    EXPECT_THROW(transpositionAdvice(Technique::balance, true, Method::standard,
                                     eq({xTerm(1)}, {xTerm(std::numeric_limits<std::int64_t>::min())})),
                 algebra::OverflowError);
}

// Each case gives the marked row (the constant coloured in place), the moved row with highlight,
// and the moved row without it. Balance subtracts the constant on both sides, whereas transpose
// removes it from the left. A leading constant (5 + 3x) is marked with no sign. A zero right side
// stays as 0 − 5, not simplified.
TEST(TransposingConstants, TheFourMovesOfTheTable) {
    const struct {
        PolyEquation e;
        Technique technique;
        std::string marked, moved, plain;
    } cases[] = {
        {eq({xTerm(3), term(5)}, {term(11)}), Technique::balance, "3x {red:+ 5} = 11",
         "3x + 5 {red:− 5} = 11 {red:− 5}", "3x + 5 − 5 = 11 − 5"},
        {eq({xTerm(3), term(5)}, {term(11)}), Technique::transpose, "3x {red:+ 5} = 11", "3x = 11 {red:− 5}",
         "3x = 11 − 5"},
        {eq({term(5), xTerm(3)}, {term(11)}), Technique::balance, "{red:5} + 3x = 11",
         "5 {red:− 5} + 3x = 11 {red:− 5}", "5 − 5 + 3x = 11 − 5"},
        {eq({term(7)}, {xTerm(2), term(1)}), Technique::balance, "7 = 2x {red:+ 1}",
         "7 {red:− 1} = 2x + 1 {red:− 1}", "7 − 1 = 2x + 1 − 1"},
        {eq({xTerm(3), term(5)}, {term(0)}), Technique::balance, "3x {red:+ 5} = 0",
         "3x + 5 {red:− 5} = 0 {red:− 5}", "3x + 5 − 5 = 0 − 5"},
        // Two constants beside the variable: only the first moves.
        {eq({xTerm(3), term(5), term(2)}, {term(11)}), Technique::transpose, "3x {red:+ 5} + 2 = 11",
         "3x + 2 = 11 {red:− 5}", "3x + 2 = 11 − 5"},
    };
    for (const auto& c : cases) {
        // Every case here has a constant to move, so didMove must be set.
        const ConstantTransposition t = transposingConstants(c.technique, true, c.e);
        EXPECT_TRUE(t.didMove);
        EXPECT_EQ(rowText(t.marked, kRowStyle), c.marked) << stored(c.e);
        EXPECT_EQ(rowText(t.moved, kRowStyle), c.moved) << stored(c.e);
        EXPECT_EQ(rowText(t.movedPlain, kRowStyle), c.plain) << stored(c.e);
        // With highlight off, the marked row must match the plain display of the input, and the
        // moved row must match the movedPlain row of the highlighted call.
        const ConstantTransposition clear = transposingConstants(c.technique, false, c.e);
        EXPECT_EQ(rowText(clear.marked, kRowStyle),
                  support::flatten(displayRow(algebra::Style::rational_fraction, c.e)));
        EXPECT_EQ(rowText(clear.moved, kRowStyle), c.plain) << stored(c.e);
    }
}

// Marking a constant colours its coefficient alone; its variable colour is left as it was.
TEST(TransposingConstants, MarksTheCoefficientOnly) {
    algebra::Monomial five = term(5);
    five.variable_color = Color::blue;
    // The constant carries a blue variable colour before marking; the expected colour strings show
    // where red lands on each side.
    const ConstantTransposition t =
        transposingConstants(Technique::balance, true, eq({xTerm(3), five}, {term(11)}));
    EXPECT_EQ(colours(t.marked.LHS), ".... rrr.");
    EXPECT_EQ(colours(t.moved.LHS), ".... .... rrr.");
    EXPECT_EQ(colours(t.moved.RHS), ".... rrr.");
    EXPECT_EQ(colours(t.movedPlain.RHS), ".... ....");
    // Transposing a constant equal to the 64-bit minimum must raise OverflowError.
    EXPECT_THROW(
        transposingConstants(Technique::transpose, true,
                             eq({xTerm(3), term(std::numeric_limits<std::int64_t>::min())}, {term(1)})),
        algebra::OverflowError);
}

// Each equation has no constant beside an x term to move: the x term alone against a coloured
// constant, constants only, x against zero, and x on both sides.
TEST(TransposingConstants, NothingToMove) {
    PolyEquation red = eq({coloured(xTerm(3), Color::red)}, {coloured(term(11), Color::blue)});
    red.relation_color = Color::red;
    const PolyEquation bothVariable = eq({xTerm(3)}, {xTerm(2), term(1)});
    for (const PolyEquation& e : {red, eq({term(3)}, {term(11)}), eq({xTerm(3)}, {term(0)}), bothVariable}) {
        const ConstantTransposition t = transposingConstants(Technique::balance, true, e);
        EXPECT_FALSE(t.didMove) << stored(e);
        // A result that moved nothing still resets colours. Every row must carry the colours that
        // colouringCoefficients(e) gives and a black relation, even for the red input.
        for (const PolyEquation* form : {&t.marked, &t.moved, &t.movedPlain}) {
            EXPECT_EQ(*form, e);
            const PolyEquation black = colouringCoefficients(e);
            EXPECT_EQ(colours(form->LHS), colours(black.LHS));
            EXPECT_EQ(colours(form->RHS), colours(black.RHS));
            EXPECT_EQ(form->relation_color, Color::black);
        }
    }
}

} // namespace
