#pragma once

#include "algebra/Enumerations.h"
#include "algebra/Equations.h"

#include <optional>

namespace solvers {

// The solutions of a quadratic equation, the smaller first, and how many there are. Both are present
// for every status but none, where both are absent; a repeated root is reported twice.
struct QuadraticSolutions {
    std::optional<algebra::Quadratic_solution> first;
    std::optional<algebra::Quadratic_solution> second;
    algebra::Quadratic_status status = algebra::Quadratic_status::none;
};

// The exact solutions of LHS − RHS = 0 read as a·v² + b·v + c = 0: the coefficients of exponent 2, 1
// and 0 of both sides are summed (other exponents, the letters and the relation are not read), cleared
// of fractions with the sign making the square coefficient positive, and classified by the
// discriminant. A rational solution has b = 0/1 and c = 0; an irrational one a radicand c ≥ 2 without
// square factor. a and b are in lowest terms with a positive denominator, black.
//
// A coefficient with denominator 0, or a square coefficient that sums to 0, throws
// std::invalid_argument; a number on the way that does not fit in 64 bits throws algebra::OverflowError.
QuadraticSolutions solveQuadratic(const algebra::PolyEquation& equation);

} // namespace solvers
