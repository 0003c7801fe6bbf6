/*
 * Turns a plain linear equation into its outcome and its answer row. linearStatus gathers the
 * left-minus-right variable coefficients A and right-minus-left constants K, then either judges 0
 * REL K when A is zero or divides K by A. linearAnswerRow writes that outcome as a 1·v relation
 * value row, or as the status text.
 */
#include "solvers/linear/LinearOutcome.h"

#include "display/ItemBuilders.h"
#include "solvers/EquationOperations.h"
#include "solvers/EquationRows.h"
#include "solvers/MonomialPredicates.h"
#include "solvers/linear/StepExclusions.h"

#include <stdexcept>

namespace solvers {

using algebra::Rational;
using algebra::Relation;
using algebra::Status;

namespace {

// The truth of 0 REL k.
bool zeroRelates(Relation relation, std::int64_t k) {
    // k is the constant side after moving terms, so 0x < 3 is true for every value and reads as
    // infinite.
    switch (relation) {
    case Relation::equal_to:
        return k == 0;
    case Relation::less_than:
        return 0 < k;
    case Relation::greater_than:
        return 0 > k;
    case Relation::less_than_or_equal_to:
        return 0 <= k;
    case Relation::greater_than_or_equal_to:
        return 0 >= k;
    }
    return false;
}

} // namespace

LinearOutcome linearStatus(const algebra::PolyEquation& equation) {
    if (hasZeroDenominator(equation))
        throw std::invalid_argument("the outcome of an equation with denominator 0 is undefined");
    const Rational a = *sumOfCoefficients(equation.LHS, isLinearTerm)
                            .subtracting(sumOfCoefficients(equation.RHS, isLinearTerm));
    const Rational k = *sumOfCoefficients(equation.RHS, isConstantTerm)
                            .subtracting(sumOfCoefficients(equation.LHS, isConstantTerm));
    // The variable cancels out. For example, 2x = 2x + 1 gives A = 0 and K = 1, and 0 = 1 is
    // false, so the outcome is none.
    if (a.numerator == 0) {
        const Status status = zeroRelates(equation.relation, k.numerator) ? Status::infinite : Status::none;
        return {Rational(0, 1), equation.relation, status};
    }
    // Dividing by a negative A turns the relation round. For example, −2x < 4 gives x > 4 ÷ −2 =
    // −2.
    const Relation relation = a.numerator < 0 ? algebra::flipped(equation.relation) : equation.relation;
    return {*k.divided(a, true), relation, Status::unique};
}

bool isSolvedForm(const algebra::PolyEquation& equation, bool decimalStyle) {
    return isSingleVariableTerm(equation.LHS, false) && isSingleConstant(equation.RHS, !decimalStyle);
}

display::DisplayItem linearAnswerRow(char letter, algebra::Style style, const LinearOutcome& outcome) {
    if (outcome.status != Status::unique)
        return display::messageItem(algebra::rawValue(outcome.status));
    const algebra::PolyEquation answer(algebra::Polynomial({algebra::Monomial(Rational(1, 1), 1, letter)}),
                                       algebra::Polynomial({algebra::Monomial(outcome.value, 0)}),
                                       outcome.relation);
    // Every style other than decimal, rational_fraction included, writes the value in fractions.
    return displayRow(style == algebra::Style::decimal ? algebra::Style::decimal : algebra::Style::fraction,
                      answer);
}

} // namespace solvers
