#pragma once

// What the tests of the plug-in diagrams share: the fixed-metrics font and a recording context made
// current, and the passes of the step engine at size 30.
//
// The fixed-metrics font at size s: ascender 0.75·s, descender −0.25·s, line height 1.25·s, cap
// height 0.625·s; digits 0.5·s wide, any non-ASCII character ("⁸") 1·s.

#include "DiagramExamples.h"
#include "diagrams/PlugInItems.h"
#include "display/Items.h"
#include "engine/ItemPasses.h"
#include "platform/graphics/CurrentContext.h"
#include "platform/graphics/FontDescription.h"
#include "platform/graphics/RecordingContext.h"
#include "platform/graphics/Screen.h"
#include "platform/text/TextBackend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace diagrams::testing {

inline constexpr double medium = platform::FontWeight::medium;

class PlugInTest : public ::testing::Test {
protected:
    platform::ScopedTextBackend backend{platform::TextBackend::fixedMetrics};
    platform::ScopedDeviceProfile profile{platform::DeviceProfile::iPhone()};
    platform::RecordingContext recording;

    static engine::ItemBox measure(const display::DisplayItem& item, double size = 30) {
        return engine::measureItem(item, item[0][1], engine::defaultEngineFontName, size, medium);
    }
    void draw(const display::DisplayItem& item, double x, double y, double size = 30) {
        platform::ScopedCurrentContext current(recording);
        engine::drawItem(item, item[0][1], engine::defaultEngineFontName, x, y, size, medium);
    }
    std::vector<platform::RecordedText> texts() const { return recording.texts(); }
    std::vector<platform::RecordedPath> paths() const { return recording.paths(); }
};

inline void expectPoint(platform::Point p, double x, double y, const std::string& what = "") {
    EXPECT_NEAR(p.x, x, 1e-9) << what;
    EXPECT_NEAR(p.y, y, 1e-9) << what;
}

inline platform::Point startOf(const platform::RecordedPath& path) {
    return path.path.points().front();
}
inline platform::Point endOf(const platform::RecordedPath& path) {
    return path.path.points().back();
}

} // namespace diagrams::testing
