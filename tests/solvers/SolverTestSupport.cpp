/*
 * Builds monomials, polynomials and equations for the solver tests and turns them back into text.
 * stored() prints coefficients exactly as held, colours() gives a four-letter code for each term,
 * and rowText() flattens the row the writers draw. valueAt() evaluates a polynomial exactly in
 * rationals, and holdsAt() compares the two sides of an equation at one point through its
 * relation. Together they let the sweeps check rewrites by value rather than by form.
 */
#include "SolverTestSupport.h"

#include "solvers/EquationRows.h"
#include "support/AlgebraTestSupport.h"
#include "support/Flatten.h"

#include <stdexcept>

namespace solvertest {

using algebra::Color;
using algebra::Monomial;
using algebra::Polynomial;
using algebra::Rational;

Monomial term(std::int64_t n, std::int64_t d, std::uint64_t e, char v) {
    return Monomial(Rational(n, d), e, v);
}

Monomial xTerm(std::int64_t n, std::int64_t d, char v) {
    return term(n, d, 1, v);
}

Monomial coloured(Monomial m, Color c) {
    return m.recoloured(c);
}

Polynomial poly(std::vector<Monomial> terms) {
    return Polynomial(std::move(terms));
}

algebra::PolyEquation eq(std::vector<Monomial> lhs, std::vector<Monomial> rhs, algebra::Relation r) {
    return algebra::PolyEquation(Polynomial(std::move(lhs)), Polynomial(std::move(rhs)), r);
}

// Numerator and denominator are printed unreduced and with their signs as held, so 4/-6 stays
// "4/-6". A denominator of 1 is left out, and exponent 0 drops the letter.
std::string stored(const Polynomial& p) {
    if (p.terms.empty())
        return "[]";
    std::string text;
    for (const Monomial& m : p.terms) {
        if (!text.empty())
            text += ", ";
        text += std::to_string(m.coefficient.numerator);
        if (m.coefficient.denominator != 1)
            text += "/" + std::to_string(m.coefficient.denominator);
        if (m.exponent > 0)
            text += m.variable;
        if (m.exponent > 1)
            text += "^" + std::to_string(m.exponent);
    }
    return text;
}

std::string stored(const algebra::PolyEquation& e) {
    return stored(e.LHS) + " ; " + algebra::rawValue(e.relation) + " ; " + stored(e.RHS);
}

// Each term gives four characters, for numerator, denominator, bar and variable in that order. For
// example, "..G." means only the bar is green.
std::string colours(const Polynomial& p) {
    const auto initial = [](Color c) -> std::string {
        switch (c) {
        case Color::black:
            return ".";
        case Color::green:
            return "G";
        default:
            // Any other colour is shown by the first character of its raw value.
            return algebra::rawValue(c).substr(0, 1);
        }
    };
    std::string text;
    for (const Monomial& m : p.terms) {
        if (!text.empty())
            text += " ";
        text += initial(m.coefficient.numerator_color) + initial(m.coefficient.denominator_color) +
                initial(m.coefficient.bar_color) + initial(m.variable_color);
    }
    return text;
}

// Each power is built by multiplying x in exponent times, and the letter of the term is ignored.
// For example, 1/2x² at x = 2/3 gives power 4/9 and product 2/9. If the coefficient product yields
// no value, invalid_argument is thrown.
Rational valueAt(const Polynomial& p, const Rational& x) {
    Rational sum(0, 1);
    for (const Monomial& m : p.terms) {
        Rational power(1, 1);
        for (std::uint64_t i = 0; i < m.exponent; ++i)
            power = *power.multiplied(x);
        const auto product = m.coefficient.multiplied(power);
        if (!product)
            throw std::invalid_argument("zero denominator");
        sum = *sum.adding(*product);
    }
    return sum;
}

// The two exact side values are compared through the equation's own relation.
bool holdsAt(const algebra::PolyEquation& e, const Rational& x) {
    return algebra_test::relationHolds(valueAt(e.LHS, x), e.relation, valueAt(e.RHS, x));
}

// The row comes from solvers::displayRow in the given style and is flattened to one string.
std::string rowText(const algebra::PolyEquation& e, algebra::Style style) {
    return support::flatten(solvers::displayRow(style, e));
}

std::vector<std::string> rowTexts(const std::vector<algebra::PolyEquation>& forms, algebra::Style style) {
    std::vector<std::string> lines;
    for (const algebra::PolyEquation& form : forms)
        lines.push_back(rowText(form, style));
    return lines;
}

} // namespace solvertest
