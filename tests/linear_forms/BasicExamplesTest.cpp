/*
 * Tests linear_forms::linearExampleBasic, which draws a linear equation or inequality for a level
 * from the installed random source. Its flat list holds a numerator/denominator string pair for
 * each term, a "RHS:" marker between the sides and, last, the display template. With its blanks
 * removed, that template gives a catalogue key. Scripted cases fix every draw and compare the
 * display text and flat list exactly, while a seeded sweep checks the shape of many draws at every
 * level. A further test checks what drawnExample hands to a practice pad.
 */
#include "LinearFormsTestSupport.h"

#include "algebra/RandomSource.h"
#include "linear_forms/LinearExampleBasic.h"
#include "linear_forms/Linear_equation.h"
#include "linear_forms/drawing/ExampleText.h"
#include "pads/PadProtocols.h"

#include <gtest/gtest.h>

#include <set>
#include <type_traits>

namespace {

using formstest::displayText;
using formstest::flatList;
using Flat = std::vector<std::string>;

// A practice pad takes the example drawn: its text as one plain line, its inputs unchanged.
static_assert(std::is_same_v<linear_forms::DrawnExample, pads::Example>);

// Seed 3 makes the draw repeatable. The pad example holds one attributed line built from
// displayText, and its inputs are example.second as drawn.
TEST(BasicExampleDrawnTest, APadTakesThePlainTextAndTheInputs) {
    algebra::SeededRandomSource seeded(3);
    algebra::ScopedRandomSource scope(seeded);
    const linear_forms::Example example = linear_forms::linearExampleBasic(4, "<");
    const pads::Example drawn = linear_forms::drawnExample(example);
    ASSERT_EQ(drawn.first.size(), 1u);
    EXPECT_EQ(drawn.first.front(), platform::AttributedString(displayText(example)));
    EXPECT_EQ(drawn.second, example.second);
}

using Case = formstest::ScriptedCase;

class BasicExampleTest : public testing::TestWithParam<Case> {};

// Each Case gives, in order, the level, the relation, the scripted draws, the expected display
// text and the expected flat list.
TEST_P(BasicExampleTest, ScriptedDrawsWriteTheDisplayTextAndFlatList) {
    formstest::expectScriptedExample(GetParam(), &linear_forms::linearExampleBasic);
}

// U+2212 marks a subtraction between blanks, as in "x − 4 = 7". A negative number standing alone
// keeps the ASCII hyphen, as in "x + 4 = -7" or "x/(-4)".
const std::string minus = "\u2212";

// Level 0 draws the variant first. {0, -4, 7} reads as variant 0, b = -4 and c = 7, with the x
// coefficient fixed at 1, giving "x − 4 = 7" and the pair "1","1". Variant 3 divides x by a drawn
// number: {3, -4, 3} gives "x/(-4) = 3", with the x term stored as 1 over -4. Level 1 puts the
// lone number on the left.
INSTANTIATE_TEST_SUITE_P(
    LowerLevels, BasicExampleTest,
    testing::Values(
        Case{0,
             "=",
             {0, -4, 7},
             "x " + minus + " 4 = 7",
             {"1", "1", "-4", "1", "RHS:", "7", "1", " ax + b ? c "}},
        Case{0,
             "≥",
             {0, -4, 7},
             "x " + minus + " 4 ≥ 7",
             {"1", "1", "-4", "1", "RHS:", "7", "1", " ax + b ? c "}},
        Case{0, "=", {0, 4, -7}, "x + 4 = -7", {"1", "1", "4", "1", "RHS:", "-7", "1", " ax + b ? c "}},
        Case{0, "=", {1, -3, 5}, "-3 + x = 5", {"-3", "1", "1", "1", "RHS:", "5", "1", " a + bx ? c "}},
        Case{0, "=", {1, -1, 5}, "-1 + x = 5", {"-1", "1", "1", "1", "RHS:", "5", "1", " a + bx ? c "}},
        // A 1 or 0 drawn for a coefficient of x is drawn again; a 0 for a constant likewise.
        Case{0, "=", {2, 1, 0, -1, 0, 4}, "-x = 4", {"-1", "1", "RHS:", "4", "1", " ax ? b "}},
        Case{0, "<", {2, 5, -2}, "5x < -2", {"5", "1", "RHS:", "-2", "1", " ax ? b "}},
        Case{0, "=", {3, -4, 3}, "x/(-4) = 3", {"1", "-4", "RHS:", "3", "1", " ax ? b "}},
        Case{0, "=", {3, 4, 3}, "x/4 = 3", {"1", "4", "RHS:", "3", "1", " ax ? b "}},
        Case{0, "=", {3, -1, 3}, "x/(-1) = 3", {"1", "-1", "RHS:", "3", "1", " ax ? b "}},
        Case{1,
             "=",
             {0, 5, -3},
             "5 = x " + minus + " 3",
             {"5", "1", "RHS:", "1", "1", "-3", "1", " a ? bx + c "}},
        Case{1, "=", {1, 5, -3}, "5 = -3 + x", {"5", "1", "RHS:", "-3", "1", "1", "1", " a ? b + cx "}},
        Case{1, "=", {2, 4, -1}, "4 = -x", {"4", "1", "RHS:", "-1", "1", " a ? bx "}},
        Case{1, "=", {2, 4, 6}, "4 = 6x", {"4", "1", "RHS:", "6", "1", " a ? bx "}},
        Case{1, "=", {3, 3, -4}, "3 = x/(-4)", {"3", "1", "RHS:", "1", "-4", " a ? bx "}}));

// Levels 2 and 3 also draw the x coefficient: {0, -1, -4, 3} is variant 0, a = -1, b = -4 and c =
// 3, which writes "-x − 4 = 3".
INSTANTIATE_TEST_SUITE_P(
    MiddleLevels, BasicExampleTest,
    testing::Values(
        Case{2,
             "=",
             {0, -1, -4, 3},
             "-x " + minus + " 4 = 3",
             {"-1", "1", "-4", "1", "RHS:", "3", "1", " ax + b ? c "}},
        Case{2, "=", {0, 3, 4, -3}, "3x + 4 = -3", {"3", "1", "4", "1", "RHS:", "-3", "1", " ax + b ? c "}},
        Case{2,
             "=",
             {1, 7, -1, 2},
             "7 " + minus + " x = 2",
             {"7", "1", "-1", "1", "RHS:", "2", "1", " a + bx ? c "}},
        Case{2,
             "=",
             {1, 7, -3, 2},
             "7 " + minus + " 3x = 2",
             {"7", "1", "-3", "1", "RHS:", "2", "1", " a + bx ? c "}},
        Case{2, "=", {1, 7, 3, 2}, "7 + 3x = 2", {"7", "1", "3", "1", "RHS:", "2", "1", " a + bx ? c "}},
        Case{
            2, "=", {2, -2, 5, 1}, "x/(-2) + 5 = 1", {"1", "-2", "5", "1", "RHS:", "1", "1", " ax + b ? c "}},
        Case{2,
             "=",
             {2, 2, -5, 1},
             "x/2 " + minus + " 5 = 1",
             {"1", "2", "-5", "1", "RHS:", "1", "1", " ax + b ? c "}},
        Case{2,
             "=",
             {3, 6, -3, -2},
             "6 + x/(-3) = -2",
             {"6", "1", "1", "-3", "RHS:", "-2", "1", " a + bx ? c "}},
        Case{2,
             "=",
             {3, 6, -1, -2},
             "6 + x/(-1) = -2",
             {"6", "1", "1", "-1", "RHS:", "-2", "1", " a + bx ? c "}},
        Case{3,
             "=",
             {0, 2, -1, -5},
             "2 = -x " + minus + " 5",
             {"2", "1", "RHS:", "-1", "1", "-5", "1", " a ? bx + c "}},
        Case{3, "=", {0, 2, 4, 5}, "2 = 4x + 5", {"2", "1", "RHS:", "4", "1", "5", "1", " a ? bx + c "}},
        Case{3,
             "=",
             {1, 5, 3, -1},
             "5 = 3 " + minus + " x",
             {"5", "1", "RHS:", "3", "1", "-1", "1", " a ? b + cx "}},
        Case{3,
             "=",
             {1, 5, 3, -4},
             "5 = 3 " + minus + " 4x",
             {"5", "1", "RHS:", "3", "1", "-4", "1", " a ? b + cx "}},
        Case{3, "=", {1, 5, 3, 4}, "5 = 3 + 4x", {"5", "1", "RHS:", "3", "1", "4", "1", " a ? b + cx "}},
        Case{3,
             "=",
             {2, 1, -5, -8},
             "1 = x/(-5) " + minus + " 8",
             {"1", "1", "RHS:", "1", "-5", "-8", "1", " a ? bx + c "}},
        Case{3, "=", {3, -4, 9, 7}, "-4 = 9 + x/7", {"-4", "1", "RHS:", "9", "1", "1", "7", " a ? b + cx "}},
        Case{3,
             "=",
             {3, -4, -9, 7},
             "-4 = -9 + x/7",
             {"-4", "1", "RHS:", "-9", "1", "1", "7", " a ? b + cx "}}));

// The pair of x-coefficients is drawn first, then the variant, then the two constants.
INSTANTIATE_TEST_SUITE_P(
    HighestLevel, BasicExampleTest,
    testing::Values(Case{4,
                         "=",
                         {-1, 3, 0, 7, -2},
                         "-x + 7 = 3x " + minus + " 2",
                         {"-1", "1", "7", "1", "RHS:", "3", "1", "-2", "1", " ax + b ? cx + d "}},
                    Case{17,
                         "=",
                         {-1, 3, 0, 7, -2},
                         "-x + 7 = 3x " + minus + " 2",
                         {"-1", "1", "7", "1", "RHS:", "3", "1", "-2", "1", " ax + b ? cx + d "}},
                    Case{100,
                         "<",
                         {4, -1, 1, -3, -5},
                         "4x " + minus + " 3 < -5 " + minus + " x",
                         {"4", "1", "-3", "1", "RHS:", "-5", "1", "-1", "1", " ax + b ? c + dx "}},
                    // An equal pair, and a pair holding 1, are drawn again.
                    Case{-1,
                         "=",
                         {2, 2, 1, 3, 2, -3, 2, 1, -1},
                         "1 + 2x = -3x " + minus + " 1",
                         {"1", "1", "2", "1", "RHS:", "-3", "1", "-1", "1", " a + bx ? cx + d "}},
                    Case{-1,
                         "≤",
                         {-1, 9, 3, 5, -4},
                         "5 " + minus + " x ≤ -4 + 9x",
                         {"5", "1", "-1", "1", "RHS:", "-4", "1", "9", "1", " a + bx ? c + dx "}}));

// The text is taken by value so its blanks can be erased in place. " ax + b ? c " becomes
// "ax+b?c", which must be exactly one key of Linear_equation::formats().
bool isCatalogueKey(std::string text) {
    std::erase(text, ' ');
    return linear_forms::Linear_equation::formats().count(text) == 1;
}

// The relation stands once, between single blanks, and the text neither begins nor ends with a
// blank.
void expectRelationOnce(const std::string& display, const std::string& relation) {
    // at is the first relation with a blank on each side. The next two checks find no later and no
    // earlier relation. The characters just outside those blanks must not be blanks, so each side
    // has exactly one. at + relation.size() + 2 counts bytes, and "≥" is three of them.
    const std::size_t at = display.find(" " + relation + " ");
    ASSERT_NE(at, std::string::npos) << display;
    EXPECT_EQ(display.find(relation, at + 1 + relation.size()), std::string::npos) << display;
    EXPECT_EQ(display.find(relation), at + 1) << display;
    EXPECT_GT(at, 0u) << display;
    EXPECT_NE(display[at - 1], ' ') << display;
    EXPECT_NE(display[at + relation.size() + 2], ' ') << display;
    EXPECT_NE(display.front(), ' ');
    EXPECT_NE(display.back(), ' ');
}

// True for -9 to 9 inclusive, except the listed values.
bool inRangeExcluding(std::int64_t value, const std::set<std::int64_t>& excluded) {
    return value >= -9 && value <= 9 && excluded.count(value) == 0;
}

// The fixed seed makes the 4,200 examples (seven levels, two relations, 300 each) the same on
// every run, so the counts below are stable.
TEST(BasicExampleSweepTest, EveryLevelDrawsWellFormedExamples) {
    algebra::SeededRandomSource seeded(20261212);
    algebra::ScopedRandomSource scope(seeded);
    std::set<std::string> templates;
    for (const std::int64_t level : {-1, 0, 1, 2, 3, 4, 100}) {
        for (const std::string relation : {"=", "≥"}) {
            for (int n = 0; n < 300; ++n) {
                const auto example = linear_forms::linearExampleBasic(level, relation);
                const std::string display = displayText(example);
                const Flat& flat = flatList(example);
                // The shortest list, for " a ? bx ", is one pair, "RHS:", one pair and the
                // template, which is six entries. Every other entry belongs to a pair.
                ASSERT_GE(flat.size(), 6u);
                EXPECT_EQ((flat.size() - 2) % 2, 0u) << display;
                EXPECT_EQ(std::count(flat.begin(), flat.end(), "RHS:"), 1) << display;
                EXPECT_TRUE(isCatalogueKey(flat.back())) << flat.back();
                templates.insert(flat.back());
                expectRelationOnce(display, relation);

                // Walk the coefficient pairs against the template's letters.
                std::string letters = flat.back();
                // For each coefficient letter a to g of the key, this records whether x follows
                // it: "ax+b?c" gives true, false, false. These flags line up in order with the
                // pairs of the flat list.
                std::erase(letters, ' ');
                std::vector<bool> hasX;
                for (std::size_t i = 0; i < letters.size(); ++i) {
                    if (letters[i] >= 'a' && letters[i] <= 'g')
                        hasX.push_back(i + 1 < letters.size() && letters[i + 1] == 'x');
                }
                std::vector<std::int64_t> xCoefficients;
                std::size_t term = 0;
                // The bound i + 1 < size keeps the template out. Each pair advances i by two, and
                // "RHS:" is skipped on its own.
                for (std::size_t i = 0; i + 1 < flat.size(); ++i) {
                    if (flat[i] == "RHS:")
                        continue;
                    const std::int64_t numerator = formstest::textValue(flat[i]);
                    const std::int64_t denominator = formstest::textValue(flat[i + 1]);
                    ASSERT_LT(term, hasX.size()) << display;
                    // A constant is a nonzero whole number from -9 to 9. An x term with a divisor
                    // is 1/k, where k runs from -9 to 9 but is neither 0 nor 1, so x/(-1) can
                    // occur but x/1 cannot. Any other x coefficient is a nonzero whole number.
                    if (!hasX[term]) {
                        EXPECT_EQ(denominator, 1) << display;
                        EXPECT_TRUE(inRangeExcluding(numerator, {0})) << display;
                    } else if (denominator != 1) {
                        EXPECT_EQ(numerator, 1) << display; // a unit fraction 1/k
                        EXPECT_TRUE(inRangeExcluding(denominator, {0, 1})) << display;
                    } else {
                        EXPECT_TRUE(inRangeExcluding(numerator, {0})) << display; // 1 only as a bare x
                        xCoefficients.push_back(numerator);
                    }
                    ++term;
                    ++i;
                }
                EXPECT_EQ(term, hasX.size()) << display;
                // Levels below 0 and above 3 put x on both sides: two pairs, "RHS:", two pairs and
                // the template make ten entries. The two x coefficients must differ, and neither
                // may be 1.
                if (level < 0 || level > 3) {
                    ASSERT_EQ(flat.size(), 10u);
                    EXPECT_EQ(flat[4], "RHS:");
                    ASSERT_EQ(xCoefficients.size(), 2u);
                    EXPECT_NE(xCoefficients[0], xCoefficients[1]) << display;
                    EXPECT_NE(xCoefficients[0], 1);
                    EXPECT_NE(xCoefficients[1], 1);
                }
                // U+2212 only between blanks; an ASCII minus never follows a blank operator.
                for (std::size_t at = display.find(minus); at != std::string::npos;
                     at = display.find(minus, at + 1)) {
                    // at > 0 is tested first so that display[at - 1] is never read at the string's
                    // start.
                    EXPECT_TRUE(at > 0 && display[at - 1] == ' ' && display[at + minus.size()] == ' ')
                        << display;
                }
            }
        }
    }
    // The sweep must produce ten distinct templates, so a variant that is never drawn makes this
    // fail.
    EXPECT_EQ(templates.size(), 10u); // every template of every level
}

} // namespace
