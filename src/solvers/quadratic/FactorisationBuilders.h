#pragma once

#include "algebra/Equations.h"
#include "algebra/Monomial.h"

#include <optional>
#include <string>
#include <vector>

// The contents of the method steps of factorisation, for an equation polynomial = 0 (or 0 = polynomial)
// with whole coefficients in descending powers: the common factor taken out, the polynomial as a
// product of linear factors built from the solutions, and the zero-product rule. The builders return
// equations and texts; the writer draws them. Every equation built keeps the given relation with a
// black relation colour unless a rule recolours it.
//
// The letter of the factors and solved forms is the equation's letter: the first term, left side then
// right side, with a non-zero numerator and a positive exponent; x when there is none.
//
// Bad input throws std::invalid_argument: a polynomial without terms or with coefficients that are not
// whole, one of only zero numerators for the common factor; for the two builders that solve, no square
// term, and for the product no side that is 0. A number that does not fit in 64 bits (the sign change of
// the common factor, a negated numerator, the product of two denominators, the discriminant) throws
// algebra::OverflowError.
namespace solvers {

// Numerator not 0 and exponent 1.
bool isNonZeroLinearTerm(const algebra::Monomial& term);

struct FactorisedEquation {
    // The equation with the polynomial's coefficients red; g (red) times the bracketed quotient; the
    // quotient alone. The zero side stays on its own side.
    std::vector<algebra::Ext_polyEquation> forms;
    // gcdStepText of g.
    std::optional<std::string> note;
};

// g = the gcd of the polynomial's numerators, negated when its first numerator is negative. Absent when
// neither side is 0, when g is 1, or when the polynomial has no constant term.
std::optional<FactorisedEquation> factorisedEquationDisplay(const algebra::PolyEquation& equation);

// The polynomial as the product of the linear factors q·v − p of its rational solutions p/q, in order
// of (denominator, |numerator|, numerator), or k·v times the other factor when one solution is 0; the
// other side 0. Absent for irrational solutions, no solution and the repeated solution 0.
std::optional<algebra::Polynomial_Equation_XL>
linearFactorsOfSolutions(const algebra::PolyEquation& equation);

// Either the message ("no solution", "factors but not over integers") alone, or the first list and,
// for two distinct solutions, the second: each [factor = 0 marked, solved form]. Marked: every
// coefficient, letter and the relation red with highlight, black without.
struct ZeroProductOutcome {
    std::optional<std::vector<algebra::PolyEquation>> first;
    std::optional<std::vector<algebra::PolyEquation>> second;
    std::optional<std::string> message;
    // The title of the step that shows the message: "no solution", or "no integer factors" for real
    // solutions that are not rational (a learner must not read that x² − 2 = 0 has none).
    std::string messageTitle = {};
};

ZeroProductOutcome zeroProductOutcome(bool highlight, const algebra::PolyEquation& equation);

} // namespace solvers
