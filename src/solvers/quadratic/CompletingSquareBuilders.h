#pragma once

#include "algebra/Enumerations.h"
#include "algebra/Equations.h"
#include "display/Items.h"

#include <optional>
#include <vector>

// The contents of the method steps of completing the square, for an equation already arranged as
// a·v² + b·v + c = 0: dividing by the square coefficient, moving the constant to the right, completing
// the square and taking the square root. The builders return equations and items; the writer turns
// them into steps. The letter v is read from the left side's terms. Red marks the number being worked
// on, blue what is added to both sides, whatever the highlight option; everything else is black, and
// every equation built has a black relation colour.
//
// Bad input (an empty side, a square coefficient 0, a constant that is not a rational square where
// the solutions are rational) throws std::invalid_argument; a number that does not fit in 64 bits
// throws algebra::OverflowError.
namespace solvers {

struct SquareCoefficientDivision {
    // The equation with its square coefficient red.
    algebra::PolyEquation before;
    // (1/a)(left side) relation (1/a)(right side), the multiplier red.
    algebra::Ext_polyEquation bracketForm;
    // The left side divided by a, black; the right side as it was.
    algebra::PolyEquation after;
    // "divide both sides by  " a and "or multiply by  " 1/a, red, always in the fraction style.
    display::StepItems notes;
};

// Absent when the square coefficient (the left side's first term) is 1 in value (3/3 counts).
std::optional<SquareCoefficientDivision> completingSquareDivideStep(const algebra::PolyEquation& equation);

// [the equation with its constant red, the equation with that constant moved to the right, negated and
// red]; absent when the left side's last term is not a constant. The right side of the second form is
// the moved constant alone: the writer moves it only from an equation whose right side is 0.
std::optional<std::vector<algebra::PolyEquation>> movingConstantRight(const algebra::PolyEquation& equation);

struct CompletedSquare {
    // [the equation with its v coefficient red, both sides with the square of half of it added in blue].
    std::vector<algebra::PolyEquation> rows;
    // (v + h)² = k: the left side's groups [v, h] (h red) and [1·(group 0)²], the right side k black.
    algebra::Polynomial_Equation_XL square;
    // "halve v coefficient from  p  to  h" red, "square to  s , add to both sides" blue, "complete the
    // square" black; the numbers in the style given.
    display::StepItems notes;
};

// From v² + p·v = q (or 0 on the right); absent when the left side's last term is not of exponent 1.
std::optional<CompletedSquare> completingSquareStep(algebra::Style style, const algebra::PolyEquation& equation);

// The lines of "square root and solve" from v² + p·v = q or v² = q (never the completed square):
// "negative RHS, no solution"; or v + h = 0 (when h ≠ 0) and v = −h; or v + h = ±√k in red, then
// v = −h ± r for rational roots with h ≠ 0, then the solutions line.
display::StepItems squareRootSolveStep(algebra::Style style, const algebra::PolyEquation& equation);

// The rows so far followed by the form's row in the style, the form recoloured black.
display::StepItems appendingBlackEquationRow(display::StepItems rows, const algebra::PolyEquation& form,
                                             algebra::Style style);

} // namespace solvers
