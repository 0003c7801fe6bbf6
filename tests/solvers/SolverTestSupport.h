#pragma once

#include "algebra/Enumerations.h"
#include "algebra/Equations.h"
#include "algebra/Polynomial.h"
#include "algebra/Rational.h"

#include <cstdint>
#include <string>
#include <vector>

// Builders and printers of plain polynomials and equations for the solver tests.
namespace solvertest {

// n/d · v^e, every colour black (or all four in one colour).
algebra::Monomial term(std::int64_t n, std::int64_t d = 1, std::uint64_t e = 0, char v = 'x');
algebra::Monomial xTerm(std::int64_t n, std::int64_t d = 1, char v = 'x');
algebra::Monomial coloured(algebra::Monomial m, algebra::Color c);
algebra::Polynomial poly(std::vector<algebra::Monomial> terms);
algebra::PolyEquation eq(std::vector<algebra::Monomial> lhs, std::vector<algebra::Monomial> rhs,
                         algebra::Relation r = algebra::Relation::equal_to);

// Stored form, terms joined by ", ": "1/2x", "-3", "6x^2", "4/-6y"; "[]" without terms.
std::string stored(const algebra::Polynomial& p);
// "LHS ; rel ; RHS" in stored form.
std::string stored(const algebra::PolyEquation& e);
// Every colour of the polynomial's terms, numerator, denominator, bar and variable per term, terms
// apart by blanks: "." black, "G" green, any other colour its initial ("...." all black, "rrrr" red).
std::string colours(const algebra::Polynomial& p);

// The flattened row of the equation as the writers draw it in the style, with its colours marked; one
// for each of several forms.
std::string rowText(const algebra::PolyEquation& e, algebra::Style style = algebra::Style::fraction);
std::vector<std::string> rowTexts(const std::vector<algebra::PolyEquation>& forms,
                                  algebra::Style style = algebra::Style::fraction);

// The exact value of the polynomial at x (every letter read as x), with 128-bit intermediates;
// exponents up to 3.
algebra::Rational valueAt(const algebra::Polynomial& p, const algebra::Rational& x);
// The truth of the equation at x.
bool holdsAt(const algebra::PolyEquation& e, const algebra::Rational& x);

} // namespace solvertest
