/*
 * Tests for finding a tagged node and for recolouring the rows under it. walkItem gives the row of
 * the node that carries a tag, starting from the item's head. recolorItem repaints every colour
 * row in the subtree at that node, and recolorDenominator and recolorFractionPart change only some
 * colour slots of a fraction or mixed number. The set…Color functions change just one kind's own
 * colour row. Results are checked both on the raw rows and on the coloured text that
 * support::flatten produces.
 */
#include "display/ItemWalker.h"

#include "display/FontBlockRationalItems.h"
#include "display/FractionItems.h"
#include "display/ItemBuilders.h"
#include "display/TableItems.h"
#include "support/Flatten.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace display {
namespace {

using algebra::Color;

// (x) + 5: a join of a unary bracket around a message and an integer, all tagged "anon".
DisplayItem bracketPlusFive() {
    // Row layout: the message takes rows 1–3, and the unary head is at 4 with its locator, colour
    // and tag rows at 5–7. The integer takes rows 8–10 and the join takes 11–14.
    return joinItems("+", unaryItem("()", messageItem("x")), integerItem(5));
}

TEST(WalkItem, StartTagAndEmptyItem) {
    // "start" names row 0 only when row 0 is a start row. An empty item, or one whose row 0 is a
    // message, gives no answer.
    EXPECT_EQ(walkItem(bracketPlusFive(), "start"), 0u);
    EXPECT_EQ(walkItem(DisplayItem{}, "start"), std::nullopt);
    EXPECT_EQ(walkItem(DisplayItem{{"message", "x"}}, "start"), std::nullopt);
}

TEST(WalkItem, OuterNodeFirstThenRightOperand) {
    const DisplayItem item = bracketPlusFive();
    // The join's own "anon" tag is met before any operand's, so its head row 11 comes back.
    EXPECT_EQ(walkItem(item, "anon"), 11u); // the join itself
    const DisplayItem both =
        joinItems("+", messageItem("a", Color::black, "t"), messageItem("b", Color::black, "t"));
    // Neither operand is the join, and both carry "t". The answer is the right operand at row 4,
    // so the walk looks right before left.
    EXPECT_EQ(walkItem(both, "t"), 4u); // the right operand
    EXPECT_EQ(walkItem(both, "nobody"), std::nullopt);
}

TEST(WalkItem, BlocksAreEnteredButLeavesWithoutTagRowsAreNot) {
    // The block wrapper is walked into, so the whole number tagged "one" is found at row 1.
    const DisplayItem inBlock = blockItem(joinItems("+", wholeItem(1, Color::black, "one"), wholeItem(2)));
    EXPECT_EQ(walkItem(inBlock, "one"), 1u);
    const DisplayItem extended = extendedFractionItem("×", 2, 5, 3, 3, Color::black, Color::black, "e");
    // A tag passed to extendedFractionItem or cancelNumeratorItem is not found by the walk.
    EXPECT_EQ(walkItem(extended, "e"), std::nullopt);
    const DisplayItem cancel =
        cancelNumeratorItem(6, 8, 3, Color::black, Color::black, Color::black, Color::black, "c");
    EXPECT_EQ(walkItem(cancel, "c"), std::nullopt);
    const DisplayItem inFont = fontItem(algebra::Font::system, rationalItem(1, 2, Color::black, Color::black,
                                                                            Color::black, Color::black, "r"));
    // The font wrapper is walked into as well, and the rational inside is found at row 1.
    EXPECT_EQ(walkItem(inFont, "r"), 1u);
    EXPECT_EQ(walkItem(boxTableItem(1, 1, {3}, {Color::black}, "tab"), "tab"), 1u);
}

TEST(RecolorItem, WholeItemFromTheStartTag) {
    const DisplayItem item = bracketPlusFive();
    // Recolouring from "start" sets the message, unary, integer and join colour rows (2, 6, 9 and
    // 13) to red. Every other row, locators and tags included, stays as built.
    const DisplayItem red = recolorItem(item, Color::red, "start");
    ASSERT_EQ(red.size(), item.size());
    EXPECT_EQ(red[2], (ItemRow{"message_color", "red"}));
    EXPECT_EQ(red[6], (ItemRow{"unary_color", "red"}));
    EXPECT_EQ(red[9], (ItemRow{"integer_color", "red"}));
    EXPECT_EQ(red[13], (ItemRow{"join_color", "red"}));
    for (std::size_t i : {0u, 1u, 3u, 4u, 5u, 7u, 8u, 10u, 11u, 12u, 14u}) {
        EXPECT_EQ(red[i], item[i]) << "row " << i;
    }
    // The whole text then shows as one red run.
    EXPECT_EQ(support::flatten(red), "{red:(x) + 5}");
}

TEST(RecolorItem, OnlyTheTaggedSubtree) {
    const DisplayItem item =
        joinItems("+", unaryItem("()", messageItem("x"), Color::black, "b"), integerItem(5));
    // Only the unary tagged "b" and the message inside it turn blue; the integer and the join keep
    // their colours. An unknown tag returns the item unchanged.
    EXPECT_EQ(support::flatten(recolorItem(item, Color::blue, "b")), "{blue:(x)} + 5");
    EXPECT_EQ(recolorItem(item, Color::blue, "nobody"), item);
}

TEST(RecolorItem, EveryLeafKindTakesTheColour) {
    const DisplayItem parts[] = {
        signedRationalItem(1, 2),
        rationalItem(1, 2),
        wholeItem(3),
        fractionItem(1, 2),
        mixedNumberItem(1, 2, 3),
        extendedFractionItem("×", 1, 2, 3, 4),
        cancelNumeratorAndDenominatorItem(6, 8, 3, 4),
        cancelNumeratorItem(6, 8, 3),
        cancelDenominatorItem(6, 8, 4),
    };
    for (const DisplayItem& part : parts) {
        const DisplayItem red = recolorItem(part, Color::red, "start");
        // Every leaf builder puts its colour row at row 2. Recolouring keeps that row's length and
        // sets each slot after the key to red, however many colours the kind has.
        ASSERT_EQ(red[2].size(), part[2].size()) << part[1][0];
        for (std::size_t k = 1; k < red[2].size(); ++k) {
            EXPECT_EQ(red[2][k], "red") << part[1][0];
        }
    }
}

TEST(RecolorItem, BlocksKeepTheirColours) {
    const DisplayItem block = blockItem(joinItems("+", wholeItem(1), wholeItem(2)));
    // Recolouring a block from the start leaves every row as it was, so colours inside a block are
    // not reached this way.
    EXPECT_EQ(recolorItem(block, Color::red, "start"), block);
}

TEST(RecolorItem, BoxGridKeepsItsNumberOfColours) {
    const DisplayItem grid =
        boxGridItem(std::vector<algebra::Monomial>(9), std::vector<Color>(9, Color::black), "g");
    ItemRow blue{"box_grid_colors"};
    blue.insert(blue.end(), 9, "blue");
    // The grid's colour row is row 3: nine black slots become nine blue ones. A grid with no cells
    // keeps a colour row holding only its key.
    EXPECT_EQ(recolorItem(grid, Color::blue, "start")[3], blue);
    const DisplayItem bare = boxGridItem({}, {}, "g");
    EXPECT_EQ(recolorItem(bare, Color::blue, "g")[3], (ItemRow{"box_grid_colors"}));
}

TEST(RecolorFractionParts, RecolouredDenominator) {
    const DisplayItem fraction = fractionItem(3, 4, Color::green, Color::green, "f");
    // Only the last slot changes: the denominator turns red while the numerator stays green.
    EXPECT_EQ(recolorDenominator(fraction, Color::red, "f")[2], (ItemRow{"fraction_color", "green", "red"}));
    EXPECT_EQ(support::flatten(recolorDenominator(fraction, Color::red, "f")), "{green:3⁄}{red:4}");

    const DisplayItem mixed = mixedNumberItem(1, 3, 4, Color::blue, Color::green, Color::green, "m");
    // A mixed number's slots are whole, numerator and denominator. recolorDenominator changes the
    // third slot, and recolorFractionPart changes the second and third while the whole part stays
    // blue.
    EXPECT_EQ(recolorDenominator(mixed, Color::red, "m")[2],
              (ItemRow{"mixed_number_color", "blue", "green", "red"}));
    EXPECT_EQ(recolorFractionPart(mixed, Color::red, "m")[2],
              (ItemRow{"mixed_number_color", "blue", "red", "red"}));
    EXPECT_EQ(recolorFractionPart(fraction, Color::red, "f")[2], (ItemRow{"fraction_color", "red", "red"}));
}

TEST(RecolorFractionParts, StartAndOtherKindsChangeNothing) {
    const DisplayItem fraction = fractionItem(3, 4, Color::green, Color::green, "f");
    // Unlike recolorItem, these functions change nothing for "start". They also leave a whole
    // number alone even when its tag matches.
    EXPECT_EQ(recolorDenominator(fraction, Color::red, "start"), fraction);
    EXPECT_EQ(recolorFractionPart(fraction, Color::red, "start"), fraction);
    const DisplayItem whole = wholeItem(2, Color::black, "w");
    EXPECT_EQ(recolorFractionPart(whole, Color::red, "w"), whole);
}

TEST(SetKindColor, OnlyTheNodesOwnColourRow) {
    DisplayItem item = unaryItem("()", messageItem("x", Color::black, "t"), Color::black, "t");
    // Only the unary's own colour row changes. The brackets turn red while the message inside,
    // also tagged "t", keeps its colour.
    setUnaryColor(item, Color::red, "t");
    EXPECT_EQ(support::flatten(item), "{red:(}x{red:)}");

    DisplayItem two = joinItems("+", unaryItem("()", messageItem("a"), Color::black, "t"),
                                unaryItem("[]", messageItem("b"), Color::black, "t"));
    // Both unaries carry "t", but only the left one, "(a)", is changed.
    setUnaryColor(two, Color::red, "t");
    EXPECT_EQ(support::flatten(two), "{red:(}a{red:)} + [b]");

    DisplayItem join =
        joinItems("+", messageItem("a", Color::black, "t"), messageItem("b"), Color::black, "t");
    // setJoinColor paints just the operator. setMessageColor then paints the message tagged "t",
    // the left operand, and leaves "b".
    setJoinColor(join, Color::blue, "t");
    EXPECT_EQ(support::flatten(join), "a {blue:+} b");
    setMessageColor(join, Color::green, "t");
    EXPECT_EQ(support::flatten(join), "{green:a} {blue:+} b");

    const DisplayItem before = join;
    setMessageColor(join, Color::green, "nobody");
    EXPECT_EQ(join, before);
}

// Rows that look like a unary's colour and tag rows but belong to another node, before the tagged
// unary: a diagram's rows, and a message's own rows under the unary's keys. Only the unary changes.
TEST(SetKindColor, RowsOfAnotherNodeAreNotTheKindsRows) {
    // The diagram's rows use unary keys but sit under a plug_in head, and the message's rows are
    // renamed to unary keys. Neither is a unary node.
    const DisplayItem diagram{{"start", "1"},
                              {"plug_in", "count_op", "4"},
                              {"unary_color", "black"},
                              {"unary_tag", "t"},
                              {"count_op_tag", "t"}};
    DisplayItem message = messageItem("m", Color::black, "t");
    message[2] = {"unary_color", "black"};
    message[3] = {"unary_tag", "t"};
    const DisplayItem bracket = unaryItem("()", messageItem("x"), Color::black, "t");
    for (const DisplayItem& lead : {diagram, message}) {
        // The lead's rows keep their places from row 1 on, and the bracket follows them. Its
        // message takes three rows, then come the unary head and locator, so the unary's colour
        // row lands at lead.size() + 5.
        DisplayItem item = joinItems("🖇", lead, bracket);
        setUnaryColor(item, Color::red, "t");
        EXPECT_TRUE(std::equal(lead.begin() + 1, lead.end(), item.begin() + 1)) << support::flatten(item);
        EXPECT_EQ(item[lead.size() + 5], (ItemRow{"unary_color", "red"})) << support::flatten(item);
    }
}

} // namespace
} // namespace display
