/*
 * Tests the practice trinomial generator by scripting its random draws. Each parameter case fixes
 * the draws, the level and the monic flag, then checks the example text, the entry row (a, b, c
 * and term order) and that the script is used exactly. A second group checks the prime table and,
 * over many seeded rounds, that every generated example factors and that monic examples are never
 * refused by inspection.
 */
#include "ModelTestSupport.h"

#include "algebra/RandomSource.h"
#include "model/PracticeTrinomial.h"

#include <gtest/gtest.h>

using namespace modeltest;

namespace {

// One scripted case: a test name, the level and monic flag passed to randomTrinomial, the draws to
// script, and the expected text and entry row.
struct DrawCase {
    std::string name;
    std::int64_t level;
    bool monic;
    std::vector<std::int64_t> draws;
    std::string text;
    std::vector<std::string> entry;
};

// Lets gtest print a case by its name alone.
void PrintTo(const DrawCase& c, std::ostream* out) {
    *out << c.name;
}

class PracticeTrinomial : public testing::TestWithParam<DrawCase> {};

TEST_P(PracticeTrinomial, ScriptedDraws) {
    const auto& c = GetParam();
    // The source is declared before the guard, so it outlives the guard that installs it for
    // randomTrinomial during this scope.
    algebra::ScriptedRandomSource source(c.draws);
    algebra::ScopedRandomSource guard(source);
    const auto example = model::randomTrinomial(c.level, c.monic);
    // Each example has one text and one entry holding a single row, so the [0] and [0][0] accesses
    // below rely on these sizes.
    ASSERT_EQ(example.text.size(), 1u);
    EXPECT_EQ(example.text[0], c.text);
    ASSERT_EQ(example.entry.size(), 1u);
    ASSERT_EQ(example.entry[0].size(), 1u);
    EXPECT_EQ(example.entry[0][0], c.entry);
    // Every draw of the script is used, and no more.
    EXPECT_TRUE(source.exhausted()) << source.drawn() << " of " << c.draws.size() << " drawn";
}

// Draws: sign (1 = +), index of a prime, magnitude, ... in the order the generator asks for them.
INSTANTIATE_TEST_SUITE_P(
    Levels, PracticeTrinomial,
    testing::Values(
        DrawCase{"LevelZero", 0, false, {1, 2, 0}, "x² - 2x - 3", {"1", "-2", "-3", "➘"}},
        DrawCase{"LevelZeroNoXTerm", 0, false, {1, 0, 0}, "x² - 1", {"1", "0", "-1", "➘"}},
        DrawCase{"LevelZeroConstantOne", 0, true, {0, 0, 0}, "x² - 2x + 1", {"1", "-2", "1", "➘"}},
        DrawCase{"LevelOne", 1, false, {2, 1, 3, 0}, "x² - x - 6", {"1", "-1", "-6", "➘"}},
        DrawCase{"LevelOneMonic", 1, true, {6, 0, 5, 0}, "x² - 11x + 30", {"1", "-11", "30", "➘"}},
        // r = 2, q = 1, s = −2 has the common factor 2 and is drawn again.
        DrawCase{"LevelTwoRedraws", 2, false, {1, 1, 1, 0, 2, 1, 3, 1}, "3x² + 8x + 5", {"3", "8", "5", "➘"}},
        DrawCase{"LevelThree", 3, false, {2, 3, 1, 1, 5, 0}, "6x² - 7x - 5", {"6", "-7", "-5", "➘"}},
        DrawCase{"LevelThreeRedraws",
                 3,
                 false,
                 {2, 2, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1},
                 "x² + 2x + 1",
                 {"1", "2", "1", "➘"}},
        DrawCase{"LevelFour", 4, false, {1, 2, 1, 1, 3, 0, 2, 0}, "4x² - 2x - 6", {"4", "-2", "-6", "➘"}},
        DrawCase{
            "LevelFourReversed", 4, false, {1, 2, 1, 1, 3, 0, 2, 1}, "6 + 2x - 4x²", {"6", "2", "-4", "➚"}},
        // The reversal needs a negative constant; the Boolean is drawn all the same.
        DrawCase{"LevelFourPositiveConstant",
                 4,
                 false,
                 {1, 1, 1, 1, 2, 1, 1, 1},
                 "x² + 3x + 2",
                 {"1", "3", "2", "➘"}},
        DrawCase{"LevelSevenIsLevelFour",
                 7,
                 false,
                 {1, 2, 1, 1, 3, 0, 2, 1},
                 "6 + 2x - 4x²",
                 {"6", "2", "-4", "➚"}},
        DrawCase{"MonicLevelTwo", 2, true, {2, 1, 5, 1, 3, 0}, "3x² + 21x + 30", {"3", "21", "30", "➘"}},
        DrawCase{
            "MonicLevelTwoReversed", 2, true, {2, 1, 5, 0, 1, 1}, "10 + 3x - x²", {"10", "3", "-1", "➚"}},
        DrawCase{"MonicLevelFiveIsLevelTwo", 5, true, {1, 0, 1, 1, 2, 1}, "2 - 2x²", {"2", "0", "-2", "➚"}}),
    [](const testing::TestParamInfo<DrawCase>& info) { return info.param.name; });

TEST(PracticeTrinomialTables, PrimesAndOptions) {
    // The table starts with 1, so with 97 at index 25 it holds 1 followed by 25 primes.
    const auto& primes = model::kPrime::primes();
    EXPECT_EQ(primes.size(), 26u);
    EXPECT_EQ(primes[0], 1);
    EXPECT_EQ(primes[8], 19);
    EXPECT_EQ(primes[25], 97);
    EXPECT_TRUE(model::noFlushOptions().empty());
}

// Rebuilds the polynomial from the entry strings the way a screen would, using the order arrow in
// the fourth column. stoll throws on text that is not a number.
algebra::Polynomial_XL entered(const model::PracticeExample& example) {
    const auto& row = example.entry[0][0];
    return typed(std::stoll(row[0]), std::stoll(row[1]), std::stoll(row[2]), row[3]);
}

// Every practice example factors over the integers, and an inspection example is monic once its
// common factor is out, so inspection never refuses it.
TEST(PracticeTrinomialTables, ExamplesAlwaysFactor) {
    // A fixed seed makes all 60 rounds repeatable from run to run.
    algebra::SeededRandomSource source(20261212);
    algebra::ScopedRandomSource guard(source);
    for (int round = 0; round < 60; ++round) {
        for (std::int64_t level = 0; level <= 4; ++level) {
            const auto example = model::randomTrinomial(level, false);
            const auto data = solve(entered(example), "guess and check");
            // Only the last line of the final step is checked for the "does not factor" message.
            const auto last = lines(data, data.detailSteps.size() - 1);
            EXPECT_TRUE(last.back().find("does not factor") == std::string::npos) << example.text[0];
        }
        // Monic examples are drawn only for levels 0 to 2 and are then solved by inspection.
        for (std::int64_t level = 0; level <= 2; ++level) {
            const auto example = model::randomTrinomial(level, true);
            const auto data = solve(entered(example), "inspection");
            for (const auto& title : titles(data))
                EXPECT_NE(title, "😯") << example.text[0];
        }
    }
}

} // namespace
