/*
 * Implements Rational's arithmetic, comparisons and decimal parsing. Each arithmetic result is
 * built from products in WideInt and then passed through normalised, which divides by the gcd,
 * fixes the sign and narrows back to 64 bits with checkedNarrow. That narrowing is where a result
 * too large for 64 bits fails. Comparisons cross-multiply in WideInt instead of reducing, so they
 * never narrow.
 */
#include "algebra/Rational.h"

#include <cctype>
#include <string>

#include "algebra/Checked.h"
#include "algebra/Integers.h"

namespace algebra {

namespace {

// x/y divided by gcd(x, y) × the sign of `signSource` (the value that must end up positive), colours
// black. The intermediates are wide, so only a result that does not fit fails. y must not be 0.
Rational normalised(WideInt x, WideInt y, WideInt signSource) {
    // Example: normalised(6, −4, −4) gives g = 2, which is negated to −2 because the sign source
    // is negative, so the result is −3/2.
    WideInt g = wideGcd(x, y);
    if (signSource < 0)
        g = -g;
    return Rational(checkedNarrow(x / g), checkedNarrow(y / g));
}

// x/y in lowest terms with a positive denominator; absent when y is 0.
std::optional<Rational> normalisedOrAbsent(WideInt x, WideInt y) {
    if (y == 0)
        return std::nullopt;
    // The denominator is also the sign source, so the result's denominator ends up positive.
    return normalised(x, y, y);
}

WideInt wideProduct(std::int64_t a, std::int64_t b) {
    return static_cast<WideInt>(a) * b;
}

} // namespace

Rational::Rational(std::int64_t numerator, std::int64_t denominator)
    : numerator(numerator), denominator(denominator) {}

Rational::Rational(std::int64_t numerator, std::int64_t denominator, Color numerator_color,
                   Color denominator_color, Color bar_color)
    : numerator(numerator), denominator(denominator), numerator_color(numerator_color),
      denominator_color(denominator_color), bar_color(bar_color) {}

Rational::Rational(std::int64_t numerator, std::int64_t denominator, Color color)
    : Rational(numerator, denominator, color, color, color) {}

Rational::Rational(const Rational& value, Color color)
    : Rational(value.numerator, value.denominator, color, color, color) {}

Rational::Rational(std::string_view decimalString) {
    // Only plain numerals are read: [+-]? digits with at most one "."; at least one digit.
    std::string_view body = decimalString;
    bool negative = false;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    std::size_t digits = 0;
    std::size_t points = 0;
    for (char ch : body) {
        if (ch == '.') {
            ++points;
        } else if (std::isdigit(static_cast<unsigned char>(ch))) {
            ++digits;
        } else {
            // Returning early keeps the 0/1 set by the member initialisers.
            return;
        }
    }
    if (digits == 0 || points > 1)
        return;

    std::string text(body);
    std::size_t decimals = 0;
    if (points == 1) {
        // Trailing zeros go (they do not change the value); zeros before the point stay.
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        // The stripping stops at the point itself. "3.0" becomes "3." with 0 decimals, and "2.50"
        // becomes "2.5" with 1 decimal.
        decimals = text.size() - text.find('.') - 1;
        // The scale 10^decimals must fit in int64: 10^18 does, 10^19 would not.
        if (decimals > 18)
            return;
        text.erase(text.find('.'), 1);
    }
    std::int64_t value = 0;
    try {
        // Accumulated with its sign, so that the smallest int64 is read too.
        for (char ch : text) {
            const std::int64_t digit = ch - '0';
            // Example "-12": 0·10 − 1 = −1, then −1·10 − 2 = −12.
            value = checkedAdd(checkedMul(value, 10), negative ? -digit : digit);
        }
    } catch (const OverflowError&) {
        return;
    }
    std::int64_t scale = 1;
    for (std::size_t i = 0; i < decimals; ++i)
        scale *= 10;
    numerator = value;
    denominator = scale;
}

Rational Rational::coloured(Color color) const {
    return Rational(*this, color);
}

Rational Rational::uncoloured() const {
    return Rational(numerator, denominator);
}

std::optional<Rational> Rational::multiplied(const Rational& by, bool reduce) const {
    const WideInt x = wideProduct(numerator, by.numerator);
    const WideInt y = wideProduct(denominator, by.denominator);
    if (y == 0)
        return std::nullopt;
    if (reduce)
        return normalised(x, y, y);
    // Without reduction only the sign moves: 1/2 × 3/−4 gives 3/−8, which is stored as −3/8.
    if (y < 0)
        return Rational(checkedNarrow(-x), checkedNarrow(-y));
    return Rational(checkedNarrow(x), checkedNarrow(y));
}

std::optional<Rational> Rational::divided(const Rational& by, bool reduce) const {
    if (by.denominator == 0)
        return std::nullopt;
    // The reciprocal is built unreduced, so a zero numerator in by becomes a zero denominator,
    // which multiplied then reports as absent.
    return multiplied(Rational(by.denominator, by.numerator), reduce);
}

std::optional<Rational> Rational::adding(const Rational& other) const {
    const WideInt x =
        checkedWideAdd(wideProduct(numerator, other.denominator), wideProduct(other.numerator, denominator));
    // a/b + c/d = (a·d + c·b)/(b·d). A zero b or d makes the product 0, so the result is absent.
    return normalisedOrAbsent(x, wideProduct(denominator, other.denominator));
}

std::optional<Rational> Rational::subtracting(const Rational& other) const {
    // a/b + (−c)/d, formed wide so that −c needs no 64-bit home of its own.
    const WideInt x =
        checkedWideAdd(wideProduct(numerator, other.denominator), -wideProduct(other.numerator, denominator));
    return normalisedOrAbsent(x, wideProduct(denominator, other.denominator));
}

std::optional<Rational> Rational::negated() const {
    return normalisedOrAbsent(-static_cast<WideInt>(numerator), denominator);
}

std::optional<Rational> Rational::reduced() const {
    return normalisedOrAbsent(numerator, denominator);
}

std::optional<Rational> Rational::reciprocal() const {
    if (numerator == 0 || denominator == 0)
        return std::nullopt;
    // The old numerator becomes the denominator and also supplies the sign, so it ends up
    // positive. Example: 2/−6 gives x = −6 and y = 2, hence −3/1.
    return normalised(denominator, numerator, numerator);
}

std::optional<Rational> Rational::negativeReciprocal() const {
    if (numerator == 0 || denominator == 0)
        return std::nullopt;
    // Same as reciprocal with the new top negated: 2/−6 gives 6/2, reduced to 3/1.
    return normalised(-static_cast<WideInt>(denominator), numerator, numerator);
}

bool Rational::isEqual(const Rational& to, bool strict) const {
    if (denominator == 0 || to.denominator == 0)
        return false;
    if (strict)
        return numerator == to.numerator && denominator == to.denominator;
    return *this == to;
}

bool Rational::isLessThan(const Rational& other) const {
    // P = a·d − c·b and Q = b·d; the signs are compared without forming P, which might not fit.
    const WideInt ad = wideProduct(numerator, other.denominator);
    const WideInt cb = wideProduct(other.numerator, denominator);
    const WideInt q = wideProduct(denominator, other.denominator);
    // a/b < c/d exactly when P/Q < 0, that is, when P and Q have opposite signs. With a zero
    // denominator Q is 0, so both clauses fail.
    return (ad < cb && q > 0) || (ad > cb && q < 0);
}

std::optional<bool> Rational::isNegative() const {
    if (denominator == 0)
        return std::nullopt;
    // A zero numerator is neither negative nor positive, whatever the sign of the denominator.
    return numerator != 0 && ((numerator < 0) != (denominator < 0));
}

std::optional<bool> Rational::isPositive() const {
    if (denominator == 0)
        return std::nullopt;
    return (numerator > 0 && denominator > 0) || (numerator < 0 && denominator < 0);
}

std::optional<bool> Rational::canBeSimplified() const {
    if (denominator == 0)
        return std::nullopt;
    // A negative denominator always counts as simplifiable, because lowest terms need a positive
    // one; this holds even for 1/−1.
    if (denominator < 0)
        return true;
    return gcd(numerator, denominator) != 1;
}

bool Rational::isInteger(bool reduced) const {
    if (denominator == 0)
        return false;
    if (!reduced)
        return denominator == 1;
    // The zero-denominator case has already returned, so reduced() has a value here. 6/3 gives 2/1
    // and true, while the unreduced test above gives false.
    return this->reduced()->denominator == 1;
}

bool Rational::hasRationalSquareRoot() const {
    if (denominator == 0)
        return false;
    // Reducing first matters: 8/18 becomes 4/9, whose parts are both perfect squares, even though
    // 8 and 18 are not.
    const Rational value = *reduced();
    if (value.numerator < 0)
        return false;
    return exactSquareRoot(value.numerator).has_value() && exactSquareRoot(value.denominator).has_value();
}

std::optional<Rational> rationalPower(const Rational& c, std::uint64_t exponent) {
    std::optional<Rational> result = Rational(1, 1);
    for (std::uint64_t i = 0; i < exponent && result; ++i) {
        result = result->multiplied(c);
        // Once a product is zero every later product stays 0/1, so the loop stops. An absent
        // product also ends the loop.
        if (result && result->numerator == 0)
            break;
    }
    return result;
}

bool operator==(const Rational& lhs, const Rational& rhs) {
    return wideProduct(lhs.numerator, rhs.denominator) == wideProduct(rhs.numerator, lhs.denominator);
}

} // namespace algebra
