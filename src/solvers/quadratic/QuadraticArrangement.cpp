/*
 * Rewrites an equation into the tidier forms the quadratic frame steps through. One rewrite drops
 * square terms that match across the equals sign; another brings everything to descending powers
 * with 0 on the right, choosing between sorting, exchanging sides or collecting every term on the
 * left. A few small helpers name the equation's letter and count square terms. Each function works
 * on values and returns new equations, and a side left empty becomes the zero term in the relevant
 * letter.
 */
#include "solvers/quadratic/QuadraticArrangement.h"

#include "solvers/EquationRows.h"
#include "solvers/MonomialPredicates.h"
#include "solvers/PolynomialOperations.h"
#include "solvers/TermRules.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace solvers {

using algebra::Monomial;
using algebra::PolyEquation;
using algebra::Polynomial;
using algebra::Rational;

namespace {

// The zero term carries the letter, so an emptied side still names the equation's variable.
Polynomial zeroSide(char letter) {
    return Polynomial({Monomial(Rational(0, 1), 0, letter)});
}

// The side without its square terms; the zero term in the square term's letter when that leaves
// nothing.
Polynomial withoutSquareTerms(const Polynomial& side, char letter) {
    Polynomial rest;
    // copy_if keeps the remaining terms in their original order.
    std::ranges::copy_if(side.terms, std::back_inserter(rest.terms), isNotSquareTerm);
    return rest.terms.empty() ? zeroSide(letter) : rest;
}

PolyEquation withBlackRelation(Polynomial left, Polynomial right, algebra::Relation relation) {
    return PolyEquation(std::move(left), std::move(right), relation);
}

// Every term on the left, one term per power in descending order, powers that sum to 0 left out.
Polynomial collectedOnTheLeft(const PolyEquation& equation) {
    // The right side is negated and appended, turning L = R into L − R with 0 on the right.
    std::vector<Monomial> all = equation.LHS.terms;
    std::ranges::copy(negated(equation.RHS).terms, std::back_inserter(all));
    // stable_sort keeps equal powers in input order, left-side terms first, so the first term's
    // letter is the one that is kept.
    std::ranges::stable_sort(all, byDescendingExponent);
    if (all.empty())
        return zeroSide(algebra::rawValue(algebra::Var::x));

    // Every collected group takes the letter of the highest-power term; the letters of the other
    // terms are not compared.
    const char letter = all.front().variable;
    Polynomial left;
    Rational sum(0, 1);
    // exponent starts at the first term's power, so the first term is added to a sum of 0. Each
    // drop in power closes the group before it. For x² + 3x = x² − 2 + x the sorted terms are x²,
    // −x², 3x, −x, 2; the square group sums to 0 and is dropped, leaving 2x + 2 = 0.
    std::uint64_t exponent = all.front().exponent;
    const auto closeGroup = [&] {
        // The sum is reduced before the comparison, so a value like 0/3 also counts as zero.
        if (!(*sum.reduced() == Rational(0, 1)))
            left.terms.push_back(Monomial(sum, exponent, letter));
    };
    for (const Monomial& term : all) {
        if (term.exponent < exponent) {
            closeGroup();
            sum = term.coefficient;
            exponent = term.exponent;
        } else {
            sum = addCoefficient(sum, term);
        }
    }
    closeGroup();
    // When every power cancels, the zero term in the letter is returned rather than an empty side.
    return left.terms.empty() ? zeroSide(letter) : left;
}

} // namespace

bool isNonZeroVariableTerm(const Monomial& term) {
    // Reads the numerator as stored, so a 0/5 coefficient is rejected without reducing.
    return term.coefficient.numerator != 0 && term.exponent > 0;
}

char equationLetter(const PolyEquation& equation) {
    for (const Polynomial* side : {&equation.LHS, &equation.RHS})
        for (const Monomial& term : side->terms)
            if (isNonZeroVariableTerm(term))
                return term.variable;
    return algebra::rawValue(algebra::Var::x);
}

std::int64_t countSquareTerms(std::int64_t count, const Monomial& term) {
    // Any exponent above 1 counts, so cubes are counted as well.
    return term.exponent > 1 ? count + 1 : count;
}

std::optional<PolyEquation> cancellingSquareTerms(const PolyEquation& equation) {
    const auto firstSquare = [](const Polynomial& side) {
        return std::ranges::find_if(side.terms, isSquareTerm);
    };
    const auto left = firstSquare(equation.LHS);
    const auto right = firstSquare(equation.RHS);
    // Only the first square term of each side is compared, by coefficient value alone; neither the
    // letters nor the exponents are checked.
    if (left == equation.LHS.terms.end() || right == equation.RHS.terms.end() ||
        !(left->coefficient == right->coefficient))
        return std::nullopt;
    // A side that is only its square term becomes 0. Otherwise every square term on that side is
    // removed, not just the first.
    Polynomial newLeft = equation.LHS.terms.size() == 1 ? zeroSide(left->variable)
                                                        : withoutSquareTerms(equation.LHS, left->variable);
    Polynomial newRight = equation.RHS.terms.size() == 1 ? zeroSide(right->variable)
                                                         : withoutSquareTerms(equation.RHS, right->variable);
    return withBlackRelation(std::move(newLeft), std::move(newRight), equation.relation);
}

std::optional<DescendingPowers> arrangedByDescendingPowers(const PolyEquation& equation) {
    const Polynomial zero = zeroPolynomial();
    const algebra::Relation relation = equation.relation;
    // With 0 already on the right, only the left side is sorted, and nothing is returned when it
    // is already in order.
    if (equation.RHS == zero) {
        if (isSortedByDegree(equation.LHS))
            return std::nullopt;
        return DescendingPowers{
            {equation, withBlackRelation(sortedByDegree(equation.LHS), equation.RHS, relation)},
            std::nullopt};
    }
    // With 0 on the left the sides are exchanged. An unsorted right side adds a middle form, so
    // the sorting and the exchange each show as their own row.
    if (equation.LHS == zero) {
        const std::string note = "exchange sides for convenience";
        if (isSortedByDegree(equation.RHS))
            return DescendingPowers{{equation, withBlackRelation(equation.RHS, equation.LHS, relation)},
                                    note};
        const Polynomial sorted = sortedByDegree(equation.RHS);
        return DescendingPowers{{equation, withBlackRelation(equation.LHS, sorted, relation),
                                 withBlackRelation(sorted, equation.LHS, relation)},
                                note};
    }
    // Neither side is 0, so all terms are collected. The collected side is never empty, which
    // makes front() below valid.
    Polynomial left = collectedOnTheLeft(equation);
    Polynomial right = zeroSide(left.terms.front().variable);
    return DescendingPowers{{equation, withBlackRelation(std::move(left), std::move(right), relation)},
                            "left hand side for convenience"};
}

display::StepItems appendingEquationRow(display::StepItems rows, const PolyEquation& form,
                                        algebra::Style style) {
    // rows is taken by value, so the caller can fold forms into an accumulator without copying it
    // back.
    rows.push_back(displayRow(style, form));
    return rows;
}

} // namespace solvers
