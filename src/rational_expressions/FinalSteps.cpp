/*
 * Decides whether a quotient is already in its final form and, if it is, answers the quotient
 * itself, optionally followed by one tidied copy; otherwise it answers nothing. The cases depend
 * on whether each side is a single term or a sum. Single terms are judged by their root
 * coefficient and exponent. Sums are judged by `isFinishedSum`. The tidy copy either writes a zero
 * numerator as 0 over 1 or moves a negative single-term denominator's sign to the numerator.
 */
#include <algorithm>
#include <utility>

#include "algebra/Integers.h"
#include "rational_expressions/Rational_Expression.h"
#include "rational_expressions/SideShape.h"

namespace rational_expressions {

using algebra::Color;
using algebra::Factor;
using algebra::Monomial;
using algebra::Polynomial_XL;
using algebra::Rational;
using algebra::Term_XL;

namespace {

// A side is one term when its root group, the last one, holds exactly one term.
bool isSingleTerm(const Polynomial_XL& side) {
    return side.terms.back().size() == 1;
}

const Monomial& rootMonomial(const Polynomial_XL& side) {
    return side.terms.back().front().monomial;
}

// A sum side is finished when no simple derivation finds work on it; absent when its leading
// coefficient is undefined.
std::optional<bool> isFinishedSum(const Polynomial_XL& side) {
    // A sum not in descending order is unfinished before its sign is read.
    if (!side.isDescending())
        return false;
    const std::optional<bool> negative = rootMonomial(side).coefficient.isNegative();
    if (!negative)
        return std::nullopt;
    return !*negative && !side.hasCommonFactor() && !side.canFactorFurther();
}

// 0 over 1 in the numerator root term's variable.
Rational_Expression zeroExpression(char variable) {
    return Rational_Expression(algebra::singleGroup({Term_XL(Monomial(Rational(0, 1), 0, variable), {})}),
                               algebra::singleGroup({Term_XL(Monomial(Rational(1, 1), 0, variable), {})}));
}

// The single-term side with its root coefficient times −1 as a whole fraction (lowest terms), every
// group and factor kept, all black.
Polynomial_XL negatedRoot(const Polynomial_XL& side) {
    Polynomial_XL negated = side.recoloured(Color::black);
    Rational& coefficient = negated.terms.back().front().monomial.coefficient;
    // Example: a root coefficient of 3/−6 becomes −1·(3/−6), kept as a fraction in lowest terms.
    coefficient = *Rational(-1, 1).multiplied(coefficient);
    return negated;
}

// −1 times the sum side's root group: [the sum], [−1·F(0,1)], all black.
Polynomial_XL minusOneTimes(const Polynomial_XL& sum) {
    Groups groups;
    groups.push_back(sum.recoloured(Color::black).terms.back());
    // Factor(0, 1) points at group 0, the sum just pushed, to the power 1.
    groups.push_back({Term_XL(Monomial(Rational(-1, 1), 0), {Factor(0, 1)})});
    return Polynomial_XL(std::move(groups));
}

std::vector<Rational_Expression> finished(const Rational_Expression& e) {
    return {e};
}

// The tidied form follows the unchanged quotient, so the caller sees both in order.
std::vector<Rational_Expression> finished(const Rational_Expression& e, Rational_Expression tidy) {
    std::vector<Rational_Expression> result{e};
    result.push_back(std::move(tidy));
    return result;
}

} // namespace

Derivation Rational_Expression::finalSteps() const {
    side::requireWellFormed(*this, "finalSteps");
    const bool singleN = isSingleTerm(poly_N);
    const bool singleD = isSingleTerm(poly_D);
    // A coefficient read with the denominator 0 leaves nothing sound to say.
    if ((singleN && rootMonomial(poly_N).coefficient.denominator == 0) ||
        (singleD && rootMonomial(poly_D).coefficient.denominator == 0))
        return std::nullopt;
    // Both numerators are read even for sum sides; each is used only in branches where its side is
    // a single term.
    const std::int64_t a = rootMonomial(poly_N).coefficient.numerator;
    const std::int64_t b = rootMonomial(poly_D).coefficient.numerator;

    if (singleN && singleD) {
        if (a == 0)
            return finished(*this, zeroExpression(rootMonomial(poly_N).variable));
        const std::uint64_t least = std::min(rootMonomial(poly_N).exponent, rootMonomial(poly_D).exponent);
        // Example: 2x/4 has gcd(2,4)=2, and x²/x has a least exponent of 1, so both still need a
        // derivation.
        if (algebra::gcd(a, b) != 1 || least != 0)
            return std::nullopt;
        // Example: 3/−5 is finished but tidied to −3/5.
        if (b < 0)
            return finished(*this, Rational_Expression(negatedRoot(poly_N), negatedRoot(poly_D)));
        return finished(*this);
    }
    if (singleN) {
        const std::optional<bool> done = isFinishedSum(poly_D);
        if (!done || !*done)
            return std::nullopt;
        if (a == 0)
            return finished(*this, zeroExpression(rootMonomial(poly_N).variable));
        return finished(*this);
    }
    // From here on the numerator is a sum and must itself be finished.
    const std::optional<bool> numeratorDone = isFinishedSum(poly_N);
    if (!numeratorDone || !*numeratorDone)
        return std::nullopt;
    if (singleD) {
        // Example: (x+1)/(−2) is tidied to −1·(x+1) over 2.
        if (b < 0)
            return finished(*this, Rational_Expression(minusOneTimes(poly_N), negatedRoot(poly_D)));
        return finished(*this);
    }
    const std::optional<bool> denominatorDone = isFinishedSum(poly_D);
    if (!denominatorDone || !*denominatorDone)
        return std::nullopt;
    return finished(*this);
}

} // namespace rational_expressions
