/*
 * Checks the row layout of font wrappers, blocks and rational leaves, and how rationalValueItem
 * picks the most compact item for a value. A font wrapper appends a head, a locator to the wrapped
 * item's head and a tag, with no colour row. A block is a single row holding that locator.
 * Locators are row indices, so joining a block as a right operand shifts its locator along with
 * the rest of its rows.
 */
#include "display/FontBlockRationalItems.h"

#include "display/FractionItems.h"
#include "display/ItemBuilders.h"
#include "support/Flatten.h"

#include <gtest/gtest.h>

namespace display {
namespace {

using algebra::Color;

TEST(FontItem, WrapsAMessage) {
    // The message keeps rows 0–3 and the font head lands at 4, so start reads "4" and font_locator
    // "1" points at the message's head.
    EXPECT_EQ(fontItem(algebra::Font::monospaced_system, messageItem("x"), "f"),
              (DisplayItem{{"start", "4"},
                           {"message", "x"},
                           {"message_color", "black"},
                           {"message_tag", "anon"},
                           {"font", "monospaced system"},
                           {"font_locator", "1"},
                           {"font_tag", "f"}}));
    EXPECT_EQ(support::flatten(fontItem(algebra::Font::system, messageItem("x"))), "⟦font system: x⟧");
}

TEST(BlockItem, WrapsAJoinAndMovesLikeALocator) {
    const DisplayItem sum = joinItems("+", wholeItem(1), wholeItem(2));
    const DisplayItem block = blockItem(sum);
    // The sum has 11 rows with its join head at 7. The block row is appended as row 11, pointing
    // at 7, and start moves to it.
    ASSERT_EQ(block.size(), 12u);
    EXPECT_EQ(block[0], (ItemRow{"start", "11"}));
    EXPECT_EQ(block[11], (ItemRow{"block", "7"}));
    EXPECT_EQ(support::flatten(block), "⟦block: 1 + 2⟧");

    const DisplayItem joined = joinItems("🖇", messageItem("a"), block);
    // As a right operand the block loses its start row and follows the four rows of "a", so every
    // index moves by 3: the block row lands at 14 and points at 10.
    EXPECT_EQ(joined[14], (ItemRow{"block", "10"}));
    EXPECT_EQ(support::flatten(joined), "a⟦block: 1 + 2⟧");
}

TEST(RationalItem, SignOnTheNumerator) {
    // The denominator's sign moves onto the numerator: 3/−4 is written −3 over 4, and −3/−4 is
    // written 3 over 4.
    EXPECT_EQ(rationalItem(3, -4, Color::black, Color::red, Color::blue, Color::green, "r"),
              (DisplayItem{{"start", "1"},
                           {"rational", "-3", "4"},
                           {"rational_color", "black", "red", "blue", "green"},
                           {"rational_tag", "r"}}));
    EXPECT_EQ(rationalItem(-3, -4)[1], (ItemRow{"rational", "3", "4"}));
    EXPECT_EQ(rationalItem(5, 0)[1], (ItemRow{"rational", "-5", "0"}));
    EXPECT_EQ(support::flatten(rationalItem(3, 4, Color::red, Color::black, Color::blue, Color::green)),
              "3{green:⁄}{blue:4}");
}

TEST(RationalValueItem, MostCompactForm) {
    // A value whose denominator divides the numerator becomes an integer even with reduction off:
    // 6/3 gives 2, and 5/−1 gives −5.
    EXPECT_EQ(rationalValueItem(6, 3, false), integerItem(2));
    EXPECT_EQ(rationalValueItem(0, 7, true), integerItem(0));
    // Other values become a signed rational, with the sign kept apart from the magnitudes; the
    // third argument decides whether 6/4 is reduced to 3/2.
    EXPECT_EQ(rationalValueItem(6, -4, true), signedRationalItem(3, -2));
    EXPECT_EQ(rationalValueItem(6, -4, true)[1], (ItemRow{"signed_rational", "-", "3", "2"}));
    EXPECT_EQ(rationalValueItem(6, -4, false)[1], (ItemRow{"signed_rational", "-", "6", "4"}));
    EXPECT_EQ(rationalValueItem(-6, -4, true)[1], (ItemRow{"signed_rational", "+", "3", "2"}));
    EXPECT_EQ(rationalValueItem(5, -1, true), integerItem(-5));
    EXPECT_EQ(rationalValueItem(5, 0, true)[1], (ItemRow{"signed_rational", "+", "5", "0"}));
    // Dividing INT64_MIN by −1 gives 2^63, which does not fit in int64, so the builder throws
    // instead of wrapping.
    EXPECT_THROW(rationalValueItem(INT64_MIN, -1, true), algebra::OverflowError);
    EXPECT_EQ(defaultRationalColors(),
              (std::array<Color, 4>{Color::black, Color::black, Color::black, Color::black}));
}

} // namespace
} // namespace display
