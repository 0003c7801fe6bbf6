#pragma once

#include "algebra/Enumerations.h"
#include "algebra/Equations.h"
#include "algebra/Polynomial.h"
#include "display/Items.h"

// The display rows of plain sides and equations: values drawn exactly as held, nothing computed.
namespace solvers {

// The first term with its own sign, every later one after "+" or "−" (by the sign of its value, so
// x/−7 reads "− 1⁄7x"; 0 takes "+") in that term's numerator colour, written as its magnitude. Monomials are
// written by display::coefficientItem in the style. A side without terms is written as the zero term,
// "0".
display::DisplayItem displayRow(algebra::Style style, const algebra::Polynomial& polynomial);

// N(left side) relation N(right side): both factors in factor_color, brackets and relation black.
display::DisplayItem displayRow(algebra::Style style, const algebra::PolyEquation::PolyEquationClear& clear);

// The rows of both sides joined by the relation in the equation's relation colour.
display::DisplayItem displayRow(algebra::Style style, const algebra::PolyEquation& equation);

// The rows of `more` moved to the end of `items`, in their order.
void appendAll(display::StepItems& items, display::StepItems more);

} // namespace solvers
