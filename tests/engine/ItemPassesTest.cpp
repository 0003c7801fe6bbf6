// The frame of the two passes and the kinds of lines the factorisation steps are made of: texts,
// brackets and roots, joins, rationals, the box grid and the box table.

#include "EngineTestSupport.h"

#include "display/FontBlockRationalItems.h"
#include "display/FractionItems.h"
#include "display/ItemBuilders.h"
#include "display/drawing/TextFitting.h"
#include "platform/graphics/Color.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

using display::DisplayItem;
using platform::Color;
using platform::FontFamily;

// Positions are sums and products of fractional metrics, so they are compared within 1e-9 and not
// exactly.
void expectPoint(platform::Point p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

using ItemPassesTest = EngineTest;

// A blank, a prime_tree plug-in, an unknown plug-in and a kind spelled with a capital M each
// measure as a zero box. The recording is never cleared here, so every check also covers the items
// drawn before it.
TEST_F(ItemPassesTest, UnknownKindsMeasureEmptyAndDrawNothing) {
    const std::vector<DisplayItem> items = {
        display::blankItems(1)[0],
        {{"start", "1"},
         {"plug_in", "prime_tree", "4"},
         {"prime_tree_pairs"},
         {"prime_tree_colors"},
         {"prime_tree_tag", "anon"}},
        {{"start", "1"}, {"plug_in", "no_such_diagram", "2"}, {"no_such_diagram_tag", "anon"}},
        {{"start", "1"}, {"Message", "capital M is not a kind"}, {"message_color", "black"}},
    };
    for (const DisplayItem& item : items) {
        // item[1][0] is the kind name of the item's first row, shown when the check fails.
        EXPECT_EQ(measure(item), (ItemBox{0, 0, 0})) << item[1][0];
        draw(item, 10, 100);
        EXPECT_TRUE(recording.operations().empty()) << recording.dump();
    }
}

// "-12" is 3 × 15 = 45 wide, one line height (37.5) tall, with the ascender (22.5) as its ascent.
// A text's point is its top-left corner, so a baseline at 100 puts the point at y = 100 − 22.5 =
// 77.5.
TEST_F(ItemPassesTest, IntegerStandsOnTheBaselineInItsColour) {
    const DisplayItem item = display::integerItem(-12, algebra::Color::red);
    expectBox(measure(item), 45, 37.5, 22.5);
    draw(item, 10, 100);
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 1u);
    const platform::RecordedText& text = drawn[0];
    EXPECT_EQ(text.text, "-12");
    expectPoint(text.point, 10, 77.5);
    EXPECT_EQ(text.foreground, Color::redColor());
    EXPECT_EQ(text.font.family, FontFamily::monospacedDigit);
    EXPECT_EQ(text.font.pointSize, 30);
    EXPECT_EQ(text.font.weight, medium);
}

// Two lines, each 2 × 15 = 30 wide, stack to 75 high. The ascent is 22.5 + 37.5 / 2 = 41.25, so
// the top is at 100 − 41.25 = 58.75.
TEST_F(ItemPassesTest, MessageOfTwoLinesIsCentredOnTheLine) {
    const DisplayItem item = display::messageItem("ab\ncd", algebra::Color::blue);
    // Two line heights tall; the baseline half a line height below the first line's baseline.
    expectBox(measure(item), 30, 75, 41.25);
    draw(item, 0, 100);
    ASSERT_EQ(texts().size(), 1u);
    expectPoint(texts()[0].point, 0, 58.75);
    // The first line's baseline, 81.25, is half a line height, 18.75, above the baseline the item
    // was drawn on.
    EXPECT_NEAR(texts()[0].point.y + 22.5, 100 - 18.75, 1e-9);
}

// The recording is cleared on each pass, so texts() sees only that colour's single text, still 15
// × 37.5 and drawn with a clear foreground.
TEST_F(ItemPassesTest, InvisibleAndClearTextsKeepTheirRoom) {
    for (const algebra::Color color : {algebra::Color::invisible, algebra::Color::clear}) {
        recording.clear();
        const DisplayItem item = display::integerItem(7, color);
        expectBox(measure(item), 15, 37.5, 22.5);
        draw(item, 0, 50);
        ASSERT_EQ(texts().size(), 1u);
        EXPECT_TRUE(texts()[0].foreground.isClear());
    }
}

// "il" is 15 wide in the default face and 30 in the monospaced one. The system and
// monospaced-digit font nodes measure just as the default does.
TEST_F(ItemPassesTest, FontNodeChoosesTheFamilyOfItsChild) {
    const DisplayItem il = display::messageItem("il");
    // "i" and "l" are narrow in the tabular-digit face and half a point size in the monospaced one.
    EXPECT_EQ(measure(il).width, 15);
    EXPECT_EQ(measure(display::fontItem(algebra::Font::system, il)), measure(il));
    EXPECT_EQ(measure(display::fontItem(algebra::Font::monospaced_digit_system, il)), measure(il));
    const DisplayItem mono = display::fontItem(algebra::Font::monospaced_system, il);
    EXPECT_EQ(measure(mono).width, 30);
    draw(mono, 0, 50);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].font.family, FontFamily::monospaced);
}

// The monospaced " + " is 3 × 15 = 45 wide between operands of 15 each, giving 75. With
// juxtaposition there is no operator text, and the two 30-wide monospaced operands give 60.
TEST_F(ItemPassesTest, FontFamilyReachesAJoinsOwnTextButNotItsOperands) {
    const DisplayItem il = display::messageItem("il");
    const DisplayItem item =
        display::fontItem(algebra::Font::monospaced_system, display::joinItems("+", il, il));
    // " + " in the monospaced face (45) between two operands in the default face (15 each).
    EXPECT_EQ(measure(item).width, 75);
    // Through juxtaposition the family goes on to the operands.
    EXPECT_EQ(measure(display::fontItem(algebra::Font::monospaced_system, display::joinItems("🖇", il, il)))
                  .width,
              60);
}

// An invisible pair adds nothing. A visible or clear pair adds two glyphs at 1.125 × 37.5 =
// 42.1875 points, each half that size wide (21.09375), so 30 + 42.1875 = 72.1875 in all. The box's
// height and ascent stay the child's.
TEST_F(ItemPassesTest, BracketsAddGlyphWidthsOnlyAndInvisibleOnesNothing) {
    const DisplayItem child = display::integerItem(12);
    expectBox(measure(display::unaryItem("()", child, algebra::Color::invisible)), 30, 37.5, 22.5);
    // The glyphs are set light at 1.125 × the child's height: 42.1875 points, 21.09375 wide each.
    const DisplayItem black = display::unaryItem("()", child, algebra::Color::black);
    expectBox(measure(black), 72.1875, 37.5, 22.5);
    expectBox(measure(display::unaryItem("()", child, algebra::Color::clear)), 72.1875, 37.5, 22.5);

    draw(display::unaryItem("()", child, algebra::Color::invisible), 0, 100);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].text, "12");

    recording.clear();
    // The glyphs are drawn in the given order, so "][" puts "]" first. The child keeps its own
    // black colour, and the closing glyph follows at 21.09375 + 30 = 51.09375.
    draw(display::unaryItem("][", child, algebra::Color::red), 0, 100);
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 3u);
    // The opening glyph's cap height starts level with the child's top.
    const double lift = (0.75 - 0.625) * 42.1875;
    EXPECT_EQ(drawn[0].text, "]");
    expectPoint(drawn[0].point, 0, 100 - 22.5 - lift);
    EXPECT_EQ(drawn[0].font.weight, platform::FontWeight::light);
    EXPECT_EQ(drawn[0].font.pointSize, 42.1875);
    EXPECT_EQ(drawn[0].foreground, Color::redColor());
    EXPECT_EQ(drawn[1].text, "12");
    expectPoint(drawn[1].point, 21.09375, 77.5);
    EXPECT_EQ(drawn[1].foreground, Color::blackColor());
    EXPECT_EQ(drawn[2].text, "[");
    expectPoint(drawn[2].point, 51.09375, 100 - 22.5 - lift);
}

// The root adds the 30-wide sign, and 1.25 × barSpace (6.25) of height with barSpace (5) of it
// above: 60 × 43.75, ascent 27.5. The index "3" does not change the box. Drawn at x 10, the child
// sits at 10 + 30 = 40. The bar runs at y 75, halfBarSpace above the child's top at 77.5, and ends
// at 10 + 60 = 70. The index is drawn at 14 points, heavy, in the root's colour.
TEST_F(ItemPassesTest, RootBoxPathAndIndex) {
    // Over "12" (30, 37.5, 22.5) at size 30: "√" is 30 wide, barSpace 5, halfBarSpace 2.5.
    const DisplayItem root = display::unaryItem("√3", display::integerItem(12), algebra::Color::blue);
    expectBox(measure(root), 60, 43.75, 27.5);
    EXPECT_EQ(measure(root), measure(display::unaryItem("√", display::integerItem(12))));
    draw(root, 10, 100);
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].text, "12");
    expectPoint(drawn[0].point, 40, 77.5);
    EXPECT_EQ(drawn[1].text, "3");
    expectPoint(drawn[1].point, 11.5, 72.5);
    EXPECT_NEAR(drawn[1].font.pointSize, 14, 1e-9);
    EXPECT_EQ(drawn[1].font.weight, platform::FontWeight::heavy);
    EXPECT_EQ(drawn[1].foreground, Color::blueColor());

    const auto strokes = paths();
    ASSERT_EQ(strokes.size(), 1u);
    const platform::RecordedPath& sign = strokes[0];
    const std::vector<platform::Point> points = sign.path.points();
    ASSERT_EQ(points.size(), 4u);
    expectPoint(points[0], 70, 75);    // right end of the bar
    expectPoint(points[1], 34, 75);    // left end of the bar
    expectPoint(points[2], 22, 112.5); // foot of the long stroke
    expectPoint(points[3], 13, 97.5);  // top of the short stroke
    EXPECT_EQ(sign.mode, platform::PathDrawingMode::fillStroke);
    EXPECT_EQ(sign.lineWidth, 2.5);
    EXPECT_EQ(sign.strokeColor, Color::blueColor());
    EXPECT_TRUE(sign.fillColor.isClear());
}

// barSpace stays 5 up to size 40, then grows with the size (6 at 48, 10 at 80); each case measures
// it through the 1.25 × barSpace a root adds to its child.
TEST_F(ItemPassesTest, BarSpaceGrowsWithTheSizeFromFivePoints) {
    // A root is 1.25 barSpace taller than its child.
    struct Case {
        double size;
        double barSpace;
    };
    for (const Case c : {Case{20, 5}, Case{30, 5}, Case{40, 5}, Case{48, 6}, Case{80, 10}}) {
        const DisplayItem child = display::integerItem(1);
        const double grown =
            measure(display::unaryItem("√", child), c.size).height - measure(child, c.size).height;
        EXPECT_NEAR(grown, 1.25 * c.barSpace, 1e-9) << "size " << c.size;
    }
}

// Operators that are neither a bracket pair nor a bare "√" are drawn as plain text before the
// child. "= " is 15 + 7.5 = 22.5 wide, "(" 15, and "√7" 30 + 15 = 45, since "√" is a non-ASCII
// character; an empty one is still drawn as a text. The child is drawn first, shifted right by
// that width.
TEST_F(ItemPassesTest, PrefixTextsAndOperatorsThatAreNoBrackets) {
    const DisplayItem child = display::integerItem(12);
    for (const std::string op : {"= ", "(", "√7", ""}) {
        recording.clear();
        const DisplayItem item = display::unaryItem(op, child, algebra::Color::green);
        const double tw = op.empty() ? 0 : (op == "= " ? 22.5 : (op == "(" ? 15 : 45));
        expectBox(measure(item), 30 + tw, 37.5, 22.5);
        draw(item, 0, 100);
        const auto drawn = texts();
        ASSERT_EQ(drawn.size(), 2u);
        expectPoint(drawn[0].point, tw, 77.5);
        EXPECT_EQ(drawn[1].text, op);
        expectPoint(drawn[1].point, 0, 77.5);
        EXPECT_EQ(drawn[1].foreground, Color::greenColor());
    }
}

// A font node reaches the unary's own text but not its child. "= " becomes 30 in the monospaced
// face, the root sign takes its 15-wide monospaced width, and "il" keeps its default 15.
TEST_F(ItemPassesTest, UnaryChildKeepsTheDefaultFamilyUnderAFontNode) {
    // "il" is 15 wide in the default face, 30 in the monospaced one; "= " 22.5 and 30, "√" 30 and 15.
    const DisplayItem il = display::messageItem("il");
    const auto mono = [](const DisplayItem& item) {
        return display::fontItem(algebra::Font::monospaced_system, item);
    };
    EXPECT_EQ(measure(mono(display::unaryItem("= ", il))).width, 30 + 15);
    EXPECT_EQ(measure(mono(display::unaryItem("√", il))).width, 15 + 15);
    EXPECT_EQ(measure(mono(display::unaryItem("()", il, algebra::Color::invisible))).width, 15);
}

// The box equals the visible root's. The sign path and the index (texts()[1], after the child) are
// both drawn clear.
TEST_F(ItemPassesTest, InvisibleRootKeepsItsRoomAndDrawsItsSignClear) {
    const DisplayItem root = display::unaryItem("√2", display::integerItem(12), algebra::Color::invisible);
    expectBox(measure(root), 60, 43.75, 27.5);
    draw(root, 0, 100);
    ASSERT_EQ(paths().size(), 1u);
    EXPECT_TRUE(paths()[0].strokeColor.isClear());
    EXPECT_TRUE(texts()[1].foreground.isClear());
}

// A blank operand is a zero box. Under juxtaposition "a" starts at x 10. Under "×" the operator
// text starts at 10, and the operands are drawn before it.
TEST_F(ItemPassesTest, BlankOperandsTakeNoRoom) {
    const DisplayItem blank = display::blankItems(1)[0];
    const DisplayItem a = display::messageItem("a");
    draw(display::joinItems("🖇", blank, a), 10, 100);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].point, (platform::Point{10, 77.5}));
    recording.clear();
    draw(display::joinItems("×", blank, a), 10, 100);
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].text, " × ");
    EXPECT_EQ(drawn[1].point, (platform::Point{10, 77.5}));
}

// The exponent overlaps the base by k = 11, so the height is 37.5 + 17.5 − 11 = 44, the ascent
// 22.5 + 17.5 − 11 = 29 and the width 15 + 7 = 22.
TEST_F(ItemPassesTest, ExponentIsRaisedSmallAndDrawnHeavier) {
    // Base "x" (15, 37.5, 22.5); exponent "2" at 14 points (7, 17.5, 10.5); the overlap is
    // k = 22.5 − 15 + 3.5 = 11.
    const DisplayItem item = display::joinItems("^", display::messageItem("x"), display::messageItem("2"));
    expectBox(measure(item), 22, 44, 29);
    draw(item, 0, 100);
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 2u);
    expectPoint(drawn[0].point, 0, 77.5);
    EXPECT_EQ(drawn[0].font.weight, medium);
    // The exponent's top meets the top of the box.
    expectPoint(drawn[1].point, 15, 100 - 29);
    EXPECT_NEAR(drawn[1].font.pointSize, 14, 1e-9);
    EXPECT_EQ(drawn[1].font.weight, platform::FontWeight::heavy);
}

TEST_F(ItemPassesTest, StackedFractionCentresTheNarrowerChildOverTheBar) {
    const DisplayItem item =
        display::joinItems("/", display::integerItem(1), display::integerItem(12), algebra::Color::magenta);
    expectBox(measure(item), 30, 80, 47.5);
    draw(item, 0, 100);
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 2u);
    expectPoint(drawn[0].point, 7.5, 75 - 22.5);  // numerator baseline 75
    expectPoint(drawn[1].point, 0, 117.5 - 22.5); // denominator baseline 117.5
    ASSERT_EQ(paths().size(), 1u);
    expectPoint(startOf(paths()[0]), 0, 92.5);
    expectPoint(endOf(paths()[0]), 30, 92.5);
    EXPECT_EQ(paths()[0].lineWidth, 2.5);
    EXPECT_EQ(paths()[0].strokeColor, Color::magentaColor());
}

// The operator text is drawn after both operands, hence index 2 for " + " and index 1 for the
// right operand at 15 + 30 = 45. An invisible operator still takes its 30 points and is drawn
// clear.
TEST_F(ItemPassesTest, JuxtapositionAndTextOperators) {
    const DisplayItem a = display::messageItem("a");
    const DisplayItem fraction = display::joinItems("/", display::integerItem(1), display::integerItem(12));
    // Ascents 22.5 and 47.5, depths 15 and 32.5: one baseline, the larger of each.
    expectBox(measure(display::joinItems("🖇", a, fraction)), 45, 80, 47.5);
    const DisplayItem plus = display::joinItems("+", a, a, algebra::Color::invisible);
    expectBox(measure(plus), 15 + 30 + 15, 37.5, 22.5);
    draw(plus, 0, 100);
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[2].text, " + ");
    expectPoint(drawn[2].point, 15, 77.5);
    EXPECT_TRUE(drawn[2].foreground.isClear());
    expectPoint(drawn[1].point, 45, 77.5);
    // The hyphen-minus is no operator: nothing at all.
    recording.clear();
    // "-" is not an operator, so the join measures as a zero box and draws nothing.
    const DisplayItem hyphen = display::joinItems("-", a, a);
    EXPECT_EQ(measure(hyphen), (ItemBox{0, 0, 0}));
    draw(hyphen, 0, 100);
    EXPECT_TRUE(recording.operations().empty());
}

// The fraction is 22.5 wide, the denominator's width, so "1" (11.25) is centred at 15 + 5.625. Its
// baseline, 73.125 + 16.875 = 90, is halfBarSpace above the bar. The bar is half an x-height (7.5)
// above the baseline, drawn in the fourth colour. The denominator's cap top, 92.1875 + (16.875 −
// 14.0625) = 95, is halfBarSpace below it.
TEST_F(ItemPassesTest, SignedRationalSetsItsMinusApart) {
    const DisplayItem item = display::signedRationalItem(-1, 12, algebra::Color::red, algebra::Color::blue,
                                                         algebra::Color::green, algebra::Color::brown);
    // "-" 15 wide in the whole font; "1" 11.25 and "12" 22.5 in the fraction font.
    expectBox(measure(item), 37.5, 33.125 + 18.75, 14.0625 + 7.5 + 2.5 + 3.75);
    draw(item, 0, 100);
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].text, "-");
    expectPoint(drawn[0].point, 0, 100 - 26.875 + 2.5);
    EXPECT_EQ(drawn[0].foreground, Color::redColor());
    EXPECT_EQ(drawn[1].text, "1");
    expectPoint(drawn[1].point, 15 + 5.625, 100 - 26.875);
    EXPECT_EQ(drawn[1].font.pointSize, 22.5);
    EXPECT_EQ(drawn[2].text, "12");
    expectPoint(drawn[2].point, 15, 100 - 7.8125);
    ASSERT_EQ(paths().size(), 1u);
    expectPoint(startOf(paths()[0]), 15, 92.5);
    expectPoint(endOf(paths()[0]), 37.5, 92.5);
    EXPECT_EQ(paths()[0].strokeColor, Color::brownColor());
}

// A positive signed rational must record exactly the operations of a plain all-black rational, not
// just the same box.
TEST_F(ItemPassesTest, PositiveSignedRationalIsAPlainRational) {
    const DisplayItem positive = display::signedRationalItem(3, 4);
    const DisplayItem plain = display::rationalItem(3, 4, algebra::Color::black, algebra::Color::black,
                                                    algebra::Color::black, algebra::Color::black);
    EXPECT_EQ(measure(positive), measure(plain));
    draw(positive, 0, 100);
    const auto first = recording.operations();
    recording.clear();
    draw(plain, 0, 100);
    EXPECT_EQ(recording.operations(), first);
    // A plain rational keeps a minus in its numerator text, centred over the bar with it.
    recording.clear();
    // "-3" (22.5 wide) is wider than "4", so it sits at x 0 and the denominator is the part that
    // gets centred.
    draw(display::rationalItem(-3, 4, algebra::Color::black, algebra::Color::black, algebra::Color::black,
                               algebra::Color::black),
         0, 100);
    ASSERT_EQ(texts().size(), 2u);
    EXPECT_EQ(texts()[0].text, "-3");
    expectPoint(texts()[0].point, 0, 100 - 26.875);
}

// Rows in order: start pointing at row 1, the grid's head, its nine terms, their nine colours, and
// a tag. The terms are read row by row as a 3 × 3 grid whose first row and column are edge labels.
DisplayItem boxGrid(const std::vector<std::string>& terms, const std::vector<std::string>& colors) {
    display::ItemRow termRow = {"box_grid_terms"};
    termRow.insert(termRow.end(), terms.begin(), terms.end());
    display::ItemRow colorRow = {"box_grid_colors"};
    colorRow.insert(colorRow.end(), colors.begin(), colors.end());
    return {{"start", "1"}, {"box_grid", "4"}, termRow, colorRow, {"box_grid_tag", "anon"}};
}

// The grid is 3 × 60 = 180 on each side, with its ascent at half its height, so the top is at 10.
// Rules are drawn only round the inner 2 × 2 cells: horizontals at y 70, 130 and 190 from x 60 to
// 180, alternating with verticals at x 60, 120 and 180.
TEST_F(ItemPassesTest, BoxGridCellsAndRules) {
    // Inner cells "x²" (45 wide), "2x", "3x", "6": the cell side is 45 + one digit (15) = 60.
    const DisplayItem grid =
        boxGrid({"", "x", "2", "x", "x²", "2x", "3", "3x", "6"},
                {"clear", "red", "red", "blue", "black", "black", "blue", "black", "black"});
    expectBox(measure(grid), 180, 180, 90);
    draw(grid, 0, 100);
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 9u);
    // Centred across its column, placed in its row by the height of "0" (37.5).
    EXPECT_EQ(drawn[4].text, "x²");
    // Column centre 90 minus half of 45, and row top 10 + 60 plus (60 − 37.5) / 2.
    expectPoint(drawn[4].point, 90 - 22.5, 100 - 90 + 60 + 11.25);
    EXPECT_EQ(drawn[1].foreground, Color::redColor());
    EXPECT_TRUE(drawn[0].foreground.isClear());
    const auto rules = paths();
    ASSERT_EQ(rules.size(), 6u);
    for (int k = 0; k < 3; ++k) {
        expectPoint(startOf(rules[2 * k]), 60, 70 + 60 * k);
        expectPoint(endOf(rules[2 * k]), 180, 70 + 60 * k);
        expectPoint(startOf(rules[2 * k + 1]), 60 * (k + 1), 70);
        expectPoint(endOf(rules[2 * k + 1]), 60 * (k + 1), 190);
    }
    for (const auto& rule : rules) {
        EXPECT_EQ(rule.lineWidth, display::gridLineWidth());
        EXPECT_EQ(rule.strokeColor, Color::blackColor());
    }
    EXPECT_EQ(display::gridLineWidth(), 2.5);
}

// With empty inner cells each cell is 0 + 15 = 15, so three make 45. The edge text stands in the
// middle column, whose centre is 15 + 7.5 = 22.5.
TEST_F(ItemPassesTest, BoxGridOfEmptyInnerCellsIsThreeDigitsASide) {
    const DisplayItem grid =
        boxGrid({"", "a wide edge text", "", "", "", "", "", "", ""}, std::vector<std::string>(9, "black"));
    expectBox(measure(grid), 45, 45, 22.5);
    // The edge text is wider than its cell: still centred on the cell's centre (22.5), spilling over.
    draw(grid, 0, 100);
    const auto drawn = texts();
    EXPECT_NEAR(drawn[1].point.x + drawn[1].size.width / 2, 22.5, 1e-9);
}

// Every entry is black except the second, which is red, so a test can tell which text is which.
DisplayItem boxTable(const std::string& rows, const std::string& cols,
                     const std::vector<std::string>& entries) {
    display::ItemRow entryRow = {"box_table_entries"};
    entryRow.insert(entryRow.end(), entries.begin(), entries.end());
    display::ItemRow colorRow = {"box_table_colors"};
    for (std::size_t k = 0; k < entries.size(); ++k) {
        colorRow.push_back(k == 1 ? "red" : "black");
    }
    return {{"start", "1"}, {"box_table", "4", rows, cols}, entryRow, colorRow, {"box_table_tag", "anon"}};
}

TEST_F(ItemPassesTest, BoxTableWidthsAndRightAlignedColumns) {
    // L = 3 ("-12"); one column is z·L wide, two columns z·(2L + 1).
    expectBox(measure(boxTable("2", "1", {"-12", "3"})), 45, 75, 37.5);
    expectBox(measure(boxTable("1", "2", {"-12", "3"})), 105, 37.5, 18.75);
    expectBox(measure(boxTable("3", "2", {"1", "6", "2", "3", "4", "5"})), 45, 112.5, 56.25);
    draw(boxTable("2", "1", {"-12", "3"}), 0, 100);
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 2u);
    expectPoint(drawn[0].point, 0, 62.5);
    expectPoint(drawn[1].point, 30, 100); // the 3 right-aligned under the 2
    EXPECT_EQ(drawn[1].foreground, Color::redColor());
}

TEST_F(ItemPassesTest, HeavierWeightSteps) {
    using platform::FontWeight::bold;
    using platform::FontWeight::heavy;
    using platform::FontWeight::light;
    using platform::FontWeight::regular;
    using platform::FontWeight::semibold;
    // light → medium → heavy → bold, and bold stays bold; regular and semibold are left as they
    // are.
    const std::vector<std::pair<double, double>> cases = {{light, medium},    {medium, heavy},
                                                          {heavy, bold},      {bold, bold},
                                                          {regular, regular}, {semibold, semibold}};
    for (const auto& [from, to] : cases) {
        EXPECT_EQ(heavierWeight(from), to) << from;
    }
}

// Items no writer produces, each of which must measure empty and draw nothing.
TEST_F(ItemPassesTest, MalformedItemsAreEmptyBoxes) {
    const DisplayItem good = display::integerItem(5);
    const std::vector<std::pair<std::string, DisplayItem>> cases = {
        {"head not a number", {{"start", "x"}, {"integer", "5"}, {"integer_color", "black"}}},
        {"head past the end", {{"start", "9"}, {"integer", "5"}, {"integer_color", "black"}}},
        {"no start row", {}},
        {"empty head row", {{"start", "1"}, {}}},
        {"missing colour row", {{"start", "1"}, {"integer", "5"}}},
        {"colour not a name", {{"start", "1"}, {"integer", "5"}, {"integer_color", "Black"}}},
        {"short head row", {{"start", "1"}, {"message"}, {"message_color", "black"}}},
        {"locator past the end",
         {{"start", "1"}, {"unary", "()"}, {"unary_locator", "7"}, {"unary_color", "black"}}},
        {"locator to itself",
         {{"start", "1"}, {"join", "+"}, {"join_locator", "1", "1"}, {"join_color", "black"}}},
        {"locator not a number",
         {{"start", "4"},
          {"integer", "5"},
          {"integer_color", "black"},
          {"integer_tag", "anon"},
          {"unary", "√"},
          {"unary_locator", "one"},
          {"unary_color", "black"}}},
        {"box table counts not numbers", boxTable("two", "1", {"1", "2"})},
        {"box table too few entries", boxTable("2", "2", {"1", "2", "3"})},
        {"box table of no rows", boxTable("0", "2", {})},
        {"box table of huge counts", boxTable("9223372036854775807", "9223372036854775807", {"1"})},
        {"box grid of eight cells",
         boxGrid({"", "", "", "", "", "", "", ""}, std::vector<std::string>(8, "black"))},
        {"signed rational without bar colour",
         {{"start", "1"},
          {"signed_rational", "-", "1", "2"},
          {"signed_rational_color", "black", "black", "black"}}},
        {"block pointing nowhere", {{"start", "1"}, {"block", "0"}}},
        {"block whose first number stands after its join",
         [] {
             // The sum's row numbers are read from blockItem's layout, so the row at index 8 is
             // the third number's.
             DisplayItem block = display::blockItem(display::joinItems(
                 "=", display::joinItems("+", display::wholeItem(1), display::wholeItem(2)),
                 display::wholeItem(3)));
             block[8][1] = "11"; // the third number's row
             return block;
         }()},
    };
    for (const auto& [name, item] : cases) {
        // The fixture's measure() would index item[0][1] even when that row is missing, so the
        // head falls back to "1" and measureItem and drawItem are called directly.
        const std::string head = item.empty() || item[0].size() < 2 ? "1" : item[0][1];
        EXPECT_EQ(measureItem(item, head, defaultEngineFontName, 30, medium), (ItemBox{0, 0, 0})) << name;
        {
            platform::ScopedCurrentContext current(recording);
            drawItem(item, head, defaultEngineFontName, 0, 100, 30, medium);
        }
        EXPECT_TRUE(recording.operations().empty()) << name << "\n" << recording.dump();
        recording.clear();
    }
}

TEST_F(ItemPassesTest, AMalformedChildLeavesItsParentStanding) {
    // The right operand's colour is not a colour: it is an empty box, and the join shows the left
    // operand and its operator.
    DisplayItem item = display::joinItems("+", display::integerItem(5), display::integerItem(6));
    // Row 5 is the right operand's colour row. An unknown name makes that operand a zero box,
    // leaving "5" (15) and " + " (30).
    item[5][1] = "purple";
    expectBox(measure(item), 15 + 30, 37.5, 22.5);
    draw(item, 0, 100);
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].text, "5");
    EXPECT_EQ(drawn[1].text, " + ");
}

TEST_F(ItemPassesTest, DeepAndSharedNestingEnds) {
    // Three hundred brackets deep, and a chain of joins whose operands are all one shared row: both
    // come back, the second without drawing its leaf more often than it has rows to spare.
    DisplayItem deep = display::integerItem(1);
    // Each pass wraps the previous item in a bracket pair, giving three hundred levels; the test
    // asks only that measuring and drawing return.
    for (int i = 0; i < 300; ++i) {
        deep = display::unaryItem("()", deep);
    }
    EXPECT_GE(measure(deep).width, 0);
    draw(deep, 0, 100);

    DisplayItem shared = {
        {"start", "0"}, {"integer", "1"}, {"integer_color", "black"}, {"integer_tag", "anon"}};
    // The integer's head is row 1, and each new join's head is the size before its four rows are
    // pushed.
    std::size_t previous = 1;
    for (int i = 0; i < 200; ++i) {
        const std::size_t head = shared.size();
        shared.push_back({"join", "🖇"});
        shared.push_back({"join_locator", std::to_string(previous), std::to_string(previous)});
        shared.push_back({"join_color", "black"});
        shared.push_back({"join_tag", "anon"});
        previous = head;
    }
    // The start row points at the last join. Followed naively, 200 levels of two references to one
    // row would draw 2^200 leaves, so the bound checks that drawing stops near the number of rows.
    shared[0][1] = std::to_string(previous);
    measure(shared);
    recording.clear();
    draw(shared, 0, 100);
    EXPECT_LE(texts().size(), 64 * shared.size() + 256);
}

} // namespace
} // namespace engine::testing
