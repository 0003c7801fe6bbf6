#pragma once

#include "algebra/Equations.h"
#include "display/Items.h"

// The one step of the formula method, "substitute in formula and solve", written by
// quadraticByFormulaSteps (QuadraticDrivers.h) between the frame's opening and closing steps.
namespace solvers {

// The lines of the step for an equation arranged as a·v² + b·v + c = 0 (the left side's first term the
// square term, each power at most once; the right side is not read): the equation, the general
// formula, the values of a, b and c, the formula with them put in and the solutions, fourteen or
// fifteen lines, all in the fraction style. With highlight a is red, b blue and c gray wherever they
// appear, a missing b or c (0) included; everything else is black.
//
// A left side without terms throws std::invalid_argument, as does a square coefficient of 0 (the
// solver's refusal); a number that does not fit in 64 bits throws algebra::OverflowError.
display::StepItems formulaDisplay(bool highlight, const algebra::PolyEquation& equation);

} // namespace solvers
