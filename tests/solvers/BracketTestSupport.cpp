/*
 * Turns the bracket notation into Ext_polynomial values and back, builds and prints equations from
 * two such strings, and evaluates an expression exactly at a rational point. Reader walks the text
 * once with a single cursor, reading groups of comma-separated terms between square brackets.
 * termText and groupsText write the same shape back in stored group order. groupValue follows each
 * bracket term's group index recursively, starting from the top level, which valueAt takes as the
 * last group.
 */
#include "BracketTestSupport.h"

#include <cctype>
#include <stdexcept>

namespace solvers::testing {

using algebra::Monomial;
using algebra::Rational;
using algebra::Term;

namespace {

// Holds a reference to the text, so it must not outlive that string; groups() uses it only as a
// temporary within one full expression.
class Reader {
public:
    explicit Reader(const std::string& text) : text_(text) {}

    // Reads groups until the cursor reaches the end of the text. Commas between terms and between
    // groups are optional, and only spaces are skipped. For "[x, 1], [2·[0]]" the result has group
    // 0 {x, 1} and group 1 {2·[0]}, in the order written.
    algebra::Ext_polynomial expression() {
        std::vector<std::vector<Term>> result;
        skipBlanks();
        while (pos_ < text_.size()) {
            expect('[');
            std::vector<Term> group;
            skipBlanks();
            while (peek() != ']') {
                group.push_back(term());
                skipBlanks();
                if (peek() == ',')
                    ++pos_;
                skipBlanks();
            }
            expect(']');
            result.push_back(std::move(group));
            skipBlanks();
            if (peek() == ',')
                ++pos_;
            skipBlanks();
        }
        return algebra::Ext_polynomial(std::move(result));
    }

private:
    // Returns '\0' past the end, so checks made at the end of the text fail rather than read out
    // of range.
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    void skipBlanks() {
        while (peek() == ' ')
            ++pos_;
    }
    // Throws std::invalid_argument naming the cursor position and the whole text when the next
    // character is not c.
    void expect(char c) {
        if (peek() != c)
            throw std::invalid_argument("unexpected text at " + std::to_string(pos_) + " of " + text_);
        ++pos_;
    }
    // Leaves value untouched and returns false when no digit is there, which is how signedNumber
    // keeps its default of 1. std::stoll throws std::out_of_range for a digit run beyond 64 bits.
    bool digits(std::int64_t& value) {
        const std::size_t start = pos_;
        while (std::isdigit(static_cast<unsigned char>(peek())))
            ++pos_;
        if (pos_ == start)
            return false;
        value = std::stoll(text_.substr(start, pos_ - start));
        return true;
    }
    // A lone minus reads as -1, so "-x" gives numerator -1; no sign and no digits throws.
    std::int64_t signedNumber() {
        const bool negative = peek() == '-';
        if (negative)
            ++pos_;
        std::int64_t value = 1;
        if (!digits(value) && !negative)
            throw std::invalid_argument("a number expected in " + text_);
        return negative ? -value : value;
    }
    // The defaults give coefficient 1/1, exponent 0 and letter 'x', so "5" is the constant 5 and a
    // bare "x" is 1x. A letter alone sets exponent 1, and "^" reads the digits after it.
    Term term() {
        std::int64_t numerator = 1;
        std::int64_t denominator = 1;
        if (peek() == '-' || std::isdigit(static_cast<unsigned char>(peek()))) {
            numerator = signedNumber();
            if (peek() == '/') {
                ++pos_;
                denominator = signedNumber();
            }
        }
        std::uint64_t exponent = 0;
        char variable = 'x';
        if (std::isalpha(static_cast<unsigned char>(peek()))) {
            variable = peek();
            ++pos_;
            exponent = 1;
            if (peek() == '^') {
                ++pos_;
                std::int64_t e = 0;
                digits(e);
                exponent = static_cast<std::uint64_t>(e);
            }
        }
        std::pair<bool, std::uint64_t> sub{false, 0};
        // The middle dot is two bytes in UTF-8, so both the comparison and the advance use 2.
        if (text_.compare(pos_, 2, "·") == 0) {
            pos_ += 2;
            expect('[');
            std::int64_t index = 0;
            digits(index);
            expect(']');
            sub = {true, static_cast<std::uint64_t>(index)};
        }
        // The pair's first field marks a bracket term, and its second is the index of the group it
        // multiplies.
        return Term(Monomial(Rational(numerator, denominator), exponent, variable), sub);
    }

    const std::string& text_;
    std::size_t pos_ = 0;
};

// A coefficient over a denominator other than 1 is written in full, so 1/-7 stays as stored. A 1
// or -1 is dropped only before the letter of a term that is not a bracket, which keeps "1x·[0]"
// and "-1·[0]" readable back.
std::string termText(const Term& term) {
    const Monomial& m = term.monomial;
    const Rational& c = m.coefficient;
    std::string text;
    if (c.denominator != 1)
        text = std::to_string(c.numerator) + "/" + std::to_string(c.denominator);
    else if (m.exponent != 0 && !term.sub_exp.first && c.numerator == 1)
        text = "";
    else if (m.exponent != 0 && !term.sub_exp.first && c.numerator == -1)
        text = "-";
    else
        text = std::to_string(c.numerator);
    if (m.exponent != 0)
        text += m.variable;
    if (m.exponent > 1)
        text += "^" + std::to_string(m.exponent);
    if (term.sub_exp.first)
        text += "·[" + std::to_string(term.sub_exp.second) + "]";
    return text;
}

} // namespace

algebra::Ext_polynomial groups(const std::string& text) {
    return Reader(text).expression();
}

std::string groupsText(const algebra::Ext_polynomial& expression) {
    std::string text;
    // Groups are joined by ", " in stored order, so reading the output back gives the same group
    // indices.
    for (const std::vector<Term>& group : expression.terms) {
        if (!text.empty())
            text += ", ";
        text += "[";
        for (std::size_t t = 0; t < group.size(); ++t)
            text += (t == 0 ? "" : ", ") + termText(group[t]);
        text += "]";
    }
    return text;
}

algebra::Ext_polyEquation equation(const std::string& lhs, algebra::Relation relation,
                                   const std::string& rhs) {
    return algebra::Ext_polyEquation(groups(lhs), groups(rhs), relation);
}

std::string equationText(const algebra::Ext_polyEquation& equation) {
    // The relation is written by algebra::rawValue, for example "<" for less_than.
    return groupsText(equation.LHS) + " " + algebra::rawValue(equation.relation) + " " +
           groupsText(equation.RHS);
}

} // namespace solvers::testing

namespace solvers::testing {

namespace {

// Multiplies exponent times; exponent 0 gives 1, so a constant contributes its coefficient alone.
algebra::Rational power(const algebra::Rational& x, std::uint64_t exponent) {
    algebra::Rational result(1, 1);
    for (std::uint64_t i = 0; i < exponent; ++i)
        result = *result.multiplied(x);
    return result;
}

// Each term adds its coefficient times x to its exponent; a bracket term multiplies that by its
// group's value, found by recursing on the group. terms.at throws std::out_of_range for an index
// past the last group.
algebra::Rational groupValue(const algebra::Ext_polynomial& expression, std::size_t group,
                             const algebra::Rational& x) {
    algebra::Rational total(0, 1);
    for (const Term& term : expression.terms.at(group)) {
        algebra::Rational value = *term.monomial.coefficient.multiplied(power(x, term.monomial.exponent));
        if (term.sub_exp.first)
            value = *value.multiplied(groupValue(expression, term.sub_exp.second, x));
        total = *total.adding(value);
    }
    return total;
}

} // namespace

// Example: for "[x, 1], [2·[0], 3]" at x = 1, group 0 is 2, so the top level is 2·2 + 3 = 7. With
// no groups, size() - 1 wraps to the largest size_t, which at() rejects.
algebra::Rational valueAt(const algebra::Ext_polynomial& expression, const algebra::Rational& x) {
    return groupValue(expression, expression.terms.size() - 1, x);
}

} // namespace solvers::testing
