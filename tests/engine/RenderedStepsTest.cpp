// Steps drawn with the real fonts into PNG files under the build folder, for a person to look at:
// every step of x² + 5x + 6 by grid or box and of 6x² − 5x − 6 by group, and a page holding one
// item of each number form.

#include "algebra/Polynomial_XL.h"
#include "algebra/Rational.h"
#include "display/FontBlockRationalItems.h"
#include "display/FractionItems.h"
#include "display/ItemBuilders.h"
#include "model/Zavontile_Quadratic_Model.h"
#include "platform/graphics/CairoContext.h"
#include "platform/graphics/Screen.h"
#include "platform/text/TextBackend.h"

#include "support/RenderedSteps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace engine::testing {
namespace {

using algebra::Color;

// Build folder named by ZAVONTILE_BINARY_DIR; all three tests write here, and the distinct name
// each passes to renderEveryStep keeps their images apart.
const std::filesystem::path outputFolder = std::filesystem::path(ZAVONTILE_BINARY_DIR) / "engine-steps";

// Builds a·x² + b·x + c from whole coefficients (each a Rational over 1) with terms in descending
// order, sets the method, and returns the model's detailed steps; solve(6, -5, -6, "group") gives
// 6x² − 5x − 6 factored by grouping.
display::StepData solve(std::int64_t a, std::int64_t b, std::int64_t c, const std::string& method) {
    model::Zavontile_Quadratic_Model problem;
    problem.polynomial = algebra::makeQuadratic(algebra::Rational(a, 1), algebra::Rational(b, 1),
                                                algebra::Rational(c, 1), algebra::TermOrder::descending);
    problem.method = method;
    return problem.detailedSolution();
}

// Each test gets fresh members, so the pango text backend and the iPhone device profile are in
// force from before its body runs until it ends, rendering included.
class RenderedStepsTest : public ::testing::Test {
protected:
    platform::ScopedTextBackend backend{platform::TextBackend::pango};
    platform::ScopedDeviceProfile profile{platform::DeviceProfile::iPhone()};
};

TEST_F(RenderedStepsTest, TrinomialByGridOrBox) {
    const display::StepData data = solve(1, 5, 6, "grid or box");
    // Stops the test before any image is written when the solution has fewer steps than the method
    // is known to give here, rather than rendering a short set.
    ASSERT_GE(data.detailSteps.size(), 6u);
    support::renderEveryStep(data, outputFolder, "x2+5x+6-grid-or-box");
}

TEST_F(RenderedStepsTest, TrinomialByGroup) {
    const display::StepData data = solve(6, -5, -6, "group");
    ASSERT_GE(data.detailSteps.size(), 5u);
    support::renderEveryStep(data, outputFolder, "6x2-5x-6-group");
}

TEST_F(RenderedStepsTest, OneOfEachNumberForm) {
    // One step whose four lines are built from joined items: whole, fraction and mixed numbers on
    // the first, the extended fraction, a block around a sum equal to a mixed number, then the
    // three cancel forms; the messages with leading spaces keep items apart on a line.
    display::StepItems line = {
        display::joinAllItems({display::messageItem("whole "), display::wholeItem(12, Color::blue),
                               display::messageItem("   fraction "),
                               display::fractionItem(-3, 4, Color::red, Color::blue),
                               display::messageItem("   mixed "),
                               display::mixedNumberItem(2, 1, 3, Color::green, Color::red, Color::blue)})
            .value(),
        display::joinAllItems({display::messageItem("extended "),
                               display::extendedFractionItem("×", 2, 5, 3, 3, Color::red, Color::blue)})
            .value(),
        display::joinAllItems(
            {display::messageItem("block "),
             display::blockItem(display::joinItems(
                 "=",
                 display::joinItems("+",
                                    display::mixedNumberItem(1, 1, 2, Color::blue, Color::blue, Color::blue),
                                    display::fractionItem(3, 4, Color::red, Color::red), Color::brown),
                 display::mixedNumberItem(2, 1, 4), Color::gray))})
            .value(),
        display::joinAllItems(
            {display::messageItem("cancel "),
             display::cancelNumeratorAndDenominatorItem(6, 8, 3, 4, Color::black, Color::black, Color::red,
                                                        Color::red, Color::red, Color::red),
             display::messageItem("   "),
             display::cancelNumeratorItem(-4, 6, -2, Color::black, Color::black, Color::blue, Color::blue),
             display::messageItem("   "),
             display::cancelDenominatorItem(5, 10, 2, Color::black, Color::black, Color::magenta,
                                            Color::magenta)})
            .value(),
    };
    // A StepData built in place: one step holding these lines, its single comment "number forms"
    // as the title, and the parameter list {"NA"}.
    support::renderEveryStep({{line}, {{"number forms"}}, {"NA"}}, outputFolder, "number-forms");
}

} // namespace
} // namespace engine::testing
