#pragma once

#include "algebra/Enumerations.h"
#include "algebra/Equations.h"
#include "algebra/Monomial.h"
#include "display/Items.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The rewrites with which the quadratic writers tidy an equation before their method steps: the
// square terms that cancel across the equals sign, and the equation brought to descending powers with
// 0 on the right. Pure functions on values; equations built here carry the input's relation with a
// black relation colour unless said otherwise. A side that would be left empty holds the zero term.
namespace solvers {

// Numerator not 0 and exponent above 0: the terms that name the equation's letter.
bool isNonZeroVariableTerm(const algebra::Monomial& term);

// The letter of the equation, as the quadratic titles and closing steps name it: that of the first
// term, left side then right side, with a non-zero numerator and a positive exponent; x when there is
// none. (A term of exponent 1 alone would miss the letter of y² − 4 = 0.)
char equationLetter(const algebra::PolyEquation& equation);

// A fold step: count + 1 for a term of exponent above 1, count otherwise.
std::int64_t countSquareTerms(std::int64_t count, const algebra::Monomial& term);

// When the first square term of each side has the same coefficient in value (the letters are not
// compared), both sides without their square terms; absent otherwise.
std::optional<algebra::PolyEquation> cancellingSquareTerms(const algebra::PolyEquation& equation);

struct DescendingPowers {
    // The input unchanged, then the forms that lead to descending powers with 0 on the right.
    std::vector<algebra::PolyEquation> forms;
    // "exchange sides for convenience" or "left hand side for convenience", when the sides move.
    std::optional<std::string> note;
};

// Absent when the right side is 0 and the left side already in descending powers. With 0 on the left
// the sides are exchanged (the right side sorted first when it needs it); with neither side 0 every
// term goes to the left, like powers added and those that sum to 0 dropped. The relation is never
// flipped. A zero denominator throws std::invalid_argument; a sum that does not fit throws
// algebra::OverflowError.
std::optional<DescendingPowers> arrangedByDescendingPowers(const algebra::PolyEquation& equation);

// The rows so far followed by the form's row in the style (the fold of the forms of one step).
display::StepItems appendingEquationRow(display::StepItems rows, const algebra::PolyEquation& form,
                                        algebra::Style style);

} // namespace solvers
