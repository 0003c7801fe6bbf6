#pragma once

// Small builders for the quadratic solver's tests: equations written term by term.

#include "algebra/Equations.h"
#include "algebra/Monomial.h"
#include "algebra/Polynomial.h"
#include "algebra/Rational.h"

#include <cstdint>
#include <initializer_list>

namespace quadratictest {

// n/d · v^e.
inline algebra::Monomial fracTerm(std::int64_t n, std::int64_t d, std::uint64_t e, char v = 'x') {
    return algebra::Monomial(algebra::Rational(n, d), e, v);
}
// n · v^e.
inline algebra::Monomial term(std::int64_t n, std::uint64_t e, char v = 'x') {
    return fracTerm(n, 1, e, v);
}

inline algebra::Polynomial side(std::initializer_list<algebra::Monomial> terms) {
    return algebra::Polynomial(std::vector<algebra::Monomial>(terms));
}

inline algebra::PolyEquation equation(std::initializer_list<algebra::Monomial> lhs,
                                      std::initializer_list<algebra::Monomial> rhs,
                                      algebra::Relation relation = algebra::Relation::equal_to) {
    return algebra::PolyEquation(side(lhs), side(rhs), relation);
}

// a·v² + b·v + c = 0 with whole coefficients, zero terms kept out.
inline algebra::PolyEquation trinomialEquation(std::int64_t a, std::int64_t b, std::int64_t c, char v = 'x') {
    algebra::Polynomial left;
    if (a != 0)
        left.terms.push_back(term(a, 2, v));
    if (b != 0)
        left.terms.push_back(term(b, 1, v));
    if (c != 0)
        left.terms.push_back(term(c, 0, v));
    if (left.terms.empty())
        left.terms.push_back(term(0, 0, v));
    return algebra::PolyEquation(left, side({term(0, 0, v)}), algebra::Relation::equal_to);
}

} // namespace quadratictest
