#include "ModelTestSupport.h"

#include "display/ItemAccess.h"
#include "support/Flatten.h"

#include <array>
#include <cmath>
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
    return algebra::makeQuadratic(Rational(a, 1), Rational(b, 1), Rational(c, 1), algebra::termOrder(order));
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

constexpr std::array<double, 5> kPoints{-2.0, -1.0, 0.0, 1.0, 2.0};
using Values = std::array<double, 5>;

Values constant(double v) {
    return {v, v, v, v, v};
}

std::optional<Values> messageValues(const std::string& text) {
    if (text.empty())
        return constant(1.0);
    if (text == "-")
        return constant(-1.0);
    if (text.rfind("x", 0) == 0) {
        int power = 1;
        if (text.size() > 1) {
            const auto p = superscriptValue(text.substr(1));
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

template <typename F> Values apply(const Values& l, const Values& r, F f) {
    Values v{};
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = f(l[i], r[i]);
    return v;
}

// Reads a line at the five points at once.
class Evaluator {
public:
    explicit Evaluator(const display::DisplayItem& item) : item_(item) {}

    std::optional<Values> node(std::size_t h) {
        if (++visits_ > 10000)
            return std::nullopt;
        const std::string_view key = display::itemKey(item_, h);
        const std::string* v1 = display::itemString(item_, h, 1);
        if (!v1)
            return std::nullopt;
        if (key == "message" || key == "integer")
            return messageValues(*v1);
        if (key == "signed_rational") {
            const auto* v2 = display::itemString(item_, h, 2);
            const auto* v3 = display::itemString(item_, h, 3);
            const auto n = v2 ? display::parseItemInteger(*v2) : std::nullopt;
            const auto d = v3 ? display::parseItemInteger(*v3) : std::nullopt;
            if (!n || !d || *d == 0)
                return std::nullopt;
            return constant((*v1 == "-" ? -1.0 : 1.0) * static_cast<double>(*n) / static_cast<double>(*d));
        }
        if (key == "unary") {
            const auto child = display::itemRowIndex(item_, h + 1, 1);
            if (!child)
                return std::nullopt;
            auto operand = node(*child);
            if (!operand)
                return std::nullopt;
            if (*v1 == "()" || *v1 == "[]" || *v1 == "= ")
                return operand;
            if (*v1 == "√") {
                for (auto& x : *operand) {
                    if (x < 0)
                        return std::nullopt;
                    x = std::sqrt(x);
                }
                return operand;
            }
            if (*v1 == "-") {
                for (auto& x : *operand)
                    x = -x;
                return operand;
            }
            return std::nullopt;
        }
        if (key == "join") {
            if (*v1 == "🖇")
                return product(h);
            const auto left = display::itemRowIndex(item_, h + 1, 1);
            const auto right = display::itemRowIndex(item_, h + 1, 2);
            if (!left || !right)
                return std::nullopt;
            const auto l = node(*left);
            const auto r = node(*right);
            if (!l || !r)
                return std::nullopt;
            if (*v1 == "+")
                return apply(*l, *r, [](double a, double b) { return a + b; });
            if (*v1 == "−")
                return apply(*l, *r, [](double a, double b) { return a - b; });
            if (*v1 == "^")
                return apply(*l, *r, [](double a, double b) { return std::pow(a, b); });
            if (*v1 == "/") {
                for (const double d : *r) {
                    if (d == 0)
                        return std::nullopt;
                }
                return apply(*l, *r, [](double a, double b) { return a / b; });
            }
            return std::nullopt;
        }
        return std::nullopt;
    }

private:
    bool isJuxtaposition(std::size_t n) const {
        const auto* op = display::itemString(item_, n, 1);
        return display::itemKey(item_, n) == "join" && op && *op == "🖇";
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
            if (!isJuxtaposition(n)) {
                factors.push_back(n);
                continue;
            }
            const auto left = display::itemRowIndex(item_, n + 1, 1);
            const auto right = display::itemRowIndex(item_, n + 1, 2);
            if (!left || !right)
                return std::nullopt;
            pending.push_back(*right);
            pending.push_back(*left);
        }
        Values result = constant(1.0);
        Values last = constant(1.0);
        bool haveLast = false;
        for (const std::size_t f : factors) {
            const auto* text = display::itemString(item_, f, 1);
            if (display::itemKey(item_, f) == "message" && text) {
                if (const auto power = superscriptValue(*text)) {
                    if (!haveLast)
                        return std::nullopt;
                    for (std::size_t i = 0; i < last.size(); ++i)
                        last[i] = std::pow(last[i], *power);
                    continue;
                }
            }
            const auto v = node(f);
            if (!v)
                return std::nullopt;
            if (haveLast)
                result = apply(result, last, [](double a, double b) { return a * b; });
            last = *v;
            haveLast = true;
        }
        if (haveLast)
            result = apply(result, last, [](double a, double b) { return a * b; });
        return result;
    }

    const display::DisplayItem& item_;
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
    for (std::size_t i = 0; i < kPoints.size(); ++i) {
        if (kPoints[i] == x) {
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
        if (std::fabs((*drawn)[i] - expected) > 1e-6 * std::max(1.0, std::fabs(expected)))
            return false;
    }
    return true;
}

} // namespace modeltest
