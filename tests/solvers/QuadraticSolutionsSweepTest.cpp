// Every equation a·x² + b·x + c = 0 over small integer and fractional coefficients (a ≠ 0, the constant
// sometimes moved to the right): each solution is substituted back exactly, the order and the status
// are checked against the discriminant.

#include "QuadraticTestSupport.h"

#include "algebra/Integers.h"
#include "solvers/quadratic/QuadraticSolutions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using algebra::Quadratic_solution;
using algebra::Quadratic_status;
using algebra::Rational;
using quadratictest::expectRoot;
using quadratictest::plus;
using quadratictest::times;
using quadratictest::whole;

// A whole number is a perfect square when its exact square root exists.
bool isSquare(std::int64_t n) {
    return algebra::exactSquareRoot(n).has_value();
}

// Tries every p from 2 while p² ≤ n, so numbers below 4 never have one; 12 is caught at p = 2,
// while 7 never is.
bool hasSquareFactor(std::int64_t n) {
    for (std::int64_t p = 2; p * p <= n; ++p)
        if (n % (p * p) == 0)
            return true;
    return false;
}

TEST(SolveQuadraticSweep, SolutionsSatisfyTheEquationInOrder) {
    // Square coefficients are n⁄d for n in −3..3 without 0 and d in 1..3, so a is never 0; the
    // other two coefficients can also be 0.
    std::vector<Rational> squares, others;
    for (std::int64_t d : {1, 2, 3})
        for (std::int64_t n = -3; n <= 3; ++n)
            if (n != 0)
                squares.push_back(Rational(n, d));
    for (std::int64_t d : {1, 2})
        for (std::int64_t n = -4; n <= 4; ++n)
            others.push_back(Rational(n, d));

    // Counts of each status, indexed by the status's value.
    int counted[5] = {};
    for (const Rational& a : squares)
        for (const Rational& b : others)
            for (const Rational& c : others) {
                SCOPED_TRACE(::testing::Message()
                             << a.numerator << "/" << a.denominator << " " << b.numerator << "/"
                             << b.denominator << " " << c.numerator << "/" << c.denominator);
                // The constant stands on the right, negated, whenever c's numerator is odd.
                const bool right = c.numerator % 2 != 0;
                // The equation starts as a·x² + b·x = 0 and then takes the constant on one side or
                // the other.
                algebra::PolyEquation equation(
                    quadratictest::side({algebra::Monomial(a, 2), algebra::Monomial(b, 1)}),
                    quadratictest::side({quadratictest::term(0, 0)}), algebra::Relation::equal_to);
                // Moving c to the right as −c keeps the same equation, so the checks below use c
                // as it stands.
                if (right)
                    equation.RHS.terms = {algebra::Monomial(*c.negated(), 0)};
                else
                    equation.LHS.terms.push_back(algebra::Monomial(c, 0));

                const auto result = solvers::solveQuadratic(equation);
                ++counted[static_cast<int>(result.status)];

                // b² − 4ac decides the kind of answer and is computed here, apart from the solver.
                const Rational discriminant = plus(times(b, b), times(whole(-4), times(a, c)));
                const Rational zero = whole(0);
                if (discriminant < zero) {
                    EXPECT_EQ(result.status, Quadratic_status::none);
                    EXPECT_FALSE(result.first || result.second);
                    continue;
                }
                // From here D ≥ 0, so both solutions must exist.
                ASSERT_TRUE(result.first && result.second);
                const Quadratic_solution& first = *result.first;
                const Quadratic_solution& second = *result.second;
                expectRoot(a, b, c, first);
                expectRoot(a, b, c, second);
                if (discriminant == zero) {
                    EXPECT_EQ(result.status, Quadratic_status::rational_repeated);
                    EXPECT_TRUE(first.a.isEqual(second.a, true));
                } else if (isSquare(discriminant.numerator) && isSquare(discriminant.denominator)) {
                    EXPECT_EQ(result.status, Quadratic_status::rational_distinct);
                    // Distinct rational roots come in ascending order.
                    EXPECT_LT(first.a, second.a);
                } else {
                    EXPECT_EQ(result.status, Quadratic_status::irrational_distinct);
                    // Irrational roots share a and have opposite b, with the negative one first; c
                    // is a square-free radicand of at least 2.
                    EXPECT_TRUE(first.a.isEqual(second.a, true));
                    EXPECT_LT(first.b, zero);
                    EXPECT_EQ(*first.b.negated(), second.b);
                    EXPECT_GE(first.c, 2);
                    EXPECT_FALSE(hasSquareFactor(first.c));
                }
                for (const Quadratic_solution* s : {&first, &second}) {
                    // Outside the irrational case the surd part is empty: b is 0 and c is 0.
                    if (result.status != Quadratic_status::irrational_distinct) {
                        EXPECT_TRUE(s->b.isEqual(zero, true));
                        EXPECT_EQ(s->c, 0);
                    }
                    // a and b are stored in lowest terms.
                    EXPECT_TRUE(s->a.isEqual(*s->a.reduced(), true));
                    EXPECT_TRUE(s->b.isEqual(*s->b.reduced(), true));
                }
            }
    // Every status the solver produces was met.
    for (Quadratic_status status :
         {Quadratic_status::none, Quadratic_status::rational_repeated, Quadratic_status::rational_distinct,
          Quadratic_status::irrational_distinct})
        EXPECT_GT(counted[static_cast<int>(status)], 0);
}

} // namespace
