// Completing the square over a sweep of a·x² + b·x + c = 0 with small whole coefficients: the completed
// square multiplied out is the divided equation, the square-root step and the closing step show exactly
// the solutions of the solver, each of which satisfies the equation, and every step has one title.

#include "QuadraticTestSupport.h"
#include "SolverTestSupport.h"

#include "algebra/Integers.h"
#include "solvers/EquationOperations.h"
#include "solvers/EquationRows.h"
#include "solvers/quadratic/CompletingSquareBuilders.h"
#include "solvers/quadratic/QuadraticSolutions.h"
#include "solvers/quadratic/SolutionText.h"
#include "support/AlgebraTestSupport.h"
#include "support/Flatten.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using algebra::PolyEquation;
using algebra::Quadratic_status;
using algebra::Rational;
using algebra::Style;
using quadratictest::trinomialEquation;
using quadratictest::whole;

// Exponent → coefficient of LHS − RHS, zero coefficients left out.
std::map<std::uint64_t, Rational> coefficients(const PolyEquation& e) {
    std::map<std::uint64_t, Rational> result;
    const auto add = [&](const algebra::Monomial& m, bool negate) {
        Rational c = negate ? *m.coefficient.negated() : *m.coefficient.reduced();
        result[m.exponent] = result.count(m.exponent) ? *result[m.exponent].adding(c) : c;
    };
    for (const auto& m : e.LHS.terms)
        add(m, false);
    for (const auto& m : e.RHS.terms)
        add(m, true);
    std::erase_if(result, [](const auto& entry) { return entry.second == whole(0); });
    return result;
}

// The builders in the writer's order, from the arranged equation to the equation the square root is
// taken from; the completed square when there is one.
struct Chain {
    PolyEquation divided;
    std::optional<solvers::CompletedSquare> completed;
};

Chain chain(const PolyEquation& arranged) {
    Chain c{arranged, std::nullopt};
    if (const auto division = solvers::completingSquareDivideStep(arranged))
        c.divided = solvers::colouringCoefficients(division->after);
    PolyEquation working = c.divided;
    if (const auto moved = solvers::movingConstantRight(working))
        working = solvers::colouringCoefficients(moved->back());
    c.completed = solvers::completingSquareStep(Style::fraction, working);
    return c;
}

// The solutions line the steps must end with.
std::string expectedSolutions(const solvers::QuadraticSolutions& s, Style style) {
    if (s.status == Quadratic_status::none)
        return "negative RHS, no solution";
    if (s.status == Quadratic_status::rational_repeated)
        // The repeated root is the equation x = −h, written in the style of the rows.
        return support::flatten(
            solvers::displayRow(style, PolyEquation(solvertest::poly({solvertest::xTerm(1)}),
                                                    solvertest::poly({algebra::Monomial(s.first->a, 0)}),
                                                    algebra::Relation::equal_to)));
    const Style textStyle = s.status == Quadratic_status::rational_distinct ? Style::fraction : style;
    return "x = " + support::flatten(solvers::text(*s.first, textStyle)) +
           " or x = " + support::flatten(solvers::text(*s.second, textStyle));
}

TEST(CompletingSquareSweep, SquaresExpandAndSolutionsAreTheSolvers) {
    int equations = 0;
    for (std::int64_t a = -4; a <= 4; ++a) {
        if (a == 0)
            continue;
        for (std::int64_t b = -7; b <= 7; ++b)
            for (std::int64_t c = -7; c <= 7; ++c) {
                const PolyEquation e = trinomialEquation(a, b, c);
                const std::string name = solvertest::stored(e);
                ++equations;

                // (x + h)² − k is the equation divided by a.
                const Chain steps = chain(e);
                EXPECT_EQ(coefficients(steps.divided),
                          (coefficients(PolyEquation(
                              solvertest::poly({solvertest::term(a, a, 2), solvertest::term(b, a, 1),
                                                solvertest::term(c, a, 0)}),
                              solvertest::poly({solvertest::term(0)}), algebra::Relation::equal_to))))
                    << name;
                ASSERT_EQ(steps.completed.has_value(), b != 0) << name;
                if (steps.completed) {
                    std::map<std::uint64_t, Rational> square =
                        algebra_test::expand(steps.completed->square.LHS);
                    const Rational k = steps.completed->square.RHS.terms[0][0].monomial.coefficient;
                    square[0] = square.count(0) ? *square[0].subtracting(k) : *k.negated();
                    std::erase_if(square, [](const auto& entry) { return entry.second == whole(0); });
                    EXPECT_EQ(square, coefficients(steps.divided)) << name;
                }

                const solvers::QuadraticSolutions solutions = solvers::solveQuadratic(e);
                if (solutions.first)
                    quadratictest::expectRoot(whole(a), whole(b), whole(c), *solutions.first);
                if (solutions.second)
                    quadratictest::expectRoot(whole(a), whole(b), whole(c), *solutions.second);

                for (const Style style : {Style::fraction, Style::decimal}) {
                    const display::StepData data = quadratictest::solveSteps(
                        algebra::Quadratic_method::complete_the_square, e, {.style = style});
                    ASSERT_EQ(data.detailSteps.size(), data.detailComments.size()) << name;
                    for (const auto& title : data.detailComments)
                        EXPECT_EQ(title.size(), 1u) << name;
                    ASSERT_GE(data.detailSteps.size(), 3u) << name;
                    const auto rootStep = data.detailSteps.end() - 2;
                    EXPECT_EQ(*(data.detailComments.end() - 2),
                              std::vector<std::string>{"square root and solve"})
                        << name;
                    EXPECT_EQ(support::flatten(rootStep->back()), expectedSolutions(solutions, style))
                        << name;
                }
            }
    }
    EXPECT_EQ(equations, 8 * 15 * 15);
}

} // namespace
