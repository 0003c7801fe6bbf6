// The one reader of the item format: what it gives for each kind, where the values came from, and
// the one number grammar every count and locator is read with.
#include "display/ItemReader.h"

#include "display/FontBlockRationalItems.h"
#include "display/FractionItems.h"
#include "display/ItemBuilders.h"
#include "display/TableItems.h"

#include <gtest/gtest.h>

namespace display {
namespace {

using algebra::Color;

// The cases fix the grammar of parseItemInteger. Leading zeros are read ("007" is 7), and both
// ends of the int64 range are exact. One past INT64_MAX gives no value rather than wrapping. A
// plus sign, a lone minus, an empty text, a space on either side, a decimal point and a non-ASCII
// digit also give no value.
TEST(ItemReader, NumbersAreAnOptionalMinusAndDigitsOnly) {
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"3", 3},
        {"-3", -3},
        {"007", 7},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775808", std::nullopt},
        {"+3", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+-3", std::nullopt},
        {" 3", std::nullopt},
        {"3 ", std::nullopt},
        {"3.0", std::nullopt},
        {"٣", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        // Streaming the text labels whichever case fails.
        EXPECT_EQ(parseItemInteger(text), expected) << text;
    }
}

// The head row 0 names: an item's only under the key "start", a line's whatever the key.
TEST(ItemReader, HeadsNameARowAfterRowZero) {
    // Each case replaces row 0 of messageItem("x"). That item has four rows: the start row, then
    // the message at row 1 and its colour and tag rows at 2 and 3. So "4" lies one past the end,
    // and "0" points back at the start row itself.
    const struct {
        const char* name;
        ItemRow first;
        std::optional<std::size_t> itemHead;
        std::optional<std::size_t> lineHead;
    } cases[] = {
        {"start", {"start", "1"}, 1, 1},
        {"another key", {"begin", "1"}, std::nullopt, 1},
        {"row 0 itself", {"start", "0"}, std::nullopt, std::nullopt},
        {"past the item", {"start", "4"}, std::nullopt, std::nullopt},
        {"not a number", {"start", "+1"}, std::nullopt, std::nullopt},
        {"no value", {"start"}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        DisplayItem item = messageItem("x");
        item[0] = c.first;
        // itemHead needs the key "start" as well as a valid row. lineHead ignores the key, so
        // "begin" still gives row 1.
        EXPECT_EQ(itemHead(item), c.itemHead) << c.name;
        EXPECT_EQ(lineHead(item), c.lineHead) << c.name;
    }
    // With no rows there is no row 0 to read, so there is no head.
    EXPECT_EQ(lineHead(DisplayItem{}), std::nullopt);
}

// Each kind read from what the builders write, with the rows its values came from.
TEST(ItemReader, EachKindReadsAsItsType) {
    // Row layout: the message sits at 1 with its colour and tag rows at 2 and 3. The integer takes
    // rows 4–6, and the join head is at 7 with its locator, colour and tag rows at 8, 9 and 10.
    // That is why left is 1, right is 4 and the colours sit at 9.
    const DisplayItem sum =
        joinItems("+", messageItem("a", Color::red, "left"), integerItem(7), Color::blue, "t");
    const std::optional<ItemNode> join = readItemNode(sum, *itemHead(sum));
    ASSERT_TRUE(join && std::holds_alternative<JoinNode>(*join));
    const JoinNode& j = std::get<JoinNode>(*join);
    EXPECT_EQ(j.op, "+");
    EXPECT_EQ(j.left, 1u);
    EXPECT_EQ(j.right, 4u);
    EXPECT_EQ(j.rows.colors.index, 9u);
    // value(1) is the first value after a row's key, here the join's colour name and its tag.
    EXPECT_EQ(*j.rows.colors.value(1), "blue");
    EXPECT_EQ(*j.rows.tag.value(1), "t");

    // readItemNode works at any node's head row, not only at the item's head, and each node
    // reports its own colour row.
    const std::optional<ItemNode> left = readItemNode(sum, 1);
    ASSERT_TRUE(left && std::holds_alternative<MessageNode>(*left));
    EXPECT_EQ(std::get<MessageNode>(*left).text, "a");
    EXPECT_EQ(std::get<MessageNode>(*left).rows.colors.index, 2u);
    EXPECT_TRUE(readItemNode(sum, 4) && std::holds_alternative<IntegerNode>(*readItemNode(sum, 4)));

    const DisplayItem mixed = numberItem(2, 3, 4);
    const std::optional<ItemNode> number = readItemNode(mixed, 1);
    ASSERT_TRUE(number && std::holds_alternative<NumberFormNode>(*number));
    EXPECT_EQ(std::get<NumberFormNode>(*number).form, NumberForm::mixed_number);
    // The three values are compared as texts.
    EXPECT_EQ(std::get<NumberFormNode>(*number).values, (std::array<std::string_view, 3>{"2", "3", "4"}));

    // A cancellation's numbers: the fraction's, then the new numerator and the new denominator,
    // empty where that part is not cancelled.
    const struct {
        DisplayItem item;
        Cancelled cancelled;
        std::array<std::string_view, 4> numbers;
    } cancellations[] = {
        {cancelNumeratorAndDenominatorItem(6, 8, 3, 4),
         Cancelled::numerator_and_denominator,
         {"6", "8", "3", "4"}},
        {cancelNumeratorItem(6, 8, 3), Cancelled::numerator, {"6", "8", "3", ""}},
        {cancelDenominatorItem(6, 8, 4), Cancelled::denominator, {"6", "8", "", "4"}},
    };
    for (const auto& c : cancellations) {
        // The cancellation's head is found through row 0 and checked for which part is cancelled,
        // with all four numbers as texts.
        const std::optional<ItemNode> node = readItemNode(c.item, *itemHead(c.item));
        ASSERT_TRUE(node && std::holds_alternative<CancellationNode>(*node));
        const CancellationNode& n = std::get<CancellationNode>(*node);
        EXPECT_EQ(n.cancelled, c.cancelled);
        EXPECT_EQ((std::array{n.numerator, n.denominator, n.newNumerator, n.newDenominator}), c.numbers);
    }

    const DisplayItem bracket = unaryItem("()", messageItem("x"));
    const std::optional<ItemNode> unary = readItemNode(bracket, *itemHead(bracket));
    ASSERT_TRUE(unary && std::holds_alternative<UnaryNode>(*unary));
    // The operand is the row the unary's locator names: the message at row 1.
    EXPECT_EQ(std::get<UnaryNode>(*unary).operand, 1u);

    // This plug-in is written by hand: its head at row 1 names prime_tree with a count of 4.
    // row(1) is the row right after the head, index 2. row(9) lies beyond both the count and the
    // item, so it yields no row pointer.
    const DisplayItem tree{{"start", "1"}, {"plug_in", "prime_tree", "4"}, {"prime_tree_pairs"}, {"x"}};
    const std::optional<ItemNode> plugIn = readItemNode(tree, 1);
    ASSERT_TRUE(plugIn && std::holds_alternative<PlugInNode>(*plugIn));
    EXPECT_EQ(std::get<PlugInNode>(*plugIn).kind, PlugInKind::prime_tree);
    EXPECT_EQ(std::get<PlugInNode>(*plugIn).rowCount, 4u);
    EXPECT_EQ(std::get<PlugInNode>(*plugIn).row(1).index, 2u);
    EXPECT_EQ(std::get<PlugInNode>(*plugIn).row(9).row, nullptr);

    // blankItems(1)[0] has its node at row 1, which reads as a BlankNode.
    EXPECT_TRUE(std::holds_alternative<BlankNode>(*readItemNode(blankItems(1)[0], 1)));
    const DisplayItem other{{"start", "1"}, {"sparkle", "x"}};
    // A head key the reader does not know still reads, as an UnknownNode that keeps the key,
    // rather than being absent.
    ASSERT_TRUE(std::holds_alternative<UnknownNode>(*readItemNode(other, 1)));
    EXPECT_EQ(std::get<UnknownNode>(*readItemNode(other, 1)).key, "sparkle");
}

// One outcome for a node whose own rows fail: absent. A locator that fails leaves only that child
// absent, so that the rest of the node can still be shown.
TEST(ItemReader, MalformedNodesAreAbsentAndBadLocatorsLeaveTheirChildAbsent) {
    const DisplayItem sum = joinItems("+", messageItem("a"), messageItem("b"));
    // Both helpers take the item by value, so each case edits its own copy of sum.
    auto with = [](DisplayItem item, std::size_t row, ItemRow replacement) {
        item[row] = std::move(replacement);
        return item;
    };
    auto truncated = [](DisplayItem item, std::size_t rows) {
        item.resize(rows);
        return item;
    };
    // The absent cases are these. Row 0 is the start row, not a node, and row 40 is past the end.
    // One join head has no operator. One item is cut to rows 0–8, so the join loses its colour and
    // tag rows. One message has no text, and one mixed number has two of its three values.
    const struct {
        const char* name;
        DisplayItem item;
        std::size_t head;
    } absent[] = {
        {"row 0", sum, 0},
        {"past the end", sum, 40},
        {"head value missing", with(sum, 7, {"join"}), 7},
        {"attribute rows cut", truncated(sum, 9), 7},
        {"message without text", with(sum, 1, {"message"}), 1},
        {"mixed number short", with(numberItem(2, 3, 4), 1, {"mixed_number", "2", "3"}), 1},
    };
    for (const auto& c : absent) {
        EXPECT_FALSE(readItemNode(c.item, c.head).has_value()) << c.name;
    }
    const struct {
        const char* name;
        ItemRow locator;
        std::optional<std::size_t> left;
        std::optional<std::size_t> right;
    } locators[] = {
        {"right past the end", {"join_locator", "1", "99"}, 1, std::nullopt},
        {"plus sign", {"join_locator", "+1", "4"}, std::nullopt, 4},
        {"the start row", {"join_locator", "0", "4"}, std::nullopt, 4},
        {"its own head", {"join_locator", "7", "4"}, std::nullopt, 4},
        {"row too short", {"join_locator"}, std::nullopt, std::nullopt},
    };
    for (const auto& c : locators) {
        // Each case rewrites only the join's locator row 8 and reads the join at 7. A bad value
        // empties only its own side, and a row with no values empties both. Row 7 is the join
        // itself, so pointing there counts as a failed locator.
        const std::optional<ItemNode> node = readItemNode(with(sum, 8, c.locator), 7);
        ASSERT_TRUE(node && std::holds_alternative<JoinNode>(*node)) << c.name;
        EXPECT_EQ(std::get<JoinNode>(*node).left, c.left) << c.name;
        EXPECT_EQ(std::get<JoinNode>(*node).right, c.right) << c.name;
    }
}

} // namespace
} // namespace display
