/*
 * Checks solveQuadratic on fixed equations, each with its expected pair of solutions and status,
 * and on input it must refuse. Each solution is turned by written into "a" or "a + b√c" from its
 * stored rationals, so the expected strings also fix sign, order and reduction. A case with no
 * real solution must leave both results empty. The last two tests expect std::invalid_argument for
 * an equation with no square term or with a zero denominator, and algebra::OverflowError when an
 * intermediate product does not fit in 64 bits.
 */
#include "QuadraticTestSupport.h"

#include "algebra/Checked.h"
#include "algebra/Integers.h"
#include "solvers/quadratic/QuadraticSolutions.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace {

using algebra::Quadratic_solution;
using algebra::Quadratic_status;
using algebra::Rational;
using algebra::Relation;
using quadratictest::equation;
using quadratictest::fracTerm;
using quadratictest::term;
using solvers::solveQuadratic;

// A solution as "a" or "a + b√c", each rational as stored: "-1/2 + -1/2√5", "1".
std::string written(const Quadratic_solution& s) {
    // Writes the numerator, adding "/denominator" only when the denominator is not 1.
    const auto number = [](const Rational& r) {
        return std::to_string(r.numerator) + (r.denominator == 1 ? "" : "/" + std::to_string(r.denominator));
    };
    // The surd part is left out only when it is exactly 0⁄1 with radicand 0; "0 + -1√2" shows that
    // a is written even when it is 0.
    if (s.b.numerator == 0 && s.b.denominator == 1 && s.c == 0)
        return number(s.a);
    return number(s.a) + " + " + number(s.b) + "√" + std::to_string(s.c);
}

struct Case {
    const char* name;
    algebra::PolyEquation equation;
    const char* first;
    const char* second;
    Quadratic_status status;
};

class SolveQuadraticCases : public ::testing::TestWithParam<Case> {};

TEST_P(SolveQuadraticCases, SolutionsAndStatus) {
    const Case& c = GetParam();
    const auto result = solveQuadratic(c.equation);
    EXPECT_EQ(result.status, c.status);
    // With no real solution both results are empty and nothing more is checked.
    if (c.status == Quadratic_status::none) {
        EXPECT_FALSE(result.first);
        EXPECT_FALSE(result.second);
        return;
    }
    ASSERT_TRUE(result.first && result.second);
    EXPECT_EQ(written(*result.first), c.first);
    EXPECT_EQ(written(*result.second), c.second);
    // Every rational of both solutions comes out black.
    for (const Rational& r : {result.first->a, result.first->b, result.second->a, result.second->b}) {
        EXPECT_EQ(r.numerator_color, algebra::Color::black);
        EXPECT_EQ(r.bar_color, algebra::Color::black);
    }
}

// halves: x² − x⁄2 − 1⁄2 = 0 is 2x² − x − 1 = 0, with roots −1⁄2 and 1. surd_simplified: D = 4 +
// 28 = 32 = 16·2, so x = (2 ± 4√2)⁄2 = 1 ± 2√2. irrational_negative_square: D = 4 + 8 = 12, so x =
// (−2 ± 2√3)⁄(−4), which puts 1⁄2 − 1⁄2√3 first.
const Case cases[] = {
    // The worked examples.
    {"halves", equation({term(1, 2), fracTerm(-1, 2, 1), fracTerm(-1, 2, 0)}, {term(0, 0)}), "-1/2", "1",
     Quadratic_status::rational_distinct},
    {"negative_square", equation({term(-1, 2), term(4, 0)}, {term(0, 0)}), "-2", "2",
     Quadratic_status::rational_distinct},
    {"both_sides", equation({term(1, 2)}, {term(2, 1)}), "0", "2", Quadratic_status::rational_distinct},
    {"repeated", equation({term(1, 2), term(-2, 1), term(1, 0)}, {term(0, 0)}), "1", "1",
     Quadratic_status::rational_repeated},
    {"golden", equation({term(1, 2), term(1, 1), term(-1, 0)}, {term(0, 0)}), "-1/2 + -1/2√5", "-1/2 + 1/2√5",
     Quadratic_status::irrational_distinct},
    {"surd_simplified", equation({term(1, 2), term(-2, 1), term(-7, 0)}, {term(0, 0)}), "1 + -2√2", "1 + 2√2",
     Quadratic_status::irrational_distinct},
    {"no_real_root", equation({term(1, 2), term(1, 0)}, {term(0, 0)}), "", "", Quadratic_status::none},
    // Edge cases.
    {"two_square_terms", equation({term(1, 2), term(1, 2), term(-8, 0)}, {term(0, 0)}), "-2", "2",
     Quadratic_status::rational_distinct},
    {"higher_powers_ignored", equation({term(1, 3), term(1, 2)}, {term(0, 0)}), "0", "0",
     Quadratic_status::rational_repeated},
    {"other_letter", equation({term(1, 2, 'y'), term(-1, 0, 'y')}, {term(0, 0, 'y')}), "-1", "1",
     Quadratic_status::rational_distinct},
    {"inequality", equation({term(1, 2), term(-1, 0)}, {term(0, 0)}, Relation::less_than), "-1", "1",
     Quadratic_status::rational_distinct},
    {"no_linear_term", equation({term(1, 2), term(-2, 0)}, {term(0, 0)}), "0 + -1√2", "0 + 1√2",
     Quadratic_status::irrational_distinct},
    {"unreduced_coefficients", equation({fracTerm(2, 4, 2), fracTerm(3, 3, 1)}, {term(4, 0)}), "-4", "2",
     Quadratic_status::rational_distinct},
    {"fractional_roots", equation({term(6, 2), term(-5, 1), term(-6, 0)}, {term(0, 0)}), "-2/3", "3/2",
     Quadratic_status::rational_distinct},
    {"irrational_negative_square", equation({term(-2, 2), term(2, 1), term(1, 0)}, {term(0, 0)}),
     "1/2 + -1/2√3", "1/2 + 1/2√3", Quadratic_status::irrational_distinct},
    // D = 8p² just under 2⁶³ (p = 2³⁰ − 35, a prime): √D = 2p√2.
    {"discriminant_near_the_top",
     equation({term(1, 2), term(-2 * 1073741789LL * 1073741789LL, 0)}, {term(0, 0)}), "0 + -1073741789√2",
     "0 + 1073741789√2", Quadratic_status::irrational_distinct},
};

// Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(Quadratics, SolveQuadraticCases, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SolveQuadratic, RefusesEquationsItIsNotDefinedFor) {
    // A square coefficient that sums to 0 (x³ + x = 0, x² + 1 = x²) and a zero denominator.
    EXPECT_THROW(solveQuadratic(equation({term(1, 3), term(1, 1)}, {term(0, 0)})), std::invalid_argument);
    // x² + 1 = x² leaves no square term once both sides are taken together.
    EXPECT_THROW(solveQuadratic(equation({term(1, 2), term(1, 0)}, {term(1, 2)})), std::invalid_argument);
    EXPECT_THROW(solveQuadratic(equation({term(1, 2), fracTerm(1, 0, 1)}, {term(0, 0)})),
                 std::invalid_argument);
}

TEST(SolveQuadratic, OverflowThrowsInsteadOfWrapping) {
    const std::int64_t big = std::numeric_limits<std::int64_t>::max() / 2;
    // B·B overflows; 4·A overflows; the scaled numerators overflow (denominators with a huge lcm).
    EXPECT_THROW(solveQuadratic(equation({term(1, 2), term(big, 1), term(1, 0)}, {term(0, 0)})),
                 algebra::OverflowError);
    // big·x² + 1 = 0: 4·A does not fit in 64 bits.
    EXPECT_THROW(solveQuadratic(equation({term(big, 2), term(1, 0)}, {term(0, 0)})), algebra::OverflowError);
    EXPECT_THROW(solveQuadratic(equation(
                     {fracTerm(1, 3037000493, 2), fracTerm(1, 3037000453, 1), term(big, 0)}, {term(0, 0)})),
                 algebra::OverflowError);
}

} // namespace
