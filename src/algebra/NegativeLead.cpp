/*
 * Moves the minus sign of a negative leading coefficient into one bracket of a two-bracket
 * product. canAbsorbNegativeLead is the gate that both other methods check first. A bracket's term
 * at index 0 is read as its x term p and the term at index 1 as its constant q, and only
 * numerators are read.
 */
#include <utility>

#include "algebra/Checked.h"
#include "algebra/PolynomialShape.h"
#include "algebra/Polynomial_XL.h"

namespace algebra {

using shape::Group;

namespace {

std::int64_t numeratorOf(const Group& group, std::size_t index) {
    return group[index].monomial.coefficient.numerator;
}

bool hasNegativeConstant(const Group& bracket) {
    return numeratorOf(bracket, 1) < 0;
}

Term_XL colouredTerm(std::int64_t coefficient, std::uint64_t exponent, char variable, Color color) {
    return Term_XL(Monomial(Rational(coefficient, 1), exponent, variable).recoloured(color), {});
}

} // namespace

bool Polynomial_XL::canAbsorbNegativeLead() const {
    if (terms.size() < 3 || terms.back().empty())
        return false;
    if (terms[0].size() < 2 || terms[1].size() < 2)
        return false;
    if (!terms.back().front().monomial.coefficient.isNegative().value_or(false))
        return false;
    // The inequality acts as an exclusive or: with both constants negative, or neither, nothing is
    // absorbed.
    return hasNegativeConstant(terms[0]) != hasNegativeConstant(terms[1]);
}

std::array<std::optional<Polynomial_XL>, 3> Polynomial_XL::negatedBracketForms() const {
    if (!canAbsorbNegativeLead())
        return {};
    const Group& bracket = hasNegativeConstant(terms[0]) ? terms[0] : terms[1];
    Group plain;
    plain.reserve(bracket.size());
    for (const Term_XL& term : bracket)
        plain.push_back(term.recoloured(Color::black));
    Group reversed(plain.rbegin(), plain.rend());
    // For 2x − 3 (p = 2, q = −3) the three forms are 2x − 3, −3 + 2x and −(3 − 2x); terms past the
    // first two reach only the first two forms.
    const std::int64_t p = numeratorOf(bracket, 0);
    const std::int64_t q = numeratorOf(bracket, 1);
    const char variable = bracket.front().monomial.variable;
    // −(−q − px): the reversed bracket with its signs changed, under a minus sign.
    Polynomial_XL underMinus({
        {shape::plainTerm(checkedNeg(q), 0, variable), shape::plainTerm(checkedNeg(p), 1, variable)},
        {Term_XL(Monomial(Rational(-1, 1), 0), {Factor(0, 1)})},
    });
    return {singleGroup(std::move(plain)), singleGroup(std::move(reversed)), std::move(underMinus)};
}

std::optional<Polynomial_XL> Polynomial_XL::absorbingNegativeLead(Color color) const {
    // terms[2] is tested separately because the gate checked only the last group, which is
    // terms[2] only when there are exactly three groups.
    if (!canAbsorbNegativeLead() || terms[2].empty())
        return std::nullopt;
    const Monomial& product = terms[2].front().monomial;
    const char v = terms.back().front().monomial.variable;
    const std::int64_t k = product.coefficient.numerator;
    const std::int64_t p = numeratorOf(terms[0], 0);
    const std::int64_t q = numeratorOf(terms[0], 1);
    const std::int64_t r = numeratorOf(terms[1], 0);
    const std::int64_t s = numeratorOf(terms[1], 1);
    // Both brackets are written constant first; the one with the negative constant changes sign,
    // and so does the product's coefficient.
    Group first;
    Group second;
    // For −6(2x − 3)(x + 1), k = −6 and q = −3 < 0, so the result is 6·(3 − 2x)(1 + x). It always
    // has exactly three groups, and any later groups are dropped.
    if (q < 0) {
        first = {colouredTerm(checkedNeg(q), 0, v, color), colouredTerm(checkedNeg(p), 1, v, color)};
        second = {colouredTerm(s, 0, v, color), colouredTerm(r, 1, v, color)};
    } else {
        first = {colouredTerm(q, 0, v, color), colouredTerm(p, 1, v, color)};
        second = {colouredTerm(checkedNeg(s), 0, v, color), colouredTerm(checkedNeg(r), 1, v, color)};
    }
    const Term_XL root(Monomial(Rational(checkedNeg(k), 1), product.exponent, v).recoloured(color),
                       {Factor(0, 1, color, color), Factor(1, 1, color, color)});
    return Polynomial_XL({std::move(first), std::move(second), {root}});
}

} // namespace algebra
