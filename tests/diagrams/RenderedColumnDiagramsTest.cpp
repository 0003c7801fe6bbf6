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
using Grid = std::vector<Texts>;

const std::filesystem::path outputFolder =
    std::filesystem::path(ZAVONTILE_BINARY_DIR) / "column-diagram-steps";

DisplayItem beside(const DisplayItem& left, const DisplayItem& right) {
    return display::joinItems("🖇", left, right);
}

DisplayItem withMessage(const std::string& text, const DisplayItem& diagram) {
    return beside(display::messageItem(text), diagram);
}

// 456 + 378 = 834, the tens column on gray.
DisplayItem addition() {
    return addColumnItem("add", "+", 3, {{"4", "5", "6"}, {"3", "7", "8"}, {"8", "3", "4"}},
                         {{"YN", "YG", "YN"}, {"YN", "YG", "YN"}, {"YN", "YG", "YN"}});
}

// 503 − 278 = 225 with regrouping: the hundreds and tens struck through, the new digits small above.
DisplayItem subtraction() {
    return tableauOpItem(
        "subtract", "−", {{"4", "9", "13"}, {"5", "0", "3"}, {"2", "7", "8"}, {"2", "2", "5"}},
        {{"YNR", "YNR", "YNR"}, {"YYN", "YYN", "YYN"}, {"YNN", "YNN", "YNN"}, {"YNN", "YNN", "YNG"}},
        {"4", "3", "1", "false"}, {"4", "false"});
}

// 47 × 36 = 282 + 1410 = 1692 in the long form, with the carries of 6 × 47 in the small row.
DisplayItem multiplication() {
    const Grid tableau = {{"Z", "Z", "4", "Z"}, {"Z", "Z", "4", "7"}, {"Z", "Z", "3", "6"},
                          {"Z", "2", "8", "2"}, {"1", "4", "1", "0"}, {"1", "6", "9", "2"}};
    Grid codes(tableau.size(), Texts(4, "YNN"));
    codes[5] = {"YNG", "YNG", "YNG", "YNG"};
    return tableauOpItem("multiply", "×", tableau, codes, {"6", "4", "1", "false"}, {"6", "true"});
}

// 940 ÷ 7 as it stands in a phase after `done` steps: the quotient digits found, the rows of those
// steps, and in "MULTIPLY" and "SUBTRACT" the product of the step under way on light gray.
DisplayItem longDivisionAt(const std::string& phase, std::size_t done) {
    const LongDivision full = writeLongDivision(940, 7);
    const bool working = phase == "MULTIPLY" || phase == "SUBTRACT";
    const std::size_t digits = done + (working ? 1 : 0);
    Texts tableau = {full.tableau[0].substr(0, 1 + digits), full.tableau[1]};
    Texts background = {std::string(tableau[0].size(), 'N'), "NNNN"};
    for (std::size_t row = 2; row < 2 + 2 * done + (working ? 1 : 0); ++row) {
        tableau.push_back(full.tableau[row]);
        background.push_back(std::string(full.tableau[row].size(), row == 2 + 2 * done ? 'L' : 'N'));
    }
    if (working) {
        background[0].back() = 'D'; // the quotient digit being multiplied
    }
    const std::size_t rules = done + (phase == "SUBTRACT" ? 1 : 0);
    const Texts lines(full.lines.begin(), full.lines.begin() + static_cast<std::ptrdiff_t>(4 * rules));
    return divideOpItem("divide", "", tableau, background, lines, {"940", "7", "134", "2"},
                        {phase, std::to_string(done)});
}

// 940 ÷ 7 by partial quotients in a phase, with `steps` steps written.
DisplayItem partialDivisionAt(const std::string& phase, std::size_t steps) {
    const PartialDivision full = writePartialDivision(940, 7);
    const Texts tableau(full.tableau.begin(),
                        full.tableau.begin() + static_cast<std::ptrdiff_t>(2 * steps + 1));
    const Texts partials(full.partials.begin(), full.partials.begin() + static_cast<std::ptrdiff_t>(steps));
    return dividePartialOpItem("partial", "", tableau, full.globals, {phase, std::to_string(steps)},
                               partials);
}

DisplayItem countAt(std::int64_t start, std::int64_t target, const std::string& phase) {
    const Count count = writeCount(start, target, 3);
    Grid steps;
    for (std::size_t k = 0; k + 2 < count.tableau.size(); k += 3) {
        steps.push_back({count.tableau[k], count.tableau[k + 1], count.tableau[k + 2]});
    }
    return countOpItem("count", "", steps, count.globals, {phase, std::to_string(count.steps)},
                       count.countUps);
}

TEST(RenderedColumnDiagramsTest, EachColumnDiagramInAStep) {
    const DisplayItem blank = display::blankItems(1)[0];
    display::StepData data;
    data.detailSteps = {
        {withMessage("456 + 378 = ", addition()), blank, display::messageItem("= 834", Color::red)},
        {withMessage("503 − 278: ", subtraction()), blank, withMessage("47 × 36: ", multiplication())},
        {beside(longDivisionAt("MULTIPLY", 1), withMessage("   ", longDivisionAt("SUBTRACT", 1))), blank,
         beside(longDivisionAt("DIVIDE", 2), withMessage("   ", longDivisionAt("SOLUTION", 3)))},
        {beside(partialDivisionAt("CHOOSE", 1), withMessage("   ", partialDivisionAt("CHOICE", 2))), blank,
         beside(partialDivisionAt("ADD", 3), withMessage("   ", partialDivisionAt("SOLUTION", 3)))},
        {withMessage("347 → 602: ", countAt(347, 602, "COUNT")), blank,
         withMessage("602 → 347: ", countAt(602, 347, "STEP"))},
        {beside(countAt(347, 602, "SUMMARY"), withMessage("   ", countAt(602, 347, "SUMMARY SHORT")))},
    };
    data.detailComments = {{"column addition"},   {"tableau"},  {"long division"},
                           {"partial quotients"}, {"counting"}, {"summaries"}};
    data.detailParameters = {"NA"};
    support::renderEveryStep(data, outputFolder, "column-diagrams");
}

} // namespace
} // namespace diagrams::testing
