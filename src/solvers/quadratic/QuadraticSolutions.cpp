/*
 * Solves LHS − RHS = 0 as a·v² + b·v + c = 0 in exact arithmetic. The coefficients are summed per
 * power, checked for a non-zero a, and scaled to integers A, B, C with A > 0. The discriminant B²
 * − 4AC is then classified as negative, zero, a perfect square or a surd. Every integer step goes
 * through the checked helpers, so an out-of-range value throws instead of wrapping.
 */
#include "solvers/quadratic/QuadraticSolutions.h"

#include "algebra/Checked.h"
#include "algebra/Integers.h"
#include "solvers/MonomialPredicates.h"

#include <stdexcept>

namespace solvers {

using algebra::Quadratic_solution;
using algebra::Quadratic_status;
using algebra::Rational;

namespace {

// The coefficient of one power in LHS − RHS, in lowest terms: the terms that pass the test summed on
// each side.
Rational coefficientOf(const algebra::PolyEquation& equation, bool (*test)(const algebra::Monomial&)) {
    // Both sums have positive denominators.
    return *sumOfCoefficients(equation.LHS, test).subtracting(sumOfCoefficients(equation.RHS, test));
}

// The numerator of value × multiplier: whole, because the multiplier is a multiple of the denominator.
std::int64_t scaledNumerator(const Rational& value, std::int64_t multiplier) {
    return value.multiplied(Rational(multiplier, 1))->numerator;
}

Rational reducedQuotient(std::int64_t numerator, std::int64_t denominator) {
    return *Rational(numerator, denominator).reduced();
}

// A rational root has root coefficient 0/1 and radicand 0, so a + b·√c reduces to a.
Quadratic_solution rationalSolution(const Rational& value) {
    return Quadratic_solution(value, Rational(0, 1), 0);
}

} // namespace

QuadraticSolutions solveQuadratic(const algebra::PolyEquation& equation) {
    const Rational a = coefficientOf(equation, isSquareTerm);
    const Rational b = coefficientOf(equation, isLinearTerm);
    const Rational c = coefficientOf(equation, isConstantTerm);
    if (a.numerator == 0)
        throw std::invalid_argument("a quadratic equation needs a non-zero square coefficient");

    const std::int64_t common = algebra::lcm(algebra::lcm(a.denominator, b.denominator), c.denominator);
    // Multiplying by −common when a < 0 keeps A positive, so twoA > 0 and each quotient below
    // already has a positive denominator. For example, a = −1/2, b = 1/3, c = 0 gives common 6,
    // multiplier −6, and A = 3, B = −2, C = 0.
    const std::int64_t multiplier = *a.isNegative() ? algebra::checkedNeg(common) : common;
    const std::int64_t A = scaledNumerator(a, multiplier);
    const std::int64_t B = scaledNumerator(b, multiplier);
    const std::int64_t C = scaledNumerator(c, multiplier);

    // With A = 3, B = −2, C = 0 this is 4 − 0 = 4.
    const std::int64_t discriminant =
        algebra::checkedSub(algebra::checkedMul(B, B), algebra::checkedMul(algebra::checkedMul(4, A), C));
    if (discriminant < 0)
        return {std::nullopt, std::nullopt, Quadratic_status::none};

    const std::int64_t twoA = algebra::checkedMul(2, A);
    const std::int64_t minusB = algebra::checkedNeg(B);
    // A zero discriminant gives the single root −B/2A, stored in both slots.
    if (discriminant == 0) {
        const Quadratic_solution root = rationalSolution(reducedQuotient(minusB, twoA));
        return {root, root, Quadratic_status::rational_repeated};
    }
    // Because twoA > 0, subtracting q gives the smaller root, which keeps the smaller root first.
    if (const auto q = algebra::exactSquareRoot(discriminant)) {
        return {rationalSolution(reducedQuotient(algebra::checkedSub(minusB, *q), twoA)),
                rationalSolution(reducedQuotient(algebra::checkedAdd(minusB, *q), twoA)),
                Quadratic_status::rational_distinct};
    }
    // The discriminant is positive and not a square here, so it is k²·radicand with radicand ≥ 2.
    // For example, 8 gives (2, 2), and the roots are −B/2A ∓ 2√2/2A.
    const auto [k, radicand] = *algebra::simplifiedSurd(discriminant);
    const Rational p = reducedQuotient(minusB, twoA);
    return {Quadratic_solution(p, reducedQuotient(algebra::checkedNeg(k), twoA), radicand),
            Quadratic_solution(p, reducedQuotient(k, twoA), radicand), Quadratic_status::irrational_distinct};
}

} // namespace solvers
