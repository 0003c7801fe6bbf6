/*
 * Checks how the polynomial and equation value types are built, compared and recoloured. Results
 * are read back through describe, coloursOf and expanded from the test support header.
 * makeQuadratic, Polynomial::toXL and toXLPair lay terms out in groups. A term there is a monomial
 * plus factors that refer to other groups by index and exponent, and construction and recolouring
 * must leave those references intact. Equality on monomials and terms follows the cross-multiplied
 * Rational equality, with the exceptions checked below.
 */
#include <gtest/gtest.h>

#include "algebra/Equations.h"
#include "algebra/Polynomial.h"
#include "support/AlgebraTestSupport.h"

using namespace algebra;
using namespace algebra_test;

TEST(MakeQuadratic, TermsStandInTypedOrder) {
    // Terms appear in the order requested; ascending puts the constant first.
    const Polynomial_XL down =
        makeQuadratic(Rational(2, 1), Rational(-7, 1), Rational(3, 1), TermOrder::descending);
    EXPECT_EQ(describe(down), "[2x^2, -7x, 3]");
    const Polynomial_XL up =
        makeQuadratic(Rational(2, 1), Rational(-7, 1), Rational(3, 1), TermOrder::ascending);
    EXPECT_EQ(describe(up), "[2, -7x, 3x^2]");
    // A zero leading coefficient is kept as a term rather than dropped.
    const Polynomial_XL zero =
        makeQuadratic(Rational(0, 1), Rational(5, 1), Rational(1, 1), TermOrder::descending);
    EXPECT_EQ(describe(zero), "[0x^2, 5x, 1]");
}

TEST(MakeQuadratic, EachColourLandsOnItsOwnPart) {
    // Each coefficient colour goes to all three colour fields of that coefficient, and each
    // variable colour goes only to its variable.
    const Polynomial_XL p =
        makeQuadratic(Rational(1, 2), Rational(3, 1), Rational(4, 1), TermOrder::descending,
                      {.a = Color::red,
                       .aVariable = Color::blue,
                       .b = Color::green,
                       .bVariable = Color::cyan,
                       .c = Color::brown,
                       .cVariable = Color::magenta});
    // All three terms sit in the first group, each with no factors.
    const auto& g = p.terms.at(0);
    const std::vector<std::pair<Color, Color>> expected{
        {Color::red, Color::blue}, {Color::green, Color::cyan}, {Color::brown, Color::magenta}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Monomial& m = g[i].monomial;
        EXPECT_EQ(m.coefficient.numerator_color, expected[i].first);
        EXPECT_EQ(m.coefficient.denominator_color, expected[i].first);
        EXPECT_EQ(m.coefficient.bar_color, expected[i].first);
        EXPECT_EQ(m.variable_color, expected[i].second);
        EXPECT_EQ(m.variable, 'x');
        EXPECT_TRUE(g[i].factors.empty());
    }
}

TEST(Monomial, EqualityAndStrictEquality) {
    // Coefficients compare by cross-multiplication, so 2/4 equals 1/2. The variable letter matters
    // only when the exponent is nonzero, and colours never matter.
    EXPECT_TRUE(Monomial(Rational(2, 4), 2) == Monomial(Rational(1, 2), 2));
    EXPECT_TRUE(Monomial(Rational(5, 1), 0, 'x') == Monomial(Rational(5, 1), 0, 'y'));
    EXPECT_FALSE(Monomial(Rational(5, 1), 1, 'x') == Monomial(Rational(5, 1), 1, 'y'));
    EXPECT_FALSE(Monomial(Rational(5, 1), 1) == Monomial(Rational(5, 1), 2));
    EXPECT_TRUE(Monomial(Rational(1, 2, Color::red), 1, 'x', Color::blue) == Monomial(Rational(1, 2), 1));
    EXPECT_TRUE(Monomial(Rational(2, 4), 1).isEqual(Monomial(Rational(1, 2), 1)));
    // The strict flag compares the stored numerator and denominator, so 2/4 no longer equals 1/2.
    EXPECT_FALSE(Monomial(Rational(2, 4), 1).isEqual(Monomial(Rational(1, 2), 1), true));
    // A zero denominator makes isEqual false even against an identical monomial. Sign placement
    // (-1/2 against 1/-2) does not matter without the strict flag.
    EXPECT_FALSE(Monomial(Rational(1, 0), 1).isEqual(Monomial(Rational(1, 0), 1)));
    EXPECT_TRUE(Monomial(Rational(-1, 2), 1).isEqual(Monomial(Rational(1, -2), 1)));
    EXPECT_TRUE(Monomial(Rational(3, 1), 0, 'x').isEqual(Monomial(Rational(3, 1), 0, 'z')));
}

TEST(Monomial, NegatedAndRecoloured) {
    // Negation reduces the coefficient (2/-4 becomes 1/2) and turns both colours black. It keeps
    // the exponent and the variable; an undefined coefficient gives nullopt.
    const auto negative = Monomial(Rational(2, -4, Color::red), 3, 'y', Color::blue).negated();
    ASSERT_TRUE(negative.has_value());
    EXPECT_EQ(negative->coefficient.numerator, 1);
    EXPECT_EQ(negative->coefficient.denominator, 2);
    EXPECT_EQ(negative->coefficient.numerator_color, Color::black);
    EXPECT_EQ(negative->variable_color, Color::black);
    EXPECT_EQ(negative->exponent, 3u);
    EXPECT_EQ(negative->variable, 'y');
    EXPECT_EQ(Monomial(Rational(1, 0), 1).negated(), std::nullopt);
    // recoloured sets the coefficient and variable colours together.
    const Monomial red = Monomial(Rational(1, 2), 1).recoloured(Color::red);
    EXPECT_EQ(red.coefficient.bar_color, Color::red);
    EXPECT_EQ(red.variable_color, Color::red);
}

TEST(Term_XL, TermsWithFactorsEqualNothing) {
    const Term_XL plain = term(3, 1);
    EXPECT_TRUE(plain == term(3, 1));
    const Term_XL product = term(3, 1, {Factor(0, 1)});
    // A term carrying factors is unequal even to itself, so equality-based lookups never match
    // such terms.
    EXPECT_FALSE(product == product);
    EXPECT_FALSE(product == plain);
}

TEST(Polynomial_XL, RecolouringKeepsPointersAndExponents) {
    // The third group's term refers to group 0 squared and group 1 to the first power; recolouring
    // must not change these references.
    const Polynomial_XL p(
        {group({{2, 1}, {1, 0}}), group({{1, 1}, {-3, 0}}), {term(1, 0, {Factor(0, 2), Factor(1, 1)})}});
    const Polynomial_XL red = p.recoloured(Color::red);
    EXPECT_EQ(describe(red), describe(p));
    // Recolouring reaches every part, leaving a single colour in use; with no argument it goes
    // back to black.
    EXPECT_EQ(coloursOf(red), std::vector<std::string>{"red"});
    EXPECT_EQ(coloursOf(red.recoloured()), std::vector<std::string>{"black"});
    // Colouring a term also colours its factors' parentheses and exponents.
    const Term_XL coloured = term(2, 1, {Factor(0, 1)}).coloured(Color::blue);
    EXPECT_EQ(coloured.factors[0].parenthesis_color, Color::blue);
    EXPECT_EQ(coloured.factors[0].exponent_color, Color::blue);
    EXPECT_EQ(coloured.monomial.coefficient.denominator_color, Color::blue);
}

TEST(Polynomial, ToXLKeepsTheTermsInOrder) {
    const Polynomial p(
        {Monomial(Rational(3, 1), 2), Monomial(Rational(-2, 1), 1), Monomial(Rational(5, 1), 0)});
    // toXL turns each monomial into its own term, keeping the given order.
    EXPECT_EQ(describe(p.toXL()), "[3x^2, -2x, 5]");
}

TEST(Polynomial, ToXLPairWritesMinusXForX) {
    const Polynomial p(
        {Monomial(Rational(3, 1), 2), Monomial(Rational(-2, 1), 1), Monomial(Rational(5, 1), 0)});
    // Both layouts describe p(−x). In the first, the quadratic term squares group 0, which holds
    // -x. In the second, group 0 already holds x², so it is used to the first power.
    const auto pair = p.toXLPair();
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(describe(pair[0]), "[-x] [-x] [3·F(0,2), -2·F(1,1), 5]");
    EXPECT_EQ(describe(pair[1]), "[x^2] [-x] [3·F(0,1), -2·F(1,1), 5]");
    // Group 0 is red and group 1 blue, and each factor referring to a group takes that group's
    // colour. The constant refers to no group and stays black.
    EXPECT_EQ(coloursOf(Polynomial_XL({pair[0].terms[0]})), std::vector<std::string>{"red"});
    EXPECT_EQ(coloursOf(Polynomial_XL({pair[0].terms[1]})), std::vector<std::string>{"blue"});
    EXPECT_EQ(pair[0].terms[2][0].monomial.variable_color, Color::red);
    EXPECT_EQ(pair[0].terms[2][0].factors[0].parenthesis_color, Color::red);
    EXPECT_EQ(pair[0].terms[2][1].factors[0].exponent_color, Color::blue);
    EXPECT_EQ(pair[0].terms[2][2].monomial.variable_color, Color::black);
    // Both say 3x² + 2x + 5, the value at −x.
    EXPECT_EQ(expanded(pair[0]), "3x^2 + 2x + 5");
    EXPECT_EQ(expanded(pair[1]), "3x^2 + 2x + 5");
}

TEST(Equations, ConstructorsAndRecolouring) {
    const Polynomial_XL lhs = single({{1, 2}, {-4, 0}});
    const Polynomial_XL rhs = single({{0, 0}});
    // The relation colour defaults to black when not given.
    const Polynomial_Equation_XL equation(lhs, rhs, Relation::less_than);
    EXPECT_EQ(equation.relation_color, Color::black);
    // Recolouring an equation changes both sides and the relation colour, but never the relation
    // itself.
    const auto coloured = equation.recoloured(Color::green);
    EXPECT_EQ(coloured.relation, Relation::less_than);
    EXPECT_EQ(coloured.relation_color, Color::green);
    EXPECT_EQ(coloursOf(coloured.LHS), std::vector<std::string>{"green"});
    EXPECT_EQ(coloursOf(coloured.RHS), std::vector<std::string>{"green"});

    const PolyEquation plain(Polynomial({Monomial(Rational(2, 1), 1)}),
                             Polynomial({Monomial(Rational(4, 1), 0)}), Relation::equal_to, Color::red);
    EXPECT_EQ(plain.relation_color, Color::red);
    // PolyEquationClear is an aggregate of factor, equation and colour, in that order.
    const PolyEquation::PolyEquationClear clear{3, plain, Color::blue};
    EXPECT_EQ(clear.factor, 3);
    // The term's second part {false, 0} is stored as sub_exp, whose first member stays false.
    const Ext_polyEquation bracketed(Ext_polynomial({{Term(Monomial(Rational(1, 1), 1), {false, 0})}}),
                                     Ext_polynomial(), Relation::greater_than);
    EXPECT_EQ(bracketed.relation_color, Color::black);
    EXPECT_FALSE(bracketed.LHS.terms[0][0].sub_exp.first);
    const Quadratic_solution solution(Rational(1, 2), Rational(3, 2), 5);
    EXPECT_EQ(solution.c, 5);
}
