#include "ModelTestSupport.h"

#include "display/ItemAccess.h"
#include "support/Flatten.h"

#include <cmath>
#include <functional>
#include <optional>
#include <sstream>

namespace modeltest {

using algebra::Color;
using algebra::Monomial;
using algebra::Polynomial_XL;
using algebra::Rational;
using algebra::Term_XL;

Polynomial_XL polynomial(const std::vector<std::pair<std::int64_t, std::uint64_t>>& terms) {
    std::vector<Term_XL> group;
    for (const auto& [coefficient, exponent] : terms) {
        group.emplace_back(Monomial(Rational(coefficient, 1), exponent, 'x'), std::vector<algebra::Factor>{});
    }
    return Polynomial_XL({group});
}

Polynomial_XL typed(std::int64_t a, std::int64_t b, std::int64_t c, const std::string& order) {
    const Color k = Color::black;
    return algebra::makeQuadratic(Rational(a, 1), Rational(b, 1), Rational(c, 1), order, k, k, k, k, k, k);
}

display::StepData solve(const Polynomial_XL& p, const std::string& method) {
    model::Zavontile_Quadratic_Model model;
    model.polynomial = p;
    model.method = method;
    return model.detailedSolution();
}

std::vector<std::string> titles(const display::StepData& data) {
    std::vector<std::string> found;
    for (const auto& title : data.detailComments)
        found.push_back(title.empty() ? "⟦none⟧" : title.front());
    return found;
}

std::vector<std::string> lines(const display::StepData& data, std::size_t step) {
    if (step >= data.detailSteps.size())
        return {"⟦no such step⟧"};
    return support::flattenStep(data.detailSteps[step]);
}

std::string dump(const display::StepData& data) {
    std::ostringstream out;
    for (std::size_t i = 0; i < data.detailSteps.size(); ++i) {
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
    static const std::vector<std::string> digits{"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    if (text.empty())
        return std::nullopt;
    int value = 0;
    std::size_t at = 0;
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

std::optional<double> messageValue(const std::string& text, double x) {
    if (text.empty())
        return 1.0;
    if (text == "-")
        return -1.0;
    if (text.rfind("x", 0) == 0) {
        if (text.size() == 1)
            return x;
        if (const auto power = superscriptValue(text.substr(1)))
            return std::pow(x, *power);
        return std::nullopt;
    }
    std::size_t used = 0;
    try {
        const long long value = std::stoll(text, &used);
        if (used == text.size())
            return static_cast<double>(value);
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

class Evaluator {
public:
    Evaluator(const display::DisplayItem& item, double x) : item_(item), x_(x) {}

    std::optional<double> node(std::size_t h) {
        if (++visits_ > 10000)
            return std::nullopt;
        const std::string_view key = display::itemKey(item_, h);
        const auto value = [&](std::size_t k) -> std::string {
            const auto* s = display::itemString(item_, h, k);
            return s ? *s : std::string("⟦missing⟧");
        };
        if (key == "message")
            return messageValue(value(1), x_);
        if (key == "integer")
            return messageValue(value(1), x_);
        if (key == "signed_rational") {
            const auto n = display::parseItemInteger(value(2));
            const auto d = display::parseItemInteger(value(3));
            if (!n || !d || *d == 0)
                return std::nullopt;
            return (value(1) == "-" ? -1.0 : 1.0) * static_cast<double>(*n) / static_cast<double>(*d);
        }
        if (key == "unary") {
            const auto child = display::itemRowIndex(item_, h + 1, 1);
            if (!child)
                return std::nullopt;
            const auto operand = node(*child);
            if (!operand)
                return std::nullopt;
            const std::string op = value(1);
            if (op == "()" || op == "[]" || op == "= ")
                return operand;
            if (op == "√")
                return *operand < 0 ? std::nullopt : std::optional<double>(std::sqrt(*operand));
            if (op == "-")
                return -*operand;
            return std::nullopt;
        }
        if (key == "join") {
            const std::string op = value(1);
            if (op == "🖇")
                return product(h);
            const auto left = display::itemRowIndex(item_, h + 1, 1);
            const auto right = display::itemRowIndex(item_, h + 1, 2);
            if (!left || !right)
                return std::nullopt;
            const auto l = node(*left);
            const auto r = node(*right);
            if (!l || !r)
                return std::nullopt;
            if (op == "+")
                return *l + *r;
            if (op == "−")
                return *l - *r;
            if (op == "^")
                return std::pow(*l, *r);
            if (op == "/")
                return *r == 0 ? std::nullopt : std::optional<double>(*l / *r);
            return std::nullopt;
        }
        return std::nullopt;
    }

private:
    // A chain of juxtaposed factors; a superscript message raises the factor just before it.
    std::optional<double> product(std::size_t h) {
        std::vector<std::size_t> factors;
        std::function<bool(std::size_t)> collect = [&](std::size_t n) {
            if (++visits_ > 10000)
                return false;
            const auto* op = display::itemString(item_, n, 1);
            if (display::itemKey(item_, n) == "join" && op && *op == "🖇") {
                const auto left = display::itemRowIndex(item_, n + 1, 1);
                const auto right = display::itemRowIndex(item_, n + 1, 2);
                return left && right && collect(*left) && collect(*right);
            }
            factors.push_back(n);
            return true;
        };
        if (!collect(h))
            return std::nullopt;
        std::vector<double> values;
        for (const std::size_t f : factors) {
            const auto* text = display::itemString(item_, f, 1);
            if (display::itemKey(item_, f) == "message" && text) {
                if (const auto power = superscriptValue(*text)) {
                    if (values.empty())
                        return std::nullopt;
                    values.back() = std::pow(values.back(), *power);
                    continue;
                }
            }
            const auto v = node(f);
            if (!v)
                return std::nullopt;
            values.push_back(*v);
        }
        double result = 1.0;
        for (const double v : values)
            result *= v;
        return result;
    }

    const display::DisplayItem& item_;
    double x_;
    int visits_ = 0;
};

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
    return Evaluator(line, x).node(*head);
}

double polynomialValueAt(const Polynomial_XL& p, double x) {
    if (p.terms.empty())
        return 0;
    return groupValue(p, p.terms.size() - 1, x, 0);
}

bool drawsSamePolynomial(const display::DisplayItem& line, const Polynomial_XL& p) {
    for (const double x : {-3.0, -2.0, -1.0, 0.0, 1.0, 2.0, 3.0}) {
        const auto drawn = valueAt(line, x);
        const double expected = polynomialValueAt(p, x);
        if (!drawn || std::fabs(*drawn - expected) > 1e-6 * std::max(1.0, std::fabs(expected)))
            return false;
    }
    return true;
}

} // namespace modeltest
