/*
 * Lifts the polynomial operations to an equation. Most rewrites run on each side on its own
 * through bothSides. clearingFractions and overCommonDenominator instead join the sides into one
 * polynomial, so that a single lcm governs both, and then split the result back at the left side's
 * term count. That split is only correct because those polynomial rewrites emit one term per input
 * term, in order.
 */
#include "solvers/EquationOperations.h"

#include "algebra/Integers.h"
#include "solvers/PolynomialOperations.h"

#include <vector>

namespace solvers {

using algebra::Color;
using algebra::PolyEquation;
using algebra::Polynomial;

namespace {

// The left terms followed by the right terms, as one polynomial.
Polynomial joined(const PolyEquation& equation) {
    // The left terms come first, so the first LHS.terms.size() entries of any term-for-term
    // rewrite belong to the left side.
    std::vector<algebra::Monomial> terms = equation.LHS.terms;
    terms.insert(terms.end(), equation.RHS.terms.begin(), equation.RHS.terms.end());
    return Polynomial(std::move(terms));
}

// A rewrite of the joined sides split back by the left side's term count.
PolyEquation splitLike(const Polynomial& both, const PolyEquation& equation) {
    // The split point lands on the old boundary only when the rewrite kept one term per input
    // term. Example: 1/2x + 1/3 = 1/6 joins to three terms, scales by 6 to 3x, 2, 1, and splits as
    // 3x + 2 = 1.
    const auto middle = both.terms.begin() + static_cast<std::ptrdiff_t>(equation.LHS.terms.size());
    return PolyEquation(Polynomial({both.terms.begin(), middle}), Polynomial({middle, both.terms.end()}),
                        equation.relation);
}

// Each side is rewritten independently, so a rewrite uses that side's own terms, not the whole
// equation's; the relation colour is not passed on.
template <typename Rewrite> PolyEquation bothSides(const PolyEquation& equation, Rewrite rewrite) {
    return PolyEquation(rewrite(equation.LHS), rewrite(equation.RHS), equation.relation);
}

} // namespace

bool hasZeroDenominator(const PolyEquation& equation) {
    return hasZeroDenominator(equation.LHS) || hasZeroDenominator(equation.RHS);
}

bool hasUnreducedCoefficient(const PolyEquation& equation) {
    return hasUnreducedCoefficient(equation.LHS) || hasUnreducedCoefficient(equation.RHS);
}

bool hasFractionalCoefficient(const PolyEquation& equation) {
    return hasFractionalCoefficient(equation.LHS) || hasFractionalCoefficient(equation.RHS);
}

bool isConstantOnBothSides(const PolyEquation& equation) {
    return isConstant(equation.LHS) && isConstant(equation.RHS);
}

// The sizes are checked first, so front() is never reached on an empty side.
bool isSameConstantOnBothSides(const PolyEquation& equation) {
    const auto& l = equation.LHS.terms;
    const auto& r = equation.RHS.terms;
    return l.size() == 1 && r.size() == 1 && l.front().exponent == 0 && r.front().exponent == 0 &&
           l.front().coefficient.isEqual(r.front().coefficient, false);
}

// The lcm of the two sides' lcms is the lcm over every denominator; a 0 from either side carries
// through.
std::int64_t lcmOfDenominators(const PolyEquation& equation) {
    return algebra::lcm(lcmOfDenominators(equation.LHS), lcmOfDenominators(equation.RHS));
}

PolyEquation droppingZeroTerms(const PolyEquation& equation, bool recolour) {
    return bothSides(equation,
                     [recolour](const Polynomial& side) { return droppingZeroTerms(side, recolour); });
}

PolyEquation reducedCoefficients(const PolyEquation& equation) {
    return bothSides(equation, [](const Polynomial& side) { return reducedCoefficients(side); });
}

// Both sides are combined before the flags are or-ed, so the right side is rewritten even when the
// left one merged.
std::pair<PolyEquation, bool> combiningLikeTerms(const PolyEquation& equation, bool simple) {
    auto [lhs, leftMerged] = combiningLikeTerms(equation.LHS, simple);
    auto [rhs, rightMerged] = combiningLikeTerms(equation.RHS, simple);
    return {PolyEquation(std::move(lhs), std::move(rhs), equation.relation), leftMerged || rightMerged};
}

PolyEquation colouringCoefficients(const PolyEquation& equation, Color lhsColor, Color rhsColor,
                                   Color relationColor) {
    return PolyEquation(colouringCoefficients(equation.LHS, lhsColor),
                        colouringCoefficients(equation.RHS, rhsColor), equation.relation, relationColor);
}

PolyEquation colouringDenominators(const PolyEquation& equation, Color color) {
    return bothSides(equation,
                     [color](const Polynomial& side) { return colouringDenominators(side, color); });
}

// Joining makes one lcm scale both sides: 1/2x = 1/3 becomes 3x = 2 with L = 6, whereas scaling
// each side alone would give x = 1.
PolyEquation clearingFractions(const PolyEquation& equation) {
    return splitLike(scaledByLcm(joined(equation)), equation);
}

PolyEquation negatedSides(const PolyEquation& equation) {
    return PolyEquation(negated(equation.LHS), negated(equation.RHS), equation.relation,
                        equation.relation_color);
}

// Each side becomes a single group of plain terms.
algebra::Ext_polyEquation extended(const PolyEquation& equation) {
    return algebra::Ext_polyEquation(extended(equation.LHS), extended(equation.RHS), equation.relation);
}

PolyEquation overCommonDenominator(const PolyEquation& equation) {
    CommonDenominatorForm form = overCommonDenominator(joined(equation));
    // When L is 1 the form holds no terms, and splitting it would build empty sides, so the
    // original sides are rebuilt instead; the relation colour is not carried over.
    if (!form.overDenominator)
        return PolyEquation(equation.LHS, equation.RHS, equation.relation);
    // Example: 1/2x = 1/3 with L = 6 gives 3/6x = 2/6.
    return splitLike(form.polynomial, equation);
}

} // namespace solvers
