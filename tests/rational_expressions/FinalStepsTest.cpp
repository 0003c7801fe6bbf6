// The closing step: when a quotient is finished, and its tidy form.

#include "RationalTestSupport.h"

#include <gtest/gtest.h>

namespace ratexpr_test {
namespace {

using Texts = std::vector<std::string>;

Polynomial_XL constant(const Rational& c) {
    return Polynomial_XL({{term(c, 0)}});
}

using Case = DerivationCase;

class FinalSteps : public ::testing::TestWithParam<Case> {};

TEST_P(FinalSteps, Answers) {
    const Case& c = GetParam();
    const Derivation d = c.expression.finalSteps();
    EXPECT_EQ(texts(d), c.expected);
    if (!d)
        return;
    // The first entry is the expression itself; a tidy form keeps its value.
    EXPECT_EQ(structure((*d)[0]), structure(c.expression));
    if (d->size() == 2) {
        EXPECT_EQ(valueMismatch(c.expression, (*d)[1]), "");
    }
}

const Polynomial_XL xPlusOne = single({{1, 1}, {1, 0}});
const Polynomial_XL xPlusTwo = single({{1, 1}, {2, 0}});

INSTANTIATE_TEST_SUITE_P(
    Cases, FinalSteps,
    ::testing::Values(
        // A zero numerator over a finished denominator closes as 0 over 1.
        Case{"0 over 5x", quotient(single({{0, 0}}), single({{5, 1}})), {"0/5x", "0/1"}},
        Case{"0 over x + 1", quotient(single({{0, 0}}), xPlusOne), {"0/⟨x + 1⟩", "0/1"}},
        Case{"0 over a sum that factorises",
             quotient(single({{0, 0}}), single({{1, 2}, {2, 1}, {1, 0}})),
             {"absent"}},
        // The sign of a single-term denominator moves up.
        Case{"3 over -2", quotient(single({{3, 0}}), single({{-2, 0}})), {"3/-2", "-3/2"}},
        Case{"3x over -2", quotient(single({{3, 1}}), single({{-2, 0}})), {"3x/-2", "-3x/2"}},
        Case{"3 over -2x", quotient(single({{3, 0}}), single({{-2, 1}})), {"3/-2x", "-3/2x"}},
        Case{"3 over 2", quotient(single({{3, 0}}), single({{2, 0}})), {"3/2"}},
        Case{"x over 2", quotient(single({{1, 1}}), single({{2, 0}})), {"x/2"}},
        Case{"1 over x + 1", quotient(single({{1, 0}}), xPlusOne), {"1/⟨x + 1⟩"}},
        // Monomials that still share a factor are not finished.
        Case{"2x over 4", quotient(single({{2, 1}}), single({{4, 0}})), {"absent"}},
        Case{"x over x²", quotient(single({{1, 1}}), single({{1, 2}})), {"absent"}},
        Case{"x over -x", quotient(single({{1, 1}}), single({{-1, 1}})), {"absent"}},
        // A sum over a negative single term: −1 times the sum over the positive term.
        Case{"x + 1 over -2", quotient(xPlusOne, single({{-2, 0}})), {"⟨x + 1⟩/-2", "-(x + 1)/2"}},
        Case{"x + 1 over 2", quotient(xPlusOne, single({{2, 0}})), {"⟨x + 1⟩/2"}},
        Case{"x + 1 over -2/3",
             quotient(xPlusOne, constant(Rational(-2, 3))),
             {"⟨x + 1⟩/⟨-2/3⟩", "-(x + 1)/⟨2/3⟩"}},
        // The sign is read from the numerator of the coefficient.
        Case{"x + 1 over 2/-3", quotient(xPlusOne, constant(Rational(2, -3))), {"⟨x + 1⟩/⟨2/-3⟩"}},
        Case{"-x + 1 over x + 2", quotient(single({{-1, 1}, {1, 0}}), xPlusTwo), {"absent"}},
        Case{"x + 2 over 2x + 4", quotient(xPlusTwo, single({{2, 1}, {4, 0}})), {"absent"}},
        Case{"x² + 1 over x + 2", quotient(single({{1, 2}, {1, 0}}), xPlusTwo), {"⟨x² + 1⟩/⟨x + 2⟩"}},
        Case{"x + 1 over x² − 1", quotient(xPlusOne, single({{1, 2}, {-1, 0}})), {"absent"}},
        Case{"1 + x over 2", quotient(single({{1, 0}, {1, 1}}), single({{2, 0}})), {"absent"}},
        // Fractions are negated whole: 3/2 over −5/4 is −3/2 over 5/4, not −3 over 5.
        Case{"3/2 over -5/4",
             quotient(constant(Rational(3, 2)), constant(Rational(-5, 4))),
             {"⟨3/2⟩/⟨-5/4⟩", "⟨-3/2⟩/⟨5/4⟩"}},
        // A product-form side keeps its groups and factors: 3 over −2(x + 1) is not −3 over 2.
        Case{"3 over -2(x + 1)",
             quotient(single({{3, 0}}), side({xPlusOne.terms[0], {term(-2, 0, {F(0)})}})),
             {"3/-2(x + 1)", "-3/2(x + 1)"}},
        Case{"x + 1 over -2(x + 2)",
             quotient(xPlusOne, side({xPlusTwo.terms[0], {term(-2, 0, {F(0)})}})),
             {"⟨x + 1⟩/-2(x + 2)", "-(x + 1)/2(x + 2)"}},
        // A coefficient it reads with the denominator 0 leaves no answer.
        Case{"3/0 over 2", quotient(constant(Rational(3, 0)), single({{2, 0}})), {"absent"}},
        Case{"x + 1 over 1/0", quotient(xPlusOne, constant(Rational(1, 0))), {"absent"}},
        Case{"1/0 x + 1 over 2",
             quotient(Polynomial_XL({{term(Rational(1, 0), 1), term(1, 0)}}), single({{2, 0}})),
             {"absent"}}));

TEST(FinalStepsColour, TheGivenExpressionKeepsItsBar) {
    const Rational_Expression green(single({{3, 0}}), single({{-2, 0}}), Color::green);
    const Derivation d = green.finalSteps();
    ASSERT_TRUE(d);
    ASSERT_EQ(d->size(), 2u);
    EXPECT_EQ((*d)[0].color, Color::green);
    EXPECT_EQ((*d)[1].color, Color::black);
    // The tidy form carries no marks.
    const Rational_Expression marked(single({{3, 0}}).recoloured(Color::red),
                                     single({{-2, 0}}).recoloured(Color::blue));
    EXPECT_EQ(texts(marked.finalSteps()), (Texts{"{red:3}/{blue:-2}", "-3/2"}));
    EXPECT_EQ(texts(Rational_Expression(single({{1, 0}}), single({{2, 0}}), Color::green).finalSteps()),
              (Texts{"1{green:/}2"}));
}

} // namespace
} // namespace ratexpr_test
