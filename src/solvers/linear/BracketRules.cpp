/*
 * Implements the per-group and per-term rules of the bracketed passes: dropping zero terms,
 * dropping brackets over zero, reducing coefficients and testing likeness. Both filters end in
 * orZeroGroup, so neither returns an empty group. The two rules that take a changed flag only ever
 * set it.
 */
#include "solvers/linear/BracketRules.h"

#include "algebra/Checked.h"
#include "algebra/Integers.h"
#include "solvers/PolynomialOperations.h"

#include <algorithm>

namespace solvers {

using algebra::Color;
using algebra::Monomial;
using algebra::Rational;
using algebra::Term;

Group zeroGroup() {
    return {Term(zeroMonomial(), {false, 0})};
}

namespace {

// The kept terms, or the zero group when none is kept.
Group orZeroGroup(Group group) {
    if (group.empty())
        return zeroGroup();
    return group;
}

} // namespace

Group withoutZeroTerms(const Group& group) {
    Group kept;
    std::copy_if(group.begin(), group.end(), std::back_inserter(kept),
                 [](const Term& term) { return term.monomial.coefficient.numerator != 0; });
    return orZeroGroup(std::move(kept));
}

bool isNotBracketOverZero(const Term& term, const Groups& groups) {
    // An index past the end of groups is treated like a plain term, so the bracket is kept and
    // groups is never indexed out of range.
    if (!isBracketTerm(term) || term.sub_exp.second >= groups.size())
        return true;
    const Group& inner = groups[term.sub_exp.second];
    // isEqual compares by value, so a lone 0/5 counts as zero. A group of two zero terms does not
    // count.
    return !(inner.size() == 1 && inner.front().monomial.coefficient.isEqual(Rational(0, 1)));
}

Group withoutZeroBrackets(const Group& group, const Groups& groups, bool& changed) {
    Group kept;
    std::copy_if(group.begin(), group.end(), std::back_inserter(kept),
                 [&groups](const Term& term) { return isNotBracketOverZero(term, groups); });
    if (kept.empty())
        changed = true;
    return orZeroGroup(std::move(kept));
}

bool isBracketTerm(const Term& term) {
    return term.sub_exp.first;
}

Term reducingCoefficient(const Term& term, bool& changed) {
    const Rational& c = term.monomial.coefficient;
    if (c.denominator == 0)
        return term; // an undefined value has no lowest terms
    const std::int64_t g = algebra::gcd(c.numerator, c.denominator);
    // k takes the denominator's sign, so dividing by it leaves the denominator positive. For 4/−6,
    // gcd is 2 and k is −2, giving −2/3. For 3/5, k is 1 and the term comes back untouched.
    const std::int64_t k = c.denominator > 0 ? g : algebra::checkedNeg(g);
    if (k == 1)
        return term;
    changed = true;
    // The new Rational and Monomial are built without colours, which is why the reduced term is
    // black. sub_exp is copied, so a reduced bracket still names its group.
    Term reduced(
        Monomial(Rational(algebra::checkedDiv(c.numerator, k), algebra::checkedDiv(c.denominator, k)),
                 term.monomial.exponent, term.monomial.variable),
        term.sub_exp);
    return reduced;
}

Group withReducedCoefficients(const Group& group, bool& changed) {
    Group reduced;
    reduced.reserve(group.size());
    for (const Term& term : group)
        reduced.push_back(reducingCoefficient(term, changed));
    return reduced;
}

bool isLikeKeptTerm(const Term& kept, const Term& current, bool simple) {
    const algebra::Rational& k = kept.monomial.coefficient;
    const algebra::Rational& t = current.monomial.coefficient;
    // Only the kept term must be plain. With simple, x/2 and x/3 are not alike, while 2x and 5x
    // are.
    return !isBracketTerm(kept) && areLikeTerms(kept.monomial, current.monomial) &&
           (!simple || (k.denominator == 1 && t.denominator == 1));
}

} // namespace solvers
