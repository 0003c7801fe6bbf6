#pragma once

#include "algebra/Enumerations.h"
#include "algebra/Equations.h"
#include "display/Items.h"
#include "solvers/quadratic/QuadraticSolutions.h"

#include <optional>

namespace solvers {

// One solution a + b·√c as a black item, every part that is 0 or 1 left out:
//   decimal            the value in "%.8g";
//   fraction           a and b as separate numbers (a signed fraction where not whole), the root after b,
//                      the sign of b as the operator between the parts when a is not 0;
//   rational_fraction  one fraction over the common denominator of a and b, whole numbers in its top.
// The radicand is written as it is held. Denominators must not be 0; a scaled numerator that does not
// fit in 64 bits throws algebra::OverflowError.
display::DisplayItem text(const algebra::Quadratic_solution& solution,
                          algebra::Style style = algebra::Style::fraction);

// The solutions as one row: "v = " and the first; with a second, " or ", "v = " and the second; each
// solution written by text in the style.
display::DisplayItem solutionRow(char letter, const algebra::Quadratic_solution& first,
                                 const std::optional<algebra::Quadratic_solution>& second,
                                 algebra::Style style);

// The row of the solutions a step shows for their status: the repeated solution once, two distinct
// ones both; rational solutions in the fraction style, irrational ones in irrationalStyle. Absent when
// there is no solution.
std::optional<display::DisplayItem> solutionsRow(char letter, const QuadraticSolutions& solutions,
                                                 algebra::Style irrationalStyle);

} // namespace solvers
