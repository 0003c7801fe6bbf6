/*
 * Checks the raw values of the algebra enumerations and the parsers behind them. Most raw values
 * are display texts or letters, and fromRawValue accepts only the exact raw value, returning
 * nothing otherwise. The two text readers, trinomialMethod and termOrder, fall back to a default
 * instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "algebra/Defaults.h"
#include "algebra/Enumerations.h"

using namespace algebra;

TEST(Enumerations, TextRawValuesRoundTrip) {
    EXPECT_EQ(rawValue(Method::smart), "smart");
    EXPECT_EQ(fromRawValue<Method>("standard"), Method::standard);
    EXPECT_EQ(rawValue(Style::fraction), "show as ¹∕₃ x");
    EXPECT_EQ(rawValue(Style::rational_fraction), "show as ˣ∕₃");
    EXPECT_EQ(fromRawValue<Style>("show as decimal"), Style::decimal);
    EXPECT_EQ(fromRawValue<Technique>("transpose"), Technique::transpose);
    EXPECT_EQ(rawValue(Status::infinite), "TRUE, solution is all values of variable");
    EXPECT_EQ(fromRawValue<Status>("FALSE, no solution"), Status::none);
    EXPECT_EQ(rawValue(Quadratic_status::irrational_distinct), "distinct irrational solutions");
    EXPECT_EQ(fromRawValue<Quadratic_status>("no solution"), Quadratic_status::none);
    EXPECT_EQ(rawValue(Quadratic_method::complete_the_square), "complete the square");
    // The case identifier is not its raw value, so it does not parse.
    EXPECT_EQ(fromRawValue<Quadratic_method>("complete_the_square"), std::nullopt);
    EXPECT_EQ(fromRawValue<Style>("fraction"), std::nullopt);
}

TEST(Enumerations, CategoryHasIntegerRawValues) {
    EXPECT_EQ(rawValue(Category::error), -1);
    EXPECT_EQ(rawValue(Category::cubic), 3);
    // Category raw values are the integers −1 to 3, and each of them round-trips; values outside
    // that range are rejected.
    for (std::int64_t raw = -1; raw <= 3; ++raw)
        EXPECT_EQ(rawValue(*fromRawValue<Category>(raw)), raw);
    EXPECT_EQ(fromRawValue<Category>(4), std::nullopt);
    EXPECT_EQ(fromRawValue<Category>(-2), std::nullopt);
}

TEST(Enumerations, VariableLetters) {
    EXPECT_EQ(rawValue(Var::x), 'x');
    EXPECT_EQ(rawValue(Var::y), 'y');
    EXPECT_EQ(rawValue(Var::z), 'z');
    // Var raw values are characters, but fromRawValue reads them from a one-letter string.
    EXPECT_EQ(fromRawValue<Var>("z"), Var::z);
    EXPECT_EQ(fromRawValue<Var>("w"), std::nullopt);
}

TEST(Defaults, OneReadAsStyleIsRationalFraction) {
    EXPECT_EQ(defaultOne(), 1);
    EXPECT_FALSE(defaultFalse());
    // The default 1, read as a Style, selects rational_fraction.
    EXPECT_EQ(static_cast<Style>(defaultOne()), Style::rational_fraction);
}

// The trinomial method and the term order travel as texts; each is read in one place, where a text
// that names no case falls back (to inspection, to ascending) instead of failing.
TEST(Enumerations, TrinomialMethodAndTermOrderReadTheirTextsOnce) {
    // The match is exact, so case, extra spaces and the empty text all fall back to inspection.
    const std::vector<std::pair<std::string, TrinomialMethod>> methods{
        {"grid or box", TrinomialMethod::grid_or_box},         {"group", TrinomialMethod::group},
        {"guess and check", TrinomialMethod::guess_and_check}, {"inspection", TrinomialMethod::inspection},
        {"Inspection", TrinomialMethod::inspection},           {" group ", TrinomialMethod::inspection},
        {"grid or  box", TrinomialMethod::inspection},         {"", TrinomialMethod::inspection},
    };
    for (const auto& [text, method] : methods)
        EXPECT_EQ(trinomialMethod(text), method) << "\"" << text << "\"";
    for (const auto method : {TrinomialMethod::grid_or_box, TrinomialMethod::group,
                              TrinomialMethod::guess_and_check, TrinomialMethod::inspection})
        EXPECT_EQ(fromRawValue<TrinomialMethod>(rawValue(method)), method);
    EXPECT_EQ(fromRawValue<TrinomialMethod>("box"), std::nullopt);

    // Only "➘" selects descending; any other text reads as ascending.
    EXPECT_EQ(termOrder("➘"), TermOrder::descending);
    EXPECT_EQ(termOrder("➚"), TermOrder::ascending);
    EXPECT_EQ(termOrder("x"), TermOrder::ascending);
    EXPECT_EQ(rawValue(TermOrder::descending), "➘");
    EXPECT_EQ(fromRawValue<TermOrder>("➚"), TermOrder::ascending);
    // The raw-value parser rejects the empty text, where termOrder would fall back.
    EXPECT_EQ(fromRawValue<TermOrder>(""), std::nullopt);
}
