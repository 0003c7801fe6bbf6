// Every step of x² + 6x + 5 = 0 solved by completing the square and of 2x² − 10x + 12 = 0 solved by
// factorisation, drawn by the steps screen with the real fonts into PNG files under the build folder, for a
// person to look at (docs/quadratic-steps holds a copy).

#include "QuadraticTestSupport.h"

#include "engine/UniversalEngineVC.h"
#include "platform/graphics/Screen.h"
#include "platform/text/TextBackend.h"
#include "platform/ui/ViewRendering.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const std::filesystem::path outputFolder = std::filesystem::path(ZAVONTILE_BINARY_DIR) / "quadratic-steps";

// stem-step1.png, stem-step2.png, … one file a step.
void drawEveryStep(const display::StepData& data, const std::string& stem) {
    platform::ScopedTextBackend backend{platform::TextBackend::pango};
    platform::ScopedDeviceProfile profile{platform::DeviceProfile::iPhone()};
    std::filesystem::create_directories(outputFolder);
    engine::UniversalEngineVC screen;
    screen.setDetailSteps(data.detailSteps);
    screen.setDetailComments(data.detailComments);
    screen.setDetailParameters({"NA"});
    platform::View& root = *screen.view();
    for (std::size_t step = 0; step < data.detailSteps.size(); ++step) {
        screen.universalEngineView().setStep(static_cast<std::int64_t>(step));
        const std::filesystem::path file =
            outputFolder / (stem + "-step" + std::to_string(step + 1) + ".png");
        ASSERT_TRUE(platform::renderViewToPNG(root, file.string(), 2)) << file;
        EXPECT_GT(std::filesystem::file_size(file), 2000u) << file;
    }
}

TEST(CompletingSquareRenderedSteps, EveryStepOfXSquaredPlusSixXPlusFive) {
    const display::StepData data = quadratictest::solveSteps(algebra::Quadratic_method::complete_the_square,
                                                             quadratictest::trinomialEquation(1, 6, 5));
    ASSERT_EQ(data.detailSteps.size(), 5u);
    drawEveryStep(data, "completing-square");
}

TEST(CompletingSquareRenderedSteps, EveryStepOfTwoXSquaredMinusTenXPlusTwelveByFactorisation) {
    const display::StepData data = quadratictest::solveSteps(
        algebra::Quadratic_method::factor, quadratictest::trinomialEquation(2, -10, 12), {.highlight = true});
    ASSERT_EQ(data.detailSteps.size(), 5u);
    drawEveryStep(data, "factorisation");
}

} // namespace
