// Lattice multiplication: its box, where every text, triangle and rule goes (fixed-metrics font,
// recording context), and that the lattice as drawn adds up to the product.
//
// At size 30: F1 is 22.5 points (line 28.125), F2 27 (ascender 20.25, cap 16.875, line 33.75), F3 30
// (descender −7.5, line 37.5). w1 = "8⁸" in F1 = 11.25 + 22.5 = 33.75, w2 = 13.5, w3 = 15, and the
// cell side c = 2 × max((28.125 + 14.0625) / 2, 33.75 + 1.25) = 70.

#include "PlugInTestSupport.h"

#include "diagrams/LatticeMultiply.h"
#include "display/ItemBuilders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace diagrams::testing {
namespace {

using display::DisplayItem;

constexpr double c = 70;
constexpr double leftMargin = 13.5 + 3.375; // one product digit and F2's ascender less its cap height

using LatticeMultiplyTest = PlugInTest;

TEST_F(LatticeMultiplyTest, BoxGrowsByOneCellPerRowAndColumnAndIsCentred) {
    const std::vector<std::tuple<std::int64_t, std::int64_t>> cases{{1, 1}, {2, 3}, {3, 2}, {4, 4}};
    for (const auto& [m, n] : cases) {
        const DiagramMetrics box = measureLatticeMultiply(30, m, n);
        EXPECT_DOUBLE_EQ(box.width, static_cast<double>(n) * c + 13.5 + 3.375 + 7.5 + 15);
        EXPECT_DOUBLE_EQ(box.height, static_cast<double>(m) * c + 33.75 + 37.5);
        EXPECT_DOUBLE_EQ(box.ascent, box.height / 2);
    }
    // The step engine's pass hands the box on unchanged.
    const engine::ItemBox pass = measure(latticeOf(123, 45));
    const DiagramMetrics own = measureLatticeMultiply(30, 2, 3);
    EXPECT_EQ(pass, (engine::ItemBox{own.width, own.height, own.ascent}));
}

TEST_F(LatticeMultiplyTest, OneCellHasFourRulesAndOneDiagonal) {
    const double x = 10;
    const double y = 200;
    draw(latticeOf(7, 8), x, y);
    const double left = x + leftMargin;
    const double top = y - measureLatticeMultiply(30, 1, 1).ascent + 37.5;
    const auto drawn = paths();
    ASSERT_EQ(drawn.size(), 1u) << recording.dump();
    const platform::RecordedPath& rules = drawn[0];
    EXPECT_EQ(rules.mode, platform::PathDrawingMode::stroke);
    EXPECT_EQ(rules.strokeColor, platform::Color::blackColor());
    EXPECT_EQ(rules.lineWidth, 2.5);
    const std::vector<platform::Point> expected{
        {left, top},
        {left, top + c}, // vertical rules
        {left + c, top},
        {left + c, top + c}, //
        {left - 1.25, top},
        {left + c + 1.25, top}, // horizontal rules, 1.25 beyond each side
        {left - 1.25, top + c},
        {left + c + 1.25, top + c}, //
        {left + c, top},
        {left - 0.25 * c, top + 1.25 * c}, // the one diagonal
    };
    const std::vector<platform::Point> points = rules.path.points();
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        expectPoint(points[k], expected[k].x, expected[k].y, std::to_string(k));
    }
}

TEST_F(LatticeMultiplyTest, TwoRowsAndThreeColumnsHaveFourDiagonals) {
    draw(latticeOf(123, 45), 0, 300);
    const double top = 300 - measureLatticeMultiply(30, 2, 3).ascent + 37.5;
    const double left = leftMargin;
    const std::vector<platform::Point> points = paths().at(0).path.points();
    // Four vertical rules, three horizontal ones, then the diagonals k = 1 … 4.
    ASSERT_EQ(points.size(), 2u * (4 + 3 + 4));
    const std::vector<std::pair<platform::Point, platform::Point>> diagonals{
        {{left + c, top}, {left - 0.25 * c, top + 1.25 * c}},
        {{left + 2 * c, top}, {left - 0.25 * c, top + 2.25 * c}},
        {{left + 3 * c, top}, {left + 0.75 * c, top + 2.25 * c}},
        {{left + 3 * c, top + c}, {left + 1.75 * c, top + 2.25 * c}},
    };
    for (std::size_t k = 0; k < diagonals.size(); ++k) {
        expectPoint(points[14 + 2 * k], diagonals[k].first.x, diagonals[k].first.y,
                    "start " + std::to_string(k));
        expectPoint(points[15 + 2 * k], diagonals[k].second.x, diagonals[k].second.y,
                    "end " + std::to_string(k));
    }
    // Horizontal rules are n·c + 2.5 long.
    EXPECT_DOUBLE_EQ(points[9].x - points[8].x, 3 * c + 2.5);
}

TEST_F(LatticeMultiplyTest, TextsStandWhereTheirPlacesAreInTheirFontsAndColours) {
    DisplayItem item = latticeOf(7, 8);
    recolorLatticeMultiply(item, {}, {"red", "blue", "white", "clear"}, {"green", "brown", "clear", "gray"},
                           {"magenta", "clear", "invisible", "cyan"}, "lattice");
    const double y = 200;
    draw(item, 10, y);
    const double left = 10 + leftMargin;
    const double top = y - measureLatticeMultiply(30, 1, 1).ascent + 37.5;
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 6u);
    struct Expected {
        std::string text;
        double x, y, size;
        platform::Color foreground, background;
    };
    const std::vector<Expected> expected{
        {"5", left + 22.5, top, 22.5, platform::Color::magentaColor(), platform::Color::clearColor()},
        {"6", left + c - 33.75 - 1.25, top + c - 28.125, 22.5, platform::Color::clearColor(),
         platform::Color::clearColor()},
        {"5", 10, top + c - 33.75, 27, platform::Color::greenColor(), platform::Color::clearColor()},
        {"6", left, top + c, 27, platform::Color::brownColor(), platform::Color::grayColor()},
        {"7", left + (c - 15) / 2, top - 37.5, 30, platform::Color::redColor(),
         platform::Color::whiteColor()},
        {"8", left + c + 7.5, top + c / 2 - (22.5 - 18.75 / 2), 30, platform::Color::blueColor(),
         platform::Color::clearColor()},
    };
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const platform::RecordedText& text = drawn[k];
        EXPECT_EQ(text.text, expected[k].text) << k;
        expectPoint(text.point, expected[k].x, expected[k].y, std::to_string(k));
        EXPECT_EQ(text.font.pointSize, expected[k].size) << k;
        EXPECT_EQ(text.font.family, platform::FontFamily::monospacedDigit) << k;
        EXPECT_EQ(text.font.weight, medium) << k;
        EXPECT_EQ(text.foreground, expected[k].foreground) << k;
        EXPECT_EQ(text.background, expected[k].background) << k;
    }
    // Only the lower triangle is filled: the upper fill is "clear". Fills come before the texts and
    // the rules after them.
    const auto shapes = paths();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].mode, platform::PathDrawingMode::fill);
    EXPECT_EQ(shapes[0].fillColor, platform::Color::cyanColor());
    const std::vector<platform::Point> triangle = shapes[0].path.points();
    ASSERT_GE(triangle.size(), 3u);
    expectPoint(triangle[0], left + c, top);
    expectPoint(triangle[1], left + c, top + c);
    expectPoint(triangle[2], left, top + c);
    EXPECT_TRUE(std::holds_alternative<platform::RecordedPath>(recording.operations().back()));
}

// Every triangle lies in the band between two diagonals; the band's digits, with carries, make the
// product digit drawn at the band's end. Checked from the drawn positions alone over a sweep.
TEST_F(LatticeMultiplyTest, DiagonalBandsAddUpToTheProduct) {
    for (std::int64_t a : {1, 7, 12, 99, 123, 508, 4096, 98765}) {
        for (std::int64_t b : {1, 3, 10, 47, 250, 999, 8001}) {
            recording.clear();
            const DisplayItem item = latticeOf(a, b);
            const std::size_t n = std::to_string(a).size();
            const std::size_t m = std::to_string(b).size();
            const double y = 400;
            draw(item, 0, y);
            const double left = leftMargin;
            const double top =
                y -
                measureLatticeMultiply(30, static_cast<std::int64_t>(m), static_cast<std::int64_t>(n))
                    .ascent +
                37.5;
            std::map<std::int64_t, std::int64_t> bandSums;
            std::map<std::int64_t, std::string> productDigits;
            for (const platform::RecordedText& text : texts()) {
                const double cx = text.point.x + text.size.width / 2;
                const double cy = text.point.y + text.size.height / 2;
                if (text.font.pointSize == 22.5) {
                    const auto band = static_cast<std::int64_t>(std::floor(((cx - left) + (cy - top)) / c));
                    bandSums[band] += std::stoi(text.text);
                } else if (text.font.pointSize == 27) {
                    // Left of the block: the band of its row; below it: the band of its column.
                    const std::int64_t band =
                        cx < left ? static_cast<std::int64_t>(std::floor((cy - top) / c))
                                  : static_cast<std::int64_t>(m) +
                                        static_cast<std::int64_t>(std::floor((cx - left) / c));
                    productDigits[band] = text.text;
                }
            }
            ASSERT_EQ(productDigits.size(), m + n);
            std::int64_t total = 0;
            std::int64_t carry = 0;
            std::string readOff;
            for (auto band = static_cast<std::int64_t>(m + n) - 1; band >= 0; --band) {
                const std::int64_t column = bandSums[band] + carry;
                readOff.insert(0, std::to_string(column % 10));
                carry = column / 10;
                total += bandSums[band] * static_cast<std::int64_t>(std::pow(10, m + n - 1 - band));
            }
            EXPECT_EQ(total, a * b) << a << " × " << b;
            EXPECT_EQ(carry, 0);
            std::string drawnProduct;
            for (const auto& [band, digit] : productDigits) {
                drawnProduct += digit;
            }
            EXPECT_EQ(drawnProduct, readOff) << a << " × " << b;
            EXPECT_EQ(std::stoll(drawnProduct), a * b);
        }
    }
}

TEST_F(LatticeMultiplyTest, WithoutAContextNothingIsDrawnAndNothingFaults) {
    // Texts go through the text layer, which needs a context as much as the fills and rules do.
    engine::drawItem(latticeOf(12, 34), "1", engine::defaultEngineFontName, 0, 100, 30, medium);
    EXPECT_TRUE(recording.operations().empty());
}

} // namespace
} // namespace diagrams::testing
