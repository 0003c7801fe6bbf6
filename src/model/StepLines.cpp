/*
 * Small wrappers that the step writers use to build lines from display builders and to record
 * finished steps. They cover polynomial lines, lines after "=", lines repainted in one colour,
 * pieces joined on one line, and the appending of items and of titled steps.
 */
#include "model/StepLines.h"

#include "display/ItemWalker.h"
#include "model/Zavontile_Quadratic_Model.h"

#include <iterator>
#include <optional>
#include <string>

namespace model {

DisplayItem polynomialLine(const algebra::Polynomial_XL& polynomial) {
    return display::displayItem(polynomial);
}

DisplayItem equalsLine(DisplayItem line) {
    return display::equalsItem(std::move(line));
}

DisplayItem equalsLine(const algebra::Polynomial_XL& polynomial) {
    return equalsLine(polynomialLine(polynomial));
}

DisplayItem paintedLine(DisplayItem line, Color color) {
    return display::recolorItem(std::move(line), color, "start");
}

DisplayItem joinedLine(std::vector<DisplayItem> pieces) {
    // Every caller joins at least one message with a text, so there is always something to show.
    return display::joinedItems(std::move(pieces));
}

void append(StepItems& step, const StepItems& lines) {
    step.insert(step.end(), lines.begin(), lines.end());
}

void append(StepItems& step, StepItems&& lines) {
    // Each item is moved rather than copied; lines keeps its size, but its items are left
    // moved-from.
    step.insert(step.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
}

// Steps and titles sit in parallel vectors, so each push to one is matched by a push to the other,
// keeping index i of both on the same step.
void addStep(display::StepData& data, StepItems lines, std::string title) {
    data.detailSteps.push_back(std::move(lines));
    data.detailComments.push_back({std::move(title)});
}

void addStep(MethodSteps& steps, StepItems lines, std::string title) {
    steps.steps.push_back(std::move(lines));
    steps.titles.push_back({std::move(title)});
}

std::string signWord(std::int64_t value) {
    return value < 0 ? "−" : "+";
}

} // namespace model
