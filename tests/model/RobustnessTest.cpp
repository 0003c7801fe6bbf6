/*
 * Feeds the model empty, malformed and extreme polynomials through solve and checks that each
 * answer is a well-formed triple. expectComplete holds the shape every answer must keep: at least
 * one step, no empty step, one title list of exactly one entry per step, and parameters of just
 * "NA". The other tests also pin the exact titles or lines for zero, factor references that go
 * nowhere or chain deeply, product forms, entries outside the whole-number shapes, oversized and
 * overflowing numbers, huge exponents, writers called outside their shapes, and a seeded random
 * sweep of odd shapes.
 */
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

using namespace modeltest;
using algebra::Factor;
using algebra::Monomial;
using algebra::Polynomial_XL;
using algebra::Rational;
using algebra::Term_XL;
using Lines = std::vector<std::string>;
using Titles = std::vector<std::string>;

// Whatever polynomial the model holds, detailedSolution() answers with a complete triple: no crash, no
// endless loop, no read out of range. What a pad cannot send gets a plain answer of its own.
namespace {

// The two ends of the 64-bit range: negating kMin, or adding or multiplying near either end,
// cannot be represented, so arithmetic on these values overflows.
const std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
const std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// The Rational takes numerator n and denominator d, so the tests can pass a zero or negative
// denominator; e is the power of x, and factors are passed through to the Term_XL unchanged.
Term_XL term(std::int64_t n, std::int64_t d, std::uint64_t e, std::vector<Factor> factors = {}) {
    return Term_XL(Monomial(Rational(n, d), e, 'x'), std::move(factors));
}

// ASSERT_FALSE returns from this helper at once on an empty step list, so the loops below only run
// over real steps.
void expectComplete(const display::StepData& data) {
    ASSERT_FALSE(data.detailSteps.empty());
    EXPECT_EQ(data.detailSteps.size(), data.detailComments.size());
    for (const auto& step : data.detailSteps)
        EXPECT_FALSE(step.empty());
    for (const auto& title : data.detailComments)
        EXPECT_EQ(title.size(), 1u);
    EXPECT_EQ(data.detailParameters, std::vector<std::string>{"NA"});
}

// A default Polynomial_XL has no groups, while a vector of size one gives a single group with no
// terms; both must read as the polynomial 0, and the empty one is checked on its third step.
TEST(Robustness, NoGroupsOrEmptyGroupsAreZero) {
    const auto none = solve(Polynomial_XL());
    expectComplete(none);
    EXPECT_EQ(titles(none), (Titles{"🤔", "😯", "😎"}));
    EXPECT_EQ(lines(none, 0), Lines{"0"});
    const auto empty = solve(Polynomial_XL(std::vector<std::vector<Term_XL>>(1)));
    EXPECT_EQ(lines(empty, 2), Lines{"0"});
}

// In each polynomial the first Factor argument names another group: the same group, a group past
// the two that exist, a forward reference whose target group points back at group 0, or a chain of
// 1000 groups each pointing at the one before. Each must be answered by a single step that only
// says "unexpected error".
TEST(Robustness, FactorsThatPointNowhereOrInACircle) {
    const Polynomial_XL selfPointing({{term(1, 1, 1, {Factor(0, 1)}), term(2, 1, 0)}});
    const Polynomial_XL outOfRange({{term(1, 1, 1)}, {term(1, 1, 0, {Factor(7, 1)})}});
    const Polynomial_XL forward(
        {{term(1, 1, 0, {Factor(1, 1)})}, {term(1, 1, 1)}, {term(1, 1, 0, {Factor(0, 1)})}});
    // Brackets inside brackets a thousand deep: more than any step draws.
    std::vector<std::vector<Term_XL>> nested{{term(1, 1, 1), term(1, 1, 0)}};
    for (std::uint64_t g = 1; g < 1000; ++g)
        nested.push_back({term(1, 1, 0, {Factor(g - 1, 1)})});
    const Polynomial_XL deep(nested);
    for (const auto& p : {selfPointing, outOfRange, forward, deep}) {
        const auto data = solve(p);
        expectComplete(data);
        EXPECT_EQ(titles(data), Titles{"😯"});
        EXPECT_EQ(lines(data, 0), Lines{"unexpected error"});
    }
}

// Groups 0 and 1 hold x + 2 and x + 3, and group 2 is a constant 1 whose factors point at both, so
// the entry is a product; the first step must draw it as (x + 2)(x + 3).
TEST(Robustness, AProductFormIsShownAsItIs) {
    const Polynomial_XL product({{term(1, 1, 1), term(2, 1, 0)},
                                 {term(1, 1, 1), term(3, 1, 0)},
                                 {term(1, 1, 0, {Factor(0, 1), Factor(1, 1)})}});
    const auto data = solve(product);
    EXPECT_EQ(titles(data), (Titles{"🤔", "😯", "😎"}));
    EXPECT_EQ(lines(data, 0), Lines{"(x + 2)(x + 3)"});
}

// Fractions, undefined values and powers written twice are not factorised as if they were whole
// coefficients: the polynomial is shown as it is.
TEST(Robustness, OutsideTheWholeNumberShapesTheEntryIsShownAsItIs) {
    // In order: a half as coefficient, a zero denominator on the constant, a zero denominator on
    // x, x² written twice, x written twice, and a denominator of −2.
    const Polynomial_XL cases[] = {
        Polynomial_XL({{term(1, 2, 2), term(-2, 1, 0)}}),
        Polynomial_XL({{term(1, 1, 2), term(-5, 1, 1), term(6, 0, 0)}}),
        Polynomial_XL({{term(3, 0, 1), term(6, 1, 0)}}),
        Polynomial_XL({{term(1, 1, 2), term(-4, 1, 2)}}),
        Polynomial_XL({{term(1, 1, 2), term(2, 1, 1), term(1, 1, 1), term(1, 1, 0)}}),
        Polynomial_XL({{term(4, -2, 2), term(6, 1, 1)}}),
    };
    for (const auto& p : cases) {
        const auto data = solve(p);
        expectComplete(data);
        EXPECT_EQ(titles(data), (Titles{"🤔", "😯", "😎"})) << dump(data);
        // Shown as it is: the third step draws the same lines as the first, with no factorisation
        // in between.
        EXPECT_EQ(data.detailSteps[0], data.detailSteps[2]);
    }
}

TEST(Robustness, NumbersTooLargeToSearchAreAnsweredWithAMessage) {
    // The answer step draws the entry, two empty lines, then the message in place of any
    // factorisation.
    const Lines expected{"10000x² + 5x + 6", "", "", "numbers too large to work with"};
    const auto data = solve(typed(10000, 5, 6), "guess and check");
    expectComplete(data);
    EXPECT_EQ(titles(data), (Titles{"🤔", "😯", "😎"}));
    EXPECT_EQ(lines(data, 2), expected);
    // A large constant in ax² + c takes the same three-title path as the oversized trinomial.
    EXPECT_EQ(titles(solve(polynomial({{1, 2}, {-123456789, 0}}))), (Titles{"🤔", "😯", "😎"}));
    // Four digits are still worked.
    const auto large = solve(typed(9999, -9998, -1), "guess and check");
    EXPECT_EQ(lines(large, large.detailSteps.size() - 1),
              (Lines{"9999x² − 9998x − 1", "= (x − 1)(9999x + 1)"}));
}

// Arithmetic at the ends of the integer range overflows; the answer says so instead of stopping.
TEST(Robustness, OverflowIsAnsweredWithAMessage) {
    // Every case is tried with each of the four method names, and each answer must still be a
    // complete triple.
    const Polynomial_XL cases[] = {
        polynomial({{kMin, 1}, {kMin, 0}}), polynomial({{kMin, 2}, {2, 1}}),
        polynomial({{kMax, 1}, {kMin, 0}}), polynomial({{kMin, 2}, {kMin, 1}, {kMin, 0}}),
        polynomial({{kMax, 2}, {kMin, 0}}), polynomial({{kMin, 0}}),
    };
    for (const auto& p : cases) {
        for (const auto& method : {"grid or box", "group", "guess and check", "inspection"}) {
            const auto data = solve(p, method);
            expectComplete(data);
        }
    }
    // Not even the entry can be drawn here (its second term has no magnitude): the message alone.
    const auto data = solve(polynomial({{kMin, 1}, {kMin, 0}}));
    // A single title means a single step: the message is all that is drawn.
    EXPECT_EQ(titles(data), Titles{"😯"});
    EXPECT_EQ(lines(data, 0), Lines{"numbers too large to work with"});
}

TEST(Robustness, HigherPowersStayRefused) {
    // The largest uint64 exponent must still land on the higher-degree refusal, in the last line
    // of the third step.
    const auto data = solve(polynomial({{1, std::numeric_limits<std::uint64_t>::max()}, {1, 0}}));
    expectComplete(data);
    EXPECT_EQ(lines(data, 2).back(), "higher degree polynomial");
}

// The writers called directly with what they do not take still answer.
TEST(Robustness, WritersCalledDirectlyOutsideTheirShapes) {
    // Each writer gets a polynomial of the wrong shape: a trinomial where a linear or binomial
    // form is expected, a linear binomial for the trinomial writer, no groups for the trivial
    // writer, and a cubic with a self-referring factor for the higher-degree writer.
    const model::Zavontile_Quadratic_Model model;
    const auto trinomial = typed(1, 5, 6);
    expectComplete(model.linearCommonFactorSolution(trinomial));
    expectComplete(model.binomialABSolution(trinomial));
    expectComplete(model.binomialACSolution(trinomial));
    expectComplete(model.trinomialSolution(polynomial({{1, 1}, {2, 0}})));
    expectComplete(model.trivialSolution(Polynomial_XL()));
    expectComplete(model.higherDegreeSolution(Polynomial_XL({{term(1, 1, 3, {Factor(0, 1)})}})));
    // The three step builders get an empty second polynomial, and productSumSteps also a negative
    // lead; each must return exactly one step with the single title list {"😯"}.
    for (const auto& steps : {model.inspectionSteps(Polynomial_XL(), Polynomial_XL()),
                              model.productSumSteps(typed(-1, 5, 6), Polynomial_XL()),
                              model.guessAndCheckSteps(typed(1, 5, 6, "➚"), Polynomial_XL())}) {
        ASSERT_EQ(steps.steps.size(), 1u);
        EXPECT_EQ(steps.titles, std::vector<std::vector<std::string>>{{"😯"}});
    }
}

} // namespace

namespace {

// Polynomials of every odd shape, drawn at random (seeded): whatever the model is handed, it answers.
TEST(Robustness, RandomShapesAlwaysGetAnAnswer) {
    // The fixed seed 5 makes every run draw the same 3000 polynomials.
    std::mt19937_64 random(5);
    const auto pick = [&](const auto& pool) { return pool[random() % pool.size()]; };
    // Repeated entries in the pools weight the draws: a denominator is 1 four times in seven, and
    // 0 and −3 are drawn too, as are exponents 40 and the largest uint64, and an empty method
    // name.
    const std::vector<std::int64_t> numerators{0,  1,  -1, 2,   -2,   3,      -4,   6,    7,      -9,
                                               12, 36, 99, -99, 9999, -10000, kMin, kMax, 1 << 30};
    const std::vector<std::int64_t> denominators{1, 1, 1, 1, 2, -3, 0};
    const std::vector<std::uint64_t> exponents{
        0, 0, 1, 1, 2, 2, 3, 40, std::numeric_limits<std::uint64_t>::max()};
    const std::vector<std::string> methods{"grid or box", "group", "guess and check", "inspection", ""};
    for (int round = 0; round < 3000; ++round) {
        // Each round builds one to three groups of zero to four terms, so empty groups and empty
        // polynomials occur.
        std::vector<std::vector<Term_XL>> groups(1 + random() % 3);
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const std::size_t count = random() % 5;
            for (std::size_t t = 0; t < count; ++t) {
                std::vector<Factor> factors;
                // Only groups after the first may carry a factor, about half the time; its first
                // argument is in 0..g, so a term may point at its own group, and its second is 1
                // or 2.
                if (g > 0 && random() % 2)
                    factors.emplace_back(random() % (g + 1), 1 + random() % 2);
                groups[g].push_back(term(pick(numerators), pick(denominators), pick(exponents), factors));
            }
        }
        const auto data = solve(Polynomial_XL(groups), pick(methods));
        expectComplete(data);
    }
}

} // namespace
