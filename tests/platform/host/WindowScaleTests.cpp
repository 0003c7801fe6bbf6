// The scale at which the window host draws a device's screen, and the way a pixel the mouse or a
// finger goes down on leads back to the point of the screen it shows.
#include "platform/host/WindowScale.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using platform::Point;
using platform::Size;
using platform::WindowScale;

const Size iPad{820, 1180};
const Size iPhone{390, 844};

struct ScaleCase {
    std::string name;
    Size points;
    Size room; // the display's usable area less the window's frame
    std::optional<double> requested;
    double scale;
    int width, height; // the window, in pixels
};

class WindowScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(WindowScaleTest, ChoosesTheScaleSizesTheWindowAndMapsPixelsBackToPoints) {
    const ScaleCase& c = GetParam();
    const WindowScale scale = WindowScale::choose(c.points, c.room, c.requested);
    EXPECT_DOUBLE_EQ(scale.pixelsPerPoint, c.scale);
    EXPECT_EQ(scale.pixelWidth(c.points), c.width);
    EXPECT_EQ(scale.pixelHeight(c.points), c.height);
    if (!c.requested && c.room.width > 0) {
        EXPECT_LE(c.width, c.room.width) << "the whole window shows";
        EXPECT_LE(c.height, c.room.height) << "the whole window shows";
    }
    // The window's corners and centre are the screen's, and a point survives the way to a pixel
    // and back (the host sends a session's taps as pixels).
    const Point far = scale.pointAt(c.width, c.height);
    EXPECT_NEAR(far.x, c.points.width, 1 / c.scale);
    EXPECT_NEAR(far.y, c.points.height, 1 / c.scale);
    const Point centre = scale.pointAt(c.width / 2.0, c.height / 2.0);
    EXPECT_NEAR(centre.x, c.points.width / 2, 0.5 / c.scale);
    EXPECT_NEAR(centre.y, c.points.height / 2, 0.5 / c.scale);
    for (const Point p : {Point{0, 0}, Point{12.5, 60}, Point{c.points.width - 1, c.points.height - 1}}) {
        const Point back = scale.pointAt(scale.pixelOf(p).x, scale.pixelOf(p).y);
        EXPECT_DOUBLE_EQ(back.x, p.x);
        EXPECT_DOUBLE_EQ(back.y, p.y);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Displays, WindowScaleTest,
    ::testing::Values(
        // 1180 points on 1080 pixels: 1080 / 1180 a point, 820 points become 750.5, so 750 pixels.
        ScaleCase{"iPadOn1920x1080", iPad, {1920, 1080}, std::nullopt, 1080.0 / 1180, 750, 1080},
        // A panel of 40 pixels and a title bar of 30 leave 1010.
        ScaleCase{"iPadUnderAPanelAndATitleBar", iPad, {1920, 1010}, std::nullopt, 1010.0 / 1180, 701, 1010},
        // Too narrow rather than too short.
        ScaleCase{"iPadOnAPortraitDisplay", iPad, {600, 1900}, std::nullopt, 600.0 / 820, 600, 863},
        ScaleCase{"iPadThatFits", iPad, {1920, 1200}, std::nullopt, 1, 820, 1180},
        ScaleCase{"iPhoneThatFits", iPhone, {1920, 1080}, std::nullopt, 1, 390, 844},
        // A display that could not say how large it is: the screen at one pixel a point.
        ScaleCase{"noRoomKnown", iPad, {0, 0}, std::nullopt, 1, 820, 1180},
        ScaleCase{"byHandSmaller", iPad, {1920, 1080}, 0.5, 0.5, 410, 590},
        ScaleCase{"byHandLargerThanTheDisplay", iPhone, {1920, 1080}, 2, 2, 780, 1688}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return info.param.name; });

TEST(WindowScale, APixelLeadsToThePointItShows) {
    const WindowScale half{0.5};
    EXPECT_EQ(half.pointAt(100, 200), (Point{200, 400}));
    const WindowScale fitted = WindowScale::choose(iPad, {1920, 1080});
    // The pixel at 540 from the top shows the screen's middle row; at 80, the point 87.4 below the top.
    EXPECT_DOUBLE_EQ(fitted.pointAt(0, 540).y, 590);
    EXPECT_NEAR(fitted.pointAt(0, 80).y, 87.407, 1e-3);
}

} // namespace
