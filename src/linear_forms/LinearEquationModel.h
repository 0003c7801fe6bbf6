#pragma once

#include "algebra/Enumerations.h"
#include "algebra/Polynomial.h"
#include "algebra/Rational.h"
#include "algebra/Vocabulary.h"
#include "display/Items.h"
#include "linear_forms/Linear_equation.h"

#include <map>
#include <string>

namespace linear_forms {

// The coefficient of each letter of one side of a template.
using SideCoefficients = std::map<char, algebra::Rational>;

// A linear equation or inequality posed as a template of the catalogue with a coefficient for each
// of its letters, and the choices of how it is solved and shown. A plain value: every field may be
// read and written. The coefficients are used exactly as given (unreduced, colours and all).
struct LinearEquationModel {
    // The template with "?" for the relation; spaces are allowed and dropped for the catalogue key.
    std::string format;
    SideCoefficients coefficients_LHS;
    SideCoefficients coefficients_RHS;
    algebra::Relation relation;
    algebra::Technique technique;
    algebra::Style style;
    algebra::Method method;

    LinearEquationModel(std::string format, SideCoefficients coefficients_LHS,
                        SideCoefficients coefficients_RHS, algebra::Relation relation,
                        algebra::Technique technique, algebra::Style style, algebra::Method method);

    // The worked solution of the equation the model poses, by the bracketed linear solver (changes
    // in red, opening and closing steps, fractions cleared inside and outside brackets), with the
    // parameters ["?"]. A template outside the catalogue, or a side lacking the coefficient of one of
    // its letters, is answered by one black "unexpected error" message titled "database issue".
    display::StepData solve() const;

    // One side built from the catalogue's term texts: group by group and term by term, in order,
    // each coefficient as given. Reads none of the model's fields. A letter missing from the
    // coefficients, a term text of another form, or a bracket index that is not an earlier group of
    // the side throws std::invalid_argument.
    algebra::Ext_polynomial sidePolynomial(const TermGroups& groups, const SideCoefficients& coefficients,
                                           algebra::Var variable) const;
};

} // namespace linear_forms
