// The formula step: its lines for the worked example and its edge cases, and the formula writer from
// the opening to the closing step over a table of discriminant cases.

#include "LinearEngineTestSupport.h"
#include "QuadraticTestSupport.h"

#include "display/ItemBuilders.h"
#include "solvers/quadratic/FormulaMethod.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using algebra::Color;
using algebra::Relation;
using algebra::Style;
using display::joinItems;
using display::messageItem;
using display::unaryItem;
using quadratictest::equation;
using quadratictest::formulaSteps;
using quadratictest::fracTerm;
using quadratictest::term;
using quadratictest::trinomialEquation;
using solvers::formulaDisplay;
using Lines = std::vector<std::string>;

// Checks formulaDisplay, the quadratic-formula step, line by line as flattened text, and the
// formula writer formulaSteps from its opening to its closing step. In flattened text ⟨ ⟩ enclose
// a grouped numerator or radicand. formulaLines builds the fixed layout of the formula step from
// the three lines that vary and the closing lines. Two parameterised suites take their test names
// from each case's name field. Highlight colours a red, b blue and c gray wherever they show.
const std::string kGeneralFormula = "x = ⟨-b ± √⟨b² − 4ac⟩⟩/2a";

// The fourteen or fifteen lines: the equation, two blanks, the two fixed lines, three blanks, the values,
// the substitution, three blanks and the closing lines.
Lines formulaLines(const std::string& equationRow, const std::string& values, const std::string& substitution,
                   const Lines& closing, char v = 'x') {
    const std::string letter(1, v);
    std::string general = kGeneralFormula;
    // Only the first character, the solved letter, is swapped; the rest of the formula keeps a, b
    // and c.
    general.replace(0, 1, letter);
    Lines lines{equationRow, "",           "", "for  a" + letter + "² + b" + letter + " + c = 0 ,  a ≠ 0",
                general,     "",           "", "",
                values,      substitution, "", "",
                ""};
    lines.insert(lines.end(), closing.begin(), closing.end());
    return lines;
}

TEST(FormulaDisplay, WorkedExampleWithHighlight) {
    // 2x² − 3x − 5: b = −3 and c = −5 are written with their signs as "− 3" and "− 5" in the
    // equation, but as −3 and −5 in the values and substitution.
    const auto lines = support::flattenStep(formulaDisplay(true, trinomialEquation(2, -3, -5)));
    EXPECT_EQ(lines, formulaLines("{red:2}x² {blue:− 3}x {gray:− 5} = 0",
                                  "{red:a = 2} {blue:, b = -3} and {gray:c = -5}",
                                  "x = ⟨-({blue:-3}) ± √⟨({blue:-3})^2 − 4({red:2})({gray:-5})⟩⟩/2({red:2})",
                                  {"x = -1 or x = 5⁄2", "from calculator"}));
}

TEST(FormulaDisplay, SubstitutionIsBuiltAsTheFormulaReads) {
    // -(-3) ± √((-3)² − 4(2)(-5)) over 2(2): brackets only where written, the square raised, minus b a
    // prefix before a bracket.
    const auto value = [](const std::string& t) { return messageItem(t); };
    const auto bracket = [&](const std::string& t) { return unaryItem("()", value(t)); };
    // joinAllItems returns an optional, dereferenced here because every list passed to it is
    // non-empty.
    const auto all = [](std::vector<display::DisplayItem> items) { return *display::joinAllItems(items); };
    const display::DisplayItem expected = joinItems(
        "=", value("x"),
        joinItems("/",
                  joinItems("±", unaryItem("-", bracket("-3")),
                            unaryItem("√", joinItems("−", joinItems("^", bracket("-3"), value("2")),
                                                     all({value("4"), bracket("2"), bracket("-5")})))),
                  all({value("2"), bracket("2")})));
    // The substitution at index 9 is compared as a display tree, so the nesting is checked and not
    // just the text.
    EXPECT_EQ(formulaDisplay(false, trinomialEquation(2, -3, -5))[9], expected);
}

struct DisplayCase {
    const char* name;
    algebra::PolyEquation equation;
    Lines expected;
};

class FormulaDisplayCases : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(FormulaDisplayCases, Lines) {
    const DisplayCase& c = GetParam();
    const auto lines = support::flattenStep(formulaDisplay(false, c.equation));
    EXPECT_EQ(lines, c.expected);
    EXPECT_TRUE(lines.size() == 14 || lines.size() == 15);
}

// A negative b gets brackets after the minus, "-(-1⁄2)". A positive b is written as "-1⁄2" without
// them. b = 0 is written as 0 with no minus. The square of b is always bracketed when b is
// negative.
const DisplayCase displayCases[] = {
    {"no_linear_term", trinomialEquation(1, 0, -4),
     formulaLines("x² − 4 = 0", "a = 1 , b = 0 and c = -4", "x = ⟨0 ± √⟨0^2 − 4(1)(-4)⟩⟩/2(1)",
                  {"x = -2 or x = 2", "from calculator"})},
    {"no_constant", trinomialEquation(1, 3, 0),
     formulaLines("x² + 3x = 0", "a = 1 , b = 3 and c = 0", "x = ⟨-3 ± √⟨3^2 − 4(1)(0)⟩⟩/2(1)",
                  {"x = -3 or x = 0", "from calculator"})},
    {"positive_fractional_b", equation({term(1, 2), fracTerm(1, 2, 1), fracTerm(-1, 2, 0)}, {term(0, 0)}),
     formulaLines("x² + 1⁄2x − 1⁄2 = 0", "a = 1 , b = 1⁄2 and c = -1⁄2",
                  "x = ⟨-1⁄2 ± √⟨(1⁄2)^2 − 4(1)(-1⁄2)⟩⟩/2(1)", {"x = -1 or x = 1⁄2", "from calculator"})},
    {"negative_fractional_b", equation({term(1, 2), fracTerm(-1, 2, 1), fracTerm(-1, 2, 0)}, {term(0, 0)}),
     formulaLines("x² − 1⁄2x − 1⁄2 = 0", "a = 1 , b = -1⁄2 and c = -1⁄2",
                  "x = ⟨-(-1⁄2) ± √⟨(-1⁄2)^2 − 4(1)(-1⁄2)⟩⟩/2(1)", {"x = -1⁄2 or x = 1", "from calculator"})},
    {"no_real_solution", trinomialEquation(1, 0, 1),
     formulaLines("x² + 1 = 0", "a = 1 , b = 0 and c = 1", "x = ⟨0 ± √⟨0^2 − 4(1)(1)⟩⟩/2(1)",
                  {"no solution"})},
    {"repeated_root", trinomialEquation(1, -2, 1),
     formulaLines("x² − 2x + 1 = 0", "a = 1 , b = -2 and c = 1", "x = ⟨-(-2) ± √⟨(-2)^2 − 4(1)(1)⟩⟩/2(1)",
                  {"x = 1", "from calculator"})},
    {"surds_over_a_common_denominator", trinomialEquation(1, 1, -1),
     formulaLines("x² + x − 1 = 0", "a = 1 , b = 1 and c = -1", "x = ⟨-1 ± √⟨1^2 − 4(1)(-1)⟩⟩/2(1)",
                  {"x = ⟨-1 − √⟨5⟩⟩/2 or x = ⟨-1 + √⟨5⟩⟩/2", "from calculator"})},
    {"surd_alone", trinomialEquation(1, 0, -2),
     formulaLines("x² − 2 = 0", "a = 1 , b = 0 and c = -2", "x = ⟨0 ± √⟨0^2 − 4(1)(-2)⟩⟩/2(1)",
                  {"x = -√⟨2⟩ or x = √⟨2⟩", "from calculator"})},
    {"negative_square_coefficient", trinomialEquation(-1, 0, 4),
     formulaLines("-x² + 4 = 0", "a = -1 , b = 0 and c = 4", "x = ⟨0 ± √⟨0^2 − 4(-1)(4)⟩⟩/2(-1)",
                  {"x = -2 or x = 2", "from calculator"})},
    // The relation is the equation's in the first line only; the right side is always drawn as 0.
    {"inequality", equation({term(1, 2), term(-1, 0)}, {term(0, 0)}, Relation::less_than),
     formulaLines("x² − 1 < 0", "a = 1 , b = 0 and c = -1", "x = ⟨0 ± √⟨0^2 − 4(1)(-1)⟩⟩/2(1)",
                  {"x = -1 or x = 1", "from calculator"})},
    {"other_letter", trinomialEquation(3, 0, -12, 'y'),
     formulaLines("3y² − 12 = 0", "a = 3 , b = 0 and c = -12", "y = ⟨0 ± √⟨0^2 − 4(3)(-12)⟩⟩/2(3)",
                  {"y = -2 or y = 2", "from calculator"}, 'y')},
};

INSTANTIATE_TEST_SUITE_P(Formula, FormulaDisplayCases, ::testing::ValuesIn(displayCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormulaDisplay, HighlightColoursEveryShowingOfTheCoefficients) {
    // A missing b is the blue 0, in the values line and in the substitution.
    const auto lines = support::flattenStep(formulaDisplay(true, trinomialEquation(1, 0, -4)));
    // A square coefficient of 1 is not written, so its colour does not show.
    EXPECT_EQ(lines[0], "x² {gray:− 4} = 0");
    EXPECT_EQ(lines[8], "{red:a = 1} {blue:, b = 0} and {gray:c = -4}");
    EXPECT_EQ(lines[9], "x = ⟨{blue:0} ± √⟨{blue:0}^2 − 4({red:1})({gray:-4})⟩⟩/2({red:1})");
    // Without highlight nothing is coloured at all.
    for (const std::string& line : support::flattenStep(formulaDisplay(false, trinomialEquation(2, -3, -5))))
        EXPECT_EQ(line.find('{'), std::string::npos) << line;
}

TEST(FormulaDisplay, AnEquationWithoutTermsIsRefused) {
    EXPECT_THROW(formulaDisplay(false, algebra::PolyEquation()), std::invalid_argument);
}

// The formula writer over the cases of the discriminant, and the equations that lose their square term.
struct WriterCase {
    const char* name;
    algebra::PolyEquation equation;
    Lines titles;
    Lines closing;
};

class FormulaWriterCases : public ::testing::TestWithParam<WriterCase> {};

TEST_P(FormulaWriterCases, TitlesAndClosingStep) {
    const WriterCase& c = GetParam();
    const display::StepData data = formulaSteps(c.equation);
    EXPECT_EQ(solvertest::titles(data), c.titles);
    ASSERT_FALSE(data.detailSteps.empty());
    EXPECT_EQ(support::flattenStep(data.detailSteps.back()), c.closing);
    // The formula writer never fills detailParameters in any of these cases.
    EXPECT_TRUE(data.detailParameters.empty());
}

// A quadratic solved by the formula has just these three titles; the hand-over cases list their
// own.
const Lines formulaTitles{"🤔", "substitute in formula and solve", "😎"};

// When the square terms cancel, the linear engine's titles follow "same square term on both
// sides". It gives "solve for x", or "solve" for an identity or a contradiction. Nothing follows
// when x = 5 is already solved after cancelling.
const WriterCase writerCases[] = {
    {"two_rational",
     trinomialEquation(2, -3, -5),
     formulaTitles,
     {"2x² − 3x − 5 = 0", "", "", "x = -1 or x = 5⁄2", "distinct rational solutions"}},
    {"two_surds",
     trinomialEquation(1, -2, -7),
     formulaTitles,
     {"x² − 2x − 7 = 0", "", "", "x = 1 − 2√⟨2⟩ or x = 1 + 2√⟨2⟩", "distinct irrational solutions"}},
    {"one_repeated",
     trinomialEquation(4, 4, 1),
     formulaTitles,
     {"4x² + 4x + 1 = 0", "", "", "x = -1⁄2", "repeated rational solution"}},
    {"none", trinomialEquation(1, 1, 1), formulaTitles, {"x² + x + 1 = 0", "", "", "no solution"}},
    {"linear_hand_over",
     equation({term(1, 2), term(3, 1)}, {term(1, 2), term(6, 0)}),
     {"🤔", "same square term on both sides", "solve for x", "😎"},
     {"x² + 3x = x² + 6", "x = 2"}},
    {"identity",
     equation({term(1, 2), term(2, 0)}, {term(2, 0), term(1, 2)}),
     {"🤔", "same square term on both sides", "solve", "😎"},
     {"x² + 2 = 2 + x²", "TRUE, solution is all values of variable"}},
    {"contradiction",
     equation({term(1, 2), term(1, 0)}, {term(1, 2), term(2, 0)}),
     {"🤔", "same square term on both sides", "solve", "😎"},
     {"x² + 1 = x² + 2", "FALSE, no solution"}},
    {"solved_after_cancelling",
     equation({term(1, 2), term(1, 1)}, {term(1, 2), term(5, 0)}),
     {"🤔", "same square term on both sides", "😎"},
     {"x² + x = x² + 5", "x = 5"}},
};

INSTANTIATE_TEST_SUITE_P(Formula, FormulaWriterCases, ::testing::ValuesIn(writerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormulaWriter, WorkedExampleStepByStep) {
    // 2x² = 3x + 5: the terms go to the left before the formula is used.
    const display::StepData data =
        formulaSteps(equation({term(2, 2)}, {term(3, 1), term(5, 0)}), {.highlight = true});
    EXPECT_EQ(solvertest::titles(data),
              (Lines{"🤔", "descending powers of x", "substitute in formula and solve", "😎"}));
    const auto steps = solvertest::steps(data);
    EXPECT_EQ(steps[0], Lines{"2x² = 3x + 5"});
    EXPECT_EQ(steps[1], (Lines{"2x² = 3x + 5", "2x² − 3x − 5 = 0", "left hand side for convenience"}));
    // The formula step repeats the given equation 2x² = 3x + 5, then the formula lines for its
    // moved form 2x² − 3x − 5 = 0.
    Lines formula{"2x² = 3x + 5"};
    const Lines display = support::flattenStep(formulaDisplay(true, trinomialEquation(2, -3, -5)));
    formula.insert(formula.end(), display.begin(), display.end());
    EXPECT_EQ(steps[2], formula);
    EXPECT_EQ(steps[3], (Lines{"2x² = 3x + 5", "", "", "x = -1 or x = 5⁄2", "distinct rational solutions"}));
}

TEST(FormulaWriter, StyleOfTheCallReachesTheRowsButNotTheFormulaStep) {
    // x² − 1/2 = 0 in decimals: the rows and the closing solutions in decimals, the formula step in
    // fractions with its surds over a common denominator.
    const display::StepData data =
        formulaSteps(equation({term(1, 2), fracTerm(-1, 2, 0)}, {term(0, 0)}), {.style = Style::decimal});
    const auto steps = solvertest::steps(data);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0], Lines{"x² − 0.5 = 0"});
    EXPECT_EQ(steps[1][0], "x² − 1⁄2 = 0");
    // The formula step keeps fractions, so −1⁄2 appears in the substitution at index 9. Its
    // solutions at index 13 are surds over the common denominator 2.
    EXPECT_EQ(steps[1][9], "x = ⟨0 ± √⟨0^2 − 4(1)(-1⁄2)⟩⟩/2(1)");
    EXPECT_EQ(steps[1][13], "x = -√⟨2⟩/2 or x = √⟨2⟩/2");
    // Only the closing step uses the decimal style, giving ±√2⁄2 to eight decimal places.
    EXPECT_EQ(steps[2][3], "x = -0.70710678 or x = 0.70710678");
    // Rational solutions stay fractions whatever the style.
    const auto rational =
        solvertest::steps(formulaSteps(trinomialEquation(2, -3, -5), {.style = Style::rational_fraction}));
    EXPECT_EQ(rational.back()[3], "x = -1 or x = 5⁄2");
}

} // namespace
