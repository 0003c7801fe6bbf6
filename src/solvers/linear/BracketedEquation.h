#pragma once

#include "algebra/Equations.h"
#include "algebra/Vocabulary.h"

#include <cstdint>
#include <optional>
#include <utility>

// The rewrites of a bracketed expression (BracketRewriting.h) applied to both sides of an equation. The
// plain rewrites rebuild the equation with its relation and a black relation colour; the step pairs
// (before, after) keep the relation colour, and their before form is the equation exactly as given
// (for distribution, with the highlight the bracket rewrite gives it). An equation with a side that is
// not well formed is left unchanged, and its steps are nullopt.
namespace solvers {

// The forms of an equation before and after one shown step.
using EquationStep = std::pair<algebra::Ext_polyEquation, algebra::Ext_polyEquation>;

// An equation multiplied through by a whole number to clear its top-level fractions.
struct FractionClearing {
    // The given equation with the top-level denominators marked.
    algebra::Ext_polyEquation marked;
    // Each whole side in a bracket multiplied by the factor, N(…) relation N(…).
    algebra::Ext_polyEquation multipliedAsBracket;
    // Every top-level term times the factor, unit brackets dissolved.
    algebra::Ext_polyEquation cleared;
    std::int64_t factor = 1;
};

bool isWellFormed(const algebra::Ext_polyEquation& equation);
bool hasZeroDenominator(const algebra::Ext_polyEquation& equation);
// Either side's top-level group holds a bracket term.
bool hasBrackets(const algebra::Ext_polyEquation& equation);

algebra::Ext_polyEquation normalisingBrackets(const algebra::Ext_polyEquation& equation, bool recolour);
algebra::Ext_polyEquation removingUnitBrackets(const algebra::Ext_polyEquation& equation);
// Each side the plain polynomial of the monomials of its top-level group.
algebra::PolyEquation flattened(const algebra::Ext_polyEquation& equation);
// nullopt when neither side has a constant times a bracketed constant.
std::optional<algebra::Ext_polyEquation>
multiplyingOutSingleTermBrackets(const algebra::Ext_polyEquation& equation);

// Coefficients brought to lowest terms on both sides (unit brackets then dissolved).
std::optional<EquationStep> simplifyingStep(const algebra::Ext_polyEquation& equation);
// Like terms combined on both sides (with simple, only those of denominator 1).
std::optional<EquationStep> combiningSimpleLikeTermsStep(const algebra::Ext_polyEquation& equation,
                                                         bool simple);
// One bracket distributed: the left side's first bracket, or the right side's when the left has none.
std::optional<EquationStep> distributingStep(const algebra::Ext_polyEquation& equation, bool highlight);

// The left side wholly in lhs, the right side in rhs (coefficients, variables and parentheses); the
// relation colour set to relationColor.
algebra::Ext_polyEquation recoloured(const algebra::Ext_polyEquation& equation, algebra::Color lhs,
                                     algebra::Color rhs, algebra::Color relationColor);
// The coefficients of the left side in lhs and of the right side in rhs; variables, parentheses and
// the relation black.
algebra::Ext_polyEquation colouringCoefficients(const algebra::Ext_polyEquation& equation, algebra::Color lhs,
                                                algebra::Color rhs);

// The top-level fractions cleared by the lcm N of the top-level denominators (bracket multipliers
// included, denominators inside brackets not); nullopt when N is 1. With highlight the marked
// denominators and the factor of the bracketed form are red.
std::optional<FractionClearing> clearingFractions(const algebra::Ext_polyEquation& equation, bool highlight);

} // namespace solvers
