// Quadratic equations solved by factorisation, read step by step as flattened text with colours.

#include "LinearEngineTestSupport.h"
#include "QuadraticTestSupport.h"

#include "support/Flatten.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Runs the factorisation method writer from start to finish through quadratictest::solveSteps with
// Quadratic_method::factor, and reads each step as flattened lines. solve turns highlight on
// unless options are given. Titles are checked on their own, and each step's lines carry the
// running lines of earlier steps before two blank rows and the new content. The tests cover the
// worked example, highlight off, the step that clears fractions or decimals, a table of outcomes,
// steps that build no product, and the hand-over to the linear engine when the square term
// cancels.
display::StepData solve(const PolyEquation& e, Run o = {.highlight = true}) {
    return quadratictest::solveSteps(algebra::Quadratic_method::factor, e, o);
}

// The lcm value is written in front of this text, as in "6" + kLcmNote; the note itself starts
// with a space.
const char kLcmNote[] =
    " is LCM of denominators\n\nwe can use any multiple of the\ndenominators to clear fractions";

TEST(FactorisationMethod, WorkedExampleTwoXSquaredMinusTenXPlusTwelve) {
    const display::StepData data = solve(trinomialEquation(2, -10, 12));
    // The opening "🤔" and closing "😎" steps frame the method steps. "simplify the equation" is the
    // common-factor step, present here because 12 is a non-zero constant.
    EXPECT_EQ(titles(data), (Lines{"🤔", "simplify the equation", "complete the factorization",
                                   "zero-product rule", "😎"}));
    ASSERT_EQ(data.detailSteps.size(), 5u);
    // Each step repeats the rows before it, with the marks gone. The zero-product step adds two
    // blank rows before its lists. The closing step keeps only the given equation, then two
    // blanks, the solutions and their kind.
    const std::vector<Lines> steps = {
        {"2x² − 10x + 12 = 0"},
        {"{red:2}x² {red:− 10}x {red:+ 12} = 0", "{red:2}(x² − 5x + 6) = 0", "x² − 5x + 6 = 0",
         "\n2 is greatest common divisor\n\nfactor out  2\ndivide both sides by  2"},
        {"2x² − 10x + 12 = 0", "2(x² − 5x + 6) = 0", "x² − 5x + 6 = 0", "(x − 2)(x − 3) = 0"},
        {"2x² − 10x + 12 = 0", "2(x² − 5x + 6) = 0", "x² − 5x + 6 = 0", "(x − 2)(x − 3) = 0", "", "",
         "{red:x − 2 = 0 or x − 3 = 0}", "x = 2 or x = 3"},
        {"2x² − 10x + 12 = 0", "", "", "x = 2 or x = 3", "distinct rational solutions",
         "(number line order)"},
    };
    // The step number streamed into the failure is counted from 1, to match the order of the
    // titles.
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(support::flattenStep(data.detailSteps[i]), steps[i]) << "step " << i + 1;
}

TEST(FactorisationMethod, HighlightOffMarksNothing) {
    const display::StepData data = solve(trinomialEquation(2, -10, 12), {.highlight = false});
    EXPECT_EQ(stepTitled(data, "zero-product rule"),
              (Lines{"2x² − 10x + 12 = 0", "2(x² − 5x + 6) = 0", "x² − 5x + 6 = 0", "(x − 2)(x − 3) = 0", "",
                     "", "x − 2 = 0 or x − 3 = 0", "x = 2 or x = 3"}));
    // The common factor is the builder's own mark, red whatever the option.
    EXPECT_EQ(stepTitled(data, "simplify the equation").at(1), "{red:2}(x² − 5x + 6) = 0");
    // The same holds for clearing: with highlight off, the multiplier 6 and the denominators show
    // no red.
    EXPECT_EQ(stepTitled(
                  solve(equation({fracTerm(1, 2, 2), fracTerm(1, 3, 1)}, {term(1, 0)}), {.highlight = false}),
                  "clear fractions")
                  .at(1),
              "6(1⁄2x² + 1⁄3x) = 6(1)");
}

// kept is the clearing step's rows without marks, blanks or note, which the next step must begin
// with.
struct ClearingCase {
    const char* name;
    PolyEquation given;
    Run options;
    std::string title;
    Lines lines;
    // The first lines of the next step: the running lines the clearing step left.
    Lines kept;
};

TEST(FactorisationMethod, ClearingFractionsOrDecimalsComesFirst) {
    // Worked number: denominators 2 and 3 give lcm 6, and 6(1⁄2x² + 1⁄3x) = 6 becomes 3x² + 2x =
    // 6. Turning clearFractions off does not skip the step. For decimals, a power of ten gets the
    // decimal-place note (10² = 100), but lcm 12 of 4 and 3 gets the lcm note. A lone denominator
    // −1 gives N = 1 and two identical rows with no note.
    const ClearingCase cases[] = {
        {"denominators 2 and 3",
         equation({fracTerm(1, 2, 2), fracTerm(1, 3, 1)}, {term(1, 0)}),
         {.highlight = true},
         "clear fractions",
         {"1⁄{red:2}x² + 1⁄{red:3}x = 1", "{red:6}(1⁄2x² + 1⁄3x) = {red:6}(1)", "3x² + 2x = 6", "", "",
          std::string("6") + kLcmNote},
         {"1⁄2x² + 1⁄3x = 1", "6(1⁄2x² + 1⁄3x) = 6(1)", "3x² + 2x = 6"}},
        {"clearFractions false still clears",
         equation({fracTerm(1, 2, 2), fracTerm(1, 3, 1)}, {term(1, 0)}),
         {.highlight = true, .clearFractions = false},
         "clear fractions",
         {"1⁄{red:2}x² + 1⁄{red:3}x = 1", "{red:6}(1⁄2x² + 1⁄3x) = {red:6}(1)", "3x² + 2x = 6", "", "",
          std::string("6") + kLcmNote},
         {"1⁄2x² + 1⁄3x = 1", "6(1⁄2x² + 1⁄3x) = 6(1)", "3x² + 2x = 6"}},
        {"the rational fraction style reads as fractions",
         equation({fracTerm(1, 2, 2), fracTerm(1, 3, 1)}, {term(1, 0)}),
         {.highlight = true, .style = Style::rational_fraction},
         "clear fractions",
         {"x²/{red:2} + x/{red:3} = 1", "{red:6}(x²/2 + x/3) = {red:6}(1)", "3x² + 2x = 6", "", "",
          std::string("6") + kLcmNote},
         {"x²/2 + x/3 = 1", "6(x²/2 + x/3) = 6(1)", "3x² + 2x = 6"}},
        {"a lone denominator −1: N = 1, no note",
         equation({term(1, 2), term(-5, 1), fracTerm(6, -1, 0)}, {term(0, 0)}),
         {.highlight = true},
         "clear fractions",
         // The later term 6/−1 is written after the sign of its value, as its magnitude.
         {"x² − 5x − 6 = 0", "x² − 5x − 6 = 0"},
         {"x² − 5x − 6 = 0", "x² − 5x − 6 = 0"}},
        {"decimals, N = 100",
         equation({fracTerm(1, 100, 2), fracTerm(-5, 100, 1), fracTerm(6, 100, 0)}, {term(0, 0)}),
         {.highlight = true, .style = Style::decimal},
         "clear decimals",
         {"0.01x² − 0.05x + 0.06 = 0", "{red:100}(0.01x² − 0.05x + 0.06) = {red:100}(0)", "x² − 5x + 6 = 0",
          "", "", "\nhighest decimal place count\nis 2, multiply both sides\nby 10² = 100"},
         {"0.01x² − 0.05x + 0.06 = 0", "100(0.01x² − 0.05x + 0.06) = 100(0)", "x² − 5x + 6 = 0"}},
        // 12 is no power of ten: "by 10¹ = 12" would be false, so the note names the lcm instead.
        {"decimals, N = 12",
         equation({fracTerm(1, 4, 2), fracTerm(-1, 3, 1)}, {term(0, 0)}),
         {.highlight = true, .style = Style::decimal},
         "clear decimals",
         {"0.25x² − 0.33333333x = 0", "{red:12}(0.25x² − 0.33333333x) = {red:12}(0)", "3x² − 4x = 0", "", "",
          std::string("12") + kLcmNote},
         {"0.25x² − 0.33333333x = 0", "12(0.25x² − 0.33333333x) = 12(0)", "3x² − 4x = 0"}},
    };
    // Each case asserts at least three titles before reading titles[1] and the step that follows
    // the clearing step.
    for (const ClearingCase& c : cases) {
        const display::StepData data = solve(c.given, c.options);
        const Lines all = titles(data);
        ASSERT_GE(all.size(), 3u) << c.name;
        EXPECT_EQ(all[1], c.title) << c.name;
        EXPECT_EQ(support::flattenStep(data.detailSteps[1]), c.lines) << c.name;
        const Lines next = support::flattenStep(data.detailSteps[2]);
        // Only as many of the next step's lines as kept holds are compared. If that step were
        // shorter, the prefix would be shorter than kept and the check would fail.
        EXPECT_EQ(Lines(next.begin(),
                        next.begin() + static_cast<std::ptrdiff_t>(std::min(next.size(), c.kept.size()))),
                  c.kept)
            << c.name;
    }
}

struct Case {
    const char* name;
    PolyEquation given;
    Run options;
    Lines titles;
    // The lines of the step after the factorisation ("zero-product rule", "no solution" or "no integer
    // factors"), without the running lines above its two BLANK rows.
    Lines outcome;
    // The last line of the closing step, when there is one.
    std::string closing;
};

// The titles show when a step appears. A common factor other than 1, as in −3 or 3, adds "simplify
// the equation". No constant term, as in 6x² − 4x, skips it and leaves k·x to carry the factor. A
// repeated root 0 skips "complete the factorization". An irrational or missing solution replaces
// both method steps with one message step. An embedded run has neither the opening nor the closing
// step.
TEST(FactorisationMethod, Cases) {
    const Case cases[] = {
        {"common factor with a negative sign",
         trinomialEquation(-3, 6, 24),
         {.highlight = true},
         {"🤔", "simplify the equation", "complete the factorization", "zero-product rule", "😎"},
         {"{red:x + 2 = 0 or x − 4 = 0}", "x = -2 or x = 4"},
         "(number line order)"},
        {"difference of squares",
         trinomialEquation(4, 0, -9),
         {.highlight = true},
         {"🤔", "complete the factorization", "zero-product rule", "😎"},
         {"{red:2x + 3 = 0 or 2x − 3 = 0}", "x = -3⁄2 or x = 3⁄2"},
         "(number line order)"},
        {"a·(x − p)(x − q): the common factor a taken out first",
         trinomialEquation(3, -3, -18),
         {.highlight = true},
         {"🤔", "simplify the equation", "complete the factorization", "zero-product rule", "😎"},
         {"{red:x + 2 = 0 or x − 3 = 0}", "x = -2 or x = 3"},
         "(number line order)"},
        {"no constant term: k·v carries the common factor",
         trinomialEquation(6, -4, 0),
         {.highlight = true},
         {"🤔", "complete the factorization", "zero-product rule", "😎"},
         {"{red:x = 0 or 3x − 2 = 0}", "x = 0 or x = 2⁄3"},
         "(number line order)"},
        {"perfect square: one list",
         trinomialEquation(1, -2, 1),
         {.highlight = true},
         {"🤔", "complete the factorization", "zero-product rule", "😎"},
         {"{red:x − 1 = 0}", "x = 1"},
         "repeated rational solution"},
        {"repeated solution 0: no product, the equation's row kept",
         equation({term(3, 2)}, {term(0, 0)}),
         {.highlight = false},
         {"🤔", "zero-product rule", "😎"},
         {"x = 0", "{clear:x = 0}"},
         "repeated rational solution"},
        {"irrational: not factorable over the integers",
         trinomialEquation(1, 3, 1),
         {.highlight = true},
         {"🤔", "no integer factors", "😎"},
         {"factors but not over integers"},
         "(number line order)\n\nshown for convenience"},
        {"no real solution",
         trinomialEquation(1, 2, 3),
         {.highlight = true},
         {"🤔", "no solution", "😎"},
         {"no solution"},
         "no solution"},
        {"decimal style: the zero-product lines stay fractions",
         equation({term(3, 2), term(-1, 1)}, {term(0, 0)}),
         {.highlight = true, .style = Style::decimal},
         {"🤔", "complete the factorization", "zero-product rule", "😎"},
         {"{red:x = 0 or 3x − 1 = 0}", "x = 0 or x = 1⁄3"},
         "(number line order)"},
        {"y² − 4 = 0: the factors in y",
         trinomialEquation(1, 0, -4, 'y'),
         {.highlight = true},
         {"🤔", "complete the factorization", "zero-product rule", "😎"},
         {"{red:y + 2 = 0 or y − 2 = 0}", "y = -2 or y = 2"},
         "(number line order)"},
        {"embedded: the method steps alone",
         trinomialEquation(-1, 2, 0),
         {.highlight = true, .embedded = true},
         {"complete the factorization", "zero-product rule"},
         {"{red:x = 0 or x − 2 = 0}", "x = 0 or x = 2"},
         ""},
        {"0 = x² − 5x + 6: sides exchanged first",
         equation({term(0, 0)}, {term(1, 2), term(-5, 1), term(6, 0)}),
         {.highlight = true},
         {"🤔", "descending powers of x", "complete the factorization", "zero-product rule", "😎"},
         {"{red:x − 2 = 0 or x − 3 = 0}", "x = 2 or x = 3"},
         "(number line order)"},
    };
    for (const Case& c : cases) {
        const display::StepData data = solve(c.given, c.options);
        EXPECT_EQ(titles(data), c.titles) << c.name;
        // This is the index of the outcome step: second to last when the closing step follows, and
        // last for an embedded run. For five titles it is 3, the "zero-product rule".
        const std::size_t at = c.titles.size() - (c.options.embedded ? 1 : 2);
        ASSERT_LT(at, data.detailSteps.size()) << c.name;
        const Lines lines = support::flattenStep(data.detailSteps[at]);
        // The step needs room for the two blank rows plus the outcome lines before its tail is
        // sliced.
        ASSERT_GE(lines.size(), c.outcome.size() + 2) << c.name;
        Lines expected{"", ""};
        expected.insert(expected.end(), c.outcome.begin(), c.outcome.end());
        // Only the tail is compared (two blanks, then the outcome), so the running lines above it
        // do not matter here.
        EXPECT_EQ(Lines(lines.end() - static_cast<std::ptrdiff_t>(expected.size()), lines.end()), expected)
            << c.name;
        // Embedded runs have no closing step, so their empty closing is never checked.
        if (!c.options.embedded) {
            EXPECT_EQ(support::flattenStep(data.detailSteps.back()).back(), c.closing) << c.name;
        }
    }
}

// Without a product the running lines still gain the equation's row, so the next step shows it.
TEST(FactorisationMethod, RowsOfTheStepsWithoutAProduct) {
    // 3x² = 0 builds no product, but the zero-product step still shows the equation's row above
    // its blanks, and its second solved row is clear.
    EXPECT_EQ(stepTitled(solve(equation({term(3, 2)}, {term(0, 0)})), "zero-product rule"),
              (Lines{"3x² = 0", "", "", "{red:x = 0}", "{clear:x = 0}"}));
    EXPECT_EQ(stepTitled(solve(trinomialEquation(1, 3, 1)), "no integer factors"),
              (Lines{"x² + 3x + 1 = 0", "", "", "factors but not over integers"}));
    // −x² + 2x = 0: no common factor step (no constant term), k = −1 carries the sign.
    EXPECT_EQ(stepTitled(solve(trinomialEquation(-1, 2, 0)), "complete the factorization"),
              (Lines{"-x² + 2x = 0", "-x(x − 2) = 0"}));
}

// An equation that loses its square term goes to the linear engine; a clearing step before that stays.
TEST(FactorisationMethod, LinearHandOverAfterClearing) {
    // ½x² + 2x = ½x² + 4: the fractions are cleared first, then the equal square terms cancel,
    // leaving 2x = 4 for the linear engine.
    const display::StepData data =
        solve(equation({fracTerm(1, 2, 2), term(2, 1)}, {fracTerm(1, 2, 2), term(4, 0)}));
    EXPECT_EQ(titles(data),
              (Lines{"🤔", "clear fractions", "same square term on both sides", "solve for x", "😎"}));
    // The closing step still shows the given fractional equation, not the cleared one.
    EXPECT_EQ(stepTitled(data, "😎"), (Lines{"1⁄2x² + 2x = 1⁄2x² + 4", "x = 2"}));
}

} // namespace
