#pragma once

#include "algebra/Checked.h"
#include "algebra/Defaults.h"
#include "algebra/Enumerations.h"
#include "algebra/Equations.h"
#include "algebra/Monomial.h"
#include "algebra/Polynomial.h"
#include "algebra/Polynomial_XL.h"
#include "algebra/Rational.h"
#include "display/Items.h"

#include <cstdint>
#include <string>

namespace display {

// Algebra values written as items. Styles: fraction writes a fractional coefficient as a small signed
// fraction before the variable; rational_fraction (the default) stacks numerator, variable and
// exponent over the denominator; decimal writes the coefficient in "%.8g" (C locale). Joins written
// with "🖇" and "^" are black and every tag is "anon". A later term of a sum is written after the sign
// of its value (termSign), as its magnitude (termMagnitude); one whose numerator or denominator is the
// most negative integer has no magnitude to write: the renderers throw algebra::OverflowError there.

// The whole polynomial (its last group). A polynomial without groups, or one whose factors point at
// a group that does not exist or lead back to a group being drawn, gives the message "unexpected
// error" instead.
DisplayItem displayItem(const algebra::Polynomial_XL& polynomial,
                        algebra::Style style = algebra::Style::rational_fraction);

// One group, factors drawn in brackets with their groups rendered the same way. A group without terms
// gives an item with no rows. A group index outside the polynomial, or a factor pointer that is, or
// that leads back to a group being drawn, gives the message "unexpected error".
DisplayItem groupItem(const algebra::Polynomial_XL& polynomial, std::uint64_t group, algebra::Style style);

// The operator written before a later term of a sum: "−" (U+2212) when the coefficient's value is
// negative (numerator and denominator of opposite signs, so 1/−7 is negative and −2/−2 is not; with the
// denominator 0, the numerator's sign), "+" otherwise.
std::string termSign(const algebra::Rational& coefficient);

// The monomial written after that operator: its coefficient as |numerator| over |denominator|, every
// other field (colours included) kept. A numerator or denominator that is the most negative integer
// throws algebra::OverflowError.
algebra::Monomial termMagnitude(algebra::Monomial monomial);

// A monomial: its coefficient with its variable and exponent.
DisplayItem coefficientItem(const algebra::Monomial& monomial, algebra::Style style);

// A term's monomial with the rational_fraction layout written directly: sign, |numerator|
// (left out when it is 1 before a variable), variable and superscript exponent as separate texts,
// stacked over the denominator with a bar in the numerator's colour. Other styles: coefficientItem.
DisplayItem rationalFractionText(const algebra::Term& term, algebra::Style style);

// One rational. With the flag false a denominator of 1 is written as a plain integer.
DisplayItem displayItem(const algebra::Rational& value, bool writeDenominatorOne = algebra::defaultFalse(),
                        algebra::Style style = algebra::Style::rational_fraction);

// Both sides joined by the relation in its colour; "unexpected error" when a side has no groups.
DisplayItem displayItem(const algebra::Polynomial_Equation_XL& equation, algebra::Style style);

// The signed text of one term ("+" or "-" first, ASCII): a coefficient of 1 or -1 before a variable is
// left out unless writeOne is set; exponents other than 0 and 1 follow as a superscript digit ("..."
// above 9). (-1, 0) "-1"; (1, 1) "+x"; (-3, 2) "-3x²".
std::string termText(std::int64_t coefficient, std::int64_t exponent = 0, const std::string& variable = "x",
                     bool writeOne = algebra::defaultFalse());

} // namespace display
