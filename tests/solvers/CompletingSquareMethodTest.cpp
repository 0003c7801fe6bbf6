// Quadratic equations solved by completing the square, read step by step as flattened text with colours.

#include "LinearEngineTestSupport.h"
#include "QuadraticTestSupport.h"

#include "support/Flatten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using algebra::PolyEquation;
using algebra::Style;
using quadratictest::equation;
using quadratictest::fracTerm;
using quadratictest::term;
using quadratictest::trinomialEquation;
using Lines = std::vector<std::string>;

using Run = quadratictest::WriterRun;
using quadratictest::stepTitled;
using solvertest::titles;

// Fixes the method to complete_the_square for every test here. When no options are passed, the
// WriterRun is value-initialised.
display::StepData solve(const PolyEquation& e, Run o = {}) {
    return quadratictest::solveSteps(algebra::Quadratic_method::complete_the_square, e, o);
}

TEST(CompletingSquareMethod, WorkedExampleXSquaredPlusSixXPlusFive) {
    // Here a is 1, so there is no divide step, and both b and c are nonzero, so the constant step
    // and the square step each appear once between the 🤔 opening and the 😎 closing.
    const display::StepData data = solve(trinomialEquation(1, 6, 5));
    EXPECT_EQ(titles(data), (Lines{"🤔", "constant term to right hand side", "complete the square",
                                   "square root and solve", "😎"}));
    // An ASSERT rather than an EXPECT, because the loop below indexes detailSteps up to step 5.
    ASSERT_EQ(data.detailSteps.size(), 5u);
    // Worked numbers: 6 halves to 3, which squares to 9, and −5 + 9 = 4. Then √4 = 2, and −3 ± 2
    // gives −5 and −1. Each step repeats the earlier rows in black, and some rows flatten to an
    // empty string.
    const std::vector<Lines> steps = {
        {"x² + 6x + 5 = 0"},
        {"x² + 6x {red:+ 5} = 0", "x² + 6x = {red:-5}", ""},
        {"x² + 6x + 5 = 0", "x² {red:+ 6}x = -5", "x² + 6x {blue:+ 9} = -5 {blue:+ 9}", "(x {red:+ 3})^2 = 4",
         "{red:halve x coefficient from 6 to 3}", "{blue:square to 9 , add to both sides}",
         "complete the square"},
        {"x² + 6x + 5 = 0", "x² + 6x = -5", "x² + 6x + 9 = -5 + 9", "(x + 3)^2 = 4", "{red:x + 3 = ±√⟨4}⟩",
         "x = -3 ± 2", "x = -5 or x = -1"},
        {"x² + 6x + 5 = 0", "", "", "x = -5 or x = -1", "distinct rational solutions"},
    };
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(support::flattenStep(data.detailSteps[i]), steps[i]) << "step " << i + 1;
    // The marks are the method's own: highlight changes nothing.
    const display::StepData marked = solve(trinomialEquation(1, 6, 5), {.highlight = true});
    // The whole steps are compared, so the highlight option must not alter any row or colour this
    // method writes.
    EXPECT_EQ(marked.detailSteps, data.detailSteps);
}

// The division step of 2x² + 4x − 6 = 0 in the fraction and decimal styles: the rows follow the style, the
// two notes are fractions in both; the running lines then hold the equation and its bracketed form in black.
TEST(CompletingSquareMethod, DivisionByTheSquareCoefficientInTwoStyles) {
    // Here a is 2, so a divide step comes first and turns the equation into x² + 2x − 3 = 0.
    const PolyEquation e = trinomialEquation(2, 4, -6);
    const display::StepData fraction = solve(e);
    EXPECT_EQ(titles(fraction),
              (Lines{"🤔", "divide by coefficient of x²", "constant term to right hand side",
                     "complete the square", "square root and solve", "😎"}));
    EXPECT_EQ(stepTitled(fraction, "divide by coefficient of x²"),
              (Lines{"{red:2}x² + 4x − 6 = 0", "{red:1⁄2}(2x² + 4x − 6) = {red:1⁄2}(0)", "x² + 2x − 3 = 0",
                     "{red:divide both sides by  2}", "{red:or multiply by  1⁄2}"}));
    // The rows of the earlier step are repeated without colour. Then −3 crosses to the right as 3.
    EXPECT_EQ(stepTitled(fraction, "constant term to right hand side"),
              (Lines{"2x² + 4x − 6 = 0", "1⁄2(2x² + 4x − 6) = 1⁄2(0)", "x² + 2x {red:− 3} = 0",
                     "x² + 2x = {red:3}", ""}));

    // Only the middle row changes with the style, writing the division as /2 on each side. The two
    // notes stay fractions.
    const display::StepData decimal = solve(e, {.style = Style::decimal});
    EXPECT_EQ(stepTitled(decimal, "divide by coefficient of x²"),
              (Lines{"{red:2}x² + 4x − 6 = 0", "⟨2x² + 4x − 6⟩{red:/2} = 0{red:/2}", "x² + 2x − 3 = 0",
                     "{red:divide both sides by  2}", "{red:or multiply by  1⁄2}"}));
}

TEST(CompletingSquareMethod, DecimalRowsWithFractionNotes) {
    // Here b is 3, so the half is 1.5 and its square is 2.25, giving 1 + 2.25 = 3.25 on the right.
    // The notes show the same values as 3⁄2 and 9⁄4. The roots −1.5 ± √3.25 are shown to eight
    // significant digits: −3.3027756 and 0.30277564.
    const display::StepData data = solve(trinomialEquation(1, 3, -1), {.style = Style::decimal});
    EXPECT_EQ(stepTitled(data, "complete the square"),
              (Lines{"x² + 3x − 1 = 0", "x² {red:+ 3}x = 1", "x² + 3x {blue:+ 2.25} = 1 {blue:+ 2.25}",
                     "(x {red:+ 1.5})^2 = 3.25", "{red:halve x coefficient from 3 to 3⁄2}",
                     "{blue:square to 9⁄4 , add to both sides}", "complete the square"}));
    EXPECT_EQ(stepTitled(data, "square root and solve"),
              (Lines{"x² + 3x − 1 = 0", "x² + 3x = 1", "x² + 3x + 2.25 = 1 + 2.25", "(x + 1.5)^2 = 3.25",
                     "{red:x + 1.5 = ±√⟨3.25}⟩", "x = -3.3027756 or x = 0.30277564"}));
}

// One row of the table below. The name labels any failure, and options passes style, highlight or
// embedded to solve. The titles field is the full list of step titles expected.
struct Case {
    const char* name;
    PolyEquation given;
    Run options;
    Lines titles;
    // The lines of the last method step, "square root and solve" (or of the one step titled "oops").
    Lines last;
};

TEST(CompletingSquareMethod, Cases) {
    // The title list for a = 1 with both b and c nonzero.
    const Lines all{"🤔", "constant term to right hand side", "complete the square",
                    "square root and solve", "😎"};
    // The cases show which steps are left out. A square coefficient of −1 is divided out by
    // negating both sides. 3/3 is simplified and then not divided. 1/2 is first put in descending
    // order and then multiplied by 2. When c is 0 the constant step is skipped, and when b is 0
    // the square step is skipped. x² = 0 has only the root step. Embedded runs drop the opening
    // and the closing. A coefficient of 2^40 yields a single "oops" step.
    const Case cases[] = {
        {"x² − 6x + 5 = 0",
         trinomialEquation(1, -6, 5),
         {},
         all,
         {"x² − 6x + 5 = 0", "x² − 6x = -5", "x² − 6x + 9 = -5 + 9", "(x − 3)^2 = 4", "{red:x − 3 = ±√⟨4}⟩",
          "x = 3 ± 2", "x = 1 or x = 5"}},
        {"square coefficient −1",
         trinomialEquation(-1, 0, 4),
         {},
         {"🤔", "divide by coefficient of x²", "constant term to right hand side", "square root and solve",
          "😎"},
         {"-x² + 4 = 0", "-(-x² + 4) = -(0)", "x² − 4 = 0", "x² = 4", "{red:x = ±√⟨4}⟩", "x = -2 or x = 2"}},
        {"square coefficient 3/3 is simplified, then not divided",
         equation({fracTerm(3, 3, 2), term(-4, 0)}, {term(0, 0)}),
         {},
         {"🤔", "simplify", "constant term to right hand side", "square root and solve", "😎"},
         {"x² − 4 = 0", "x² − 4 = 0", "x² = 4", "{red:x = ±√⟨4}⟩", "x = -2 or x = 2"}},
        {"square coefficient 1/2",
         equation({fracTerm(1, 2, 2), term(1, 1)}, {term(4, 0)}),
         {},
         {"🤔", "descending powers of x", "divide by coefficient of x²", "constant term to right hand side",
          "complete the square", "square root and solve", "😎"},
         {"1⁄2x² + x = 4", "1⁄2x² + x − 4 = 0", "2(1⁄2x² + x − 4) = 2(0)", "x² + 2x − 8 = 0", "x² + 2x = 8",
          "x² + 2x + 1 = 8 + 1", "(x + 1)^2 = 9", "{red:x + 1 = ±√⟨9}⟩", "x = -1 ± 3", "x = -4 or x = 2"}},
        {"x² − 6x = 0: no constant step",
         trinomialEquation(1, -6, 0),
         {},
         {"🤔", "complete the square", "square root and solve", "😎"},
         {"x² − 6x = 0", "x² − 6x + 9 = 0 + 9", "(x − 3)^2 = 9", "{red:x − 3 = ±√⟨9}⟩", "x = 3 ± 3",
          "x = 0 or x = 6"}},
        {"x² − 9 = 0: no square to complete, its row still kept",
         trinomialEquation(1, 0, -9),
         {},
         {"🤔", "constant term to right hand side", "square root and solve", "😎"},
         {"x² − 9 = 0", "x² = 9", "{red:x = ±√⟨9}⟩", "x = -3 or x = 3"}},
        {"x² = 0",
         equation({term(1, 2)}, {term(0, 0)}),
         {},
         {"🤔", "square root and solve", "😎"},
         {"x² = 0", "x = 0"}},
        {"perfect square",
         trinomialEquation(1, 2, 1),
         {},
         all,
         {"x² + 2x + 1 = 0", "x² + 2x = -1", "x² + 2x + 1 = -1 + 1", "(x + 1)^2 = 0", "x + 1 = 0", "x = -1"}},
        {"irrational roots",
         trinomialEquation(1, 2, -1),
         {},
         all,
         {"x² + 2x − 1 = 0", "x² + 2x = 1", "x² + 2x + 1 = 1 + 1", "(x + 1)^2 = 2", "{red:x + 1 = ±√⟨2}⟩",
          "x = -1 − √⟨2⟩ or x = -1 + √⟨2⟩"}},
        {"no real roots",
         trinomialEquation(1, 2, 5),
         {},
         all,
         {"x² + 2x + 5 = 0", "x² + 2x = -5", "x² + 2x + 1 = -5 + 1", "(x + 1)^2 = -4",
          "negative RHS, no solution"}},
        {"3y² + 6y − 9 = 0, embedded: the letter y and no opening or closing",
         trinomialEquation(3, 6, -9, 'y'),
         {.embedded = true},
         {"divide by coefficient of y²", "constant term to right hand side", "complete the square",
          "square root and solve"},
         {"3y² + 6y − 9 = 0", "1⁄3(3y² + 6y − 9) = 1⁄3(0)", "y² + 2y − 3 = 0", "y² + 2y = 3",
          "y² + 2y + 1 = 3 + 1", "(y + 1)^2 = 4", "{red:y + 1 = ±√⟨4}⟩", "y = -1 ± 2", "y = -3 or y = 1"}},
        {"numbers too large: one step",
         trinomialEquation(1, std::int64_t{1} << 40, 1),
         {},
         {"oops"},
         {"x² + 1099511627776x + 1 = 0", "", "", "numbers too large to work with"}},
    };
    for (const Case& c : cases) {
        const display::StepData data = solve(c.given, c.options);
        EXPECT_EQ(titles(data), c.titles) << c.name;
        // Cases whose only title is "oops" have no root step, so their last lines are read from
        // that single step.
        const std::string last = c.titles.back() == "oops" ? "oops" : "square root and solve";
        EXPECT_EQ(stepTitled(data, last), c.last) << c.name;
    }
}

// The closing step classifies the opening equation whatever the method steps did.
TEST(CompletingSquareMethod, ClosingStepByStatus) {
    // A zero right-hand side after completing gives one repeated root, a negative one gives "no
    // solution" with no solution row, and a non-square one gives irrational roots.
    EXPECT_EQ(stepTitled(solve(trinomialEquation(1, 2, 1)), "😎"),
              (Lines{"x² + 2x + 1 = 0", "", "", "x = -1", "repeated rational solution"}));
    EXPECT_EQ(stepTitled(solve(trinomialEquation(1, 2, 5)), "😎"),
              (Lines{"x² + 2x + 5 = 0", "", "", "no solution"}));
    EXPECT_EQ(stepTitled(solve(trinomialEquation(1, 2, -1)), "😎"),
              (Lines{"x² + 2x − 1 = 0", "", "", "x = -1 − √⟨2⟩ or x = -1 + √⟨2⟩",
                     "distinct irrational solutions"}));
}

} // namespace
