#pragma once

#include <cstdint>
#include <optional>

#include "algebra/Rational.h"
#include "algebra/Vocabulary.h"

namespace algebra {

// One term c·v^e. Exponent 0 makes it a constant (its variable then plays no part in equality).
struct Monomial {
    Rational coefficient{};
    std::uint64_t exponent = 0;
    char variable = 'x';
    Color variable_color = Color::black;

    Monomial() = default;
    Monomial(const Rational& coefficient, std::uint64_t exponent, char variable, Color variable_color);
    Monomial(const Rational& coefficient, std::uint64_t exponent, char variable);
    Monomial(const Rational& coefficient, std::uint64_t exponent);

    // Coefficients reduced (or, strict, as stored) and compared; false for a zero denominator.
    bool isEqual(const Monomial& to, bool strict = false) const;
    // Coefficient negated in lowest terms, black; absent for a zero denominator.
    std::optional<Monomial> negated() const;
    // All three coefficient colours and the variable colour set to color.
    Monomial recoloured(Color color) const;

    // Coefficients under Rational ==, equal exponents, and equal variables unless the exponent
    // is 0 (3x⁰ equals 3y⁰). Colours are ignored.
    friend bool operator==(const Monomial& lhs, const Monomial& rhs);
};

} // namespace algebra
