/*
 * Checks how Polynomial_XL finds and extracts a common factor: the factor term itself, the yes/no
 * test, the two-step extraction with and without the sign, the form after −1 has been taken out,
 * brackets of zeros, the quotient terms, and the simpler monomial queries. Each pair in a table
 * reads as coefficient then exponent, so {6, 2}, {−9, 1} is 6x² − 9x. Every extraction is checked
 * to expand back to the polynomial it started from.
 */
#include <gtest/gtest.h>

#include "support/AlgebraTestSupport.h"

using namespace algebra;
using namespace algebra_test;

namespace {

// An empty result is mapped to "absent" so that table rows compare strings only.
std::string text(const std::optional<Monomial>& m) {
    return m ? describe(*m) : "absent";
}

} // namespace

TEST(CommonFactor, CommonFactorTerm) {
    // The factor takes the coefficients' divisor and the lowest exponent, with the sign of the
    // leading term. A factor of 1 is absent, but −1 alone counts, and a single term or all zeros
    // gives none.
    const std::vector<std::pair<Polynomial_XL, std::string>> table{
        {single({{6, 2}, {-9, 1}}), "3x"},
        {single({{-6, 2}, {9, 1}}), "-3x"},
        {single({{1, 2}, {3, 1}, {2, 0}}), "absent"},
        {single({{-1, 2}, {3, 1}, {2, 0}}), "-1"},
        {single({{4, 2}, {8, 0}}), "4"},
        {single({{4, 2}}), "absent"},
        {single({{0, 2}, {0, 0}}), "absent"},
    };
    for (const auto& [p, expected] : table)
        EXPECT_EQ(text(p.commonFactorTerm()), expected) << describe(p);
}

TEST(CommonFactor, HasCommonFactor) {
    // After extractingMinusOne, the bracket left behind is what is tested: −x² − 2x still has x,
    // while −x² − 3 has nothing. Two separate groups never report a factor.
    const std::vector<std::pair<Polynomial_XL, bool>> table{
        {single({{1, 2}, {3, 1}, {2, 0}}), false},
        {single({{2, 1}, {4, 0}}), true},
        {single({{1, 2}, {1, 1}}), true},
        {single({{-1, 1}, {-1, 0}}), false},
        {single({{-1, 2}, {-2, 1}}).extractingMinusOne(), true},
        {single({{-1, 2}, {-3, 0}}).extractingMinusOne(), false},
        {Polynomial_XL({group({{1, 1}}), group({{2, 1}})}), false},
    };
    for (const auto& [p, expected] : table)
        EXPECT_EQ(p.hasCommonFactor(), expected) << describe(p);
}

TEST(CommonFactor, OneGroupWithAndWithoutTheSign) {
    struct Case {
        Polynomial_XL polynomial;
        bool includingSign;
        std::string after;
        std::string drawn;
    };
    // Without the sign the factor stays positive and the signs remain inside the bracket, as in
    // 3x(−2x + 3).
    const std::vector<Case> cases{
        {single({{6, 2}, {-9, 1}}), true, "[2x, -3] [3x·F(0,1)]", "3x(2x - 3)"},
        {single({{-6, 2}, {9, 1}}), true, "[2x, -3] [-3x·F(0,1)]", "-3x(2x - 3)"},
        {single({{-6, 2}, {9, 1}}), false, "[-2x, 3] [3x·F(0,1)]", "3x(-2x + 3)"},
        {single({{-1, 2}, {3, 1}, {2, 0}}), true, "[x^2, -3x, -2] [-1·F(0,1)]", "-(x^2 - 3x - 2)"},
        {single({{4, 2}, {8, 0}}), true, "[x^2, 2] [4·F(0,1)]", "4(x^2 + 2)"},
    };
    for (const Case& c : cases) {
        const auto result = c.polynomial.extractingCommonFactor(c.includingSign, Color::red);
        // The result has two steps: the unchanged polynomial, then the factored one, both marked
        // in the given colour.
        ASSERT_EQ(result.size(), 2u);
        EXPECT_EQ(describe(result[0]), describe(c.polynomial));
        EXPECT_EQ(coloursOf(result[0]), std::vector<std::string>{"red"});
        EXPECT_EQ(describe(result[1]), c.after);
        EXPECT_EQ(drawn(result[1]), c.drawn);
        EXPECT_EQ(coloursOf(result[1]), std::vector<std::string>{"red"});
        // Extraction must keep the polynomial's value.
        EXPECT_EQ(expanded(result[1]), expanded(c.polynomial));
    }
}

TEST(CommonFactor, MinusOneForm) {
    const Polynomial_XL minusOne = single({{-2, 2}, {-4, 1}}).extractingMinusOne();
    const auto result = minusOne.extractingCommonFactor(true, Color::blue);
    EXPECT_EQ(describe(result[0]), "[-1] [2x^2, 4x] [1·F(0,1)·F(1,1)]");
    EXPECT_EQ(describe(result[1]), "[-1] [2x] [x, 2] [1·F(0,1)·F(1,1)·F(2,1)]");
    EXPECT_EQ(drawn(result[1]), "(-1)(2x)(x + 2)");
    EXPECT_EQ(expanded(result[1]), "-2x^2 - 4x");
    // Colours: the −1 and its bracket stay black, everything new is blue.
    EXPECT_EQ(coloursOf(Polynomial_XL({result[1].terms[0]})), std::vector<std::string>{"black"});
    EXPECT_EQ(coloursOf(Polynomial_XL({result[1].terms[1]})), std::vector<std::string>{"blue"});
    EXPECT_EQ(coloursOf(Polynomial_XL({result[1].terms[2]})), std::vector<std::string>{"blue"});
    const Term_XL& root = result[1].terms[3][0];
    EXPECT_EQ(root.monomial.coefficient.numerator_color, Color::black);
    EXPECT_EQ(root.factors[0].parenthesis_color, Color::black);
    EXPECT_EQ(root.factors[1].parenthesis_color, Color::blue);
    EXPECT_EQ(root.factors[2].exponent_color, Color::blue);
    EXPECT_EQ(coloursOf(Polynomial_XL({result[0].terms[1]})), std::vector<std::string>{"blue"});
    EXPECT_EQ(result[0].terms[2][0].factors[0].parenthesis_color, Color::black);
    EXPECT_EQ(result[0].terms[2][0].factors[1].parenthesis_color, Color::blue);
}

// A bracket of zeros has no common divisor: no division by zero, answered as for no common factor.
TEST(CommonFactor, BracketOfZerosIsNotDividedByZero) {
    const Polynomial_XL zeros = single({{0, 2}, {0, 1}});
    const auto result = zeros.extractingCommonFactor(true, Color::red);
    // With zeros the bracket is returned unchanged, with the factor 1.
    EXPECT_EQ(describe(result[1]), "[0x^2, 0x] [1·F(0,1)]");
    const Polynomial_XL noFactor = single({{1, 2}, {3, 1}, {2, 0}});
    // For x² + x the factor x is found even though its coefficient is 1.
    EXPECT_EQ(describe(Polynomial_XL({{term(1, 2), term(1, 1)}}).extractingCommonFactor(true, Color::red)[1]),
              "[x, 1] [1x·F(0,1)]");
    EXPECT_EQ(describe(zeros.extractingMinusOne().extractingCommonFactor(true, Color::red)[1]),
              "[-1] [1] [0x^2, 0x] [1·F(0,1)·F(1,1)·F(2,1)]");
    EXPECT_EQ(zeros.commonFactorTerm(), std::nullopt);
    EXPECT_EQ(describe(zeros.extractingGCF()), "[0x^2, 0x]");
    EXPECT_FALSE(noFactor.commonFactorTerm().has_value());
}

TEST(CommonFactor, QuotientTerms) {
    // The quotient divides −9/2·y³ by 3 and lowers the exponent by 1. It keeps the letter, drops
    // the term's factors, and is black unless a colour is passed.
    const Term_XL t(Monomial(Rational(-9, 2, Color::red), 3, 'y', Color::red), {Factor(0, 1)});
    const Term_XL q = commonFactorQuotient(t, 3, 1);
    EXPECT_EQ(describe(q), "-3/2y^2");
    EXPECT_EQ(q.monomial.variable, 'y');
    EXPECT_TRUE(q.factors.empty());
    EXPECT_EQ(q.monomial.coefficient.numerator_color, Color::black);
    const Term_XL coloured = commonFactorQuotient(t, 3, 1, Color::green);
    EXPECT_EQ(coloured.monomial.coefficient.bar_color, Color::green);
    EXPECT_EQ(coloured.monomial.variable_color, Color::green);
    EXPECT_EQ(describe(commonFactorQuotient(term(7, 0), 2, 0)), "3");
}

TEST(CommonFactor, SimplerVariants) {
    // greatestCommonMonomial reports 1 where commonFactorTerm would report no factor, and returns
    // nothing for a single term.
    EXPECT_EQ(text(single({{5, 1}, {7, 0}}).greatestCommonMonomial()), "1");
    EXPECT_EQ(text(single({{-6, 2}, {-9, 1}}).greatestCommonMonomial()), "-3x");
    EXPECT_EQ(text(single({{5, 1}}).greatestCommonMonomial()), "absent");
    EXPECT_EQ(describe(single({{6, 2}, {9, 1}}).extractingGCF()), "[2x, 3]");
    EXPECT_EQ(describe(single({{5, 1}}).extractingGCF()), "[5x]");
    EXPECT_EQ(text(single({{5, 1}, {7, 0}}).leadingMonomial()), "5x");
    // leadingMonomial is absent when the polynomial has more than one group.
    EXPECT_EQ(text(Polynomial_XL({group({{1, 1}}), group({{1, 0}})}).leadingMonomial()), "absent");
}
