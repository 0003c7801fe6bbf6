/*
 * Checks equality of terms, polynomials and equations: by value rather than by colour or
 * representation, with order mattering and bracket terms never comparing equal.
 */
#include "algebra/Equations.h"
#include "algebra/Polynomial.h"

#include <gtest/gtest.h>

namespace {

using algebra::Color;
using algebra::Monomial;
using algebra::PolyEquation;
using algebra::Polynomial;
using algebra::Rational;
using algebra::Relation;
using algebra::Term;

// Builds n/d·v^e, with x as the default letter.
Monomial m(std::int64_t n, std::int64_t d, std::uint64_t e, char v = 'x') {
    return Monomial(Rational(n, d), e, v);
}

TEST(TermEquality, PlainTermsByValueBracketTermsNever) {
    const Term twoX(m(2, 1, 1), {false, 0});
    EXPECT_EQ(twoX, twoX);
    // Equal values compare equal, as 4/2 against 2, and colour is ignored; a constant term also
    // ignores its letter.
    EXPECT_EQ(twoX, Term(m(4, 2, 1), {false, 0}, Color::red));
    EXPECT_EQ(Term(m(5, 1, 0, 'x'), {false, 0}), Term(m(5, 1, 0, 'y'), {false, 0}));
    EXPECT_NE(Term(m(5, 1, 1, 'x'), {false, 0}), Term(m(5, 1, 1, 'y'), {false, 0}));
    const Term bracket(m(2, 1, 0), {true, 1}, Color::blue);
    // A bracket term is unequal even to itself.
    EXPECT_NE(bracket, bracket);
    EXPECT_NE(bracket, Term(m(2, 1, 0), {false, 0}));
    EXPECT_EQ(bracket.sub_exp_parenthesis_color, Color::blue);
}

TEST(PolynomialEquality, PairwiseInStoredOrder) {
    const Polynomial xPlusOne({m(1, 1, 1), m(1, 1, 0)});
    EXPECT_EQ(xPlusOne, Polynomial({m(2, 2, 1), m(3, 3, 0)}));
    // Terms compare pairwise in stored order, so reordering or splitting 2x into x + x differs.
    EXPECT_NE(xPlusOne, Polynomial({m(1, 1, 0), m(1, 1, 1)}));
    EXPECT_NE(Polynomial({m(2, 1, 1)}), Polynomial({m(1, 1, 1), m(1, 1, 1)}));
    // 0/1 and 0/7 are equal values.
    EXPECT_EQ(Polynomial({m(0, 1, 0)}), Polynomial({m(0, 7, 0)}));
    EXPECT_EQ(Polynomial(), Polynomial(std::vector<Monomial>{}));
    EXPECT_NE(Polynomial(), Polynomial({m(0, 1, 0)}));
}

TEST(EquationEquality, SidesThenRelationNotItsColour) {
    const Polynomial x({m(1, 1, 1)});
    const Polynomial one({m(1, 1, 0)});
    // The relation's colour is ignored, but the relation and the order of the sides count.
    EXPECT_EQ(PolyEquation(x, one, Relation::equal_to), PolyEquation(x, one, Relation::equal_to, Color::red));
    EXPECT_NE(PolyEquation(x, one, Relation::equal_to),
              PolyEquation(x, one, Relation::less_than_or_equal_to));
    EXPECT_NE(PolyEquation(x, one, Relation::equal_to), PolyEquation(one, x, Relation::equal_to));
}

} // namespace
