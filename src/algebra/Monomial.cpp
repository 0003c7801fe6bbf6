/*
 * Builds monomials, with x and black as the default variable and colour, and compares, negates and
 * recolours them. The variable matters to equality only when the exponent is non-zero.
 */
#include "algebra/Monomial.h"

#include "algebra/Checked.h"
#include "algebra/Integers.h"

namespace algebra {

Monomial::Monomial(const Rational& coefficient, std::uint64_t exponent, char variable, Color variable_color)
    : coefficient(coefficient), exponent(exponent), variable(variable), variable_color(variable_color) {}

Monomial::Monomial(const Rational& coefficient, std::uint64_t exponent, char variable)
    : Monomial(coefficient, exponent, variable, Color::black) {}

Monomial::Monomial(const Rational& coefficient, std::uint64_t exponent)
    : Monomial(coefficient, exponent, 'x', Color::black) {}

bool Monomial::isEqual(const Monomial& to, bool strict) const {
    // A zero denominator on either side makes the two unequal, even when a monomial is compared
    // with itself. In strict mode the coefficients are compared as stored, so 2/4 and 1/2 differ;
    // otherwise their reduced forms are compared, so those two match.
    if (coefficient.denominator == 0 || to.coefficient.denominator == 0)
        return false;
    bool sameCoefficient;
    if (strict) {
        sameCoefficient = coefficient.numerator == to.coefficient.numerator &&
                          coefficient.denominator == to.coefficient.denominator;
    } else {
        const Rational mine = *coefficient.reduced();
        const Rational theirs = *to.coefficient.reduced();
        sameCoefficient = mine.numerator == theirs.numerator && mine.denominator == theirs.denominator;
    }
    if (!sameCoefficient || exponent != to.exponent)
        return false;
    // With exponent 0 the variable is ignored, so 3 in x equals 3 in y.
    return exponent == 0 || variable == to.variable;
}

std::optional<Monomial> Monomial::negated() const {
    const auto negative = coefficient.negated();
    if (!negative)
        return std::nullopt;
    // The negated monomial always gets a black variable colour, whatever the original's colour
    // was.
    return Monomial(*negative, exponent, variable);
}

Monomial Monomial::recoloured(Color color) const {
    // The coefficient and the variable both take the new colour.
    return Monomial(Rational(coefficient, color), exponent, variable, color);
}

bool operator==(const Monomial& lhs, const Monomial& rhs) {
    // Unlike isEqual, this uses Rational's own ==, and the variable colours are not compared.
    if (!(lhs.coefficient == rhs.coefficient) || lhs.exponent != rhs.exponent)
        return false;
    return lhs.exponent == 0 || lhs.variable == rhs.variable;
}

} // namespace algebra
