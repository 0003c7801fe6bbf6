// Every derivation against exact arithmetic, over quotients of products of a monomial and a few
// brackets px + q, each side held expanded (in both orders), as a product and in the (−1)(P) form.

#include "RationalTestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace ratexpr_test {
namespace {

using Expansion = std::map<std::uint64_t, Rational>;

struct Product {
    std::int64_t coefficient;
    std::uint64_t exponent;
    std::vector<std::pair<std::int64_t, std::int64_t>> brackets; // px + q as (p, q)
};

Group expandedGroup(const Product& product, bool descending) {
    Polynomial_XL form({{term(product.coefficient, product.exponent)}});
    std::vector<algebra::Factor> factors;
    for (const auto& [p, q] : product.brackets) {
        form.terms.insert(form.terms.end() - 1, {term(p, 1), term(q, 0)});
        factors.push_back(F(form.terms.size() - 2));
    }
    form.terms.back().front().factors = factors;
    Group expanded;
    for (const auto& [e, c] : algebra_test::expand(form))
        expanded.push_back(term(c, e));
    if (expanded.empty())
        expanded.push_back(term(0, 0));
    if (descending)
        std::reverse(expanded.begin(), expanded.end());
    return expanded;
}

// The forms of one product: expanded in both orders, as a product (also with its first bracket
// squared) and in the (−1)(P) form.
std::vector<Polynomial_XL> forms(const Product& product) {
    std::vector<Polynomial_XL> result;
    result.push_back(Polynomial_XL({expandedGroup(product, true)}));
    if (result.back().terms[0].size() > 1)
        result.push_back(Polynomial_XL({expandedGroup(product, false)}));
    if (!product.brackets.empty()) {
        Polynomial_XL factored;
        std::vector<algebra::Factor> factors;
        for (const auto& [p, q] : product.brackets) {
            factors.push_back(F(factored.terms.size()));
            factored.terms.push_back({term(p, 1), term(q, 0)});
        }
        factored.terms.push_back({term(product.coefficient, product.exponent, factors)});
        result.push_back(factored);
        // The first bracket squared.
        factored.terms.back().front().factors.front().exponent = 2;
        result.push_back(factored);
    }
    Group negated;
    for (const Term_XL& t : expandedGroup(product, true))
        negated.push_back(term(-t.monomial.coefficient.numerator, t.monomial.exponent));
    result.push_back(side({mono(-1), negated, {term(1, 0, {F(0), F(1)})}}));
    return result;
}

std::vector<Polynomial_XL> sweepSides() {
    const std::vector<std::pair<std::int64_t, std::uint64_t>> monomials{{1, 0}, {2, 0},  {-3, 0},
                                                                        {2, 1}, {-1, 1}, {4, 2}};
    const std::vector<std::vector<std::pair<std::int64_t, std::int64_t>>> bracketLists{
        {}, {{1, 1}}, {{2, -4}}, {{1, 1}, {1, -1}}, {{-1, 2}, {3, 3}}};
    std::vector<Polynomial_XL> sides;
    for (const auto& [c, e] : monomials) {
        for (const auto& brackets : bracketLists) {
            for (Polynomial_XL& form : forms({c, e, brackets}))
                sides.push_back(std::move(form));
        }
    }
    return sides;
}

// Checks one derivation on one quotient: a present pair keeps the value in both entries, and the
// derivation applied to its own after (unmarked) is absent within a few applications.
void checkDerivation(const char* name, Member member, const Rational_Expression& given, int& present) {
    Rational_Expression current = given;
    for (int application = 0; application < 4; ++application) {
        const Derivation d = (current.*member)();
        if (!d || d->size() < 2)
            return;
        if (application == 0)
            ++present;
        for (const Rational_Expression& entry : *d) {
            const std::string mismatch = valueMismatch(given, entry);
            ASSERT_EQ(mismatch, "") << name << " on " << structure(current);
        }
        current = (*d)[1].recoloured(Color::black);
    }
    FAIL() << name << " is still present after four applications to " << structure(given);
}

TEST(DerivationSweep, EveryPresentDerivationKeepsTheValueAndSettles) {
    const std::vector<Polynomial_XL> sides = sweepSides();
    std::map<std::string, int> present;
    std::size_t quotients = 0;
    for (std::size_t n = 0; n < sides.size(); ++n) {
        // Each numerator against every other denominator, in turn, keeps the sweep within seconds.
        for (std::size_t d = n % 2; d < sides.size(); d += 2) {
            const Rational_Expression e(sides[n], sides[d]);
            ++quotients;
            for (const NamedDerivation& derivation : everyDerivation()) {
                checkDerivation(derivation.name, derivation.member, e, present[derivation.name]);
                if (::testing::Test::HasFatalFailure())
                    return;
            }
        }
    }
    // Each derivation was exercised, not merely skipped.
    for (const NamedDerivation& derivation : everyDerivation())
        EXPECT_GT(present[derivation.name], 100) << derivation.name << " of " << quotients;
}

// The whole simplification of every quotient of the sweep ends at the closing step within a fixed
// number of derivations, every step keeping the value.
TEST(DerivationSweep, EverySimplificationEndsWithTheInputsValue) {
    const std::vector<Polynomial_XL> sides = sweepSides();
    std::size_t longest = 0;
    std::size_t unfinished = 0;
    for (std::size_t n = 0; n < sides.size(); ++n) {
        for (std::size_t d = n % 3; d < sides.size(); d += 3) {
            const Rational_Expression e(sides[n], sides[d]);
            const auto steps = e.simplification();
            if (!steps) {
                ++unfinished;
                ADD_FAILURE() << "no simplification of " << structure(e);
                continue;
            }
            longest = std::max(longest, steps->size());
            ASSERT_EQ(steps->back().title, "😎") << structure(e);
            for (const auto& step : *steps)
                ASSERT_EQ(valueMismatch(e, step.after), "") << step.title << " in " << structure(e);
        }
        ASSERT_LT(unfinished, 10u);
    }
    EXPECT_LE(longest, 12u);
}

} // namespace
} // namespace ratexpr_test
