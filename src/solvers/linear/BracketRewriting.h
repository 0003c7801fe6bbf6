#pragma once

#include "algebra/Equations.h"
#include "algebra/Polynomial.h"
#include "algebra/Vocabulary.h"
#include "solvers/linear/BracketRules.h"

#include <cstdint>
#include <optional>
#include <utility>

// The rewrites of a bracketed linear expression (an Ext_polynomial: groups of terms, the last group the
// top level, a bracket term multiplying the group its sub_exp names). Every operation returns a new
// value; a one-step rewrite that finds nothing to do answers nullopt, which is how the bracketed solver
// knows that a step is not needed or a loop has ended.
//
// The rewrites rest on three invariants, which every expression built by the linear equation forms and
// by these rewrites keeps: the expression has at least one group; a bracket term names a group below
// its own, which no other bracket term names; and groups are never removed or reordered (an emptied or
// dissolved group becomes the zero group). An expression that breaks them (isWellFormed false) is left
// unchanged by every rewrite, and the one-step rewrites answer nullopt for it.
//
// A coefficient with the denominator 0 has no rewrite: the arithmetic rewrites throw
// std::invalid_argument on one (the solver tests hasZeroDenominator first). A result that does not fit
// in 64 bits throws algebra::OverflowError.
namespace solvers {

// A pair of forms of one rewrite: the form shown before the step and the form after it.
using ExpressionStep = std::pair<algebra::Ext_polynomial, algebra::Ext_polynomial>;

// At least one group, and every bracket term names a group below its own that no other bracket names.
bool isWellFormed(const algebra::Ext_polynomial& expression);

// The top-level group holds a bracket term (false without groups).
bool hasBrackets(const algebra::Ext_polynomial& expression);
// Some term of some group, referenced or not, has the denominator 0.
bool hasZeroDenominator(const algebra::Ext_polynomial& expression);
// The monomials of the top-level group in order, colours kept (a bracket term gives its multiplier
// alone, so callers flatten an expression without brackets); no term without groups.
algebra::Polynomial flattened(const algebra::Ext_polynomial& expression);

// Zero terms dropped in every group, then sweep after sweep the brackets over the single term 0, until
// a sweep empties no group; with recolour, everything black.
algebra::Ext_polynomial normalisingBrackets(const algebra::Ext_polynomial& expression, bool recolour);

// The first bracket whose multiplier is 1 by value (2/2 counts) dissolved: the terms of its group stand
// in its place and its group becomes the zero group.
std::optional<algebra::Ext_polynomial> removingOneUnitBracket(const algebra::Ext_polynomial& expression);
// removingOneUnitBracket until there is none left.
algebra::Ext_polynomial removingUnitBrackets(const algebra::Ext_polynomial& expression);

// The first constant times a bracket holding one plain constant, 3(2), replaced by the product (lowest
// terms, black); its group becomes the zero group. A bracket whose one term is itself a bracket is left
// alone: multiplying out its multiplier would lose the inner bracket.
std::optional<algebra::Ext_polynomial>
multiplyingOutOneSingleTermBracket(const algebra::Ext_polynomial& expression);
// multiplyingOutOneSingleTermBracket until there is none left; nullopt when there was none at all.
std::optional<algebra::Ext_polynomial>
multiplyingOutSingleTermBrackets(const algebra::Ext_polynomial& expression);

// Every coefficient in lowest terms with a positive denominator (the changed terms black); after that,
// unit brackets dissolved. The pair is (the expression as given, the rewritten one); nullopt when every
// coefficient was already reduced.
std::optional<ExpressionStep> reducingCoefficients(const algebra::Ext_polynomial& expression);

// In every group, like plain terms added into the first of them (with simple, only those of
// denominator 1); bracket terms stay in their places; zero terms then dropped. nullopt when no addition
// took place.
std::optional<ExpressionStep> combiningSimpleLikeTerms(const algebra::Ext_polynomial& expression,
                                                       bool simple);

// The first bracket (groups scanned from 0, terms in order) multiplied out in place, its group becoming
// the zero group. With highlight the before form has the multiplier, its parentheses and the bracket's
// terms red, and the products are red in the after form.
std::optional<ExpressionStep> distributingOneBracket(const algebra::Ext_polynomial& expression,
                                                     bool highlight);

// Every term of every group with its coefficient, variable and parentheses in color.
algebra::Ext_polynomial recoloured(const algebra::Ext_polynomial& expression, algebra::Color color);
// Every coefficient in color, every variable and parentheses black.
algebra::Ext_polynomial colouringCoefficients(const algebra::Ext_polynomial& expression,
                                              algebra::Color color);

// lcm(accumulated, the term's denominator); the clearing of fractions folds it from 1.
std::int64_t denominatorLcm(std::int64_t accumulated, const algebra::Term& term);
// The same value with its denominator red when highlight is set, every other colour black.
algebra::Term denominatorHighlighted(const algebra::Term& term, bool highlight);
// The term times factor, a common multiple of its denominator: (numerator × factor / denominator)/1,
// black. A factor that the denominator does not divide throws std::invalid_argument.
algebra::Term scaledToWholeCoefficient(const algebra::Term& term, std::int64_t factor);

} // namespace solvers
