/*
 * Implements the model test helpers: building trinomials, running the model with one method,
 * reading step titles and flattened lines back, and evaluating drawn lines as numbers. Evaluator
 * decodes a display item node by node through readItemNode and computes the line's value at the
 * five sample points −2 to 2 all at once. drawsSamePolynomial compares those five values with the
 * polynomial's own values, which groupValue computes from its term groups. A visit counter shared
 * by node and product caps the work on each line, so a runaway chain of node references ends in an
 * absent value and does not loop forever.
 */
#include "ModelTestSupport.h"

#include "display/ItemReader.h"
#include "support/Flatten.h"

#include <array>
#include <cmath>
#include <optional>
#include <sstream>
#include <variant>

namespace modeltest {

using algebra::Color;
using algebra::Monomial;
using algebra::Polynomial_XL;
using algebra::Rational;
using algebra::Term_XL;

// Each pair becomes one monomial in x with an integer coefficient and no factors. All of them go
// into a single group, so the result always has exactly one group of terms.
Polynomial_XL polynomial(const std::vector<std::pair<std::int64_t, std::uint64_t>>& terms) {
    std::vector<Term_XL> group;
    for (const auto& [coefficient, exponent] : terms) {
        group.emplace_back(Monomial(Rational(coefficient, 1), exponent, 'x'), std::vector<algebra::Factor>{});
    }
    return Polynomial_XL({group});
}

Polynomial_XL typed(std::int64_t a, std::int64_t b, std::int64_t c, const std::string& order) {
    return algebra::makeQuadratic(Rational(a, 1), Rational(b, 1), Rational(c, 1), algebra::termOrder(order));
}

display::StepData solve(const Polynomial_XL& p, const std::string& method) {
    // The polynomial and the method text are set on a fresh model before detailedSolution runs, so
    // no state carries over between calls.
    model::Zavontile_Quadratic_Model model;
    model.polynomial = p;
    model.method = method;
    return model.detailedSolution();
}

std::vector<std::string> titles(const display::StepData& data) {
    std::vector<std::string> found;
    // A step with no comment still adds the "⟦none⟧" placeholder, so the result keeps one entry
    // per step and indices match detailSteps.
    for (const auto& title : data.detailComments)
        found.push_back(title.empty() ? "⟦none⟧" : title.front());
    return found;
}

std::vector<std::string> lines(const display::StepData& data, std::size_t step) {
    // An index past the last step gives a one-line marker and does not throw, so a failing
    // expectation shows the marker in its message.
    if (step >= data.detailSteps.size())
        return {"⟦no such step⟧"};
    return support::flattenStep(data.detailSteps[step]);
}

std::string dump(const display::StepData& data) {
    std::ostringstream out;
    for (std::size_t i = 0; i < data.detailSteps.size(); ++i) {
        // A step without a title prints "?" so the dump still lists every step.
        out << "step " << i << " ["
            << (i < data.detailComments.size() && !data.detailComments[i].empty()
                    ? data.detailComments[i].front()
                    : "?")
            << "]\n";
        for (const auto& line : lines(data, i))
            out << "    " << line << "\n";
    }
    return out.str();
}

namespace {

// The value of a superscript numeral ("²", "¹⁰"); absent for any other text.
std::optional<int> superscriptValue(const std::string& text) {
    // Each superscript digit is a multi-byte UTF-8 string, so the match compares a digit's full
    // byte length at the current position. The position then advances by that same length.
    static const std::vector<std::string> digits{"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    if (text.empty())
        return std::nullopt;
    int value = 0;
    std::size_t at = 0;
    // Example: "¹⁰" matches "¹" (value 1) and then "⁰" (value 10). Any byte sequence that is not a
    // superscript digit makes the whole text absent.
    while (at < text.size()) {
        bool matched = false;
        for (int d = 0; d < 10; ++d) {
            if (text.compare(at, digits[d].size(), digits[d]) == 0) {
                value = value * 10 + d;
                at += digits[d].size();
                matched = true;
                break;
            }
        }
        if (!matched)
            return std::nullopt;
    }
    return value;
}

// Five points are enough to pin down a polynomial of degree at most 4, and that is what
// drawsSamePolynomial relies on.
constexpr std::array<double, 5> kPoints{-2.0, -1.0, 0.0, 1.0, 2.0};
using Values = std::array<double, 5>;

Values constant(double v) {
    return {v, v, v, v, v};
}

// Turns one message into its values at the five points. Empty text is an implied 1, "-" is −1, "x"
// followed by a superscript numeral raises x to that power (for example "x²" gives 4, 1, 0, 1, 4),
// and any other text must parse as an integer.
std::optional<Values> messageValues(const std::string& text) {
    if (text.empty())
        return constant(1.0);
    if (text == "-")
        return constant(-1.0);
    // rfind with position 0 only tests whether the text starts with "x".
    if (text.rfind("x", 0) == 0) {
        int power = 1;
        if (text.size() > 1) {
            const auto p = superscriptValue(text.substr(1));
            // "x" followed by anything that is not a superscript numeral makes the message
            // unreadable.
            if (!p)
                return std::nullopt;
            power = *p;
        }
        Values v{};
        for (std::size_t i = 0; i < kPoints.size(); ++i)
            v[i] = std::pow(kPoints[i], power);
        return v;
    }
    const auto n = display::parseItemInteger(text);
    if (!n)
        return std::nullopt;
    return constant(static_cast<double>(*n));
}

// Combines two value arrays point by point with f.
template <typename F> Values apply(const Values& l, const Values& r, F f) {
    Values v{};
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = f(l[i], r[i]);
    return v;
}

// Reads a line at the five points at once, node by node as the item reader decodes them.
class Evaluator {
public:
    explicit Evaluator(const display::DisplayItem& item) : item_(item) {}

    // Dispatches on the decoded node's variant. Every call, including the recursive ones, counts
    // against the same 10000-visit limit shared with product.
    std::optional<Values> node(std::size_t h) {
        if (++visits_ > 10000)
            return std::nullopt;
        const std::optional<display::ItemNode> read = display::readItemNode(item_, h);
        if (!read)
            return std::nullopt;
        if (const auto* message = std::get_if<display::MessageNode>(&*read))
            return messageValues(std::string(message->text));
        if (const auto* integer = std::get_if<display::IntegerNode>(&*read))
            return messageValues(std::string(integer->text));
        if (const auto* rational = std::get_if<display::SignedRationalNode>(&*read)) {
            const auto n = display::parseItemInteger(rational->numerator);
            const auto d = display::parseItemInteger(rational->denominator);
            if (!n || !d || *d == 0)
                return std::nullopt;
            // The sign is applied to the quotient of the parsed numerator and denominator, and a
            // zero denominator makes the node absent.
            return constant((rational->sign == "-" ? -1.0 : 1.0) * static_cast<double>(*n) /
                            static_cast<double>(*d));
        }
        if (const auto* unary = std::get_if<display::UnaryNode>(&*read))
            return unaryValues(*unary);
        if (const auto* join = std::get_if<display::JoinNode>(&*read))
            return join->op == "🖇" ? product(h) : joinValues(*join);
        return std::nullopt;
    }

private:
    std::optional<Values> unaryValues(const display::UnaryNode& unary) {
        if (!unary.operand)
            return std::nullopt;
        auto operand = node(*unary.operand);
        if (!operand)
            return std::nullopt;
        // Brackets and the "= " prefix leave the value unchanged.
        if (unary.op == "()" || unary.op == "[]" || unary.op == "= ")
            return operand;
        if (unary.op == "√") {
            // A negative radicand at any of the five points makes the whole root absent, because
            // all five values are needed.
            for (auto& x : *operand) {
                if (x < 0)
                    return std::nullopt;
                x = std::sqrt(x);
            }
            return operand;
        }
        if (unary.op == "-") {
            for (auto& x : *operand)
                x = -x;
            return operand;
        }
        return std::nullopt;
    }

    std::optional<Values> joinValues(const display::JoinNode& join) {
        if (!join.left || !join.right)
            return std::nullopt;
        const auto l = node(*join.left);
        const auto r = node(*join.right);
        if (!l || !r)
            return std::nullopt;
        if (join.op == "+")
            return apply(*l, *r, [](double a, double b) { return a + b; });
        if (join.op == "−")
            return apply(*l, *r, [](double a, double b) { return a - b; });
        if (join.op == "^")
            return apply(*l, *r, [](double a, double b) { return std::pow(a, b); });
        if (join.op == "/") {
            // A zero divisor at any sample point makes the line absent for the same reason.
            for (const double d : *r) {
                if (d == 0)
                    return std::nullopt;
            }
            return apply(*l, *r, [](double a, double b) { return a / b; });
        }
        return std::nullopt;
    }

    // The juxtaposition at row n, when that is what the row heads.
    std::optional<display::JoinNode> juxtaposition(std::size_t n) const {
        const std::optional<display::ItemNode> read = display::readItemNode(item_, n);
        const auto* join = read ? std::get_if<display::JoinNode>(&*read) : nullptr;
        if (join == nullptr || join->op != "🖇")
            return std::nullopt;
        return *join;
    }

    // The superscript numeral a message at row n writes, if it writes one.
    std::optional<int> superscriptAt(std::size_t n) const {
        const std::optional<display::ItemNode> read = display::readItemNode(item_, n);
        const auto* message = read ? std::get_if<display::MessageNode>(&*read) : nullptr;
        return message ? superscriptValue(std::string(message->text)) : std::nullopt;
    }

    // A chain of juxtaposed factors multiplies; a superscript message raises the factor just before it.
    std::optional<Values> product(std::size_t h) {
        std::vector<std::size_t> pending{h};
        std::vector<std::size_t> factors;
        while (!pending.empty()) {
            if (++visits_ > 10000)
                return std::nullopt;
            const std::size_t n = pending.back();
            pending.pop_back();
            const std::optional<display::JoinNode> join = juxtaposition(n);
            if (!join) {
                factors.push_back(n);
                continue;
            }
            if (!join->left || !join->right)
                return std::nullopt;
            pending.push_back(*join->right);
            pending.push_back(*join->left);
        }
        Values result = constant(1.0);
        Values last = constant(1.0);
        bool haveLast = false;
        for (const std::size_t f : factors) {
            if (const auto power = superscriptAt(f)) {
                // A superscript with no factor before it has nothing to raise, so the product is
                // absent.
                if (!haveLast)
                    return std::nullopt;
                for (std::size_t i = 0; i < last.size(); ++i)
                    last[i] = std::pow(last[i], *power);
                continue;
            }
            const auto v = node(f);
            if (!v)
                return std::nullopt;
            if (haveLast)
                result = apply(result, last, [](double a, double b) { return a * b; });
            last = *v;
            haveLast = true;
        }
        // Folds in the final factor. With no factors at all, the product stays 1 at every point.
        if (haveLast)
            result = apply(result, last, [](double a, double b) { return a * b; });
        return result;
    }

    const display::DisplayItem& item_;
    int visits_ = 0;
};

// Sums the terms of one group. Each term's value is its coefficient times x to its exponent,
// multiplied by each referenced group's value raised to that factor's exponent. For example, 2x
// with a factor pointing to a group x + 1 at exponent 2 gives 2·1·4 = 8 at x = 1. A depth beyond
// 64 or a group index out of range yields NaN.
double groupValue(const Polynomial_XL& p, std::size_t group, double x, int depth) {
    if (depth > 64 || group >= p.terms.size())
        return NAN;
    double sum = 0;
    for (const auto& term : p.terms[group]) {
        const auto& m = term.monomial;
        double value = static_cast<double>(m.coefficient.numerator) /
                       static_cast<double>(m.coefficient.denominator) *
                       std::pow(x, static_cast<double>(m.exponent));
        for (const auto& factor : term.factors) {
            value *=
                std::pow(groupValue(p, factor.pointer, x, depth + 1), static_cast<double>(factor.exponent));
        }
        sum += value;
    }
    return sum;
}

} // namespace

std::optional<double> valueAt(const display::DisplayItem& line, double x) {
    const auto head = display::itemHead(line);
    if (!head)
        return std::nullopt;
    for (std::size_t i = 0; i < kPoints.size(); ++i) {
        if (kPoints[i] == x) {
            // The whole line is evaluated at all five points, and the index of the matching point
            // selects one value. An x that is not exactly one of the points falls through to
            // absent.
            const auto values = Evaluator(line).node(*head);
            if (!values)
                return std::nullopt;
            return (*values)[i];
        }
    }
    return std::nullopt;
}

double polynomialValueAt(const Polynomial_XL& p, double x) {
    if (p.terms.empty())
        return 0;
    // The last group is taken as the whole expression; earlier groups are reached only through
    // factor pointers.
    return groupValue(p, p.terms.size() - 1, x, 0);
}

bool drawsSamePolynomial(const display::DisplayItem& line, const Polynomial_XL& p) {
    const auto head = display::itemHead(line);
    if (!head)
        return false;
    const auto drawn = Evaluator(line).node(*head);
    if (!drawn)
        return false;
    for (std::size_t i = 0; i < kPoints.size(); ++i) {
        const double expected = polynomialValueAt(p, kPoints[i]);
        // The tolerance is relative to the expected value, but with a floor of 1e-6 near zero
        // through max(1, |expected|).
        if (std::fabs((*drawn)[i] - expected) > 1e-6 * std::max(1.0, std::fabs(expected)))
            return false;
    }
    return true;
}

} // namespace modeltest
