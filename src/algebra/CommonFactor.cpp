/*
 * Takes a common factor, an integer divisor of the numerators times a power of the letter, out of
 * a polynomial's groups. commonFactorTerm looks at the first group, and greatestCommonMonomial and
 * extractingGCF only at a polynomial of a single group. hasCommonFactor and extractingCommonFactor
 * work on the bracket found by the shape helpers. extractingCommonFactor answers a before/after
 * pair through shape::formPair, with each term divided by commonFactorQuotient, which refuses a
 * power of the letter that does not divide the term.
 */
#include <stdexcept>
#include <utility>

#include "algebra/Checked.h"
#include "algebra/Integers.h"
#include "algebra/PolynomialShape.h"
#include "algebra/Polynomial_XL.h"

namespace algebra {

using shape::Group;

std::optional<Monomial> Polynomial_XL::commonFactorTerm() const {
    if (terms.empty() || terms.front().size() < 2)
        return std::nullopt;
    const Group& group = terms.front();
    const std::int64_t divisor = shape::gcdOfNumerators(group);
    // Every numerator 0: there is no divisor to take out.
    if (divisor == 0)
        return std::nullopt;
    // The factor takes the first numerator's sign: a divisor 2 with a first numerator of −6 gives
    // g = −2.
    const std::int64_t g = group.front().monomial.coefficient.numerator < 0 ? -divisor : divisor;
    const std::uint64_t m = shape::leastExponent(group);
    // A factor of 1·x^0 takes nothing out, so it counts as none; −1·x^0 is still answered.
    if (g == 1 && m == 0)
        return std::nullopt;
    return Monomial(Rational(g, 1), m, group.front().monomial.variable);
}

bool Polynomial_XL::hasCommonFactor() const {
    const auto index = shape::lastBracketIndex(*this);
    if (!index)
        return false;
    const Group& bracket = terms[*index];
    if (bracket.size() < 2)
        return false;
    // Unlike commonFactorTerm, a sign alone does not count: only a divisor above 1 or a nonzero
    // exponent does.
    return shape::gcdOfNumerators(bracket) > 1 || shape::leastExponent(bracket) != 0;
}

std::vector<Polynomial_XL> Polynomial_XL::extractingCommonFactor(bool includingSign, Color color) const {
    const std::size_t index = shape::requireLastBracket(*this, "extractingCommonFactor");
    const Group& bracket = terms[index];
    std::int64_t g = shape::gcdOfNumerators(bracket);
    std::uint64_t m = shape::leastExponent(bracket);
    // A bracket of zeros has no common divisor (g would be 0 and could not divide): it is answered
    // as a bracket without a common factor.
    if (g == 0) {
        g = 1;
        m = 0;
    }
    const char variable = bracket.empty() ? 'x' : bracket.front().monomial.variable;
    // A negative sign is taken out only when there is a single group; a sign that isNegative
    // cannot decide counts as not negative.
    if (includingSign && terms.size() == 1 && !bracket.empty() &&
        bracket.front().monomial.coefficient.isNegative().value_or(false)) {
        g = -g;
    }

    // With one group the after form has two groups, the quotient first and then g·x^m, and both
    // forms are recoloured in color.
    if (terms.size() == 1) {
        Group quotient;
        for (const Term_XL& term : bracket)
            quotient.push_back(commonFactorQuotient(term, g, m));
        const Polynomial_XL after(
            {std::move(quotient), {Term_XL(Monomial(Rational(g, 1), m, variable), {Factor(0, 1)})}});
        return shape::formPair(recoloured(color), after.recoloured(color));
    }

    // The minus-one form: −1 times a bracket; the common factor goes between them.
    Group highlighted;
    Group quotient;
    for (const Term_XL& term : bracket) {
        highlighted.push_back(term.coloured(color));
        quotient.push_back(commonFactorQuotient(term, g, m, color));
    }
    const Term_XL minusOne = shape::plainTerm(-1, 0);
    Polynomial_XL before({
        {minusOne},
        std::move(highlighted),
        {Term_XL(Monomial(Rational(1, 1), 0), {Factor(0, 1), Factor(1, 1, color, color)})},
    });
    Polynomial_XL after({
        {minusOne},
        {Term_XL(Monomial(Rational(g, 1), m, variable).recoloured(color), {})},
        std::move(quotient),
        {Term_XL(Monomial(Rational(1, 1), 0),
                 {Factor(0, 1), Factor(1, 1, color, color), Factor(2, 1, color, color)})},
    });
    return shape::formPair(std::move(before), std::move(after));
}

Term_XL commonFactorQuotient(const Term_XL& term, std::int64_t g, std::uint64_t m) {
    const Monomial& monomial = term.monomial;
    // exponent − m is unsigned, so an m above the exponent would wrap; for 6x³ with g = 2 and m =
    // 1 the quotient is 3x².
    if (m > monomial.exponent)
        throw std::invalid_argument("commonFactorQuotient: x^m does not divide the term");
    return Term_XL(
        Monomial(Rational(checkedDiv(monomial.coefficient.numerator, g), monomial.coefficient.denominator),
                 monomial.exponent - m, monomial.variable),
        {});
}

Term_XL commonFactorQuotient(const Term_XL& term, std::int64_t g, std::uint64_t m, Color color) {
    Term_XL quotient = commonFactorQuotient(term, g, m);
    quotient.monomial = quotient.monomial.recoloured(color);
    return quotient;
}

std::optional<Monomial> Polynomial_XL::leadingMonomial() const {
    // The first term of the single group is answered, whatever its exponent.
    if (terms.size() != 1 || terms.front().empty())
        return std::nullopt;
    return terms.front().front().monomial;
}

std::optional<Monomial> Polynomial_XL::greatestCommonMonomial() const {
    if (terms.size() != 1 || terms.front().size() < 2)
        return std::nullopt;
    const Group& group = terms.front();
    const std::int64_t first = group.front().monomial.coefficient.numerator;
    // g starts from the first numerator, so a group of zeros keeps 0, which extractingGCF then
    // leaves as it is; s gives the result the first numerator's sign.
    std::int64_t g = first;
    for (const Term_XL& term : group)
        g = gcd(g, term.monomial.coefficient.numerator);
    const std::int64_t s = first < 0 ? -1 : 1;
    return Monomial(Rational(checkedMul(s, g), 1), shape::leastExponent(group),
                    group.front().monomial.variable);
}

Polynomial_XL Polynomial_XL::extractingGCF() const {
    const auto common = greatestCommonMonomial();
    // A group of zeros has the common coefficient 0, which divides nothing: left as it is.
    if (!common || common->coefficient.numerator == 0)
        return *this;
    Group quotient;
    for (const Term_XL& term : terms.front()) {
        const Monomial& m = term.monomial;
        quotient.push_back(
            Term_XL(Monomial(Rational(checkedDiv(m.coefficient.numerator, common->coefficient.numerator), 1),
                             m.exponent - common->exponent, common->variable),
                    {}));
    }
    return singleGroup(std::move(quotient));
}

} // namespace algebra
