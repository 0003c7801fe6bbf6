#pragma once

#include "algebra/Equations.h"
#include "algebra/Polynomial.h"

#include <string>

// Bracketed expressions written as their groups, top level last: "[x, 1], [2·[0], -1/2x, 3y²]".
// A term is an optional coefficient as stored (n or n/d, either signed; "-" alone is -1), an optional
// letter with an optional exponent ("x", "x^2"), and for a bracket "·[i]" naming its group. Every colour
// is black.
namespace solvers::testing {

algebra::Ext_polynomial groups(const std::string& text);
// The same notation back; coefficients as stored, "1" and "-" left out before a letter of a plain term.
std::string groupsText(const algebra::Ext_polynomial& expression);

algebra::Ext_polyEquation equation(const std::string& lhs, algebra::Relation relation,
                                   const std::string& rhs);
// "lhs REL rhs" in the groups notation, relation by its raw text.
std::string equationText(const algebra::Ext_polyEquation& equation);

} // namespace solvers::testing

#include "algebra/Rational.h"

namespace solvers::testing {

// The value of the expression's top level with every letter taken as x (exact; a bracket term is its
// multiplier times the value of its group).
algebra::Rational valueAt(const algebra::Ext_polynomial& expression, const algebra::Rational& x);

} // namespace solvers::testing
