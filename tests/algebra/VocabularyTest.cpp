/*
 * Checks the shared enumerations and constants. Each Color, Relation, Font and Tag converts to its
 * raw value and back, and fromRawValue accepts only the exact raw text or number, returning
 * nullopt otherwise. Relations can be flipped or negated. Tags also encode three small indices
 * into a view tag number and decode them again, throwing OverflowError when the number does not
 * fit. The layout and metric constants and the order of the Metric fields are pinned to exact
 * values.
 */
#include <gtest/gtest.h>

#include "algebra/Checked.h"
#include "algebra/Vocabulary.h"

using namespace algebra;

TEST(Colour, RawValuesRoundTripInDeclarationOrder) {
    const std::vector<std::pair<Color, std::string>> table{
        {Color::invisible, "invisible"},
        {Color::white, "white"},
        {Color::clear, "clear"},
        {Color::black, "black"},
        {Color::light_gray, "light gray"},
        {Color::gray, "gray"},
        {Color::dark_gray, "dark gray"},
        {Color::red, "red"},
        {Color::blue, "blue"},
        {Color::green, "green"},
        {Color::cyan, "cyan"},
        {Color::brown, "brown"},
        {Color::magenta, "magenta"},
    };
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto& [colour, raw] = table[i];
        // A colour's underlying value is its position in the declaration, so reordering the
        // enumeration changes the stored values.
        EXPECT_EQ(static_cast<std::size_t>(colour), i);
        EXPECT_EQ(rawValue(colour), raw);
        EXPECT_EQ(fromRawValue<Color>(raw), colour);
    }
}

TEST(Colour, OnlyExactNamesParse) {
    // Raw colour names use spaces and lower case; underscores, capitals and other spellings fail.
    for (const char* text : {"light_gray", "Light gray", "dark_gray", "Red", "", "grey"}) {
        EXPECT_EQ(fromRawValue<Color>(text), std::nullopt) << text;
    }
}

TEST(Relation, RawValuesFlipAndNegate) {
    struct Case {
        Relation relation;
        std::string raw;
        Relation flipped;
        Relation negated;
    };
    // Flipping swaps the two sides, so it reverses the direction and undoes itself. Negating gives
    // the opposite relation, except that equal_to maps to itself.
    const std::vector<Case> cases{
        {Relation::equal_to, "=", Relation::equal_to, Relation::equal_to},
        {Relation::less_than, "<", Relation::greater_than, Relation::greater_than_or_equal_to},
        {Relation::greater_than, ">", Relation::less_than, Relation::less_than_or_equal_to},
        {Relation::less_than_or_equal_to, "≤", Relation::greater_than_or_equal_to, Relation::greater_than},
        {Relation::greater_than_or_equal_to, "≥", Relation::less_than_or_equal_to, Relation::less_than},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rawValue(c.relation), c.raw);
        EXPECT_EQ(fromRawValue<Relation>(c.raw), c.relation);
        EXPECT_EQ(flipped(c.relation), c.flipped);
        EXPECT_EQ(flipped(flipped(c.relation)), c.relation);
        EXPECT_EQ(negated(c.relation), c.negated);
    }
    // Only the single signs parse as relations; the two-character "<=" is rejected.
    EXPECT_EQ(fromRawValue<Relation>("<="), std::nullopt);
}

TEST(Font, RawValuesKeepTheirMixedSpelling) {
    // Font names are not uniform: monospaced system uses a space while monospaced_digit_system
    // keeps underscores, and only the exact form parses.
    EXPECT_EQ(rawValue(Font::system), "system");
    EXPECT_EQ(rawValue(Font::monospaced_system), "monospaced system");
    EXPECT_EQ(fromRawValue<Font>("monospaced_digit_system"), Font::monospaced_digit_system);
    EXPECT_EQ(fromRawValue<Font>("monospaced digit system"), std::nullopt);
    EXPECT_EQ(fromRawValue<Font>("monospaced_system"), std::nullopt);
}

TEST(Tag, BasesAndViewTags) {
    // Tags have raw numbers; a number with no tag gives nullopt.
    EXPECT_EQ(rawValue(Tag::input), 1);
    EXPECT_EQ(rawValue(Tag::example), 6145);
    EXPECT_EQ(fromRawValue<Tag>(3073), Tag::multi_line);
    EXPECT_EQ(fromRawValue<Tag>(1026), std::nullopt);
    // The expected values fit raw value + 64·i + 8·j + k. For input, raw value 1 with indices 15,
    // 7, 7 gives 1 + 960 + 56 + 7 = 1024. The option case is 4097 plus 64·1 + 8·2 + 3.
    EXPECT_EQ(viewTag(0, 0, 0, Tag::input), 1);
    EXPECT_EQ(viewTag(15, 7, 7, Tag::input), 1024);
    EXPECT_EQ(viewTag(1, 2, 3, Tag::option), 4097 + 64 + 16 + 3);
    // INT64_MAX / 64 times 64, plus example's raw value, no longer fits in 64 bits.
    EXPECT_THROW(viewTag(INT64_MAX / 64, 0, 0, Tag::example), OverflowError);
    EXPECT_THROW(viewTagIndices(INT64_MIN, Tag::input), OverflowError);
    // Every i below 16, with j and k below 8, must decode back to the same indices for each of the
    // three tags.
    for (Tag tag : {Tag::input, Tag::polynomial, Tag::level}) {
        for (std::int64_t i = 0; i < 16; ++i) {
            for (std::int64_t j = 0; j < 8; ++j) {
                for (std::int64_t k = 0; k < 8; ++k) {
                    ASSERT_EQ(viewTagIndices(viewTag(i, j, k, tag), tag), std::make_tuple(i, j, k));
                }
            }
        }
    }
}

TEST(Superscript, SingleDigitsOnly) {
    const std::vector<std::pair<std::string, std::string>> table{
        {"0", "⁰"}, {"1", "¹"}, {"2", "²"}, {"3", "³"},    {"4", "⁴"},   {"5", "⁵"},  {"6", "⁶"},
        {"7", "⁷"}, {"8", "⁸"}, {"9", "⁹"}, {"10", "..."}, {"x", "..."}, {"", "..."}, {"-1", "..."},
    };
    for (const auto& [digit, superscript] : table)
        EXPECT_EQ(superscriptDigit(digit), superscript) << digit;
}

TEST(LayoutConstants, ValuesInDeclarationOrder) {
    EXPECT_EQ(kLayOut::stepAreaFraction, 0.85);
    EXPECT_EQ(kLayOut::titleBandFraction, 0.05);
    EXPECT_EQ(kLayOut::navigatorFraction, 0.1);
    EXPECT_EQ(kLayOut::gap, 5.0);
    EXPECT_EQ(kLayOut::shrinkFactor, 0.98);
    EXPECT_EQ(kLayOut::narrowFontSize, 30.0);
    EXPECT_EQ(kLayOut::wideFontSize, 32.0);
    EXPECT_EQ(kLayOut::narrowScreenWidth, 428.0);
    EXPECT_EQ(kLayOut::wideScreenWidth, 926.0);
    EXPECT_EQ(kLayOut::scaleFactor, 1.5);
    EXPECT_EQ(kMetric::fractionScale, 0.75);
    // 7/15 has no exact double, so this constant is compared within rounding rather than exactly.
    EXPECT_DOUBLE_EQ(kMetric::smallScale, 7.0 / 15.0);
    EXPECT_EQ(kMetric::barSpaceScale, 0.125);
    EXPECT_EQ(kMetric::minimumBarSpace, 5.0);
    EXPECT_EQ(kMetric::unit, 1.0);
}

TEST(Metric, FieldsInOrder) {
    // Metric is filled by position, so the order of its thirteen fields decides where each brace
    // value lands.
    const Metric m{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    EXPECT_EQ(m.size, 1);
    EXPECT_EQ(m.wholeCapHeight, 2);
    EXPECT_EQ(m.wholeHalfXHeight, 7);
    EXPECT_EQ(m.fracCapHeight, 8);
    EXPECT_EQ(m.fracPointSize, 11);
    EXPECT_EQ(m.halfBarSpace, 13);
}
