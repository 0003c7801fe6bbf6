// Items that break the format (a locator outside the item, a locator that points at its own node or
// after it, truncated rows, texts where numbers belong) handed to every reader: each gives a defined
// answer, never a read out of range, an exception or an endless walk.
#include "display/FractionItems.h"
#include "display/ItemBuilders.h"
#include "display/ItemWalker.h"
#include "support/Flatten.h"

#include <gtest/gtest.h>

namespace display {
namespace {

using algebra::Color;

// a + b with the tags "a" and "t" on the operands.
DisplayItem sum() {
    // Row layout: "a" is at 1–3 with the tag "a", "b" is at 4–6 with the tag "t", and the join
    // head is at 7 with its locator, colour and tag rows at 8, 9 and 10.
    return joinItems("+", messageItem("a", Color::black, "a"), messageItem("b", Color::black, "t"));
}

// Both helpers take a copy and return it, so each case starts from a fresh item. The row must
// already exist in the item.
DisplayItem withRow(DisplayItem item, std::size_t row, ItemRow replacement) {
    item[row] = std::move(replacement);
    return item;
}

DisplayItem truncated(DisplayItem item, std::size_t rows) {
    item.resize(rows);
    return item;
}

struct Malformed {
    const char* name;
    DisplayItem item;
};

std::vector<Malformed> malformedItems() {
    // The bracket has its message at rows 1–3, its unary head at 4 and its locator at 5. The
    // fraction has its head at 1, colours at 2 and tag at 3. The row numbers in the cases below
    // rely on these places.
    const DisplayItem bracket = unaryItem("()", messageItem("x", Color::black, "t"), Color::black, "t");
    const DisplayItem fraction = fractionItem(1, 2, Color::black, Color::black, "t");
    return {
        {"right locator past the end", withRow(sum(), 8, {"join_locator", "1", "99"})},
        {"negative locator", withRow(sum(), 8, {"join_locator", "-1", "4"})},
        {"locator not a number", withRow(sum(), 8, {"join_locator", "one", "4"})},
        {"locator with a plus sign", withRow(sum(), 8, {"join_locator", "+1", "4"})},
        {"locator row too short", withRow(sum(), 8, {"join_locator"})},
        {"locator at the start row", withRow(sum(), 8, {"join_locator", "0", "4"})},
        {"locator at its own node", withRow(bracket, 5, {"unary_locator", "4"})},
        {"locator after its node", withRow(bracket, 5, {"unary_locator", "7"})},
        {"both operands one node", withRow(sum(), 8, {"join_locator", "1", "1"})},
        {"start past the end", withRow(sum(), 0, {"start", "40"})},
        {"start at itself", withRow(sum(), 0, {"start", "0"})},
        {"start not a number", withRow(sum(), 0, {"start", "seven"})},
        {"start without a value", withRow(sum(), 0, {"start"})},
        {"start huge", withRow(sum(), 0, {"start", "99999999999999999999999"})},
        {"no start row", withRow(sum(), 0, {"message", "x"})},
        {"empty row 0", withRow(sum(), 0, {})},
        {"head without attribute rows", truncated(sum(), 9)},
        {"unary cut after its head", truncated(bracket, 5)},
        {"leaf cut after its head", truncated(fraction, 2)},
        {"leaf without its tag row", truncated(fraction, 3)},
        {"tag row without a value", withRow(fraction, 3, {"fraction_tag"})},
        {"colour row too short", withRow(fraction, 2, {"fraction_color", "black"})},
        {"colour row with the wrong key", withRow(fraction, 2, {"fraction_tag", "t"})},
        {"empty rows inside", withRow(withRow(sum(), 2, {}), 5, {})},
        {"head value missing", withRow(sum(), 7, {"join"})},
        {"plug_in count zero", {{"start", "1"}, {"plug_in", "count_op", "0"}, {"fraction_tag", "t"}}},
        {"plug_in count negative", {{"start", "1"}, {"plug_in", "count_op", "-3"}, {"x"}}},
        {"plug_in count text", {{"start", "1"}, {"plug_in", "count_op", "many"}}},
        {"plug_in count past the end", {{"start", "1"}, {"plug_in", "count_op", "999999"}}},
        {"plug_in without count", {{"start", "1"}, {"plug_in"}}},
        {"only a start row", {{"start", "1"}}},
        {"empty item", {}},
    };
}

// Every reader of items, run on one item; each must keep the item's row count.
void readEverything(const DisplayItem& item, const char* name) {
    // "anon" is the tag the builders give by default, "start" names row 0 and "nobody" matches
    // nothing.
    for (const char* tag : {"t", "a", "anon", "start", "nobody"}) {
        EXPECT_NO_THROW({
            std::optional<std::size_t> found = walkItem(item, tag);
            if (found) {
                // Any row the walk returns must index into the item.
                EXPECT_LT(*found, item.size()) << name;
            }
        }) << name;
        for (Color color : {Color::red, Color::blue}) {
            // Recolouring rewrites rows in place and must neither add nor remove one, even when
            // the item cannot be read.
            EXPECT_EQ(recolorItem(item, color, tag).size(), item.size()) << name;
            EXPECT_EQ(recolorFractionPart(item, color, tag).size(), item.size()) << name;
            EXPECT_EQ(recolorDenominator(item, color, tag).size(), item.size()) << name;
        }
        // All eight single-colour setters share one signature, so they run from one table, each on
        // a fresh copy.
        void (*setters[])(DisplayItem&, Color, const std::string&) = {
            setUnaryColor,        setJoinColor,      setMessageColor,   setNumberColor,
            setFractionPartColor, setWholePartColor, setNumeratorColor, setDenominatorColor};
        for (auto set : setters) {
            DisplayItem copy = item;
            EXPECT_NO_THROW(set(copy, Color::red, tag)) << name;
            EXPECT_EQ(copy.size(), item.size()) << name;
        }
        DisplayItem copy = item;
        // The two setters that take several colours are applied one after the other to the same
        // copy.
        setNumeratorDenominatorColors(copy, Color::red, Color::blue, tag);
        setMixedNumberColors(copy, Color::red, Color::blue, Color::green, tag);
        EXPECT_EQ(copy.size(), item.size()) << name;
    }
    // flatten must also finish without throwing on every malformed item.
    EXPECT_NO_THROW(support::flatten(item)) << name;
}

TEST(MalformedItems, EveryReaderGivesADefinedAnswer) {
    for (const Malformed& m : malformedItems()) {
        readEverything(m.item, m.name);
    }
}

TEST(MalformedItems, LocatorPastTheEndIsNotFound) {
    const DisplayItem item = withRow(sum(), 8, {"join_locator", "1", "99"});
    // Locator 99 is past the end, so the right operand tagged "t" cannot be reached, while "a" at
    // row 1 is still found. Recolouring from the start reaches the left colour row 2 but not the
    // right's row 5, and flatten marks the side it cannot read.
    EXPECT_EQ(walkItem(item, "t"), std::nullopt);
    EXPECT_EQ(walkItem(item, "a"), 1u);
    const DisplayItem red = recolorItem(item, Color::red, "start");
    EXPECT_EQ(red[2], (ItemRow{"message_color", "red"}));
    EXPECT_EQ(red[5], (ItemRow{"message_color", "black"}));
    EXPECT_EQ(support::flatten(item), "a + ⟦malformed⟧");
}

TEST(MalformedItems, LocatorBackToItsOwnNodeEndsTheWalk) {
    const DisplayItem item =
        withRow(unaryItem("()", messageItem("x", Color::black, "t")), 5, {"unary_locator", "4"});
    // The unary locator at row 5 points back at the unary head at 4. The walk then finds nothing
    // instead of looping, and the brackets still print and take the colour around the marked
    // child.
    EXPECT_EQ(walkItem(item, "t"), std::nullopt);
    EXPECT_EQ(support::flatten(item), "(⟦malformed⟧)");
    EXPECT_EQ(support::flatten(recolorItem(item, Color::red, "start")), "{red:(⟦malformed⟧)}");
}

TEST(MalformedItems, TruncatedNodesAreLeftAlone) {
    // Cut to three rows, the fraction has lost its tag row, so the setter changes nothing, the
    // walk finds nothing and flatten cannot read it.
    const DisplayItem noTag = truncated(fractionItem(1, 2, Color::black, Color::black, "t"), 3);
    DisplayItem copy = noTag;
    setNumberColor(copy, Color::red, "t");
    EXPECT_EQ(copy, noTag);
    EXPECT_EQ(walkItem(noTag, "t"), std::nullopt);
    EXPECT_EQ(support::flatten(noTag), "⟦malformed⟧");

    const DisplayItem shortColours =
        withRow(fractionItem(1, 2, Color::black, Color::black, "t"), 2, {"fraction_color", "black"});
    copy = shortColours;
    setDenominatorColor(copy, Color::red, "t");
    EXPECT_EQ(copy, shortColours);
    EXPECT_EQ(recolorDenominator(shortColours, Color::red, "t"), shortColours);
}

TEST(MalformedItems, FlattenNamesWhatItCannotRead) {
    // Each failure shows its own marker: an empty item, a node that cannot be read, an unknown key
    // prefixed with "?", and a plug-in shown with its kind.
    EXPECT_EQ(support::flatten(DisplayItem{}), "⟦empty⟧");
    EXPECT_EQ(support::flatten(withRow(sum(), 0, {"start", "40"})), "⟦malformed⟧");
    EXPECT_EQ(support::flatten(DisplayItem{{"start", "1"}, {"sparkle", "x"}}), "⟦?sparkle⟧");
    EXPECT_EQ(support::flatten(DisplayItem{{"start", "1"}, {"plug_in", "prime_tree", "4"}}),
              "⟦plug_in prime_tree⟧");
    // Both locators name row 1. The left side reads "a", and the right side, which points at a
    // node already used, shows as malformed.
    EXPECT_EQ(support::flatten(withRow(sum(), 8, {"join_locator", "1", "1"})), "a + ⟦malformed⟧");
}

} // namespace
} // namespace display
