#pragma once

// Quotients of hostile sizes, shared by the tests and the benchmark: long sums, many brackets side by
// side, brackets nested deep (up to the nesting limit, one past it, and far past it), and brackets
// shared by two factors, level after level, whose drawing doubles or triples with each level (of 1, of
// −1, of x + 1 and of x: each reached along 2^depth paths).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "rational_expressions/Rational_Expression.h"

namespace ratexpr_hostile {

using algebra::Factor;
using algebra::Monomial;
using algebra::Polynomial_XL;
using algebra::Rational;
using algebra::Term_XL;
using rational_expressions::Group;
using rational_expressions::Rational_Expression;

struct Hostile {
    const char* name;
    Rational_Expression quotient;
};

inline Term_XL plain(std::int64_t c, std::uint64_t e, std::vector<Factor> factors = {}) {
    return Term_XL(Monomial(Rational(c, 1), e), std::move(factors));
}

inline Polynomial_XL xPlus(std::int64_t c) {
    return Polynomial_XL({{plain(1, 1), plain(c, 0)}});
}

// Σ ((i mod 5) + 1)·x^i for i from terms − 1 down to 0.
inline Polynomial_XL longSum(std::uint64_t terms) {
    Group group;
    for (std::uint64_t i = terms; i-- > 0;)
        group.push_back(plain(static_cast<std::int64_t>(i % 5) + 1, i));
    return Polynomial_XL({std::move(group)});
}

// x + 1 + x + 1 + … with the given number of terms.
inline Polynomial_XL likeTerms(std::uint64_t terms) {
    Group group;
    for (std::uint64_t i = 0; i < terms; ++i)
        group.push_back(plain(1, (i + 1) % 2));
    return Polynomial_XL({std::move(group)});
}

// c·(c·(…(x + 1))) with depth products.
inline Polynomial_XL nestedProducts(std::uint64_t depth, std::int64_t c) {
    std::vector<Group> groups{{plain(1, 1), plain(1, 0)}};
    for (std::uint64_t i = 1; i <= depth; ++i)
        groups.push_back({plain(c, 0, {Factor(i - 1, 1)})});
    return Polynomial_XL(std::move(groups));
}

// ((…((x + 1) + 1)…) + 1) with depth brackets.
inline Polynomial_XL nestedSums(std::uint64_t depth) {
    std::vector<Group> groups{{plain(1, 1), plain(1, 0)}};
    for (std::uint64_t i = 1; i <= depth; ++i)
        groups.push_back({plain(1, 0, {Factor(i - 1, 1)}), plain(1, 0)});
    return Polynomial_XL(std::move(groups));
}

// ((…((x + 1)² + 1)²…)² + 1) with depth brackets: degree 2^depth once multiplied out.
inline Polynomial_XL nestedSquares(std::uint64_t depth) {
    std::vector<Group> groups{{plain(1, 1), plain(1, 0)}};
    for (std::uint64_t i = 1; i <= depth; ++i)
        groups.push_back({plain(1, 0, {Factor(i - 1, 2)}), plain(1, 0)});
    return Polynomial_XL(std::move(groups));
}

// (x + 1)(x + 2)…(x + count).
inline Polynomial_XL bracketsSideBySide(std::uint64_t count) {
    std::vector<Group> groups;
    std::vector<Factor> factors;
    for (std::uint64_t i = 0; i < count; ++i) {
        groups.push_back({plain(1, 1), plain(static_cast<std::int64_t>(i) + 1, 0)});
        factors.push_back(Factor(i, 1));
    }
    groups.push_back({plain(1, 0, std::move(factors))});
    return Polynomial_XL(std::move(groups));
}

// [1], [1·g0·g0], [1·g1·g1], … with depth products, each bracket shared by both factors of the next:
// worth 1, and drawn with 2^(depth + 1) − 1 terms (4,095 eleven deep, 8,191 twelve deep). Another base
// gives its power 2^depth.
inline Polynomial_XL sharedProducts(std::uint64_t depth, Group base = {plain(1, 0)}) {
    std::vector<Group> groups{std::move(base)};
    for (std::uint64_t i = 1; i <= depth; ++i)
        groups.push_back({plain(1, 0, {Factor(i - 1, 1), Factor(i - 1, 1)})});
    return Polynomial_XL(std::move(groups));
}

// The base, then [g + (−1)·g + g] per level, g the bracket before: worth the base, and drawn with
// 3 + 3·(the level before) terms (from x + 1: 2,550 six deep, 7,653 seven deep).
inline Polynomial_XL sharedSums(std::uint64_t depth, Group base = {plain(1, 1), plain(1, 0)}) {
    std::vector<Group> groups{std::move(base)};
    for (std::uint64_t i = 1; i <= depth; ++i) {
        const Factor g(i - 1, 1);
        groups.push_back({plain(1, 0, {g}), plain(-1, 0, {g}), plain(1, 0, {g})});
    }
    return Polynomial_XL(std::move(groups));
}

inline std::vector<Hostile> hostileQuotients() {
    return {
        {"sum_of_1000_terms", Rational_Expression(longSum(1000), xPlus(1))},
        {"1000_like_terms", Rational_Expression(likeTerms(1000), xPlus(1))},
        {"1000_brackets_side_by_side",
         Rational_Expression(bracketsSideBySide(1000),
                             Polynomial_XL({{plain(1, 2), plain(3, 1), plain(2, 0)}}))},
        {"products_nested_100_deep", Rational_Expression(nestedProducts(100, 1), xPlus(1))},
        {"doubling_nested_100_deep", Rational_Expression(nestedProducts(100, 2), xPlus(1))},
        {"sums_nested_100_deep", Rational_Expression(nestedSums(100), xPlus(101))},
        {"squares_nested_100_deep", Rational_Expression(nestedSquares(100), xPlus(1))},
        {"products_nested_to_the_limit",
         Rational_Expression(nestedProducts(rational_expressions::deepestNesting, 1), xPlus(1))},
        {"products_nested_past_the_limit",
         Rational_Expression(nestedProducts(rational_expressions::deepestNesting + 1, 1), xPlus(1))},
        {"products_nested_30000_deep", Rational_Expression(nestedProducts(30'000, 1), xPlus(1))},
        {"shared_products_16_deep", Rational_Expression(sharedProducts(16), xPlus(1))},
        {"shared_products_20_deep", Rational_Expression(sharedProducts(20), xPlus(1))},
        {"shared_products_500_deep", Rational_Expression(sharedProducts(500), xPlus(1))},
        {"shared_products_22_deep", Rational_Expression(sharedProducts(22), xPlus(1))},
        {"shared_products_26_deep", Rational_Expression(sharedProducts(26), xPlus(1))},
        {"shared_products_499_deep_below", Rational_Expression(xPlus(1), sharedProducts(499))},
        {"shared_minus_ones_499_deep", Rational_Expression(sharedProducts(499, {plain(-1, 0)}), xPlus(1))},
        {"shared_brackets_499_deep",
         Rational_Expression(sharedProducts(499, {plain(1, 1), plain(1, 0)}), xPlus(1))},
        {"shared_powers_499_deep", Rational_Expression(sharedProducts(499, {plain(1, 1)}), xPlus(1))},
        {"shared_sums_10_deep", Rational_Expression(sharedSums(10), xPlus(1))},
        {"shared_sums_12_deep", Rational_Expression(sharedSums(12), xPlus(1))},
        {"shared_sums_500_deep", Rational_Expression(sharedSums(500), xPlus(1))},
    };
}

} // namespace ratexpr_hostile
