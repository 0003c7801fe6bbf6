#include <algorithm>
#include <utility>

#include "algebra/PolynomialShape.h"
#include "rational_expressions/Rational_Expression.h"
#include "rational_expressions/SideShape.h"

namespace rational_expressions {

using algebra::Color;
using algebra::Factor;
using algebra::Monomial;
using algebra::Polynomial_XL;
using algebra::Rational;
using algebra::Term_XL;
using algebra::shape::gcdOfNumerators;
using algebra::shape::leastExponent;
using side::isPlain;
using side::SidePair;

namespace {

// The layout taking out −1 makes: [−1], [P], [1·F(0,1)·F(1,1)]. The algebra's common factor knows it
// and puts the factor between −1 and the bracket.
bool isMinusOneForm(const Polynomial_XL& side) {
    const Groups& groups = side.terms;
    if (groups.size() != 3 || groups[0].size() != 1 || !isPlain(groups[0]) || !isPlain(groups[1]) ||
        groups[2].size() != 1)
        return false;
    const Term_XL& root = groups[2].front();
    return groups[0].front().monomial == Monomial(Rational(-1, 1), 0) &&
           root.monomial == Monomial(Rational(1, 1), 0) && root.factors.size() == 2 &&
           root.factors[0].pointer == 0 && root.factors[0].exponent == 1 && root.factors[1].pointer == 1 &&
           root.factors[1].exponent == 1;
}

// A side in product form with its last bracket rewritten as the product of parts, in place: the
// part at inPlace takes the bracket's place when nothing else points at the bracket, every other
// part stands just before the root, and the root term's factor of the bracket becomes one factor per
// part, in order, each with that factor's exponent. Before marks the bracket and its factor; after
// marks the parts and their factors.
SidePair rewritingLastBracket(const Polynomial_XL& side, std::size_t bracket, std::vector<Group> parts,
                              std::size_t inPlace, Color colour) {
    Polynomial_XL before = side;
    for (Term_XL& term : before.terms[bracket])
        term = term.coloured(colour);
    Factor& marked = before.terms.back().front().factors.back();
    marked = marked.recoloured(colour);

    Groups groups = side.terms;
    const bool shared = side::referencesTo(groups, bracket) > 1;
    std::vector<std::size_t> places(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Group part;
        for (const Term_XL& term : parts[i])
            part.push_back(term.coloured(colour));
        if (i == inPlace && !shared) {
            groups[bracket] = std::move(part);
            places[i] = bracket;
        } else {
            const std::size_t root = groups.size() - 1;
            side::insertGroup(groups, root, std::move(part));
            places[i] = root;
        }
    }
    std::vector<Factor>& factors = groups.back().front().factors;
    const std::uint64_t exponent = factors.back().exponent;
    factors.pop_back();
    for (std::size_t place : places)
        factors.push_back(Factor(place, exponent, colour, colour));
    return {std::move(before), Polynomial_XL(std::move(groups))};
}

std::optional<SidePair> orderedSide(const Polynomial_XL& side, Color colour) {
    if (side.terms.size() != 1 || side.isDescending())
        return std::nullopt;
    return SidePair{side.recoloured(colour), side.sortedDescending().recoloured(colour)};
}

std::optional<SidePair> minusOneSide(const Polynomial_XL& side, Color colour) {
    if (side.terms.size() != 1 || !side.leadingIsNegative() || side.equalsConstant(-1))
        return std::nullopt;
    return SidePair{side.recoloured(colour), side.extractingMinusOne().recoloured(colour)};
}

std::optional<SidePair> commonFactorSide(const Polynomial_XL& side, Color colour) {
    if (!side.hasCommonFactor())
        return std::nullopt;
    const std::size_t bracket = *algebra::shape::lastBracketIndex(side);
    const Group& terms = side.terms[bracket];
    // A bracket of zeros has no divisor to take out; a bracket whose terms are products would lose
    // their factors in the quotient.
    const std::int64_t g = gcdOfNumerators(terms);
    if (g == 0 || !isPlain(terms))
        return std::nullopt;
    if (side.terms.size() == 1 || isMinusOneForm(side)) {
        std::vector<Polynomial_XL> forms = side.extractingCommonFactor(false, colour);
        return SidePair{std::move(forms[0]), std::move(forms[1])};
    }
    const std::uint64_t m = leastExponent(terms);
    Group quotient;
    for (const Term_XL& term : terms)
        quotient.push_back(algebra::commonFactorQuotient(term, g, m));
    Group common{Term_XL(Monomial(Rational(g, 1), m, terms.front().monomial.variable), {})};
    std::vector<Group> parts;
    parts.push_back(std::move(common));
    parts.push_back(std::move(quotient));
    return rewritingLastBracket(side, bracket, std::move(parts), 1, colour);
}

std::optional<SidePair> factorisedSide(const Polynomial_XL& side, Color colour) {
    if (!side.canFactorFurther())
        return std::nullopt;
    const std::size_t bracket = *algebra::shape::lastBracketIndex(side);
    const Group& terms = side.terms[bracket];
    // The roots are searched from the coefficients' numerators: only whole coefficients are sound.
    const bool whole = std::all_of(terms.begin(), terms.end(), [](const Term_XL& term) {
        return term.factors.empty() && term.monomial.coefficient.denominator == 1;
    });
    if (!whole)
        return std::nullopt;
    if (side.terms.size() == 1) {
        std::vector<Polynomial_XL> forms = side.factorisingLastGroup(colour);
        return SidePair{std::move(forms[0]), std::move(forms[1])};
    }
    // On the layouts the algebra builds (the bracket just before the root, the root 1·F(0,1)·…)
    // this is what its factorisation writes; on any other product form it keeps the root's other
    // factors, their exponents and the groups they point at.
    auto factors = algebra::singleGroup(terms).linearFactors();
    if (!factors)
        return std::nullopt;
    std::vector<Group> parts;
    for (Polynomial_XL& factor : *factors)
        parts.push_back(std::move(factor.terms.front()));
    return rewritingLastBracket(side, bracket, std::move(parts), 0, colour);
}

} // namespace

bool Rational_Expression::isDescending() const {
    side::requireWellFormed(*this, "isDescending");
    return poly_N.isDescending() && poly_D.isDescending();
}

bool Rational_Expression::leadingIsNegative() const {
    side::requireWellFormed(*this, "leadingIsNegative");
    return poly_N.leadingIsNegative() || poly_D.leadingIsNegative();
}

bool Rational_Expression::hasCommonFactor() const {
    side::requireWellFormed(*this, "hasCommonFactor");
    return poly_N.hasCommonFactor() || poly_D.hasCommonFactor();
}

bool Rational_Expression::canFactorFurther() const {
    side::requireWellFormed(*this, "canFactorFurther");
    return poly_N.canFactorFurther() || poly_D.canFactorFurther();
}

Derivation Rational_Expression::orderingSteps() const {
    return side::eachSide(*this, "orderingSteps", orderedSide);
}

Derivation Rational_Expression::minusOneSteps() const {
    return side::eachSide(*this, "minusOneSteps", minusOneSide);
}

Derivation Rational_Expression::commonFactorSteps() const {
    return side::eachSide(*this, "commonFactorSteps", commonFactorSide);
}

Derivation Rational_Expression::factorisationSteps() const {
    return side::eachSide(*this, "factorisationSteps", factorisedSide);
}

} // namespace rational_expressions
