/*
 * Lifts the single-side rewrites of the bracketed layer to equations. bothSides applies whole-side
 * rewrites to LHS and RHS independently. stepOfBothSides first checks isWellFormed and reports a
 * step when either side changed. distributingStep rewrites only one side per call.
 * clearingFractions derives one factor from the top-level denominators of both sides and builds
 * the marked, bracketed and cleared forms from it.
 */
#include "solvers/linear/BracketedEquation.h"

#include "algebra/Integers.h"
#include "solvers/linear/BracketRewriting.h"

namespace solvers {

using algebra::Color;
using algebra::Ext_polyEquation;
using algebra::Ext_polynomial;
using algebra::Rational;
using algebra::Term;

namespace {

// Both sides through one rewrite; relation kept, relation colour black.
template <typename Rewrite> Ext_polyEquation bothSides(const Ext_polyEquation& equation, Rewrite rewrite) {
    return Ext_polyEquation(rewrite(equation.LHS), rewrite(equation.RHS), equation.relation);
}

// A step of both sides: before is the equation as given, after takes each side that changed.
template <typename Step>
std::optional<EquationStep> stepOfBothSides(const Ext_polyEquation& equation, Step step) {
    // The test covers the whole equation. Without it, a malformed side would answer nullopt while
    // the other side was still rewritten, giving a half step.
    if (!isWellFormed(equation))
        return std::nullopt;
    std::optional<ExpressionStep> left = step(equation.LHS);
    std::optional<ExpressionStep> right = step(equation.RHS);
    if (!left && !right)
        return std::nullopt;
    // Starting from a copy keeps a side whose step found nothing exactly as given, colours
    // included.
    Ext_polyEquation after = equation;
    if (left)
        after.LHS = std::move(left->second);
    if (right)
        after.RHS = std::move(right->second);
    return EquationStep{equation, std::move(after)};
}

// The side with its top-level terms mapped.
template <typename Map> Ext_polynomial topLevelMapped(const Ext_polynomial& side, Map map) {
    Ext_polynomial mapped = side;
    // terms.back() needs at least one group. The callers reach this only after isWellFormed has
    // held. Terms inside brackets are not mapped.
    for (Term& term : mapped.terms.back())
        term = map(term);
    return mapped;
}

// Folds from 1 over the top-level terms only. For x/2 + 3/4, lcm(1, 2) = 2 and then lcm(2, 4) = 4.
std::int64_t topLevelLcm(const Ext_polynomial& side) {
    std::int64_t n = 1;
    for (const Term& term : side.terms.back())
        n = denominatorLcm(n, term);
    return n;
}

// N(…): one more group, the new top level, holding the factor times the old top level.
Ext_polynomial multipliedAsBracket(const Ext_polynomial& side, std::int64_t factor, Color c) {
    // The old groups stay at their indices, and the new bracket names the old top level at index
    // size − 1, a lower group, so the invariants still hold. A side with 2 groups gains group 2,
    // holding factor·(group 1).
    Ext_polynomial bracketed = side;
    Term bracket(algebra::Monomial(Rational(factor, 1, c, Color::black, Color::black), 0, 'x'),
                 {true, side.terms.size() - 1});
    bracketed.terms.push_back({bracket});
    return bracketed;
}

} // namespace

bool isWellFormed(const Ext_polyEquation& equation) {
    return isWellFormed(equation.LHS) && isWellFormed(equation.RHS);
}

bool hasZeroDenominator(const Ext_polyEquation& equation) {
    return hasZeroDenominator(equation.LHS) || hasZeroDenominator(equation.RHS);
}

bool hasBrackets(const Ext_polyEquation& equation) {
    return hasBrackets(equation.LHS) || hasBrackets(equation.RHS);
}

Ext_polyEquation normalisingBrackets(const Ext_polyEquation& equation, bool recolour) {
    return bothSides(equation,
                     [recolour](const Ext_polynomial& side) { return normalisingBrackets(side, recolour); });
}

Ext_polyEquation removingUnitBrackets(const Ext_polyEquation& equation) {
    return bothSides(equation, [](const Ext_polynomial& side) { return removingUnitBrackets(side); });
}

algebra::PolyEquation flattened(const Ext_polyEquation& equation) {
    return algebra::PolyEquation(flattened(equation.LHS), flattened(equation.RHS), equation.relation);
}

std::optional<Ext_polyEquation> multiplyingOutSingleTermBrackets(const Ext_polyEquation& equation) {
    std::optional<Ext_polynomial> left = multiplyingOutSingleTermBrackets(equation.LHS);
    std::optional<Ext_polynomial> right = multiplyingOutSingleTermBrackets(equation.RHS);
    if (!left && !right)
        return std::nullopt;
    return Ext_polyEquation(left ? std::move(*left) : equation.LHS, right ? std::move(*right) : equation.RHS,
                            equation.relation);
}

std::optional<EquationStep> simplifyingStep(const Ext_polyEquation& equation) {
    return stepOfBothSides(equation, [](const Ext_polynomial& side) { return reducingCoefficients(side); });
}

std::optional<EquationStep> combiningSimpleLikeTermsStep(const Ext_polyEquation& equation, bool simple) {
    return stepOfBothSides(
        equation, [simple](const Ext_polynomial& side) { return combiningSimpleLikeTerms(side, simple); });
}

std::optional<EquationStep> distributingStep(const Ext_polyEquation& equation, bool highlight) {
    if (!isWellFormed(equation))
        return std::nullopt;
    // The left side is tried first, and the right only when the left has no bracket. Repeated
    // calls therefore clear the LHS of brackets before touching the RHS, one bracket per step.
    if (std::optional<ExpressionStep> left = distributingOneBracket(equation.LHS, highlight)) {
        Ext_polyEquation before = equation;
        Ext_polyEquation after = equation;
        before.LHS = std::move(left->first);
        after.LHS = std::move(left->second);
        return EquationStep{std::move(before), std::move(after)};
    }
    if (std::optional<ExpressionStep> right = distributingOneBracket(equation.RHS, highlight)) {
        Ext_polyEquation before = equation;
        Ext_polyEquation after = equation;
        before.RHS = std::move(right->first);
        after.RHS = std::move(right->second);
        return EquationStep{std::move(before), std::move(after)};
    }
    return std::nullopt;
}

Ext_polyEquation recoloured(const Ext_polyEquation& equation, Color lhs, Color rhs, Color relationColor) {
    return Ext_polyEquation(recoloured(equation.LHS, lhs), recoloured(equation.RHS, rhs), equation.relation,
                            relationColor);
}

Ext_polyEquation colouringCoefficients(const Ext_polyEquation& equation, Color lhs, Color rhs) {
    return Ext_polyEquation(colouringCoefficients(equation.LHS, lhs),
                            colouringCoefficients(equation.RHS, rhs), equation.relation);
}

std::optional<FractionClearing> clearingFractions(const Ext_polyEquation& equation, bool highlight) {
    if (!isWellFormed(equation))
        return std::nullopt;
    // For x/2 = 1/3 the factor is lcm(2, 3) = 6. A factor of 1 means every top-level denominator
    // is 1, so there is nothing to clear.
    const std::int64_t factor = algebra::lcm(topLevelLcm(equation.LHS), topLevelLcm(equation.RHS));
    if (factor == 1)
        return std::nullopt;
    const Color c = highlight ? Color::red : Color::black;
    const auto mark = [highlight](const Term& term) { return denominatorHighlighted(term, highlight); };
    // Because factor is a common multiple of every top-level denominator, the division inside
    // scaledToWholeCoefficient is exact. With factor 6, x/2 becomes 3x and 1/3 becomes 2.
    const auto scale = [factor](const Term& term) { return scaledToWholeCoefficient(term, factor); };
    const auto bracket = [factor, c](const Ext_polynomial& side) {
        return multipliedAsBracket(side, factor, c);
    };
    FractionClearing clearing;
    clearing.marked = Ext_polyEquation(topLevelMapped(equation.LHS, mark), topLevelMapped(equation.RHS, mark),
                                       equation.relation);
    clearing.multipliedAsBracket = bothSides(equation, bracket);
    // The scaled terms replace the top level directly, without the wrapping bracket.
    // removingUnitBrackets then dissolves any bracket whose multiplier is 1 by value after
    // scaling.
    clearing.cleared = removingUnitBrackets(Ext_polyEquation(
        topLevelMapped(equation.LHS, scale), topLevelMapped(equation.RHS, scale), equation.relation));
    clearing.factor = factor;
    return clearing;
}

} // namespace solvers
