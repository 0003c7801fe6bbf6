#pragma once

// Every step of a worked solution drawn by the steps screen into PNG files, for a person to look at.

#include "display/Items.h"
#include "engine/UniversalEngineVC.h"
#include "platform/graphics/Screen.h"
#include "platform/text/TextBackend.h"
#include "platform/ui/ViewRendering.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace solvertest {

// folder/<name>-step<n>.png for n from 1, drawn at scale 2 on the iPhone profile with the real fonts;
// each file is checked to hold a drawing.
inline void renderEveryStep(const display::StepData& data, const std::filesystem::path& folder,
                            const std::string& name) {
    platform::ScopedTextBackend backend{platform::TextBackend::pango};
    platform::ScopedDeviceProfile profile{platform::DeviceProfile::iPhone()};
    std::filesystem::create_directories(folder);
    engine::UniversalEngineVC screen;
    screen.setDetailSteps(data.detailSteps);
    screen.setDetailComments(data.detailComments);
    screen.setDetailParameters({"NA"});
    platform::View& root = *screen.view();
    for (std::size_t step = 0; step < data.detailSteps.size(); ++step) {
        screen.universalEngineView().setStep(static_cast<std::int64_t>(step));
        const std::filesystem::path file = folder / (name + "-step" + std::to_string(step + 1) + ".png");
        ASSERT_TRUE(platform::renderViewToPNG(root, file.string(), 2)) << file;
        EXPECT_GT(std::filesystem::file_size(file), 2000u) << file;
    }
}

} // namespace solvertest
