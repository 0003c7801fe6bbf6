// The formula writer over a·x² + b·x + c = 0 with small whole and fractional coefficients (a ≠ 0), posed
// in four arrangements: the titles come in the frame's order, the closing step and the formula step
// show the solver's solutions of the posed equation, every solution satisfies it exactly, and the status
// fits the discriminant. With a cube term added, the method steps are refused.

#include "LinearEngineTestSupport.h"
#include "QuadraticTestSupport.h"

#include "solvers/EquationRows.h"
#include "solvers/quadratic/QuadraticSolutions.h"
#include "solvers/quadratic/SolutionText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using algebra::Monomial;
using algebra::PolyEquation;
using algebra::Polynomial;
using algebra::Quadratic_status;
using algebra::Rational;
using algebra::Style;
using quadratictest::expectRoot;
using quadratictest::plus;
using quadratictest::times;
using quadratictest::whole;
using Lines = std::vector<std::string>;

// Keeps the exponent and flips the coefficient's sign, so moving b·x and c across the equals sign
// gives an equivalent equation a·x² = −b·x − c; the dereference relies on negated() always
// yielding a value.
Monomial negatedTerm(const Monomial& m) {
    return Monomial(*m.coefficient.negated(), m.exponent);
}

// a·x² + b·x + c = 0 as posed in one of four ways: in order, terms on both sides, ascending, 0 on the left.
PolyEquation posed(const Rational& a, const Rational& b, const Rational& c, int shape) {
    // All three terms are built even when b or c is zero, so posed equations may carry 0·x or 0
    // terms that the writer must simplify away.
    const Monomial sq(a, 2), lin(b, 1), con(c, 0);
    const Polynomial zero({Monomial(Rational(0, 1), 0)});
    // Shapes 0 to 2 are named cases and every other value falls to the zero-on-the-left
    // arrangement.
    switch (shape) {
    case 0:
        return PolyEquation(Polynomial({sq, lin, con}), zero, algebra::Relation::equal_to);
    case 1:
        return PolyEquation(Polynomial({sq}), Polynomial({negatedTerm(lin), negatedTerm(con)}),
                            algebra::Relation::equal_to);
    case 2:
        return PolyEquation(Polynomial({con, lin, sq}), zero, algebra::Relation::equal_to);
    default:
        return PolyEquation(zero, Polynomial({sq, lin, con}), algebra::Relation::equal_to);
    }
}

// The titles between "🤔" and the formula step, in the frame's order.
bool openingTitlesInOrder(const Lines& titles) {
    // Each opening title must appear in this order and at most once: find starts just past the
    // previous match, so a repeated "simplify" or an unknown title makes the search fail.
    const Lines order{"simplify", "combine like terms", "descending powers of x"};
    auto next = order.begin();
    // Index 0 ("🤔") and the last two titles (formula step and "😎") are skipped; with exactly three
    // titles the loop never runs and any order passes.
    for (std::size_t i = 1; i + 2 < titles.size(); ++i) {
        next = std::find(next, order.end(), titles[i]);
        if (next == order.end())
            return false;
        ++next;
    }
    return true;
}

TEST(QuadraticStepsSweep, FormulaWriterShowsTheSolutionsOfThePosedEquation) {
    // Leading coefficients never include zero, so every posed equation is a true quadratic.
    std::vector<Rational> squares{Rational(1, 1),  Rational(-1, 1), Rational(2, 1),
                                  Rational(-2, 1), Rational(1, 2),  Rational(-3, 2)};
    // 9 whole values, 4 halves and the unreduced 2/6 give 14 values for b and for c, so the sweep
    // poses 6·14·14 = 1176 equations.
    std::vector<Rational> others;
    for (std::int64_t n = -4; n <= 4; ++n)
        others.push_back(Rational(n, 1));
    for (std::int64_t n : {-3, -1, 1, 3})
        others.push_back(Rational(n, 2));
    others.push_back(Rational(2, 6)); // unreduced: a "simplify" step

    // Counts equations per status, indexed by the status's integer value; the loop at the end
    // requires each of the four statuses to be reached at least once.
    int counted[5] = {};
    int shape = 0;
    for (const Rational& a : squares)
        for (const Rational& b : others)
            for (const Rational& c : others) {
                // Incremented before use, so the shapes cycle 1, 2, 3, 0 from the first equation
                // on.
                shape = (shape + 1) % 4;
                const PolyEquation e = posed(a, b, c, shape);
                SCOPED_TRACE(::testing::Message()
                             << support::flatten(solvers::displayRow(Style::fraction, e)));
                // Highlight follows the shape's parity, so shapes 0 and 2 are always written
                // highlighted and shapes 1 and 3 never are.
                const display::StepData data = quadratictest::formulaSteps(e, {.highlight = shape % 2 == 0});
                const Lines titles = solvertest::titles(data);
                // At least three titles are needed before the end and second-to-last indices below
                // are read.
                ASSERT_GE(titles.size(), 3u);
                EXPECT_EQ(titles.front(), "🤔");
                EXPECT_EQ(titles[titles.size() - 2], "substitute in formula and solve");
                EXPECT_EQ(titles.back(), "😎");
                EXPECT_TRUE(openingTitlesInOrder(titles));
                for (const auto& title : data.detailComments)
                    EXPECT_EQ(title.size(), 1u);

                const auto solutions = solvers::solveQuadratic(e);
                ++counted[static_cast<int>(solutions.status)];
                // The discriminant b² − 4ac in exact rationals; e.g. a = 1, b = 2, c = 1 gives 4 −
                // 4 = 0 and must be rational_repeated, while a = 1, b = 0, c = 1 gives −4 and must
                // be none.
                const Rational discriminant = plus(times(b, b), times(whole(-4), times(a, c)));
                const Rational zero = whole(0);
                if (discriminant < zero)
                    EXPECT_EQ(solutions.status, Quadratic_status::none);
                else if (discriminant == zero)
                    EXPECT_EQ(solutions.status, Quadratic_status::rational_repeated);
                else
                    EXPECT_TRUE(solutions.status == Quadratic_status::rational_distinct ||
                                solutions.status == Quadratic_status::irrational_distinct);

                const Lines closing = support::flattenStep(data.detailSteps.back());
                const Lines formula = support::flattenStep(data.detailSteps[data.detailSteps.size() - 2]);
                EXPECT_EQ(closing.back(), algebra::rawValue(solutions.status));
                // With no solution the closing step has exactly four lines and the remaining root
                // checks are skipped.
                if (solutions.status == Quadratic_status::none) {
                    EXPECT_EQ(closing.size(), 4u);
                    EXPECT_EQ(formula.back(), "no solution");
                    continue;
                }
                // Both roots are present even for a repeated root, and each is checked exactly in
                // its rational and √ parts.
                ASSERT_TRUE(solutions.first && solutions.second);
                expectRoot(a, b, c, *solutions.first);
                expectRoot(a, b, c, *solutions.second);
                const bool irrational = solutions.status == Quadratic_status::irrational_distinct;
                const std::string row = support::flatten(solvers::solutionRow(
                    'x', *solutions.first,
                    solutions.status == Quadratic_status::rational_repeated ? std::nullopt : solutions.second,
                    irrational ? Style::rational_fraction : Style::fraction));
                ASSERT_EQ(closing.size(), 5u);
                EXPECT_EQ(closing[3], row);
                EXPECT_EQ(formula[formula.size() - 2], row);
                EXPECT_EQ(formula.back(), "from calculator");
            }
    for (Quadratic_status status :
         {Quadratic_status::none, Quadratic_status::rational_repeated, Quadratic_status::rational_distinct,
          Quadratic_status::irrational_distinct})
        EXPECT_GT(counted[static_cast<int>(status)], 0);
}

TEST(QuadraticStepsSweep, CubeTermsGiveTheRefusal) {
    for (std::int64_t d : {-2, -1, 1, 3})
        for (std::int64_t b = -2; b <= 2; ++b)
            for (std::int64_t c = -2; c <= 2; ++c) {
                PolyEquation e =
                    posed(Rational(1, 1), Rational(b, 1), Rational(c, 1), static_cast<int>(c + 2) % 4);
                e.LHS.terms.push_back(Monomial(Rational(d, 1), 3));
                for (algebra::Quadratic_method method :
                     {algebra::Quadratic_method::formula, algebra::Quadratic_method::complete_the_square,
                      algebra::Quadratic_method::factor}) {
                    const display::StepData data = quadratictest::solveSteps(method, e);
                    // Every method must end with a one-line "oops" title whose step ends in the
                    // higher-degree message.
                    EXPECT_EQ(data.detailComments.back(), Lines{"oops"});
                    EXPECT_EQ(support::flattenStep(data.detailSteps.back()).back(),
                              "higher degree polynomial");
                }
            }
}

} // namespace
