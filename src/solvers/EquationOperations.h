#pragma once

#include "algebra/Defaults.h"
#include "algebra/Equations.h"
#include "algebra/Polynomial.h"
#include "algebra/Vocabulary.h"

#include <cstdint>
#include <utility>

// Operations on both sides of an equation or inequality. Each applies the polynomial operation of the
// same name to the left side and to the right side; clearingFractions and overCommonDenominator treat
// both sides as one polynomial so that both are scaled alike. A rewrite keeps the relation and gives a
// black relation colour, except colouringCoefficients, which sets it, and negatedSides, which keeps
// it. Errors as in PolynomialOperations.h: the tests take any equation; a rewrite that must compute
// with a zero denominator throws std::invalid_argument.
namespace solvers {

// Tests: the left side, or else the right side.
bool hasZeroDenominator(const algebra::PolyEquation& equation);
bool hasUnreducedCoefficient(const algebra::PolyEquation& equation);
bool hasFractionalCoefficient(const algebra::PolyEquation& equation);
// Both sides constant (the right side is not looked at when the left side is not).
bool isConstantOnBothSides(const algebra::PolyEquation& equation);
// One term of exponent 0 on each side, equal in value (false for a zero denominator).
bool isSameConstantOnBothSides(const algebra::PolyEquation& equation);
// The lcm of every stored denominator of the equation (1 when all are 1, 0 when one is 0).
std::int64_t lcmOfDenominators(const algebra::PolyEquation& equation);

algebra::PolyEquation droppingZeroTerms(const algebra::PolyEquation& equation, bool recolour = true);
algebra::PolyEquation reducedCoefficients(const algebra::PolyEquation& equation);
// Both sides combined (the left first, both always); the flag is true when either side added terms.
std::pair<algebra::PolyEquation, bool> combiningLikeTerms(const algebra::PolyEquation& equation,
                                                          bool simple = algebra::defaultFalse());
// The left side in lhsColor, the right side in rhsColor, the relation in relationColor.
algebra::PolyEquation colouringCoefficients(const algebra::PolyEquation& equation,
                                            algebra::Color lhsColor = algebra::Color::black,
                                            algebra::Color rhsColor = algebra::Color::black,
                                            algebra::Color relationColor = algebra::Color::black);
algebra::PolyEquation colouringDenominators(const algebra::PolyEquation& equation, algebra::Color color);
// Both sides multiplied by the lcm of every denominator of the equation, term for term (zero terms
// stay, nothing is combined); the relation keeps its direction because the lcm is positive.
algebra::PolyEquation clearingFractions(const algebra::PolyEquation& equation);

// −LHS and −RHS; the relation and its colour unchanged (the relation is not reversed).
algebra::PolyEquation negatedSides(const algebra::PolyEquation& equation);
algebra::Ext_polyEquation extended(const algebra::PolyEquation& equation);
// Every term over the least common denominator of the whole equation. When every coefficient is
// already over 1 there is nothing to rewrite and both sides come back unchanged.
algebra::PolyEquation overCommonDenominator(const algebra::PolyEquation& equation);

} // namespace solvers
