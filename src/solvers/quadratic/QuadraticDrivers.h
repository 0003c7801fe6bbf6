#pragma once

#include "algebra/Enumerations.h"
#include "algebra/Equations.h"
#include "display/Items.h"
#include "solvers/WriterOptions.h"

// The quadratic equation solver's entry and its three writers. Each writer returns detailSteps and
// detailComments (one title line per step it writes itself; the linear step engine's steps keep their
// titles) and no parameters. The options are those of QuadraticFrame.h; the frame's answer to input it
// cannot work with holds for every writer.
//
// quadraticByFormulaSteps lives in FormulaMethod.cpp, quadraticByCompletingSquareSteps in
// CompletingSquareMethod.cpp and quadraticByFactorisationSteps in FactorisationMethod.cpp.
namespace solvers {

// The writer of the method, its pair returned unchanged.
display::StepData solveQuadraticSteps(algebra::Quadratic_method method, const WriterOptions& options,
                                      const algebra::PolyEquation& equation);
display::StepData quadraticByFormulaSteps(const WriterOptions& options,
                                          const algebra::PolyEquation& equation);
display::StepData quadraticByCompletingSquareSteps(const WriterOptions& options,
                                                   const algebra::PolyEquation& equation);
display::StepData quadraticByFactorisationSteps(const WriterOptions& options,
                                                const algebra::PolyEquation& equation);

// The same with the options in the order of the writers' long signatures.
display::StepData solveQuadraticSteps(algebra::Quadratic_method method, algebra::Technique technique,
                                      bool highlight, bool embedded, algebra::Style style,
                                      algebra::Method stepMethod, bool clearFractions,
                                      const algebra::PolyEquation& equation);
display::StepData quadraticByFormulaSteps(algebra::Technique technique, bool highlight, bool embedded,
                                          algebra::Style style, algebra::Method method, bool clearFractions,
                                          const algebra::PolyEquation& equation);
display::StepData quadraticByCompletingSquareSteps(algebra::Technique technique, bool highlight,
                                                   bool embedded, algebra::Style style,
                                                   algebra::Method method, bool clearFractions,
                                                   const algebra::PolyEquation& equation);
display::StepData quadraticByFactorisationSteps(algebra::Technique technique, bool highlight, bool embedded,
                                                algebra::Style style, algebra::Method method,
                                                bool clearFractions, const algebra::PolyEquation& equation);

} // namespace solvers
