#include "solvers/linear/BracketedDisplay.h"

#include "algebra/Checked.h"
#include "display/AlgebraItems.h"
#include "display/ItemBuilders.h"
#include "display/ItemReader.h"
#include "display/ItemText.h"
#include "solvers/OopsStep.h"
#include "solvers/linear/BracketedEquation.h"

#include <optional>
#include <string>

namespace solvers {

using algebra::Color;
using algebra::Monomial;
using algebra::Rational;
using algebra::Style;
using algebra::Term;
using display::DisplayItem;
using display::ItemWriter;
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

// Brackets nested deeper than this are not drawn: the renderer recurses once per level.
constexpr std::size_t kDeepestBracket = 2000;

struct TooDeep {};

// One group's terms joined by their signs, brackets drawn recursively.
class GroupRenderer {
public:
    GroupRenderer(const algebra::Ext_polynomial& expression, Style style, ItemWriter& out)
        : expression_(expression), style_(style), out_(out) {}

    // The head of the group's rows; nullopt for an empty group (nothing written).
    std::optional<std::size_t> group(std::uint64_t g, std::size_t depth) {
        if (depth > kDeepestBracket)
            throw TooDeep{};
        std::optional<std::size_t> row;
        const std::vector<Term>& terms = expression_.terms[g];
        for (std::size_t t = 0; t < terms.size(); ++t) {
            const Term& term = terms[t];
            const Monomial& m = term.monomial;
            const bool first = t == 0;
            // A side of a join that has no rows stands as an empty message, where its rows would be.
            if (!first && !row)
                row = empty();
            std::optional<std::size_t> item;
            if (!term.sub_exp.first)
                item = out_.item(text(first ? m : display::termMagnitude(m), style_));
            else if (term.sub_exp.second >= g)
                item = out_.item(messageItem(kUnexpectedError));
            else if (style_ == Style::fraction)
                item = fractionBracket(term, first, depth);
            else
                item = stackedBracket(term, first, depth);
            if (first)
                row = item;
            else
                row = out_.join(display::termSign(m.coefficient), *row, item ? *item : empty(),
                                m.coefficient.numerator_color);
        }
        return row;
    }

private:
    std::size_t empty() { return out_.item(messageItem("")); }

    // The bracket's rows; none for an empty group.
    std::optional<std::size_t> bare(const Term& bracket, std::size_t depth) {
        return group(bracket.sub_exp.second, depth + 1);
    }

    // The bracket's content as an operand; an empty group is an empty message.
    std::size_t content(const Term& bracket, std::size_t depth) {
        const std::optional<std::size_t> inner = bare(bracket, depth);
        return inner ? *inner : empty();
    }

    std::size_t parenthesised(const Term& bracket, std::size_t depth) {
        return out_.unary("()", content(bracket, depth), bracket.sub_exp_parenthesis_color);
    }

    // Style fraction: the whole multiplier before the parentheses; a later bracket after the sign of its
    // value, with the multiplier's magnitude.
    std::size_t fractionBracket(const Term& bracket, bool first, std::size_t depth) {
        const Monomial& m = bracket.monomial;
        if (isConstant(m, 1) || (!first && isConstant(m, -1)))
            return parenthesised(bracket, depth);
        const std::size_t multiplier =
            first && isConstant(m, -1)
                ? out_.item(messageItem("-", m.coefficient.numerator_color))
                : out_.item(display::coefficientItem(first ? m : display::termMagnitude(m), style_));
        return out_.join(kJuxtapose, multiplier, parenthesised(bracket, depth));
    }

    // The other styles: the multiplier's numerator before the bracket, its denominator under it.
    // The content alone may have no rows.
    std::optional<std::size_t> stackedBracket(const Term& bracket, bool first, std::size_t depth) {
        const Monomial m = first ? bracket.monomial : display::termMagnitude(bracket.monomial);
        const Rational& c = m.coefficient;
        const std::int64_t n = c.numerator;
        std::optional<std::size_t> shown;
        if ((n != 1 && n != -1) || m.exponent != 0) {
            const Monomial numerator(Rational(n, 1, c.numerator_color, Color::black, Color::black),
                                     m.exponent, m.variable, m.variable_color);
            const std::size_t multiplier = out_.item(text(numerator, style_));
            shown = out_.join(kJuxtapose, multiplier, parenthesised(bracket, depth));
        } else if (first && n == -1) {
            const std::size_t minus = out_.item(messageItem("-", c.numerator_color));
            shown = out_.join(kJuxtapose, minus, parenthesised(bracket, depth));
        } else if (!first && c.denominator == 1) {
            shown = parenthesised(bracket, depth);
        } else {
            shown = bare(bracket, depth);
        }
        if (c.denominator != 1) {
            const std::size_t over = shown ? *shown : empty();
            const Monomial denominator(
                Rational(c.denominator, 1, c.denominator_color, Color::black, Color::black), 0, 'x');
            shown = out_.join("/", over, out_.item(text(denominator, style_)), c.bar_color);
        }
        return shown;
    }

    const algebra::Ext_polynomial& expression_;
    Style style_;
    ItemWriter& out_;
};

// The group's rows, or nullopt for an empty group; throws TooDeep.
std::optional<std::size_t> writeGroup(ItemWriter& out, std::uint64_t group, Style style,
                                      const algebra::Ext_polynomial& expression) {
    return GroupRenderer(expression, style, out).group(group, 0);
}

} // namespace

DisplayItem displayRows(std::uint64_t group, Style style, const algebra::Ext_polynomial& expression) {
    if (group >= expression.terms.size())
        return messageItem(kUnexpectedError);
    try {
        ItemWriter out;
        const std::optional<std::size_t> head = writeGroup(out, group, style, expression);
        return head ? std::move(out).finish(*head) : DisplayItem();
    } catch (const TooDeep&) {
        return messageItem(kTooLongMessages.front());
    }
}

DisplayItem displayRow(Style style, const algebra::Ext_polyEquation& equation) {
    if (!isWellFormed(equation))
        return messageItem(kUnexpectedError);
    try {
        ItemWriter out;
        const auto side = [&](const algebra::Ext_polynomial& expression) {
            const std::optional<std::size_t> head =
                writeGroup(out, expression.terms.size() - 1, style, expression);
            return head ? *head : out.item(messageItem(""));
        };
        const std::size_t left = side(equation.LHS);
        const std::size_t right = side(equation.RHS);
        return std::move(out).finish(
            out.join(algebra::rawValue(equation.relation), left, right, equation.relation_color));
    } catch (const TooDeep&) {
        return messageItem(kTooLongMessages.front());
    }
}

} // namespace solvers
