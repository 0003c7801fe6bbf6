#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "algebra/Polynomial_XL.h"
#include "algebra/Vocabulary.h"

// Builders, printers and an expander for algebra values in tests.
namespace algebra_test {

using algebra::Factor;
using algebra::Polynomial_XL;
using algebra::Rational;
using algebra::Term_XL;

// A term c·x^e with optional factors, colours black.
Term_XL term(std::int64_t coefficient, std::uint64_t exponent, std::vector<Factor> factors = {});
Term_XL term(const Rational& coefficient, std::uint64_t exponent, std::vector<Factor> factors = {});
// One group of plain terms given as (coefficient, exponent) pairs.
std::vector<Term_XL> group(const std::vector<std::pair<std::int64_t, std::uint64_t>>& terms);
Polynomial_XL single(const std::vector<std::pair<std::int64_t, std::uint64_t>>& terms);

// Structural text: groups in brackets, terms separated by ", ", factors as ·F(pointer,exponent).
// For example "[2x, 1] [x, -3] [1·F(0,1)·F(1,1)]".
std::string describe(const Polynomial_XL& polynomial);
std::string describe(const Term_XL& term);
std::string describe(const algebra::Monomial& monomial);
// The drawn form of the root group with every factor's group in brackets: "(2x + 1)(x - 3)".
std::string drawn(const Polynomial_XL& polynomial);

// The value of the polynomial (its root group) multiplied out, as exponent → reduced coefficient,
// zero coefficients left out. Variables are not told apart.
std::map<std::uint64_t, Rational> expand(const Polynomial_XL& polynomial);
// The product of two expansions, zero coefficients left out.
std::map<std::uint64_t, Rational> multiply(const std::map<std::uint64_t, Rational>& a,
                                           const std::map<std::uint64_t, Rational>& b);
// Readable text of an expansion, highest power first: "2x^2 - 7x + 3"; "0" when empty.
std::string expansionText(const std::map<std::uint64_t, Rational>& expansion);
std::string expanded(const Polynomial_XL& polynomial);

// Every colour that a polynomial carries, each once, by raw name ("black", "red").
std::vector<std::string> coloursOf(const Polynomial_XL& polynomial);

// Whether `left relation right` holds for two exact values.
bool relationHolds(const Rational& left, algebra::Relation relation, const Rational& right);

} // namespace algebra_test
