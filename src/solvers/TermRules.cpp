/*
 * Per-term helpers for the solvers: sort and filter predicates, coefficient divisions that keep a
 * term's exponent and letter, first-match position searches over a side's terms, and the text of
 * the common-factor step; the searches share one counting predicate.
 */
#include "solvers/TermRules.h"

#include "algebra/Checked.h"
#include "solvers/Defined.h"

#include <stdexcept>

namespace solvers {

using algebra::Monomial;
using algebra::Rational;

bool byDescendingExponent(const Monomial& a, const Monomial& b) {
    return a.exponent > b.exponent;
}

bool isNotSquareTerm(const Monomial& term) {
    return term.exponent != 2;
}

Monomial dividedByLeadingCoefficient(const Monomial& term, const algebra::PolyEquation& of) {
    // Checked first: an empty side has no front(), and a zero leading numerator leaves nothing to
    // divide by.
    if (of.LHS.terms.empty() || of.LHS.terms.front().coefficient.numerator == 0)
        throw std::invalid_argument("the left side has no leading coefficient to divide by");
    return Monomial(definedOrThrow(term.coefficient.divided(of.LHS.terms.front().coefficient, true),
                                   "a quotient by the leading coefficient"),
                    term.exponent, term.variable);
}

algebra::Term bracketTerm(const Monomial& term, std::int64_t dividedBy) {
    if (dividedBy == 0)
        throw std::invalid_argument("a term cannot be divided by 0");
    // Only the numerator is divided, and the result gets denominator 1: 6 with 3 gives 2, and 7
    // with 2 gives 3.
    const Monomial divided(Rational(algebra::checkedDiv(term.coefficient.numerator, dividedBy), 1),
                           term.exponent, term.variable);
    return algebra::Term(divided, {false, 0});
}

namespace {

// Example: exponents 2, 0, 1 searched for 1 raise the counter to 1, then 2, then stop, so the
// position is 2.
bool isExponentCountingOthers(const Monomial& term, std::uint64_t exponent, std::size_t& counter) {
    if (term.exponent == exponent)
        return true;
    ++counter;
    return false;
}

std::size_t positionOfExponent(const algebra::Polynomial& side, std::uint64_t exponent) {
    std::size_t counter = 0;
    for (const Monomial& term : side.terms)
        if (isExponentCountingOthers(term, exponent, counter))
            break;
    return counter;
}

} // namespace

bool isLinearTermCountingOthers(const Monomial& term, std::size_t& counter) {
    return isExponentCountingOthers(term, 1, counter);
}

std::size_t linearTermPosition(const algebra::Polynomial& side) {
    return positionOfExponent(side, 1);
}

std::size_t constantTermPosition(const algebra::Polynomial& side) {
    return positionOfExponent(side, 0);
}

std::string gcdStepText(std::int64_t g) {
    const std::string factor = std::to_string(g);
    const std::string tail = "factor out  " + factor + "\ndivide both sides by  " + factor;
    if (g == -1)
        return " \n" + tail;
    // Negative g keeps its sign in the tail but not in the divisor line: g = −4 gives "4 is
    // greatest common divisor" and then "factor out  -4".
    return "\n" + std::to_string(algebra::checkedAbs(g)) + " is greatest common divisor\n\n" + tail;
}

} // namespace solvers
