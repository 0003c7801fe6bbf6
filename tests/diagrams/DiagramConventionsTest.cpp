// What every diagram shares: the spacing unit, fonts, colour names, fills, rules and rotated texts.

#include "PlugInTestSupport.h"

#include "diagrams/DiagramConventions.h"
#include "diagrams/PlugInReaders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace diagrams::testing {
namespace {

using DiagramConventionsTest = PlugInTest;

// The unit is a fifth of the size, raised to 10 when smaller: 60 gives 12 and 100 gives 20, while
// 30 (a fifth is 6) and 10 both give 10.
TEST(DiagramSpacingTest, SpacingUnitIsAFifthOfTheSizeButAtLeastTen) {
    const std::vector<std::pair<double, double>> cases{{30, 10}, {50, 10}, {60, 12}, {10, 10}, {100, 20}};
    for (const auto& [size, unit] : cases) {
        EXPECT_DOUBLE_EQ(spacingUnit(size), unit) << size;
    }
}

TEST_F(DiagramConventionsTest, DiagramFontIsMediumTabularDigitsAtAMultipleOfTheSize) {
    const platform::Font font = diagramFont(30, 0.9);
    EXPECT_EQ(font.family(), platform::FontFamily::monospacedDigit);
    // The point size is the size times the factor: 30 × 0.9 = 27.
    EXPECT_DOUBLE_EQ(font.pointSize(), 27);
    EXPECT_EQ(font.weight(), platform::FontWeight::medium);
    const platform::TextAttributes attributes = diagramAttributes(30, 0.5);
    EXPECT_EQ(attributes.resolvedForeground(), platform::Color::blackColor());
    EXPECT_TRUE(attributes.resolvedBackground().isClear());
    // The expected metrics keep 40 and 30 as given; the last value, 15, is half of 30.
    EXPECT_EQ(centredMetrics(40, 30), (DiagramMetrics{40, 30, 15}));
}

TEST(DiagramColorsTest, ColourNamesAreTheThirteenRawNamesExactly) {
    EXPECT_EQ(colorNamed("light gray"), algebra::Color::light_gray);
    EXPECT_EQ(colorNamed("magenta"), algebra::Color::magenta);
    // Names must match exactly: a capital, an underscore, a missing space or a trailing space each
    // gives no colour, as does a name outside the set.
    for (const char* wrong : {"", "Red", "light_gray", "lightgray", "red ", "yellow"}) {
        EXPECT_FALSE(colorNamed(wrong).has_value()) << wrong;
    }
    // "invisible" and "clear" both resolve to the clear colour.
    EXPECT_TRUE(textColor("invisible").isClear());
    EXPECT_TRUE(textColor("clear").isClear());
    EXPECT_TRUE(shapeColor("invisible").isClear());
    EXPECT_EQ(textColor("brown"), platform::Color::brownColor());
    EXPECT_EQ(shapeColor("dark gray"), platform::Color::darkGrayColor());
    EXPECT_TRUE(allColorNames({"red", "white", "clear"}));
    EXPECT_FALSE(allColorNames({"red", "Blue"}));
    EXPECT_TRUE(knownColors(CellRow{{"1", "red", "clear"}}));
    EXPECT_FALSE(knownColors(CellRow{{"1", "red", "none"}}));
}

TEST_F(DiagramConventionsTest, RotatedTextAtAngleZeroStartsAtThePointAndRestoresTheTransform) {
    platform::ScopedCurrentContext current(recording);
    const platform::AffineTransform before = recording.currentTransform();
    const platform::TextAttributes attributes = diagramAttributes(30, 0.5); // 15 points, line 18.75
    drawRotated("100", 40, 60, 0, attributes);
    EXPECT_EQ(recording.currentTransform(), before);
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 1u);
    // The text is recorded in its own frame, lifted by half its 18.75 line height (1.25 × 15) so
    // that its middle line runs through the frame's origin.
    expectPoint(drawn[0].point, 0, -18.75 / 2);
    // In page space the text's left edge is at x and its vertical middle at y.
    const platform::Point corner = drawn[0].transform.apply(drawn[0].point);
    // Mapping the recorded point back gives a left edge at 40 and a top 9.375 above 60.
    expectPoint(corner, 40, 60 - 18.75 / 2);
}

TEST_F(DiagramConventionsTest, RotatedTextTurnsAboutItsPoint) {
    platform::ScopedCurrentContext current(recording);
    const double angle = -0.425 * std::numbers::pi;
    drawRotated("10", 40, 60, angle, diagramAttributes(30, 1));
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 1u);
    // The start of the text's middle line is the point itself, and the text reads upward.
    const platform::Point start = drawn[0].transform.apply({0, 0});
    // A point 10 along the baseline has a smaller y than the start, so the text rises on the page;
    // its x offset is 10·cos(angle).
    const platform::Point along = drawn[0].transform.apply({10, 0});
    expectPoint(start, 40, 60);
    EXPECT_LT(along.y, start.y);
    EXPECT_NEAR(along.x - start.x, 10 * std::cos(angle), 1e-9);
    // The transform is only checked as near identity, to within 1e-12, which allows for round-off
    // from the rotation.
    const platform::AffineTransform after = recording.currentTransform();
    EXPECT_NEAR(after.a, 1, 1e-12);
    EXPECT_NEAR(after.b, 0, 1e-12);
    EXPECT_NEAR(after.tx, 0, 1e-12);
    EXPECT_NEAR(after.ty, 0, 1e-12);
}

TEST_F(DiagramConventionsTest, ClearFillsAreNotFilledAndRulesAreOnePath) {
    platform::ScopedCurrentContext current(recording);
    // A "clear" fill records nothing, while an "invisible" fill is recorded as a path with a clear
    // fill colour.
    fillPolygon({{0, 0}, {10, 0}, {0, 10}}, "clear");
    EXPECT_TRUE(recording.operations().empty());
    fillPolygon({{0, 0}, {10, 0}, {0, 10}}, "invisible");
    fillPolygon({{0, 0}, {10, 0}, {0, 10}}, "red");
    Rules rules;
    rules.add({0, 0}, {5, 0});
    rules.add({0, 1}, {5, 1});
    rules.stroke();
    const auto drawn = paths();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_TRUE(drawn[0].fillColor.isClear());
    EXPECT_EQ(drawn[1].fillColor, platform::Color::redColor());
    EXPECT_EQ(drawn[1].mode, platform::PathDrawingMode::fill);
    EXPECT_EQ(drawn[2].mode, platform::PathDrawingMode::stroke);
    // The two rules are gathered into one stroked path of four points, with the rule width 2.5.
    EXPECT_EQ(drawn[2].path.points().size(), 4u);
    EXPECT_EQ(drawn[2].lineWidth, 2.5);
}

// No recording context is made current here, so nothing reaches the recording.
TEST_F(DiagramConventionsTest, WithoutAContextFillsRulesAndRotatedTextsAreLeftOut) {
    fillPolygon({{0, 0}, {10, 0}, {0, 10}}, "red");
    Rules rules;
    rules.add({0, 0}, {5, 0});
    rules.stroke();
    drawRotated("5", 0, 0, 1, diagramAttributes(30, 1));
    EXPECT_TRUE(recording.operations().empty());
}

} // namespace
} // namespace diagrams::testing
