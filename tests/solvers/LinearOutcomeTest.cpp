/*
 * Checks linearStatus and isSolvedForm against tables of small equations built with eq, term and
 * xTerm. Each row is run through the function and compared field by field, and the equation's
 * stored text is printed on any failure. For linearStatus the expected value is 0/1 whenever the
 * status is not unique, so value is only meaningful for a unique result.
 */
#include "solvers/linear/LinearOutcome.h"

#include "SolverTestSupport.h"
#include "solvers/EquationRows.h"
#include "support/Flatten.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace solvers;
using namespace solvertest;
using algebra::PolyEquation;
using algebra::Relation;
using algebra::Status;

// Examples from the rows: −2x < 4 gives x > −2, because dividing by the negative coefficient flips
// less_than to greater_than. 4 = 2x is read from the right, giving 2. (1/2)x = 1/3 gives 2/3.
// Square terms take no part: x² + 2x = 4 still gives 2, and x² = x³ counts as infinite. With no x
// left, the constants decide: 3 < 3 is none, 3 ≤ 3 infinite, 1 < 3 infinite, x + 5 ≥ x infinite,
// and x + 1 = x none.
TEST(LinearStatus, OutcomeValueAndRelation) {
    const struct {
        PolyEquation e;
        Status status;
        std::int64_t n, d;
        Relation relation;
    } cases[] = {
        {eq({xTerm(2)}, {term(4)}), Status::unique, 2, 1, Relation::equal_to},
        {eq({xTerm(-2)}, {term(4)}, Relation::less_than), Status::unique, -2, 1, Relation::greater_than},
        {eq({term(4)}, {xTerm(2)}), Status::unique, 2, 1, Relation::equal_to},
        {eq({xTerm(1, 2)}, {term(1, 3)}), Status::unique, 2, 3, Relation::equal_to},
        {eq({term(3)}, {term(3)}, Relation::less_than), Status::none, 0, 1, Relation::less_than},
        {eq({term(3)}, {term(3)}, Relation::less_than_or_equal_to), Status::infinite, 0, 1,
         Relation::less_than_or_equal_to},
        {eq({xTerm(1), term(1)}, {xTerm(1), term(1)}), Status::infinite, 0, 1, Relation::equal_to},
        {eq({xTerm(1), term(5)}, {xTerm(1)}, Relation::greater_than_or_equal_to), Status::infinite, 0, 1,
         Relation::greater_than_or_equal_to},
        {eq({xTerm(1)}, {xTerm(1), term(-1)}, Relation::less_than_or_equal_to), Status::none, 0, 1,
         Relation::less_than_or_equal_to},
        {eq({xTerm(1), term(1)}, {xTerm(1)}), Status::none, 0, 1, Relation::equal_to},
        {eq({term(1, 1, 2), xTerm(2)}, {term(4)}), Status::unique, 2, 1, Relation::equal_to},
        {eq({xTerm(2, 1, 'y')}, {term(4)}), Status::unique, 2, 1, Relation::equal_to},
        {eq({term(1, 1, 2)}, {term(1, 1, 3)}), Status::infinite, 0, 1, Relation::equal_to},
        {eq({term(1)}, {term(3)}, Relation::less_than), Status::infinite, 0, 1, Relation::less_than},
        {eq({term(3)}, {term(1)}, Relation::greater_than), Status::infinite, 0, 1, Relation::greater_than},
        {eq({term(3)}, {term(1)}, Relation::less_than_or_equal_to), Status::none, 0, 1,
         Relation::less_than_or_equal_to},
    };
    for (const auto& c : cases) {
        const LinearOutcome o = linearStatus(c.e);
        EXPECT_EQ(o.status, c.status) << stored(c.e);
        EXPECT_TRUE(o.value.isEqual(algebra::Rational(c.n, c.d), true)) << stored(c.e);
        EXPECT_EQ(o.relation, c.relation) << stored(c.e);
    }
    // A zero denominator in the x coefficient must throw invalid_argument rather than report a
    // status.
    EXPECT_THROW(linearStatus(eq({xTerm(1, 0)}, {term(1)})), std::invalid_argument);
}

// The second argument selects decimal mode. The left side must be a single x term whose
// coefficient is stored as 1; −x, 2/2 x and x + 0 all fail in both modes, and so does the mirrored
// 3 = x. The right side must be a single constant. In fraction mode the stored constant must also
// have denominator 1, so 4/6 and 3/−4 pass only in decimal mode. A linear term in y counts like
// one in x.
TEST(SolvedForm, LeftUnitVariableRightConstant) {
    const struct {
        PolyEquation e;
        bool fraction, decimal;
    } cases[] = {
        {eq({xTerm(1)}, {term(3)}), true, true},
        {eq({xTerm(1)}, {term(0)}), true, true},
        {eq({xTerm(1)}, {term(4, 6)}), false, true},
        {eq({xTerm(1)}, {term(3, -4)}), false, true},
        {eq({xTerm(-1)}, {term(3)}), false, false},
        {eq({term(3)}, {xTerm(1)}), false, false},
        {eq({xTerm(1), term(0)}, {term(3)}), false, false},
        {eq({xTerm(2, 2)}, {term(3)}), false, false},
        {eq({xTerm(1, 1, 'y')}, {term(2)}), true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isSolvedForm(c.e, false), c.fraction) << stored(c.e);
        EXPECT_EQ(isSolvedForm(c.e, true), c.decimal) << stored(c.e);
    }
}

} // namespace
