#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "algebra/Integers.h"
#include "rational_expressions/Rational_Expression.h"
#include "rational_expressions/SideShape.h"

namespace rational_expressions {

using algebra::Color;
using algebra::Factor;
using algebra::Monomial;
using algebra::Polynomial_XL;
using algebra::Rational;
using algebra::Term_XL;

namespace {

// −1, 0 and 1 are no monomial to cancel.
bool isExcluded(const Monomial& m) {
    return m == Monomial(Rational(-1, 1), 0) || m == Monomial(Rational(0, 1), 0) ||
           m == Monomial(Rational(1, 1), 0);
}

const Monomial& monomialAt(const Polynomial_XL& side, const MonomialPosition& position) {
    return side.terms[position.group].front().monomial;
}

// The common part g·x^e of two picked monomials, when they have one.
struct Common {
    std::int64_t g = 0;
    std::uint64_t e = 0;
};

std::optional<Common> commonPart(const Monomial& n, const Monomial& d) {
    // Undefined coefficients cannot be divided; equal monomials are cancelled as brackets.
    if (n.coefficient.denominator == 0 || d.coefficient.denominator == 0 || n == d)
        return std::nullopt;
    const Common common{algebra::gcd(n.coefficient.numerator, d.coefficient.numerator),
                        std::min(n.exponent, d.exponent)};
    const bool oneExponentZero = n.exponent == 0 || d.exponent == 0;
    // g = 0 only when both numerators are 0: there is nothing to divide by.
    if (common.g == 0 || (common.g == 1 && oneExponentZero))
        return std::nullopt;
    return common;
}

// The rest of m once g·x^e is taken out, black; its variable stays m's.
Monomial restOf(const Monomial& m, std::int64_t g, std::uint64_t e) {
    const std::optional<Rational> coefficient = m.coefficient.divided(Rational(g, 1));
    if (!coefficient || e > m.exponent)
        throw std::invalid_argument("splitCommonMonomial: the common monomial does not divide the monomial");
    return Monomial(coefficient->uncoloured(), m.exponent - e, m.variable);
}

// The side with the picked monomial marked, and the factor that reaches it.
Polynomial_XL marked(const Polynomial_XL& side, const MonomialPosition& position, Color colour) {
    Polynomial_XL copy = side;
    Monomial& m = copy.terms[position.group].front().monomial;
    m = m.recoloured(colour);
    if (position.factor) {
        Factor& factor = copy.terms.back().front().factors[*position.factor];
        factor = factor.recoloured(colour);
    }
    return copy;
}

Polynomial_XL afterOf(const Polynomial_XL& side, const MonomialPosition& position, const Common& common,
                      Color colour) {
    const Monomial& m = monomialAt(side, position);
    if (m.coefficient == Rational(common.g, 1) && m.exponent == common.e)
        return marked(side, position, colour);
    return Polynomial_XL(
        Rational_Expression::splitCommonMonomial(side.terms, position.group, common.g, common.e, colour));
}

} // namespace

std::optional<MonomialPosition> Rational_Expression::cancellableMonomial(const Polynomial_XL& side) {
    side::requireWellFormed(side, "cancellableMonomial");
    const std::size_t root = side.terms.size() - 1;
    if (side.terms[root].size() != 1)
        return std::nullopt;
    const Term_XL& term = side.terms[root].front();
    for (std::size_t i = 0; i < term.factors.size(); ++i) {
        const std::size_t group = static_cast<std::size_t>(term.factors[i].pointer);
        const Group& terms = side.terms[group];
        // A term that is itself a product would lose its factors when split.
        if (terms.size() == 1 && terms.front().factors.empty() && !isExcluded(terms.front().monomial))
            return MonomialPosition{group, root, i};
    }
    if (!isExcluded(term.monomial))
        return MonomialPosition{root, 0, std::nullopt};
    return std::nullopt;
}

Groups Rational_Expression::splitCommonMonomial(const Groups& groups, std::size_t at,
                                                std::int64_t coefficient, std::uint64_t exponent,
                                                Color color) {
    const Polynomial_XL given(groups);
    side::requireWellFormed(given, "splitCommonMonomial");
    const std::size_t root = groups.size() - 1;
    if (at > root || groups[at].empty() || groups[root].size() != 1)
        throw std::invalid_argument("splitCommonMonomial: no single-term root or no monomial at the group");
    const Monomial& m = groups[at].front().monomial;
    const Monomial common = Monomial(Rational(coefficient, 1), exponent, m.variable).recoloured(color);
    const Term_XL rest = Term_XL(restOf(m, coefficient, exponent), {}).coloured(color);

    Groups result = groups;
    if (at == root) {
        // (common)(rest) times the old brackets: the rest first, every old group one higher.
        side::insertGroup(result, 0, {rest});
        Term_XL& product = result.back().front();
        std::vector<Factor> factors{Factor(0, 1, color, color)};
        for (const Factor& old : product.factors)
            factors.push_back(Factor(old.pointer, old.exponent));
        product = Term_XL(common, std::move(factors));
        return result;
    }

    // The monomial is reached through a factor: the group splits in place into the common monomial and
    // the rest, and that factor into two with its exponent; the root's monomial and other factors stay.
    // A group that other factors also reach is kept for them, the two parts standing after it.
    const auto& rootFactors = groups[root].front().factors;
    const auto picked = std::find_if(rootFactors.begin(), rootFactors.end(),
                                     [at](const Factor& factor) { return factor.pointer == at; });
    if (picked == rootFactors.end())
        throw std::invalid_argument("splitCommonMonomial: no factor of the root points at the group");
    const std::size_t position = static_cast<std::size_t>(picked - rootFactors.begin());
    std::size_t first = at;
    if (side::referencesTo(groups, at) == 1) {
        result[at] = {Term_XL(common, {})};
    } else {
        first = at + 1;
        side::insertGroup(result, first, {Term_XL(common, {})});
    }
    side::insertGroup(result, first + 1, {rest});
    std::vector<Factor>& factors = result.back().front().factors;
    const std::uint64_t power = factors[position].exponent;
    factors[position] = Factor(first, power, color, color);
    factors.insert(factors.begin() + static_cast<std::ptrdiff_t>(position) + 1,
                   Factor(first + 1, power, color, color));
    return result;
}

Derivation Rational_Expression::cancelMonomialSteps() const {
    side::requireWellFormed(*this, "cancelMonomialSteps");
    if (poly_N.terms.back().size() != 1 || poly_D.terms.back().size() != 1)
        return std::nullopt;
    std::optional<MonomialPosition> n = cancellableMonomial(poly_N);
    std::optional<MonomialPosition> d = cancellableMonomial(poly_D);
    if (!n || !d)
        return std::nullopt;
    // Equal monomials are cancelled as brackets.
    if (monomialAt(poly_N, *n) == monomialAt(poly_D, *d))
        return std::nullopt;
    std::optional<Common> common = commonPart(monomialAt(poly_N, *n), monomialAt(poly_D, *d));
    if (!common) {
        // The picks can miss what the closing step waits for: 2x(x + 1)(3) over 4 picks 3 against 4,
        // while the closing step reads 2x against 4. The root terms' own monomials are tried next.
        const MonomialPosition ownN{poly_N.terms.size() - 1, 0, std::nullopt};
        const MonomialPosition ownD{poly_D.terms.size() - 1, 0, std::nullopt};
        if ((ownN == *n && ownD == *d) || isExcluded(monomialAt(poly_N, ownN)) ||
            isExcluded(monomialAt(poly_D, ownD)))
            return std::nullopt;
        common = commonPart(monomialAt(poly_N, ownN), monomialAt(poly_D, ownD));
        if (!common)
            return std::nullopt;
        n = ownN;
        d = ownD;
    }
    std::vector<Rational_Expression> pair;
    pair.emplace_back(marked(poly_N, *n, side::numeratorColour), marked(poly_D, *d, side::denominatorColour));
    pair.emplace_back(afterOf(poly_N, *n, *common, side::numeratorColour),
                      afterOf(poly_D, *d, *common, side::denominatorColour));
    return pair;
}

} // namespace rational_expressions
