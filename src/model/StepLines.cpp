#include "model/StepLines.h"

#include "display/AlgebraItems.h"
#include "display/ItemBuilders.h"
#include "display/ItemText.h"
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

DisplayItem messageLine(std::string text, Color color) {
    return display::messageItem(std::move(text), color);
}

DisplayItem paintedLine(DisplayItem line, Color color) {
    return display::recolorItem(std::move(line), color, "start");
}

DisplayItem joinedLine(std::vector<DisplayItem> pieces) {
    // Every caller joins at least one message with a text, so there is always something to show.
    std::optional<DisplayItem> line = display::joinAllItems(std::move(pieces));
    return line ? std::move(*line) : display::messageItem("");
}

DisplayItem joined(const std::string& op, DisplayItem left, DisplayItem right, Color color) {
    return display::joinItems(op, std::move(left), std::move(right), color);
}

DisplayItem unary(const std::string& op, DisplayItem operand, Color color) {
    return display::unaryItem(op, std::move(operand), color);
}

DisplayItem integerLine(std::int64_t value, Color color) {
    return display::integerItem(value, color);
}

void appendBlanks(StepItems& step, std::int64_t count) {
    display::appendBlankItems(step, count);
}

void append(StepItems& step, const StepItems& lines) {
    step.insert(step.end(), lines.begin(), lines.end());
}

void append(StepItems& step, StepItems&& lines) {
    step.insert(step.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
}

void addStep(display::StepData& data, StepItems lines, std::string title) {
    data.detailSteps.push_back(std::move(lines));
    data.detailComments.push_back({std::move(title)});
}

void addStep(MethodSteps& steps, StepItems lines, std::string title) {
    steps.steps.push_back(std::move(lines));
    steps.titles.push_back({std::move(title)});
}

std::string termText(std::int64_t coefficient, std::int64_t exponent, const std::string& variable,
                     bool writeOne) {
    return display::termText(coefficient, exponent, variable, writeOne);
}

DisplayItem rationalItem(const algebra::Rational& value) {
    return display::displayItem(value, false);
}

std::string decimal(std::int64_t value) {
    return display::decimalText(value);
}

std::string signWord(std::int64_t value) {
    return value < 0 ? "−" : "+";
}

} // namespace model
