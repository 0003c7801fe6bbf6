// Brackets, fractions and roots drawn with the real fonts keep their ink inside the boxes they
// measure: a bracket in a numerator or a denominator stays clear of the fraction's bar and inside
// the line, a root's tail stays above the next line, and a small size's root sign does not reach
// left of its box. The stroke bounds that a root's box is made from agree with cairo's own.

#include "display/FractionItems.h"
#include "display/ItemBuilders.h"
#include "engine/StrokeBounds.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Screen.h"

#include "support/InkCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cairo.h>

#include <string>
#include <vector>

namespace engine::testing {
namespace {

using algebra::Color;
using display::DisplayItem;
using ::testing::IsEmpty;

DisplayItem n(std::int64_t value) {
    return display::integerItem(value);
}
DisplayItem x() {
    return display::messageItem("x");
}
DisplayItem brackets(DisplayItem inside) {
    return display::unaryItem("()", std::move(inside));
}
DisplayItem beside(DisplayItem left, DisplayItem right) {
    return display::joinItems("🖇", std::move(left), std::move(right));
}
DisplayItem over(DisplayItem numerator, DisplayItem denominator) {
    return display::joinItems("/", std::move(numerator), std::move(denominator));
}
DisplayItem plus(DisplayItem left, DisplayItem right) {
    return display::joinItems("+", std::move(left), std::move(right));
}
DisplayItem root(DisplayItem inside, const std::string& sign = "√") {
    return display::unaryItem(sign, std::move(inside));
}

struct InkCase {
    std::string name;
    DisplayItem item;
};

std::vector<InkCase> inkCases() {
    const DisplayItem xPlusOne = plus(x(), n(1));
    const DisplayItem xPlusTwo = plus(x(), n(2));
    return {
        {"3(x/2) over 3(3/4)",
         over(beside(n(3), brackets(over(x(), n(2)))), beside(n(3), brackets(over(n(3), n(4)))))},
        {"(x + 1)(x + 2) over (−1)(x + 1)",
         over(beside(brackets(xPlusOne), brackets(xPlusTwo)),
              beside(brackets(display::messageItem("−1")), brackets(xPlusOne)))},
        {"brackets round a fraction of brackets",
         brackets(over(brackets(xPlusOne), beside(n(2), brackets(xPlusTwo))))},
        {"every bracket pair",
         beside(display::unaryItem("[]", xPlusOne),
                beside(display::unaryItem("{}", xPlusTwo), display::unaryItem("||", x())))},
        {"a squared bracket", display::joinItems("^", brackets(xPlusOne), n(2))},
        {"± the root of 53/36", display::unaryItem("±", root(over(n(53), n(36))))},
        {"a root of a root of a fraction", root(over(root(over(n(5), n(7))), n(3)), "√3")},
        {"a root of a bracketed fraction",
         root(over(beside(n(3), brackets(over(x(), n(2)))), display::fractionItem(3, 4)))},
        {"a fraction of roots", over(root(n(53)), root(display::fractionItem(-3, 4)))},
        {"an indexed root of a plain number", root(n(12), "√5")},
    };
}

class InkTest : public ::testing::TestWithParam<double> {
protected:
    platform::ScopedDeviceProfile profile{platform::DeviceProfile::iPhone()};
};

TEST_P(InkTest, EveryNodesInkStaysInItsBoxAndClearOfItsChildren) {
    for (const InkCase& c : inkCases()) {
        EXPECT_THAT(support::itemInkFindings(c.item, GetParam()), IsEmpty()) << c.name;
    }
}

// The sizes a line is drawn at: shrunk far (the smallest barSpace then outweighs the glyphs), the
// phone's and the tablet's sizes, and a large one.
INSTANTIATE_TEST_SUITE_P(Sizes, InkTest, ::testing::Values(12.0, 30.0, 32.0, 60.0));

TEST(InkCheckTest, FindsInkOutsideABoxAndMarksTouchingEachOther) {
    support::InkImage square({0, 0, 20, 20}, 4);
    square.draw([] {
        platform::currentContext()->setFillColor(platform::Color::blackColor());
        platform::currentContext()->fillRect({2, 2, 10, 10});
    });
    EXPECT_FALSE(square.inkOutside({2, 2, 10, 10}));
    const std::optional<platform::Rect> stray = square.inkOutside({2, 2, 6, 10});
    ASSERT_TRUE(stray);
    EXPECT_NEAR(stray->minX(), 8.25, 1e-9); // the first pixel wholly past the tolerance
    EXPECT_NEAR(stray->maxX(), 12, 1e-9);
    EXPECT_EQ(support::straying(*stray, {2, 2, 6, 10}), "4 pt right of");

    support::InkImage beside({0, 0, 20, 20}, 4);
    beside.draw([] {
        platform::currentContext()->setFillColor(platform::Color::blackColor());
        platform::currentContext()->fillRect({12, 2, 4, 4});
    });
    EXPECT_TRUE(square.touches(beside, 1));
    support::InkImage apart({0, 0, 20, 20}, 4);
    apart.draw([] {
        platform::currentContext()->setFillColor(platform::Color::blackColor());
        platform::currentContext()->fillRect({12.5, 2, 4, 4}); // two clear pixels between
    });
    EXPECT_FALSE(square.touches(apart, 1));
}

TEST(StrokeBoundsTest, AgreeWithTheStrokesCairoPaints) {
    struct Case {
        std::string name;
        std::vector<platform::Point> points;
        double width;
    };
    const std::vector<Case> cases = {
        {"a root sign over a line", {{48, -25}, {14.5, -25}, {7.25, 6.5}, {1.75, -4.5}}, 2.5},
        {"a root sign over a tall fraction", {{60, -62}, {14.5, -62}, {7.25, 20}, {1.75, -12.75}}, 2.5},
        {"a right angle", {{0, 0}, {10, 0}, {10, 10}}, 4},
        {"a turn sharp enough to bevel", {{0, 0}, {100, 0}, {0, 3}}, 2},
        {"a repeated point", {{0, 0}, {0, 0}, {5, 5}}, 1},
        {"straight on", {{0, 0}, {5, 0}, {10, 0}}, 2},
    };
    // Cairo keeps coordinates in 1/256 of a unit, so the cases' points are such multiples.
    for (const Case& c : cases) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cairo_t* cairo = cairo_create(surface);
        cairo_move_to(cairo, c.points[0].x, c.points[0].y);
        for (std::size_t i = 1; i < c.points.size(); ++i) {
            cairo_line_to(cairo, c.points[i].x, c.points[i].y);
        }
        cairo_set_line_width(cairo, c.width);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        cairo_stroke_extents(cairo, &x1, &y1, &x2, &y2);
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);

        const platform::Rect bounds = strokeBounds(c.points, c.width);
        EXPECT_NEAR(bounds.minX(), x1, 0.01) << c.name;
        EXPECT_NEAR(bounds.minY(), y1, 0.01) << c.name;
        EXPECT_NEAR(bounds.maxX(), x2, 0.01) << c.name;
        EXPECT_NEAR(bounds.maxY(), y2, 0.01) << c.name;
    }
    EXPECT_EQ(strokeBounds(std::vector<platform::Point>{{3, 3}, {3, 3}}, 2), platform::Rect{});
}

} // namespace
} // namespace engine::testing
