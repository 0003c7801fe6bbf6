/*
 * Tests the parsers that turn screen entries into algebra. readWholeNumber accepts an optional
 * sign and digits within the 64-bit range. trinomialFromEntries and binomialFromEntries build a
 * one-group polynomial from the first cell, and a direction marker sets the order of the
 * exponents. methodFromChoice and firstChoice pull out a chosen option. The describe helper prints
 * each polynomial as text, so every expectation is a string comparison.
 */
#include "screens/ScreenEntries.h"

#include <gtest/gtest.h>

namespace {

using screens::EntryList;

// "3x^2 + -7x^1 + 2x^0" style: every term of the single group, in order.
std::string describe(const algebra::Polynomial_XL& polynomial) {
    // Each group prints between brackets, and each term prints as numerator/denominator, then the
    // variable, then ^exponent, so an unreduced coefficient would show.
    std::string text;
    for (const auto& group : polynomial.terms) {
        text += "[";
        for (const auto& term : group) {
            const auto& m = term.monomial;
            text += " " + std::to_string(m.coefficient.numerator) + "/" +
                    std::to_string(m.coefficient.denominator) + std::string(1, m.variable) + "^" +
                    std::to_string(m.exponent);
            // Factors are only flagged, not printed, so any term that unexpectedly carries factors
            // still changes the text and fails the comparison.
            if (!term.factors.empty()) {
                text += "*F";
            }
        }
        text += " ]";
    }
    return text;
}

TEST(ReadWholeNumber, ReadsAnOptionalSignAndDigitsOnly) {
    struct Case {
        std::string text;
        std::optional<std::int64_t> value;
    };
    // The bounds cases pin the 64-bit range: INT64_MAX and INT64_MIN parse, and one past either
    // end is rejected. Any whitespace, a doubled sign or a lone sign gives nothing.
    const Case cases[] = {
        {"0", 0},
        {"-0", 0},
        {"7", 7},
        {"-7", -7},
        {"99", 99},
        {"+5", 5},
        {"007", 7},
        {"", {}},
        {"-", {}},
        {"+", {}},
        {"+-5", {}},
        {"--5", {}},
        {" 5", {}},
        {"5 ", {}},
        {"5a", {}},
        {"x", {}},
        {"1.5", {}},
        {"➘", {}},
        {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", {}},
        {"-9223372036854775808", INT64_MIN},
        {"-9223372036854775809", {}},
    };
    for (const auto& c : cases) {
        // The quoted text names the failing case, since an empty or blank input would otherwise
        // print invisibly.
        EXPECT_EQ(screens::readWholeNumber(c.text), c.value) << "'" << c.text << "'";
    }
}

TEST(TrinomialFromEntries, ReadsTheCellInDisplayOrderByItsMarker) {
    struct Case {
        EntryList inputs;
        std::string expected;
    };
    // With "➘" the first entry takes exponent 2 and the exponents descend. With "➚" they ascend.
    // "-0" becomes 0/1. In the five-entry case the cell holds both markers and the result ascends,
    // and the second cell is ignored.
    const Case cases[] = {
        {{{{"2", "-7", "3", "➘"}}}, "[ 2/1x^2 -7/1x^1 3/1x^0 ]"},
        {{{{"2", "-7", "3", "➚"}}}, "[ 2/1x^0 -7/1x^1 3/1x^2 ]"},
        {{{{"0", "0", "0", "➘"}}}, "[ 0/1x^2 0/1x^1 0/1x^0 ]"},
        {{{{"1", "-0", "6", "➘"}}}, "[ 1/1x^2 0/1x^1 6/1x^0 ]"},
        {{{{"1", "5", "6", "➘", "➚"}}, {{"9"}}}, "[ 1/1x^0 5/1x^1 6/1x^2 ]"},
    };
    for (const auto& c : cases) {
        auto polynomial = screens::trinomialFromEntries(c.inputs);
        ASSERT_TRUE(polynomial);
        EXPECT_EQ(describe(*polynomial), c.expected);
    }
}

TEST(TrinomialFromEntries, AnEntryThatIsNoWholeNumberGivesNothing) {
    // The inputs cover no cells, an empty cell, a cell with three entries, an empty entry, a
    // letter, and a value beyond 64 bits.
    const EntryList cases[] = {
        {},
        {{}},
        {{{}}},
        {{{"1", "2", "➘"}}},
        {{{"1", "", "3", "➘"}}},
        {{{"1", "2", "x", "➘"}}},
        {{{"1", "99999999999999999999", "3", "➘"}}},
    };
    for (const auto& inputs : cases) {
        EXPECT_FALSE(screens::trinomialFromEntries(inputs));
    }
}

TEST(BinomialFromEntries, ChoosesTheExponentsByFormAndOrder) {
    struct Case {
        std::string form;
        EntryList inputs;
        std::string expected;
    };
    // Only the exact spaced forms " ax² + b " (exponents 2 and 0) and " ax² + bx " (2 and 1) pick
    // quadratic exponents. "ax² + b" without the spaces falls back to 1 and 0, like " ax + b ". A
    // marker other than "➘", here "?", gives ascending order.
    const Case cases[] = {
        {" ax² + b ", {{{"4", "-9", "➘"}}}, "[ 4/1x^2 -9/1x^0 ]"},
        {" ax² + b ", {{{"4", "-9", "➚"}}}, "[ 4/1x^0 -9/1x^2 ]"},
        {" ax² + bx ", {{{"3", "6", "➘"}}}, "[ 3/1x^2 6/1x^1 ]"},
        {" ax² + bx ", {{{"3", "6", "➚"}}}, "[ 3/1x^1 6/1x^2 ]"},
        {" ax + b ", {{{"2", "-4", "➘"}}}, "[ 2/1x^1 -4/1x^0 ]"},
        {" ax + b ", {{{"2", "-4", "➚"}}}, "[ 2/1x^0 -4/1x^1 ]"},
        {"ax² + b", {{{"2", "-4", "➘"}}}, "[ 2/1x^1 -4/1x^0 ]"},
        {" ax² + b ", {{{"0", "0", "➘"}}}, "[ 0/1x^2 0/1x^0 ]"},
        {" ax² + b ", {{{"4", "-9", "?"}}}, "[ 4/1x^0 -9/1x^2 ]"},
    };
    for (const auto& c : cases) {
        auto polynomial = screens::binomialFromEntries(c.inputs, c.form);
        ASSERT_TRUE(polynomial) << c.form;
        EXPECT_EQ(describe(*polynomial), c.expected) << c.form;
    }
    // Too few entries, a word in place of a number, and no cells at all each give nothing.
    EXPECT_FALSE(screens::binomialFromEntries({{{"4"}}}, " ax² + b "));
    EXPECT_FALSE(screens::binomialFromEntries({{{"4", "nine", "➘"}}}, " ax² + b "));
    EXPECT_FALSE(screens::binomialFromEntries({}, " ax² + b "));
}

// Code points are dropped, not bytes: "²ab²" loses its two-byte ² at each end. Fewer than two
// characters gives nothing, and exactly two gives an empty string. firstChoice returns the first
// entry of the first cell, or nothing when either is missing.
TEST(MethodFromChoice, DropsTheFirstAndLastCharacter) {
    EXPECT_EQ(screens::methodFromChoice(" grid or box "), "grid or box");
    EXPECT_EQ(screens::methodFromChoice(" group "), "group");
    EXPECT_EQ(screens::methodFromChoice(" guess and check "), "guess and check");
    EXPECT_EQ(screens::methodFromChoice("ab"), "");
    EXPECT_EQ(screens::methodFromChoice("²ab²"), "ab") << "characters, not bytes";
    EXPECT_FALSE(screens::methodFromChoice("a"));
    EXPECT_FALSE(screens::methodFromChoice(""));
    EXPECT_EQ(screens::firstChoice({{" group "}}), " group ");
    EXPECT_FALSE(screens::firstChoice({}));
    EXPECT_FALSE(screens::firstChoice({{}}));
}

} // namespace
