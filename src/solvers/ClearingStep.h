#pragma once

#include "algebra/Enumerations.h"
#include "algebra/Equations.h"
#include "display/Items.h"

#include <string>

// The step that clears the fractions (or decimals) of an equation by multiplying both sides by the lcm
// N of its denominators, written alike by the linear engine and the factorisation writer.
namespace solvers {

struct ClearingStep {
    // The step's own rows, shown under the running lines: the equation with its denominators marked,
    // N(…) = N(…) with N marked, the cleared equation, two BLANK rows and the note. When N is 1 (only
    // denominators 1 and −1) just the equation and the cleared one.
    display::StepItems rows;
    // What the running lines gain: the equation, and N(…) = N(…) in black when N is not 1.
    display::StepItems runningLines;
    algebra::PolyEquation cleared;
    // "clear decimals" in the decimal style, "clear fractions" otherwise.
    std::string title;
};

// The marks are red with highlight and black without. The note names N as the lcm of the
// denominators; in the decimal style a power of ten is named by its decimal places instead. A zero
// denominator throws std::invalid_argument; a product that does not fit throws algebra::OverflowError.
ClearingStep clearingStep(algebra::Style style, bool highlight, const algebra::PolyEquation& equation);

} // namespace solvers
