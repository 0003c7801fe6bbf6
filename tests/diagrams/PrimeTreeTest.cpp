// The prime tree, measured and drawn by the step engine's passes in their whole font: rows, slots,
// branches, and a sweep that the tree as drawn splits every number into the two below it.
//
// At size 30 the whole font has ascender 22.5 and line height H = 37.5, so the gap g = H / 4 =
// 9.375; halfBarSpace is 2.5, so branches are 1.675 wide.

#include "PlugInTestSupport.h"

#include "algebra/PrimeFactors.h"
#include "display/FontBlockRationalItems.h"

#include <gtest/gtest.h>

#include <cmath>

namespace diagrams::testing {
namespace {

using algebra::Color;
using display::DisplayItem;

constexpr double H = 37.5;
constexpr double g = 9.375;
constexpr double ascender = 22.5;

DisplayItem sixty() {
    return primeTreeItem("t", {{{2, Color::red}, {30, Color::black}},
                               {{2, Color::red}, {15, Color::black}},
                               {{3, Color::red}, {5, Color::red}}});
}

using PrimeTreeTest = PlugInTest;

TEST_F(PrimeTreeTest, OnePairIsOneRowWithoutBranches) {
    const DisplayItem item = primeTreeItem("t", {{{7, Color::blue}, {11, Color::green}}});
    const double w = 30; // "11"
    const engine::ItemBox box = measure(item);
    EXPECT_DOUBLE_EQ(box.width, 2 * w + g);
    EXPECT_DOUBLE_EQ(box.height, H + g);
    EXPECT_DOUBLE_EQ(box.ascent, ascender);
    draw(item, 10, 100);
    EXPECT_TRUE(paths().empty());
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 2u);
    expectPoint(drawn[0].point, 10 + (w - 15) / 2, 100 - ascender);
    EXPECT_EQ(drawn[0].foreground, platform::Color::blueColor());
    expectPoint(drawn[1].point, 10 + w + g, 100 - ascender);
    EXPECT_EQ(drawn[1].foreground, platform::Color::greenColor());
    EXPECT_EQ(drawn[1].font.family, platform::FontFamily::monospacedDigit);
    EXPECT_EQ(drawn[1].font.pointSize, 30);
}

TEST_F(PrimeTreeTest, SixtyHangsThreeRowsBelowTheBaseline) {
    const DisplayItem item = sixty();
    const double w = 30; // "30", the first pair's second number
    const double step = (w + g) / 2;
    const engine::ItemBox box = measure(item);
    EXPECT_DOUBLE_EQ(box.width, w * 3 + g * 2);
    EXPECT_DOUBLE_EQ(box.width, 2 * step + 2 * w + g);
    EXPECT_DOUBLE_EQ(box.height, 3 * (H + g));
    EXPECT_DOUBLE_EQ(box.ascent, ascender);

    const double x = 10;
    const double y = 100;
    draw(item, x, y);
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 6u);
    const std::vector<std::string> numbers{"2", "30", "2", "15", "3", "5"};
    for (std::size_t k = 0; k < 6; ++k) {
        const std::size_t row = k / 2;
        const double slot = x + static_cast<double>(row) * step + (k % 2 == 0 ? 0 : w + g);
        EXPECT_EQ(drawn[k].text, numbers[k]);
        expectPoint(drawn[k].point, slot + (w - drawn[k].size.width) / 2,
                    y - ascender + static_cast<double>(row) * (H + g), numbers[k]);
    }
    EXPECT_EQ(drawn[1].foreground, platform::Color::blackColor());
    EXPECT_EQ(drawn[5].foreground, platform::Color::redColor());

    const auto branches = paths();
    ASSERT_EQ(branches.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        const double bx = x + w + g + w / 2 + static_cast<double>(k / 2) * step;
        const double by = y - ascender + H + static_cast<double>(k / 2) * (H + g);
        expectPoint(startOf(branches[k]), bx, by, "branch start");
        expectPoint(endOf(branches[k]), bx + (k % 2 == 0 ? step : -step), by + g, "branch end");
        EXPECT_NEAR(branches[k].lineWidth, 0.67 * 2.5, 1e-12);
        EXPECT_EQ(branches[k].strokeColor, platform::Color::blackColor());
    }
}

// The tree is set in the line's own family and weight; the multiplication diagrams keep theirs.
TEST_F(PrimeTreeTest, TreeFollowsTheLinesFamilyAndTheDiagramsDoNot) {
    draw(display::fontItem(algebra::Font::monospaced_system, sixty()), 0, 100, 30);
    ASSERT_EQ(texts().size(), 6u);
    EXPECT_EQ(texts()[0].font.family, platform::FontFamily::monospaced);
    recording.clear();
    {
        platform::ScopedCurrentContext current(recording);
        engine::drawItem(sixty(), "1", engine::defaultEngineFontName, 0, 100, 30, platform::FontWeight::bold);
    }
    EXPECT_EQ(texts().at(0).font.weight, platform::FontWeight::bold);
    recording.clear();
    {
        platform::ScopedCurrentContext current(recording);
        const DisplayItem lattice = display::fontItem(algebra::Font::monospaced_system, latticeOf(7, 8));
        engine::drawItem(lattice, lattice[0][1], engine::defaultEngineFontName, 0, 100, 30,
                         platform::FontWeight::light);
    }
    ASSERT_FALSE(texts().empty());
    for (const platform::RecordedText& text : texts()) {
        EXPECT_EQ(text.font.family, platform::FontFamily::monospacedDigit);
        EXPECT_EQ(text.font.weight, medium);
    }
}

// The measured width does not grow with a wider number: it overflows its slot on both sides.
TEST_F(PrimeTreeTest, AWideNumberOverflowsItsSlotSymmetrically) {
    const DisplayItem item = primeTreeItem("t", {{{1, Color::clear}, {14, Color::black}},
                                                 {{2, Color::red}, {7, Color::black}},
                                                 {{7, Color::black}, {1009, Color::invisible}}});
    EXPECT_DOUBLE_EQ(measure(item).width, 30 * 3 + g * 2);
    draw(item, 0, 100);
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 6u);
    const double slot = 2 * (30 + g) / 2 + 30 + g;
    expectPoint(drawn[5].point, slot + (30 - 60) / 2.0, 100 - ascender + 2 * (H + g));
    EXPECT_TRUE(drawn[5].foreground.isClear());
    EXPECT_TRUE(drawn[0].foreground.isClear());
    EXPECT_EQ(paths().size(), 4u) << "hidden numbers keep their branches";
}

TEST_F(PrimeTreeTest, MalformedTreesTakeNoRoomAndDrawNothing) {
    std::vector<DisplayItem> items{primeTreeItem("t", {})};
    DisplayItem fewColours = sixty();
    fewColours[3].pop_back();
    items.push_back(fewColours);
    DisplayItem unknownColour = sixty();
    unknownColour[3][2] = "orange";
    items.push_back(unknownColour);
    DisplayItem cut = sixty();
    cut.resize(3);
    items.push_back(cut);
    for (const DisplayItem& item : items) {
        EXPECT_EQ(measure(item), (engine::ItemBox{0, 0, 0}));
        draw(item, 0, 100);
        EXPECT_TRUE(recording.operations().empty()) << recording.dump();
    }
    // An odd count: the last value has no partner and is left out.
    DisplayItem odd = sixty();
    odd[2].push_back("7");
    odd[3].push_back("red");
    EXPECT_EQ(measure(odd), measure(sixty()));
}

// The trees of 2 … 400 as the algebra splits them: following each pair of branches down from a
// number, the two numbers at the branch ends multiply to it.
TEST_F(PrimeTreeTest, BranchesSplitEveryNumberIntoTheTwoBelowIt) {
    for (std::int64_t n = 2; n <= 400; ++n) {
        recording.clear();
        const std::vector<algebra::PrimeTreeRow> rows =
            algebra::primeTreePairs(n, algebra::primeFactors(n).value(), true);
        draw(primeTreeItem("t", rows), 0, 100);
        const auto drawn = texts();
        const auto branches = paths();
        ASSERT_EQ(drawn.size(), 2 * rows.size());
        ASSERT_EQ(branches.size(), 2 * (rows.size() - 1));
        // The number whose top middle (or bottom middle) is nearest to a point.
        const auto numberAt = [&](platform::Point p, bool bottom) {
            std::int64_t best = 0;
            double distance = INFINITY;
            for (const platform::RecordedText& text : drawn) {
                const double mx = text.point.x + text.size.width / 2;
                const double my = text.point.y + (bottom ? H : 0);
                const double d = std::hypot(mx - p.x, my - p.y);
                if (d < distance) {
                    distance = d;
                    best = std::stoll(text.text);
                }
            }
            EXPECT_LT(distance, 1e-9) << n;
            return best;
        };
        for (std::size_t k = 0; k + 1 < branches.size(); k += 2) {
            const std::int64_t parent = numberAt(startOf(branches[k]), true);
            const std::int64_t right = numberAt(endOf(branches[k]), false);
            const std::int64_t left = numberAt(endOf(branches[k + 1]), false);
            EXPECT_EQ(left * right, parent) << n;
        }
        EXPECT_EQ(std::stoll(drawn[1].text), n);
    }
}

} // namespace
} // namespace diagrams::testing
