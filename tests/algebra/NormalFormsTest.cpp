/*
 * Tests the normalising and classifying helpers of Polynomial_XL: dropping zero terms, degree and
 * category, factorability, descending order, constant and sign queries, negation, and
 * simplifiedProduct, which folds single-term groups into the terms that point at them. Checks
 * compare describe text (groups in square brackets, factors as F(group, exponent)), colour lists,
 * or expanded values before and after.
 */
#include <gtest/gtest.h>

#include "support/AlgebraTestSupport.h"

using namespace algebra;
using namespace algebra_test;

namespace {

// A polynomial with one empty group is the edge case for degree, isDescending and
// leadingIsNegative.
Polynomial_XL oneEmptyGroup() {
    Polynomial_XL p;
    p.terms.emplace_back();
    return p;
}

} // namespace

TEST(DroppingZeroTerms, SingleGroups) {
    // Zero-coefficient terms go. When every term is zero, one "0" remains, and it keeps the
    // variable 'y' of the first term.
    EXPECT_EQ(describe(single({{0, 2}, {3, 1}, {0, 0}}).droppingZeroTerms()), "[3x]");
    const Polynomial_XL zeros({{Term_XL(Monomial(Rational(0, 1), 2, 'y'), {}), term(0, 1), term(0, 0)}});
    const Polynomial_XL dropped = zeros.droppingZeroTerms();
    EXPECT_EQ(describe(dropped), "[0]");
    EXPECT_EQ(dropped.terms[0][0].monomial.variable, 'y');
}

TEST(DroppingZeroTerms, ATermTimesAZeroGroupGoes) {
    const Polynomial_XL p(
        {group({{0, 0}}), group({{1, 1}, {2, 0}}), {term(3, 0, {Factor(0, 1), Factor(1, 1)})}});
    // A term that points at a group which has become 0 is itself 0, so 3·(0)·(x + 2) leaves [0].
    EXPECT_EQ(describe(p.droppingZeroTerms()), "[0] [x, 2] [0]");
    // A chain: the root points at a group whose only term points at a zero group.
    const Polynomial_XL chain(
        {group({{0, 1}}), {term(2, 0, {Factor(0, 1)})}, {term(5, 1, {Factor(1, 1)}), term(7, 0)}});
    // Zeros spread along pointers. Group 1 is 2·F(0,1), where group 0 is 0, so group 1 becomes 0.
    // Then 5x·F(1,1) goes too, leaving 7.
    EXPECT_EQ(describe(chain.droppingZeroTerms()), "[0] [0] [7]");
    // A factor over a group of two or more terms never drops a term.
    const Polynomial_XL sum({group({{0, 1}, {1, 0}}), {term(4, 0, {Factor(0, 1)})}});
    EXPECT_EQ(describe(sum.droppingZeroTerms()), "[1] [4·F(0,1)]");
}

TEST(DroppingZeroTerms, RecolourFlag) {
    // By default the result is recoloured black, and passing false keeps the input's colours.
    const Polynomial_XL red = single({{3, 1}, {0, 0}, {2, 0}}).recoloured(Color::red);
    EXPECT_EQ(coloursOf(red.droppingZeroTerms()), std::vector<std::string>{"black"});
    EXPECT_EQ(coloursOf(red.droppingZeroTerms(false)), std::vector<std::string>{"red"});
}

TEST(Classification, Degree) {
    // Degree is the highest exponent among nonzero terms, so 3x + 0x⁵ has degree 1, and all-zero
    // terms give nullopt. Two groups, one empty group or no group at all also give nullopt.
    EXPECT_EQ(single({{0, 2}, {0, 0}}).degree(), std::nullopt);
    EXPECT_EQ(single({{5, 0}}).degree(), 0u);
    EXPECT_EQ(single({{3, 1}, {0, 5}}).degree(), 1u);
    EXPECT_EQ(single({{1, 0}, {1, 2}}).degree(), 2u);
    EXPECT_EQ(Polynomial_XL({group({{1, 1}}), group({{1, 1}})}).degree(), std::nullopt);
    EXPECT_EQ(oneEmptyGroup().degree(), std::nullopt);
    EXPECT_EQ(Polynomial_XL().degree(), std::nullopt);
}

TEST(Classification, Categories) {
    // Categories count nonzero terms in any order, so 3x + 0x² + 1 is a linear binomial. A
    // polynomial of the wrong degree gives nullopt.
    EXPECT_EQ(single({{3, 1}}).linearCategory(), Linear_Category::monomial);
    EXPECT_EQ(single({{3, 1}, {0, 2}, {1, 0}}).linearCategory(), Linear_Category::binomial);
    EXPECT_EQ(single({{3, 2}}).linearCategory(), std::nullopt);
    const std::vector<std::pair<Polynomial_XL, std::optional<Quadratic_Category>>> table{
        {single({{2, 2}, {-8, 0}}), Quadratic_Category::binomial_ac},
        {single({{2, 2}, {3, 1}}), Quadratic_Category::binomial_ab},
        {single({{1, 2}}), Quadratic_Category::monomial_a},
        {single({{1, 2}, {2, 1}, {1, 0}}), Quadratic_Category::trinomial},
        {single({{1, 1}, {1, 2}}), Quadratic_Category::binomial_ab},
        {single({{1, 1}, {1, 0}}), std::nullopt},
    };
    for (const auto& [p, category] : table)
        EXPECT_EQ(p.quadraticCategory(), category) << describe(p);
}

TEST(Classification, Factorability) {
    // 2x² − 3 factors only over irrationals, while −x² + 4, a plain monomial and a binomial with
    // no constant all count as factoring. A linear input gives nullopt.
    const std::vector<std::pair<Polynomial_XL, std::optional<Quadratic_Factorabilty>>> table{
        {single({{4, 2}, {-9, 0}}), Quadratic_Factorabilty::factors},
        {single({{2, 2}, {-3, 0}}), Quadratic_Factorabilty::factors_but_not_over_rationals},
        {single({{1, 2}, {4, 0}}), Quadratic_Factorabilty::does_not_factor},
        {single({{-1, 2}, {4, 0}}), Quadratic_Factorabilty::factors},
        {single({{1, 2}, {5, 1}, {4, 0}}), Quadratic_Factorabilty::factors},
        {single({{3, 2}, {5, 1}}), Quadratic_Factorabilty::factors},
        {single({{3, 2}}), Quadratic_Factorabilty::factors},
        {single({{3, 1}, {1, 0}}), std::nullopt},
    };
    for (const auto& [p, answer] : table)
        EXPECT_EQ(p.factorability(), answer) << describe(p);
}

TEST(Ordering, DescendingTestsAndSorts) {
    // Exponents must not increase, so equal exponents still count as descending, and so does one
    // empty group. A term with a factor, or a second group, makes the answer false.
    EXPECT_TRUE(single({{3, 2}, {-1, 1}, {5, 0}}).isDescending());
    EXPECT_FALSE(single({{5, 0}, {-1, 1}, {3, 2}}).isDescending());
    EXPECT_TRUE(single({{2, 1}, {3, 1}}).isDescending());
    EXPECT_TRUE(oneEmptyGroup().isDescending());
    EXPECT_FALSE(Polynomial_XL({{term(2, 1, {Factor(0, 1)})}}).isDescending());
    EXPECT_FALSE(Polynomial_XL({group({{1, 1}}), group({{1, 0}})}).isDescending());
    EXPECT_EQ(describe(single({{3, 2}, {-1, 1}, {5, 0}}).sortedAscending()), "[5, -x, 3x^2]");
    // The sort keeps the input order of equal exponents, so −x stays ahead of 7x. Sorting a
    // two-group polynomial keeps only the sorted first group.
    EXPECT_EQ(describe(single({{5, 0}, {-1, 1}, {3, 2}, {7, 1}}).sortedDescending()), "[3x^2, -x, 7x, 5]");
    EXPECT_EQ(describe(Polynomial_XL({group({{1, 0}, {1, 1}}), group({{9, 9}})}).sortedDescending()),
              "[x, 1]");
}

TEST(NormalForms, ConstantsAndSigns) {
    // equalsConstant compares values, so 2/2 equals 1, but 1 + 0 is two terms and fails. With two
    // groups, only the last group is compared: [5x] [3] equals 3.
    EXPECT_TRUE(single({{2, 0}}).equalsConstant(2));
    EXPECT_TRUE(Polynomial_XL({{term(Rational(2, 2), 0)}}).equalsConstant(1));
    EXPECT_FALSE(single({{1, 1}}).equalsConstant(1));
    EXPECT_FALSE(single({{1, 0}, {0, 0}}).equalsConstant(1));
    EXPECT_FALSE(Polynomial_XL({{term(1, 0, {Factor(0, 1)})}}).equalsConstant(1));
    EXPECT_TRUE(Polynomial_XL({group({{5, 1}}), group({{3, 0}})}).equalsConstant(3));
    EXPECT_TRUE(single({{1, 0}}).equalsRational(Rational(2, 2)));
    EXPECT_FALSE(Polynomial_XL({{term(Rational(1, -2), 1)}}).leadingIsNegative());
    EXPECT_TRUE(single({{-1, 2}, {3, 0}}).leadingIsNegative());
    EXPECT_FALSE(oneEmptyGroup().leadingIsNegative());
    // A zero denominator in any group is reported.
    EXPECT_TRUE(Polynomial_XL({{term(Rational(1, 0), 1)}, group({{1, 0}})}).hasZeroDenominator());
    EXPECT_FALSE(single({{1, 1}}).hasZeroDenominator());
    // hasSameTerms compares term values in order: 4/2·x matches 2x, but a reordered copy or an
    // extra zero term does not.
    EXPECT_TRUE(
        single({{2, 1}, {1, 0}}).hasSameTerms(Polynomial_XL({{term(Rational(4, 2), 1), term(1, 0)}})));
    EXPECT_FALSE(single({{2, 1}, {1, 0}}).hasSameTerms(single({{1, 0}, {2, 1}})));
    EXPECT_FALSE(single({{2, 1}}).hasSameTerms(single({{2, 1}, {0, 0}})));
}

TEST(NormalForms, NegationAndMinusOne) {
    const Polynomial_XL p =
        Polynomial_XL({{term(Rational(2, 4), 2, {Factor(1, 1)}), term(-3, 0)}, group({{1, 0}})})
            .recoloured(Color::red);
    // For this two-group input, negation leaves a single group with its signs flipped and the
    // unreduced 2/4 kept. The result is recoloured black.
    const Polynomial_XL negative = p.negated();
    EXPECT_EQ(describe(negative), "[-2/4x^2, 3]");
    EXPECT_EQ(coloursOf(negative), std::vector<std::string>{"black"});
    // extractingMinusOne flips the signs into a new bracket and adds a [-1] group, with a product
    // term pointing at both. The expanded value is unchanged.
    const Polynomial_XL minusOne = single({{-2, 2}, {-4, 1}}).extractingMinusOne();
    EXPECT_EQ(describe(minusOne), "[-1] [2x^2, 4x] [1·F(0,1)·F(1,1)]");
    EXPECT_EQ(expanded(minusOne), "-2x^2 - 4x");
}

TEST(SimplifiedProduct, TakesInSingleTermGroups) {
    // Single-term groups are multiplied into the product term. 5x·F(1,1)·F(0,1) with group 1 = 3
    // becomes 15x·F(0,1). Group 1 stays in place even though nothing points at it any more.
    const Polynomial_XL p(
        {group({{2, 1}, {1, 0}}), group({{3, 0}}), {term(5, 1, {Factor(1, 1), Factor(0, 1)})}});
    const auto simpler = p.simplifiedProduct(false);
    ASSERT_TRUE(simpler.has_value());
    EXPECT_EQ(describe(*simpler), "[2x, 1] [3] [15x·F(0,1)]");
    EXPECT_EQ(expanded(*simpler), expanded(p));
    // When there is nothing to take in, the result is nullopt: a plain sum, or a term pointing
    // only at a multi-term group.
    EXPECT_EQ(single({{1, 1}, {2, 0}}).simplifiedProduct(false), std::nullopt);
    EXPECT_EQ(Polynomial_XL({group({{1, 1}, {2, 0}}), {term(3, 0, {Factor(0, 1)})}}).simplifiedProduct(false),
              std::nullopt);
}

// A constant's letter plays no part: a product of a constant written with another letter takes the
// letter of the power it takes in, so that a side in x stays in x.
TEST(SimplifiedProduct, TakesTheLetterOfThePowerTakenIn) {
    const Polynomial_XL p({{Term_XL(Monomial(Rational(1, 1), 1, 'x'), {})},
                           {Term_XL(Monomial(Rational(6, 1), 0, 'q'), {Factor(0, 1)})}});
    const auto simpler = p.simplifiedProduct(false);
    ASSERT_TRUE(simpler.has_value());
    // 6 written in 'q' times x becomes 6x, in 'x'.
    EXPECT_EQ(simpler->terms.back().front().monomial, Monomial(Rational(6, 1), 1, 'x'));
    EXPECT_EQ(simpler->terms.back().front().monomial.variable, 'x');
}

TEST(SimplifiedProduct, Negation) {
    // With negation set, a sum is wrapped as −1·F(0,1), a lone monomial is negated in place, and a
    // product has its coefficient negated.
    const auto sum = single({{1, 1}, {2, 0}}).simplifiedProduct(true);
    ASSERT_TRUE(sum.has_value());
    EXPECT_EQ(describe(*sum), "[x, 2] [-1·F(0,1)]");
    const auto monomial = single({{3, 2}}).simplifiedProduct(true);
    ASSERT_TRUE(monomial.has_value());
    EXPECT_EQ(describe(*monomial), "[-3x^2]");
    const auto product =
        Polynomial_XL({group({{1, 1}, {2, 0}}), {term(3, 0, {Factor(0, 1)})}}).simplifiedProduct(true);
    ASSERT_TRUE(product.has_value());
    EXPECT_EQ(describe(*product), "[x, 2] [-3·F(0,1)]");
}

// A one-term group is taken in raised to its factor's exponent, and a product keeps its value.
TEST(SimplifiedProduct, KeepsTheValueOfEveryProduct) {
    struct Case {
        std::string name;
        Polynomial_XL product;
        bool negate;
        std::string expected;
    };
    // A one-term group is raised to its factor's exponent: (−2)³·x = −8x, (3x)²·2 = 18x², and an
    // exponent of 0 turns (2x)⁰ into 1, leaving 5. Pointers to multi-term groups, such as F(1,1)
    // next to (x²)², are kept.
    const std::vector<Case> cases{
        {"(3x)² · 2", Polynomial_XL({group({{3, 1}}), {term(2, 0, {Factor(0, 2)})}}), false, "[3x] [18x^2]"},
        {"−((3x)² · 2)", Polynomial_XL({group({{3, 1}}), {term(2, 0, {Factor(0, 2)})}}), true,
         "[3x] [-18x^2]"},
        {"(−2)³ · x", Polynomial_XL({group({{-2, 0}}), {term(1, 1, {Factor(0, 3)})}}), false, "[-2] [-8x]"},
        {"(2x)⁰ · 5", Polynomial_XL({group({{2, 1}}), {term(5, 0, {Factor(0, 0)})}}), false, "[2x] [5]"},
        {"(x²)² (x + 1)",
         Polynomial_XL(
             {group({{1, 2}}), group({{1, 1}, {1, 0}}), {term(1, 0, {Factor(0, 2), Factor(1, 1)})}}),
         false, "[x^2] [x, 1] [1x^4·F(1,1)]"},
        // The single term of a group that is itself a product is not flattened (its factors
        // would be lost).
        {"(2·(x + 1)) · 3",
         Polynomial_XL({group({{1, 1}, {1, 0}}), {term(2, 0, {Factor(0, 1)})}, {term(3, 0, {Factor(1, 1)})}}),
         true, "[x, 1] [2·F(0,1)] [-3·F(1,1)]"},
        // A sum whose terms carry factors keeps its groups when it is negated.
        {"−(2(x + 1) + 3)",
         Polynomial_XL({group({{1, 1}, {1, 0}}), {term(2, 0, {Factor(0, 1)}), term(3, 0)}}), true,
         "[x, 1] [2·F(0,1), 3] [-1·F(1,1)]"},
    };
    for (const Case& c : cases) {
        const auto result = c.product.simplifiedProduct(c.negate);
        ASSERT_TRUE(result.has_value()) << c.name;
        EXPECT_EQ(describe(*result), c.expected) << c.name;
        // The expected value is the input's expansion, with every coefficient negated when
        // negation is requested.
        auto value = expand(c.product);
        if (c.negate) {
            for (auto& [e, coefficient] : value)
                coefficient = *coefficient.negated();
        }
        EXPECT_EQ(expansionText(expand(*result)), expansionText(value)) << c.name;
    }
}
