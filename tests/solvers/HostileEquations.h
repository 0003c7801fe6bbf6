#pragma once

// Bracketed equations of hostile sizes, shared by the tests and the benchmark: brackets side by side,
// brackets nested deep, and single-term brackets nested deep.

#include "algebra/Equations.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace solvers_hostile {

using Groups = std::vector<std::vector<algebra::Term>>;

inline algebra::Term plainTerm(std::int64_t c, std::uint64_t e = 0) {
    return algebra::Term(algebra::Monomial(algebra::Rational(c, 1), e), {false, 0});
}

inline algebra::Term bracketTerm(std::int64_t c, std::size_t group) {
    return algebra::Term(algebra::Monomial(algebra::Rational(c, 1), 0), {true, group});
}

inline algebra::Ext_polyEquation withRightSide(Groups left, std::int64_t right) {
    return algebra::Ext_polyEquation(algebra::Ext_polynomial(std::move(left)),
                                     algebra::Ext_polynomial({{plainTerm(right)}}),
                                     algebra::Relation::equal_to);
}

// 1(x + 1) + 2(x + 1) + … + n(x + 1) = 5
inline algebra::Ext_polyEquation sideBySide(std::size_t n) {
    Groups groups;
    std::vector<algebra::Term> top;
    for (std::size_t i = 0; i < n; ++i) {
        groups.push_back({plainTerm(1, 1), plainTerm(1)});
        top.push_back(bracketTerm(static_cast<std::int64_t>(i + 1), i));
    }
    groups.push_back(std::move(top));
    return withRightSide(std::move(groups), 5);
}

// 2(2(…2(x + 1)… + 1) + 1) + 1 = 5, depth brackets.
inline algebra::Ext_polyEquation nested(std::size_t depth) {
    Groups groups{{plainTerm(1, 1), plainTerm(1)}};
    for (std::size_t i = 0; i < depth; ++i)
        groups.push_back({bracketTerm(2, i), plainTerm(1)});
    return withRightSide(std::move(groups), 5);
}

// The innermost group `inner`, then depth brackets of `multiplier` each holding only the one below,
// then + x, = 1.
inline algebra::Ext_polyEquation singleTerms(std::size_t depth, std::vector<algebra::Term> inner,
                                             std::int64_t multiplier) {
    Groups groups{std::move(inner)};
    for (std::size_t i = 1; i < depth; ++i)
        groups.push_back({bracketTerm(multiplier, i - 1)});
    groups.push_back({bracketTerm(multiplier, depth - 1), plainTerm(1, 1)});
    return withRightSide(std::move(groups), 1);
}

} // namespace solvers_hostile
