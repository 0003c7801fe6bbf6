#include "RationalTestSupport.h"

#include <map>

namespace ratexpr_test {

namespace {

std::optional<Rational> groupValue(const Polynomial_XL& side, std::size_t index, const Rational& x,
                                   int depth) {
    if (depth > 64 || index >= side.terms.size())
        return std::nullopt;
    std::optional<Rational> sum = Rational(0, 1);
    for (const Term_XL& t : side.terms[index]) {
        std::optional<Rational> value = t.monomial.coefficient.reduced();
        for (std::uint64_t i = 0; value && i < t.monomial.exponent; ++i)
            value = value->multiplied(x);
        for (const Factor& f : t.factors) {
            const auto inner = groupValue(side, static_cast<std::size_t>(f.pointer), x, depth + 1);
            for (std::uint64_t i = 0; value && i < f.exponent; ++i)
                value = inner ? value->multiplied(*inner) : std::nullopt;
        }
        sum = value && sum ? sum->adding(*value) : std::nullopt;
    }
    return sum;
}

} // namespace

const std::vector<NamedDerivation>& everyDerivation() {
    static const std::vector<NamedDerivation> all{
        {"orderingSteps", &Rational_Expression::orderingSteps},
        {"minusOneSteps", &Rational_Expression::minusOneSteps},
        {"commonFactorSteps", &Rational_Expression::commonFactorSteps},
        {"factorisationSteps", &Rational_Expression::factorisationSteps},
        {"finalSteps", &Rational_Expression::finalSteps},
        {"cancelMonomialSteps", &Rational_Expression::cancelMonomialSteps},
        {"cancelBracketsSteps", &Rational_Expression::cancelBracketsSteps},
    };
    return all;
}

std::string text(const Rational_Expression& expression) {
    return support::flatten(expression.displayItem(true));
}

std::vector<std::string> texts(const Derivation& derivation) {
    if (!derivation)
        return {"absent"};
    std::vector<std::string> result;
    for (const Rational_Expression& e : *derivation)
        result.push_back(text(e));
    return result;
}

std::string structure(const Rational_Expression& expression) {
    return describe(expression.poly_N) + " / " + describe(expression.poly_D);
}

std::optional<Rational> valueAt(const Polynomial_XL& side, const Rational& x) {
    if (side.terms.empty())
        return std::nullopt;
    return groupValue(side, side.terms.size() - 1, x, 0);
}

std::optional<Rational> valueAt(const Rational_Expression& expression, const Rational& x) {
    const auto n = valueAt(expression.poly_N, x);
    const auto d = valueAt(expression.poly_D, x);
    if (!n || !d || d->numerator == 0)
        return std::nullopt;
    return n->divided(*d);
}

std::string valueMismatch(const Rational_Expression& before, const Rational_Expression& after) {
    static const std::vector<Rational> points{Rational(-7, 3), Rational(-2, 1), Rational(1, 2),
                                              Rational(3, 1),  Rational(5, 7),  Rational(11, 1),
                                              Rational(-13, 5)};
    int compared = 0;
    for (const Rational& x : points) {
        const auto b = valueAt(before, x);
        const auto a = valueAt(after, x);
        if (!b || !a)
            continue;
        ++compared;
        if (!(*b == *a)) {
            return "at x = " + std::to_string(x.numerator) + "/" + std::to_string(x.denominator) + ": " +
                   structure(before) + " against " + structure(after);
        }
    }
    if (compared == 0)
        return "no sample point where both are defined: " + structure(before);
    const auto left =
        algebra_test::multiply(algebra_test::expand(before.poly_N), algebra_test::expand(after.poly_D));
    const auto right =
        algebra_test::multiply(algebra_test::expand(after.poly_N), algebra_test::expand(before.poly_D));
    if (left != right)
        return "cross products differ: " + structure(before) + " against " + structure(after);
    return "";
}

} // namespace ratexpr_test
