#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "algebra/Vocabulary.h"

namespace algebra {

// An exact fraction of two 64-bit integers with three display colours.
//
// A Rational holds exactly what it was constructed with: 6/−4, 0/7 and 3/0 are legal stored
// values and nothing is reduced on construction. Only the arithmetic operations bring a result
// to lowest terms with a positive denominator (zero is 0/1), always with black colours. A value
// with denominator 0 is undefined: operations that need such a denominator answer nullopt.
//
// operator== is cross-multiplication (a·d == c·b) with no test for zero denominators, so
// 1/0 == 2/0 and 0/0 == 3/4 hold on purpose; isEqual(to, strict) is the careful comparison.
// operator< is isLessThan, false whenever a denominator is 0.
//
// Arithmetic that does not fit in 64 bits throws OverflowError (Checked.h).
struct Rational {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
    Color numerator_color = Color::black;
    Color denominator_color = Color::black;
    Color bar_color = Color::black;

    Rational() = default;
    Rational(std::int64_t numerator, std::int64_t denominator);
    Rational(std::int64_t numerator, std::int64_t denominator, Color numerator_color, Color denominator_color,
             Color bar_color);
    Rational(std::int64_t numerator, std::int64_t denominator, Color color);
    // A copy of the value with all three colours set to color.
    Rational(const Rational& value, Color color);
    // A plain decimal numeral: optional sign, digits, at most one "." (at most 18 decimals).
    // "2.50" gives 25/10, "-0.125" −125/1000, "3.0" 3/1, "-05" −5/1. Any other text (exponents,
    // "inf", "nan", hex, too many decimals, too large) gives 0/1.
    explicit Rational(std::string_view decimalString);

    Rational coloured(Color color) const;
    Rational uncoloured() const;

    // (a·c)/(b·d); absent when b·d = 0. reduce false: only the sign of b·d is moved to the top.
    std::optional<Rational> multiplied(const Rational& by, bool reduce = true) const;
    // self × (d/c); absent when d = 0 or b·c = 0.
    std::optional<Rational> divided(const Rational& by, bool reduce = true) const;
    std::optional<Rational> adding(const Rational& other) const;
    std::optional<Rational> subtracting(const Rational& other) const;
    std::optional<Rational> negated() const;
    std::optional<Rational> reduced() const;
    // b/a in lowest terms with positive denominator; absent when a = 0 or b = 0.
    std::optional<Rational> reciprocal() const;
    std::optional<Rational> negativeReciprocal() const;

    // False when either denominator is 0; strict: same stored numerator and denominator.
    bool isEqual(const Rational& to, bool strict = false) const;
    bool isLessThan(const Rational& other) const;
    // Absent when the denominator is 0.
    std::optional<bool> isNegative() const;
    std::optional<bool> isPositive() const;
    std::optional<bool> canBeSimplified() const;
    bool isInteger(bool reduced) const;
    bool hasRationalSquareRoot() const;

    friend bool operator==(const Rational& lhs, const Rational& rhs);
    friend bool operator<(const Rational& lhs, const Rational& rhs) { return lhs.isLessThan(rhs); }
    friend bool operator>(const Rational& lhs, const Rational& rhs) { return rhs.isLessThan(lhs); }
    friend bool operator<=(const Rational& lhs, const Rational& rhs) { return !rhs.isLessThan(lhs); }
    friend bool operator>=(const Rational& lhs, const Rational& rhs) { return !lhs.isLessThan(rhs); }
};

// c raised to a non-negative power by repeated reduced products (c⁰ = 1), black; absent for an
// undefined value.
std::optional<Rational> rationalPower(const Rational& c, std::uint64_t exponent);

} // namespace algebra
