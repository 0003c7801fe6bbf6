/*
 * Checks the small text and number helpers of the algebra code: sign tests, padding of strings and
 * lists, and splitting text into the characters a reader sees. It also covers powers of ten as
 * numbers and as digit text, place-value words and digit values looked up by text. Out-of-range or
 * unmatched arguments give a placeholder text or 0, or throw, depending on the helper.
 */
#include <gtest/gtest.h>

#include "algebra/Checked.h"
#include "algebra/TextFunctions.h"

using namespace algebra;

TEST(TextFunctions, SameSign) {
    // Zero counts as sharing the sign of any number.
    EXPECT_TRUE(haveSameSign(0, -5));
    EXPECT_TRUE(haveSameSign(0, 5));
    EXPECT_FALSE(haveSameSign(-1, 1));
    EXPECT_TRUE(haveSameSign(-3, -4));
}

TEST(TextFunctions, Padding) {
    // Each count says how many times its filler repeats: two spaces on the left and one star on
    // the right here. A count of zero or below adds nothing.
    EXPECT_EQ(paddedBothSides("7", 2, " ", 1, "*"), "  7*");
    EXPECT_EQ(paddedLeft("7", 0, " "), "7");
    EXPECT_EQ(paddedLeft("7", 3, "0"), "0007");
    EXPECT_EQ(paddedRight("ab", 2, "·"), "ab··");
    EXPECT_EQ(paddedLeft("x", -2, " "), "x");
    // The first list is padded on the left with the filler up to the length of the second. A list
    // already as long or longer is returned unchanged.
    EXPECT_EQ(leftPaddedList({"a"}, {"1", "2", "3"}, ""), (std::vector<std::string>{"", "", "a"}));
    EXPECT_EQ(leftPaddedList({"a", "b"}, {"1", "2"}, "-"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(leftPaddedList({"a", "b", "c"}, {"1"}, "-"), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(TextFunctions, CharactersAreWhatAReaderSees) {
    // Combining accents, skin-tone modifiers, zero-width-joiner sequences and flag pairs each stay
    // one character, following Unicode extended grapheme clusters.
    EXPECT_EQ(characterTexts("x²−1"), (std::vector<std::string>{"x", "²", "−", "1"}));
    EXPECT_EQ(characterTexts("e\u0301!"), (std::vector<std::string>{"e\u0301", "!"}));
    EXPECT_EQ(characterTexts("🤔😎"), (std::vector<std::string>{"🤔", "😎"}));
    EXPECT_EQ(characterTexts("👍🏽"), (std::vector<std::string>{"👍🏽"}));
    EXPECT_EQ(characterTexts("👩\u200D💻a"), (std::vector<std::string>{"👩\u200D💻", "a"}));
    EXPECT_EQ(characterTexts("🇬🇧🇫🇷"), (std::vector<std::string>{"🇬🇧", "🇫🇷"}));
    EXPECT_TRUE(characterTexts("").empty());
    EXPECT_EQ(textLengths("🤔 x²", "12345"), std::make_tuple(4, 5, 5));
}

TEST(TextFunctions, PowersOfTen) {
    EXPECT_EQ(powerOfTen(0), 1);
    EXPECT_EQ(powerOfTen(3), 1000);
    EXPECT_EQ(powerOfTen(18), 1'000'000'000'000'000'000);
    // 10^19 exceeds INT64_MAX, so 18 is the largest exponent; a negative exponent is a different
    // error.
    EXPECT_THROW(powerOfTen(19), OverflowError);
    EXPECT_THROW(powerOfTen(-1), std::invalid_argument);
    EXPECT_EQ(powerOfTenText(0), "1");
    EXPECT_EQ(powerOfTenText(3), "1000");
    EXPECT_THROW(powerOfTenText(-1), std::invalid_argument);
}

TEST(TextFunctions, DigitTexts) {
    EXPECT_TRUE(hasSingleNonZeroDigit("2000"));
    EXPECT_FALSE(hasSingleNonZeroDigit("0"));
    EXPECT_FALSE(hasSingleNonZeroDigit("12"));
    EXPECT_TRUE(isPowerOfTenText("1000"));
    EXPECT_TRUE(isPowerOfTenText("1"));
    EXPECT_FALSE(isPowerOfTenText("2000"));
    // A leading zero disqualifies the text, and only the single text "0" counts as zero.
    EXPECT_FALSE(isPowerOfTenText("0100"));
    EXPECT_TRUE(isZeroText("0"));
    EXPECT_FALSE(isZeroText("00"));
}

TEST(TextFunctions, PlaceValueWords) {
    EXPECT_EQ(placeValueWord(3, true), "thousands");
    EXPECT_EQ(placeValueWord(0, false), "one");
    EXPECT_EQ(placeValueWord(5, false), "hundred thousand");
    EXPECT_EQ(placeValueWord(7, true), "ten millions");
    // Only exponents 0 through 7 have words; anything outside that range gives "...?".
    EXPECT_EQ(placeValueWord(8, true), "...?");
    EXPECT_EQ(placeValueWord(-1, false), "...?");
}

TEST(TextFunctions, DigitValues) {
    const std::vector<std::pair<std::string, std::int64_t>> table{
        {"30", 0}, {"2070", 0}, {"31", 1}, {"B9", 1}, {"B2", 2},   {"32", 2}, {"B3", 3}, {"2074", 4},
        {"35", 5}, {"2079", 9}, {"39", 9}, {"b2", 0}, {"0032", 0}, {"41", 0}, {"", 0}};
    for (const auto& [text, value] : table)
        EXPECT_EQ(digitValue(text), value) << text;
}
