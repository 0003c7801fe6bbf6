/*
 * Implements each term predicate as a direct read of one stored field. The coefficient fold is
 * built on Rational::adding, and definedOrThrow turns an absent sum into std::invalid_argument.
 */
#include "solvers/MonomialPredicates.h"

#include "solvers/Defined.h"

namespace solvers {

using algebra::Monomial;
using algebra::Rational;

bool isFractionalTerm(const Monomial& term) {
    return term.coefficient.denominator != 1;
}

bool isLinearTerm(const Monomial& term) {
    return term.exponent == 1;
}

bool isConstantTerm(const Monomial& term) {
    return term.exponent == 0;
}

bool isNonZeroMonomial(const Monomial& term) {
    return term.coefficient.numerator != 0;
}

bool isZeroMonomial(const Monomial& term) {
    return term.coefficient.numerator == 0;
}

bool isSquareTerm(const Monomial& term) {
    return term.exponent == 2;
}

Rational addCoefficient(const Rational& sum, const Monomial& term) {
    return definedOrThrow(sum.adding(term.coefficient), "a sum of coefficients");
}

Rational sumOfCoefficients(const algebra::Polynomial& side, bool (*picks)(const Monomial&)) {
    // The fold starts from 0/1, so a side with no picked terms sums to 0.
    Rational sum(0, 1);
    for (const Monomial& term : side.terms)
        if (picks(term))
            sum = addCoefficient(sum, term);
    return sum;
}

} // namespace solvers
