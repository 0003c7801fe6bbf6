/*
 * Tests the random-number layer. randomSource returns the current source, ScopedRandomSource
 * installs another source for its lifetime and then restores the previous one,
 * ScriptedRandomSource replays a fixed list, and SeededRandomSource draws reproducibly from a
 * seed. The RandomFunctions tests script the draws to check that excluded or rejected values are
 * drawn again, and that requests no draw can satisfy throw before any draw is taken.
 */
#include <gtest/gtest.h>

#include <set>

#include "algebra/RandomFunctions.h"
#include "algebra/RandomSource.h"

using namespace algebra;

TEST(RandomSource, ScopedSourcesNestAndRestore) {
    RandomSource& system = randomSource();
    ScriptedRandomSource outer({1, 2});
    {
        // Guards nest. Inside, the inner source serves a 0 as false. After the inner guard ends,
        // the outer source is current again with its own values unread.
        ScopedRandomSource guard(outer);
        EXPECT_EQ(&randomSource(), &outer);
        ScriptedRandomSource inner({0});
        {
            ScopedRandomSource innerGuard(inner);
            EXPECT_FALSE(randomSource().uniformBool());
        }
        // The outer source gives 1 to uniformInt(0, 5) and then 2 to uniformBool as true, which
        // uses up its list.
        EXPECT_EQ(randomSource().uniformInt(0, 5), 1);
        EXPECT_TRUE(randomSource().uniformBool());
        EXPECT_TRUE(outer.exhausted());
    }
    EXPECT_EQ(&randomSource(), &system);
}

TEST(RandomSource, ScriptedSourceRefusesWhatItCannotGive) {
    ScriptedRandomSource source({7});
    // A scripted value outside the requested range throws logic_error, and so does the next call.
    EXPECT_THROW(source.uniformInt(0, 5), std::logic_error);
    EXPECT_THROW(source.uniformInt(0, 5), std::logic_error);
    // An empty range, with the minimum above the maximum, throws invalid_argument.
    EXPECT_THROW(source.uniformInt(3, 2), std::invalid_argument);
}

TEST(RandomSource, SeededDrawsStayInRange) {
    SeededRandomSource source(42);
    std::set<std::int64_t> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::int64_t r = source.uniformInt(-3, 3);
        ASSERT_GE(r, -3);
        ASSERT_LE(r, 3);
        seen.insert(r);
    }
    // 1000 seeded draws must cover all 7 values in −3…3, and a one-value range at INT64_MIN must
    // return that value.
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(source.uniformInt(INT64_MIN, INT64_MIN), INT64_MIN);
}

TEST(RandomFunctions, ExcludedValuesAreDrawnAgain) {
    ScriptedRandomSource source({0, 2, 0, 3});
    ScopedRandomSource guard(source);
    // 0, 2 and 0 are excluded and drawn again, so 3 comes from the fourth draw.
    EXPECT_EQ(randomIntValueExcluding(0, 3, {0, 2}), 3);
    EXPECT_EQ(source.drawn(), 4u);
    ScriptedRandomSource again({5, -1});
    ScopedRandomSource guardAgain(again);
    // The text form returns the accepted value as a string, here "-1" after the excluded 5.
    EXPECT_EQ(randomIntExcluding(-1, 5, {5}), "-1");
}

TEST(RandomFunctions, PairsAreRejectedByExclusionCoprimeAndDistinct) {
    // (2, 4): not coprime; (3, 3): not distinct; (1, 3) excluded; (3, 4) accepted.
    ScriptedRandomSource source({2, 4, 3, 3, 1, 3, 3, 4});
    // The arguments are the first range with its exclusions, the second range with its exclusions,
    // then the coprime flag and the distinct flag.
    ScopedRandomSource guard(source);
    EXPECT_EQ(randomIntPairValuesExcluding(0, 4, {1}, 0, 4, {}, true, true),
              (std::pair<std::int64_t, std::int64_t>{3, 4}));
    EXPECT_TRUE(source.exhausted());
}

TEST(RandomFunctions, ZeroPassesTheCoprimeTestOnlyInTheTextForm) {
    ScriptedRandomSource texts({0, 4});
    {
        ScopedRandomSource guard(texts);
        // With coprime checking on, the text form accepts (0, 4).
        EXPECT_EQ(randomIntPairExcluding(0, 4, {}, 0, 4, {}, true, false),
                  std::make_pair(std::string("0"), std::string("4")));
    }
    ScriptedRandomSource values({0, 4, 0, 1});
    {
        ScopedRandomSource guard(values);
        // The value form rejects (0, 4) and draws again to (0, 1). The seeded loop that follows
        // checks that (0, 4) never comes out of the value form.
        EXPECT_EQ(randomIntPairValuesExcluding(0, 4, {}, 0, 4, {}, true, false),
                  (std::pair<std::int64_t, std::int64_t>{0, 1}));
    }
    SeededRandomSource seeded(7);
    ScopedRandomSource guard(seeded);
    for (int i = 0; i < 200; ++i) {
        const auto [x, y] = randomIntPairValuesExcluding(0, 4, {}, 0, 4, {}, true, false);
        ASSERT_FALSE(x == 0 && y == 4);
    }
}

// A request that no draw can ever satisfy is refused instead of looping for ever.
TEST(RandomFunctions, ImpossibleRequestsAreRefused) {
    // An empty script would throw on any draw, so drawn() staying at 0 shows that each refusal
    // happens before drawing. The refused requests are: all values excluded, empty ranges, (5, 5)
    // when distinct values are required, the only pair (2, 4) when coprime values are required,
    // and x = 0 beside y ≥ 2, since 0 is coprime only with ±1. Also refused: a nonzero x with y =
    // 0 once ±1 are excluded.
    ScriptedRandomSource nothing({});
    ScopedRandomSource guard(nothing);
    EXPECT_THROW(randomIntValueExcluding(1, 3, {1, 2, 3}), std::invalid_argument);
    EXPECT_THROW(randomIntValueExcluding(5, 4, {}), std::invalid_argument);
    EXPECT_THROW(randomIntExcluding(0, 0, {0}), std::invalid_argument);
    EXPECT_THROW(randomIntPairValuesExcluding(5, 5, {}, 5, 5, {}, false, true), std::invalid_argument);
    EXPECT_THROW(randomIntPairValuesExcluding(2, 2, {}, 4, 4, {}, true, false), std::invalid_argument);
    EXPECT_THROW(randomIntPairValuesExcluding(0, 0, {}, 2, 1'000'000'000, {}, true, false),
                 std::invalid_argument);
    EXPECT_THROW(randomIntPairValuesExcluding(-4, 4, {-1, 1}, 0, 0, {}, true, false), std::invalid_argument);
    EXPECT_THROW(randomIntPairExcluding(0, 3, {0, 1, 2, 3}, 0, 3, {}, false, false), std::invalid_argument);
    EXPECT_THROW(randomIntPairExcluding(0, 9, {}, 3, 2, {}, false, false), std::invalid_argument);
    EXPECT_EQ(nothing.drawn(), 0u);
}

TEST(RandomFunctions, PossibleRequestsOverWideRangesAreDrawn) {
    // Requests over the full int64 range, with exclusions, coprime and distinct all set, still
    // return a valid pair.
    SeededRandomSource seeded(11);
    ScopedRandomSource guard(seeded);
    const auto [x, y] =
        randomIntPairValuesExcluding(INT64_MIN, INT64_MAX, {0}, INT64_MIN, INT64_MAX, {}, true, true);
    EXPECT_NE(x, 0);
    EXPECT_NE(x, y);
    // Only (0, ±1) pairs are acceptable here, and they exist.
    const auto [zero, one] = randomIntPairValuesExcluding(0, 0, {}, -1, 1'000'000, {}, true, false);
    EXPECT_EQ(zero, 0);
    EXPECT_TRUE(one == 1 || one == -1);
    // Excluding three values from the full range still returns a value outside them.
    const std::int64_t r = randomIntValueExcluding(INT64_MIN, INT64_MAX, {1, 2, 3});
    EXPECT_TRUE(r < 1 || r > 3);
}
