/*
 * Tests the rows the fraction builders write, numberItem's choice of form, the flattened text, and
 * the colour setters that find a node by its tag and rewrite its colour row. Each builder writes a
 * start row, a head row with the values, a colour row and a tag row, so in a lone item the colour
 * row sits at index 2. A setter walks the rows of a joined item and steps over each node by its
 * real span. It passes over kinds it does not handle and heads no reader can read, and changes a
 * single tagged node.
 */
#include "display/FractionItems.h"

#include "display/FontBlockRationalItems.h"
#include "display/ItemBuilders.h"
#include "display/TableItems.h"
#include "support/Flatten.h"

#include <gtest/gtest.h>

namespace display {
namespace {

using algebra::Color;

TEST(FractionItems, BuildersWriteTheirRows) {
    // A negative whole number keeps its sign in the value row.
    EXPECT_EQ(wholeItem(-2, Color::red, "w"),
              (DisplayItem{{"start", "1"}, {"whole", "-2"}, {"whole_color", "red"}, {"whole_tag", "w"}}));
    // fractionItem moves a negative denominator's sign onto the numerator, while a zero
    // denominator is written as given.
    EXPECT_EQ(fractionItem(3, -4, Color::red, Color::blue, "f"),
              (DisplayItem{{"start", "1"},
                           {"fraction", "-3", "4"},
                           {"fraction_color", "red", "blue"},
                           {"fraction_tag", "f"}}));
    EXPECT_EQ(fractionItem(-3, -4)[1], (ItemRow{"fraction", "3", "4"}));
    EXPECT_EQ(fractionItem(5, 0)[1], (ItemRow{"fraction", "5", "0"}));
    // The denominator's sign moves to the numerator and the whole part stays as given, so −2, 3,
    // −4 becomes −2, −3, 4.
    EXPECT_EQ(mixedNumberItem(-2, 3, -4)[1], (ItemRow{"mixed_number", "-2", "-3", "4"}));
    // Mixed-number colours run whole, numerator, denominator.
    EXPECT_EQ(mixedNumberItem(1, 2, 3, Color::red, Color::green, Color::blue)[2],
              (ItemRow{"mixed_number_color", "red", "green", "blue"}));
    // The extended form keeps the operator, numerator 2, denominator 5 and both factors 3 in one
    // head row.
    EXPECT_EQ(extendedFractionItem("×", 2, 5, 3, 3, Color::red, Color::blue, "e"),
              (DisplayItem{{"start", "1"},
                           {"extended_fraction", "×", "2", "5", "3", "3"},
                           {"extended_fraction_color", "red", "blue"},
                           {"extended_fraction", "e"}}));
    EXPECT_EQ(cancelNumeratorAndDenominatorItem(6, 8, 3, 4, Color::black, Color::white, Color::red,
                                                Color::blue, Color::green, Color::cyan, "c"),
              (DisplayItem{{"start", "1"},
                           {"fraction_cancel_numerator_and_denominator", "6", "8", "3", "4"},
                           {"fraction_cancel_numerator_and_denominator_color", "black", "white", "red",
                            "blue", "green", "cyan"},
                           {"fraction_cancel_numerator_and_denominator_tag", "c"}}));
    EXPECT_EQ(cancelNumeratorItem(6, 8, 3, Color::black, Color::white, Color::red, Color::blue, "c"),
              (DisplayItem{{"start", "1"},
                           {"fraction_cancel_numerator", "6", "8", "3"},
                           {"fraction_cancel_numerator_color", "black", "white", "red", "blue"},
                           {"fraction_cancel_numerator_tag", "c"}}));
    EXPECT_EQ(cancelDenominatorItem(6, 8, 4)[1], (ItemRow{"fraction_cancel_denominator", "6", "8", "4"}));
    // Moving the sign of INT64_MIN/−1 needs −INT64_MIN, which overflows, so the builder throws.
    EXPECT_THROW(fractionItem(INT64_MIN, -1), algebra::OverflowError);
}

TEST(FractionItems, NumberItemPicksTheForm) {
    const Color w = Color::red, n = Color::green, d = Color::blue;
    // In these cases a zero numerator or zero denominator drops the fraction part. A zero whole
    // with a fraction gives a bare fraction, and three non-zero parts give a mixed number.
    EXPECT_EQ(numberItem(2, 0, 5, w, n, d, "t"), wholeItem(2, w, "t"));
    EXPECT_EQ(numberItem(2, 3, 0, w, n, d, "t"), wholeItem(2, w, "t"));
    EXPECT_EQ(numberItem(0, 0, 5, w, n, d, "t"), wholeItem(0, w, "t"));
    EXPECT_EQ(numberItem(0, 3, 4, w, n, d, "t"), fractionItem(3, 4, n, d, "t"));
    EXPECT_EQ(numberItem(2, 3, 4, w, n, d, "t"), mixedNumberItem(2, 3, 4, w, n, d, "t"));
}

TEST(FractionItems, Flattened) {
    // A fraction's numerator colour also covers the bar.
    EXPECT_EQ(support::flatten(fractionItem(-3, 4, Color::red)), "{red:-3⁄}4");
    EXPECT_EQ(support::flatten(mixedNumberItem(2, 3, 4)), "2 3⁄4");
    // Each extended part is a product and so is grouped. In cancelled forms, each struck value and
    // its replacement follows a ~.
    EXPECT_EQ(support::flatten(extendedFractionItem("×", 2, 5, 3, 3)), "⟨2 × 3⟩⁄⟨5 × 3⟩");
    EXPECT_EQ(support::flatten(cancelNumeratorAndDenominatorItem(6, 8, 3, 4)), "~6~3⁄~8~4");
    EXPECT_EQ(
        support::flatten(cancelNumeratorItem(6, 8, 3, Color::black, Color::black, Color::red, Color::red)),
        "{red:~}6{red:~3}⁄8");
    EXPECT_EQ(support::flatten(cancelDenominatorItem(6, 8, 4)), "6⁄~8~4");
}

// Two tagged nodes and the setter that must change only the first handled one.
class FractionSetters : public ::testing::Test {
protected:
    // Both fractions carry tag "t", so a setter that changed every match would change both.
    DisplayItem twoFractions = joinItems("+", fractionItem(1, 2, Color::black, Color::black, "t"),
                                         fractionItem(3, 4, Color::black, Color::black, "t"));
    DisplayItem mixed = mixedNumberItem(1, 2, 3, Color::black, Color::black, Color::black, "t");
};

TEST_F(FractionSetters, OnlyTheFirstTaggedNodeChanges) {
    setNumeratorColor(twoFractions, Color::red, "t");
    // Only the first fraction shows red, and the mark covers its bar as well as its numerator.
    EXPECT_EQ(support::flatten(twoFractions), "{red:1⁄}2 + 3⁄4");
}

// Each case runs one setter on a fresh fraction and a fresh copy of the mixed number, so no case
// sees another's colours. Row 2 is the colour row of each.
TEST_F(FractionSetters, EachSetterOnAFractionAndAMixedNumber) {
    struct Case {
        const char* name;
        void (*set)(DisplayItem&);
        ItemRow fraction;
        ItemRow mixed;
    };
    // Setters that address a whole part leave a fraction as it was, since it has none.
    // setFractionPartColor colours a fraction fully but only the numerator and denominator of a
    // mixed number.
    const Case cases[] = {
        {"number",
         [](DisplayItem& i) { setNumberColor(i, Color::red, "t"); },
         {"fraction_color", "red", "red"},
         {"mixed_number_color", "red", "red", "red"}},
        {"fraction part",
         [](DisplayItem& i) { setFractionPartColor(i, Color::red, "t"); },
         {"fraction_color", "red", "red"},
         {"mixed_number_color", "black", "red", "red"}},
        {"numerator and denominator",
         [](DisplayItem& i) { setNumeratorDenominatorColors(i, Color::red, Color::blue, "t"); },
         {"fraction_color", "red", "blue"},
         {"mixed_number_color", "black", "red", "blue"}},
        {"mixed",
         [](DisplayItem& i) { setMixedNumberColors(i, Color::red, Color::green, Color::blue, "t"); },
         {"fraction_color", "black", "black"},
         {"mixed_number_color", "red", "green", "blue"}},
        {"whole part",
         [](DisplayItem& i) { setWholePartColor(i, Color::red, "t"); },
         {"fraction_color", "black", "black"},
         {"mixed_number_color", "red", "black", "black"}},
        {"numerator",
         [](DisplayItem& i) { setNumeratorColor(i, Color::red, "t"); },
         {"fraction_color", "red", "black"},
         {"mixed_number_color", "black", "red", "black"}},
        {"denominator",
         [](DisplayItem& i) { setDenominatorColor(i, Color::red, "t"); },
         {"fraction_color", "black", "red"},
         {"mixed_number_color", "black", "black", "red"}},
    };
    for (const Case& c : cases) {
        DisplayItem fraction = fractionItem(1, 2, Color::black, Color::black, "t");
        DisplayItem mixedNumber = mixed;
        c.set(fraction);
        c.set(mixedNumber);
        EXPECT_EQ(fraction[2], c.fraction) << c.name;
        EXPECT_EQ(mixedNumber[2], c.mixed) << c.name;
    }
}

TEST_F(FractionSetters, WholeNodePassedOverByFractionPartSetter) {
    // The whole number comes first and carries the same tag, yet the fraction-part setter passes
    // over it to the fraction.
    DisplayItem item =
        joinItems("+", wholeItem(5, Color::black, "t"), fractionItem(1, 2, Color::black, Color::black, "t"));
    setFractionPartColor(item, Color::red, "t");
    EXPECT_EQ(support::flatten(item), "5 + {red:1⁄2}");
}

TEST_F(FractionSetters, CancellationAndExtendedKinds) {
    // Where the colours land differs by kind: for a cancelled numerator, the numerator goes to the
    // third slot and the denominator to the second; for a cancelled denominator, they go to the
    // first and third; with both cancelled, to the third and fourth in order. The other slots keep
    // their colours.
    DisplayItem numerator =
        cancelNumeratorItem(6, 8, 3, Color::black, Color::white, Color::gray, Color::brown, "t");
    setNumeratorDenominatorColors(numerator, Color::red, Color::blue, "t");
    EXPECT_EQ(numerator[2], (ItemRow{"fraction_cancel_numerator_color", "black", "blue", "red", "brown"}));

    DisplayItem denominator =
        cancelDenominatorItem(6, 8, 4, Color::black, Color::white, Color::gray, Color::brown, "t");
    setNumeratorDenominatorColors(denominator, Color::red, Color::blue, "t");
    EXPECT_EQ(denominator[2],
              (ItemRow{"fraction_cancel_denominator_color", "red", "white", "blue", "brown"}));

    DisplayItem both = cancelNumeratorAndDenominatorItem(6, 8, 3, 4, Color::black, Color::white, Color::gray,
                                                         Color::gray, Color::brown, Color::cyan, "t");
    setNumeratorDenominatorColors(both, Color::red, Color::blue, "t");
    EXPECT_EQ(both[2], (ItemRow{"fraction_cancel_numerator_and_denominator_color", "black", "white", "red",
                                "blue", "brown", "cyan"}));

    DisplayItem extended = extendedFractionItem("×", 2, 5, 3, 3, Color::black, Color::black, "t");
    setNumeratorDenominatorColors(extended, Color::red, Color::blue, "t");
    EXPECT_EQ(extended[2], (ItemRow{"extended_fraction_color", "red", "blue"}));

    DisplayItem untouched =
        cancelNumeratorItem(6, 8, 3, Color::black, Color::black, Color::black, Color::black, "t");
    const DisplayItem before = untouched;
    // setNumberColor does not handle a cancelled numerator, and no other node is tagged, so the
    // item stays as it was.
    setNumberColor(untouched, Color::red, "t");
    EXPECT_EQ(untouched, before);
}

TEST_F(FractionSetters, UnknownTagLeavesTheItemAsItWas) {
    const DisplayItem before = twoFractions;
    // A tag that matches nothing changes nothing and throws nothing.
    setNumberColor(twoFractions, Color::red, "nobody");
    EXPECT_EQ(twoFractions, before);
}

// Nodes of one row (BLANK) and of four rows (box table, box grid) are stepped over by their real
// span, so a tagged fraction after them is still found; stepping three rows would land inside them
// and miss it.
TEST_F(FractionSetters, WalkStepsOverEveryKindByItsRealSpan) {
    const DisplayItem fraction = fractionItem(1, 2, Color::black, Color::black, "t");
    // The table and the grid carry tag "t" too, and the setter must not take either of them for
    // the fraction.
    const DisplayItem table = boxTableItem(1, 1, {7}, {Color::black}, "t");
    const DisplayItem grid = boxGridItem({}, {}, "t");
    const DisplayItem blank{{"start", "1"}, {"BLANK"}};
    const std::vector<DisplayItem> before[] = {{blank}, {table}, {grid}, {blank, table, blank, grid}};
    for (const std::vector<DisplayItem>& lead : before) {
        std::vector<DisplayItem> parts = lead;
        parts.push_back(fraction);
        // joinAllItems folds the parts with juxtaposition joins. It always has a value here,
        // because parts is never empty.
        DisplayItem item = *joinAllItems(parts);
        setDenominatorColor(item, Color::red, "t");
        // The fraction is the last operand, so its head, colour and tag rows are followed by the
        // final join's four rows (head, locator, colour, tag). That puts its colour row at size −
        // 6.
        EXPECT_EQ(item[item.size() - 6], (ItemRow{"fraction_color", "black", "red"}))
            << support::flatten(item);
    }
}

TEST_F(FractionSetters, PlugInNodeSteppedOverByItsRowCount) {
    // A diagram node of five rows, its tag row shaped like a fraction's so that a walk landing in it
    // would take it for one.
    const DisplayItem diagram{{"start", "1"},         {"plug_in", "count_op", "5"},
                              {"fraction", "9", "9"}, {"fraction_color", "black", "black"},
                              {"fraction_tag", "t"},  {"count_op_tag", "t"}};
    // The diagram fills rows 0–5, and the fraction, without its start row, takes rows 6–8. The
    // decoy colour row is at 3 and the real one at 7.
    DisplayItem item = joinItems("🖇", diagram, fractionItem(1, 2, Color::black, Color::black, "t"));
    setDenominatorColor(item, Color::red, "t");
    EXPECT_EQ(item[3], (ItemRow{"fraction_color", "black", "black"}));
    EXPECT_EQ(item[7], (ItemRow{"fraction_color", "black", "red"}));
}

// A fraction whose head row lacks its denominator is read by no reader (it flattens as malformed):
// the setter passes over it to the tagged fraction a learner sees.
TEST_F(FractionSetters, NodeNoReaderReadsIsPassedOver) {
    DisplayItem item = twoFractions;
    // Overwrites the first fraction's head so it holds only a numerator.
    item[1] = {"fraction", "1"};
    setNumberColor(item, Color::red, "t");
    EXPECT_EQ(item[2], (ItemRow{"fraction_color", "black", "black"}));
    EXPECT_EQ(support::flatten(item), "⟦malformed⟧ + {red:3⁄4}");
}

} // namespace
} // namespace display
