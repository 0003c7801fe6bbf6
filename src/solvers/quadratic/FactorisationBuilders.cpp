/*
 * Builds the contents of the factorisation steps for a quadratic with one side 0.
 * factorisedEquationDisplay takes a signed gcd out of the polynomial. linearFactorsOfSolutions and
 * zeroProductOutcome both solve the equation with solveQuadratic, read each rational solution p/q
 * as a Root, and write the factor q·v − p, ordering the roots with secondGoesFirst. workingSide
 * and wholePolynomial pick the non-zero side and reject empty or fractional polynomials before
 * anything is built. The calls share no state.
 */
#include "solvers/quadratic/FactorisationBuilders.h"

#include "algebra/Checked.h"
#include "solvers/EquationOperations.h"
#include "solvers/PolynomialOperations.h"
#include "solvers/TermRules.h"
#include "solvers/linear/BracketedEquation.h"
#include "solvers/quadratic/QuadraticArrangement.h"
#include "solvers/quadratic/QuadraticSolutions.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace solvers {

using algebra::Color;
using algebra::Monomial;
using algebra::PolyEquation;
using algebra::Polynomial;
using algebra::Quadratic_status;
using algebra::Rational;

namespace {

// The side that holds the polynomial, and whether it is the left one.
struct WorkingSide {
    const Polynomial* polynomial = nullptr;
    bool onLeft = true;
};

// The right side is tested first, so for 0 = 0 the left side is taken as the working one.
std::optional<WorkingSide> workingSide(const PolyEquation& equation) {
    if (equation.RHS == zeroPolynomial())
        return WorkingSide{&equation.LHS, true};
    if (equation.LHS == zeroPolynomial())
        return WorkingSide{&equation.RHS, false};
    return std::nullopt;
}

// The factors are built from integer coefficients; a fraction here was not cleared by the writer.
const Polynomial& wholePolynomial(const WorkingSide& side) {
    const Polynomial& p = *side.polynomial;
    if (p.terms.empty())
        throw std::invalid_argument("factorisation needs a polynomial with terms");
    // A single coefficient with a denominator other than 1 rejects the whole polynomial.
    if (std::ranges::any_of(p.terms, [](const Monomial& t) { return t.coefficient.denominator != 1; }))
        throw std::invalid_argument("factorisation needs whole coefficients");
    return p;
}

// The zero side is one constant term in the equation's letter, so it shares the letter of the
// factors beside it.
Polynomial zeroIn(char v) {
    return Polynomial({Monomial(Rational(0, 1), 0, v)});
}

// One rational solution p/q as the builders read it.
struct Root {
    std::int64_t p = 0;
    std::int64_t q = 1;
    bool isZero() const { return p == 0; }
};

// A rational status must carry both solutions; a missing one is a logic error, not bad input.
Root rootOf(const std::optional<algebra::Quadratic_solution>& solution) {
    if (!solution)
        throw std::logic_error("a rational status without its solutions");
    return Root{solution->a.numerator, solution->a.denominator};
}

// Ascending by (denominator, |numerator|, numerator); equal keys keep the reported order.
bool secondGoesFirst(const Root& first, const Root& second) {
    if (second.q != first.q)
        return second.q < first.q;
    const std::int64_t a1 = algebra::checkedAbs(first.p);
    const std::int64_t a2 = algebra::checkedAbs(second.p);
    if (a2 != a1)
        return a2 < a1;
    return second.p < first.p;
}

// q·v − p.
Polynomial linearFactor(const Root& root, char v) {
    // For example, root 3/2 gives 2v − 3; negating p is checked and throws algebra::OverflowError
    // when it does not fit.
    return Polynomial(
        {Monomial(Rational(root.q, 1), 1, v), Monomial(Rational(algebra::checkedNeg(root.p), 1), 0, v)});
}

std::vector<algebra::Term_XL> plainTerms(const Polynomial& polynomial) {
    std::vector<algebra::Term_XL> terms;
    terms.reserve(polynomial.terms.size());
    // Each monomial gets an empty factor list, so the group is written as the plain polynomial.
    for (const Monomial& term : polynomial.terms)
        terms.emplace_back(term, std::vector<algebra::Factor>{});
    return terms;
}

PolyEquation factorEquation(const Root& root, char v, algebra::Relation relation) {
    return PolyEquation(linearFactor(root, v), zeroIn(v), relation);
}

PolyEquation solvedForm(const Root& root, char v, algebra::Relation relation) {
    return PolyEquation(Polynomial({Monomial(Rational(1, 1), 1, v)}),
                        Polynomial({Monomial(Rational(root.p, root.q), 0, v)}), relation);
}

PolyEquation inColour(const PolyEquation& equation, Color color) {
    return colouringCoefficients(equation, color, color, color);
}

} // namespace

bool isNonZeroLinearTerm(const Monomial& term) {
    return term.coefficient.numerator != 0 && term.exponent == 1;
}

std::optional<FactorisedEquation> factorisedEquationDisplay(const PolyEquation& equation) {
    const auto side = workingSide(equation);
    if (!side)
        return std::nullopt;
    const Polynomial& polynomial = wholePolynomial(*side);
    // A result of 0 only arises when every numerator is 0, which leaves nothing to divide by.
    std::int64_t g = gcdOfNumerators(polynomial);
    if (g == 0)
        throw std::invalid_argument("a polynomial of zero terms has no common factor");
    // The sign follows the first term, so the quotient starts positive: −2x² + 4x − 6 gives g = −2
    // and x² − 2x + 3.
    if (polynomial.terms.front().coefficient.numerator < 0)
        g = algebra::checkedNeg(g);
    // Without a constant term, the common factor is not taken here; linearFactorsOfSolutions
    // carries it in k·v instead.
    if (g == 1 || polynomial.terms.back().exponent != 0)
        return std::nullopt;

    std::vector<algebra::Term> quotient;
    quotient.reserve(polynomial.terms.size());
    for (const Monomial& term : polynomial.terms)
        quotient.push_back(bracketTerm(term, g));
    // The factor g is a red constant in the letter of the polynomial's first term.
    const Monomial factor(Rational(g, 1, Color::red), 0, polynomial.terms.front().variable);
    const algebra::Ext_polynomial product({quotient, {algebra::Term(factor, {true, 0})}});
    const algebra::Ext_polynomial divided({std::move(quotient)});
    const algebra::Ext_polynomial zero = extended(side->onLeft ? equation.RHS : equation.LHS);
    const auto withWorking = [&](const algebra::Ext_polynomial& working) {
        return side->onLeft ? algebra::Ext_polyEquation(working, zero, equation.relation)
                            : algebra::Ext_polyEquation(zero, working, equation.relation);
    };

    FactorisedEquation result;
    // Three forms in order: the original with the polynomial side red and the other side black, g
    // times the bracketed quotient, and the quotient alone. The last one becomes the writer's next
    // working equation.
    result.forms = {colouringCoefficients(extended(equation), side->onLeft ? Color::red : Color::black,
                                          side->onLeft ? Color::black : Color::red),
                    withWorking(product), withWorking(divided)};
    result.note = gcdStepText(g);
    return result;
}

std::optional<algebra::Polynomial_Equation_XL> linearFactorsOfSolutions(const PolyEquation& equation) {
    const auto side = workingSide(equation);
    if (!side)
        throw std::invalid_argument("a product of factors needs one side 0");
    const Polynomial& polynomial = wholePolynomial(*side);
    const char v = equationLetter(equation);
    const QuadraticSolutions solutions = solveQuadratic(equation);
    if (solutions.status != Quadratic_status::rational_distinct &&
        solutions.status != Quadratic_status::rational_repeated)
        return std::nullopt;
    const Root first = rootOf(solutions.first);
    const Root second = rootOf(solutions.second);
    // A repeated 0 means the polynomial is a·v² alone, and this builder gives no product for it.
    if (solutions.status == Quadratic_status::rational_repeated && first.isZero())
        return std::nullopt;

    using algebra::Factor;
    using algebra::Term_XL;
    algebra::Polynomial_XL product;
    if (!first.isZero() && !second.isZero()) {
        // When the second root sorts first, s = 1 lists group 1 before group 0. For x² − x − 2 =
        // 0, the roots 2 and −1 are written as (x + 1)(x − 2).
        const std::uint64_t s = secondGoesFirst(first, second) ? 1 : 0;
        product = algebra::Polynomial_XL(
            {plainTerms(linearFactor(first, v)),
             plainTerms(linearFactor(second, v)),
             {Term_XL(Monomial(Rational(1, 1), 0, v), {Factor(s, 1), Factor(1 - s, 1)})}});
    } else {
        // One solution 0: the polynomial has no constant term, so no common factor was taken out before;
        // k·v carries it, sign included.
        const Root& other = first.isZero() ? second : first;
        // For 3x² − 2x = 0, the roots are 0 and 2/3, so k = 3 / (1·3) = 1, giving x·(3x − 2); for
        // −3x² + 2x, k = −1.
        const std::int64_t k = algebra::checkedDiv(polynomial.terms.front().coefficient.numerator,
                                                   algebra::checkedMul(first.q, second.q));
        product = algebra::Polynomial_XL(
            {plainTerms(linearFactor(other, v)), {Term_XL(Monomial(Rational(k, 1), 1, v), {Factor(0, 1)})}});
    }
    // The zero side is a single group, put back on the side where the 0 stood.
    algebra::Polynomial_XL zero = algebra::singleGroup({Term_XL(Monomial(Rational(0, 1), 0, v), {})});
    if (side->onLeft)
        return algebra::Polynomial_Equation_XL(std::move(product), std::move(zero), equation.relation);
    return algebra::Polynomial_Equation_XL(std::move(zero), std::move(product), equation.relation);
}

ZeroProductOutcome zeroProductOutcome(bool highlight, const PolyEquation& equation) {
    const char v = equationLetter(equation);
    const QuadraticSolutions solutions = solveQuadratic(equation);
    switch (solutions.status) {
    case Quadratic_status::none:
        return {std::nullopt, std::nullopt, "no solution", "no solution"};
    case Quadratic_status::irrational_distinct:
    case Quadratic_status::irrational_repeated:
        // Real solutions that are not rational get their own title, so they are not reported as
        // having no solution.
        return {std::nullopt, std::nullopt, "factors but not over integers", "no integer factors"};
    case Quadratic_status::rational_repeated:
    case Quadratic_status::rational_distinct:
        break;
    }
    // Only the factor equations take the mark colour; the solved forms are built without it.
    const Color mark = highlight ? Color::red : Color::black;
    const algebra::Relation relation = equation.relation;
    const Root first = rootOf(solutions.first);
    const Root second = rootOf(solutions.second);
    const auto rows = [&](const Root& root) {
        // The factor of a zero solution is the letter itself: setting it to 0 is already the solved form.
        const PolyEquation solved = solvedForm(root, v, relation);
        return std::vector<PolyEquation>{
            inColour(root.isZero() ? solved : factorEquation(root, v, relation), mark), solved};
    };

    ZeroProductOutcome outcome;
    // A repeated root fills only the first list; second stays empty, so the writer draws one pair
    // of rows instead of an "or" line.
    if (solutions.status == Quadratic_status::rational_repeated) {
        outcome.first = rows(first);
        if (first.isZero())
            // v = 0 twice: the second row is drawn in clear so that it is seen once.
            outcome.first->back() = inColour(outcome.first->back(), Color::clear);
        return outcome;
    }
    // A zero root always comes first, as v = 0; otherwise secondGoesFirst decides, so 3x² − 2x = 0
    // gives x = 0 before 3x − 2 = 0.
    const bool secondFirst = second.isZero() || (!first.isZero() && secondGoesFirst(first, second));
    outcome.first = rows(secondFirst ? second : first);
    outcome.second = rows(secondFirst ? first : second);
    return outcome;
}

} // namespace solvers
