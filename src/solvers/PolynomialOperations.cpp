/*
 * Implements the single-polynomial operations. Term-for-term rewrites go through eachTerm, which
 * keeps the count and order of the terms and rebuilds each one with rebuilt. The rewrites that
 * divide by the lcm first call refuseZeroDenominator, so a zero denominator raises
 * std::invalid_argument before any arithmetic. negated reduces before it negates, and
 * combiningLikeTerms ends with droppingZeroTerms. The equation layer splits joined sides back
 * apart by relying on eachTerm's one-for-one shape.
 */
#include "solvers/PolynomialOperations.h"

#include "algebra/Checked.h"
#include "algebra/Integers.h"
#include "solvers/Defined.h"
#include "solvers/MonomialPredicates.h"
#include "solvers/TermRules.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace solvers {

using algebra::Color;
using algebra::Monomial;
using algebra::Polynomial;
using algebra::Rational;

namespace {

// Only the value, exponent and letter are carried over; the coefficient's colours travel inside
// the Rational.
Monomial rebuilt(const Rational& coefficient, const Monomial& like) {
    return Monomial(coefficient, like.exponent, like.variable);
}

// Emits exactly one term per input term, in input order; the equation split depends on this.
template <typename Rewrite> Polynomial eachTerm(const Polynomial& polynomial, Rewrite rewrite) {
    std::vector<Monomial> terms;
    terms.reserve(polynomial.terms.size());
    for (const Monomial& term : polynomial.terms)
        terms.push_back(rewrite(term));
    return Polynomial(std::move(terms));
}

// Runs before lcmOfDenominators, whose fold would otherwise give L = 0 and pass a 0 divisor to
// checkedDiv.
void refuseZeroDenominator(const Polynomial& polynomial) {
    if (hasZeroDenominator(polynomial))
        throw std::invalid_argument("a coefficient with denominator 0 cannot be rewritten");
}

} // namespace

Monomial zeroMonomial() {
    return Monomial(Rational(0, 1), 0);
}

Polynomial zeroPolynomial() {
    return Polynomial({zeroMonomial()});
}

bool areLikeTerms(const Monomial& a, const Monomial& b) {
    // Constants are like terms whatever letter they carry, so a constant stored with x and one
    // stored with y combine.
    return a.exponent == b.exponent && (a.exponent == 0 || a.variable == b.variable);
}

bool hasZeroDenominator(const Polynomial& polynomial) {
    return std::ranges::any_of(polynomial.terms,
                               [](const Monomial& t) { return t.coefficient.denominator == 0; });
}

bool hasUnreducedCoefficient(const Polynomial& polynomial) {
    // Wide gcd: every stored pair is read, the smallest Int included.
    return std::ranges::any_of(polynomial.terms, [](const Monomial& t) {
        const Rational& c = t.coefficient;
        return c.denominator < 0 || algebra::wideGcd(c.numerator, c.denominator) != 1;
    });
}

bool hasFractionalCoefficient(const Polynomial& polynomial) {
    return std::ranges::any_of(polynomial.terms, isFractionalTerm);
}

bool isConstant(const Polynomial& polynomial) {
    return std::ranges::all_of(polynomial.terms, isConstantTerm);
}

bool isSortedByDegree(const Polynomial& polynomial) {
    return std::ranges::is_sorted(polynomial.terms, byDescendingExponent);
}

bool isIntegerConstant(const Polynomial& polynomial, bool strict) {
    if (polynomial.terms.size() != 1)
        return false;
    const Monomial& term = polynomial.terms.front();
    const Rational& c = term.coefficient;
    if (term.exponent != 0 || c.denominator == 0)
        return false;
    // The non-strict test accepts 4/2, since 4 mod 2 is 0, while the strict test rejects it; the
    // zero-denominator check above keeps checkedMod from dividing by 0.
    return strict ? c.denominator == 1 : algebra::checkedMod(c.numerator, c.denominator) == 0;
}

std::int64_t lcmOfDenominators(const Polynomial& polynomial) {
    // Folding from 1 makes an empty polynomial give 1; denominators 4 and 6 give 12.
    std::int64_t l = 1;
    for (const Monomial& term : polynomial.terms)
        l = algebra::lcm(l, term.coefficient.denominator);
    return l;
}

std::int64_t gcdOfNumerators(const Polynomial& polynomial) {
    // Folding from 0 works because gcd(0, n) is |n|; numerators 6 and −9 give 3.
    std::int64_t g = 0;
    for (const Monomial& term : polynomial.terms)
        g = algebra::gcd(g, term.coefficient.numerator);
    return g;
}

Polynomial droppingZeroTerms(const Polynomial& polynomial, bool recolour) {
    std::vector<Monomial> terms;
    std::ranges::copy_if(polynomial.terms, std::back_inserter(terms), isNonZeroMonomial);
    // A side where every term was 0 still reads as the zero term instead of having no terms.
    if (terms.empty())
        terms.push_back(zeroMonomial());
    Polynomial result(std::move(terms));
    return recolour ? colouringCoefficients(result, Color::black) : result;
}

Polynomial reducedCoefficients(const Polynomial& polynomial) {
    return eachTerm(polynomial, [](const Monomial& t) {
        return rebuilt(definedOrThrow(t.coefficient.reduced(), "a coefficient in lowest terms"), t);
    });
}

Polynomial negated(const Polynomial& polynomial) {
    // Reducing first puts the sign on the numerator, so negating only the numerator flips the
    // value: 3/−1 reduces to −3/1 and becomes 3/1. checkedNeg throws algebra::OverflowError for
    // the smallest Int.
    return eachTerm(reducedCoefficients(polynomial), [](const Monomial& t) {
        return rebuilt(Rational(algebra::checkedNeg(t.coefficient.numerator), t.coefficient.denominator), t);
    });
}

Polynomial colouringCoefficients(const Polynomial& polynomial, Color color) {
    return eachTerm(polynomial, [color](const Monomial& t) { return t.recoloured(color); });
}

Polynomial colouringDenominators(const Polynomial& polynomial, Color color) {
    // t is taken by value so its denominator colour can be edited in place; whole terms keep every
    // colour.
    return eachTerm(polynomial, [color](Monomial t) {
        if (t.coefficient.denominator != 1)
            t.coefficient.denominator_color = color;
        return t;
    });
}

Polynomial colouringFirstTerm(const Polynomial& polynomial, Color color) {
    Polynomial result = polynomial;
    // An empty polynomial comes back unchanged.
    if (!result.terms.empty())
        result.terms.front() =
            rebuilt(result.terms.front().coefficient.coloured(color), result.terms.front());
    return result;
}

Polynomial colouringLastTerm(const Polynomial& polynomial, Color color) {
    Polynomial result = polynomial;
    if (!result.terms.empty())
        result.terms.back() = rebuilt(result.terms.back().coefficient.coloured(color), result.terms.back());
    return result;
}

Polynomial scaledByLcm(const Polynomial& polynomial) {
    refuseZeroDenominator(polynomial);
    const std::int64_t l = lcmOfDenominators(polynomial);
    return eachTerm(polynomial, [l](const Monomial& t) {
        const Rational& c = t.coefficient;
        // L/d is exact because L is a multiple of every denominator. With L = 6, 1/2x gives 3x and
        // −1/3 gives −2. Coefficients are not reduced first, so 2/4 with L = 4 gives 2.
        return rebuilt(Rational(algebra::checkedMul(c.numerator, algebra::checkedDiv(l, c.denominator)), 1),
                       t);
    });
}

Polynomial sortedByDegree(const Polynomial& polynomial) {
    Polynomial result = polynomial;
    // The stable sort keeps terms of equal exponent in their input order.
    std::ranges::stable_sort(result.terms, byDescendingExponent);
    return result;
}

std::optional<Polynomial> sortedByDegreeIfNeeded(const Polynomial& polynomial) {
    if (isSortedByDegree(polynomial))
        return std::nullopt;
    return sortedByDegree(polynomial);
}

std::pair<Polynomial, bool> combiningLikeTerms(const Polynomial& polynomial, bool simple) {
    const std::vector<Monomial>& terms = polynomial.terms;
    // With simple, fractional terms are never merged, not even with each other.
    const auto addable = [simple](const Monomial& a, const Monomial& b) {
        return areLikeTerms(a, b) &&
               (!simple || (a.coefficient.denominator == 1 && b.coefficient.denominator == 1));
    };
    std::vector<Monomial> result;
    bool merged = false;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const Monomial& t = terms[i];
        // A term like one already in result was summed into it earlier, so it is skipped; this
        // keeps the group at its first member's place.
        if (std::ranges::any_of(result, [&](const Monomial& r) { return addable(r, t); }))
            continue;
        Rational sum = t.coefficient;
        // Only later terms are scanned, so each group of like terms is summed once, by its first
        // member. Example: 2x + 3 + 5x sums 7 at the first x, and the later 5x is skipped at the
        // check above.
        for (std::size_t j = i + 1; j < terms.size(); ++j) {
            if (!addable(terms[j], t))
                continue;
            sum = definedOrThrow(terms[j].coefficient.adding(sum), "a sum of like terms");
            merged = true;
        }
        result.push_back(rebuilt(sum, t));
    }
    // recolour is false, so terms that were not merged keep their colours.
    return {droppingZeroTerms(Polynomial(std::move(result)), false), merged};
}

CommonDenominatorForm overCommonDenominator(const Polynomial& polynomial) {
    refuseZeroDenominator(polynomial);
    const std::int64_t l = lcmOfDenominators(polynomial);
    // An empty form is returned, not the input; the equation layer rebuilds the original sides in
    // this case.
    if (l == 1)
        return {};
    CommonDenominatorForm form;
    form.overDenominator = true;
    for (Monomial term : polynomial.terms) {
        Rational& c = term.coefficient;
        // A term already over L is copied as is and does not set rewritten. With L = 6, 1/2
        // becomes 3/6 and 1/6 stays.
        if (c.denominator != l) {
            c.numerator = algebra::checkedMul(c.numerator, algebra::checkedDiv(l, c.denominator));
            c.denominator = l;
            form.rewritten = true;
        }
        form.polynomial.terms.push_back(term);
    }
    return form;
}

algebra::Ext_polynomial extended(const Polynomial& polynomial) {
    std::vector<algebra::Term> group;
    group.reserve(polynomial.terms.size());
    for (const Monomial& term : polynomial.terms)
        group.emplace_back(term, std::pair<bool, std::uint64_t>{false, 0});
    return algebra::Ext_polynomial({std::move(group)});
}

} // namespace solvers
