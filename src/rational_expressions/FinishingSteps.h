#pragma once

#include <optional>

#include "rational_expressions/Rational_Expression.h"

// The rewrites the whole simplification adds to the derivations, so that a quotient whose sides
// still share something ends cancelled: each acts on both sides at once, marks what changes (red
// above the bar, blue below) and keeps the value. Each answers absent when it finds nothing to do, or
// when a side is neither a product of plain brackets nor can be multiplied out, or when the quotient
// holds two letters. Numbers past 64 bits throw algebra::OverflowError (not part of the library's
// interface).
namespace rational_expressions::finishing {

// A closing step: titled "😎" and flagged closing, from the quotient it closes to the result.
SimplificationStep closingStep(Rational_Expression before, Rational_Expression after);

// Like terms added in every drawn group of both sides (the root and the groups its factors reach,
// however deep), whatever the side's shape: terms without factors of one power of the letter
// (constants whatever their letter) become one term where the first of them stood, reduced; a sum of
// 0 leaves the group, an emptied group is 0, and a side that a zero group multiplies becomes 0. Terms
// with factors are never added. The letters do not matter here, so this step also answers for a
// quotient of two letters: "combine like terms".
std::optional<SimplificationStep> combineLikeTerms(const Rational_Expression& expression);

// Every coefficient of a drawn group that is not in lowest terms (4/2, 6x/4, 1/−2) brought to them:
// "simplify".
std::optional<SimplificationStep> reduceCoefficients(const Rational_Expression& expression);
// Products inside the root's brackets taken into the root, level by level, as −(−(x + 1)) is x + 1 and
// 2(3(x + 1)) is 6(x + 1): each factor that points at a group of one term with factors of its own is
// replaced by that term raised to the factor's power, its monomial joining the root's and its factors
// standing where the factor stood (those of one plain term joining the root's monomial too):
// "simplify". Powers past 1024 throw algebra::OverflowError, and a
// product of more than 4,096 brackets products::TooLongError.
std::optional<SimplificationStep> flattenProducts(const Rational_Expression& expression);
// The same taking in, and a root 1·(c·x^e) read as c·x^e, on each side where the quotient draws byte
// for byte as before (1 times one bracket is drawn as the bracket's content; but a denominator 1·(1)
// is drawn, and 1 is not): the quotient held as the steps after it read it, with no step to show;
// absent when no side is such. The bar is black.
std::optional<Rational_Expression> flattenedUnseen(const Rational_Expression& expression);
// A side that is not a monomial times plain brackets (brackets inside brackets, sums of products)
// multiplied out into one sum, highest power first: "multiply out".
std::optional<SimplificationStep> multiplyOut(const Rational_Expression& expression);
// One-term brackets taken into the side's own monomial, brackets to the power 0 left out, and a
// bracket shown more than once written once with the powers added: "simplify". Powers that would add
// up past 1024 throw algebra::OverflowError.
std::optional<SimplificationStep> simplifyProducts(const Rational_Expression& expression);
// Each bracket written highest power first with whole coprime coefficients and a positive leading
// coefficient, what it takes out (a sign, a whole number, a fraction, a power of the letter) joining
// the side's own monomial: "order the terms", "take out −1" or "common factor", one kind per step.
std::optional<SimplificationStep> normaliseBrackets(const Rational_Expression& expression);
// A bracket above and one below that share a factor, each written as that factor times the rest:
// "factorize".
std::optional<SimplificationStep> splitSharedFactor(const Rational_Expression& expression);
// Own monomials with fractions: both sides multiplied by the least common denominator:
// "clear fractions".
std::optional<SimplificationStep> clearFractions(const Rational_Expression& expression);
// The closing step of a quotient in lowest terms that the closing derivation does not recognise (a
// sum it could still factorise, numbers its root search cannot reach): the sign of a one-term
// denominator moved up, a zero numerator written 0. The caller has found the quotient in lowest terms
// (products::isInLowestTerms): this step does not read it again.
SimplificationStep closingInLowestTerms(const Rational_Expression& expression);

} // namespace rational_expressions::finishing
