// Every step of one bracketed equation with fractions, drawn by the steps screen with the real fonts into
// PNG files under the build folder, for a person to look at (docs/bracketed-solver holds a copy).

#include "engine/UniversalEngineVC.h"
#include "platform/graphics/Screen.h"
#include "platform/text/TextBackend.h"
#include "platform/ui/ViewRendering.h"
#include "solvers/linear/LinearBracketedSolver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace solvers::testing {
namespace {

using algebra::Monomial;
using algebra::Rational;
using algebra::Term;

const std::filesystem::path outputFolder =
    std::filesystem::path(ZAVONTILE_BINARY_DIR) / "bracketed-solver-steps";

TEST(RenderedBracketedStepsTest, EveryStepOfOneEquationWithFractions) {
    platform::ScopedTextBackend backend{platform::TextBackend::pango};
    platform::ScopedDeviceProfile profile{platform::DeviceProfile::iPhone()};
    // (1/2)(x + 3) = 2x − 1/3
    const algebra::Ext_polynomial lhs(
        {{Term(Monomial(Rational(1, 1), 1), {false, 0}), Term(Monomial(Rational(3, 1), 0), {false, 0})},
         {Term(Monomial(Rational(1, 2), 0), {true, 0})}});
    const algebra::Ext_polynomial rhs(
        {{Term(Monomial(Rational(2, 1), 1), {false, 0}), Term(Monomial(Rational(-1, 3), 0), {false, 0})}});
    const display::StepData data =
        solveLinearBracketed(algebra::Technique::balance, true, false, algebra::Style::rational_fraction,
                             algebra::Method::standard, true, true,
                             algebra::Ext_polyEquation(lhs, rhs, algebra::Relation::equal_to));
    ASSERT_GE(data.detailSteps.size(), 5u);

    std::filesystem::create_directories(outputFolder);
    engine::UniversalEngineVC screen;
    screen.setDetailSteps(data.detailSteps);
    screen.setDetailComments(data.detailComments);
    screen.setDetailParameters({"NA"});
    platform::View& root = *screen.view();
    for (std::size_t step = 0; step < data.detailSteps.size(); ++step) {
        screen.universalEngineView().setStep(static_cast<std::int64_t>(step));
        const std::filesystem::path file =
            outputFolder / ("half-x-plus-3-step" + std::to_string(step + 1) + ".png");
        ASSERT_TRUE(platform::renderViewToPNG(root, file.string(), 2)) << file;
        EXPECT_GT(std::filesystem::file_size(file), 2000u) << file;
    }
}

} // namespace
} // namespace solvers::testing
