// Fitting a size to every line of a step and stacking the lines.

#include "EngineTestSupport.h"

#include "display/ItemBuilders.h"
#include "engine/LineSizing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine::testing {
namespace {

using display::messageItem;
using display::StepItems;

// At base size 30 the leading of the fixed-metrics font is 37.5 − 30 = 7.5, and a message line is
// 1.25 × its size tall; "12345678901234567890" is ten times its size wide.
const std::string twentyDigits = "12345678901234567890";

using LineSizingTest = EngineTest;

TEST_F(LineSizingTest, LinesThatFitKeepTheBaseSizeAndAreSpacedByTheLeading) {
    const StepItems items = {messageItem("ab"), messageItem("cd")};
    const std::vector<LineSize> sizes = fitLineSizes(items, 400, 1000, 30, medium);
    EXPECT_EQ(sizes, (std::vector<LineSize>{{30, 30}, {30, 30}}));
    EXPECT_EQ(leading(30, medium), 7.5);
    {
        platform::ScopedCurrentContext current(recording);
        drawLines(items, sizes, 5, 45);
    }
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].point, (platform::Point{5, 45}));
    EXPECT_EQ(drawn[1].point, (platform::Point{5, 45 + 37.5 + 7.5}));
    EXPECT_EQ(drawn[1].font.weight, medium);
}

TEST_F(LineSizingTest, OnlyTheLineThatIsTooWideShrinks) {
    const StepItems items = {messageItem("12"), messageItem(twentyDigits), messageItem("34")};
    const std::vector<LineSize> sizes = fitLineSizes(items, 280, 1000, 30, medium);
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_EQ(sizes[0], (LineSize{30, 30}));
    // 30 · 0.98⁴ = 27.67 is the first size at which ten times the size is at most 280.
    EXPECT_NEAR(sizes[1].size, 30 * std::pow(0.98, 4), 1e-9);
    EXPECT_EQ(sizes[1].baseSize, 30);
    EXPECT_EQ(sizes[2], (LineSize{30, 30}));
}

TEST_F(LineSizingTest, TooTallAStackShrinksTheLargestLinesFirst) {
    const StepItems items = {messageItem(twentyDigits), messageItem("1"), messageItem("2")};
    // At 27.67, 30, 30 the stack is 124.3 points; two shrinks of the two full-size lines bring it
    // to 120.9.
    const std::vector<LineSize> sizes = fitLineSizes(items, 280, 121, 30, medium);
    EXPECT_NEAR(sizes[0].size, 30 * std::pow(0.98, 4), 1e-9);
    EXPECT_NEAR(sizes[1].size, 30 * 0.98 * 0.98, 1e-9);
    EXPECT_EQ(sizes[1].size, sizes[2].size);

    // Lower still: once the full-size lines come within 0.01 of the shrunk one, all shrink together.
    const std::vector<LineSize> lower = fitLineSizes(items, 280, 90, 30, medium);
    const double first = lower[0].size / 30;
    for (const LineSize& line : lower) {
        EXPECT_LT(std::abs(line.size / 30 - first), 0.01);
    }
    EXPECT_LT(first, std::pow(0.98, 4));
}

TEST_F(LineSizingTest, BlankLinesTakeNoHeightButKeepTheirSpacing) {
    const StepItems items = {messageItem("a"), display::blankItems(1)[0], messageItem("b")};
    const std::vector<LineSize> sizes = fitLineSizes(items, 10, 1000, 30, medium);
    // "a" and "b" are 15 wide and shrink to fit 10 points; the blank line fits any width.
    EXPECT_EQ(sizes[1].size, 30);
    {
        platform::ScopedCurrentContext current(recording);
        drawLines(items, {{30, 30}, {30, 30}, {30, 30}}, 0, 0);
    }
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].point.y, 37.5 + 7.5 + 0 + 7.5);
}

// An area that cannot hold a line at any size still gets an answer, at the smallest size.
TEST_F(LineSizingTest, FittingEndsForAnyArea) {
    const StepItems items = {messageItem(twentyDigits), messageItem("1")};
    struct Case {
        double width;
        double height;
    };
    for (const Case c : {Case{0, 1000}, Case{-20, 1000}, Case{400, 0}, Case{400, -60}, Case{-1, -1}}) {
        const std::vector<LineSize> sizes = fitLineSizes(items, c.width, c.height, 30, medium);
        ASSERT_EQ(sizes.size(), 2u);
        for (const LineSize& line : sizes) {
            EXPECT_GE(line.size, smallestLineSize) << c.width << " x " << c.height;
            EXPECT_LT(line.size, 30) << c.width << " x " << c.height;
        }
    }
    // A line that no size makes narrow enough: a root keeps a fixed 1.25 barSpace of height and
    // "√" takes width, so a 0-wide area stops at the smallest size too.
    EXPECT_GE(fitLineSizes({display::unaryItem("√", messageItem("1"))}, 0, 0, 30, medium)[0].size,
              smallestLineSize);
    EXPECT_TRUE(fitLineSizes({}, 400, 600, 30, medium).empty());
}

// A line held at the floor by the width pass and a blank line that comes down to it in the height
// pass: once they are tied, both shrink together, and neither may go below the floor on its way.
TEST_F(LineSizingTest, LinesTiedWithTheLargestStopAtTheFloorToo) {
    const StepItems items = {display::integerItem(12345), display::blankItems(1)[0]};
    struct Case {
        double width;
        double height;
        double baseSize;
    };
    for (const Case c :
         {Case{0, -5, 36}, Case{0, 0, 36}, Case{0, 0, 30}, Case{-3, -100, 48}, Case{1, 0, 20}}) {
        const std::vector<LineSize> sizes = fitLineSizes(items, c.width, c.height, c.baseSize, medium);
        ASSERT_EQ(sizes.size(), 2u);
        for (const LineSize& line : sizes) {
            EXPECT_GE(line.size, smallestLineSize) << c.width << " x " << c.height << " at " << c.baseSize;
            // Held at the floor: one more shrink would take the line under it.
            EXPECT_LT(line.size * 0.98, smallestLineSize)
                << c.width << " x " << c.height << " at " << c.baseSize;
        }
    }
}

// A base size no font has is taken as the smallest size: every line is fitted and drawn there,
// and the answer names it as the base. A base near the largest double still ends in finite sizes.
TEST_F(LineSizingTest, ABadBaseSizeIsTakenAsTheSmallestSize) {
    const StepItems items = {messageItem("ab"), messageItem(twentyDigits)};
    const double inf = std::numeric_limits<double>::infinity();
    for (const double bad : {0.0, -0.0, -30.0, 0.5, inf, -inf, std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::denorm_min()}) {
        const std::vector<LineSize> sizes = fitLineSizes(items, 400, 1000, bad, medium);
        EXPECT_EQ(sizes, (std::vector<LineSize>{{smallestLineSize, smallestLineSize},
                                                {smallestLineSize, smallestLineSize}}))
            << bad;
        recording.clear();
        {
            platform::ScopedCurrentContext current(recording);
            drawLines(items, sizes, 0, 0);
        }
        const auto drawn = texts();
        ASSERT_EQ(drawn.size(), 2u) << bad;
        EXPECT_EQ(drawn[0].font.pointSize, smallestLineSize) << bad;
        EXPECT_EQ(drawn[1].font.pointSize, smallestLineSize) << bad;
    }
    for (const double huge : {1e300, std::numeric_limits<double>::max()}) {
        const std::vector<LineSize> sizes = fitLineSizes(items, 400, 1000, huge, medium);
        ASSERT_EQ(sizes.size(), 2u);
        for (const LineSize& line : sizes) {
            EXPECT_EQ(line.baseSize, huge);
            EXPECT_TRUE(std::isfinite(line.size)) << huge;
            EXPECT_GE(line.size, smallestLineSize) << huge;
            // "ab" is as wide as its size: no line is wider than the 400 points.
            EXPECT_LE(line.size, 400) << huge;
        }
    }
}

// A base near the largest double comes down to what the area holds, as an ordinary base does: "ab"
// and "cd" are as wide as their size, and two lines of size s stack 1.25·s + 0.25·s + 1.25·s =
// 2.75·s tall, so 700 points hold them at 254.5 and the fit stops within one shrink of it. Above
// about 1.44e308 the leading overflows; the lines are still spaced by a quarter of their size, not
// by an infinite gap that would take them to the smallest size.
TEST_F(LineSizingTest, AHugeBaseSizeComesDownToWhatTheAreaHolds) {
    const StepItems items = {messageItem("ab"), messageItem("cd")};
    const double largest = 700 / 2.75;
    for (const double huge : {1e308, 1.4e308, 1.5e308, std::numeric_limits<double>::max()}) {
        const std::vector<LineSize> sizes = fitLineSizes(items, 400, 700, huge, medium);
        ASSERT_EQ(sizes.size(), 2u) << huge;
        for (const LineSize& line : sizes) {
            EXPECT_EQ(line.baseSize, huge);
            EXPECT_TRUE(std::isfinite(line.size)) << huge;
            EXPECT_GE(line.size, smallestLineSize) << huge;
            EXPECT_LE(line.size, huge) << huge;
            EXPECT_LE(line.size, largest) << huge;
            EXPECT_GT(line.size / 0.98, largest) << huge;
        }
        EXPECT_EQ(sizes[0].size, sizes[1].size) << huge;
        recording.clear();
        {
            platform::ScopedCurrentContext current(recording);
            drawLines(items, sizes, 0, 10);
        }
        const auto drawn = texts();
        ASSERT_EQ(drawn.size(), 2u) << huge;
        EXPECT_EQ(drawn[1].font.pointSize, sizes[1].size) << huge;
        EXPECT_NEAR(drawn[1].point.y, 10 + 1.5 * sizes[0].size, 1e-9 * sizes[0].size) << huge;
    }
}

TEST_F(LineSizingTest, DrawingNoLinesDrawsNothing) {
    platform::ScopedCurrentContext current(recording);
    drawLines({}, {}, 0, 0);
    drawLines({messageItem("a")}, {}, 0, 0);
    drawLines({}, {{30, 30}}, 0, 0);
    EXPECT_TRUE(recording.operations().empty());
}

TEST_F(LineSizingTest, LinesStartAtTheLeftEdgeWhateverTheirWidth) {
    const StepItems items = {messageItem("1"), messageItem(twentyDigits)};
    platform::ScopedCurrentContext current(recording);
    drawLines(items, fitLineSizes(items, 100, 1000, 30, medium), 12, 0);
    for (const auto& text : recording.texts()) {
        EXPECT_EQ(text.point.x, 12);
    }
}

// Lines of sizes no writer reaches. A sum is a join nested once per term, which the passes walk
// without nesting, so any number of terms is measured and drawn whole; other nesting (prefixes here,
// "-" before "-" …) goes only so deep, and a line beyond that is refused whole, visibly, instead of being
// drawn with its innermost part left out.
TEST_F(LineSizingTest, HostileLinesAreDrawnWholeOrRefused) {
    const auto sumOf = [](int terms) {
        display::DisplayItem sum = display::integerItem(1);
        for (int i = 1; i < terms; ++i) {
            sum = display::joinItems("+", std::move(sum), display::integerItem(1));
        }
        return sum;
    };
    const auto prefixed = [](display::DisplayItem item, int depth) {
        for (int i = 0; i < depth; ++i) {
            item = display::unaryItem("-", std::move(item));
        }
        return item;
    };
    const struct {
        const char* name;
        display::DisplayItem line;
        std::size_t terms;
        int prefixes;
        bool whole;
    } cases[] = {
        {"1,000 terms", sumOf(1000), 1000, 0, true},
        {"10,000 terms", sumOf(10000), 10000, 0, true},
        {"10,000 terms under 100 prefixes", prefixed(sumOf(10000), 100), 10000, 100, true},
        {"200 prefixes", prefixed(display::integerItem(1), 200), 1, 200, true},
        {"300 prefixes", prefixed(display::integerItem(1), 300), 1, 300, false},
        {"1,000 terms under 300 prefixes", prefixed(sumOf(1000), 300), 1000, 300, false},
    };
    for (const auto& c : cases) {
        // Each "1" and each "-" is 15 wide at size 30, each " + " 30.
        const LineBox box = measureLine(c.line, 30, medium);
        EXPECT_EQ(box.whole, c.whole) << c.name;
        if (c.whole) {
            EXPECT_NEAR(box.box.width, 15.0 * c.terms + 30.0 * (c.terms - 1) + 15.0 * c.prefixes, 1e-6)
                << c.name;
        }
        const StepItems items = {messageItem("a"), c.line};
        const std::vector<LineSize> sizes = fitLineSizes(items, 1e9, 1e9, 30, medium);
        recording.clear();
        {
            platform::ScopedCurrentContext current(recording);
            drawLines(items, sizes, 0, 0);
        }
        const auto drawn = texts();
        ASSERT_FALSE(drawn.empty()) << c.name;
        EXPECT_EQ(drawn[0].text, "a") << c.name;
        if (c.whole) {
            // The innermost first: the prefixes draw their operand before their sign.
            EXPECT_EQ(drawn.size(), 1 + 2 * c.terms - 1 + c.prefixes) << c.name;
            EXPECT_EQ(drawn[1].text, "1") << c.name;
            EXPECT_EQ(drawn[1].point.x, 15.0 * c.prefixes) << c.name;
            EXPECT_EQ(drawn.back().text, c.prefixes > 0 ? "-" : " + ") << c.name;
        } else {
            ASSERT_EQ(drawn.size(), 2u) << c.name;
            EXPECT_EQ(drawn[1].text, refusedLineText) << c.name;
            EXPECT_EQ(drawn[1].foreground, platform::Color::redColor()) << c.name;
        }
    }
}

} // namespace
} // namespace engine::testing
