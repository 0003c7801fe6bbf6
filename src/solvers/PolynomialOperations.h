#pragma once

#include "algebra/Monomial.h"
#include "algebra/Polynomial.h"
#include "algebra/Vocabulary.h"

#include <cstdint>
#include <optional>
#include <utility>

// Tests, values and rewrites of one plain polynomial, the layer under every equation writer of the
// linear and quadratic solvers. Every operation is a pure function: the polynomial is a value and the
// result a new one.
//
// Stored values: the tests read numerator and denominator as held (4/2 is fractional, 3/−1 is
// unreduced). Like terms: equal exponents and equal letters, the letter not compared when the
// exponent is 0. A rebuilt term has a black variable colour and keeps its coefficient's colours; a
// coefficient computed by arithmetic is black. The zero term is 0/1 · x⁰, all black.
//
// Errors: the tests, the recolourings, droppingZeroTerms, extended, the sorts, lcmOfDenominators and
// gcdOfNumerators take any stored values. The rewrites that compute with a coefficient (reducing,
// negating, combining, scaling, the common denominator) throw std::invalid_argument on a zero
// denominator instead of dividing by it. A result that does not fit in 64 bits throws
// algebra::OverflowError.
namespace solvers {

// The zero monomial 0/1 · x⁰ and the polynomial holding it alone, the form of a side with nothing left.
algebra::Monomial zeroMonomial();
algebra::Polynomial zeroPolynomial();

// Equal exponents, and equal letters unless the exponent is 0.
bool areLikeTerms(const algebra::Monomial& a, const algebra::Monomial& b);

// Some stored denominator is 0.
bool hasZeroDenominator(const algebra::Polynomial& polynomial);
// Some coefficient has gcd(numerator, denominator) ≠ 1 or a negative denominator (0/1 is reduced, 0/5
// is not).
bool hasUnreducedCoefficient(const algebra::Polynomial& polynomial);
// Some stored denominator other than 1.
bool hasFractionalCoefficient(const algebra::Polynomial& polynomial);
// No term of an exponent other than 0 (true without terms).
bool isConstant(const algebra::Polynomial& polynomial);
// The exponents never increase from one term to the next.
bool isSortedByDegree(const algebra::Polynomial& polynomial);
// One term of exponent 0 with a non-zero denominator that is 1 (strict) or divides the numerator.
bool isIntegerConstant(const algebra::Polynomial& polynomial, bool strict);

// lcm of every stored denominator folded from 1: 1 without fractions, 0 when a denominator is 0.
std::int64_t lcmOfDenominators(const algebra::Polynomial& polynomial);
// gcd of every numerator folded from 0: never negative, 0 without terms or non-zero numerators.
std::int64_t gcdOfNumerators(const algebra::Polynomial& polynomial);

// The terms with a non-zero numerator, in order, or the zero term alone; recolour: every term black.
algebra::Polynomial droppingZeroTerms(const algebra::Polynomial& polynomial, bool recolour);
// Every coefficient in lowest terms with a positive denominator, black; exponents and letters kept.
algebra::Polynomial reducedCoefficients(const algebra::Polynomial& polynomial);
// −P: every coefficient reduced, then its numerator negated; every colour black.
algebra::Polynomial negated(const algebra::Polynomial& polynomial);
// Every coefficient colour and variable colour set to color; values untouched.
algebra::Polynomial colouringCoefficients(const algebra::Polynomial& polynomial, algebra::Color color);
// The denominator colour of every term whose stored denominator is not 1; nothing else.
algebra::Polynomial colouringDenominators(const algebra::Polynomial& polynomial, algebra::Color color);
// The first (last) term rebuilt with its coefficient in color and a black variable; the others kept.
algebra::Polynomial colouringFirstTerm(const algebra::Polynomial& polynomial, algebra::Color color);
algebra::Polynomial colouringLastTerm(const algebra::Polynomial& polynomial, algebra::Color color);
// Every term n/d rebuilt as (n·(L/d))/1 with L = lcmOfDenominators: L·P, whole, black.
algebra::Polynomial scaledByLcm(const algebra::Polynomial& polynomial);
// Stable sort by descending exponent.
algebra::Polynomial sortedByDegree(const algebra::Polynomial& polynomial);
// Absent when already sorted.
std::optional<algebra::Polynomial> sortedByDegreeIfNeeded(const algebra::Polynomial& polynomial);

// Like terms added into the first of them, which keeps its place, exponent and letter; with simple
// only terms whose stored denominators are both 1 are added. A term added to nothing keeps its stored
// coefficient and colours (its variable turns black); a sum is reduced and black. Terms of numerator
// 0 are then dropped (the zero term when none is left). The flag is true when an addition took place,
// even one whose sum is 0.
std::pair<algebra::Polynomial, bool> combiningLikeTerms(const algebra::Polynomial& polynomial, bool simple);

struct CommonDenominatorForm {
    algebra::Polynomial polynomial;
    // The least common denominator is not 1.
    bool overDenominator = false;
    // Some term was rewritten over it.
    bool rewritten = false;
};

// Every term written over L, the lcm of the denominators other than 1: n/d becomes (n·(L/d))/L with
// its colours, unreduced (2/4 stays when L is 4). When L is 1 there is nothing to write: no terms,
// both flags false.
CommonDenominatorForm overCommonDenominator(const algebra::Polynomial& polynomial);

// One group holding every monomial as a plain term, in order (one empty group without terms).
algebra::Ext_polynomial extended(const algebra::Polynomial& polynomial);

} // namespace solvers
