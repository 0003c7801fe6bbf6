// Grid multiplication: its box, where its texts, fills and rules go, and that the cells as drawn
// hold the products of their headers and add up to the product.
//
// At size 30: F1 is 22.5 points (digits 11.25 wide, ascender 16.875, cap 14.0625), F2 30 (digits 15,
// descender −7.5, ascender 22.5, cap 18.75, line 37.5).

#include "PlugInTestSupport.h"

#include "diagrams/GridMultiply.h"

#include <gtest/gtest.h>

#include <cmath>

namespace diagrams::testing {
namespace {

using display::DisplayItem;

using GridMultiplyTest = PlugInTest;

// Headers 20, 3 over the columns and 40, 5 beside the rows: cells sized for four digits in F1
// (45 + 5 = 50 points) rather than two-digit headers in F2 (30 + 5) or a line of either font.
TEST_F(GridMultiplyTest, TwentyThreeTimesFortyFive) {
    // Headers 20 and 3 over the columns and 40 and 5 beside the rows, as stated above.
    const DisplayItem item = gridOf(23, 45);
    const DiagramMetrics box = measureGridMultiply(30, 2, 2, 2, 2);
    // Two 50-point cells each way. The width adds a 7.5 gap and 30 for the two-digit row header
    // "40" in F2. The height adds one F2 line for the column headers.
    EXPECT_DOUBLE_EQ(box.width, 2 * 50 + 7.5 + 30);
    EXPECT_DOUBLE_EQ(box.height, 2 * 50 + 37.5);
    EXPECT_DOUBLE_EQ(box.ascent, box.height / 2);
    // Measuring the item gives the same box as measuring directly.
    EXPECT_EQ(measure(item), (engine::ItemBox{box.width, box.height, box.ascent}));

    const double x = 10;
    const double y = 200;
    draw(item, x, y);
    const double c = 50;
    // The grid's left edge lies right of the row headers and their gap. Its top lies one line
    // below the box's top, since y is the baseline at the box's ascent.
    const double left = x + 7.5 + 30;
    const double top = y - box.ascent + 37.5;
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 8u);
    // Each text's point is the top of its line. Shifting by ascender − cap/2 puts the middle of
    // the capital height at the cell's middle: 25 − 9.84375 = 15.15625 for F1 and 25 − 13.125 =
    // 11.875 for F2.
    const double cellMiddle = c / 2 - (16.875 - 14.0625 / 2);
    const double headerMiddle = c / 2 - (22.5 - 18.75 / 2);
    struct Expected {
        std::string text;
        double x, y, size;
    };
    // Cells come first, row by row, then the column headers, then the row headers. Cells are
    // centred by text width ("800" is 33.75). Column headers sit on the line above the top, and
    // row headers end 7.5 left of the grid.
    const std::vector<Expected> expected{
        {"800", left + (c - 33.75) / 2, top + cellMiddle, 22.5},
        {"120", left + c + (c - 33.75) / 2, top + cellMiddle, 22.5},
        {"100", left + (c - 33.75) / 2, top + c + cellMiddle, 22.5},
        {"15", left + c + (c - 22.5) / 2, top + c + cellMiddle, 22.5},
        {"20", left + (c - 30) / 2, top - 37.5, 30},
        {"3", left + c + (c - 15) / 2, top - 37.5, 30},
        {"40", left - 30 - 7.5, top + headerMiddle, 30},
        {"5", left - 15 - 7.5, top + c + headerMiddle, 30},
    };
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(drawn[k].text, expected[k].text) << k;
        expectPoint(drawn[k].point, expected[k].x, expected[k].y, expected[k].text);
        EXPECT_EQ(drawn[k].font.pointSize, expected[k].size) << k;
        EXPECT_EQ(drawn[k].font.weight, medium) << k;
        // Cells are black and headers blue.
        EXPECT_EQ(drawn[k].foreground, k < 4 ? platform::Color::blackColor() : platform::Color::blueColor())
            << k;
    }

    // The grid is a single stroked path, and clear cells add no fill.
    const auto strokes = paths();
    ASSERT_EQ(strokes.size(), 1u) << "clear cells are not filled";
    EXPECT_EQ(strokes[0].lineWidth, 2.5);
    const std::vector<platform::Point> points = strokes[0].path.points();
    // Points 4 and 5 give the right edge. Points 6 and 7 give the top line, which overhangs each
    // side by 1.25, half the 2.5 line width. Point 11 is the bottom line's right end.
    ASSERT_EQ(points.size(), 12u);
    expectPoint(points[4], left + 2 * c, top);
    expectPoint(points[5], left + 2 * c, top + 2 * c);
    expectPoint(points[6], left - 1.25, top);
    expectPoint(points[7], left + 2 * c + 1.25, top);
    expectPoint(points[11], left + 2 * c + 1.25, top + 2 * c);
}

// The first list's "invisible" hides the header "20". The second list's "light gray" and "red"
// entries produce the two fills, and its clear entries draw none.
TEST_F(GridMultiplyTest, FilledCellsAndHiddenHeaders) {
    DisplayItem item = gridOf(23, 45);
    recolorGridMultiply(item, {"invisible", "blue", "blue", "blue", "clear", "clear", "clear", "clear"},
                        {"black", "black", "black", "black", "light gray", "clear", "clear", "red"}, "grid");
    draw(item, 0, 200);
    const auto shapes = paths();
    // Two fills, then the grid's stroke.
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].mode, platform::PathDrawingMode::fill);
    EXPECT_EQ(shapes[0].fillColor, platform::Color::lightGrayColor());
    EXPECT_EQ(shapes[1].fillColor, platform::Color::redColor());
    const std::vector<platform::Point> square = shapes[1].path.points();
    ASSERT_GE(square.size(), 4u);
    // Corners 0 and 2 lie opposite each other, so the fill covers exactly one 50-point cell.
    EXPECT_DOUBLE_EQ(square[2].x - square[0].x, 50);
    EXPECT_DOUBLE_EQ(square[2].y - square[0].y, 50);
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 8u);
    EXPECT_EQ(drawn[4].text, "20");
    // The hidden header is still drawn, with a clear foreground, so the count stays at 8.
    EXPECT_TRUE(drawn[4].foreground.isClear());
}

// Only the first header of each factor sizes the grid: a longer later row header reaches further
// left than the margin.
TEST_F(GridMultiplyTest, SizedFromTheFirstHeadersOnly) {
    // Changing the row header 5 to 9 leaves the box unchanged.
    EXPECT_EQ(measure(gridOf(23, 45)), measure(gridOf(23, 49)));
    const DisplayItem item = gridMultiplyItem("2", "1", {"3", "5", "4000"}, repeated(6, "black"),
                                              {"15", "12000"}, repeated(4, "black"), "g");
    const DiagramMetrics box = measureGridMultiply(30, 2, 1, 1, 1);
    EXPECT_EQ(measure(item), (engine::ItemBox{box.width, box.height, box.ascent}));
    draw(item, 0, 200);
    const auto drawn = texts();
    // The last text drawn is "4000", and it reaches past the box's left edge at x = 0.
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(drawn[4].text, "4000");
    EXPECT_LT(drawn[4].point.x, 0);
}

// Every cell text drawn, found by its position, is the product of the headers of its row and column,
// and the cells add up to the product.
TEST_F(GridMultiplyTest, CellsAreTheProductsOfTheirHeadersAndSumToTheProduct) {
    // The largest product, 90210 × 8080, fits easily in int64.
    for (std::int64_t a : {1, 9, 23, 105, 4321, 90210}) {
        for (std::int64_t b : {2, 45, 700, 8080}) {
            recording.clear();
            draw(gridOf(a, b), 0, 500);
            // The expected header values, in drawing order.
            const std::vector<std::int64_t> columns = placeParts(a);
            const std::vector<std::int64_t> rows = placeParts(b);
            std::vector<double> columnMiddles;
            std::vector<double> rowMiddles;
            std::int64_t total = 0;
            std::vector<platform::RecordedText> cells;
            for (const platform::RecordedText& text : texts()) {
                const double cx = text.point.x + text.size.width / 2;
                const double cy = text.point.y + text.size.height / 2;
                // Cells are the only texts in F1. The first columns.size() texts in F2 are column
                // headers, and the rest are row headers.
                if (text.font.pointSize == 22.5) {
                    cells.push_back(text);
                } else if (columnMiddles.size() < columns.size()) {
                    EXPECT_EQ(text.text, std::to_string(columns[columnMiddles.size()]));
                    columnMiddles.push_back(cx);
                } else {
                    EXPECT_EQ(text.text, std::to_string(rows[rowMiddles.size()]));
                    rowMiddles.push_back(cy);
                }
            }
            ASSERT_EQ(cells.size(), rows.size() * columns.size());
            for (const platform::RecordedText& cell : cells) {
                const double cx = cell.point.x + cell.size.width / 2;
                const double cy = cell.point.y + cell.size.height / 2;
                std::size_t column = 0;
                std::size_t row = 0;
                for (std::size_t j = 0; j < columnMiddles.size(); ++j) {
                    // Cells and column headers are both centred on the column's middle, so columns
                    // match exactly. Their vertical centrings differ between F1 and F2, so rows
                    // match within 5.
                    if (std::abs(columnMiddles[j] - cx) < 1e-9) {
                        column = j;
                    }
                }
                for (std::size_t i = 0; i < rowMiddles.size(); ++i) {
                    if (std::abs(rowMiddles[i] - cy) < 5) {
                        row = i;
                    }
                }
                EXPECT_EQ(std::stoll(cell.text), columns[column] * rows[row]) << a << " × " << b;
                total += std::stoll(cell.text);
            }
            // The cells add up to a × b.
            EXPECT_EQ(total, a * b);
        }
    }
}

} // namespace
} // namespace diagrams::testing
