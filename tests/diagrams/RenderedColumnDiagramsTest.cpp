// Steps with the column diagrams, drawn by the steps screen with the real fonts into PNG files under
// the build folder, for a person to look at (docs/diagrams holds copies): a column addition, a
// subtraction with regrouping and a long multiplication, a long division and a division by partial
// quotients in several phases side by side, and counting on and down.

#include "ColumnDiagramTestSupport.h"

#include "display/ItemBuilders.h"
#include "support/RenderedSteps.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace diagrams::testing {
namespace {

using algebra::Color;
using display::DisplayItem;

const std::filesystem::path outputFolder =
    std::filesystem::path(ZAVONTILE_BINARY_DIR) / "column-diagram-steps";

DisplayItem beside(const DisplayItem& left, const DisplayItem& right) {
    return display::joinItems("🖇", left, right);
}

DisplayItem withMessage(const std::string& text, const DisplayItem& diagram) {
    return beside(display::messageItem(text), diagram);
}

TEST(RenderedColumnDiagramsTest, EachColumnDiagramInAStep) {
    const DisplayItem blank = display::blankItems(1)[0];
    display::StepData data;
    data.detailSteps = {
        {withMessage("456 + 378 = ", additionItem()), blank, display::messageItem("= 834", Color::red)},
        {withMessage("503 − 278: ", subtractionItem()), blank,
         withMessage("47 × 36: ", multiplicationItem())},
        {beside(longDivisionItem("MULTIPLY", 1), withMessage("   ", longDivisionItem("SUBTRACT", 1))), blank,
         beside(longDivisionItem("DIVIDE", 2), withMessage("   ", longDivisionItem("SOLUTION", 3)))},
        {beside(partialDivisionItem("CHOOSE", 1), withMessage("   ", partialDivisionItem("CHOICE", 2))),
         blank,
         beside(partialDivisionItem("ADD", 3), withMessage("   ", partialDivisionItem("SOLUTION", 3)))},
        {withMessage("347 → 602: ", countItem(347, 602, "COUNT")), blank,
         withMessage("602 → 347: ", countItem(602, 347, "STEP"))},
        {beside(countItem(347, 602, "SUMMARY"), withMessage("   ", countItem(602, 347, "SUMMARY SHORT")))},
    };
    data.detailComments = {{"column addition"},   {"tableau"},  {"long division"},
                           {"partial quotients"}, {"counting"}, {"summaries"}};
    data.detailParameters = {"NA"};
    support::renderEveryStep(data, outputFolder, "column-diagrams");
}

} // namespace
} // namespace diagrams::testing
