#pragma once

#include "algebra/Enumerations.h"
#include "algebra/Equations.h"
#include "display/Items.h"
#include "solvers/WriterOptions.h"
#include "solvers/linear/LinearOutcome.h"

#include <optional>

namespace solvers {

// The worked solution of a linear equation or inequality whose sides may hold brackets, fractions and
// decimals. The bracket phase shows one rewrite per step ("simplify", "clear fractions", then rounds of
// "combine simple like terms" and "distribute to remove (  )"), each step below the equations left
// behind; the plain equation then goes to linearStepEngine, whose steps follow with those lines in
// front; "😎" closes with the normal form and the outcome. An equation without brackets goes to the
// engine unchanged. Only detailSteps and detailComments are filled.
//
// Input the steps cannot work with is answered by one step titled "oops" (whatever embedded says): a
// zero denominator ("division by zero", "please correct"), a side without groups or a bracket that
// names no group below its own (the row reads "unexpected error"), terms in a second letter ("please
// correct") or of a degree above 1 counted through their brackets ("higher degree polynomial",
// OneUnknown.h), a row whose numbers do not fit in 64 bits ("numbers too large to work with"; the solve
// step's quotient is reduced first and written unreduced only when that fits too), and an equation
// whose solution would be too long to write or to read ("too long to work with": every step repeats the
// lines before it, so twenty brackets side by side or nested thirty deep are past it). That refusal is
// made after a few cheap rewrites, before any line is drawn; time and memory stay within some tens of
// milliseconds and megabytes.
display::StepData solveLinearBracketed(const WriterOptions& options,
                                       const algebra::Ext_polyEquation& equation);

// The same with the options in the order of the solver's long signature.
display::StepData solveLinearBracketed(algebra::Technique technique, bool highlight, bool embedded,
                                       algebra::Style style, algebra::Method method,
                                       bool clearBracketFractions, bool clearFractions,
                                       const algebra::Ext_polyEquation& equation);

// The outcome of the same bracket phase, without steps: (value, relation, status). nullopt for the input
// solveLinearBracketed answers with "oops" with both clearing options off. With a clearing option on, the
// writer may refuse input answered here as well: "clear fractions" shows the sides multiplied by the lcm
// of their denominators, which need not fit in 64 bits when the outcome does.
std::optional<LinearOutcome> solveLinearBracketedSilently(const algebra::Ext_polyEquation& equation);

} // namespace solvers
