#pragma once

// What the tests of the plug-in diagrams share: the step engine's test fixture (the fixed-metrics font
// and a recording context made current, the passes at size 30) and the example items of
// DiagramExamples.h.
//
// The fixed-metrics font at size s: ascender 0.75·s, descender −0.25·s, line height 1.25·s, cap
// height 0.625·s; digits 0.5·s wide, any non-ASCII character ("⁸") 1·s.

#include "DiagramExamples.h"
#include "engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace diagrams::testing {

using engine::testing::endOf;
using engine::testing::medium;
using engine::testing::startOf;
using PlugInTest = engine::testing::EngineTest;

inline void expectPoint(platform::Point p, double x, double y, const std::string& what = "") {
    EXPECT_NEAR(p.x, x, 1e-9) << what;
    EXPECT_NEAR(p.y, y, 1e-9) << what;
}

} // namespace diagrams::testing
