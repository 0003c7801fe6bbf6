#pragma once

// Every step of a step data triple drawn by the steps screen, as the phone shows it with the real fonts,
// into PNG files for a person to look at, each step checked on its pixels for what a reader would
// stumble on (support/InkCheck.h): marks outside their item's box, lines running into each other or
// onto the title or navigator band. Only test folders that link the engine include this.

#include "engine/UniversalEngineVC.h"
#include "platform/graphics/Screen.h"
#include "platform/text/TextBackend.h"
#include "platform/ui/ViewRendering.h"
#include "support/InkCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace support {

// <folder>/<stem>-step1.png, <stem>-step2.png, … one file a step; every step's ink is checked.
inline void renderEveryStep(const display::StepData& data, const std::filesystem::path& folder,
                            const std::string& stem) {
    platform::ScopedTextBackend backend{platform::TextBackend::pango};
    platform::ScopedDeviceProfile profile{platform::DeviceProfile::iPhone()};
    std::filesystem::create_directories(folder);
    engine::UniversalEngineVC screen;
    screen.setDetailSteps(data.detailSteps);
    screen.setDetailComments(data.detailComments);
    screen.setDetailParameters(data.detailParameters);
    platform::View& root = *screen.view();
    for (std::size_t step = 0; step < data.detailSteps.size(); ++step) {
        screen.universalEngineView().setStep(static_cast<std::int64_t>(step));
        const std::filesystem::path file = folder / (stem + "-step" + std::to_string(step + 1) + ".png");
        ASSERT_TRUE(platform::renderViewToPNG(root, file.string(), 2)) << file;
        EXPECT_THAT(
            support::stepInkFindings(data.detailSteps[step], screen.universalEngineView().bounds().size),
            ::testing::IsEmpty())
            << file;
    }
}

} // namespace support
