#pragma once

// Quotients of hostile sizes, shared by the tests and the benchmark: long sums, many brackets side by
// side, and brackets nested deep (up to the nesting limit, one past it, and far past it).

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
    };
}

} // namespace ratexpr_hostile
