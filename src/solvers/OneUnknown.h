#pragma once

#include "algebra/Equations.h"

#include <optional>
#include <string>

// What every equation writer of this folder checks before its first working step: the writers solve
// for one unknown, so an equation whose terms name two letters has no answer they could write, and the
// linear writers have no step for a power of the unknown above 1. Terms of numerator 0 are not read
// (0y in an equation in x is no second letter), and the letter of a constant is never read.
namespace solvers {

// Terms of non-zero numerator and positive exponent in more than one letter.
bool hasSecondLetter(const algebra::PolyEquation& equation);

// The message (OopsStep.h) with which a linear writer refuses the equation: kPleaseCorrectMessage for a
// second letter, then kHigherDegreeMessage for a term of non-zero numerator and exponent above 1;
// nullopt when it is linear in one letter.
std::optional<std::string> linearRefusal(const algebra::PolyEquation& equation);

// The same for a bracketed equation, its products read through the brackets: y(x + 1) names two letters
// and x(x + 1) has degree 2, whatever later steps would cancel. A bracket that names no group below its
// own is not read (the writer refuses it before).
std::optional<std::string> linearRefusal(const algebra::Ext_polyEquation& equation);

} // namespace solvers
