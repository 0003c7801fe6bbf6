#include "solvers/linear/BracketedDisplay.h"

#include "algebra/Checked.h"
#include "display/AlgebraItems.h"
#include "display/ItemBuilders.h"
#include "solvers/linear/BracketedEquation.h"

#include <string>

namespace solvers {

using algebra::Color;
using algebra::Monomial;
using algebra::Rational;
using algebra::Style;
using algebra::Term;
using display::DisplayItem;
using display::joinItems;
using display::messageItem;

namespace {

const std::string kJuxtapose = "🖇";

// The compact text of a monomial in rational_fraction, the general renderer otherwise.
DisplayItem text(const Monomial& m, Style style) {
    return display::rationalFractionText(Term(m, {false, 0}), style);
}

// The multiplier is the constant value (a zero denominator equals nothing).
bool isConstant(const Monomial& m, std::int64_t value) {
    return m.exponent == 0 && m.coefficient.isEqual(Rational(value, 1));
}

// The multiplier and its bracket in style fraction: the whole coefficient before the parentheses.
DisplayItem fractionBracket(const Monomial& m, bool first, DisplayItem parenthesised, Style style) {
    if (isConstant(m, 1) || (!first && isConstant(m, -1)))
        return parenthesised;
    if (first && isConstant(m, -1))
        return joinItems(kJuxtapose, messageItem("-", m.coefficient.numerator_color),
                         std::move(parenthesised));
    return joinItems(kJuxtapose, display::coefficientItem(first ? m : display::termMagnitude(m), style),
                     std::move(parenthesised));
}

// The multiplier and its bracket in the other styles: the numerator before the bracket, the
// denominator under it.
DisplayItem stackedBracket(const Monomial& multiplier, bool first, DisplayItem content,
                           DisplayItem parenthesised, Style style) {
    // A later bracket stands after the sign of its multiplier's value, with the multiplier's magnitude.
    const Monomial m = first ? multiplier : display::termMagnitude(multiplier);
    const Rational& c = m.coefficient;
    const std::int64_t n = c.numerator;
    DisplayItem bracket;
    if ((n != 1 && n != -1) || m.exponent != 0) {
        const Monomial numerator(Rational(n, 1, c.numerator_color, Color::black, Color::black), m.exponent,
                                 m.variable, m.variable_color);
        bracket = joinItems(kJuxtapose, text(numerator, style), std::move(parenthesised));
    } else if (first && n == -1) {
        bracket = joinItems(kJuxtapose, messageItem("-", c.numerator_color), std::move(parenthesised));
    } else if (!first && c.denominator == 1) {
        bracket = std::move(parenthesised);
    } else {
        bracket = std::move(content);
    }
    if (c.denominator != 1) {
        const Monomial denominator(
            Rational(c.denominator, 1, c.denominator_color, Color::black, Color::black), 0, 'x');
        bracket = joinItems("/", std::move(bracket), text(denominator, style), c.bar_color);
    }
    return bracket;
}

} // namespace

DisplayItem displayRows(std::uint64_t group, Style style, const algebra::Ext_polynomial& expression) {
    if (group >= expression.terms.size())
        return messageItem(kUnexpectedError);
    DisplayItem row;
    const std::vector<Term>& terms = expression.terms[group];
    for (std::size_t t = 0; t < terms.size(); ++t) {
        const Term& term = terms[t];
        const Monomial& m = term.monomial;
        const bool first = t == 0;
        DisplayItem item;
        if (!term.sub_exp.first) {
            item = text(first ? m : display::termMagnitude(m), style);
        } else if (term.sub_exp.second >= group) {
            item = messageItem(kUnexpectedError);
        } else {
            DisplayItem content = displayRows(term.sub_exp.second, style, expression);
            DisplayItem parenthesised = display::unaryItem("()", content, term.sub_exp_parenthesis_color);
            item = style == Style::fraction
                       ? fractionBracket(m, first, std::move(parenthesised), style)
                       : stackedBracket(m, first, std::move(content), std::move(parenthesised), style);
        }
        row = first ? std::move(item)
                    : joinItems(display::termSign(m.coefficient), std::move(row), std::move(item),
                                m.coefficient.numerator_color);
    }
    return row;
}

DisplayItem displayRow(Style style, const algebra::Ext_polyEquation& equation) {
    if (!isWellFormed(equation))
        return messageItem(kUnexpectedError);
    return joinItems(
        algebra::rawValue(equation.relation), displayRows(equation.LHS.terms.size() - 1, style, equation.LHS),
        displayRows(equation.RHS.terms.size() - 1, style, equation.RHS), equation.relation_color);
}

} // namespace solvers
