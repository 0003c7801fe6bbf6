/*
 * Tests the equation rewrites and the checks that pick them. Each test builds small equations with
 * eq, xTerm and term and compares the result through stored, which writes the two sides and the
 * relation as "LHS ; relation ; RHS" with terms separated by commas. Colours are compared through
 * colours, which gives four characters per term, where "." is black and a letter is a colour. Most
 * tests also start from a red relation, so each expectation shows whether a rewrite keeps the
 * relation's colour or resets it to black.
 */
#include "solvers/EquationOperations.h"
#include "solvers/PolynomialOperations.h"

#include "SolverTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace solvers;
using namespace solvertest;
using algebra::Color;
using algebra::PolyEquation;
using algebra::Relation;

// Takes the equation by value and returns the copy, so a test can wrap an eq(...) call inline. The
// red relation is what lets droppingZeroTerms, colouringDenominators, overCommonDenominator and
// extended be seen resetting it to black, and negatedSides be seen keeping it.
PolyEquation redRelation(PolyEquation e) {
    e.relation_color = Color::red;
    return e;
}

TEST(EquationTests, ZeroDenominatorOnEitherSide) {
    // A denominator of 0 is found on either side. A side of plain zeros with no denominator given
    // is not flagged.
    EXPECT_TRUE(hasZeroDenominator(eq({xTerm(1, 0)}, {term(2)})));
    EXPECT_TRUE(hasZeroDenominator(eq({xTerm(1)}, {term(3, 0)})));
    EXPECT_FALSE(hasZeroDenominator(eq({term(0)}, {term(0)})));
    EXPECT_TRUE(hasUnreducedCoefficient(eq({xTerm(1)}, {term(2, 4)})));
    EXPECT_FALSE(hasUnreducedCoefficient(eq({xTerm(1)}, {term(1, 4)})));
    // term(3, -1) has a whole value but counts as fractional, so a stored denominator of −1 is
    // enough to be flagged.
    EXPECT_TRUE(hasFractionalCoefficient(eq({xTerm(1)}, {term(3, -1)})));
    EXPECT_FALSE(hasFractionalCoefficient(eq({xTerm(1)}, {term(3)})));
}

TEST(EquationRewrites, DroppingZeroTermsAndCombining) {
    // The x term with coefficient 0 is dropped together with its red marking. One black term is
    // left on the left, and the red relation comes back black.
    const PolyEquation dropped =
        droppingZeroTerms(redRelation(eq({coloured(xTerm(0), Color::red), term(3)}, {term(0)})));
    EXPECT_EQ(stored(dropped), "3 ; = ; 0");
    EXPECT_EQ(colours(dropped.LHS), "....");
    EXPECT_EQ(dropped.relation_color, Color::black);
    // When every term is zero, each side keeps a single 0 rather than becoming empty.
    EXPECT_EQ(stored(droppingZeroTerms(eq({xTerm(0)}, {xTerm(0)}))), "0 ; = ; 0");

    const PolyEquation sums = eq({xTerm(2), xTerm(3)}, {term(1, 2), term(1, 2)});
    // With true, 2x + 3x merge into 5x but the two halves on the right stay apart. With false, the
    // halves also sum to 1.
    const auto [simple, simpleChanged] = combiningLikeTerms(sums, true);
    EXPECT_EQ(stored(simple), "5x ; = ; 1/2, 1/2");
    EXPECT_TRUE(simpleChanged);
    const auto [all, allChanged] = combiningLikeTerms(sums, false);
    EXPECT_EQ(stored(all), "5x ; = ; 1");
    EXPECT_TRUE(allChanged);
    // The zero constant is removed ("1x, 0" becomes "1x") but the flag stays false, so removing a
    // zero alone does not count as a change.
    const auto [same, sameChanged] = combiningLikeTerms(eq({xTerm(1), term(0)}, {term(3)}));
    EXPECT_EQ(stored(same), "1x ; = ; 3");
    EXPECT_FALSE(sameChanged);
    // The right side alone may merge.
    EXPECT_TRUE(combiningLikeTerms(eq({xTerm(1)}, {term(3), term(4)})).second);
}

TEST(EquationRewrites, Colouring) {
    const PolyEquation e = eq({xTerm(1, 2), term(3)}, {term(5, 4)});
    // The three colours go to the left side, the right side and the relation. Called with no
    // colours, the same function turns everything black.
    const PolyEquation c = colouringCoefficients(e, Color::red, Color::blue, Color::green);
    EXPECT_EQ(colours(c.LHS), "rrrr rrrr");
    EXPECT_EQ(colours(c.RHS), "bbbb");
    EXPECT_EQ(c.relation_color, Color::green);
    const PolyEquation black = colouringCoefficients(c);
    EXPECT_EQ(colours(black.LHS) + " " + colours(black.RHS), ".... .... ....");
    EXPECT_EQ(black.relation_color, Color::black);

    // Only the second of each term's four characters turns red, which shows the denominator's
    // position. The relation goes back to black even though it was red.
    const PolyEquation d = colouringDenominators(redRelation(e), Color::red);
    EXPECT_EQ(colours(d.LHS), ".r.. ....");
    EXPECT_EQ(colours(d.RHS), ".r..");
    EXPECT_EQ(d.relation_color, Color::black);
}

TEST(EquationRewrites, ClearingFractions) {
    // Each case gives the equation, its cleared form and the lcm of its denominators. For example,
    // 1/2x + 1/3 = 5/6 has lcm 6 and becomes 3x + 2 = 5. For 1/4x < 3/−2 the lcm is 4 and the
    // result is x < −6, with the relation not flipped. Zero terms survive, as in "1, 0".
    const struct {
        PolyEquation e;
        std::string cleared;
        std::int64_t lcm;
    } cases[] = {
        {eq({xTerm(1, 2), term(1, 3)}, {term(5, 6)}), "3x, 2 ; = ; 5", 6},
        {eq({xTerm(1, 4)}, {term(3, -2)}, Relation::less_than), "1x ; < ; -6", 4},
        {eq({xTerm(1), term(1, 2)}, {term(1, 2), term(0)}), "2x, 1 ; = ; 1, 0", 2},
        {eq({xTerm(1)}, {term(3, -1)}), "1x ; = ; -3", 1},
        {eq({xTerm(1, 4)}, {term(1, 6)}), "3x ; = ; 2", 12},
        {eq({xTerm(2)}, {term(3)}), "2x ; = ; 3", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stored(clearingFractions(c.e)), c.cleared) << stored(c.e);
        EXPECT_EQ(lcmOfDenominators(c.e), c.lcm) << stored(c.e);
    }
    // A zero denominator gives an lcm of 0, and clearing the same equation throws
    // std::invalid_argument instead of multiplying by 0.
    EXPECT_EQ(lcmOfDenominators(eq({xTerm(1, 0)}, {term(1, 3)})), 0);
    EXPECT_THROW(clearingFractions(eq({xTerm(1, 0)}, {term(1, 3)})), std::invalid_argument);
}

TEST(EquationRewrites, NegatedSidesKeepTheRelationAndItsColour) {
    // The blue 2/4 x becomes a reduced, negated −1/2 x and loses its colour. The less-than
    // relation is not flipped, and its red colour is kept.
    const PolyEquation n =
        negatedSides(redRelation(eq({coloured(xTerm(2, 4), Color::blue)}, {term(3)}, Relation::less_than)));
    EXPECT_EQ(stored(n), "-1/2x ; < ; -3");
    EXPECT_EQ(n.relation_color, Color::red);
    EXPECT_EQ(colours(n.LHS), "....");
}

TEST(EquationRewrites, ConstantsOnBothSides) {
    // 2/4 and 1/2 written with the letter y count as the same constant. The answer is false when
    // there is an extra zero term, when the terms are x terms, or when there is a 0/0 term.
    EXPECT_TRUE(isConstantOnBothSides(eq({term(1)}, {term(2), term(3)})));
    EXPECT_FALSE(isConstantOnBothSides(eq({term(1)}, {xTerm(2)})));
    EXPECT_TRUE(isSameConstantOnBothSides(eq({term(2, 4)}, {term(1, 2, 0, 'y')})));
    EXPECT_FALSE(isSameConstantOnBothSides(eq({term(2)}, {term(3)})));
    EXPECT_FALSE(isSameConstantOnBothSides(eq({term(2), term(0)}, {term(2)})));
    EXPECT_FALSE(isSameConstantOnBothSides(eq({xTerm(2)}, {xTerm(2)})));
    EXPECT_FALSE(isSameConstantOnBothSides(eq({term(0, 0)}, {term(0)})));
}

TEST(EquationRewrites, OverCommonDenominator) {
    // The common denominator is 12: 1/4 becomes 3/12, 1/6 becomes 2/12 and 1 becomes 12/12. The
    // fractions are not reduced back, and the relation colour is reset.
    const PolyEquation e = redRelation(eq({xTerm(1, 4)}, {term(1, 6), term(1)}, Relation::greater_than));
    const PolyEquation over = overCommonDenominator(e);
    EXPECT_EQ(stored(over), "3/12x ; > ; 2/12, 12/12");
    EXPECT_EQ(over.relation_color, Color::black);
    // Every coefficient whole: nothing to rewrite, both sides kept.
    const PolyEquation whole = overCommonDenominator(redRelation(eq({xTerm(2), term(3)}, {term(5)})));
    EXPECT_EQ(stored(whole), "2x, 3 ; = ; 5");
    EXPECT_EQ(whole.relation_color, Color::black);
}

TEST(EquationRewrites, Extended) {
    // Each monomial ends up at terms[0][0] of its side. The relation is kept and its colour
    // becomes black.
    const algebra::Ext_polyEquation e = extended(redRelation(eq({xTerm(2)}, {term(3)}, Relation::less_than)));
    EXPECT_EQ(e.LHS.terms[0][0].monomial, xTerm(2));
    EXPECT_EQ(e.RHS.terms[0][0].monomial, term(3));
    EXPECT_EQ(e.relation, Relation::less_than);
    EXPECT_EQ(e.relation_color, Color::black);
}

} // namespace
