/*
 * Tests the row layout that every display item uses and the builders that make and combine items.
 * An item is a list of rows; its first row, start, holds the index of its head row. Each node's
 * head is followed by the locator, colour and tag rows its kind needs, and locators hold the
 * indices of operand heads. Combining builders append the right operand's rows without its start
 * row and shift its locators by the rows already there. ItemWriter builds the same rows by
 * appending nodes and handing back head indices. Malformed operands are read as empty messages.
 */
#include "display/ItemBuilders.h"

#include "support/Flatten.h"

#include <gtest/gtest.h>

namespace display {
namespace {

using algebra::Color;

// A leaf is start "1", head, colour and tag; the tag defaults to "anon" and the colour to black.
TEST(ItemBuilders, LeavesAreFourRowsWithHeadOne) {
    EXPECT_EQ(
        messageItem(""),
        (DisplayItem{{"start", "1"}, {"message", ""}, {"message_color", "black"}, {"message_tag", "anon"}}));
    EXPECT_EQ(
        integerItem(-7, Color::red, "t"),
        (DisplayItem{{"start", "1"}, {"integer", "-7"}, {"integer_color", "red"}, {"integer_tag", "t"}}));
    EXPECT_EQ(integerItem(0)[1], (ItemRow{"integer", "0"}));
}

TEST(ItemBuilders, SignedRationalWritesSignAndMagnitudes) {
    struct Case {
        std::int64_t n, d;
        ItemRow head;
    };
    // The sign is plus when the numerator and denominator share a sign or the numerator is zero,
    // and both magnitudes are written unsigned. INT64_MIN's magnitude, 2^63, is written in full
    // even though it does not fit in int64.
    const Case cases[] = {
        {3, -4, {"signed_rational", "-", "3", "4"}},
        {-3, -4, {"signed_rational", "+", "3", "4"}},
        {0, -5, {"signed_rational", "+", "0", "5"}},
        {-3, 4, {"signed_rational", "-", "3", "4"}},
        {INT64_MIN, 1, {"signed_rational", "-", "9223372036854775808", "1"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(signedRationalItem(c.n, c.d)[1], c.head) << c.n << "/" << c.d;
    }
    EXPECT_EQ(signedRationalItem(3, -4, Color::red, Color::blue, Color::green, Color::brown, "q"),
              (DisplayItem{{"start", "1"},
                           {"signed_rational", "-", "3", "4"},
                           {"signed_rational_color", "red", "blue", "green", "brown"},
                           {"signed_rational_tag", "q"}}));
}

TEST(ItemBuilders, BlankItemsGiveAtLeastOneLine) {
    // A blank is two rows: start and a head with no values.
    const DisplayItem blank{{"start", "1"}, {"BLANK"}};
    EXPECT_EQ(blankItems(3), (std::vector<DisplayItem>(3, blank)));
    // Zero or negative counts still give one blank line.
    EXPECT_EQ(blankItems(0), (std::vector<DisplayItem>{blank}));
    EXPECT_EQ(blankItems(-2), (std::vector<DisplayItem>{blank}));
}

TEST(ItemBuilders, UnaryBracketAroundMessage) {
    // The operand keeps rows 0–3; the unary head lands at 4, and its locator "1" points at the
    // operand's head.
    EXPECT_EQ(unaryItem("()", messageItem("x"), Color::blue), (DisplayItem{{"start", "4"},
                                                                           {"message", "x"},
                                                                           {"message_color", "black"},
                                                                           {"message_tag", "anon"},
                                                                           {"unary", "()"},
                                                                           {"unary_locator", "1"},
                                                                           {"unary_color", "blue"},
                                                                           {"unary_tag", "anon"}}));
}

TEST(ItemBuilders, JoinedPairOfMessages) {
    // The right leaf drops its start row and takes rows 4–6, so the join head is at 7 with
    // locators 1 and 4.
    EXPECT_EQ(joinItems("+", messageItem("x"), messageItem("2", Color::red), Color::blue, "sum"),
              (DisplayItem{{"start", "7"},
                           {"message", "x"},
                           {"message_color", "black"},
                           {"message_tag", "anon"},
                           {"message", "2"},
                           {"message_color", "red"},
                           {"message_tag", "anon"},
                           {"join", "+"},
                           {"join_locator", "1", "4"},
                           {"join_color", "blue"},
                           {"join_tag", "sum"}}));
}

TEST(ItemBuilders, JoinShiftsTheRightOperandsLocators) {
    // The integer fills rows 0–3. The right join's rows 1–10 land at 4–13, shifted by 3: its head
    // 7 becomes 10 and its locators 1, 4 become 4, 7. The outer join's head and locator follow at
    // 14 and 15.
    const DisplayItem right = joinItems("+", messageItem("a"), messageItem("b"));
    const DisplayItem joined = joinItems("−", integerItem(1), right);
    ASSERT_EQ(joined.size(), 18u);
    EXPECT_EQ(joined[0], (ItemRow{"start", "14"}));
    EXPECT_EQ(joined[10], (ItemRow{"join", "+"}));
    EXPECT_EQ(joined[11], (ItemRow{"join_locator", "4", "7"}));
    EXPECT_EQ(joined[15], (ItemRow{"join_locator", "1", "10"}));
    EXPECT_EQ(support::flatten(joined), "1 − a + b");
}

TEST(ItemBuilders, ShiftLocatorsMovesOnlyIndexRows) {
    // A locator row gains the shift on every index and loses any values past those indices. Other
    // rows come back unchanged. So do locator rows with too few values or a non-number, and an
    // index at INT64_MAX, where adding 3 would overflow.
    const struct {
        ItemRow row;
        ItemRow moved;
    } cases[] = {
        {{"unary_locator", "1", "extra"}, {"unary_locator", "4"}},
        {{"font_locator", "2"}, {"font_locator", "5"}},
        {{"block", "7"}, {"block", "10"}},
        {{"join_locator", "1", "4", "x"}, {"join_locator", "4", "7"}},
        {{"message_color", "red"}, {"message_color", "red"}},
        {{"join", "+"}, {"join", "+"}},
        // Malformed locator rows are returned as they are.
        {{"join_locator", "1"}, {"join_locator", "1"}},
        {{"unary_locator", "one"}, {"unary_locator", "one"}},
        {{"block"}, {"block"}},
        {{"join_locator", "9223372036854775807", "1"}, {"join_locator", "9223372036854775807", "1"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shiftLocators(c.row, 3), c.moved);
        // The in-place form must give the same row as the copying one in every case.
        ItemRow row = c.row;
        shiftLocatorsInPlace(row, 3);
        EXPECT_EQ(row, c.moved);
    }
}

// The combining builders grow their operands in place and reuse a right operand's start row: what
// else a start row holds must not leak into the result.
TEST(ItemBuilders, StartRowsWithMoreValuesGrowLikeAnyOther) {
    DisplayItem left = messageItem("x");
    // Extra values added to a start row do not reach the result.
    left[0].push_back("left over");
    DisplayItem right = messageItem("2", Color::red);
    right[0].push_back("left over");
    EXPECT_EQ(joinItems("+", left, right, Color::blue, "sum"),
              joinItems("+", messageItem("x"), messageItem("2", Color::red), Color::blue, "sum"));
    EXPECT_EQ(unaryItem("()", left), unaryItem("()", messageItem("x")));
}

TEST(ItemBuilders, BlankItemsAppendAfterTheLinesThere) {
    std::vector<DisplayItem> lines{messageItem("x")};
    // The blanks go after the line already there.
    appendBlankItems(lines, 2);
    std::vector<DisplayItem> expected{messageItem("x")};
    for (DisplayItem& blank : blankItems(2))
        expected.push_back(std::move(blank));
    EXPECT_EQ(lines, expected);
    // Asking for zero still appends one blank, making 1 + 2 + 1 = 4 items.
    appendBlankItems(lines, 0);
    EXPECT_EQ(lines.size(), 4u);
}

TEST(ItemBuilders, JoinMessagesDropsEmptyTexts) {
    // Empty texts are dropped before joining. A lone remaining text comes back as a plain message,
    // and none at all gives no value.
    EXPECT_EQ(joinMessages({{"", Color::black}, {"x", Color::red}}), messageItem("x", Color::red));
    EXPECT_FALSE(joinMessages({{"", Color::black}, {"", Color::red}}).has_value());
    const std::optional<DisplayItem> chain =
        joinMessages({{"-", Color::red}, {"3", Color::red}, {"x", Color::blue}});
    ASSERT_TRUE(chain.has_value());
    // Three messages chain into 18 rows: 11 for the first pair, 3 for the third message without
    // its start row, and 4 for the second join. The adjacent red texts flatten as one mark.
    EXPECT_EQ(chain->size(), 18u);
    EXPECT_EQ(support::flatten(*chain), "{red:-3}{blue:x}");
}

TEST(ItemBuilders, JoinAllItems) {
    const DisplayItem a = messageItem("a");
    // Empty items, and an item of two empty rows, are skipped. One item comes back as it is, and
    // two are joined by juxtaposition.
    EXPECT_FALSE(joinAllItems({}).has_value());
    EXPECT_EQ(joinAllItems({a}), a);
    EXPECT_EQ(joinAllItems({a, DisplayItem{}}), a);
    EXPECT_EQ(joinAllItems({DisplayItem{{}, {}}, a}), a);
    EXPECT_EQ(joinAllItems({a, integerItem(2)}), joinItems("🖇", a, integerItem(2)));
}

TEST(ItemBuilders, PrefixesAreUnaryOperators) {
    // The prefix is stored with a trailing space in the unary head at row 4, after the operand's
    // four rows; prefixItem adds that space to the word.
    EXPECT_EQ(equalsItem(messageItem("x"))[4], (ItemRow{"unary", "= "}));
    EXPECT_EQ(prefixItem("so", messageItem("x"))[4], (ItemRow{"unary", "so "}));
    EXPECT_EQ(support::flatten(equalsItem(messageItem("x"), Color::red)), "{red:=} x");
}

TEST(ItemBuilders, JoinIntoTheRightOperandsRoomGivesTheSameRows) {
    // A long right operand with room to spare (handed over, not copied) takes the short left one in: the
    // rows must be those of the usual join into the left operand.
    const DisplayItem tight =
        joinItems("+", joinItems("^", messageItem("x"), integerItem(2)), messageItem("y"));
    // Guards the premise: the tight copy has too little spare room, so only roomy() gives the join
    // a right operand with room to take the left one in.
    ASSERT_LT(tight.capacity(), tight.size() + 8);
    const auto roomy = [&] {
        DisplayItem item = tight;
        item.reserve(item.size() + 16);
        return item;
    };
    // The lefts include an empty item, which the join reads as an empty message.
    const DisplayItem lefts[] = {messageItem("a"), unaryItem("()", messageItem("b")), DisplayItem{}};
    for (const DisplayItem& left : lefts) {
        EXPECT_EQ(joinItems("−", left, roomy(), Color::red, "t"),
                  joinItems("−", left, tight, Color::red, "t"));
    }
}

// Each writer call appends one node and returns its head index, which later calls take as
// operands. finish, called on the moved writer, takes the root's index and returns the rows.
TEST(ItemBuilders, WriterGivesTheRowsOfTheCombiningBuilders) {
    struct Case {
        const char* name;
        DisplayItem built;
        DisplayItem (*write)();
    };
    const Case cases[] = {
        {"leaf", messageItem("x", Color::red),
         [] {
             ItemWriter out;
             return std::move(out).finish(out.message("x", Color::red));
         }},
        {"bracket", unaryItem("()", integerItem(-4), Color::blue, "b"),
         [] {
             ItemWriter out;
             const std::size_t four = out.integer(-4);
             return std::move(out).finish(out.unary("()", four, Color::blue, "b"));
         }},
        {"left chain", joinItems("+", joinItems("🖇", messageItem("3"), messageItem("x")), integerItem(5)),
         [] {
             ItemWriter out;
             const std::size_t three = out.message("3");
             const std::size_t x = out.message("x");
             const std::size_t term = out.join("🖇", three, x);
             const std::size_t five = out.integer(5);
             return std::move(out).finish(out.join("+", term, five));
         }},
        {"right nesting",
         joinItems("/", signedRationalItem(-1, 2, Color::red, Color::red, Color::blue, Color::green),
                   unaryItem("()", joinItems("^", messageItem("y"), integerItem(3)), Color::brown),
                   Color::red, "q"),
         [] {
             ItemWriter out(2);
             const std::size_t half =
                 out.signedRational(-1, 2, Color::red, Color::red, Color::blue, Color::green);
             const std::size_t y = out.message("y");
             const std::size_t three = out.integer(3);
             const std::size_t power = out.join("^", y, three);
             const std::size_t bracket = out.unary("()", power, Color::brown);
             return std::move(out).finish(out.join("/", half, bracket, Color::red, "q"));
         }},
        {"items spliced in",
         joinItems("=", joinItems("🖇", messageItem("2"), unaryItem("()", messageItem("x"))),
                   unaryItem("√", integerItem(9))),
         [] {
             ItemWriter out;
             const std::size_t two = out.message("2");
             // item splices a whole built item in and returns the index of its head, like the node
             // calls do.
             const std::size_t bracket = out.item(unaryItem("()", messageItem("x")));
             const std::size_t left = out.join("🖇", two, bracket);
             const std::size_t root = out.item(unaryItem("√", integerItem(9)));
             return std::move(out).finish(out.join("=", left, root));
         }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.write(), c.built) << c.name;
    }
}

TEST(ItemBuilders, MalformedOperandsAreTakenAsEmptyMessages) {
    // The broken operands are an empty item, a start past the end, a start that is not a number, a
    // start pointing at itself, and a lone empty row.
    const DisplayItem broken[] = {
        DisplayItem{},
        DisplayItem{{"start", "9"}, {"message", "x"}},
        DisplayItem{{"start", "zero"}},
        DisplayItem{{"start", "0"}},
        DisplayItem{{}},
    };
    for (const DisplayItem& operand : broken) {
        EXPECT_EQ(unaryItem("()", operand), unaryItem("()", messageItem("")));
        EXPECT_EQ(joinItems("+", operand, messageItem("y")),
                  joinItems("+", messageItem(""), messageItem("y")));
        EXPECT_EQ(joinItems("+", messageItem("y"), operand),
                  joinItems("+", messageItem("y"), messageItem("")));
        // The writer reads a malformed spliced item the same way as the builders do.
        ItemWriter out;
        const std::size_t y = out.message("y");
        const std::size_t spliced = out.item(operand);
        EXPECT_EQ(std::move(out).finish(out.join("+", y, spliced)),
                  joinItems("+", messageItem("y"), messageItem("")));
    }
}

} // namespace
} // namespace display
