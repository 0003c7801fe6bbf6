/*
 * Tests prime factorisation by trial division, the counts derived from a factorisation, and the
 * rows of a factor tree with their colours.
 */
#include <gtest/gtest.h>

#include "algebra/PrimeFactors.h"

using namespace algebra;

TEST(PrimeFactors, TrialDivision) {
    // Inputs below 2, including 0 and negatives, give nullopt. Otherwise the result lists
    // ascending (prime, exponent) pairs. INT64_MAX checks the largest input, and 2 × 9999991
    // checks a large factor.
    const std::vector<std::pair<std::int64_t, std::optional<PrimeFactorisation>>> table{
        {1, std::nullopt},
        {0, std::nullopt},
        {-6, std::nullopt},
        {2, PrimeFactorisation{{2, 1}}},
        {360, PrimeFactorisation{{2, 3}, {3, 2}, {5, 1}}},
        {97, PrimeFactorisation{{97, 1}}},
        {1024, PrimeFactorisation{{2, 10}}},
        {2 * 9999991LL, PrimeFactorisation{{2, 1}, {9999991, 1}}},
        {INT64_MAX, PrimeFactorisation{{7, 2}, {73, 1}, {127, 1}, {337, 1}, {92737, 1}, {649657, 1}}},
    };
    for (const auto& [n, factors] : table)
        EXPECT_EQ(primeFactors(n), factors) << n;
}

TEST(PrimeFactors, Counts) {
    // For 72 = 2³·3², there are 2 distinct primes and 2 exponents of at least 2. The fourth entry
    // is 1 here and equals the distinct count for 36 = 2²·3², which fits counting exponents that
    // are multiples of 2.
    const auto counts = primeFactorCounts(72, 2);
    ASSERT_TRUE(counts.has_value());
    const auto& [factors, distinct, atLeast, multiples] = *counts;
    EXPECT_EQ(factors, (PrimeFactorisation{{2, 3}, {3, 2}}));
    EXPECT_EQ(distinct, 2);
    EXPECT_EQ(atLeast, 2);
    EXPECT_EQ(multiples, 1);
    const auto square = primeFactorCounts(36, 2);
    EXPECT_EQ(std::get<3>(*square), std::get<1>(*square));
    EXPECT_EQ(primeFactorCounts(1, 2), std::nullopt);
    // A second argument of 0 throws invalid_argument, and an input of 1 gives nullopt.
    EXPECT_THROW(static_cast<void>(primeFactorCounts(12, 0)), std::invalid_argument);
}

TEST(PrimeFactors, TreePairs) {
    using Rows = std::vector<PrimeTreeRow>;
    // The first row is a clear 1 beside n. Each later row pairs a prime with the cofactor left
    // after dividing it out, and a repeated prime keeps its colour. A prime n gives a single row,
    // in red when colouring is on.
    EXPECT_EQ(primeTreePairs(12, *primeFactors(12), true), (Rows{{{1, Color::clear}, {12, Color::black}},
                                                                 {{2, Color::red}, {6, Color::black}},
                                                                 {{2, Color::red}, {3, Color::blue}}}));
    EXPECT_EQ(primeTreePairs(7, {{7, 1}}, true), (Rows{{{1, Color::clear}, {7, Color::red}}}));
    EXPECT_EQ(primeTreePairs(7, {{7, 1}}, false), (Rows{{{1, Color::clear}, {7, Color::black}}}));
    EXPECT_EQ(primeTreePairs(30, *primeFactors(30), true), (Rows{{{1, Color::clear}, {30, Color::black}},
                                                                 {{2, Color::red}, {15, Color::black}},
                                                                 {{3, Color::blue}, {5, Color::red}}}));
    // With colouring off, every entry after the clear 1 is black.
    EXPECT_EQ(primeTreePairs(8, *primeFactors(8), false), (Rows{{{1, Color::clear}, {8, Color::black}},
                                                                {{2, Color::black}, {4, Color::black}},
                                                                {{2, Color::black}, {2, Color::black}}}));
}
