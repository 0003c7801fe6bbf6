#pragma once

#include "algebra/Enumerations.h"
#include "algebra/Equations.h"

namespace solvers {

// The equations of the step that moves the constant beside the variable terms to the other side.
struct ConstantTransposition {
    // The equation with the constant to be moved marked.
    algebra::PolyEquation marked;
    // After the move, the added terms marked.
    algebra::PolyEquation moved;
    // The same with the added terms black, ready to be combined.
    algebra::PolyEquation movedPlain;
    bool didMove = false;
};

// The first constant of the side holding a variable term (exponent 1) taken to the other side: with
// transpose it leaves its side, with balance its negation follows it; on the other side the negation
// follows the first constant, or ends the side when it has none. Marking (highlight) colours the three
// coefficient colours red. Every equation is black apart from the marks, relation colour black.
//
// No move is due (didMove false, all three the equation in black) when no side holds both a variable
// term and a constant, and also when both sides hold a variable term: that is for the variable terms'
// own step to settle first. Negating the smallest Int throws algebra::OverflowError.
ConstantTransposition transposingConstants(algebra::Technique technique, bool highlight,
                                           const algebra::PolyEquation& equation);

} // namespace solvers
