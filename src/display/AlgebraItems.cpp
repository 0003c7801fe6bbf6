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

const char* const unexpectedError = "unexpected error";

DisplayItem juxtapose(DisplayItem left, DisplayItem right) {
    return joinItems("🖇", std::move(left), std::move(right), Color::black, defaultItemTag);
}

// n / d as a real number, with the quotient by 0 spelled out rather than computed.
double quotient(std::int64_t n, std::int64_t d) {
    if (d == 0) {
        if (n == 0) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        return n > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(n) / static_cast<double>(d);
}

std::string exponentText(const Monomial& monomial) {
    std::string text(1, monomial.variable);
    if (monomial.exponent >= 2) {
        text += algebra::superscriptDigit(std::to_string(monomial.exponent));
    }
    return text;
}

bool isConstant(const Monomial& monomial, std::int64_t value) {
    return monomial == Monomial(Rational(value, 1), 0);
}

algebra::Term termOf(const Monomial& monomial) {
    return algebra::Term(monomial, {false, 0});
}

// Groups being drawn, so that a factor leading back to one of them is caught instead of recursing
// without end.
class GroupRenderer {
public:
    GroupRenderer(const Polynomial_XL& polynomial, Style style)
        : polynomial_(polynomial), style_(style), onPath_(polynomial.terms.size(), false) {}

    std::optional<DisplayItem> group(std::uint64_t index) {
        if (index >= polynomial_.terms.size() || onPath_[index]) {
            return std::nullopt;
        }
        onPath_[index] = true;
        std::optional<DisplayItem> result = terms(polynomial_.terms[index]);
        onPath_[index] = false;
        return result;
    }

private:
    std::optional<DisplayItem> terms(const std::vector<algebra::Term_XL>& group) {
        DisplayItem result;
        for (std::size_t i = 0; i < group.size(); ++i) {
            const algebra::Term_XL& term = group[i];
            const Monomial& m = term.monomial;
            DisplayItem item;
            if (term.factors.empty()) {
                item = coefficientItem(i == 0 ? m : termMagnitude(m), style_);
            } else {
                std::optional<DisplayItem> product = factoredTerm(term, i);
                if (!product) {
                    return std::nullopt;
                }
                item = std::move(*product);
            }
            if (i == 0) {
                result = std::move(item);
            } else {
                result = joinItems(termSign(m.coefficient), std::move(result), std::move(item),
                                   m.coefficient.numerator_color, defaultItemTag);
            }
        }
        return result;
    }

    std::optional<DisplayItem> factorProduct(const algebra::Term_XL& term) {
        DisplayItem product = messageItem("", Color::black);
        for (const algebra::Factor& factor : term.factors) {
            std::optional<DisplayItem> inner = group(factor.pointer);
            if (!inner) {
                return std::nullopt;
            }
            DisplayItem bracket = unaryItem("()", std::move(*inner), factor.parenthesis_color);
            if (factor.exponent != 1) {
                bracket =
                    joinItems("^", std::move(bracket),
                              integerItem(algebra::checkedSigned(factor.exponent), factor.exponent_color),
                              Color::black, defaultItemTag);
            }
            product = juxtapose(std::move(product), std::move(bracket));
        }
        return product;
    }

    std::optional<DisplayItem> factoredTerm(const algebra::Term_XL& term, std::size_t i) {
        // A later term is written after its sign, as its magnitude.
        const Monomial& m = term.monomial;
        const Monomial shown = i == 0 ? m : termMagnitude(m);
        const std::int64_t n = shown.coefficient.numerator;
        const std::int64_t d = shown.coefficient.denominator;
        const Color numC = m.coefficient.numerator_color;
        // A lone bracket times 1 (or 1 over d) is drawn bare: its group is drawn once, not first as a
        // product and again bare, which would double the work at every level of nesting.
        const bool bare = style_ != Style::fraction && (n == 1 || n == -1) && m.exponent == 0 &&
                          !(i == 0 && n == -1) && !(i > 0 && d == 1) && term.factors.size() == 1 &&
                          term.factors[0].exponent == 1;
        std::optional<DisplayItem> product = bare ? group(term.factors[0].pointer) : factorProduct(term);
        if (!product) {
            return std::nullopt;
        }
        if (style_ == Style::fraction) {
            if ((i == 0 && isConstant(m, 1)) || (i > 0 && (isConstant(m, 1) || isConstant(m, -1)))) {
                return product;
            }
            if (i == 0 && isConstant(m, -1)) {
                return juxtapose(messageItem("-", numC), std::move(*product));
            }
            if (i == 0) {
                return juxtapose(coefficientItem(m, style_), std::move(*product));
            }
            return juxtapose(coefficientItem(shown, style_), std::move(*product));
        }

        DisplayItem item;
        if ((n == 1 || n == -1) && m.exponent == 0) {
            if (i == 0 && n == -1) {
                item = juxtapose(messageItem("-", numC), std::move(*product));
            } else if (i > 0 && d == 1) {
                item = std::move(*product);
            } else {
                item = std::move(*product);
            }
        } else {
            const Monomial top(Rational(n, 1, numC, Color::black, Color::black), m.exponent, m.variable,
                               m.variable_color);
            item = juxtapose(rationalFractionText(termOf(top), style_), std::move(*product));
        }
        if (d != 1) {
            const Monomial bottom(Rational(d, 1, m.coefficient.denominator_color, Color::black, Color::black),
                                  0, m.variable);
            item = joinItems("/", std::move(item), rationalFractionText(termOf(bottom), style_),
                             m.coefficient.bar_color, defaultItemTag);
        }
        return item;
    }

    const Polynomial_XL& polynomial_;
    Style style_;
    std::vector<bool> onPath_;
};

} // namespace

DisplayItem displayItem(const Polynomial_XL& polynomial, Style style) {
    if (polynomial.terms.empty()) {
        return messageItem(unexpectedError, Color::black, defaultItemTag);
    }
    return groupItem(polynomial, polynomial.terms.size() - 1, style);
}

DisplayItem groupItem(const Polynomial_XL& polynomial, std::uint64_t group, Style style) {
    GroupRenderer renderer(polynomial, style);
    std::optional<DisplayItem> item = renderer.group(group);
    return item ? std::move(*item) : messageItem(unexpectedError, Color::black, defaultItemTag);
}

std::string termSign(const Rational& coefficient) {
    return coefficient.isNegative().value_or(coefficient.numerator < 0) ? "−" : "+";
}

Monomial termMagnitude(Monomial monomial) {
    Rational& c = monomial.coefficient;
    c.numerator = algebra::checkedAbs(c.numerator);
    c.denominator = algebra::checkedAbs(c.denominator);
    return monomial;
}

DisplayItem coefficientItem(const Monomial& monomial, Style style) {
    const Rational& c = monomial.coefficient;
    if (monomial.exponent == 0) {
        return displayItem(c, false, style);
    }
    DisplayItem variable = messageItem(exponentText(monomial), monomial.variable_color);
    switch (style) {
    case Style::fraction:
        if (c == Rational(1, 1)) {
            return variable;
        }
        if (c == Rational(-1, 1)) {
            return juxtapose(messageItem("-", c.numerator_color), std::move(variable));
        }
        return juxtapose(displayItem(c, false, Style::fraction), std::move(variable));
    case Style::rational_fraction: {
        const std::string k = c.numerator == 1 ? "" : c.numerator == -1 ? "-" : decimalText(c.numerator);
        DisplayItem top = juxtapose(messageItem(k, c.numerator_color), std::move(variable));
        if (c.denominator == 1) {
            return top;
        }
        return joinItems("/", std::move(top), messageItem(decimalText(c.denominator), c.denominator_color),
                         c.bar_color, defaultItemTag);
    }
    case Style::decimal: {
        const double x = quotient(c.numerator, c.denominator);
        const std::string k = x == 1.0 ? "" : x == -1.0 ? "-" : decimalStyleText(x);
        return juxtapose(messageItem(k, c.numerator_color), std::move(variable));
    }
    }
    return variable;
}

DisplayItem rationalFractionText(const algebra::Term& term, Style style) {
    const Monomial& m = term.monomial;
    if (style != Style::rational_fraction) {
        return coefficientItem(m, style);
    }
    const Rational& c = m.coefficient;
    const std::int64_t n = c.numerator;
    const bool unit = n == 1 || n == -1;
    std::optional<DisplayItem> top = joinMessages({
        {n < 0 ? "-" : "", c.numerator_color},
        {!unit || m.exponent == 0 ? magnitudeText(n) : "", c.numerator_color},
        {m.exponent != 0 ? std::string(1, m.variable) : "", m.variable_color},
        {m.exponent > 1 ? algebra::superscriptDigit(std::to_string(m.exponent)) : "", m.variable_color},
    });
    DisplayItem numerator = top ? std::move(*top) : messageItem("", c.numerator_color);
    if (c.denominator == 1) {
        return numerator;
    }
    return joinItems("/", std::move(numerator), messageItem(decimalText(c.denominator), c.denominator_color),
                     c.numerator_color, defaultItemTag);
}

DisplayItem displayItem(const Rational& value, bool writeDenominatorOne, Style style) {
    const std::int64_t n = value.numerator;
    const std::int64_t d = value.denominator;
    if (style == Style::decimal) {
        return messageItem(decimalStyleText(quotient(n, d)), value.numerator_color);
    }
    if (!writeDenominatorOne && d == 1) {
        return messageItem(decimalText(n), value.numerator_color);
    }
    if (style == Style::rational_fraction) {
        return joinItems("/", messageItem(decimalText(n), value.numerator_color),
                         messageItem(decimalText(d), value.denominator_color), value.bar_color,
                         defaultItemTag);
    }
    return signedRationalItem(n, d, value.numerator_color, value.numerator_color, value.denominator_color,
                              value.bar_color);
}

DisplayItem displayItem(const algebra::Polynomial_Equation_XL& equation, Style style) {
    if (equation.LHS.terms.empty() || equation.RHS.terms.empty()) {
        return messageItem(unexpectedError, Color::black, defaultItemTag);
    }
    return joinItems(algebra::rawValue(equation.relation), displayItem(equation.LHS, style),
                     displayItem(equation.RHS, style), equation.relation_color, defaultItemTag);
}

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
