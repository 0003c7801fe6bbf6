/*
 * Checks the label lists L_menu offers for style, method, technique and relation. Each label must
 * stand in menu order and map back to its case through fromRawValue. The style menu must leave out
 * the decimal style, and each list must be built only once. The labels must be made of the exact
 * Unicode characters.
 */
#include "linear_forms/L_menu.h"

#include "algebra/Enumerations.h"
#include "algebra/Vocabulary.h"

#include <gtest/gtest.h>

namespace {

using linear_forms::L_menu;

TEST(MenuTest, LabelsStandInMenuOrderAndMapBackToTheirCases) {
    using namespace algebra;
    // The braces build a full vector, so both the order and the count of labels are checked, not
    // only membership.
    EXPECT_EQ(L_menu::style(), (std::vector<std::string>{"show as ˣ∕₃", "show as ¹∕₃ x"}));
    EXPECT_EQ(fromRawValue<Style>(L_menu::style()[0]), Style::rational_fraction);
    EXPECT_EQ(fromRawValue<Style>(L_menu::style()[1]), Style::fraction);

    EXPECT_EQ(L_menu::method(), (std::vector<std::string>{"smart", "standard"}));
    EXPECT_EQ(fromRawValue<Method>(L_menu::method()[0]), Method::smart);
    EXPECT_EQ(fromRawValue<Method>(L_menu::method()[1]), Method::standard);

    EXPECT_EQ(L_menu::technique(), (std::vector<std::string>{"transpose", "balance"}));
    EXPECT_EQ(fromRawValue<Technique>(L_menu::technique()[0]), Technique::transpose);
    EXPECT_EQ(fromRawValue<Technique>(L_menu::technique()[1]), Technique::balance);

    EXPECT_EQ(L_menu::relation(), (std::vector<std::string>{"=", "<", ">", "≤", "≥"}));
    // This works only because the Relation cases are numbered 0 to 4 in the same order as the five
    // labels, so index i and the case cast from i must agree.
    for (std::size_t i = 0; i < L_menu::relation().size(); ++i)
        EXPECT_EQ(fromRawValue<Relation>(L_menu::relation()[i]), static_cast<Relation>(i)) << i;
}

TEST(MenuTest, TheStyleMenuOffersNoDecimalStyleAndEachListIsBuiltOnce) {
    for (const auto& label : L_menu::style())
        EXPECT_NE(algebra::fromRawValue<algebra::Style>(label), algebra::Style::decimal);
    // Equal addresses show that each call returns a reference to one stored vector rather than
    // building a new one.
    EXPECT_EQ(&L_menu::style(), &L_menu::style());
    EXPECT_EQ(&L_menu::relation(), &L_menu::relation());
}

TEST(MenuTest, LabelsUseTheExactCharacters) {
    // U+02E3, U+2215, U+2083; U+00B9; U+2264, U+2265.
    EXPECT_EQ(L_menu::style()[0], "show as \u02E3\u2215\u2083");
    // Written with escapes, so the test does not depend on how this source file's literal
    // characters are encoded.
    EXPECT_EQ(L_menu::style()[1], "show as \u00B9\u2215\u2083 x");
    EXPECT_EQ(L_menu::relation()[3], "\u2264");
    EXPECT_EQ(L_menu::relation()[4], "\u2265");
}

} // namespace
