#pragma once

#include "algebra/Enumerations.h"
#include "algebra/Equations.h"
#include "display/Items.h"
#include "solvers/WriterOptions.h"

namespace solvers {

// The worked solution of a linear equation or inequality whose sides are plain polynomials: the
// opening step "🤔", the early ending of an equation already (next to) solved, or the stages simplify,
// combine simple like terms, clear fractions or decimals, combine like terms, variable terms to one
// side, constant terms opposite to the variable and the solve step, then the closing step "😎" with
// the outcome. Fills detailSteps and detailComments (one title per step), nothing else.
//
// technique: how terms are moved and the solve step written; highlight: what a step changes is red;
// embedded: no opening step, no closing step and no sign notice, for steps shown inside another
// derivation (an early ending returns its own step alone); style: how coefficients are written;
// method: passed to the advice on moving the variable terms; clearFractions: false never clears.
//
// A zero denominator gives the single step "oops" with "division by zero" and "please correct", terms in
// a second letter the single step "oops" with "please correct", a power of the unknown above 1 (x² = 4)
// the single step "oops" with "higher degree polynomial" (OneUnknown.h), and a number a row must show
// that does not fit in 64 bits the single step "oops" with "numbers too large to work with", embedded or
// not. The solve step forms the value b × 1/a in lowest terms with wide intermediates and writes the
// unreduced product before it only when that fits as well, so the value alone decides. The engine keeps
// nothing between calls.
display::StepData linearStepEngine(const WriterOptions& options, const algebra::PolyEquation& equation);

// The same with the options in the order of the engine's long signature.
display::StepData linearStepEngine(algebra::Technique technique, bool highlight, bool embedded,
                                   algebra::Style style, algebra::Method method, bool clearFractions,
                                   const algebra::PolyEquation& equation);

// The same steps for a caller that writes them inside its own derivation: a number that does not fit
// in 64 bits is thrown as algebra::OverflowError instead of answered by a step of its own, so that the
// caller answers for the whole derivation at once. The refusals still give their "oops" step.
display::StepData linearStepEngineThrowing(const WriterOptions& options,
                                           const algebra::PolyEquation& equation);

} // namespace solvers
