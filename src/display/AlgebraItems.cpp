/*
 * Writes algebra values (rationals, monomials, polynomial groups with bracketed factors,
 * equations) as display items. Every writer appends its node to one shared ItemWriter after its
 * operands and returns that node's head row, so parents join heads that were already written. The
 * public one-value functions wrap a writer in writtenItem, which finishes the item at the returned
 * head. GroupRenderer starts from one group and follows each factor's pointer into other groups
 * recursively. It tracks the groups on the current path to stop cycles, and any failure travels up
 * as nullopt until groupItem turns it into the "unexpected error" message.
 */
#include "display/AlgebraItems.h"

#include "algebra/Checked.h"
#include "display/ItemBuilders.h"
#include "display/ItemText.h"

#include <limits>
#include <optional>
#include <vector>

namespace display {

namespace {

using algebra::Color;
using algebra::Monomial;
using algebra::Polynomial_XL;
using algebra::Rational;
using algebra::Style;

// Text of the message item returned when a polynomial or equation cannot be drawn.
const char* const unexpectedError = "unexpected error";

// n / d as a real number, with the quotient by 0 spelled out rather than computed.
double quotient(std::int64_t n, std::int64_t d) {
    // Cases: quotient(3, 0) is +infinity, quotient(-3, 0) is -infinity, quotient(0, 0) is NaN; any
    // other pair is an ordinary double division.
    if (d == 0) {
        if (n == 0) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        return n > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(n) / static_cast<double>(d);
}

// Exponents below 2 leave the variable letter alone; exponent 3 gives the letter followed by
// superscriptDigit("3").
std::string exponentText(const Monomial& monomial) {
    std::string text(1, monomial.variable);
    if (monomial.exponent >= 2) {
        text += algebra::superscriptDigit(std::to_string(monomial.exponent));
    }
    return text;
}

// True when the monomial equals the constant value/1 with exponent 0, as judged by Monomial's own
// equality.
bool isConstant(const Monomial& monomial, std::int64_t value) {
    return monomial == Monomial(Rational(value, 1), 0);
}

algebra::Term termOf(const Monomial& monomial) {
    return algebra::Term(monomial, {false, 0});
}

// The writers of the values below: each writes its node (operands first) and answers its head row.
std::size_t juxtapose(ItemWriter& out, std::size_t left, std::size_t right) {
    return out.join("🖇", left, right, Color::black, defaultItemTag);
}

// Decimal style is tested first, so the flag has no effect there: 3/4 gives
// decimalStyleText(0.75). Otherwise 5/1 with the flag false is the message "5". With the flag true
// in rational_fraction style it is "5" joined over "1" in the bar colour. The fraction style goes
// to signedRational, with the numerator colour passed twice.
std::size_t writeRational(ItemWriter& out, const Rational& value, bool writeDenominatorOne, Style style) {
    const std::int64_t n = value.numerator;
    const std::int64_t d = value.denominator;
    if (style == Style::decimal) {
        return out.message(decimalStyleText(quotient(n, d)), value.numerator_color);
    }
    if (!writeDenominatorOne && d == 1) {
        return out.message(decimalText(n), value.numerator_color);
    }
    if (style == Style::rational_fraction) {
        const std::size_t top = out.message(decimalText(n), value.numerator_color);
        const std::size_t bottom = out.message(decimalText(d), value.denominator_color);
        return out.join("/", top, bottom, value.bar_color, defaultItemTag);
    }
    return out.signedRational(n, d, value.numerator_color, value.numerator_color, value.denominator_color,
                              value.bar_color);
}

// A constant (exponent 0) is just its coefficient, with a denominator of 1 dropped; every other
// case ends with the variable and its exponent.
std::size_t writeCoefficient(ItemWriter& out, const Monomial& monomial, Style style) {
    const Rational& c = monomial.coefficient;
    if (monomial.exponent == 0) {
        return writeRational(out, c, false, style);
    }
    const auto variable = [&] { return out.message(exponentText(monomial), monomial.variable_color); };
    switch (style) {
    case Style::fraction:
        // Fraction style drops a unit coefficient: 1·x² is "x²" alone, and -1·x² is "-" joined to
        // "x²".
        if (c == Rational(1, 1)) {
            return variable();
        }
        if (c == Rational(-1, 1)) {
            const std::size_t minus = out.message("-", c.numerator_color);
            return juxtapose(out, minus, variable());
        }
        {
            const std::size_t k = writeRational(out, c, false, Style::fraction);
            return juxtapose(out, k, variable());
        }
    case Style::rational_fraction: {
        // The numerator text is empty for 1 and "-" for -1, but its message is still written. So
        // 1/2·x becomes ("" 🖇 "x") over "2", and -3/4·x becomes ("-3" 🖇 "x") over "4".
        const std::string k = c.numerator == 1 ? "" : c.numerator == -1 ? "-" : decimalText(c.numerator);
        const std::size_t number = out.message(k, c.numerator_color);
        const std::size_t top = juxtapose(out, number, variable());
        if (c.denominator == 1) {
            return top;
        }
        const std::size_t bottom = out.message(decimalText(c.denominator), c.denominator_color);
        return out.join("/", top, bottom, c.bar_color, defaultItemTag);
    }
    case Style::decimal: {
        const double x = quotient(c.numerator, c.denominator);
        // The comparison is on the real quotient, so 2/2 counts as 1 and writes an empty number
        // before the variable.
        const std::string k = x == 1.0 ? "" : x == -1.0 ? "-" : decimalStyleText(x);
        const std::size_t number = out.message(k, c.numerator_color);
        return juxtapose(out, number, variable());
    }
    }
    // A style outside the three cases above writes the variable alone.
    return variable();
}

std::size_t writeRationalFractionText(ItemWriter& out, const algebra::Term& term, Style style) {
    const Monomial& m = term.monomial;
    if (style != Style::rational_fraction) {
        return writeCoefficient(out, m, style);
    }
    const Rational& c = m.coefficient;
    const std::int64_t n = c.numerator;
    // Unit is tested on the numerator only, so 1/3·x still leaves out the "1" and keeps the "3"
    // below.
    const bool unit = n == 1 || n == -1;
    // The non-empty texts side by side, each in its colour; an empty message when every text is empty.
    const std::pair<std::string, Color> texts[] = {
        {n < 0 ? "-" : "", c.numerator_color},
        {!unit || m.exponent == 0 ? magnitudeText(n) : "", c.numerator_color},
        {m.exponent != 0 ? std::string(1, m.variable) : "", m.variable_color},
        {m.exponent > 1 ? algebra::superscriptDigit(std::to_string(m.exponent)) : "", m.variable_color},
    };
    // Pieces are chained left to right: for -1/3·x² the numerator is (("-" 🖇 "x") 🖇 "²"), then it
    // is joined over "3".
    std::optional<std::size_t> numerator;
    for (const auto& [text, color] : texts) {
        if (text.empty()) {
            continue;
        }
        const std::size_t piece = out.message(text, color);
        numerator = numerator ? juxtapose(out, *numerator, piece) : piece;
    }
    // Gives the bar something to stand on when no piece was written.
    if (!numerator) {
        numerator = out.message("", c.numerator_color);
    }
    if (c.denominator == 1) {
        return *numerator;
    }
    const std::size_t bottom = out.message(decimalText(c.denominator), c.denominator_color);
    // The bar takes the numerator's colour, not the coefficient's bar colour.
    return out.join("/", *numerator, bottom, c.numerator_color, defaultItemTag);
}

// A written node, or a group without terms: that one has no rows of its own and is written as an empty
// message, which is what the combining builders make of an item without rows.
struct Node {
    // Row index of the node's head in the shared writer.
    std::size_t head = 0;
    // Set only for a group with no terms; groupItem then returns an item without rows.
    bool empty = false;
};

// Groups being drawn, so that a factor leading back to one of them is caught instead of recursing
// without end. Every group is written into one item, each node after its operands; a failure anywhere
// fails the whole drawing.
class GroupRenderer {
public:
    // One path flag per group index, all clear at the start.
    GroupRenderer(const Polynomial_XL& polynomial, Style style, ItemWriter& out)
        : polynomial_(polynomial), style_(style), out_(out), onPath_(polynomial.terms.size(), false) {}

    // The flag is cleared after the group is drawn, so only the current recursion path blocks a
    // group. Two factors pointing at the same group are both drawn, while a group reached again
    // through its own factors fails.
    std::optional<Node> group(std::uint64_t index) {
        if (index >= polynomial_.terms.size() || onPath_[index]) {
            return std::nullopt;
        }
        onPath_[index] = true;
        std::optional<Node> result = terms(polynomial_.terms[index]);
        onPath_[index] = false;
        return result;
    }

private:
    // An empty group still writes a black empty message, so a head row exists. The first term
    // keeps its sign; each later term is written as its magnitude. It is then joined to the
    // running result with termSign as the operator, in that term's numerator colour. For 3x then
    // -2 this gives "3x" joined by "−" to "2".
    std::optional<Node> terms(const std::vector<algebra::Term_XL>& group) {
        if (group.empty()) {
            return Node{out_.message("", Color::black), true};
        }
        Node result;
        for (std::size_t i = 0; i < group.size(); ++i) {
            const algebra::Term_XL& term = group[i];
            const Monomial& m = term.monomial;
            Node item;
            if (term.factors.empty()) {
                item.head = writeCoefficient(out_, i == 0 ? m : termMagnitude(m), style_);
            } else {
                std::optional<Node> product = factoredTerm(term, i);
                if (!product) {
                    return std::nullopt;
                }
                item = *product;
            }
            if (i == 0) {
                result = item;
            } else {
                result = Node{out_.join(termSign(m.coefficient), result.head, item.head,
                                        m.coefficient.numerator_color, defaultItemTag)};
            }
        }
        return result;
    }

    // The product always starts from an empty black message. Each factor is its group inside "()"
    // in the factor's parenthesis colour, raised with "^" when its exponent is not 1, then
    // juxtaposed onto the product. For (x+1)²(x−1): "" 🖇 (x+1)^2 🖇 (x−1). A failing inner group
    // fails the whole product.
    std::optional<std::size_t> factorProduct(const algebra::Term_XL& term) {
        std::size_t product = out_.message("", Color::black);
        for (const algebra::Factor& factor : term.factors) {
            std::optional<Node> inner = group(factor.pointer);
            if (!inner) {
                return std::nullopt;
            }
            std::size_t bracket = out_.unary("()", inner->head, factor.parenthesis_color);
            if (factor.exponent != 1) {
                const std::size_t exponent =
                    out_.integer(algebra::checkedSigned(factor.exponent), factor.exponent_color);
                bracket = out_.join("^", bracket, exponent, Color::black, defaultItemTag);
            }
            product = juxtapose(out_, product, bracket);
        }
        return product;
    }

    std::optional<Node> bareProduct(const algebra::Term_XL& term) {
        std::optional<std::size_t> product = factorProduct(term);
        if (!product) {
            return std::nullopt;
        }
        return Node{*product};
    }

    // The product after what goes before it (written first, as every node follows its operands).
    template <typename Prefix>
    std::optional<Node> prefixedProduct(const algebra::Term_XL& term, Prefix writePrefix) {
        const std::size_t prefix = writePrefix();
        std::optional<std::size_t> product = factorProduct(term);
        if (!product) {
            return std::nullopt;
        }
        return Node{juxtapose(out_, prefix, *product)};
    }

    std::optional<Node> factoredTerm(const algebra::Term_XL& term, std::size_t i) {
        // A later term is written after its sign, as its magnitude.
        const Monomial& m = term.monomial;
        // Later terms take the magnitude because their sign is already the join operator written
        // by terms.
        const Monomial shown = i == 0 ? m : termMagnitude(m);
        const std::int64_t n = shown.coefficient.numerator;
        const std::int64_t d = shown.coefficient.denominator;
        const Color numC = m.coefficient.numerator_color;
        const auto minus = [&] { return out_.message("-", numC); };
        // In fraction style a unit coefficient disappears before the brackets (or becomes "-" on a
        // first term). Any other coefficient is written by writeCoefficient, variable included,
        // before the product.
        if (style_ == Style::fraction) {
            if ((i == 0 && isConstant(m, 1)) || (i > 0 && (isConstant(m, 1) || isConstant(m, -1)))) {
                return bareProduct(term);
            }
            if (i == 0 && isConstant(m, -1)) {
                return prefixedProduct(term, minus);
            }
            if (i == 0) {
                return prefixedProduct(term, [&] { return writeCoefficient(out_, m, style_); });
            }
            return prefixedProduct(term, [&] { return writeCoefficient(out_, shown, style_); });
        }

        std::optional<Node> item;
        // In the other styles a unit numerator with no variable writes no number, and the
        // denominator, if any, goes under the whole product below. So 1/3·(a+b) as a lone
        // single-power factor is a+b without brackets, over "3".
        if ((n == 1 || n == -1) && m.exponent == 0) {
            if (i == 0 && n == -1) {
                item = prefixedProduct(term, minus);
            } else if (i > 0 && d == 1) {
                item = bareProduct(term);
            } else if (term.factors.size() == 1 && term.factors[0].exponent == 1) {
                // The group alone stands for its product in brackets; both fail exactly when it does.
                item = group(term.factors[0].pointer);
            } else {
                item = bareProduct(term);
            }
        } else {
            // Any other numerator is written with the variable as n/1 before the product. So
            // 3/4·x·(a+b) becomes ("3" 🖇 "x" 🖇 "" 🖇 (a+b)) over "4".
            item = prefixedProduct(term, [&] {
                const Monomial top(Rational(n, 1, numC, Color::black, Color::black), m.exponent, m.variable,
                                   m.variable_color);
                return writeRationalFractionText(out_, termOf(top), style_);
            });
        }
        if (!item) {
            return std::nullopt;
        }
        // The denominator is written as a constant through the same text writer, so in decimal
        // style it comes out as decimal text under the bar.
        if (d != 1) {
            const Monomial bottom(Rational(d, 1, m.coefficient.denominator_color, Color::black, Color::black),
                                  0, m.variable);
            const std::size_t under = writeRationalFractionText(out_, termOf(bottom), style_);
            item = Node{out_.join("/", item->head, under, m.coefficient.bar_color, defaultItemTag)};
        }
        return item;
    }

    // Referenced, not owned: the polynomial must outlive the renderer.
    const Polynomial_XL& polynomial_;
    Style style_;
    ItemWriter& out_;
    // Indexed by group; true while that group is being drawn.
    std::vector<bool> onPath_;
};

// An item written by one of the writers above, alone.
template <typename Write> DisplayItem writtenItem(std::size_t rows, Write write) {
    // The writer is consumed by finish, which builds the item around the head that write returned.
    ItemWriter out(rows);
    const std::size_t head = write(out);
    return std::move(out).finish(head);
}

} // namespace

// The last group is the one that stands for the whole polynomial.
DisplayItem displayItem(const Polynomial_XL& polynomial, Style style) {
    if (polynomial.terms.empty()) {
        return messageItem(unexpectedError, Color::black, defaultItemTag);
    }
    return groupItem(polynomial, polynomial.terms.size() - 1, style);
}

DisplayItem groupItem(const Polynomial_XL& polynomial, std::uint64_t group, Style style) {
    // One writer shared by the whole recursion, so every nested group lands in the same item.
    ItemWriter out(32);
    GroupRenderer renderer(polynomial, style, out);
    const std::optional<Node> root = renderer.group(group);
    if (!root) {
        return messageItem(unexpectedError, Color::black, defaultItemTag);
    }
    // Any placeholder message written for the empty group is dropped with the writer.
    if (root->empty) {
        return DisplayItem();
    }
    return std::move(out).finish(root->head);
}

std::string termSign(const Rational& coefficient) {
    // When isNegative gives no answer, the numerator's sign decides: -3/0 gives "−", 3/0 gives
    // "+".
    return coefficient.isNegative().value_or(coefficient.numerator < 0) ? "−" : "+";
}

// Taken by value so the caller's monomial is untouched; -2/-3 becomes 2/3, and the colours,
// variable and exponent stay as they were.
Monomial termMagnitude(Monomial monomial) {
    Rational& c = monomial.coefficient;
    c.numerator = algebra::checkedAbs(c.numerator);
    c.denominator = algebra::checkedAbs(c.denominator);
    return monomial;
}

DisplayItem coefficientItem(const Monomial& monomial, Style style) {
    return writtenItem(8, [&](ItemWriter& out) { return writeCoefficient(out, monomial, style); });
}

DisplayItem rationalFractionText(const algebra::Term& term, Style style) {
    return writtenItem(8, [&](ItemWriter& out) { return writeRationalFractionText(out, term, style); });
}

DisplayItem displayItem(const Rational& value, bool writeDenominatorOne, Style style) {
    return writtenItem(
        4, [&](ItemWriter& out) { return writeRational(out, value, writeDenominatorOne, style); });
}

DisplayItem displayItem(const algebra::Polynomial_Equation_XL& equation, Style style) {
    // Both sides must have a group, since each side is drawn from its last group.
    if (equation.LHS.terms.empty() || equation.RHS.terms.empty()) {
        return messageItem(unexpectedError, Color::black, defaultItemTag);
    }
    return joinItems(algebra::rawValue(equation.relation), displayItem(equation.LHS, style),
                     displayItem(equation.RHS, style), equation.relation_color, defaultItemTag);
}

// With exponent 0 writeOne plays no part, and 0 is written "+0". With writeOne set, (1, 1, "x")
// gives "+1x". With exponent 1 no superscript follows.
std::string termText(std::int64_t coefficient, std::int64_t exponent, const std::string& variable,
                     bool writeOne) {
    if (exponent == 0) {
        return coefficient < 0 ? decimalText(coefficient) : "+" + decimalText(coefficient);
    }
    std::string text;
    if (coefficient < 0) {
        text = coefficient == -1 && !writeOne ? "-" + variable : decimalText(coefficient) + variable;
    } else {
        text = coefficient == 1 && !writeOne ? "+" + variable : "+" + decimalText(coefficient) + variable;
    }
    if (exponent != 1) {
        text += algebra::superscriptDigit(decimalText(exponent));
    }
    return text;
}

} // namespace display
