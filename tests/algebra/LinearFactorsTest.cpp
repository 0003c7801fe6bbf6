/*
 * Tests rational-root factoring on Polynomial_XL: finding one linear factor, dividing it out,
 * collecting all linear factors, deciding whether more factoring is possible, and splitting the
 * last group of a product into brackets. Each test builds polynomials with the support helpers and
 * compares the drawn text, the structural describe text, or the expanded value against expected
 * strings. In describe text each group is printed in square brackets, and each factor is printed
 * as F(group index, exponent). The final test sweeps every integer trinomial with coefficients in
 * −12…12 and checks that every factoring path keeps the expanded value.
 */
#include <gtest/gtest.h>

#include "algebra/Integers.h"
#include "support/AlgebraTestSupport.h"

using namespace algebra;
using namespace algebra_test;

namespace {

// Gives "absent" for an empty optional, so that a missing result can sit in the same string tables
// as a drawn one.
std::string text(const std::optional<Polynomial_XL>& p) {
    return p ? drawn(*p) : "absent";
}

// Each factor is drawn inside its own parentheses and appended with no separator, so the factors x
// − 2 and x − 3 read "(x - 2)(x - 3)". An empty vector gives "", while an absent vector gives
// "absent".
std::string text(const std::optional<std::vector<Polynomial_XL>>& factors) {
    if (!factors)
        return "absent";
    std::string result;
    for (const Polynomial_XL& f : *factors)
        result += "(" + drawn(f) + ")";
    return result;
}

} // namespace

TEST(RationalRoots, FirstFactorFound) {
    // Each row pairs a trinomial, written as {coefficient, exponent} terms, with the factor
    // expected from rationalRootFactor. For 6x² + 5x + 1 = (2x + 1)(3x + 1), the factor keeps the
    // root's denominator as its leading coefficient rather than being monic. x² + 1 and x² − 2
    // have no rational root, so they give "absent".
    const std::vector<std::pair<Polynomial_XL, std::string>> table{
        {single({{1, 2}, {-5, 1}, {6, 0}}), "x - 2"},
        {single({{1, 2}, {5, 1}, {6, 0}}), "x + 2"},
        {single({{6, 2}, {5, 1}, {1, 0}}), "2x + 1"},
        {single({{2, 2}, {-1, 1}, {-1, 0}}), "x - 1"},
        {single({{1, 2}, {1, 0}}), "absent"},
        {single({{1, 2}, {-2, 0}}), "absent"},
        // Outside the usual contract, still sound: a negative lead and a kept zero constant.
        {single({{-1, 2}, {1, 1}, {6, 0}}), "x + 2"},
        {single({{1, 2}, {3, 1}, {0, 0}}), "x + 3"},
    };
    for (const auto& [p, factor] : table)
        EXPECT_EQ(text(p.rationalRootFactor()), factor) << describe(p);
}

TEST(RationalRoots, SyntheticDivision) {
    // (6x² + 5x + 1) ÷ (2x + 1) = 3x + 1 checks a divisor whose leading coefficient is not 1. The
    // x² − 4 case checks a dividend that has no x term.
    EXPECT_EQ(drawn(single({{6, 2}, {5, 1}, {1, 0}}).dividedByLinearFactor(single({{2, 1}, {1, 0}}))),
              "3x + 1");
    EXPECT_EQ(drawn(single({{1, 2}, {-5, 1}, {6, 0}}).dividedByLinearFactor(single({{1, 1}, {-2, 0}}))),
              "x - 3");
    EXPECT_EQ(drawn(single({{1, 2}, {-4, 0}}).dividedByLinearFactor(single({{1, 1}, {-2, 0}}))), "x + 2");
}

TEST(RationalRoots, LinearFactors) {
    // linearFactors keeps splitting off rational-root factors, and an irreducible remainder such
    // as x² + 1 stays as the last factor. For 2x² + 4x + 2, the common 2 is not pulled out but
    // ends up in the last factor, 2x + 2. A factor is only returned when a split is possible: 2x +
    // 4, 4x² and x² + 1 all give "absent".
    const std::vector<std::pair<Polynomial_XL, std::string>> table{
        {single({{1, 2}, {-5, 1}, {6, 0}}), "(x - 2)(x - 3)"},
        {single({{2, 2}, {4, 1}, {2, 0}}), "(x + 1)(2x + 2)"},
        {single({{1, 3}, {-6, 2}, {11, 1}, {-6, 0}}), "(x - 1)(x - 2)(x - 3)"},
        {single({{1, 3}, {-1, 2}, {1, 1}, {-1, 0}}), "(x - 1)(x^2 + 1)"},
        {single({{1, 2}, {1, 0}}), "absent"},
        {single({{2, 1}, {4, 0}}), "absent"},
        {single({{4, 2}}), "absent"},
    };
    for (const auto& [p, factors] : table)
        EXPECT_EQ(text(p.linearFactors()), factors) << describe(p);
}

TEST(RationalRoots, CanFactorFurther) {
    // x² − 5x + 6 has the rational roots 2 and 3, so it can be factored further.
    EXPECT_TRUE(single({{1, 2}, {-5, 1}, {6, 0}}).canFactorFurther());
    EXPECT_FALSE(single({{1, 2}, {1, 0}}).canFactorFurther());
    EXPECT_FALSE(single({{2, 1}, {4, 0}}).canFactorFurther());
    // Element [1] of extractingCommonFactor is the rewritten polynomial, the common factor times a
    // bracket, and the trinomial in that bracket still factors.
    const auto commonFactor =
        single({{2, 2}, {-10, 1}, {12, 0}}).extractingCommonFactor(true, Color::black)[1];
    EXPECT_TRUE(commonFactor.canFactorFurther());
    // The last group here is the bare constant 2, not a product term pointing at the bracket, so
    // there is nothing left to factor.
    EXPECT_FALSE(Polynomial_XL({group({{1, 2}, {1, 0}}), {term(2, 0)}}).canFactorFurther());
}

TEST(FactorisingLastGroup, FormsOfTheAfterPolynomial) {
    struct Case {
        std::string name;
        Polynomial_XL polynomial;
        std::string after;
        std::string drawn;
    };
    const Polynomial_XL trinomial = single({{2, 2}, {-10, 1}, {12, 0}});
    const Polynomial_XL negative = single({{-2, 2}, {-10, 1}, {-12, 0}});
    // In every case the input's last group points at one trinomial bracket. That bracket is
    // replaced by two linear brackets, and the product term at the end points at both. For "minus
    // one", the input [-1] [x², 5x, 6] [1·F(0,1)·F(1,1)] becomes [-1] [x, 2] [x, 3] with the
    // product term pointing at groups 0, 1 and 2. Any coefficient of the product term, such as the
    // 2 from the common factor, is kept.
    const std::vector<Case> cases{
        {"one group", single({{1, 2}, {-5, 1}, {6, 0}}), "[x, -2] [x, -3] [1·F(0,1)·F(1,1)]",
         "(x - 2)(x - 3)"},
        {"common factor", trinomial.extractingCommonFactor(true, Color::black)[1],
         "[x, -2] [x, -3] [2·F(0,1)·F(1,1)]", "2(x - 2)(x - 3)"},
        {"minus one", single({{-1, 2}, {-5, 1}, {-6, 0}}).extractingMinusOne(),
         "[-1] [x, 2] [x, 3] [1·F(0,1)·F(1,1)·F(2,1)]", "(-1)(x + 2)(x + 3)"},
        {"minus one and common factor",
         negative.extractingMinusOne().extractingCommonFactor(true, Color::black)[1],
         "[-1] [2] [x, 2] [x, 3] [1·F(0,1)·F(1,1)·F(2,1)·F(3,1)]", "(-1)(2)(x + 2)(x + 3)"},
    };
    for (const Case& c : cases) {
        const auto result = c.polynomial.factorisingLastGroup(Color::red);
        // factorisingLastGroup returns a before-and-after pair. The before copy must describe the
        // same as the input, and the after copy must expand to the same value.
        ASSERT_EQ(result.size(), 2u) << c.name;
        EXPECT_EQ(describe(result[0]), describe(c.polynomial)) << c.name;
        EXPECT_EQ(describe(result[1]), c.after) << c.name;
        EXPECT_EQ(drawn(result[1]), c.drawn) << c.name;
        EXPECT_EQ(expanded(result[1]), expanded(c.polynomial)) << c.name;
    }
}

TEST(FactorisingLastGroup, Colours) {
    const auto minusOne = single({{-1, 2}, {-5, 1}, {-6, 0}}).extractingMinusOne();
    const auto result = minusOne.factorisingLastGroup(Color::red);
    // Before: the bracket being split and the factor pointing at it are red.
    EXPECT_EQ(coloursOf(Polynomial_XL({result[0].terms[0]})), std::vector<std::string>{"black"});
    EXPECT_EQ(coloursOf(Polynomial_XL({result[0].terms[1]})), std::vector<std::string>{"red"});
    // In the before copy, the product term's pointer to the −1 group stays black, and only its
    // pointer to the bracket being split turns red.
    EXPECT_EQ(result[0].terms[2][0].factors[0].parenthesis_color, Color::black);
    EXPECT_EQ(result[0].terms[2][0].factors[1].parenthesis_color, Color::red);
    // After: new brackets red, factors below the split black, the product monomial black.
    const Polynomial_XL& after = result[1];
    EXPECT_EQ(coloursOf(Polynomial_XL({after.terms[1]})), std::vector<std::string>{"red"});
    EXPECT_EQ(coloursOf(Polynomial_XL({after.terms[2]})), std::vector<std::string>{"red"});
    // Group 3 of the after copy holds the product term. Its factor 0 points at the −1 group and
    // stays black. Factors 1 and 2 point at the two new brackets and are red, one checked by its
    // exponent colour and the other by its parenthesis colour.
    const Term_XL& root = after.terms[3][0];
    EXPECT_EQ(root.monomial.coefficient.numerator_color, Color::black);
    EXPECT_EQ(root.factors[0].parenthesis_color, Color::black);
    EXPECT_EQ(root.factors[1].exponent_color, Color::red);
    EXPECT_EQ(root.factors[2].parenthesis_color, Color::red);
}

TEST(OrderedFactorisation, BracketOrderFollowsTheSplitOfTheMiddleTerm) {
    struct Case {
        Polynomial_XL polynomial;
        std::string method;
        std::string drawn;
    };
    const Polynomial_XL sixFiveOne = single({{6, 2}, {5, 1}, {1, 0}});
    // The same trinomial can come out with its brackets in either order, depending on the method.
    // For 6x² + 5x + 1, grid and group give (3x + 1)(2x + 1), and guess and check gives (2x +
    // 1)(3x + 1).
    const std::vector<Case> cases{
        {sixFiveOne, "grid or box", "(3x + 1)(2x + 1)"},
        {sixFiveOne, "group", "(3x + 1)(2x + 1)"},
        {sixFiveOne, "guess and check", "(2x + 1)(3x + 1)"},
        {single({{1, 2}, {-5, 1}, {6, 0}}), "group", "(x - 2)(x - 3)"},
        {single({{1, 2}, {-5, 1}, {6, 0}}), "guess and check", "(x - 2)(x - 3)"},
        {single({{2, 2}, {-1, 1}, {-1, 0}}), "grid or box", "(2x + 1)(x - 1)"},
        {single({{6, 2}, {-5, 1}, {-6, 0}}), "grid or box", "(3x + 2)(2x - 3)"},
        {single({{6, 2}, {-5, 1}, {-6, 0}}), "guess and check", "(2x - 3)(3x + 2)"},
        {single({{2, 2}, {-10, 1}, {12, 0}}).extractingCommonFactor(true, Color::black)[1], "grid or box",
         "2(x - 2)(x - 3)"},
    };
    for (const Case& c : cases) {
        const auto result = c.polynomial.orderedFactorisation(Color::red, trinomialMethod(c.method));
        EXPECT_EQ(drawn(result[1]), c.drawn) << describe(c.polynomial) << " by " << c.method;
        EXPECT_EQ(expanded(result[1]), expanded(c.polynomial));
        // The product term keeps its pointers and colours when the brackets change places.
        EXPECT_EQ(describe(Polynomial_XL({result[1].terms.back()})),
                  describe(Polynomial_XL({c.polynomial.factorisingLastGroup(Color::red)[1].terms.back()})));
    }
}

// Every ax² + bx + c with a, b, c in −12…12: a factorisation multiplies out to the trinomial, and a
// trinomial with a rational root always factorises.
TEST(RationalRoots, EveryFactorisationKeepsTheValue) {
    // Counts the trinomials that canFactorFurther accepts, checked at the end so that the sweep
    // cannot pass without exercising the factoring paths.
    int factorised = 0;
    for (std::int64_t a = -12; a <= 12; ++a) {
        for (std::int64_t b = -12; b <= 12; ++b) {
            for (std::int64_t c = -12; c <= 12; ++c) {
                // a = 0 is skipped, so every case is a real quadratic.
                if (a == 0)
                    continue;
                const Polynomial_XL trinomial = single({{a, 2}, {b, 1}, {c, 0}});
                const std::string value = expanded(trinomial);
                const std::string name = value;

                // A rational root exists when b² − 4ac is a perfect square.
                const std::int64_t discriminant = b * b - 4 * a * c;
                const auto root = exactSquareRoot(discriminant);
                const bool hasRationalRoot = root.has_value();
                // With b = c = 0 only ax² remains, which linearFactors reports as "absent", like
                // 4x², so it is exempt from the must-factor check.
                const bool isBinomialWithoutConstant = c == 0 && b == 0;

                const auto factors = trinomial.linearFactors();
                if (factors) {
                    // Rebuilds a product polynomial from the first group of each factor and a
                    // final term 1 that points at every group with exponent 1, so that the factors
                    // can be expanded and compared with the trinomial.
                    Polynomial_XL product;
                    for (const Polynomial_XL& f : *factors)
                        product.terms.push_back(f.terms.front());
                    std::vector<Factor> pointers;
                    for (std::size_t i = 0; i < factors->size(); ++i)
                        pointers.emplace_back(i, 1);
                    product.terms.push_back({term(1, 0, pointers)});
                    ASSERT_EQ(expanded(product), value) << name;
                }
                if (hasRationalRoot && !isBinomialWithoutConstant) {
                    ASSERT_TRUE(factors.has_value()) << name << " has a rational root";
                    ASSERT_TRUE(trinomial.canFactorFurther()) << name;
                }
                if (!hasRationalRoot) {
                    ASSERT_FALSE(factors.has_value()) << name;
                }

                // Each of the three trinomial methods must give brackets that multiply back to the
                // trinomial.
                if (trinomial.canFactorFurther()) {
                    ++factorised;
                    for (const char* method : {"grid or box", "group", "guess and check"}) {
                        ASSERT_EQ(
                            expanded(trinomial.orderedFactorisation(Color::red, trinomialMethod(method))[1]),
                            value)
                            << name << " by " << method;
                    }
                    // The same after the common factor (with its sign) is taken out first, as the
                    // trinomial front end does.
                    if (trinomial.commonFactorTerm()) {
                        const auto common = trinomial.extractingCommonFactor(true, Color::black)[1];
                        if (common.canFactorFurther()) {
                            ASSERT_EQ(expanded(common.orderedFactorisation(Color::red,
                                                                           TrinomialMethod::grid_or_box)[1]),
                                      value)
                                << name;
                        }
                    }
                    // The −1 form is checked for every factorable trinomial, including those with
                    // a positive lead.
                    const auto minusOne = trinomial.extractingMinusOne();
                    ASSERT_EQ(expanded(minusOne.factorisingLastGroup(Color::red)[1]), value) << name;
                }
            }
        }
    }
    // Well over 1000 of the 15,000 nonzero-a trinomials must factor.
    EXPECT_GT(factorised, 1000);
}
