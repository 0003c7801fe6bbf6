/*
 * Builds the quotient's drawing, constant test, recolourings and zero-term tidy-up on top of the
 * two sides' own polynomial operations. Drawing checks the size limits before any side reaches the
 * renderer, and the tidy-up checks the shape before reading the sides.
 */
#include "rational_expressions/Rational_Expression.h"

#include <utility>

#include "display/AlgebraItems.h"
#include "display/ItemBuilders.h"
#include "rational_expressions/SideShape.h"

namespace rational_expressions {

using algebra::Color;
using algebra::Monomial;
using algebra::Polynomial_XL;
using algebra::Rational;
using algebra::Term_XL;

// One group holding one factorless term c/1·x^0, so constantSide(1) is the default denominator.
Polynomial_XL constantSide(std::int64_t c) {
    return algebra::singleGroup({Term_XL(Monomial(Rational(c, 1), 0), {})});
}

Rational_Expression::Rational_Expression(Polynomial_XL poly_N, Polynomial_XL poly_D)
    : poly_N(std::move(poly_N)), poly_D(std::move(poly_D)) {}

Rational_Expression::Rational_Expression(Polynomial_XL poly_N, Polynomial_XL poly_D, Color color)
    : poly_N(std::move(poly_N)), poly_D(std::move(poly_D)), color(color) {}

display::DisplayItem Rational_Expression::displayItem(bool alwaysAsFraction) const {
    // The renderer recurses once per level of nesting and draws a shared bracket once per factor: a
    // side past either limit is not handed to it.
    if (side::isTooLongToDraw(*this))
        return display::messageItem("too long to work with");
    const algebra::Style style = algebra::Style::rational_fraction;
    // Unless forced, a denominator equal to the constant 1 is left undrawn: (x + 1)/1 draws as x +
    // 1 alone.
    if (!alwaysAsFraction && poly_D.equalsConstant(1))
        return display::displayItem(poly_N, style);
    return display::joinItems("/", display::displayItem(poly_N, style), display::displayItem(poly_D, style),
                              color);
}

bool Rational_Expression::isConstant(std::int64_t n) const {
    return poly_N.equalsConstant(n) && poly_D.equalsConstant(1);
}

Rational_Expression Rational_Expression::recoloured(Color c) const {
    return Rational_Expression(poly_N.recoloured(c), poly_D.recoloured(c), c);
}

Rational_Expression Rational_Expression::recoloured(Color numerator, Color denominator) const {
    // Only the sides change colour; the bar keeps this quotient's colour, unlike the one-colour
    // overload.
    return Rational_Expression(poly_N.recoloured(numerator), poly_D.recoloured(denominator), color);
}

bool Rational_Expression::hasZeroDenominator() const {
    return poly_N.hasZeroDenominator() || poly_D.hasZeroDenominator();
}

Rational_Expression Rational_Expression::droppingZeroTerms() const {
    // Throws std::invalid_argument naming "droppingZeroTerms" for a malformed side; the
    // two-argument constructor leaves the bar black.
    side::requireWellFormed(*this, "droppingZeroTerms");
    return Rational_Expression(poly_N.droppingZeroTerms(false), poly_D.droppingZeroTerms(false));
}

} // namespace rational_expressions
