#pragma once

// What the step engine's tests share: the fixed-metrics font and a recording context made current,
// so that every text and stroke the passes make can be asserted exactly.
//
// The fixed-metrics font at size s: ascender 0.75·s, descender −0.25·s, line height 1.25·s, cap
// height 0.625·s, x-height 0.5·s; digits and most ASCII 0.5·s wide, a space 0.25·s, any non-ASCII
// character ("√", "²", "−") 1·s. At size 30 the pass's metric is: wholeAscender 22.5,
// wholeLineHeight 37.5, wholeCapHeight 18.75, wholeHalfXHeight 7.5, fraction font 22.5 points with
// fracCapHeight 14.0625 and fracAscender 16.875, barSpace 5, halfBarSpace 2.5, fracHeight 33.125.

#include "display/Items.h"
#include "engine/ItemPasses.h"
#include "platform/graphics/CurrentContext.h"
#include "platform/graphics/FontDescription.h"
#include "platform/graphics/RecordingContext.h"
#include "platform/graphics/Screen.h"
#include "platform/text/TextBackend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::testing {

inline constexpr double medium = platform::FontWeight::medium;

class EngineTest : public ::testing::Test {
protected:
    platform::ScopedTextBackend backend{platform::TextBackend::fixedMetrics};
    platform::ScopedDeviceProfile profile{platform::DeviceProfile::iPhone()};
    platform::RecordingContext recording;

    // Measures the item's top node at size 30 (or another), medium weight, default family.
    static ItemBox measure(const display::DisplayItem& item, double size = 30) {
        return measureItem(item, item[0][1], defaultEngineFontName, size, medium);
    }
    // Draws the item's top node into the recording context.
    void draw(const display::DisplayItem& item, double x, double y, double size = 30) {
        platform::ScopedCurrentContext current(recording);
        drawItem(item, item[0][1], defaultEngineFontName, x, y, size, medium);
    }
    std::vector<platform::RecordedText> texts() const { return recording.texts(); }
    std::vector<platform::RecordedPath> paths() const { return recording.paths(); }
};

// A measured box, exactly (to rounding).
inline void expectBox(const ItemBox& box, double width, double height, double ascent) {
    EXPECT_NEAR(box.width, width, 1e-9);
    EXPECT_NEAR(box.height, height, 1e-9);
    EXPECT_NEAR(box.ascent, ascent, 1e-9);
}

// The first point and the last point of a recorded stroke.
inline platform::Point startOf(const platform::RecordedPath& path) {
    return path.path.points().front();
}
inline platform::Point endOf(const platform::RecordedPath& path) {
    return path.path.points().back();
}

} // namespace engine::testing
