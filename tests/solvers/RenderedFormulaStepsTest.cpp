// Every step of 2x² = 3x + 5 solved by the formula, drawn by the steps screen with the real fonts into
// PNG files under the build folder, for a person to look at (docs/quadratic-formula holds a copy).

#include "QuadraticTestSupport.h"
#include "support/RenderedSteps.h"

#include <gtest/gtest.h>

namespace {

using quadratictest::term;

TEST(RenderedFormulaSteps, EveryStepOfOneEquation) {
    const display::StepData data = quadratictest::formulaSteps(
        quadratictest::equation({term(2, 2)}, {term(3, 1), term(5, 0)}), {.highlight = true});
    ASSERT_EQ(data.detailSteps.size(), 4u);
    support::renderEveryStep(data, std::filesystem::path(ZAVONTILE_BINARY_DIR) / "quadratic-formula-steps",
                             "2x2-3x-5");
}

} // namespace
