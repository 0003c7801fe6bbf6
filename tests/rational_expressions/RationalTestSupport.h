#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "algebra/Polynomial_XL.h"
#include "rational_expressions/Rational_Expression.h"
#include "support/AlgebraTestSupport.h"
#include "support/Flatten.h"

// Builders and readers for quotient tests: sides written group by group, expressions read as their
// flattened drawing with colours, and exact values at sample points.
namespace ratexpr_test {

using algebra::Color;
using algebra::Factor;
using algebra::Polynomial_XL;
using algebra::Rational;
using algebra::Term_XL;
using algebra_test::describe;
using algebra_test::single;
using algebra_test::term;
using rational_expressions::Derivation;
using rational_expressions::Group;
using rational_expressions::Rational_Expression;

inline Factor F(std::uint64_t pointer, std::uint64_t exponent = 1) {
    return Factor(pointer, exponent);
}

// A side given group by group, the root last.
inline Polynomial_XL side(std::vector<Group> groups) {
    return Polynomial_XL(std::move(groups));
}

// The one-term group c·x^e.
inline Group mono(std::int64_t c, std::uint64_t e = 0) {
    return {term(c, e)};
}

inline Rational_Expression quotient(Polynomial_XL numerator, Polynomial_XL denominator) {
    return Rational_Expression(std::move(numerator), std::move(denominator));
}

// Every derivation of the quotient, by name, for the sweeps.
using Member = Derivation (Rational_Expression::*)() const;
struct NamedDerivation {
    const char* name;
    Member member;
};
const std::vector<NamedDerivation>& everyDerivation();

// One row of a derivation's case table: the drawn entries it answers, or {"absent"}.
struct DerivationCase {
    const char* name;
    Rational_Expression expression;
    std::vector<std::string> expected;
};

inline void PrintTo(const DerivationCase& c, std::ostream* os) {
    *os << c.name;
}

// The drawn text of an expression, always as a fraction: "{red:x + 1}/3".
std::string text(const Rational_Expression& expression);
// The drawn texts of a derivation's entries, or {"absent"}.
std::vector<std::string> texts(const Derivation& derivation);
// The structure of both sides: "[x, 1] [2·F(0,1)] / [3]".
std::string structure(const Rational_Expression& expression);

// The exact value of a side (its root) at x; absent when a coefficient or a power is undefined.
std::optional<Rational> valueAt(const Polynomial_XL& side, const Rational& x);
// The value of the quotient at x; absent when either side is undefined or the denominator is 0.
std::optional<Rational> valueAt(const Rational_Expression& expression, const Rational& x);
// Empty when the two expressions agree at every sample point where both are defined and fit in 64
// bits (and at least one such point exists), and when each numerator times the other denominator
// expands to the same polynomial; otherwise what differs.
std::string valueMismatch(const Rational_Expression& before, const Rational_Expression& after);

// Where a group of either side still holds like terms, two terms without factors of one power of the
// letter or two constants: "" when none does, otherwise the side, the group and the power.
std::string likeTermsLeft(const Rational_Expression& expression);

// What keeps a quotient, its sides multiplied out, from lowest terms: "" when nothing; otherwise a
// factor of positive degree the sides share ("common factor of degree 2"), a fraction among a side's
// coefficients ("fractions inside a side"), or a whole number dividing every coefficient of both
// sides ("common whole number 3"). The polynomials' greatest common divisor is found by Euclid's
// algorithm over the integers modulo primes near 2³¹: coprime there (the prime dividing neither
// leading coefficient) is coprime over the rationals. Sides whose numbers pass 64 bits once multiplied
// out throw algebra::OverflowError.
std::string sharedFactor(const Rational_Expression& expression);

} // namespace ratexpr_test
