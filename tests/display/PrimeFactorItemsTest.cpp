/*
 * Tests for primeFactorsItem and colouredFactorsItem. They turn a prime factorisation into a
 * left-nested chain of "∙" joins, each factor being a "^" join of base and exponent, or a bare
 * integer when the exponent is 1.
 */
#include "display/PrimeFactorItems.h"

#include "display/ItemBuilders.h"
#include "support/Flatten.h"

#include <gtest/gtest.h>

namespace display {
namespace {

using algebra::Color;

TEST(PrimeFactorItems, CompositeNumberInOneColour) {
    // 360 = 2^3 ∙ 3^2 ∙ 5
    const std::optional<algebra::PrimeFactorisation> factors = algebra::primeFactors(360);
    ASSERT_TRUE(factors.has_value());
    const DisplayItem item = primeFactorsItem(*factors, Color::red);
    EXPECT_EQ(support::flatten(item), "{red:2^3} ∙ {red:3^2} ∙ {red:5}");
    // The inner dot join pairs 2^3 with 3^2 and the outer one adds 5. The power joins and their
    // integers take red, while the dot joins use joinItems' default colour.
    const DisplayItem expected = joinItems(
        "∙",
        joinItems("∙", joinItems("^", integerItem(2, Color::red), integerItem(3, Color::red), Color::red),
                  joinItems("^", integerItem(3, Color::red), integerItem(2, Color::red), Color::red)),
        integerItem(5, Color::red));
    EXPECT_EQ(item, expected);
}

TEST(PrimeFactorItems, PowersInTheColourAndDotsInBlack) {
    const DisplayItem item = primeFactorsItem({{2, 3}, {3, 1}}, Color::red);
    EXPECT_EQ(support::flatten(item), "{red:2^3} ∙ {red:3}");
    // Exponent 1 writes only the base. The outer dot join ends with a black colour row and the tag
    // "anon".
    EXPECT_EQ(item.back(), (ItemRow{"join_tag", "anon"}));
    EXPECT_EQ(item[item.size() - 2], (ItemRow{"join_color", "black"}));
}

TEST(PrimeFactorItems, AlternatingColours) {
    // The colours alternate from the first factor: 2 red, 3 blue, 5 red.
    EXPECT_EQ(support::flatten(primeFactorsItem({{2, 1}, {3, 1}, {5, 1}}, Color::red, Color::blue)),
              "{red:2} ∙ {blue:3} ∙ {red:5}");
    EXPECT_EQ(support::flatten(primeFactorsItem(*algebra::primeFactors(360), Color::red, Color::blue)),
              "{red:2^3} ∙ {blue:3^2} ∙ {red:5}");
}

TEST(PrimeFactorItems, ColouredFactorsAndEmptyList) {
    EXPECT_EQ(colouredFactorsItem({{{7, 1}, Color::green}}), integerItem(7, Color::green));
    // An empty list gives an empty message rather than no item.
    EXPECT_EQ(colouredFactorsItem({}), messageItem(""));
}

} // namespace
} // namespace display
