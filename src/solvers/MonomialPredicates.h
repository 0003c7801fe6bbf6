#pragma once

#include "algebra/Monomial.h"
#include "algebra/Polynomial.h"
#include "algebra/Rational.h"

// The small rules the equation writers hand to filters, tests and folds over the terms of a side.
// The predicates read the stored coefficient as it is held: 2/2 is fractional, 0/5 is zero, and the
// variable letter is never looked at.
namespace solvers {

// Stored denominator other than 1.
bool isFractionalTerm(const algebra::Monomial& term);
// Exponent 1.
bool isLinearTerm(const algebra::Monomial& term);
// Exponent 0, whatever the letter.
bool isConstantTerm(const algebra::Monomial& term);
// Numerator other than 0.
bool isNonZeroMonomial(const algebra::Monomial& term);
// Numerator 0.
bool isZeroMonomial(const algebra::Monomial& term);
// Exponent 2.
bool isSquareTerm(const algebra::Monomial& term);

// The running sum plus the term's coefficient (Rational::adding): lowest terms, positive denominator,
// black whatever the colours added. A fold starts from 0/1. The filter before the fold picks the
// terms; the fold adds whatever it is given. A zero denominator in the sum or the term throws
// std::invalid_argument; a sum that does not fit throws algebra::OverflowError.
algebra::Rational addCoefficient(const algebra::Rational& sum, const algebra::Monomial& term);

// The coefficients of the side's terms that pass the test, folded with addCoefficient from 0/1.
algebra::Rational sumOfCoefficients(const algebra::Polynomial& side, bool (*picks)(const algebra::Monomial&));

// The folds of the callers, each the one body above under the name its use gives it.
inline constexpr auto& addSquareTermCoefficient = addCoefficient;
inline constexpr auto& addLinearTermCoefficient = addCoefficient;
inline constexpr auto& addConstantTermCoefficient = addCoefficient;
inline constexpr auto& addLinearCoefficient = addCoefficient;
inline constexpr auto& addConstantCoefficient = addCoefficient;

} // namespace solvers
