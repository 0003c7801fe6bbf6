// Whole numbers, fractions, mixed numbers, extended fractions, blocks and cancellations.

#include "EngineTestSupport.h"

#include "display/FontBlockRationalItems.h"
#include "display/FractionItems.h"
#include "display/ItemBuilders.h"
#include "display/ItemReader.h"
#include "engine/NumberForms.h"
#include "platform/text/Font.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

using algebra::Color;
using display::DisplayItem;
using platform::Point;

// Checks a recorded text's string exactly and its point to within 1e-9, so positions built from
// sums like 15 + 5.625 compare reliably; the string is streamed with each point failure to show
// which text missed.
void expectText(const platform::RecordedText& text, const std::string& content, double x, double y) {
    EXPECT_EQ(text.text, content);
    EXPECT_NEAR(text.point.x, x, 1e-9) << content;
    EXPECT_NEAR(text.point.y, y, 1e-9) << content;
}

// Compares only a stroke's two end points, via startOf and endOf, and its line width; anything the
// path does between them is not checked.
void expectStroke(const platform::RecordedPath& path, Point from, Point to, double width) {
    EXPECT_NEAR(startOf(path).x, from.x, 1e-9);
    EXPECT_NEAR(startOf(path).y, from.y, 1e-9);
    EXPECT_NEAR(endOf(path).x, to.x, 1e-9);
    EXPECT_NEAR(endOf(path).y, to.y, 1e-9);
    EXPECT_NEAR(path.lineWidth, width, 1e-12);
}

// At size 30 the number kinds share the box from the numerator's capitals (24.0625 above the
// baseline) down to the denominator's baseline: 33.125 tall. Drawn on the baseline y = 100, a
// fraction's numerator line box starts at 73.125, its denominator's at 92.1875, and its bar is at
// 92.5; a whole-font text starts at 77.5.
constexpr double numeratorTop = 73.125;
// 100 − 7.8125: the denominator's text starts 7.8125 above the baseline, 0.3125 above the bar.
constexpr double denominatorTop = 92.1875;
// 100 − 7.5: the bar sits a quarter of the whole size (7.5 at 30) above the baseline.
constexpr double barY = 92.5;
// 100 − 22.5: whole-font text starts one whole-font ascender (22.5 at size 30) above the baseline.
constexpr double wholeTop = 77.5;

// Fixture that builds the two text styles every number test needs and reads NumberMetrics straight
// from a row.
class NumberFormsTest : public EngineTest {
protected:
    // The whole font is the monospaced-digit system font, so each digit is half the size wide:
    // "12" is 30 wide at size 30.
    platform::TextAttributes wholeAttributes(double size = 30) {
        platform::TextAttributes a;
        a.font = platform::Font::monospacedDigitSystemFont(size, medium);
        return a;
    }
    // The fraction font is three quarters of the whole size: 22.5 at 30, where a digit is 11.25
    // wide.
    platform::TextAttributes fractionAttributes(double size = 30) { return wholeAttributes(0.75 * size); }
    // The metrics of the node a row heads, read as a block reads its numbers.
    NumberMetrics metricsOf(const display::ItemRow& row, double size = 30) {
        // Wraps the row as the second of four rows, so readItemNode with index 1 reads it.
        const DisplayItem item = {{"start", "1"}, row, {"colors"}, {"tag"}};
        const std::optional<display::ItemNode> node = display::readItemNode(item, 1);
        // A row that does not read as a NumberFormNode passes a null node, which is how the
        // "UNKNOWN" cases below arise.
        return numberMetrics(node ? std::get_if<display::NumberFormNode>(&*node) : nullptr,
                             wholeAttributes(size), fractionAttributes(size));
    }
};

TEST_F(NumberFormsTest, NumberMetricsGapGrowsWithTheFractionFont) {
    struct Case {
        double size;
        double gap;
    };
    // The gap is the larger of 6 and an eighth of the fraction font's size, not the bar space.
    for (const Case c : {Case{30, 6}, Case{48, 6}, Case{64, 6}, Case{80, 7.5}, Case{100, 9.375}}) {
        const NumberMetrics m = metricsOf({"whole", "12"}, c.size);
        // Height is two fraction cap heights plus the gap. At 80 the fraction font is 60 and 60 /
        // 8 = 7.5 beats 6; at 64 the eighth is exactly 6, so both choices agree.
        EXPECT_NEAR(m.height, 2 * 0.625 * 0.75 * c.size + c.gap, 1e-9) << c.size;
    }
}

TEST_F(NumberFormsTest, NumberMetricsWidthsByKind) {
    struct Case {
        display::ItemRow row;
        NumberMetrics expected;
    };
    // 14.0625 is the fraction cap height at size 30 (0.625 × 22.5); with the 6 gap this gives
    // 34.125, which every case keeps, "UNKNOWN" included.
    const double height = 2 * 14.0625 + 6;
    // Each expectation names the kind and then three widths and the height. The mixed number 2 1/4
    // gives 15 for "2", 11.25 for the fraction and 26.25 together. An integer kind, a fraction
    // with one value and an empty row all come back as "UNKNOWN" with zero widths.
    const std::vector<Case> cases = {
        {{"whole", "12"}, {"whole", 30, 0, 30, height}},
        {{"fraction", "-1", "12"}, {"fraction", 0, 22.5, 22.5, height}},
        {{"mixed_number", "2", "1", "4"}, {"mixed_number", 15, 11.25, 26.25, height}},
        {{"integer", "5"}, {"UNKNOWN", 0, 0, 0, height}},
        {{"fraction", "1"}, {"UNKNOWN", 0, 0, 0, height}},
        {{}, {"UNKNOWN", 0, 0, 0, height}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(metricsOf(c.row), c.expected);
    }
}

TEST_F(NumberFormsTest, WholeAndFractionShareOneBox) {
    expectBox(measure(display::wholeItem(12)), 30, 33.125, 24.0625);
    expectBox(measure(display::fractionItem(1, 12)), 22.5, 33.125, 24.0625);
    expectBox(measure(display::mixedNumberItem(2, 1, 4)), 26.25, 33.125, 24.0625);
    // A numerator's "-" is set apart in the whole font.
    expectBox(measure(display::fractionItem(-3, 14)), 15 + 22.5, 33.125, 24.0625);
    // "2" and the "-" are 15 each in the whole font, then 11.25 for the one-digit fraction.
    expectBox(measure(display::mixedNumberItem(2, -1, 4)), 15 + 15 + 11.25, 33.125, 24.0625);
    draw(display::wholeItem(-7, Color::red), 4, 100);
    expectText(texts()[0], "-7", 4, wholeTop);
}

TEST_F(NumberFormsTest, FractionPlacedLeftSetsItsMinusBeforeTheBar) {
    draw(display::fractionItem(-3, 14, Color::red, Color::blue), 0, 100);
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 3u);
    // The numerator "3" (11.25) is centred over "14" (22.5): (22.5 − 11.25) / 2 = 5.625, after the
    // 15-wide minus. Drawing order is numerator, minus, denominator.
    expectText(drawn[0], "3", 15 + 5.625, numeratorTop);
    EXPECT_EQ(drawn[0].font.pointSize, 22.5);
    expectText(drawn[1], "-", 0, wholeTop);
    EXPECT_EQ(drawn[1].font.pointSize, 30);
    EXPECT_EQ(drawn[1].foreground, platform::Color::redColor());
    expectText(drawn[2], "14", 15, denominatorTop);
    EXPECT_EQ(drawn[2].foreground, platform::Color::blueColor());
    ASSERT_EQ(paths().size(), 1u);
    // The bar spans only the fraction, 15 to 37.5, not the minus.
    expectStroke(paths()[0], {15, barY}, {37.5, barY}, 2.5);
    // The bar is the numerator's colour.
    EXPECT_EQ(paths()[0].strokeColor, platform::Color::redColor());
}

TEST_F(NumberFormsTest, FractionPlacedAnyOtherWayKeepsItsMinusCentredAboveTheBar) {
    for (const std::string placement : {"TOP", "CENTRE"}) {
        recording.clear();
        {
            platform::ScopedCurrentContext current(recording);
            // Fraction metrics at size 30: fracHeight 33.125 is the shared box height,
            // fracCapHeight is 0.625 × 22.5, and halfBarSpace 2.5 matches the stroke width checked
            // below.
            const algebra::Metric metric{.size = 30,
                                         .wholeCapHeight = 18.75,
                                         .wholeHalfCapHeight = 9.375,
                                         .wholeAscender = 22.5,
                                         .wholeLineHeight = 37.5,
                                         .wholeXHeight = 15,
                                         .wholeHalfXHeight = 7.5,
                                         .fracCapHeight = 14.0625,
                                         .fracAscender = 16.875,
                                         .fracHeight = 33.125,
                                         .fracPointSize = 22.5,
                                         .barSpace = 5,
                                         .halfBarSpace = 2.5};
            const std::string numerator = "-3", denominator = "4", black = "black";
            drawFraction({.numerator = numerator,
                          .denominator = denominator,
                          .numeratorColor = black,
                          .denominatorColor = black},
                         0, 100,
                         {.fraction = fractionAttributes(), .whole = wholeAttributes(), .metric = metric},
                         {placement});
        }
        const auto drawn = texts();
        ASSERT_EQ(drawn.size(), 2u) << placement;
        expectText(drawn[0], "-3", 0, numeratorTop);
        // "-3" is 22.5 wide in the fraction font, as wide as the bar, so "4" is the part that is
        // centred: (22.5 − 11.25) / 2.
        expectText(drawn[1], "4", 5.625, denominatorTop);
        expectStroke(paths()[0], {0, barY}, {22.5, barY}, 2.5);
    }
}

TEST_F(NumberFormsTest, MixedNumberFollowsItsWholePartWithNoGap) {
    draw(display::mixedNumberItem(2, 1, 4, Color::green, Color::red, Color::blue), 0, 100);
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 3u);
    expectText(drawn[0], "2", 0, wholeTop);
    EXPECT_EQ(drawn[0].foreground, platform::Color::greenColor());
    expectText(drawn[1], "1", 15, numeratorTop);
    expectText(drawn[2], "4", 15, denominatorTop);
    // The fraction starts right at 15, the end of the whole "2", and the bar covers only the
    // fraction.
    expectStroke(paths()[0], {15, barY}, {26.25, barY}, 2.5);
}

TEST_F(NumberFormsTest, ExtendedFractionSetsOnlyTheFirstSignApart) {
    // "2 × 3" is 2.5 fraction-font sizes wide: 56.25.
    expectBox(measure(display::extendedFractionItem("×", 2, 5, 3, 7)), 56.25, 33.125, 24.0625);
    // A minus on the first factor leaves the numerator text and adds a 15-wide whole-font "-"
    // before it.
    expectBox(measure(display::extendedFractionItem("×", -2, 5, 3, 7)), 15 + 56.25, 33.125, 24.0625);
    // A minus on the second factor stays inside the fraction-font text: 56.25 + 11.25 = 67.5.
    expectBox(measure(display::extendedFractionItem("×", 2, 5, -3, 7)), 67.5, 33.125, 24.0625);
    draw(display::extendedFractionItem("×", -2, 5, 3, 7, Color::red, Color::blue), 0, 100);
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 3u);
    expectText(drawn[0], "2 × 3", 15, numeratorTop);
    expectText(drawn[1], "-", 0, wholeTop);
    expectText(drawn[2], "5 × 7", 15, denominatorTop);
    recording.clear();
    draw(display::extendedFractionItem("", 2, 5, 3, 7), 0, 100);
    // An empty operator still keeps the spaces around it.
    EXPECT_EQ(texts()[0].text, "2  3");
}

// Block of an outer join whose left side is "12" (green) plus the given second number (blue), and
// whose right side is the mixed number 3 1/2; the outer join is red.
DisplayItem sampleBlock(const std::string& outer, const DisplayItem& second) {
    return display::blockItem(display::joinItems(
        outer, display::joinItems("+", display::wholeItem(12, Color::green), second, Color::blue),
        display::mixedNumberItem(3, 1, 2), Color::red));
}

TEST_F(NumberFormsTest, BlockColumnsAndRules) {
    // Whole column 30 ("12"), fraction column 22.5 ("1" over "12"), "+ " 22.5 wide: the columns
    // start at 22.5. Three number heights of 34.125 and five bar spaces.
    const DisplayItem block = sampleBlock("=", display::fractionItem(1, 12));
    // Width 22.5 for "+ ", 30 for the whole column and 22.5 for the fraction column. Height is
    // three number heights of 34.125 plus 25 of bar spaces.
    expectBox(measure(block), 75, 3 * 34.125 + 25, 63.6875 + 7.5 - 2.5 - 5);
    draw(block, 0, 200);
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 7u);
    expectText(drawn[0], "12", 22.5, 200 - 33.125 - 5 - 22.5); // first, right-aligned
    expectText(drawn[1], "1", 52.5 + 5.625, 200 - 26.875);     // second: fraction centred in F
    expectText(drawn[2], "12", 52.5, 200 - 7.8125);
    // The whole column runs from 22.5 to 52.5, so the 15-wide "3" is right-aligned at 37.5;
    // fractions start at 52.5.
    expectText(drawn[3], "3", 37.5, 200 + 33.125 + 10 - 22.5); // third: its whole part right-aligned
    expectText(drawn[4], "1", 52.5 + 5.625, 200 + 43.125 - 26.875);
    expectText(drawn[5], "2", 52.5 + 5.625, 200 + 43.125 - 7.8125);
    expectText(drawn[6], "+ ", 0, 177.5);
    EXPECT_EQ(drawn[0].foreground, platform::Color::greenColor());
    EXPECT_EQ(drawn[6].foreground, platform::Color::blueColor());
    const auto strokes = paths();
    ASSERT_EQ(strokes.size(), 4u);
    expectStroke(strokes[1], {52.5 + 5.625, 243.125 - 7.5}, {52.5 + 16.875, 243.125 - 7.5}, 2.5);
    // The two rules span the number columns, 22.5 to 75, and take the outer join's red; "+ " is
    // drawn at x 0 in the inner join's blue.
    expectStroke(strokes[2], {22.5, 214.0625}, {75, 214.0625}, 2.5);
    expectStroke(strokes[3], {22.5, 257.1875}, {75, 257.1875}, 2.5);
    EXPECT_EQ(strokes[2].strokeColor, platform::Color::redColor());

    // The outer operator is never drawn.
    recording.clear();
    draw(sampleBlock("➩", display::fractionItem(1, 12)), 0, 200);
    // Only the outer operator differs, so identical texts show it is left out.
    EXPECT_EQ(texts(), drawn);
}

TEST_F(NumberFormsTest, BlockKeepsANegativeNumeratorAboveTheBar) {
    draw(sampleBlock("=", display::fractionItem(-1, 12)), 0, 200);
    const auto drawn = texts();
    // In a block the "-1" stays as numerator text at the fraction column's left edge, instead of a
    // separate whole-font minus.
    expectText(drawn[1], "-1", 52.5, 200 - 26.875);
}

TEST_F(NumberFormsTest, BlockNumberOfAnotherKindCountsOnlyItsHeight) {
    const DisplayItem block = display::blockItem(
        display::joinItems("=", display::joinItems("+", display::wholeItem(12), display::integerItem(5)),
                           display::wholeItem(3)));
    // The integer adds a row's height but no width: only the 22.5 operator and the 30 whole
    // column, with no fraction column.
    expectBox(measure(block), 30 + 22.5, 3 * 34.125 + 25, 63.6875 + 7.5 - 2.5 - 5);
    draw(block, 0, 200);
    EXPECT_EQ(texts().size(), 3u); // "12", "3" and the operator
    // Without a graphics context there is nothing to draw into, and nothing fails.
    recording.clear();
    // No ScopedCurrentContext is set here, unlike draw above.
    drawItem(block, block[0][1], defaultEngineFontName, 0, 200, 30, medium);
    EXPECT_TRUE(recording.operations().empty());
}

TEST_F(NumberFormsTest, CancellationBoxes) {
    // W = 11.25 ("6" or "8" in the fraction font).
    expectBox(measure(display::cancelNumeratorAndDenominatorItem(6, 8, 3, 4)), 11.25, 71.25, 43.125);
    expectBox(measure(display::cancelNumeratorItem(6, 8, 3)), 11.25, 52.1875, 43.125);
    // With only the denominator cancelled the extra height is below, so the ascent stays at the
    // plain 24.0625.
    expectBox(measure(display::cancelDenominatorItem(6, 8, 4)), 11.25, 52.1875, 24.0625);
    // New numbers never widen the item.
    expectBox(measure(display::cancelNumeratorItem(6, 8, 100)), 11.25, 52.1875, 43.125);
}

TEST_F(NumberFormsTest, CancellationStrokesAndNewNumbers) {
    // The colours are numerator, denominator, new numerator, new denominator, then the numerator's
    // and the denominator's strokes.
    draw(display::cancelNumeratorAndDenominatorItem(6, 8, 3, 4, Color::black, Color::black, Color::blue,
                                                    Color::green, Color::red, Color::magenta),
         0, 100);
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 4u);
    expectText(drawn[0], "6", 0, numeratorTop);
    expectText(drawn[1], "8", 0, denominatorTop);
    // 29.0625 is the 24.0625 cap top plus barSpace 5; subtracting the fraction ascender 16.875
    // gives the text's top.
    expectText(drawn[2], "3", 0, 100 - 29.0625 - 16.875); // baseline barSpace above the numerator's digits
    EXPECT_EQ(drawn[2].font.pointSize, 22.5);
    EXPECT_EQ(drawn[2].foreground, platform::Color::blueColor());
    expectText(drawn[3], "4", 0, 100 + 28.125 - 16.875);
    const auto strokes = paths();
    ASSERT_EQ(strokes.size(), 3u); // the bar, then the two strokes
    // Thinner than the bar: 0.67 × 2.5 = 1.675.
    expectStroke(strokes[1], {0, 90}, {11.25, 75.9375}, 1.675);
    EXPECT_EQ(strokes[1].strokeColor, platform::Color::redColor());
    expectStroke(strokes[2], {0, 109.0625}, {11.25, 95}, 1.675);
    EXPECT_EQ(strokes[2].strokeColor, platform::Color::magentaColor());
}

TEST_F(NumberFormsTest, NegativeNumeratorShiftsTheFractionButNotTheStrokes) {
    // W = 22.5, the width of "-6" as written; the fraction moves right of its "-" (15).
    const DisplayItem item =
        display::cancelNumeratorItem(-6, 8, -3, Color::black, Color::black, Color::blue, Color::red);
    // The width is "-6" as written in the fraction font, 22.5, not 15 for the whole-font minus
    // plus 11.25 for "6".
    expectBox(measure(item), 22.5, 52.1875, 43.125);
    draw(item, 0, 100);
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 4u);
    expectText(drawn[0], "6", 15, numeratorTop);
    expectText(drawn[1], "-", 0, wholeTop);
    expectText(drawn[2], "8", 15, denominatorTop);
    expectText(drawn[3], "-3", 0, 100 - 29.0625 - 16.875);
    const auto strokes = paths();
    ASSERT_EQ(strokes.size(), 2u);
    expectStroke(strokes[0], {15, barY}, {26.25, barY}, 2.5);
    // The stroke still starts at 0 and spans all 22.5, while the fraction and its bar moved right
    // to 15.
    expectStroke(strokes[1], {0, 90}, {22.5, 75.9375}, 1.675);
}

TEST_F(NumberFormsTest, OnlyTheDenominatorCancelled) {
    draw(display::cancelDenominatorItem(6, 8, 100, Color::black, Color::black, Color::blue, Color::red), 0,
         100);
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 3u);
    // "100" (33.75) overhangs the fraction (11.25) equally on both sides.
    expectText(drawn[2], "100", -11.25, 100 + 28.125 - 16.875);
    ASSERT_EQ(paths().size(), 2u);
    expectStroke(paths()[1], {0, 109.0625}, {11.25, 95}, 1.675);
}

TEST_F(NumberFormsTest, MaximumPrefersTheSecondOnTies) {
    // With equal integers either argument gives the same result.
    EXPECT_EQ(maximum(2, 2), 2);
    EXPECT_EQ(maximum(3, 1), 3);
    EXPECT_EQ(maximum(1, 3), 3);
}

TEST_F(NumberFormsTest, BadColourNamesDrawNothing) {
    platform::ScopedCurrentContext current(recording);
    const algebra::Metric metric;
    // Each call below carries one colour name that is not accepted: a capitalised "Red", an empty
    // name, "violet" or "nope". Nothing at all may be recorded, even for the parts whose colour is
    // good.
    drawWholeText("1", "Red", fractionAttributes(), wholeAttributes(), metric, 0, 0);
    drawFractionText("1", "", fractionAttributes(), wholeAttributes(), metric, 0, 0);
    const std::string one = "1", two = "2", black = "black", violet = "violet", nope = "nope";
    const NumberFonts fonts{.fraction = fractionAttributes(), .whole = wholeAttributes(), .metric = metric};
    drawFraction({.numerator = one, .denominator = two, .numeratorColor = black, .denominatorColor = violet},
                 0, 0, fonts);
    drawMixedNumber({.whole = one,
                     .wholeColor = nope,
                     .fraction = {.numerator = one,
                                  .denominator = two,
                                  .numeratorColor = black,
                                  .denominatorColor = black}},
                    0, 0, fonts);
    // A number whose colour row is short of its values.
    DisplayItem shortColors = display::fractionItem(1, 2);
    // The colour row is cut to one name, so the denominator has none.
    shortColors[2] = {"fraction_color", "black"};
    const std::optional<display::ItemNode> number = display::readItemNode(shortColors, 1);
    ASSERT_TRUE(number && std::holds_alternative<display::NumberFormNode>(*number));
    drawNumberInColumn(std::get<display::NumberFormNode>(*number), ColumnPlace{}, 0, 0, fonts);
    EXPECT_TRUE(recording.operations().empty());
    DisplayItem item = display::fractionItem(1, 2);
    item[2][2] = "violet";
    // A bad colour also makes measuring give an all-zero box.
    EXPECT_EQ(measure(item), (ItemBox{0, 0, 0}));
}

} // namespace
} // namespace engine::testing
