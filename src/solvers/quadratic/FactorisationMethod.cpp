#include "solvers/quadratic/QuadraticDrivers.h"
#include "solvers/quadratic/QuadraticFrame.h"

namespace solvers {

// The frame alone so far: the method steps of factorisation are added here.
display::StepData quadraticByFactorisationSteps(algebra::Technique technique, bool highlight, bool embedded,
                                                algebra::Style style, algebra::Method method,
                                                bool clearFractions, const algebra::PolyEquation& equation) {
    const QuadraticOptions options{.technique = technique,
                                   .highlight = highlight,
                                   .embedded = embedded,
                                   .style = style,
                                   .method = method,
                                   .clearFractions = clearFractions};
    return writeQuadraticSteps(options, equation, {.preparation = {}});
}

} // namespace solvers
