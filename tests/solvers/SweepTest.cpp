/*
 * Sweeps many small polynomials and linear equations through the solver operations and checks each
 * result by exact evaluation rather than by its printed form. Polynomial rewrites must keep the
 * value at four rational sample points, and clearing fractions must multiply each side by the lcm
 * of the denominators. Every form from transposition advice and constant transposition must be
 * equivalent to the starting equation, with the variable ending on one side. Each full engine run
 * must open with 🤔, close with 😎 and end on the closing row that linearStatus predicts. Scripted
 * random sources, installed for the scope of each run, supply fixed draws.
 */
#include "solvers/EquationOperations.h"
#include "solvers/MonomialPredicates.h"
#include "solvers/PolynomialOperations.h"
#include "solvers/linear/LinearOutcome.h"
#include "solvers/linear/TransposingConstants.h"
#include "solvers/linear/TranspositionAdvice.h"

#include "LinearEngineTestSupport.h"
#include "SolverTestSupport.h"

#include "algebra/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

// Sweeps that check the operations against exact arithmetic: values kept at rational sample points,
// every form of a move equivalent to the given equation, every solution true.
namespace {

using namespace solvers;
using namespace solvertest;
using algebra::Monomial;
using algebra::PolyEquation;
using algebra::Polynomial;
using algebra::Rational;
using algebra::Relation;

// Every generated polynomial has degree at most two, so any difference of two has degree at most
// two as well. Agreement at these four distinct points therefore means equality as polynomials.
const Rational kPoints[] = {Rational(-3, 2), Rational(0, 1), Rational(2, 3), Rational(5, 1)};
const Relation kRelations[] = {Relation::equal_to, Relation::less_than, Relation::greater_than,
                               Relation::less_than_or_equal_to, Relation::greater_than_or_equal_to};

bool sameValues(const Polynomial& a, const Polynomial& b) {
    return std::ranges::all_of(kPoints, [&](const Rational& x) { return valueAt(a, x) == valueAt(b, x); });
}

// The right terms are appended negated and never combined, so the value at x is LHS(x) − RHS(x).
Polynomial difference(const PolyEquation& e) {
    Polynomial d = e.LHS;
    for (const Monomial& m : e.RHS.terms)
        d.terms.emplace_back(Rational(-m.coefficient.numerator, m.coefficient.denominator), m.exponent,
                             m.variable);
    return d;
}

// Left minus right agrees at every point with the same relation, or is its negative with the relation
// flipped (the sides exchanged).
bool equivalent(const PolyEquation& form, const PolyEquation& given) {
    if (form.relation == given.relation && sameValues(difference(form), difference(given)))
        return true;
    // Traced for given 2x < 5 and form 5 > 2x: the relation is flipped, so the form's 5 − 2x is
    // compared with the given equation with its sides exchanged, which is also 5 − 2x. A form
    // scaled by a constant, such as 4x < 10, matches neither branch.
    return form.relation == algebra::flipped(given.relation) &&
           sameValues(difference(form), difference(PolyEquation(given.RHS, given.LHS, given.relation)));
}

// Short polynomials of small rational coefficients, unreduced, with negative denominators and zero
// numerators: every polynomial of up to two terms and a spread of three-term ones.
std::vector<Polynomial> shortPolynomials() {
    // 4 numerators × 4 denominators × 3 exponents give 48 terms. They include zero numerators and
    // the denominator -3. The constant with numerator 3 uses the letter y, which valueAt reads as
    // x.
    std::vector<Monomial> terms;
    for (const std::int64_t n : {-2, 0, 1, 3})
        for (const std::int64_t d : {1, 2, -3, 4})
            for (const std::uint64_t e : {0u, 1u, 2u})
                terms.push_back(term(n, d, e, e == 0 && n == 3 ? 'y' : 'x'));
    // The list holds the empty polynomial, then 48 one-term and 48 × 48 = 2304 two-term
    // polynomials.
    std::vector<Polynomial> result{poly({})};
    for (const Monomial& a : terms) {
        result.push_back(poly({a}));
        for (const Monomial& b : terms)
            result.push_back(poly({a, b}));
    }
    // j steps by 5, giving 10 values, so 480 three-term polynomials are added, each with a third
    // term picked at (7i + 3j) mod 48. That makes 2833 in all.
    for (std::size_t i = 0; i < terms.size(); ++i)
        for (std::size_t j = 0; j < terms.size(); j += 5)
            result.push_back(poly({terms[i], terms[j], terms[(i * 7 + j * 3) % terms.size()]}));
    return result;
}

TEST(PolynomialSweep, RewritesKeepTheValue) {
    for (const Polynomial& p : shortPolynomials()) {
        const std::string name = stored(p);
        EXPECT_TRUE(sameValues(reducedCoefficients(p), p)) << name;
        EXPECT_FALSE(hasUnreducedCoefficient(reducedCoefficients(p))) << name;
        EXPECT_TRUE(sameValues(sortedByDegree(p), p)) << name;
        EXPECT_TRUE(isSortedByDegree(sortedByDegree(p))) << name;
        const Polynomial dropped = droppingZeroTerms(p, false);
        EXPECT_TRUE(sameValues(dropped, p)) << name;
        // Even the empty and all-zero polynomials must come back with at least one term.
        EXPECT_FALSE(dropped.terms.empty()) << name;
        for (const bool simple : {false, true}) {
            const auto [combined, merged] = combiningLikeTerms(p, simple);
            EXPECT_TRUE(sameValues(combined, p)) << name << " simple " << simple;
            EXPECT_FALSE(combined.terms.empty()) << name;
            // Only the full combine must leave no two like terms; simple mode is checked for value
            // alone.
            if (!simple) {
                for (std::size_t i = 0; i < combined.terms.size(); ++i)
                    for (std::size_t j = i + 1; j < combined.terms.size(); ++j)
                        EXPECT_FALSE(areLikeTerms(combined.terms[i], combined.terms[j])) << name;
            }
            // Without a merge, the combined result must have exactly as many terms as dropping
            // zero terms leaves.
            if (!merged) {
                EXPECT_EQ(combined.terms.size(), dropped.terms.size()) << name;
            }
        }
        const Polynomial minus = negated(p);
        for (const Rational& x : kPoints)
            EXPECT_EQ(valueAt(minus, x), *valueAt(p, x).negated()) << name;
        // For example, 1/2x + 3/4 has lcm 4, so every value of the scaled polynomial must be 4
        // times the original value and no fractional coefficient may remain.
        const std::int64_t l = lcmOfDenominators(p);
        const Polynomial scaled = scaledByLcm(p);
        EXPECT_FALSE(hasFractionalCoefficient(scaled)) << name;
        for (const Rational& x : kPoints)
            EXPECT_EQ(valueAt(scaled, x), *valueAt(p, x).multiplied(Rational(l, 1))) << name;
        const CommonDenominatorForm over = overCommonDenominator(p);
        // The value is checked only when overCommonDenominator reports a denominator form.
        if (over.overDenominator) {
            EXPECT_TRUE(sameValues(over.polynomial, p)) << name;
        }
    }
}

TEST(PolynomialSweep, ClearingScalesBothSidesByTheLcm) {
    const std::vector<Polynomial> sides = shortPolynomials();
    // Every 37th polynomial is taken as the left side, with index i·13 mod 2833 as the right,
    // under less_than. The left term count must stay unchanged, so each term is scaled where it
    // stands.
    for (std::size_t i = 1; i < sides.size(); i += 37) {
        const PolyEquation e(sides[i], sides[(i * 13) % sides.size()], Relation::less_than);
        const PolyEquation cleared = clearingFractions(e);
        const Rational l(lcmOfDenominators(e), 1);
        EXPECT_EQ(cleared.LHS.terms.size(), e.LHS.terms.size());
        EXPECT_FALSE(hasFractionalCoefficient(cleared));
        for (const Rational& x : kPoints) {
            EXPECT_EQ(valueAt(cleared.LHS, x), *valueAt(e.LHS, x).multiplied(l)) << stored(e);
            EXPECT_EQ(valueAt(cleared.RHS, x), *valueAt(e.RHS, x).multiplied(l)) << stored(e);
        }
    }
}

// ax + b REL cx + d with single-digit coefficients of both signs and zero, zero terms dropped.
std::vector<PolyEquation> linearEquations(const std::vector<std::int64_t>& as,
                                          const std::vector<std::int64_t>& bs) {
    // Called below with 6 values of a and 4 values of b, this gives 6 × 4 × 6 × 4 × 5 = 2880
    // equations.
    std::vector<PolyEquation> result;
    for (const std::int64_t a : as)
        for (const std::int64_t b : bs)
            for (const std::int64_t c : as)
                for (const std::int64_t d : bs)
                    for (const Relation r : kRelations)
                        result.push_back(droppingZeroTerms(eq({xTerm(a), term(b)}, {xTerm(c), term(d)}, r)));
    return result;
}

TEST(TranspositionSweep, EveryFormIsEquivalentAndTheVariableEndsOnOneSide) {
    for (const PolyEquation& e : linearEquations({-9, -3, -1, 0, 2, 5}, {-7, 0, 1, 4})) {
        for (const algebra::Technique technique :
             {algebra::Technique::balance, algebra::Technique::transpose}) {
            for (const std::int64_t draw : {0, 1, 4}) {
                // Draw 0 runs the standard method under a source that holds nothing.
                const algebra::Method method = draw == 0 ? algebra::Method::standard : algebra::Method::smart;
                algebra::ScriptedRandomSource source(draw == 0 ? std::vector<std::int64_t>{}
                                                               : std::vector<std::int64_t>{draw});
                algebra::ScopedRandomSource scope(source);
                // Only draw 1 makes the boolean argument true; draws 0 and 4 pass false.
                const auto advice = transpositionAdvice(technique, draw % 2 == 1, method, e);
                PolyEquation last = e;
                // Without advice, the equation as given must already have x on at most one side.
                if (advice) {
                    for (const PolyEquation& form : advice->forms)
                        EXPECT_TRUE(equivalent(form, e)) << stored(e) << " / " << stored(form);
                    last = advice->forms.back();
                }
                const bool leftVariable = std::ranges::any_of(last.LHS.terms, isLinearTerm);
                const bool rightVariable = std::ranges::any_of(last.RHS.terms, isLinearTerm);
                EXPECT_FALSE(leftVariable && rightVariable) << stored(e);
                // All three forms of the constant move, marked, moved and moved plain, must stay
                // equivalent to the original equation.
                const ConstantTransposition move = transposingConstants(technique, true, last);
                for (const PolyEquation* form : {&move.marked, &move.moved, &move.movedPlain})
                    EXPECT_TRUE(equivalent(*form, e)) << stored(e) << " / " << stored(*form);
                // After like terms are combined, a side that holds x may hold no constant.
                const PolyEquation combined = combiningLikeTerms(move.movedPlain, false).first;
                for (const Polynomial* side : {&combined.LHS, &combined.RHS}) {
                    if (std::ranges::any_of(side->terms, isLinearTerm)) {
                        EXPECT_FALSE(std::ranges::any_of(side->terms, isConstantTerm)) << stored(e);
                    }
                }
            }
        }
    }
}

// The closing row as the engine must write it, from the exact outcome: v REL value in the fraction
// style (decimal style: "%.8g"), or the status text.
std::string expectedClosing(const LinearOutcome& o, algebra::Style style) {
    // Any status other than unique prints only its raw value.
    if (o.status != algebra::Status::unique)
        return algebra::rawValue(o.status);
    std::string value;
    if (style == algebra::Style::decimal) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.8g",
                      static_cast<double>(o.value.numerator) / static_cast<double>(o.value.denominator));
        value = buffer;
    } else if (o.value.denominator == 1) {
        value = std::to_string(o.value.numerator);
    } else {
        // For example, -3/4 prints as "-3⁄4", with the sign taken from the numerator alone.
        value = (o.value.numerator < 0 ? "-" : "") + std::to_string(std::abs(o.value.numerator)) + "⁄" +
                std::to_string(o.value.denominator);
    }
    return "x " + algebra::rawValue(o.relation) + " " + value;
}

// Both sides are constants, so evaluating at 0 reduces holdsAt to l REL v.
bool relates(const Rational& l, Relation r, const Rational& v) {
    return holdsAt(
        PolyEquation(poly({term(l.numerator, l.denominator)}), poly({term(v.numerator, v.denominator)}), r),
        Rational(0, 1));
}

TEST(LinearEngineSweep, EveryRunOpensClosesAndEndsWithATrueOutcome) {
    // The values include the unreduced 2/4, the negative denominator 3/-4 and zeros. With two
    // shifts this gives 5 × 4 × 5 × 4 × 2 = 800 runs.
    const std::vector<Rational> as{Rational(-2, 1), Rational(0, 1), Rational(3, 1), Rational(-2, 3),
                                   Rational(2, 4)};
    const std::vector<Rational> bs{Rational(0, 1), Rational(5, 1), Rational(1, 3), Rational(3, -4)};
    const algebra::Style styles[] = {algebra::Style::fraction, algebra::Style::rational_fraction,
                                     algebra::Style::decimal};
    std::size_t index = 0;
    for (const Rational& a : as)
        for (const Rational& b : bs)
            for (const Rational& c : as)
                for (const Rational& d : bs)
                    for (const std::size_t shift : {0u, 3u}) {
                        // Two relations per equation, every relation in turn across the sweep.
                        const Relation r = kRelations[(index / 2 + shift) % 5];
                        const PolyEquation e(poly({Monomial(a, 1), Monomial(b, 0)}),
                                             poly({Monomial(c, 1), Monomial(d, 0)}), r);
                        const LinearOutcome outcome = linearStatus(e);
                        // The outcome is the truth: at the value, beside it and at the sample points.
                        std::vector<Rational> points(std::begin(kPoints), std::end(kPoints));
                        // Checking the value and the points 1/7 either side of it tests both the
                        // boundary and the direction. For example, 3x < 5 gives x < 5/3, which
                        // must be false at 5/3 and true at 5/3 − 1/7.
                        points.push_back(outcome.value);
                        points.push_back(*outcome.value.adding(Rational(1, 7)));
                        points.push_back(*outcome.value.subtracting(Rational(1, 7)));
                        for (const Rational& x : points) {
                            // With infinite solutions the relation must hold at every point; with
                            // any other non-unique status it must hold at none.
                            const bool expected = outcome.status == algebra::Status::unique
                                                      ? relates(x, outcome.relation, outcome.value)
                                                      : outcome.status == algebra::Status::infinite;
                            EXPECT_EQ(holdsAt(e, x), expected) << stored(e);
                        }
                        // combo 0 is balance with smart, 1 is transpose with smart, 2 is balance
                        // with standard, and 3 is transpose with standard. The style changes every
                        // four runs. The source holds 1 only for combo 1. highlight and
                        // clearFractions read index after it has been incremented.
                        const int combo = static_cast<int>(index % 4);
                        const algebra::Style style = styles[(index / 4) % 3];
                        ++index;
                        algebra::ScriptedRandomSource source({combo == 1 ? 1 : 3});
                        algebra::ScopedRandomSource scope(source);
                        const EngineRun options{.technique = combo % 2 == 0 ? algebra::Technique::balance
                                                                            : algebra::Technique::transpose,
                                                .highlight = index % 3 != 0,
                                                .style = style,
                                                .method = combo < 2 ? algebra::Method::smart
                                                                    : algebra::Method::standard,
                                                .clearFractions = index % 5 != 0};
                        const display::StepData data = run(e, options);
                        const auto t = titles(data);
                        // Every step needs one title, and each detail comment must hold exactly
                        // one string.
                        ASSERT_EQ(data.detailSteps.size(), data.detailComments.size()) << stored(e);
                        ASSERT_GE(t.size(), 3u) << stored(e);
                        EXPECT_EQ(t.front(), "🤔") << stored(e);
                        EXPECT_EQ(t.back(), "😎") << stored(e);
                        for (const auto& title : data.detailComments)
                            EXPECT_EQ(title.size(), 1u) << stored(e);
                        const auto closing = steps(data).back();
                        // The closing row is predicted from the equation with its zero terms
                        // dropped, in the run's style.
                        EXPECT_EQ(closing.back(), expectedClosing(linearStatus(droppingZeroTerms(e)), style))
                            << stored(e) << " style " << static_cast<int>(style);
                    }
}

} // namespace
