/*
 * Checks the integer helpers, including gcd, lcm, divisors, powers, square roots and simplified
 * surds, and the checked arithmetic they rest on, at small values and at the 64-bit limits.
 * Overflow must surface as OverflowError, which is a std::overflow_error, and division by zero as
 * std::domain_error.
 */
#include <gtest/gtest.h>

#include <climits>

#include "algebra/Checked.h"
#include "algebra/Integers.h"

using namespace algebra;

namespace {
using Pair = std::pair<std::int64_t, std::int64_t>;
}

TEST(Integers, GcdAndLcm) {
    struct Case {
        std::int64_t a, b, gcd, lcm;
    };
    // gcd is never negative and gcd(0, 0) is 0. lcm is 0 when either argument is 0, and positive
    // for negative arguments, as −12 and 18 give 36.
    for (const Case& c : std::vector<Case>{{0, 0, 0, 0},
                                           {0, -5, 5, 0},
                                           {-12, 18, 6, 36},
                                           {7, 7, 7, 7},
                                           {4, 6, 2, 12},
                                           {-4, 6, 2, 12},
                                           {0, 5, 5, 0},
                                           {INT64_MAX, 1, 1, INT64_MAX}}) {
        EXPECT_EQ(gcd(c.a, c.b), c.gcd) << c.a << ", " << c.b;
        EXPECT_EQ(gcd(c.b, c.a), c.gcd);
        EXPECT_EQ(lcm(c.a, c.b), c.lcm) << c.a << ", " << c.b;
    }
}

TEST(Integers, Divisors) {
    EXPECT_EQ(divisors(1), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(divisors(12), (std::vector<std::int64_t>{1, 2, 3, 4, 6, 12}));
    EXPECT_EQ(divisors(16), (std::vector<std::int64_t>{1, 2, 4, 8, 16}));
    EXPECT_EQ(divisors(7), (std::vector<std::int64_t>{1, 7}));
    EXPECT_EQ(divisors(36), (std::vector<std::int64_t>{1, 2, 3, 4, 6, 9, 12, 18, 36}));
    // Divisors come in ascending order; 0 has no finite list, so it throws.
    EXPECT_THROW(divisors(0), std::invalid_argument);
}

TEST(Integers, PowerAndAbsoluteValue) {
    EXPECT_EQ(power(-2, 3), -8);
    EXPECT_EQ(power(5, 0), 1);
    // power(0, 0) is 1, and a huge exponent of −1 must return quickly.
    EXPECT_EQ(power(0, 0), 1);
    EXPECT_EQ(power(10, 18), 1'000'000'000'000'000'000);
    EXPECT_EQ(power(-1, 1'000'000'000'000), 1);
    // −2⁶³ is exactly INT64_MIN, so it fits, while 2⁶³ does not.
    EXPECT_EQ(power(-2, 63), INT64_MIN);
    EXPECT_EQ(absoluteValue(-7), 7);
    EXPECT_EQ(absoluteValue(INT64_MAX), INT64_MAX);
}

TEST(Integers, SquareRoots) {
    // The last case is the largest square that fits in 64 bits.
    const std::vector<std::pair<std::int64_t, std::optional<std::int64_t>>> exact{
        {0, 0},
        {1, 1},
        {16, 4},
        {15, std::nullopt},
        {-4, std::nullopt},
        {INT64_MAX, std::nullopt},
        {3037000499LL * 3037000499LL, 3037000499LL}};
    for (const auto& [n, root] : exact)
        EXPECT_EQ(exactSquareRoot(n), root) << n;
    // Unlike exactSquareRoot, the floor root gives nothing for 0 as well as for negatives.
    const std::vector<std::pair<std::int64_t, std::optional<std::int64_t>>> floor{
        {0, std::nullopt}, {-3, std::nullopt},       {1, 1}, {3, 1}, {8, 2}, {15, 3},
        {16, 4},           {INT64_MAX, 3037000499LL}};
    for (const auto& [n, root] : floor)
        EXPECT_EQ(floorSquareRoot(n), root) << n;
}

TEST(Integers, SimplifiedSurds) {
    // Each result is (k, m) with n = k²·m and m square-free. 0 gives (0, 1) and a negative number
    // gives nothing.
    const std::vector<std::pair<std::int64_t, std::optional<Pair>>> table{
        {0, Pair{0, 1}},    {1, Pair{1, 1}},  {2, Pair{1, 2}},         {3, Pair{1, 3}},  {4, Pair{2, 1}},
        {7, Pair{1, 7}},    {8, Pair{2, 2}},  {12, Pair{2, 3}},        {18, Pair{3, 2}}, {72, Pair{6, 2}},
        {-5, std::nullopt}, {98, Pair{7, 2}}, {1000000, Pair{1000, 1}}};
    for (const auto& [n, surd] : table)
        EXPECT_EQ(simplifiedSurd(n), surd) << n;
}

// The square factor is found by trial division up to a cube root; it must agree with the largest k
// whose square divides n, counted down from √n, everywhere that count is quick, and with known
// factorisations near the top of the range, where it is not.
TEST(Integers, SimplifiedSurdAgreesWithTheLargestSquareFactor) {
    // The reference counts k down from ⌊√n⌋ until k² divides n.
    for (std::int64_t n = 4; n <= 20000; ++n) {
        std::int64_t k = *floorSquareRoot(n);
        while (n % (k * k) != 0)
            --k;
        ASSERT_EQ(simplifiedSurd(n), (std::pair<std::int64_t, std::int64_t>{k, n / (k * k)})) << n;
    }
    using Pair = std::pair<std::int64_t, std::int64_t>;
    const std::int64_t p = 1073741789; // 2³⁰ − 35, prime
    const std::int64_t q = 2147483647; // 2³¹ − 1, prime
    const std::int64_t r = 2147483629; // prime
    // For example, 8p² is (2p)²·2, and a product of two distinct primes has no square factor.
    const std::pair<std::int64_t, Pair> table[] = {
        {8 * p * p, Pair{2 * p, 2}},
        {q * r, Pair{1, q * r}},
        {3037000493LL * 3037000493LL, Pair{3037000493LL, 1}}, // a prime squared
        {INT64_MAX, Pair{7, INT64_MAX / 49}},                 // 7² · 73 · 127 · 337 · 92737 · 649657
        {std::int64_t{1} << 62, Pair{std::int64_t{1} << 31, 1}},
        {27 * q, Pair{3, 3 * q}},
    };
    for (const auto& [n, surd] : table)
        EXPECT_EQ(simplifiedSurd(n), surd) << n;
}

TEST(Integers, SwapValues) {
    std::string a = "a";
    std::string b = "b";
    swapValues(a, b);
    EXPECT_EQ(a, "b");
    EXPECT_EQ(b, "a");
}

// Results that do not fit in 64 bits fail with OverflowError, never with undefined behaviour.
TEST(Integers, OverflowIsReported) {
    // |INT64_MIN| does not fit in 64 bits, so any gcd involving it overflows.
    EXPECT_THROW(gcd(INT64_MIN, 2), OverflowError);
    EXPECT_THROW(gcd(0, INT64_MIN), OverflowError);
    EXPECT_THROW(absoluteValue(INT64_MIN), OverflowError);
    // Consecutive numbers are coprime, so their lcm is their product, which is too large.
    EXPECT_THROW(lcm(INT64_MAX, INT64_MAX - 1), OverflowError);
    EXPECT_THROW(lcm(INT64_MIN, 3), OverflowError);
    EXPECT_THROW(power(10, 19), OverflowError);
    EXPECT_THROW(power(2, 63), OverflowError);
    EXPECT_THROW(power(3, 1'000'000), OverflowError);
}

TEST(Checked, ArithmeticAtTheLimits) {
    EXPECT_EQ(checkedAdd(INT64_MAX - 1, 1), INT64_MAX);
    EXPECT_THROW(checkedAdd(INT64_MAX, 1), OverflowError);
    EXPECT_THROW(checkedSub(INT64_MIN, 1), OverflowError);
    EXPECT_THROW(checkedMul(INT64_MAX / 2 + 1, 2), OverflowError);
    EXPECT_EQ(checkedMul(INT64_MIN, 1), INT64_MIN);
    EXPECT_THROW(checkedNeg(INT64_MIN), OverflowError);
    EXPECT_EQ(checkedNeg(INT64_MAX), -INT64_MAX);
    EXPECT_THROW(checkedAbs(INT64_MIN), OverflowError);
    EXPECT_THROW(checkedDiv(INT64_MIN, -1), OverflowError);
    // The remainder of INT64_MIN by −1 is 0 even though the matching quotient overflows.
    EXPECT_EQ(checkedMod(INT64_MIN, -1), 0);
    // Division by zero is a domain error, not an overflow.
    EXPECT_THROW(checkedDiv(1, 0), std::domain_error);
    EXPECT_THROW(checkedSigned(UINT64_MAX), OverflowError);
    // The exception is an overflow_error, so generic handlers see it as one.
    EXPECT_THROW(checkedNeg(INT64_MIN), std::overflow_error);
}
