// Every step of 2x² = 3x + 5 solved by the formula, drawn by the steps screen with the real fonts into
// PNG files under the build folder, for a person to look at (docs/quadratic-formula holds a copy).

#include "QuadraticTestSupport.h"

#include "engine/UniversalEngineVC.h"
#include "platform/graphics/Screen.h"
#include "platform/text/TextBackend.h"
#include "platform/ui/ViewRendering.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const std::filesystem::path outputFolder =
    std::filesystem::path(ZAVONTILE_BINARY_DIR) / "quadratic-formula-steps";

TEST(RenderedFormulaSteps, EveryStepOfOneEquation) {
    platform::ScopedTextBackend backend{platform::TextBackend::pango};
    platform::ScopedDeviceProfile profile{platform::DeviceProfile::iPhone()};
    using quadratictest::term;
    const display::StepData data = quadratictest::formulaSteps(
        quadratictest::equation({term(2, 2)}, {term(3, 1), term(5, 0)}), {.highlight = true});
    ASSERT_EQ(data.detailSteps.size(), 4u);

    std::filesystem::create_directories(outputFolder);
    engine::UniversalEngineVC screen;
    screen.setDetailSteps(data.detailSteps);
    screen.setDetailComments(data.detailComments);
    screen.setDetailParameters({"NA"});
    platform::View& root = *screen.view();
    for (std::size_t step = 0; step < data.detailSteps.size(); ++step) {
        screen.universalEngineView().setStep(static_cast<std::int64_t>(step));
        const std::filesystem::path file =
            outputFolder / ("2x2-3x-5-step" + std::to_string(step + 1) + ".png");
        ASSERT_TRUE(platform::renderViewToPNG(root, file.string(), 2)) << file;
        EXPECT_GT(std::filesystem::file_size(file), 2000u) << file;
    }
}

} // namespace
