#pragma once

#include "algebra/Polynomial.h"

#include <vector>

// The rules the passes over a bracketed expression apply to one group or one term. A group is a list of
// terms; the groups of an expression are its `terms`, the last one the top level. No rule leaves a group
// empty: where every term would go, the zero term stands alone instead.
//
// Two rules report to their pass through a changed flag that the pass owns and clears; they only ever
// set it.
//
// The rules stand on the invariants of the bracketed layer (every bracket index names a group, no
// coefficient has the denominator 0). Outside them they stay sound rather than fail: a bracket index
// that names no group is no bracket over zero, and a coefficient with the denominator 0 is never
// reduced.
namespace solvers {

using Group = std::vector<algebra::Term>;
using Groups = std::vector<Group>;

// The group holding the zero term alone: the plain term 0/1 with exponent 0, variable 'x', every colour
// black.
Group zeroGroup();

// The group without its terms whose numerator is 0 (bracket terms included: their groups stay where
// they are, referenced by nothing); the zero group when nothing is left.
Group withoutZeroTerms(const Group& group);

// True for a plain term; for a bracket term, true unless the group it names (in the groups of the
// current sweep) holds exactly one term and that term equals 0 by value (a zero denominator never
// does). An index that names no group keeps its bracket.
bool isNotBracketOverZero(const algebra::Term& term, const Groups& groups);

// The group filtered by isNotBracketOverZero against the groups of the current sweep; when nothing is
// left, the zero group, and changed is set (only an emptied group can make another bracket one over
// zero, so removing some terms sets nothing).
Group withoutZeroBrackets(const Group& group, const Groups& groups, bool& changed);

// The term multiplies a group.
bool isBracketTerm(const algebra::Term& term);

// The term with its coefficient in lowest terms with a positive denominator. A coefficient already so
// (or with the denominator 0) comes back unchanged, colours included; otherwise changed is set and the
// new term is black (coefficient, variable and bracket), exponent, letter and sub_exp kept.
// A numerator that cannot be negated in 64 bits throws algebra::OverflowError.
algebra::Term reducingCoefficient(const algebra::Term& term, bool& changed);

// Every term of the group through reducingCoefficient, in order.
Group withReducedCoefficients(const Group& group, bool& changed);

// True when the kept term is plain and alike to the current one: same exponent, same letter unless the
// exponent is 0, and with simple both denominators 1.
bool isLikeKeptTerm(const algebra::Term& kept, const algebra::Term& current, bool simple);

} // namespace solvers
