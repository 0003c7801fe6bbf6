/*
 * Decides which preparatory steps the linear engine may skip by pooling the terms of both sides,
 * picking out the fractional, linear and constant ones, and branching on style. The two shape
 * tests look at one side only. Nothing is kept between calls.
 */
#include "solvers/linear/StepExclusions.h"

#include "algebra/Checked.h"
#include "solvers/MonomialPredicates.h"

#include <algorithm>
#include <vector>

namespace solvers {

using algebra::Monomial;
using algebra::Step_exclusions;

namespace {

// Copies the accepted terms in their order and leaves the input as it is.
template <typename Predicate> std::vector<Monomial> picked(const std::vector<Monomial>& all, Predicate p) {
    std::vector<Monomial> result;
    std::ranges::copy_if(all, std::back_inserter(result), p);
    return result;
}

Step_exclusions fractionStyle(const std::vector<Monomial>& all, const std::vector<Monomial>& fractional) {
    if (fractional.empty())
        return Step_exclusions::reduce_and_clear;
    if (fractional.size() == 1) {
        const Monomial& f = fractional.front();
        if (isLinearTerm(f)) {
            // Another linear term anywhere excludes nothing. When this term is alone, a numerator
            // of 1 gives reduce_and_clear and a numerator of 3 gives clear.
            if (std::ranges::count_if(all, isLinearTerm) != 1)
                return Step_exclusions::none;
            return f.coefficient.numerator == 1 ? Step_exclusions::reduce_and_clear : Step_exclusions::clear;
        }
        const std::vector<Monomial> constants = picked(all, isConstantTerm);
        // The constants come from both sides, so 2 and 0 on opposite sides still make one non-zero
        // constant.
        if (constants.size() == 1 || std::ranges::count_if(constants, isNonZeroMonomial) == 1)
            return Step_exclusions::clear;
        return Step_exclusions::none;
    }
    if (fractional.size() == 2) {
        if (fractional[0].exponent == fractional[1].exponent)
            return Step_exclusions::none;
        // Three terms with none zero, or four or more terms, keep every step, as do three or more
        // picked terms below.
        if (all.size() == 2 || (all.size() == 3 && std::ranges::any_of(all, isZeroMonomial)))
            return Step_exclusions::clear;
        return Step_exclusions::none;
    }
    return Step_exclusions::none;
}

Step_exclusions decimalStyle(const std::vector<Monomial>& all, const std::vector<Monomial>& fractional) {
    if (fractional.empty())
        return Step_exclusions::reduce_and_clear;
    // Decimal style never returns none: anything but a lone picked constant still drops the
    // simplifying.
    if (fractional.size() != 1 || !isConstantTerm(fractional.front()))
        return Step_exclusions::reduce;
    const std::vector<Monomial> linear = picked(all, isLinearTerm);
    const std::vector<Monomial> constants = picked(all, isConstantTerm);
    // Only the numerator is tested here; the denominator of the linear term is not read.
    const bool unitVariable = linear.size() == 1 && (linear.front().coefficient.numerator == 1 ||
                                                     linear.front().coefficient.numerator == -1);
    const bool oneConstant =
        constants.size() == 1 ||
        (constants.size() == 2 && (isZeroMonomial(constants[0]) || isZeroMonomial(constants[1])));
    return unitVariable && oneConstant ? Step_exclusions::reduce_and_clear : Step_exclusions::reduce;
}

} // namespace

Step_exclusions stepExclusions(const algebra::PolyEquation& equation, algebra::Style style) {
    std::vector<Monomial> all = equation.LHS.terms;
    all.insert(all.end(), equation.RHS.terms.begin(), equation.RHS.terms.end());
    const std::vector<Monomial> fractional = picked(all, isFractionalTerm);
    return style == algebra::Style::decimal ? decimalStyle(all, fractional) : fractionStyle(all, fractional);
}

bool isSingleVariableTerm(const algebra::Polynomial& side, bool negative) {
    if (side.terms.size() != 1)
        return false;
    const Monomial& t = side.terms.front();
    // The denominator must be stored as exactly 1, so an unreduced 2/2 fails.
    return t.exponent == 1 && t.coefficient.denominator == 1 &&
           t.coefficient.numerator == (negative ? -1 : 1);
}

bool isSingleConstant(const algebra::Polynomial& side, bool reduced) {
    if (side.terms.size() != 1)
        return false;
    const Monomial& t = side.terms.front();
    const algebra::Rational& c = t.coefficient;
    // A zero denominator fails whatever reduced says. With reduced, 4/6 fails for its gcd of 2 and
    // 3/−4 fails for its sign; both pass without it.
    if (t.exponent != 0 || c.denominator == 0)
        return false;
    // Wide gcd: the smallest Int has no 64-bit absolute value.
    return !reduced || (c.denominator > 0 && algebra::wideGcd(c.numerator, c.denominator) == 1);
}

} // namespace solvers
