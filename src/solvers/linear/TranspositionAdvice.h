#pragma once

#include "algebra/Enumerations.h"
#include "algebra/Equations.h"

#include <optional>
#include <string>
#include <vector>

namespace solvers {

// The equations of the step that gathers the variable terms on one side, and its advice.
struct TranspositionAdvice {
    // In display order; the engine continues from the last one.
    std::vector<algebra::PolyEquation> forms;
    // Empty when there is no advice.
    std::string advice;
};

// Whether and how the linear engine moves its variable terms (exponent 1) to one side.
//
// Both sides hold one: they are collected on the left unless the left coefficient is the smaller
// (d = a − b negative). With constants on both sides and d negative, the standard method still
// collects on the left and advises the alternative, while the smart method collects on the right, or,
// with the draw r = 1 of 1…5 from algebra::randomSource(), exchanges the sides first. Without
// constants on both sides the terms go to the side without a constant (the left when neither has
// one). Only the right side holds one, negative and beside a constant: taken to the left by the smart
// method, and by the standard method only when the left side is 0. Otherwise absent.
//
// With highlight the moved term and its negated copy are red (all four colours); the last form is
// black with like terms combined. Only the smart method with d negative and constants on both sides
// draws. A zero denominator in a variable coefficient throws std::invalid_argument; negating the
// smallest Int throws algebra::OverflowError.
std::optional<TranspositionAdvice> transpositionAdvice(algebra::Technique technique, bool highlight,
                                                       algebra::Method method,
                                                       const algebra::PolyEquation& equation);

} // namespace solvers
