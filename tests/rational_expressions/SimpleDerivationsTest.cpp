// Ordering, taking out −1, a common factor and a further factorisation, read as drawn pairs.

#include "RationalTestSupport.h"

#include <gtest/gtest.h>

namespace ratexpr_test {
namespace {

using Texts = std::vector<std::string>;

const Polynomial_XL xPlusOne = single({{1, 1}, {1, 0}});

// Every present pair keeps the value and gives both entries a black bar.
void expectSound(const Rational_Expression& given, const Derivation& derivation) {
    if (!derivation)
        return;
    ASSERT_EQ(derivation->size(), 2u);
    for (const Rational_Expression& entry : *derivation) {
        EXPECT_EQ(entry.color, Color::black);
        EXPECT_EQ(valueMismatch(given, entry), "");
    }
}

TEST(Ordering, OnlyTheSideOutOfOrderChanges) {
    const Rational_Expression e = quotient(single({{1, 0}, {1, 1}}), single({{1, 1}, {-2, 0}}));
    EXPECT_EQ(texts(e.orderingSteps()), (Texts{"⟨{red:1 + x}⟩/⟨x − 2⟩", "⟨{red:x + 1}⟩/⟨x − 2⟩"}));
    EXPECT_FALSE(e.isDescending());
}

TEST(Ordering, BothSidesInOnePair) {
    const Rational_Expression e = quotient(single({{1, 0}, {1, 1}}), single({{-2, 0}, {3, 2}}));
    EXPECT_EQ(texts(e.orderingSteps()),
              (Texts{"⟨{red:1 + x}⟩/⟨{blue:-2 + 3x²}⟩", "⟨{red:x + 1}⟩/⟨{blue:3x² − 2}⟩"}));
}

TEST(Ordering, AbsentWhenBothDescend) {
    const Rational_Expression e = quotient(xPlusOne, single({{1, 2}, {-1, 0}}));
    EXPECT_FALSE(e.orderingSteps());
    EXPECT_TRUE(e.isDescending());
}

// The ordering algebra keeps only a side's first group, so 2(x + 1) would become x + 1: a product
// form is left as it is (and the test still says it is not descending).
TEST(Ordering, LeavesAProductFormAlone) {
    const Rational_Expression e = quotient(side({xPlusOne.terms[0], {term(2, 0, {F(0)})}}), single({{3, 0}}));
    EXPECT_FALSE(e.orderingSteps());
    EXPECT_FALSE(e.isDescending());
}

TEST(MinusOne, WorkedCases) {
    EXPECT_EQ(texts(quotient(single({{-1, 1}, {-1, 0}}), single({{3, 0}})).minusOneSteps()),
              (Texts{"⟨{red:-x − 1}⟩/3", "{red:(-1)(x + 1)}/3"}));
    const Rational_Expression minusOneOver = quotient(single({{-1, 0}}), single({{-1, 1}, {2, 0}}));
    EXPECT_EQ(texts(minusOneOver.minusOneSteps()), (Texts{"-1/⟨{blue:-x + 2}⟩", "-1/{blue:(-1)(x − 2)}"}));
    const Rational_Expression both = quotient(single({{-1, 0}}), single({{-1, 0}}));
    EXPECT_TRUE(both.leadingIsNegative());
    EXPECT_FALSE(both.minusOneSteps());
}

// Which sides change, by the state of each: negative leading term, and the constant −1.
TEST(MinusOne, CaseTable) {
    const Polynomial_XL negative = single({{-2, 1}, {1, 0}});
    const Polynomial_XL minusOne = single({{-1, 0}});
    const Polynomial_XL positive = single({{2, 1}, {1, 0}});
    struct Case {
        Polynomial_XL numerator, denominator;
        bool numeratorChanges, denominatorChanges;
    };
    const std::vector<Case> cases{
        {negative, negative, true, true},   {negative, minusOne, true, false},
        {negative, positive, true, false},  {minusOne, negative, false, true},
        {positive, negative, false, true},  {minusOne, minusOne, false, false},
        {minusOne, positive, false, false}, {positive, minusOne, false, false},
        {positive, positive, false, false},
    };
    for (const Case& c : cases) {
        const Rational_Expression e = quotient(c.numerator, c.denominator);
        const Derivation d = e.minusOneSteps();
        SCOPED_TRACE(structure(e));
        ASSERT_EQ(d.has_value(), c.numeratorChanges || c.denominatorChanges);
        if (!d)
            continue;
        EXPECT_EQ((*d)[1].poly_N.terms.size(), c.numeratorChanges ? 3u : 1u);
        EXPECT_EQ((*d)[1].poly_D.terms.size(), c.denominatorChanges ? 3u : 1u);
        expectSound(e, d);
    }
}

// (−1)(x + 1) leads with −1 in its first group; the algebra would rebuild it as (−1)(1) and the
// derivation would stay present for ever.
TEST(MinusOne, LeavesAProductFormAlone) {
    const Derivation once = quotient(single({{-1, 1}, {-1, 0}}), single({{3, 0}})).minusOneSteps();
    ASSERT_TRUE(once);
    EXPECT_FALSE((*once)[1].minusOneSteps());
    EXPECT_FALSE(quotient(side({mono(-1), xPlusOne.terms[0], {term(1, 0, {F(0), F(1)})}}), single({{3, 0}}))
                     .minusOneSteps());
}

TEST(CommonFactorAndFactorisation, EachChangesItsOwnSide) {
    const Rational_Expression e = quotient(single({{2, 1}, {4, 0}}), single({{1, 2}, {-1, 0}}));
    EXPECT_EQ(texts(e.commonFactorSteps()), (Texts{"⟨{red:2x + 4}⟩/⟨x² − 1⟩", "{red:2(x + 2)}/⟨x² − 1⟩"}));
    EXPECT_EQ(texts(e.factorisationSteps()),
              (Texts{"⟨2x + 4⟩/⟨{blue:x² − 1}⟩", "⟨2x + 4⟩/{blue:(x + 1)(x − 1)}"}));
    expectSound(e, e.commonFactorSteps());
    expectSound(e, e.factorisationSteps());
}

TEST(CommonFactorAndFactorisation, SingleTermSidesNeverChange) {
    const Rational_Expression e = quotient(single({{4, 2}}), single({{6, 3}}));
    EXPECT_FALSE(e.commonFactorSteps());
    EXPECT_FALSE(e.factorisationSteps());
}

TEST(CommonFactorAndFactorisation, TheMinusOneFormKeepsTheAlgebrasLayout) {
    const Rational_Expression e =
        quotient(side({mono(-1), single({{2, 2}, {-2, 0}}).terms[0], {term(1, 0, {F(0), F(1)})}}), xPlusOne);
    const Derivation common = e.commonFactorSteps();
    EXPECT_EQ(texts(common), (Texts{"(-1){red:(2x² − 2)}/⟨x + 1⟩", "(-1){red:(2)(x² − 1)}/⟨x + 1⟩"}));
    EXPECT_EQ(structure((*common)[1]), "[-1] [2] [x^2, -1] [1·F(0,1)·F(1,1)·F(2,1)] / [x, 1]");
    // The next derivation starts from the unmarked form.
    const Derivation factors = (*common)[1].recoloured(Color::black).factorisationSteps();
    EXPECT_EQ(texts(factors)[1], "(-1)(2){red:(x + 1)(x − 1)}/⟨x + 1⟩");
    expectSound(e, common);
    expectSound((*common)[1], factors);
}

// The algebra takes every side of several groups for the (−1)(P) form: (x + 1)(2x + 4) would
// become −2(x + 2). Any other product form takes the factor out in place.
TEST(CommonFactorAndFactorisation, OtherProductFormsKeepTheirValue) {
    const Rational_Expression e =
        quotient(side({xPlusOne.terms[0], single({{2, 1}, {4, 0}}).terms[0], {term(1, 0, {F(0), F(1)})}}),
                 single({{3, 0}}));
    const Derivation d = e.commonFactorSteps();
    EXPECT_EQ(texts(d), (Texts{"(x + 1){red:(2x + 4)}/3", "(x + 1){red:(2)(x + 2)}/3"}));
    EXPECT_EQ(structure((*d)[1]), "[x, 1] [x, 2] [2] [1·F(0,1)·F(2,1)·F(1,1)] / [3]");
    expectSound(e, d);

    // The bracket's exponent goes with both parts; a bracket that another factor also reaches is kept
    // for it.
    const Rational_Expression squared =
        quotient(side({single({{3, 1}, {6, 0}}).terms[0], {term(2, 1, {F(0, 2)})}}), single({{5, 0}}));
    EXPECT_EQ(texts(squared.commonFactorSteps())[1], "2x{red:(3)^2(x + 2)^2}/5");
    expectSound(squared, squared.commonFactorSteps());
    const Rational_Expression twice =
        quotient(side({single({{3, 1}, {6, 0}}).terms[0], {term(1, 0, {F(0), F(0)})}}), single({{5, 0}}));
    expectSound(twice, twice.commonFactorSteps());

    // Factorising: the bracket need not be next to the root, and keeps its exponent.
    const Rational_Expression inner =
        quotient(side({single({{1, 2}, {-1, 0}}).terms[0], xPlusOne.terms[0], {term(1, 0, {F(1), F(0, 2)})}}),
                 single({{3, 0}}));
    const Derivation split = inner.factorisationSteps();
    EXPECT_EQ(texts(split)[1], "(x + 1){red:(x + 1)^2(x − 1)^2}/3");
    expectSound(inner, split);
}

// A bracket of zeros has a "common factor" x but no divisor: the algebra takes out 1, so the
// derivation would be present for ever. It is left as it is.
TEST(CommonFactorAndFactorisation, ABracketOfZerosDoesNotChange) {
    const Rational_Expression e = quotient(single({{0, 2}, {0, 1}}), single({{3, 0}}));
    EXPECT_TRUE(e.hasCommonFactor());
    EXPECT_FALSE(e.commonFactorSteps());
}

// A bracket whose terms are products themselves would lose their factors in the quotient.
TEST(CommonFactorAndFactorisation, BracketsOfProductsAreLeftAlone) {
    const Rational_Expression e = quotient(
        side({xPlusOne.terms[0], {term(2, 1, {F(0)}), term(4, 0)}, {term(1, 0, {F(1)})}}), single({{3, 0}}));
    EXPECT_TRUE(e.hasCommonFactor());
    EXPECT_FALSE(e.commonFactorSteps());
    EXPECT_FALSE(e.factorisationSteps());
}

// The roots are searched from numerators alone, so only whole coefficients are factorised:
// x² − 1/4 would become (x + 1)(x − 1).
TEST(CommonFactorAndFactorisation, FractionalBracketsAreNotFactorised) {
    const Rational_Expression e(Polynomial_XL({{term(1, 2), term(Rational(-1, 4), 0)}}), single({{1, 0}}));
    EXPECT_TRUE(e.canFactorFurther());
    EXPECT_FALSE(e.factorisationSteps());
}

TEST(SimpleDerivations, BlackBarAndTheGivenExpressionUntouched) {
    using Member = Derivation (Rational_Expression::*)() const;
    const std::vector<std::pair<Member, Rational_Expression>> cases{
        {&Rational_Expression::orderingSteps, quotient(single({{1, 0}, {1, 1}}), single({{2, 0}}))},
        {&Rational_Expression::minusOneSteps, quotient(single({{-1, 1}, {1, 0}}), single({{2, 0}}))},
        {&Rational_Expression::commonFactorSteps, quotient(single({{2, 1}, {4, 0}}), single({{2, 0}}))},
        {&Rational_Expression::factorisationSteps, quotient(single({{1, 2}, {-1, 0}}), single({{2, 0}}))},
    };
    for (const auto& [member, expression] : cases) {
        const Rational_Expression green(expression.poly_N, expression.poly_D, Color::green);
        const std::string before = structure(green) + text(green);
        const Derivation d = (green.*member)();
        ASSERT_TRUE(d) << structure(green);
        EXPECT_EQ((*d)[0].color, Color::black);
        EXPECT_EQ((*d)[1].color, Color::black);
        EXPECT_EQ(structure(green) + text(green), before);
    }
}

} // namespace
} // namespace ratexpr_test
