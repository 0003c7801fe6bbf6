// Every step of x² + 6x + 5 = 0 solved by completing the square and of 2x² − 10x + 12 = 0 solved by
// factorisation, drawn by the steps screen with the real fonts into PNG files under the build folder, for a
// person to look at (docs/quadratic-steps holds a copy).

#include "QuadraticTestSupport.h"
#include "support/RenderedSteps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const std::filesystem::path outputFolder = std::filesystem::path(ZAVONTILE_BINARY_DIR) / "quadratic-steps";

TEST(CompletingSquareRenderedSteps, EveryStepOfXSquaredPlusSixXPlusFive) {
    const display::StepData data = quadratictest::solveSteps(algebra::Quadratic_method::complete_the_square,
                                                             quadratictest::trinomialEquation(1, 6, 5));
    ASSERT_EQ(data.detailSteps.size(), 5u);
    support::renderEveryStep(data, outputFolder, "completing-square");
}

TEST(CompletingSquareRenderedSteps, EveryStepOfTwoXSquaredMinusTenXPlusTwelveByFactorisation) {
    const display::StepData data = quadratictest::solveSteps(
        algebra::Quadratic_method::factor, quadratictest::trinomialEquation(2, -10, 12), {.highlight = true});
    ASSERT_EQ(data.detailSteps.size(), 5u);
    support::renderEveryStep(data, outputFolder, "factorisation");
}

} // namespace
