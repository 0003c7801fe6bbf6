#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "algebra/Polynomial_XL.h"
#include "rational_expressions/Rational_Expression.h"

// Readings and edits of one side shared by the derivations (not part of the library's interface).
namespace rational_expressions::side {

// What changes above the bar is marked red, below it blue.
inline constexpr algebra::Color numeratorColour = algebra::Color::red;
inline constexpr algebra::Color denominatorColour = algebra::Color::blue;

// Powers are raised and brackets divided term by term: an exponent past this would cost time and
// memory in proportion, for no quotient a learner could read.
inline constexpr std::uint64_t largestExponent = 1024;

// Throws std::invalid_argument, naming the operation, for a side without groups, an empty root, a
// factor that does not point at an earlier group of the side, or an exponent above largestExponent.
void requireWellFormed(const algebra::Polynomial_XL& side, const char* operation);
void requireWellFormed(const Rational_Expression& expression, const char* operation);

// How deep the side's brackets nest (see deepestNesting): a group without factors is 0 deep, a group
// with factors one deeper than the deepest group they point at, and the side as deep as its deepest
// group. Every factor of a well-formed side points at an earlier group, so one pass in order finds
// it, without recursion. A factor pointing outside the side leads nowhere and adds nothing; one
// pointing at its own group or a later one can lead anywhere, though never twice through one group
// (so the drawing goes), so such a side counts as nested as deep as it has groups.
std::size_t nestingDepth(const algebra::Polynomial_XL& side);
// True when either side is nested deeper than deepestNesting.
bool isTooDeep(const Rational_Expression& expression);

// How many terms the side's drawing holds (see largestDrawing), counted up to largestDrawing + 1 and
// answered as that past it, so that no count overflows. The drawing draws its root: a group draws its
// terms (an empty group one empty message) and, for each factor, the group the factor points at, once
// per factor, so that a group two factors share is drawn and counted twice. A well-formed side is
// measured in one pass over its groups in order. A factor pointing outside the side draws nothing;
// one pointing at its own group or a later one is followed by the drawing unless that group is
// already being drawn, so the count of such a side is an upper bound found by further passes, at most
// one a group (ask isTooDeep first: a side like that with more groups than deepestNesting is too deep).
std::size_t drawnTerms(const algebra::Polynomial_XL& side);
// True when either side draws more than largestDrawing terms.
bool drawsTooMuch(const Rational_Expression& expression);
// True when either side is too deep or draws too much: what the drawing refuses. The depth is asked
// first, so that a malformed side takes at most deepestNesting + 1 passes.
bool isTooLongToDraw(const Rational_Expression& expression);
// True when a before or an after of the steps is too long to draw, or when all of them together draw
// more than largestStepsDrawing terms.
bool isTooLongToDraw(const std::vector<SimplificationStep>& steps);

// Terms without factors are alike when they have one power of one letter; constants whatever letter
// they carry. A term's kind: its power, and its letter unless it is a constant.
using Likeness = std::pair<std::uint64_t, char>;
Likeness likeness(const algebra::Monomial& m);
// Whether two terms without factors of the group are alike. Asked at every step of the driver, so it
// allocates nothing for the sums it meets most: short ones, compared pair by pair, and long ones in
// order of their powers. Only a long sum out of order is sorted.
bool hasLikeTerms(const Group& group);

// The groups a well-formed side draws: its root and every group a factor of a drawn group points at,
// found in one pass from the root down.
std::vector<bool> drawnGroups(const algebra::Polynomial_XL& side);

// The group that the side's group `at` is drawn as, when that group is 1 times one bracket to the
// power 1 (the renderer writes 1·(g) as g alone, whatever g holds); absent for any other group, and
// for a factor that does not point at an earlier group.
std::optional<std::size_t> drawnAsBracket(const algebra::Polynomial_XL& side, std::size_t at);

// A coefficient as a closing draws it: over a positive denominator, with no divisor in common.
bool isReduced(const algebra::Rational& c);

// How many factors of the side point at the group.
std::size_t referencesTo(const Groups& groups, std::size_t group);

// The group inserted at the index; every pointer at that index or beyond moves up by one, so that
// each factor keeps pointing at the group it pointed at.
void insertGroup(Groups& groups, std::size_t at, Group group);

// True when no term of the group is a product.
bool isPlain(const Group& group);

// True when the numerator and the denominator show a bracket (or monomial) in common that
// cancelBracketsSteps would cancel; false when it would at most tidy the products up.
bool sharesBrackets(const Rational_Expression& expression);

// The before and after of one side.
using SidePair = std::pair<algebra::Polynomial_XL, algebra::Polynomial_XL>;

// The quotients before and after a rewrite of either side; an absent side did not change and stands as
// it is in both.
std::pair<Rational_Expression, Rational_Expression> joined(const Rational_Expression& expression,
                                                           std::optional<SidePair> numerator,
                                                           std::optional<SidePair> denominator);

// A derivation made side by side: rewrite(side, colour) answers the side's before and after, or
// nothing when the side does not change. Both sides are always asked; absent when neither changes;
// an unchanged side stands as it is in both entries.
template <typename Rewrite>
Derivation eachSide(const Rational_Expression& expression, const char* operation, Rewrite rewrite) {
    requireWellFormed(expression, operation);
    std::optional<SidePair> numerator = rewrite(expression.poly_N, numeratorColour);
    std::optional<SidePair> denominator = rewrite(expression.poly_D, denominatorColour);
    if (!numerator && !denominator)
        return std::nullopt;
    auto [before, after] = joined(expression, std::move(numerator), std::move(denominator));
    std::vector<Rational_Expression> pair;
    pair.reserve(2);
    pair.push_back(std::move(before));
    pair.push_back(std::move(after));
    return pair;
}

} // namespace rational_expressions::side
