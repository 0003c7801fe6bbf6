#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "algebra/Polynomial_XL.h"
#include "algebra/Vocabulary.h"
#include "display/Items.h"

namespace rational_expressions {

using Group = std::vector<algebra::Term_XL>;
using Groups = std::vector<Group>;

// The polynomial of one group holding the constant c (c/1, exponent 0, variable "x", black).
algebra::Polynomial_XL constantSide(std::int64_t c);

struct Rational_Expression;
struct SimplificationStep;
// A derivation's answer: absent when its transformation does not apply; otherwise [before, after],
// before being the given expression with what changes marked (red above the bar, blue below) and
// after the transformed expression. Only the closing step may answer one entry, the expression
// itself, meaning that nothing is left to do. The after entry has a black bar; the before entry keeps
// the given bar's colour where it is the given expression itself (the closing step, and cancelling
// brackets when nothing is shared). A derivation never changes the expression it is given.
using Derivation = std::optional<std::vector<Rational_Expression>>;

// Where the monomial picked on one side lies: the group whose first term holds it, the index of the
// root, and the position of the root term's factor that reaches it. For the root term's own
// monomial the group is the root's index, root is 0 and there is no factor position.
struct MonomialPosition {
    std::size_t group = 0;
    std::size_t root = 0;
    std::optional<std::size_t> factor;

    friend bool operator==(const MonomialPosition&, const MonomialPosition&) = default;
};

// How deep a side's brackets may nest to be drawn or simplified. A side's nesting is the longest chain
// of factors, each in a group that the one before points at: x + 1 is nested 0 deep, 3x(x + 1) 1 deep,
// 1·(1·(x + 1)) 2 deep. The display item is built by a walk that recurses once per level, up to about
// 5.5 KB of stack a level under the sanitizers (0.6 KB in Release): at this depth the deepest drawing
// takes about a third of an 8 MB stack there, and no learner's quotient comes near it.
inline constexpr std::size_t deepestNesting = 500;

// How many terms a side's drawing may hold to be drawn or simplified. A bracket that several factors
// point at is drawn once for each, so a side of a few groups can draw exponentially many terms:
// [1], [1·g0·g0], [1·g1·g1], … 20 levels deep draws two million. A drawn term costs one to two
// kilobytes and a few microseconds (Release), so a side at this size takes under 10 MB. What a
// learner types draws a few dozen terms, and the longest quotients the tests hold (1,000 brackets
// side by side, sums of 1,000 terms) about 2,000.
inline constexpr std::size_t largestDrawing = 5000;
// How many terms the steps of one simplification may draw together, every before and after: its
// whole drawing stays within about 60 MB and a fraction of a second. The longest simplifications the
// tests hold draw about 12,000.
inline constexpr std::size_t largestStepsDrawing = 40'000;

// A quotient of two polynomials in factorised form, and the derivations that simplify it one
// transformation at a time.
//
// Shape. Every derivation, test and tidy-up first checks that each side has at least one group, a
// root (last group) with at least one term, factors that each point at an earlier group of their
// own side (so that no bracket contains itself), and exponents of at most 1024; any other side throws
// std::invalid_argument naming the operation. The display item, the recolourings, isConstant and
// hasZeroDenominator read any shape. Arithmetic that does not fit in 64 bits throws algebra::OverflowError.
//
// Depth and drawn size. Only the display item recurses once per level of nesting, and only it draws a
// shared bracket once for each factor that points at it; it writes a side nested deeper than
// deepestNesting, or drawing more than largestDrawing terms, as a message instead. simplificationSteps,
// which draws its steps, answers one "😯" step "too long to work with" for such a side at once, right
// after the shape check and before anything else reads the sides, and the same when a step of the
// simplification would nest a side past the limit or draw it past the largest drawing, or when its
// steps together would draw more than largestStepsDrawing terms. The derivations and simplification
// walk sides of any depth in loops and read each group once, however many factors share it; their
// time grows with the size of the side, faster than linearly for some shapes.
//
// Factorising and the closing step search a bracket's rational roots among the divisors of its
// first and last coefficients, found by trial division: with coefficients near the 64-bit limit that
// takes seconds. simplificationSteps refuses numbers above 10⁹ for that reason.
//
// Coefficients with the denominator 0 are held as given; the derivations never divide by them
// (what reads such a coefficient answers absent), and simplificationSteps refuses them.
struct Rational_Expression {
    algebra::Polynomial_XL poly_N = constantSide(0);
    algebra::Polynomial_XL poly_D = constantSide(1);
    algebra::Color color = algebra::Color::black;

    Rational_Expression() = default;
    Rational_Expression(algebra::Polynomial_XL poly_N, algebra::Polynomial_XL poly_D);
    Rational_Expression(algebra::Polynomial_XL poly_N, algebra::Polynomial_XL poly_D, algebra::Color color);

    // The numerator's item alone when the flag is false and the denominator is the constant 1;
    // otherwise the "/" join (a stacked fraction) of both sides' items in the bar's colour. Both
    // sides are written in the rational_fraction style. A later term whose numerator is the most
    // negative integer has no absolute value to write: the renderer throws algebra::OverflowError.
    // When a side is nested deeper than deepestNesting (a side with a factor pointing at its own
    // group or a later one counts as nested as deep as it has groups) or would draw more than
    // largestDrawing terms, the whole item is the message "too long to work with", written before
    // anything recurses.
    display::DisplayItem displayItem(bool alwaysAsFraction) const;
    // The numerator is the constant n and the denominator the constant 1 (a root of one term without
    // factors, compared as fractions).
    bool isConstant(std::int64_t n) const;
    // Both sides and the bar in one colour.
    Rational_Expression recoloured(algebra::Color color) const;
    // Each side in its colour; the bar keeps its colour.
    Rational_Expression recoloured(algebra::Color numerator, algebra::Color denominator) const;
    bool hasZeroDenominator() const;
    // Zero terms dropped from both sides, colours kept; the bar is black.
    Rational_Expression droppingZeroTerms() const;

    // --- The simplest form (SimplestForm.cpp) ---
    // The form every closing of the simplification reaches for a quotient of one letter, as a learner
    // would write the answer. It is read from the quotient as it is drawn: a root 1 times one bracket
    // to the power 1 is drawn as what the bracket holds, and counts as that for every rule; a
    // denominator that is the constant 1 is not drawn and is not read.
    // - each side is drawn either as one sum or as one product. A sum is a root of monomials without
    //   factors; a product is a root of one term, a coefficient that is not 0 and a power of the
    //   letter, times brackets, each to a power of at least 1 and each a sum of at least two terms;
    // - in every sum no term is 0 and no two terms are alike (one power of one letter, or constants);
    // - every coefficient drawn is in lowest terms, over a positive denominator (4/2 is drawn 2);
    // - the coefficient before brackets whose terms are whole is whole (5(x − 2), not 5/2·(2x − 4));
    // - a numerator of 0 is the constant 0 over the constant 1 (drawn "0"); only a numerator may be 0;
    // - the denominator is read with a plus sign: its product's coefficient or its sum's first term
    //   is positive, so a denominator −1 goes into the numerator's sign; a denominator drawn is not 1
    //   (1·(1) is drawn "/1");
    // - lowest terms (products::isInLowestTerms).
    // simplestFormFault names the first rule broken ("like terms not combined", "a bracket of one
    // term", "a fraction before brackets", …), or answers nullptr. Either throws as isInLowestTerms
    // does (a side too long to multiply out, numbers past 64 bits); for a quotient of two letters
    // lowest terms are not read.
    const char* simplestFormFault() const;
    bool isInSimplestForm() const;

    // --- Simple derivations (SimpleDerivations.cpp) ---
    bool isDescending() const;
    bool leadingIsNegative() const;
    bool hasCommonFactor() const;
    bool canFactorFurther() const;
    // Each changes a side for which its test finds work. Ordering and taking out −1 change only a
    // side of one group: their algebra rebuilds a side from its first group alone, which would lose
    // the rest of a product.
    Derivation orderingSteps() const;
    Derivation minusOneSteps() const;
    Derivation commonFactorSteps() const;
    Derivation factorisationSteps() const;

    // --- Closing step (FinalSteps.cpp) ---
    Derivation finalSteps() const;

    // --- Cancelling monomials (CancelMonomials.cpp) ---
    // Two single-term roots: the monomial picked on each side (a one-term bracket of the root term
    // first, else the root term's own; never −1, 0 or 1) and their common part g·x^e, both sides
    // rewritten as that part times the rest. When the picks share nothing, the root terms' own
    // monomials are tried. Absent for equal picks, g = 0, or an undefined coefficient.
    Derivation cancelMonomialSteps() const;
    static std::optional<MonomialPosition> cancellableMonomial(const algebra::Polynomial_XL& side);
    // The root's own monomial (at the root) becomes (common)(rest) before the old brackets; a monomial
    // in a bracket splits in place into two brackets with its factor's exponent, later groups one
    // higher. Throws std::invalid_argument when the split cannot be made (no single-term root, no
    // factor reaching the group, g·x^e not dividing the monomial).
    static Groups splitCommonMonomial(const Groups& groups, std::size_t at, std::int64_t coefficient,
                                      std::uint64_t exponent, algebra::Color color);

    // --- Cancelling brackets (CancelBrackets.cpp) ---
    // The factors both sides show (the brackets the single root term points at and its own monomial,
    // or a plain sum root) matched in order, term by term; a bracket held to powers k and l cancels
    // min(k, l) on both sides. The after is tidied with simplifiedProduct, the sign of a denominator
    // −1 × … moved up. With nothing shared: [the expression, its tidy-up], or absent.
    Derivation cancelBracketsSteps() const;
    // Both sides through the algebra's tidy-up of products; absent when neither changes, or, with
    // negate, when a side cannot take the sign (an undefined coefficient).
    std::optional<Rational_Expression> simplifiedProduct(bool negate) const;

    // --- The whole simplification (SimplificationSteps.cpp) ---
    // The derivations from the quotient, zero terms dropped and marks taken off, to its lowest terms in the
    // simplest form: like terms are combined in every drawn group first, then coefficients are brought to
    // lowest terms ("simplify"), then products inside the root's brackets are taken into the root
    // ("simplify"), then shared brackets are cancelled; a side that still holds a sum with a bracket or a
    // product in it goes to the finishing rewrites at once; then the closing step is asked when both sides
    // are expanded; otherwise ordering, taking out −1 (from a sum, or from a single term whose monomial then
    // cancels), common factor, factorisation, common monomials and the tidy-up of products are tried in that
    // order, the closing step when none applies. When the derivations stop short (the closing step would
    // close a quotient whose sides still share a factor of positive degree, a power of the letter, a whole
    // number, or a bracket shown twice with a power, or whose result is not in the simplest form; no
    // derivation applies; a derivation's after draws as a quotient the steps already stood on; or their
    // numbers overflow) the finishing rewrites (FinishingSteps.h) take over: like terms combined,
    // coefficients reduced, products in brackets taken in, sides multiplied out or read as a monomial times
    // plain brackets, brackets turned round or freed of a common factor, shared factors split out of
    // brackets, fractions cleared, then the cancellations and the closing step. A closing step is taken only
    // when its result is in the simplest form (isInSimplestForm; for a quotient of one letter). A rewrite is
    // made without a step only where the quotient draws byte for byte as before (1 times a product in a
    // bracket, drawn as the product alone; never a denominator 1·(1), drawn "/1", to 1, not drawn). Each step
    // starts from the previous after, unmarked; the closing step ends the list. Absent when nothing applies
    // before a closing step, or when a finishing rewrite comes back to a quotient drawn before.
    // Throws as the derivations do (algebra::OverflowError also for a power past 1024 on the way), and
    // products::TooLongError (SideProducts.h) when it must read a side whole that would pass degree 1024 once
    // multiplied out, or when the steps pass 64.
    std::optional<std::vector<SimplificationStep>> simplification() const;
    // The simplification as step data: the quotient under "🤔", each derivation one step of its
    // before over "= after" titled by what it did, and the quotient "= result" under "😎";
    // parameters ["NA"]. A coefficient with the denominator 0 or a denominator that is 0 (as written,
    // once multiplied out, or once its like terms are combined) answers one "😯" step "division by
    // zero"; a coefficient's numerator or denominator above 10⁹ (either sign), or numbers past 64 bits
    // on the way, one "😯" step "numbers too large to work with"; a side nested or drawn past the
    // limits above (given, or in a step), steps drawing too much together, or a side that is no
    // product of plain brackets and whose value would pass degree 1024 once multiplied out, or a
    // simplification of more than 64 steps, one "😯" step "too long to work with"; a malformed side or
    // a simplification that cannot be finished one "😯" step "unexpected error". Any other exception
    // is a fault and is not caught.
    display::StepData simplificationSteps() const;
};

// One step of a simplification: its title, and the derivation's before and after. The closing step is
// titled "😎" and flagged closing; its before is the expression it closes and its after the result.
struct SimplificationStep {
    std::string title;
    Rational_Expression before;
    Rational_Expression after;
    bool closing = false;
};

} // namespace rational_expressions
