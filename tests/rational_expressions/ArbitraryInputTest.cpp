// Arbitrary quotients: empty groups, factors pointing anywhere, zero denominators and huge
// coefficients. Every operation answers, refuses with std::invalid_argument or reports an overflow;
// none crashes, and whatever a derivation answers for a well-formed quotient keeps its value.

#include "RationalTestSupport.h"

#include "algebra/Checked.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <stdexcept>

namespace ratexpr_test {
namespace {

class Draws {
public:
    explicit Draws(unsigned seed) : engine_(seed) {}
    std::int64_t in(std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(engine_);
    }
    bool chance(int percent) { return in(1, 100) <= percent; }

    // Now and then the smallest integer (no absolute value, no negation) or a number whose products
    // pass 64 bits; not the largest ones, whose divisors the root search would take seconds to list.
    std::int64_t coefficient() {
        if (chance(3))
            return chance(50) ? std::numeric_limits<std::int64_t>::min()
                              : (std::int64_t{1} << 36) + in(-3, 3);
        return in(-6, 6);
    }

    Polynomial_XL side() {
        Polynomial_XL p;
        const std::int64_t groups = chance(3) ? 0 : in(1, 4);
        for (std::int64_t g = 0; g < groups; ++g) {
            Group group;
            const std::int64_t terms = chance(5) ? 0 : in(1, 3);
            for (std::int64_t t = 0; t < terms; ++t) {
                const Rational c(coefficient(), chance(4) ? 0 : in(1, 3));
                std::vector<Factor> factors;
                // Factors mostly point backwards, as the algebra builds them; now and then anywhere.
                const std::int64_t count = g == 0 ? (chance(5) ? 1 : 0) : in(0, 2);
                for (std::int64_t f = 0; f < count; ++f) {
                    const std::int64_t pointer =
                        chance(5) ? in(0, 6) : in(0, std::max<std::int64_t>(g - 1, 0));
                    factors.push_back(
                        F(static_cast<std::uint64_t>(pointer), static_cast<std::uint64_t>(in(0, 2))));
                }
                const std::uint64_t exponent = chance(1) ? 5000 : static_cast<std::uint64_t>(in(0, 3));
                group.push_back(term(c, exponent, factors));
            }
            p.terms.push_back(group);
        }
        return p;
    }

private:
    std::mt19937_64 engine_;
};

// The value check needs defined coefficients and numbers that fit.
std::string mismatchIfComparable(const Rational_Expression& given, const Rational_Expression& entry) {
    if (given.hasZeroDenominator() || entry.hasZeroDenominator())
        return "";
    try {
        // A denominator that is 0 everywhere has no value to keep.
        const std::vector<Rational> points{Rational(-7, 3), Rational(1, 2), Rational(3, 1), Rational(11, 1)};
        const bool defined = std::any_of(points.begin(), points.end(),
                                         [&](const Rational& x) { return valueAt(given, x).has_value(); });
        if (!defined)
            return "";
        return valueMismatch(given, entry);
    } catch (const algebra::OverflowError&) {
        return "";
    }
}

TEST(ArbitraryInput, EveryOperationAnswersOrRefuses) {
    Draws draws(20261212);
    int answered = 0, refused = 0, overflowed = 0;
    for (int i = 0; i < 3000; ++i) {
        const Rational_Expression e(draws.side(), draws.side());
        for (const auto& [name, member] : everyDerivation()) {
            try {
                const Derivation d = (e.*member)();
                ++answered;
                if (!d)
                    continue;
                for (const Rational_Expression& entry : *d)
                    ASSERT_EQ(mismatchIfComparable(e, entry), "") << name << " on " << structure(e);
            } catch (const std::invalid_argument&) {
                ++refused;
            } catch (const algebra::OverflowError&) {
                ++overflowed;
            }
        }
        // The whole simplification never throws: it answers in steps, a message at worst.
        const display::StepData data = e.simplificationSteps();
        ASSERT_FALSE(data.detailSteps.empty()) << structure(e);
        ASSERT_EQ(data.detailSteps.size(), data.detailComments.size()) << structure(e);
        try {
            (void)e.displayItem(true);
        } catch (const algebra::OverflowError&) {
            // A later term −2⁶³ has no absolute value to write.
        }
    }
    EXPECT_GT(answered, 1000);
    EXPECT_GT(refused, 1000);
    EXPECT_GT(overflowed, 0);
}

} // namespace
} // namespace ratexpr_test
