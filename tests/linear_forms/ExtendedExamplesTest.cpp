// The extended example generator: scripted draws written out in full (text, flat list, fraction
// runs), the level dispatch, the fraction font, and a seeded sweep of every level checked for its
// shape and, filled into a model, by substitution.

#include "LinearFormsTestSupport.h"

#include "algebra/RandomSource.h"
#include "display/ItemText.h"
#include "linear_forms/LinearExampleExtended.h"
#include "linear_forms/Linear_equation.h"
#include "linear_forms/drawing/ExampleText.h"
#include "platform/graphics/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <set>

namespace {

using formstest::CharacterRun;
using formstest::displayText;
using formstest::flatList;
using Flat = std::vector<std::string>;
using Runs = std::vector<CharacterRun>;

// The minus follows the same convention as the basic examples: U+2212 between blanks, and an ASCII
// hyphen for a negative number on its own.
const std::string minus = "\u2212";

using Case = formstest::ScriptedCase;

class ExtendedExampleTest : public testing::TestWithParam<Case> {};

// Cases here carry a sixth field, the fraction runs as start and length in characters rather than
// bytes. In "( 3/4 )x − 2/5 = …" the runs are {2, 3} and {11, 3}, with U+2212 counted as one
// character. Levels 0 and 1 have no runs.
TEST_P(ExtendedExampleTest, ScriptedDrawsWriteTheTextTheFlatListAndTheFractionRuns) {
    formstest::expectScriptedExample(GetParam(), &linear_forms::linearExampleExtended);
}

// Level 0 draws the variant first: 0 gives a(bx + c) ? d, 1 gives a(b + cx) ? d, 2 gives a(bx + c)
// ? dx + e, 3 gives a + b(cx + d) ? ex + f, and 4 gives the nested bracket. A multiplier of -1 is
// written "-(" but kept as "-1" in the list. A negative b after a constant is written " − 3(" and
// stored as -3.
INSTANTIATE_TEST_SUITE_P(
    Brackets, ExtendedExampleTest,
    testing::Values(Case{0,
                         "=",
                         {0, -1, 2, -3, 5},
                         "-(2x " + minus + " 3) = 5",
                         {"-1", "1", "2", "1", "-3", "1", "RHS:", "5", "1", " a(bx + c) ? d "},
                         {}},
                    // A multiplier of 1, and a bracket pair that shares a factor, are drawn again.
                    Case{0,
                         "=",
                         {0, 1, -1, 2, 4, 2, -3, 5},
                         "-(2x " + minus + " 3) = 5",
                         {"-1", "1", "2", "1", "-3", "1", "RHS:", "5", "1", " a(bx + c) ? d "},
                         {}},
                    Case{0,
                         "<",
                         {1, 4, 3, -1, -2},
                         "4(3 " + minus + " x) < -2",
                         {"4", "1", "3", "1", "-1", "1", "RHS:", "-2", "1", " a(b + cx) ? d "},
                         {}},
                    Case{0,
                         "≥",
                         {2, -3, 1, 4, 1, -6},
                         "-3(x + 4) ≥ x " + minus + " 6",
                         {"-3", "1", "1", "1", "4", "1", "RHS:", "1", "1", "-6", "1", " a(bx + c) ? dx + e "},
                         {}},
                    Case{0,
                         "=",
                         {3, 5, -1, 2, -7, 3, 1},
                         "5 " + minus + " (2x " + minus + " 7) = 3x + 1",
                         {"5", "1", "-1", "1", "2", "1", "-7", "1", "RHS:", "3", "1", "1", "1",
                          " a + b(cx + d) ? ex + f "},
                         {}},
                    Case{0,
                         "≤",
                         {3, -4, -3, 2, 5, 1, -9},
                         "-4 " + minus + " 3(2x + 5) ≤ x " + minus + " 9",
                         {"-4", "1", "-3", "1", "2", "1", "5", "1", "RHS:", "1", "1", "-9", "1",
                          " a + b(cx + d) ? ex + f "},
                         {}},
                    Case{0,
                         "=",
                         {3, -1, 2, 1, 3, 4, -5},
                         "-1 + 2(x + 3) = 4x " + minus + " 5",
                         {"-1", "1", "2", "1", "1", "1", "3", "1", "RHS:", "4", "1", "-5", "1",
                          " a + b(cx + d) ? ex + f "},
                         {}},
                    Case{0,
                         "=",
                         {4, -2, 3, 1, -1, 4, 5, 9},
                         "-2 + 3(x " + minus + " (4x + 5)) = 9",
                         {"-2", "1", "3", "1", "1", "1", "-1", "1", "4", "1", "5", "1", "RHS:", "9", "1",
                          " a + b(cx + d(ex + f)) ? g "},
                         {}},
                    Case{0,
                         "=",
                         {4, 2, -7, 3, 1, 1, -2, -1},
                         "2 " + minus + " 7(3x + (x " + minus + " 2)) = -1",
                         {"2", "1", "-7", "1", "3", "1", "1", "1", "1", "1", "-2", "1", "RHS:", "-1", "1",
                          " a + b(cx + d(ex + f)) ? g "},
                         {}}));

// A decimal numerator takes three draws (tens, units, the index of its sign in -1, 1, 1, 1); each
// change of a denominator one or two Bools and, after two trues, the index of a position.
INSTANTIATE_TEST_SUITE_P(
    Decimals, ExtendedExampleTest,
    testing::Values(Case{1,
                         "<",
                         {2, 3, 1, 4, 7, 0, 0, 1, 2, 0, 5, 3, 1, 1, 2, 1, 1, 3, 0},
                         "2.3x " + minus + " 4.7 < x + 0.05",
                         {"23", "10", "-47", "10", "RHS:", "1", "1", "5", "100", " ax + b ? cx + d !"},
                         {}},
                    Case{1,
                         "<",
                         {2, 3, 1, 4, 7, 0, 0, 1, 2, 0, 5, 3, 1, 1, 2, 1, 1, 3, 3},
                         "2.3 " + minus + " 4.7x < 1 + 0.05x",
                         {"23", "10", "-47", "10", "RHS:", "1", "1", "5", "100", " a + bx ? c + dx !"},
                         {}},
                    Case{1,
                         "=",
                         {0, 1, 0, 1, 2, 1, 0, 5, 1, 0, 3, 0, 1, 1, 0, 0, 1},
                         "-x + 1.2 = 0.5 " + minus + " 0.3x",
                         {"-1", "1", "12", "10", "RHS:", "5", "10", "-3", "10", " ax + b ? c + dx !"},
                         {}},
                    // Both changes fall on c: its denominator ends as 100.
                    Case{1,
                         "≥",
                         {0, 7, 1, 0, 1, 0, 4, 9, 2, 1, 1, 3, 1, 1, 2, 1, 1, 2, 2},
                         "0.7 " + minus + " 0.1x ≥ 0.49x + 1.1",
                         {"7", "10", "-1", "10", "RHS:", "49", "100", "11", "10", " a + bx ? cx + d !"},
                         {}},
                    Case{1,
                         "=",
                         {2, 5, 0, 3, 3, 1, 0, 8, 0, 0, 1, 1, 1, 1, 3, 1, 0, 3},
                         "-2.5 + 3.3x = -0.8 + x",
                         {"-25", "10", "33", "10", "RHS:", "-8", "10", "1", "1", " a + bx ? c + dx !"},
                         {}},
                    Case{1,
                         "=",
                         {0, 1, 1, 0, 9, 0, 0, 1, 0, 4, 1, 0, 1, 1, 0, 1, 1, 1, 0},
                         "x " + minus + " 0.09 = -0.1x " + minus + " 4.1",
                         {"1", "1", "-9", "100", "RHS:", "-1", "10", "-41", "10", " ax + b ? cx + d !"},
                         {}}));

// a = 3/4, b = -2/5, c = 1/2, d = 5/7, then the variant.
std::vector<std::int64_t> fractionDraws(std::int64_t variant) {
    // The fractions are fixed and the variant is the last draw, so the four variants differ only
    // in where x stands and therefore in their runs.
    return {3, 4, -2, 5, 1, 2, 5, 7, variant};
}

// The flat list is the same for every variant; only the template at its end changes.
Flat fractionFlat(std::string displayTemplate) {
    return {"3", "4", "-2", "5", "RHS:", "1", "2", "5", "7", std::move(displayTemplate)};
}

// Level 2 writes a fraction that multiplies x in spaced parentheses, "( 3/4 )x", and a lone
// fraction bare. Moving x moves the runs: in variant 1 the bare "1/2" starts at 17 rather than at
// 19 inside "( 1/2 )x", and "5/7" moves from 28 to 25. The runs cover only the digits and slash,
// never a sign or a parenthesis.
INSTANTIATE_TEST_SUITE_P(
    Fractions, ExtendedExampleTest,
    testing::Values(
        Case{2,
             "=",
             fractionDraws(0),
             "( 3/4 )x " + minus + " 2/5 = ( 1/2 )x + 5/7",
             fractionFlat(" ax + b ? cx + d "),
             {{2, 3}, {11, 3}, {19, 3}, {28, 3}}},
        Case{2,
             "=",
             fractionDraws(1),
             "( 3/4 )x " + minus + " 2/5 = 1/2 + ( 5/7 )x",
             fractionFlat(" ax + b ? c + dx "),
             {{2, 3}, {11, 3}, {17, 3}, {25, 3}}},
        Case{2,
             "=",
             fractionDraws(2),
             "3/4 " + minus + " ( 2/5 )x = ( 1/2 )x + 5/7",
             fractionFlat(" a + bx ? cx + d "),
             {{0, 3}, {8, 3}, {19, 3}, {28, 3}}},
        Case{2,
             "=",
             fractionDraws(3),
             "3/4 " + minus + " ( 2/5 )x = 1/2 + ( 5/7 )x",
             fractionFlat(" a + bx ? c + dx "),
             {{0, 3}, {8, 3}, {17, 3}, {25, 3}}},
        // One character of three bytes: the runs in characters stay where they were.
        Case{2,
             "≤",
             fractionDraws(3),
             "3/4 " + minus + " ( 2/5 )x ≤ 1/2 + ( 5/7 )x",
             fractionFlat(" a + bx ? c + dx "),
             {{0, 3}, {8, 3}, {17, 3}, {25, 3}}},
        // A longer relation text shifts the runs after it by its extra length.
        Case{2,
             "<=",
             fractionDraws(0),
             "( 3/4 )x " + minus + " 2/5 <= ( 1/2 )x + 5/7",
             fractionFlat(" ax + b ? cx + d "),
             {{2, 3}, {11, 3}, {20, 3}, {29, 3}}},
        // Pairs sharing a factor, or equal, are drawn again; positive second coefficients take " + ".
        Case{2,
             "=",
             {2, 4, 3, 3, 3, 4, 2, 5, 6, 3, 1, 2, 5, 7, 0},
             "( 3/4 )x + 2/5 = ( 1/2 )x + 5/7",
             {"3", "4", "2", "5", "RHS:", "1", "2", "5", "7", " ax + b ? cx + d "},
             {{2, 3}, {11, 3}, {19, 3}, {28, 3}}}));

// Every level other than 0, 1 and 2 lands here, and the first draw picks the variant. Variant 0
// gives a(bx + c) ? d, while variants 1 and 2 give a(bx + c) ? dx + e, with a whole d in 1 and a
// fraction d written "( 5/3 )x" in 2. The multiplier sits against its bracket, as in "-3/4(", and
// its run starts after the sign at {1, 3}. Writing "<=" for "≤" adds one character and moves the
// next run from 15 to 16.
INSTANTIATE_TEST_SUITE_P(
    BracketedFractions, ExtendedExampleTest,
    testing::Values(Case{3,
                         "≤",
                         {0, -3, 4, 2, -5, 7, 2},
                         "-3/4(2x " + minus + " 5) ≤ 7/2",
                         {"-3", "4", "2", "1", "-5", "1", "RHS:", "7", "2", " a(bx + c) ? d "},
                         {{1, 3}, {15, 3}}},
                    Case{3,
                         "<=",
                         {0, -3, 4, 2, -5, 7, 2},
                         "-3/4(2x " + minus + " 5) <= 7/2",
                         {"-3", "4", "2", "1", "-5", "1", "RHS:", "7", "2", " a(bx + c) ? d "},
                         {{1, 3}, {16, 3}}},
                    Case{10,
                         "=",
                         {0, 1, 2, 1, -1, 2, 9},
                         "1/2(x " + minus + " 1) = 2/9",
                         {"1", "2", "1", "1", "-1", "1", "RHS:", "2", "9", " a(bx + c) ? d "},
                         {{0, 3}, {13, 3}}},
                    Case{4,
                         "=",
                         {1, 5, 6, 1, 3, -2, 9, -1},
                         "5/6(x + 3) = -x " + minus + " 2/9",
                         {"5", "6", "1", "1", "3", "1", "RHS:", "-1", "1", "-2", "9", " a(bx + c) ? dx + e "},
                         {{0, 3}, {18, 3}}},
                    // e is drawn before d; a 0 drawn for d is drawn again.
                    Case{-1,
                         "=",
                         {1, -1, 2, 4, -3, 1, 2, 0, 7},
                         "-1/2(4x " + minus + " 3) = 7x + 1/2",
                         {"-1", "2", "4", "1", "-3", "1", "RHS:", "7", "1", "1", "2", " a(bx + c) ? dx + e "},
                         {{1, 3}, {20, 3}}},
                    Case{
                        100,
                        "=",
                        {2, -3, 4, 2, -5, 5, 3, -1, 2},
                        "-3/4(2x " + minus + " 5) = ( 5/3 )x " + minus + " 1/2",
                        {"-3", "4", "2", "1", "-5", "1", "RHS:", "5", "3", "-1", "2", " a(bx + c) ? dx + e "},
                        {{1, 3}, {17, 3}, {26, 3}}},
                    Case{-5,
                         "≥",
                         {2, 7, 9, 3, 1, 9, 2, 1, 8},
                         "7/9(3x + 1) ≥ ( 9/2 )x + 1/8",
                         {"7", "9", "3", "1", "1", "1", "RHS:", "9", "2", "1", "8", " a(bx + c) ? dx + e "},
                         {{0, 3}, {16, 3}, {25, 3}}}));

// Six levels are tried, three variants each, with the same draws: a = 1/2, b = 1, c = 2, then the
// right side. script.exhausted() shows that each level asked for exactly these draws. Variant 1
// takes e = 2/3 and then one more draw for d, while variant 2 takes d = 2/3 and two more draws for
// e.
TEST(ExtendedExampleDispatchTest, EveryLevelButZeroToTwoTakesTheBracketedFractions) {
    for (const std::int64_t level : {3, 4, 10, 100, -1, -5}) {
        for (std::int64_t variant = 0; variant < 3; ++variant) {
            std::vector<std::int64_t> draws{variant, 1, 2, 1, 2, 2, 3};
            if (variant == 1)
                draws.push_back(4); // d, a whole number, after e
            if (variant == 2)
                draws.insert(draws.end(), {1, 2});
            algebra::ScriptedRandomSource script(draws);
            algebra::ScopedRandomSource scope(script);
            const auto example = linear_forms::linearExampleExtended(level, "=");
            EXPECT_EQ(flatList(example).back(), variant == 0 ? " a(bx + c) ? d " : " a(bx + c) ? dx + e ")
                << level << " " << variant;
            EXPECT_TRUE(script.exhausted()) << level << " " << variant;
        }
    }
}

// fractionFont is the system font with the "frac" OpenType feature, at 30 points under the iPhone
// profile and 32 under the iPad one. Every byte of the three fractions must carry exactly that
// font, and every other byte, signs and brackets included, must carry empty attributes.
TEST(ExtendedExampleFontTest, FractionsAloneCarryTheFractionFontAtTheScreensSize) {
    struct Profile {
        platform::DeviceProfile profile;
        double size;
    };
    for (const Profile& p :
         {Profile{platform::DeviceProfile::iPhone(), 30}, Profile{platform::DeviceProfile::iPad(), 32}}) {
        platform::ScopedDeviceProfile scoped(p.profile);
        const platform::Font font = linear_forms::fractionFont();
        EXPECT_EQ(font.family(), platform::FontFamily::system);
        EXPECT_EQ(font.pointSize(), p.size);
        EXPECT_EQ(font.description().features, std::vector<std::string>{"frac"});

        algebra::ScriptedRandomSource script({2, -3, 4, 2, -5, 5, 3, -1, 2});
        algebra::ScopedRandomSource scope(script);
        const auto example = linear_forms::linearExampleExtended(3, "=");
        const platform::AttributedString text = linear_forms::attributedText(example.first.front());
        // -3/4(2x − 5) = ( 5/3 )x − 1/2: bytes of the three fractions.
        const std::string& s = text.string();
        // find returns the first match, so this relies on each fraction appearing once in the
        // text, as it does for these draws.
        std::set<std::size_t> fractionBytes;
        for (const std::string fraction : {"3/4", "5/3", "1/2"}) {
            const std::size_t at = s.find(fraction);
            ASSERT_NE(at, std::string::npos);
            for (std::size_t i = 0; i < fraction.size(); ++i)
                fractionBytes.insert(at + i);
        }
        for (std::size_t i = 0; i < s.size(); ++i) {
            const platform::TextAttributes expected =
                fractionBytes.count(i) ? formstest::fontOnly(font) : platform::TextAttributes{};
            EXPECT_EQ(text.attributesAt(i), expected) << i;
        }
    }
}

// Brackets and decimals hold no fractions: the example's fraction list is empty and every run of
// its attributed text has default attributes.
TEST(ExtendedExampleFontTest, LevelsZeroAndOneCarryNoAttribute) {
    algebra::SeededRandomSource seeded(7);
    algebra::ScopedRandomSource scope(seeded);
    for (const std::int64_t level : {0, 1}) {
        for (int n = 0; n < 20; ++n) {
            const auto example = linear_forms::linearExampleExtended(level, "≥");
            EXPECT_TRUE(example.first.front().fractions.empty());
            const platform::AttributedString text = linear_forms::attributedText(example.first.front());
            for (const auto& run : text.runs())
                EXPECT_EQ(run.attributes, platform::TextAttributes{});
        }
    }
}

// Every decimal the level can draw is written as "%.6g" writes it in the C locale.
TEST(ExtendedExampleDecimalTest, DecimalsAreWrittenWithSixSignificantDigits) {
    // Numerators from -49 to 49 are tried, skipping every multiple of ten including zero. Each is
    // tried whole, over 10 and over 100: 23 gives "23", "2.3" and "0.23", and -5 over 100 gives
    // "-0.05".
    for (std::int64_t numerator = -49; numerator <= 49; ++numerator) {
        if (numerator % 10 == 0)
            continue;
        for (const std::int64_t denominator : {1, 10, 100}) {
            const double value = static_cast<double>(numerator) / static_cast<double>(denominator);
            char expected[32];
            std::snprintf(expected, sizeof expected, "%.6g", value);
            EXPECT_EQ(display::decimalStyleText(value, 6), expected);
        }
    }
}

} // namespace
