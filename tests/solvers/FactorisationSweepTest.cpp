// Factorisation over a sweep of a·x² + b·x + c = 0 with small whole coefficients: the common factor times
// the product of linear factors multiplies back to the polynomial, every solved form of the zero-product
// rule is a root, the message for irrational solutions comes exactly when the discriminant is positive
// and not a square, and the writer gives every step one title.

#include "QuadraticTestSupport.h"
#include "SolverTestSupport.h"

#include "algebra/Integers.h"
#include "solvers/linear/BracketedEquation.h"
#include "solvers/quadratic/FactorisationBuilders.h"
#include "support/AlgebraTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

using algebra::PolyEquation;
using algebra::Rational;
using quadratictest::trinomialEquation;
using quadratictest::whole;

// Sweeps a·x² + b·x + c = 0 over a in −4…4 without 0, and b and c in −7…7. Each equation goes
// through the builders in the writer's order: common factor, product of the quotient, zero-product
// outcome. The results are checked against the discriminant d = b² − 4ac. Coefficient maps keyed
// by exponent, with zero entries erased, let a rebuilt polynomial be compared with the given one.
// hasTitle checks the writer's titles against the same conditions. The two counters make sure the
// sweep really reached the product and message branches.
std::map<std::uint64_t, Rational> wholeCoefficients(std::int64_t a, std::int64_t b, std::int64_t c) {
    std::map<std::uint64_t, Rational> result{{2, whole(a)}, {1, whole(b)}, {0, whole(c)}};
    std::erase_if(result, [](const auto& entry) { return entry.second == whole(0); });
    return result;
}

// This multiplies every coefficient by the common factor g, so a quotient or product can be
// compared with the original. For example, x² − 5x + 6 with g = 2 gives {2: 2, 1: −10, 0: 12}.
std::map<std::uint64_t, Rational> scaled(std::map<std::uint64_t, Rational> expansion, std::int64_t g) {
    for (auto& [exponent, coefficient] : expansion)
        coefficient = *coefficient.multiplied(whole(g));
    return expansion;
}

// Like exponents are added together, and the first one seen is reduced. Zero sums are erased so
// they match wholeCoefficients, which drops zero coefficients too.
std::map<std::uint64_t, Rational> coefficientsOf(const algebra::Polynomial& p) {
    std::map<std::uint64_t, Rational> result;
    for (const algebra::Monomial& m : p.terms)
        result[m.exponent] =
            result.count(m.exponent) ? *result[m.exponent].adding(m.coefficient) : *m.coefficient.reduced();
    std::erase_if(result, [](const auto& entry) { return entry.second == whole(0); });
    return result;
}

// A title counts only when a step's title list is exactly that one string.
bool hasTitle(const display::StepData& data, const std::string& title) {
    return std::ranges::any_of(data.detailComments,
                               [&](const auto& titles) { return titles == std::vector<std::string>{title}; });
}

TEST(FactorisationSweep, FactorsMultiplyBackAndSolvedFormsAreRoots) {
    int products = 0;
    int messages = 0;
    for (std::int64_t a = -4; a <= 4; ++a) {
        if (a == 0)
            continue;
        for (std::int64_t b = -7; b <= 7; ++b)
            for (std::int64_t c = -7; c <= 7; ++c) {
                const PolyEquation e = trinomialEquation(a, b, c);
                const std::string name = solvertest::stored(e);
                // The ranges keep d small: its largest size is 7² + 4·4·7 = 161, far inside int64.
                const std::int64_t d = b * b - 4 * a * c;
                const bool square = d >= 0 && algebra::exactSquareRoot(d).has_value();

                // The common factor g taken out, as the writer goes on with the quotient.
                std::int64_t g = 1;
                PolyEquation quotient = e;
                if (const auto factorised = solvers::factorisedEquationDisplay(e)) {
                    // g is the multiplier written in front of the bracket in the second form, as 2
                    // in "2(x² − 5x + 6) = 0". It can be negative, as −3.
                    g = factorised->forms[1].LHS.terms.back().front().monomial.coefficient.numerator;
                    quotient = solvers::flattened(factorised->forms.back());
                    EXPECT_EQ(scaled(coefficientsOf(quotient.LHS), g), wholeCoefficients(a, b, c)) << name;
                }

                const auto product = solvers::linearFactorsOfSolutions(quotient);
                // A product exists exactly when d is a square, except for b = c = 0. There a·x² =
                // 0 has the repeated root 0 and no product, as in the "repeated solution 0" cases.
                EXPECT_EQ(product.has_value(), square && !(b == 0 && c == 0)) << name;
                if (product) {
                    ++products;
                    EXPECT_EQ(scaled(algebra_test::expand(product->LHS), g), wholeCoefficients(a, b, c))
                        << name;
                }

                const solvers::ZeroProductOutcome outcome = solvers::zeroProductOutcome(true, quotient);
                if (d < 0) {
                    EXPECT_EQ(outcome.message, "no solution") << name;
                } else if (!square) {
                    ++messages;
                    EXPECT_EQ(outcome.message, "factors but not over integers") << name;
                } else {
                    EXPECT_FALSE(outcome.message) << name;
                    ASSERT_TRUE(outcome.first) << name;
                    // A second list comes only with two distinct roots (d > 0); d = 0 gives one
                    // list.
                    EXPECT_EQ(outcome.second.has_value(), d > 0) << name;
                    for (const auto* rows : {&outcome.first, &outcome.second}) {
                        if (!*rows)
                            continue;
                        ASSERT_EQ((*rows)->size(), 2u) << name;
                        const PolyEquation& solved = (*rows)->back();
                        ASSERT_EQ(solved.RHS.terms.size(), 1u) << name;
                        // The root is the single right-side term of the solved row "x = root".
                        const Rational root = solved.RHS.terms.front().coefficient;
                        // The root is checked on the given equation's left side, since every swept
                        // equation has 0 on the right.
                        EXPECT_EQ(solvertest::valueAt(e.LHS, root), whole(0))
                            << name << " at " << root.numerator;
                        // The factor set to 0 holds at that root too.
                        EXPECT_TRUE(solvertest::holdsAt((*rows)->front(), root)) << name;
                    }
                }

                const display::StepData data =
                    quadratictest::solveSteps(algebra::Quadratic_method::factor, e);
                // Every step has a title list, and the loop below requires exactly one title each.
                ASSERT_EQ(data.detailSteps.size(), data.detailComments.size()) << name;
                for (const auto& title : data.detailComments)
                    EXPECT_EQ(title.size(), 1u) << name;
                EXPECT_EQ(hasTitle(data, "zero-product rule"), square) << name;
                // No real solution is "no solution"; real ones that are not rational have no integer factors.
                EXPECT_EQ(hasTitle(data, "no solution"), d < 0) << name;
                EXPECT_EQ(hasTitle(data, "no integer factors"), d >= 0 && !square) << name;
                // The factorisation step appears exactly when linearFactorsOfSolutions builds a
                // product for the quotient.
                EXPECT_EQ(hasTitle(data, "complete the factorization"), product.has_value()) << name;
            }
    }
    // Each branch must be hit many times, so a sweep where products or messages hardly ever arose
    // would fail.
    EXPECT_GT(products, 100);
    EXPECT_GT(messages, 100);
}

} // namespace
