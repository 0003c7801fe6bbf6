#pragma once

#include "algebra/Enumerations.h"
#include "algebra/Equations.h"
#include "algebra/Polynomial.h"

// Which preparatory steps the linear engine leaves out, and the shape tests with which it recognises
// a side that is a single variable term or a single constant. Pure functions; none can fail.
namespace solvers {

// Decided from the terms of both sides taken together (left first) and their fractional terms F.
// Styles other than decimal: no F leaves out both steps; one linear F that is the only linear term
// leaves out both when its numerator is 1 and the clearing otherwise; one F of another exponent leaves
// out the clearing when there is one constant or one constant with a non-zero numerator; two F of
// different exponents leave out the clearing when they are all the terms, or with a third term of
// numerator 0. Decimal style always leaves out the simplifying, and the clearing too only for ±x
// against a single decimal constant (a zero constant beside it allowed).
algebra::Step_exclusions stepExclusions(const algebra::PolyEquation& equation, algebra::Style style);

// One term, exponent 1, stored denominator 1 and numerator 1 (−1 when negative); any letter.
bool isSingleVariableTerm(const algebra::Polynomial& side, bool negative);
// One term, exponent 0, stored denominator not 0; reduced also asks gcd(n, d) = 1 and d > 0.
bool isSingleConstant(const algebra::Polynomial& side, bool reduced);

} // namespace solvers
