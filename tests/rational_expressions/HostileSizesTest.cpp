// Quotients of hostile sizes are answered, or refused at once, in a time that grows gently.

#include "HostileQuotients.h"
#include "RationalTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>

#include "algebra/Checked.h"

namespace ratexpr_test {
namespace {

// A gross bound, far above what any of them takes: it catches a cost that grows exponentially with
// the size, not a slow machine.
constexpr double kSecondsAtMost = 20;

TEST(HostileSizes, AnsweredOrRefusedQuickly) {
    // What each ends in: "😎 " and the result, "😎 long" for a result too long to spell out (checked
    // to be in lowest terms instead), or "😯 " and the refusal.
    const std::map<std::string, std::string> expected{
        {"sum_of_1000_terms", "😎 long"},
        {"1000_like_terms", "😎 500/1"},
        {"1000_brackets_side_by_side", "😎 long"},
        {"products_nested_100_deep", "😎 1/1"},
        {"doubling_nested_100_deep", "😯 numbers too large to work with"},
        {"sums_nested_100_deep", "😎 1/1"},
        {"squares_nested_100_deep", "😯 too long to work with"},
    };
    for (const auto& [name, quotient] : ratexpr_hostile::hostileQuotients()) {
        SCOPED_TRACE(name);
        const auto start = std::chrono::steady_clock::now();
        const auto data = quotient.simplificationSteps();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, kSecondsAtMost);
        ASSERT_FALSE(data.detailSteps.empty());
        // The steps restate the long problem: only the result is read back, as text when short.
        std::string outcome = data.detailComments.back().front();
        if (outcome == "😎") {
            const Rational_Expression result = quotient.simplification()->back().after;
            // A thousand brackets multiplied out pass 64 bits: those are read bracket by bracket.
            try {
                EXPECT_EQ(sharedFactor(result), "");
            } catch (const algebra::OverflowError&) {
                EXPECT_EQ(std::string(name), "1000_brackets_side_by_side");
            }
            std::size_t terms = 0;
            for (const Polynomial_XL* side : {&result.poly_N, &result.poly_D})
                for (const Group& group : side->terms)
                    terms += group.size();
            const bool long_ = terms > 20;
            outcome += " " + (long_ ? std::string("long") : text(result));
        } else {
            outcome += " " + support::flattenStep(data.detailSteps.back()).back();
        }
        EXPECT_EQ(outcome, expected.at(name));
    }
}

} // namespace
} // namespace ratexpr_test
