// Cancelling the brackets both sides show, and the tidy-up of products that moves a denominator's sign.

#include "RationalTestSupport.h"

#include <gtest/gtest.h>

namespace ratexpr_test {
namespace {

using Texts = std::vector<std::string>;

const Group xPlusOne = {term(1, 1), term(1, 0)};
const Group xPlusTwo = {term(1, 1), term(2, 0)};
const Group xPlusThree = {term(1, 1), term(3, 0)};
const Polynomial_XL constantOne = single({{1, 0}});

// (x + 1)(x + 2) over −(x + 1), each held as two brackets and the root 1 · F(0) · F(1).
const Rational_Expression workedExample = quotient(side({xPlusOne, xPlusTwo, {term(1, 0, {F(0), F(1)})}}),
                                                   side({mono(-1), xPlusOne, {term(1, 0, {F(0), F(1)})}}));

TEST(CancelBrackets, WorkedExample) {
    const Derivation d = workedExample.cancelBracketsSteps();
    EXPECT_EQ(texts(d), (Texts{"{red:(x + 1)}(x + 2)/(-1){blue:(x + 1)}", "-(x + 2)/1"}));
    ASSERT_TRUE(d);
    // Groups are neither removed nor renumbered; the cancelled ones keep their marks, unshown.
    EXPECT_EQ(structure((*d)[1]), "[x, 1] [x, 2] [-1·F(1,1)] / [-1] [x, 1] [1]");
    EXPECT_EQ((*d)[1].color, Color::black);
    EXPECT_EQ(valueMismatch(workedExample, (*d)[1]), "");
}

using Case = DerivationCase;

class CancelBracketsCases : public ::testing::TestWithParam<Case> {};

TEST_P(CancelBracketsCases, Answers) {
    const Case& c = GetParam();
    const Derivation d = c.expression.cancelBracketsSteps();
    EXPECT_EQ(texts(d), c.expected);
    if (!d)
        return;
    ASSERT_EQ(d->size(), 2u);
    EXPECT_EQ(valueMismatch(c.expression, (*d)[0]), "");
    EXPECT_EQ(valueMismatch(c.expression, (*d)[1]), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CancelBracketsCases,
    ::testing::Values(
        Case{"x + 1 over (x + 1)(x + 2)",
             quotient(Polynomial_XL({xPlusOne}), side({xPlusOne, xPlusTwo, {term(1, 0, {F(0), F(1)})}})),
             {"⟨{red:x + 1}⟩/{blue:(x + 1)}(x + 2)", "1/⟨x + 2⟩"}},
        // The roots match each other: 2 · (x + 1) over the constant 2.
        Case{"2(x + 1) over 2",
             quotient(side({xPlusOne, {term(2, 0, {F(0)})}}), single({{2, 0}})),
             {"{red:2}(x + 1)/{blue:2}", "⟨x + 1⟩/1"}},
        Case{"(x + 1)(x + 1) over (x + 1)(x + 2)",
             quotient(side({xPlusOne, xPlusOne, {term(1, 0, {F(0), F(1)})}}),
                      side({xPlusOne, xPlusTwo, {term(1, 0, {F(0), F(1)})}})),
             {"{red:(x + 1)}(x + 1)/{blue:(x + 1)}(x + 2)", "⟨x + 1⟩/⟨x + 2⟩"}},
        // Term order matters; coefficients are compared as fractions; a constant's variable does not.
        Case{"x + 1 over 1 + x", quotient(Polynomial_XL({xPlusOne}), single({{1, 0}, {1, 1}})), {"absent"}},
        Case{"x + 2/4 over x + 1/2",
             quotient(Polynomial_XL({{term(1, 1), term(Rational(2, 4), 0)}}),
                      Polynomial_XL({{term(1, 1), term(Rational(1, 2), 0)}})),
             {"⟨{red:x + 2/4}⟩/⟨{blue:x + 1/2}⟩", "1/1"}},
        Case{"3 over 3 in y",
             quotient(single({{3, 0}}),
                      Polynomial_XL({{Term_XL(algebra::Monomial(Rational(3, 1), 0, 'y'), {})}})),
             {"{red:3}/{blue:3}", "1/1"}},
        // A product term 1 · … is no bracket.
        Case{"1(x + 1) over 1(x + 2)",
             quotient(side({xPlusOne, {term(1, 0, {F(0)})}}), side({xPlusTwo, {term(1, 0, {F(0)})}})),
             {"absent"}},
        // Signs: a negative numerator stays; a denominator −1 × … gives its sign up.
        Case{"-3 over 2", quotient(single({{-3, 0}}), single({{2, 0}})), {"absent"}},
        Case{"3 over -x", quotient(single({{3, 0}}), single({{-1, 1}})), {"3/-x", "-3/x"}},
        Case{"x + 1 over (-1)(x + 2)",
             quotient(Polynomial_XL({xPlusOne}), side({mono(-1), xPlusTwo, {term(1, 0, {F(0), F(1)})}})),
             {"⟨x + 1⟩/(-1)(x + 2)", "-(x + 1)/⟨x + 2⟩"}},
        // Nothing shared: the leading single-term groups are taken into the coefficient.
        Case{"3(x + 1) over x + 2",
             quotient(side({mono(3), xPlusOne, {term(1, 0, {F(0), F(1)})}}), Polynomial_XL({xPlusTwo})),
             {"(3)(x + 1)/⟨x + 2⟩", "3(x + 1)/⟨x + 2⟩"}},
        // When the first group repeats the root's monomial, the root's monomial is the one cancelled.
        Case{"2x(2x) over 2x",
             quotient(side({mono(2, 1), {term(2, 1, {F(0)})}}), single({{2, 1}})),
             {"{red:2x}(2x)/{blue:2x}", "2x/1"}},
        // A bracket held to two powers cancels the smaller on both sides (it used to go whole).
        Case{"(x + 1)² over x + 1",
             quotient(side({xPlusOne, {term(1, 0, {F(0, 2)})}}), Polynomial_XL({xPlusOne})),
             {"{red:(x + 1)^2}/⟨{blue:x + 1}⟩", "⟨x + 1⟩/1"}},
        Case{"(x + 1)³ over (x + 1)²(x + 2)",
             quotient(side({xPlusOne, {term(1, 0, {F(0, 3)})}}),
                      side({xPlusOne, xPlusTwo, {term(1, 0, {F(0, 2), F(1)})}})),
             {"{red:(x + 1)^3}/{blue:(x + 1)^2}(x + 2)", "⟨x + 1⟩/⟨x + 2⟩"}},
        Case{"(x + 1)² over (x + 1)²",
             quotient(side({xPlusOne, {term(1, 0, {F(0, 2)})}}), side({xPlusOne, {term(1, 0, {F(0, 2)})}})),
             {"{red:(x + 1)^2}/{blue:(x + 1)^2}", "1/1"}},
        // Only what a side shows takes part: 2x · 2x · (x + 1) over x + 1 would become 2x over 1.
        Case{"2x(2x)(x + 1) over x + 1",
             quotient(side({mono(2, 1), xPlusOne, {term(2, 1, {F(0), F(1)})}}), Polynomial_XL({xPlusOne})),
             {"2x(2x){red:(x + 1)}/⟨{blue:x + 1}⟩", "4x²/1"}},
        // 0 and the root both cancelled: the mirror would lose a cancellation on one side.
        Case{"2(2) over 2(x + 1)(2)",
             quotient(side({mono(2), {term(2, 0, {F(0)})}}),
                      side({xPlusOne, mono(2), {term(2, 0, {F(0), F(1)})}})),
             {"{red:2(2)}/{blue:2}(x + 1){blue:(2)}", "1/⟨x + 1⟩"}},
        // A bracket inside a sum is not a factor: x + 1 over x(x + 1) + 2 would become 1 over 1.
        Case{"x + 1 over x(x + 1) + 2",
             quotient(Polynomial_XL({xPlusOne}), side({xPlusOne, {term(1, 1, {F(0)}), term(2, 0)}})),
             {"absent"}},
        // Nor is a hidden group, or a group that is itself a product.
        Case{"x + 1 over (x + 3) with x + 1 hidden",
             quotient(Polynomial_XL({xPlusOne}), side({xPlusOne, xPlusThree, {term(1, 0, {F(1)})}})),
             {"absent"}},
        Case{
            "x + 1 over (2(x + 1))",
            quotient(Polynomial_XL({xPlusOne}), side({xPlusOne, {term(2, 0, {F(0)})}, {term(1, 0, {F(1)})}})),
            {"absent"}},
        // Zero is never divided by.
        Case{"0 over 0", quotient(single({{0, 0}}), single({{0, 0}})), {"absent"}}));

// Cancelled again, the worked example's after would match the hidden −1 against the numerator's −1
// and stay present for ever.
TEST(CancelBrackets, SettlesAfterOneCancellation) {
    const Derivation once = workedExample.cancelBracketsSteps();
    ASSERT_TRUE(once);
    EXPECT_FALSE((*once)[1].recoloured(Color::black).cancelBracketsSteps());
}

TEST(CancelBrackets, BarColours) {
    const Rational_Expression green(single({{2, 0}}), single({{2, 0}}), Color::green);
    const Derivation shared = green.cancelBracketsSteps();
    ASSERT_TRUE(shared);
    EXPECT_EQ((*shared)[0].color, Color::black);
    EXPECT_EQ((*shared)[1].color, Color::black);
    const Rational_Expression tidy(side({mono(3), xPlusOne, {term(1, 0, {F(0), F(1)})}}), single({{2, 1}}),
                                   Color::green);
    const Derivation unshared = tidy.cancelBracketsSteps();
    ASSERT_TRUE(unshared);
    EXPECT_EQ((*unshared)[0].color, Color::green);
    EXPECT_EQ((*unshared)[1].color, Color::black);
}

TEST(SimplifiedProduct, BothSidesOrNeither) {
    const Rational_Expression plain(Polynomial_XL({xPlusOne}), Polynomial_XL({xPlusTwo}));
    EXPECT_FALSE(plain.simplifiedProduct(false));
    const auto negated = plain.simplifiedProduct(true);
    ASSERT_TRUE(negated);
    EXPECT_EQ(text(*negated), "-(x + 1)/-(x + 2)");
    EXPECT_EQ(valueMismatch(plain, *negated), "");
    // One side alone cannot take a sign: an undefined coefficient leaves nothing to answer.
    const Rational_Expression undefined(Polynomial_XL({{term(Rational(1, 0), 0)}}),
                                        Polynomial_XL({xPlusTwo}));
    EXPECT_FALSE(undefined.simplifiedProduct(true));
    EXPECT_THROW(Rational_Expression(Polynomial_XL(), constantOne).simplifiedProduct(true),
                 std::invalid_argument);
    EXPECT_THROW(Rational_Expression(constantOne, side({{}})).cancelBracketsSteps(), std::invalid_argument);
    EXPECT_THROW(Rational_Expression(side({{term(1, 0, {F(3)})}}), constantOne).cancelMonomialSteps(),
                 std::invalid_argument);
}

} // namespace
} // namespace ratexpr_test
