/*
 * Checks how algebra values become display items: the polynomial, monomial, rational and equation
 * overloads of displayItem, plus coefficientItem, groupItem, termText and decimalStyleText. The
 * plain and product helpers build terms, and product terms point at other groups by index through
 * their factors. Most tests compare the text from support::flatten, where coloured text shows as
 * {colour:text}. Some compare the exact rows that joinItems, messageItem and signedRationalItem
 * build. Broken input is expected to give the text "unexpected error" rather than throw, and only
 * numerator overflow throws. The locale test changes LC_NUMERIC for the whole process and puts it
 * back before it asserts.
 */
#include "display/AlgebraItems.h"

#include "display/ItemBuilders.h"
#include "display/ItemText.h"
#include "support/Flatten.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace display {
namespace {

using algebra::Color;
using algebra::Factor;
using algebra::Monomial;
using algebra::Polynomial_XL;
using algebra::Rational;
using algebra::Style;
using algebra::Term_XL;

// Builds a term with no factors, holding n/d·x^e. Only the numerator takes the given colour; the
// denominator and slash stay black.
Term_XL plain(std::int64_t n, std::uint64_t e, std::int64_t d = 1, Color numC = Color::black) {
    return Term_XL(Monomial(Rational(n, d, numC, Color::black, Color::black), e, 'x'), {});
}

// Builds a term whose factors point at other groups by index. The coefficient n/d and the power
// x^e are drawn in front of the brackets.
Term_XL product(std::int64_t n, std::uint64_t e, std::vector<Factor> factors, std::int64_t d = 1) {
    return Term_XL(Monomial(Rational(n, d), e, 'x'), std::move(factors));
}

// (x + 2)(x + 3) with the groups [x, 2], [x, 3] and the product term in the last group.
Polynomial_XL twoBrackets(Color bracket = Color::black) {
    return Polynomial_XL({{plain(1, 1), plain(2, 0)},
                          {plain(1, 1), plain(3, 0)},
                          {product(1, 0, {Factor(0, 1, bracket, Color::black), Factor(1, 1)})}});
}

// The sign of each later term becomes the join symbol, drawn as "−" in that term's numerator
// colour, and the numerator is shown without its sign. A coefficient of 1 leaves an empty message
// glued to x² with "🖇".
TEST(PolynomialItem, TrinomialJoinsItsTermsWithTheNumeratorColours) {
    const Polynomial_XL p({{plain(1, 2), plain(-5, 1, 1, Color::red), plain(6, 0, 1, Color::blue)}});
    const DisplayItem item = displayItem(p);
    EXPECT_EQ(support::flatten(item), "x² {red:− 5}x {blue:+ 6}");
    const DisplayItem expected =
        joinItems("+",
                  joinItems("−", joinItems("🖇", messageItem(""), messageItem("x²")),
                            joinItems("🖇", messageItem("5", Color::red), messageItem("x")), Color::red),
                  messageItem("6", Color::blue), Color::blue);
    EXPECT_EQ(item, expected);
}

TEST(PolynomialItem, EachStyle) {
    const Polynomial_XL p({{plain(1, 2, 3), plain(-5, 1, 2), plain(4, 0)}});
    EXPECT_EQ(support::flatten(displayItem(p, Style::fraction)), "1⁄3x² − 5⁄2x + 4");
    EXPECT_EQ(support::flatten(displayItem(p, Style::rational_fraction)), "x²/3 − 5x/2 + 4");
    EXPECT_EQ(support::flatten(displayItem(p)), "x²/3 − 5x/2 + 4");
    // Decimal style keeps 8 significant digits, so 1/3 becomes 0.33333333.
    EXPECT_EQ(support::flatten(displayItem(p, Style::decimal)), "0.33333333x² − 2.5x + 4");

    // The rows of the first term in each style.
    EXPECT_EQ(coefficientItem(p.terms[0][0].monomial, Style::fraction),
              joinItems("🖇", signedRationalItem(1, 3), messageItem("x²")));
    // In rational_fraction the whole glued x² sits over the denominator, instead of the
    // coefficient coming first as in fraction style.
    EXPECT_EQ(coefficientItem(p.terms[0][0].monomial, Style::rational_fraction),
              joinItems("/", joinItems("🖇", messageItem(""), messageItem("x²")), messageItem("3")));
    EXPECT_EQ(coefficientItem(p.terms[0][0].monomial, Style::decimal),
              joinItems("🖇", messageItem("0.33333333"), messageItem("x²")));
}

TEST(PolynomialItem, ProductForms) {
    EXPECT_EQ(support::flatten(displayItem(twoBrackets())), "(x + 2)(x + 3)");
    EXPECT_EQ(support::flatten(displayItem(twoBrackets(Color::red))), "{red:(}x + 2{red:)}(x + 3)");
    // A leading empty message before the first bracket.
    const DisplayItem item = displayItem(twoBrackets());
    EXPECT_EQ(item[1], (ItemRow{"message", ""}));

    // One factor with power 1 and coefficient 1 draws the group with no brackets.
    const Polynomial_XL single({{plain(1, 1), plain(2, 0)}, {product(1, 0, {Factor(0, 1)})}});
    EXPECT_EQ(support::flatten(displayItem(single)), "x + 2");
    const Polynomial_XL squared(
        {{plain(1, 1), plain(2, 0)}, {product(1, 0, {Factor(0, 2, Color::black, Color::red)})}});
    EXPECT_EQ(support::flatten(displayItem(squared)), "(x + 2)^{red:2}");

    const Polynomial_XL minusFirst({{plain(1, 1), plain(2, 0)}, {product(-1, 0, {Factor(0, 1)})}});
    EXPECT_EQ(support::flatten(displayItem(minusFirst)), "-(x + 2)");
    const Polynomial_XL minusSecond(
        {{plain(1, 1), plain(2, 0)}, {plain(1, 1), product(-1, 0, {Factor(0, 1)})}});
    EXPECT_EQ(support::flatten(displayItem(minusSecond)), "x − (x + 2)");

    const Polynomial_XL coefficient({{plain(1, 1), plain(2, 0)}, {product(3, 2, {Factor(0, 1)})}});
    const DisplayItem withCoefficient = displayItem(coefficient);
    EXPECT_EQ(support::flatten(withCoefficient), "3x²(x + 2)");
    std::vector<std::string> texts;
    // Collects only non-empty message rows. The brackets and the "+" do not show up here, while
    // the coefficient 3, the x and the ² each get their own row.
    for (const ItemRow& row : withCoefficient) {
        if (row[0] == "message" && !row[1].empty()) {
            texts.push_back(row[1]);
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"3", "x", "²", "x", "2"}));

    const Polynomial_XL half({{plain(1, 1), plain(1, 0)}, {product(1, 0, {Factor(0, 1)}, 2)}});
    EXPECT_EQ(support::flatten(displayItem(half)), "⟨x + 1⟩/2");
    EXPECT_EQ(support::flatten(displayItem(half, Style::fraction)), "1⁄2(x + 1)");
    const Polynomial_XL minusHalf({{plain(1, 1), plain(1, 0)}, {product(-1, 0, {Factor(0, 1)}, 2)}});
    EXPECT_EQ(support::flatten(displayItem(minusHalf, Style::fraction)), "-1⁄2(x + 1)");
    EXPECT_EQ(support::flatten(displayItem(minusHalf)), "-(x + 1)/2");
}

TEST(PolynomialItem, UnexpectedErrorInsteadOfFailing) {
    const std::string error = "unexpected error";
    // An empty polynomial, a factor that points at group 5, groups 0 and 1 that point at each
    // other, and groupItem index 7 on a three-group polynomial all flatten to the same error text.
    EXPECT_EQ(support::flatten(displayItem(Polynomial_XL())), error);
    const Polynomial_XL dangling({{product(1, 0, {Factor(5, 1)})}});
    EXPECT_EQ(support::flatten(displayItem(dangling)), error);
    const Polynomial_XL cycle(
        {{plain(1, 1), product(1, 0, {Factor(1, 1)})}, {product(2, 0, {Factor(0, 1)})}});
    EXPECT_EQ(support::flatten(displayItem(cycle)), error);
    EXPECT_EQ(support::flatten(groupItem(twoBrackets(), 7, Style::fraction)), error);
    // An empty group gives an item with no rows; as a bracket it is drawn empty.
    const Polynomial_XL emptyGroup({{}, {product(1, 0, {Factor(0, 2)})}});
    EXPECT_TRUE(groupItem(emptyGroup, 0, Style::fraction).empty());
    EXPECT_EQ(support::flatten(displayItem(emptyGroup)), "()^2");
    // A term of 1 that stands for its one factor stands for an empty group as nothing: no rows when it
    // is the whole polynomial, an empty message when something is joined to it.
    const Polynomial_XL bareEmpty({{}, {product(1, 0, {Factor(0, 1)})}});
    EXPECT_TRUE(displayItem(bareEmpty).empty());
    const Polynomial_XL bareEmptyPlusTwo({{}, {product(1, 0, {Factor(0, 1)}), plain(2, 0)}});
    EXPECT_EQ(displayItem(bareEmptyPlusTwo), joinItems("+", messageItem(""), messageItem("2")));
}

TEST(PolynomialItem, NoAbsoluteValueOfTheMostNegativeNumerator) {
    const Polynomial_XL p({{plain(1, 1), plain(INT64_MIN, 0)}});
    EXPECT_THROW(displayItem(p), algebra::OverflowError);
    const Polynomial_XL first({{plain(INT64_MIN, 0)}});
    EXPECT_EQ(support::flatten(displayItem(first)), "-9223372036854775808");
}

TEST(CoefficientItem, OneThirdAndMinusXSquared) {
    const Monomial third(Rational(1, 3), 1);
    EXPECT_EQ(support::flatten(coefficientItem(third, Style::fraction)), "1⁄3x");
    EXPECT_EQ(support::flatten(coefficientItem(third, Style::rational_fraction)), "x/3");
    EXPECT_EQ(support::flatten(coefficientItem(third, Style::decimal)), "0.33333333x");
    EXPECT_EQ(support::flatten(coefficientItem(Monomial(Rational(-1, 3), 1), Style::rational_fraction)),
              "-x/3");
    EXPECT_EQ(coefficientItem(Monomial(Rational(-1, 1), 2), Style::decimal),
              joinItems("🖇", messageItem("-"), messageItem("x²")));
    EXPECT_EQ(coefficientItem(Monomial(Rational(2, 2), 1), Style::fraction), messageItem("x"));
    EXPECT_EQ(support::flatten(coefficientItem(Monomial(Rational(2, 1), 12), Style::fraction)), "2x...");
}

TEST(RationalItem, FlagAndStyles) {
    const Rational four(4, 1);
    EXPECT_EQ(displayItem(four), messageItem("4"));
    // With the flag set, a denominator of 1 is still shown in rational_fraction. Without it, 4
    // stays a single message.
    EXPECT_EQ(displayItem(four, true, Style::rational_fraction),
              joinItems("/", messageItem("4"), messageItem("1")));
    // The three colours go to the numerator, denominator and slash, in that order. In fraction
    // style the sign takes the numerator colour.
    const Rational r(-3, 4, Color::red, Color::blue, Color::green);
    EXPECT_EQ(displayItem(r, false, Style::fraction),
              signedRationalItem(-3, 4, Color::red, Color::red, Color::blue, Color::green));
    EXPECT_EQ(support::flatten(displayItem(r, false, Style::rational_fraction)), "{red:-3}{green:/}{blue:4}");
    EXPECT_EQ(displayItem(Rational(1, 8), false, Style::decimal), messageItem("0.125"));
    // Decimal style prints 1/0 as "inf", as %g does.
    EXPECT_EQ(displayItem(Rational(1, 0), false, Style::decimal), messageItem("inf"));
}

TEST(EquationItem, SidesJoinedByTheRelation) {
    const Polynomial_XL lhs({{plain(1, 1), plain(2, 0)}});
    const Polynomial_XL rhs({{plain(5, 0)}});
    // The relation symbol takes the equation's colour and is spaced like a join.
    const algebra::Polynomial_Equation_XL equation(lhs, rhs, algebra::Relation::less_than_or_equal_to,
                                                   Color::blue);
    EXPECT_EQ(support::flatten(displayItem(equation, Style::rational_fraction)), "x + 2 {blue:≤} 5");
    const algebra::Polynomial_Equation_XL oneSided(lhs, Polynomial_XL(), algebra::Relation::equal_to);
    // An empty right-hand side makes the whole equation the error message.
    EXPECT_EQ(displayItem(oneSided, Style::fraction), messageItem("unexpected error"));
}

TEST(TermText, Table) {
    struct Case {
        std::int64_t c, e;
        bool full;
        std::string text;
    };
    // Positive terms get an explicit '+'. A coefficient of ±1 is dropped unless full is set. Power
    // 0 drops the variable, and a zero coefficient still prints as "+0".
    const Case cases[] = {
        {-1, 0, false, "-1"}, {1, 1, false, "+x"},      {1, 1, true, "+1x"},  {-3, 2, false, "-3x²"},
        {0, 1, false, "+0x"}, {2, 12, false, "+2x..."}, {-1, 1, false, "-x"}, {-1, 1, true, "-1x"},
        {5, 0, false, "+5"},  {0, 0, false, "+0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(termText(c.c, c.e, "x", c.full), c.text);
    }
    EXPECT_EQ(termText(-1, 2, "y"), "-y²");
}

TEST(DecimalStyle, MatchesPrintfInTheCLocale) {
    // These values cover the points where %.8g switches to exponent form (1e-7, 1e20), plus zero
    // and negatives.
    for (double x : {1.0 / 3.0, 2.5, 1e-7, 123456789.0, -0.5, 1e20, 100.0, 0.0, -2.0 / 3.0}) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.8g", x);
        EXPECT_EQ(decimalStyleText(x), expected);
    }
}

TEST(DecimalStyle, IgnoresTheProcessLocale) {
    // The name is copied into a std::string because later setlocale calls may overwrite the buffer
    // it points to. A null return falls back to "C".
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
#ifdef ZAVONTILE_TEST_LOCPATH
    // The build compiles a decimal-comma locale here; installed locales are found as well.
    if (std::getenv("LOCPATH") == nullptr) {
        setenv("LOCPATH", ZAVONTILE_TEST_LOCPATH, 0);
    }
#endif
    // A failed setlocale leaves the locale unchanged, so a skip here needs no restore.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr &&
        std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    const std::string text = decimalStyleText(2.5);
    // The locale is restored before the check, so tests that run later see the saved locale
    // whatever the result is.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(text, "2.5");
}

} // namespace
} // namespace display
