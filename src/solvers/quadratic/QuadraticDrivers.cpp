/*
 * Routes a quadratic equation to the formula, completing-the-square or factorisation writer
 * according to the chosen method. The long overload packs its flags into WriterOptions and then
 * uses the same dispatch.
 */
#include "solvers/quadratic/QuadraticDrivers.h"

namespace solvers {

display::StepData solveQuadraticSteps(algebra::Quadratic_method method, const WriterOptions& options,
                                      const algebra::PolyEquation& equation) {
    switch (method) {
    case algebra::Quadratic_method::formula:
        return quadraticByFormulaSteps(options, equation);
    case algebra::Quadratic_method::complete_the_square:
        return quadraticByCompletingSquareSteps(options, equation);
    case algebra::Quadratic_method::factor:
        // Factor, and any value outside the three named cases, falls through to factorisation
        // after the switch.
        break;
    }
    return quadraticByFactorisationSteps(options, equation);
}

display::StepData solveQuadraticSteps(algebra::Quadratic_method method, algebra::Technique technique,
                                      bool highlight, bool embedded, algebra::Style style,
                                      algebra::Method stepMethod, bool clearFractions,
                                      const algebra::PolyEquation& equation) {
    return solveQuadraticSteps(
        method, writerOptions(technique, highlight, embedded, style, stepMethod, clearFractions), equation);
}

} // namespace solvers
