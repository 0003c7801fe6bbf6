#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "algebra/Rational.h"

// Polynomials in one variable held densely, for the readings that need a side's value rather than its
// drawing: whether two sides still share a factor, and what it is (not part of the library's
// interface). Every operation is exact; what does not fit in 64 bits throws algebra::OverflowError.
namespace rational_expressions::dense {

// The coefficient of x^i at index i, no trailing zeros; the zero polynomial is empty.
using IntPolynomial = std::vector<std::int64_t>;
// The same with reduced fractions (positive denominators, never 0).
using RationalPolynomial = std::vector<algebra::Rational>;

// The trailing zeros taken off.
void trim(IntPolynomial& p);
void trim(RationalPolynomial& p);

// A fraction in lowest terms, and sums and products of fractions, each reduced with a positive
// denominator; a coefficient with the denominator 0 throws std::invalid_argument (the callers have
// refused such coefficients already).
algebra::Rational reduced(const algebra::Rational& a);
algebra::Rational add(const algebra::Rational& a, const algebra::Rational& b);
algebra::Rational multiply(const algebra::Rational& a, const algebra::Rational& b);
RationalPolynomial multiply(const RationalPolynomial& a, const RationalPolynomial& b);

// p = content · x^shift · primitive, the primitive part with whole coprime coefficients, a positive
// leading coefficient and a constant term that is not 0 (the content carries the sign). p must not be
// zero.
struct Split {
    algebra::Rational content;
    std::uint64_t shift = 0;
    IntPolynomial primitive;
};
Split split(const RationalPolynomial& p);

// a / b when b divides a over the integers; absent otherwise, or when the division passes 64 bits.
std::optional<IntPolynomial> exactQuotient(const IntPolynomial& a, const IntPolynomial& b);

// The greatest common divisor of two non-zero primitive polynomials, primitive with a positive leading
// coefficient ({1} when they share nothing). Found modulo large primes and checked by exact division,
// so that the numbers stay within 64 bits whatever the degrees; throws algebra::OverflowError when the
// common factor itself does not fit.
IntPolynomial greatestCommonDivisor(const IntPolynomial& a, const IntPolynomial& b);

} // namespace rational_expressions::dense
