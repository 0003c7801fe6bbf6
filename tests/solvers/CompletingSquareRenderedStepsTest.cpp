// Every step of x² + 6x + 5 = 0 and of 3x² + 5x − 7/3 = 0 (in rational fractions, where ±√(53/36) stands
// over √53) solved by completing the square and of 2x² − 10x + 12 = 0 solved by factorisation, drawn by the
// steps screen with the real fonts into PNG files under the build folder, for a person to look at
// (docs/quadratic-steps holds a copy), each step checked for ink where a reader would not expect it.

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

TEST(CompletingSquareRenderedSteps, EveryStepOfThreeXSquaredPlusFiveXMinusSevenThirdsInRationalFractions) {
    const display::StepData data = quadratictest::solveSteps(
        algebra::Quadratic_method::complete_the_square,
        quadratictest::equation(
            {quadratictest::term(3, 2), quadratictest::term(5, 1), quadratictest::fracTerm(-7, 3, 0)},
            {quadratictest::term(0, 0)}),
        {.style = algebra::Style::rational_fraction});
    ASSERT_FALSE(quadratictest::stepTitled(data, "square root and solve").empty());
    support::renderEveryStep(data, outputFolder, "completing-square-rational-fractions");
}

TEST(CompletingSquareRenderedSteps, EveryStepOfTwoXSquaredMinusTenXPlusTwelveByFactorisation) {
    const display::StepData data = quadratictest::solveSteps(
        algebra::Quadratic_method::factor, quadratictest::trinomialEquation(2, -10, 12), {.highlight = true});
    ASSERT_EQ(data.detailSteps.size(), 5u);
    support::renderEveryStep(data, outputFolder, "factorisation");
}

} // namespace
