#pragma once

#include "algebra/Enumerations.h"
#include "algebra/Equations.h"
#include "algebra/Polynomial.h"
#include "display/Items.h"

#include <cstdint>

// Bracketed expressions and equations written as one line each. Terms are joined by "+" or "−" (U+2212)
// by the sign of the term's value (a multiplier 2/−2 is −1: "− (x + 1)"), the term then written with
// its magnitude, in the colour of the term's numerator; a bracket
// stands beside its multiplier ("🖇") in parentheses of its own colour. In style fraction the whole
// multiplier stands before the bracket; in rational_fraction and decimal only its numerator does, and
// its denominator is set under the bracket as a stacked fraction. Every tag is "anon".
namespace solvers {

// The text that stands for a line or a bracket that cannot be drawn.
inline constexpr char kUnexpectedError[] = "unexpected error";

// Group `group` of the expression, its brackets drawn recursively. An empty group gives an item with no
// rows; a group that does not exist, or a bracket naming a group not below its own, is drawn as
// "unexpected error"; brackets nested more than 2,000 deep make the whole item the message "too long to
// work with". The cost grows with the number of terms drawn, however deep they are nested.
display::DisplayItem displayRows(std::uint64_t group, algebra::Style style,
                                 const algebra::Ext_polynomial& expression);

// Both top-level groups joined by the relation in its colour; the message "unexpected error" (black) in
// place of the whole line when a side has no groups or a bracket that names no group below its own, and
// "too long to work with" when its brackets are nested more than 2,000 deep.
display::DisplayItem displayRow(algebra::Style style, const algebra::Ext_polyEquation& equation);

} // namespace solvers
