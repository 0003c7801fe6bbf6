// Quotients of hostile sizes are answered, or refused at once, in a time that grows gently.

#include "HostileQuotients.h"
#include "RationalTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>

#include "algebra/Checked.h"
#include "rational_expressions/SideProducts.h"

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
        {"products_nested_to_the_limit", "😎 1/1"},
        {"products_nested_past_the_limit", "😯 too long to work with"},
        {"products_nested_30000_deep", "😯 too long to work with"},
        {"shared_products_16_deep", "😯 too long to work with"},
        {"shared_products_20_deep", "😯 too long to work with"},
        {"shared_products_500_deep", "😯 too long to work with"},
        {"shared_sums_10_deep", "😯 too long to work with"},
        {"shared_sums_12_deep", "😯 too long to work with"},
        {"shared_sums_500_deep", "😯 too long to work with"},
        {"shared_products_22_deep", "😯 too long to work with"},
        {"shared_products_26_deep", "😯 too long to work with"},
        {"shared_products_499_deep_below", "😯 too long to work with"},
        {"shared_minus_ones_499_deep", "😯 too long to work with"},
        {"shared_brackets_499_deep", "😯 too long to work with"},
        {"shared_powers_499_deep", "😯 too long to work with"},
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

// simplification() draws nothing, so it does not refuse what the drawing would: it reads every side,
// however many factors share a group, in a time and memory that grow with the groups, not with the
// paths through them. [1], [1·g0·g0], … 26 deep took 10 s when a product shared along 2^26 paths was
// taken in path by path; 499 deep did not finish. Each answers, or refuses with a reason (a throw of
// products::TooLongError or algebra::OverflowError), within a second.
TEST(HostileSizes, SimplificationWithoutDrawingAnswersOrRefusesQuickly) {
    // What each ends in: "😎 " and the result, or the refusal's reason.
    const std::map<std::string, std::string> expected{
        {"shared_products_16_deep", "😎 1/⟨x + 1⟩"},    {"shared_products_20_deep", "😎 1/⟨x + 1⟩"},
        {"shared_products_22_deep", "😎 1/⟨x + 1⟩"},    {"shared_products_26_deep", "😎 1/⟨x + 1⟩"},
        {"shared_products_500_deep", "😎 1/⟨x + 1⟩"},   {"shared_products_499_deep_below", "😎 ⟨x + 1⟩/1"},
        {"shared_minus_ones_499_deep", "😎 1/⟨x + 1⟩"}, {"shared_brackets_499_deep", "too long"},
        {"shared_powers_499_deep", "too large"},
    };
    for (const auto& [name, quotient] : ratexpr_hostile::hostileQuotients()) {
        SCOPED_TRACE(name);
        const auto start = std::chrono::steady_clock::now();
        std::string outcome;
        try {
            const auto steps = quotient.simplification();
            outcome = !steps                  ? "absent"
                      : steps->back().closing ? "😎 " + text(steps->back().after)
                                              : "unclosed";
        } catch (const rational_expressions::products::TooLongError&) {
            outcome = "too long";
        } catch (const algebra::OverflowError&) {
            outcome = "too large";
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, 1.0);
        EXPECT_NE(outcome, "absent");
        EXPECT_NE(outcome, "unclosed");
        if (const auto it = expected.find(name); it != expected.end()) {
            EXPECT_EQ(outcome, it->second);
        }
    }
}

// Brackets nested up to deepestNesting are answered; one level more is refused with "too long to work
// with" at once, before anything walks the sides (the drawing recurses once per level, and without
// the limit 1·(…) nested 2,225 deep overflowed the 8 MB stack under the sanitizers). Each shape is
// tried at the limit and one past it, −1·(…) being the one whose levels take the most stack.
TEST(HostileSizes, NestingPastTheLimitIsRefusedAtOnce) {
    using ratexpr_hostile::nestedProducts;
    using ratexpr_hostile::nestedSums;
    using ratexpr_hostile::xPlus;
    const std::size_t limit = rational_expressions::deepestNesting;
    const auto deep = static_cast<std::int64_t>(limit);
    const std::string tooLong = "😯 too long to work with";
    // Over −(x + 1) the sign moves up, and a numerator whose root is a sum of products takes it as one
    // more level, −1·(…).
    const Polynomial_XL minusXPlusOne({{term(1, 1), term(1, 0)}, {term(-1, 0, {F(0)})}});
    struct Case {
        std::string name;
        Rational_Expression quotient;
        // "😎 " and the last line, "😎" alone for a long result, or the refusal.
        std::string outcome;
    };
    const std::vector<Case> cases{
        {"1·(1·(…(x + 1)…)) at the limit", quotient(nestedProducts(limit, 1), xPlus(1)), "😎 = 1"},
        {"1·(1·(…(x + 1)…)) past the limit", quotient(nestedProducts(limit + 1, 1), xPlus(1)), tooLong},
        {"−1·(−1·(…(x + 1)…)) at the limit", quotient(nestedProducts(limit, -1), xPlus(1)),
         limit % 2 == 0 ? "😎 = 1" : "😎 = -1"},
        {"−1·(−1·(…(x + 1)…)) past the limit", quotient(nestedProducts(limit + 1, -1), xPlus(1)), tooLong},
        {"((x + 1) + 1)… at the limit", quotient(nestedSums(limit), xPlus(deep + 1)), "😎 = 1"},
        {"((x + 1) + 1)… past the limit", quotient(nestedSums(limit + 1), xPlus(deep + 2)), tooLong},
        {"below the bar at the limit", quotient(xPlus(1), nestedProducts(limit, 1)), "😎 = 1"},
        {"below the bar past the limit", quotient(xPlus(1), nestedProducts(limit + 1, 1)), tooLong},
        {"30,000 deep above", quotient(nestedProducts(30'000, 1), xPlus(1)), tooLong},
        {"30,000 deep below", quotient(xPlus(1), nestedProducts(30'000, -1)), tooLong},
        // Sums of brackets are multiplied out before anything else reads them, so that no step nests a
        // side deeper than it was given.
        {"sums at the limit over −(x + 1)", quotient(nestedSums(limit), minusXPlusOne),
         "😎 = -(x + 501)/⟨x + 1⟩"},
        {"sums below the limit over −(x + 1)", quotient(nestedSums(limit - 1), minusXPlusOne), "😎"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = std::chrono::steady_clock::now();
        const auto data = c.quotient.simplificationSteps();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ASSERT_FALSE(data.detailSteps.empty());
        const std::string title = data.detailComments.back().front();
        const std::string last = support::flattenStep(data.detailSteps.back()).back();
        if (c.outcome == tooLong) {
            // One message step, far within a second even 30,000 deep: a side given past the limit is
            // told before any walk, a step past it once the simplification is written.
            EXPECT_EQ(data.detailSteps.size(), 1u);
            EXPECT_EQ(title + " " + last, tooLong);
            EXPECT_LT(seconds, 2.0);
        } else if (c.outcome == "😎") {
            EXPECT_EQ(title, "😎");
        } else {
            EXPECT_EQ(title + " " + last, c.outcome);
        }
        EXPECT_LT(seconds, kSecondsAtMost);
    }
}

// A bracket that two factors share is drawn twice, so a few groups can draw millions of terms (16
// levels of 1·g·g took 771 MB, 20 levels ran out of memory). A side drawing more than largestDrawing
// terms is refused with "too long to work with" before anything is drawn, and its item is that
// message; one just below is answered and drawn. So are the steps of a simplification that would
// together draw more than largestStepsDrawing terms, each side below the limit.
TEST(HostileSizes, SharedBracketsPastTheLargestDrawingAreRefused) {
    using ratexpr_hostile::sharedProducts;
    using ratexpr_hostile::sharedSums;
    using ratexpr_hostile::xPlus;
    const std::string tooLong = "too long to work with";
    // x⁴ + x³ + x² + x + 1: five levels of shared sums draw 1,578 terms, multiplied out at once. A
    // product of brackets is carried as it is through every step of a trinomial below it that is
    // ordered, freed of −1 and of a common factor, and factorised: 800 brackets of four terms (3,201
    // drawn) come to 35,000 terms in all, 1,200 (4,801 drawn) to 53,000.
    const Group quartic{term(1, 4), term(1, 3), term(1, 2), term(1, 1), term(1, 0)};
    const Polynomial_XL trinomial = single({{-6, 0}, {-12, 2}, {18, 1}});
    const auto cubics = [](std::int64_t count) {
        std::vector<Group> groups;
        std::vector<algebra::Factor> factors;
        for (std::int64_t i = 1; i <= count; ++i) {
            factors.push_back(F(groups.size()));
            groups.push_back({term(1, 3), term(1, 2), term(1, 1), term(i, 0)});
        }
        groups.push_back({term(1, 0, factors)});
        return side(std::move(groups));
    };
    struct Case {
        std::string name;
        Rational_Expression quotient;
        // The last step's title and line, "😎" alone for a long result, or the refusal.
        std::string outcome;
        // Whether the quotient's own item is drawn rather than the message.
        bool itemDrawn;
    };
    const std::vector<Case> cases{
        {"1·g·g 11 deep above the bar (4,095 drawn)", quotient(sharedProducts(11), xPlus(1)), "😎", true},
        {"1·g·g 12 deep above the bar (8,191 drawn)", quotient(sharedProducts(12), xPlus(1)), tooLong, false},
        {"1·g·g 11 deep below the bar", quotient(xPlus(1), sharedProducts(11)), "😎", true},
        {"1·g·g 12 deep below the bar", quotient(xPlus(1), sharedProducts(12)), tooLong, false},
        {"shared sums 6 deep (2,550 drawn)", quotient(sharedSums(6), xPlus(1)), "😎 = 1", true},
        {"shared sums 7 deep (7,653 drawn)", quotient(sharedSums(7), xPlus(1)), tooLong, false},
        {"shared sums over a trinomial", quotient(sharedSums(5, quartic), trinomial), "😎", true},
        {"steps drawing 35,000 terms together", quotient(cubics(800), trinomial), "😎", true},
        {"steps drawing 53,000 terms together", quotient(cubics(1200), trinomial), tooLong, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = c.quotient.simplificationSteps();
        ASSERT_FALSE(data.detailSteps.empty());
        const std::string title = data.detailComments.back().front();
        const std::string last = support::flattenStep(data.detailSteps.back()).back();
        if (c.outcome == tooLong) {
            EXPECT_EQ(data.detailSteps.size(), 1u);
            EXPECT_EQ(title + " " + last, "😯 " + tooLong);
        } else if (c.outcome == "😎") {
            EXPECT_EQ(title, "😎");
        } else {
            EXPECT_EQ(title + " " + last, c.outcome);
        }
        const std::string drawn = support::flatten(c.quotient.displayItem(true));
        if (c.itemDrawn)
            EXPECT_NE(drawn, tooLong);
        else
            EXPECT_EQ(drawn, tooLong);
    }
}

} // namespace
} // namespace ratexpr_test
