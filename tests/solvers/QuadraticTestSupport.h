#pragma once

// Small builders for the quadratic solver's tests: equations written term by term.

#include "algebra/Equations.h"
#include "algebra/Monomial.h"
#include "algebra/Polynomial.h"
#include "algebra/Rational.h"
#include "solvers/quadratic/QuadraticDrivers.h"
#include "support/Flatten.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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

inline algebra::Rational plus(const algebra::Rational& x, const algebra::Rational& y) {
    return *x.adding(y);
}
inline algebra::Rational times(const algebra::Rational& x, const algebra::Rational& y) {
    return *x.multiplied(y);
}
inline algebra::Rational whole(std::int64_t n) {
    return algebra::Rational(n, 1);
}

// For s = p + q√r: a·s² + b·s + c = (a(p² + q²r) + bp + c) + (2apq + bq)√r, and both parts must vanish
// (√r is irrational when r ≥ 2 has no square factor).
inline void expectRoot(const algebra::Rational& a, const algebra::Rational& b, const algebra::Rational& c,
                       const algebra::Quadratic_solution& s) {
    const algebra::Rational p = s.a, q = s.b, r = whole(s.c);
    const algebra::Rational rationalPart =
        plus(plus(times(a, plus(times(p, p), times(times(q, q), r))), times(b, p)), c);
    const algebra::Rational rootPart = plus(times(whole(2), times(a, times(p, q))), times(b, q));
    EXPECT_EQ(rationalPart, whole(0));
    EXPECT_EQ(rootPart, whole(0));
}

// The options of a quadratic writer, with the values most tests use.
struct WriterRun {
    algebra::Technique technique = algebra::Technique::balance;
    bool highlight = false;
    bool embedded = false;
    algebra::Style style = algebra::Style::fraction;
    algebra::Method method = algebra::Method::standard;
    bool clearFractions = true;
};

inline display::StepData solveSteps(algebra::Quadratic_method method, const algebra::PolyEquation& e,
                                    WriterRun o = {}) {
    return solvers::solveQuadraticSteps(method, o.technique, o.highlight, o.embedded, o.style, o.method,
                                        o.clearFractions, e);
}

inline display::StepData formulaSteps(const algebra::PolyEquation& e, WriterRun o = {}) {
    return solveSteps(algebra::Quadratic_method::formula, e, o);
}

// The flattened lines of the first step with this one-line title; none when no step has it.
inline std::vector<std::string> stepTitled(const display::StepData& data, const std::string& title) {
    const auto at = std::ranges::find(data.detailComments, std::vector<std::string>{title});
    if (at == data.detailComments.end())
        return {};
    return support::flattenStep(data.detailSteps[static_cast<std::size_t>(at - data.detailComments.begin())]);
}

} // namespace quadratictest
