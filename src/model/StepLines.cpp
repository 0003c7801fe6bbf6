#include "model/StepLines.h"

#include "display/AlgebraItems.h"
#include "display/ItemAccess.h"
#include "display/ItemBuilders.h"
#include "display/ItemText.h"
#include "display/ItemWalker.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

namespace model {

DisplayItem polynomialLine(const algebra::Polynomial_XL& polynomial) {
    return display::displayItem(polynomial);
}

DisplayItem equalsLine(const DisplayItem& line) {
    return display::equalsItem(line);
}

DisplayItem equalsLine(DisplayItem&& line) {
    return unary("= ", std::move(line));
}

DisplayItem equalsLine(const algebra::Polynomial_XL& polynomial) {
    return equalsLine(polynomialLine(polynomial));
}

DisplayItem messageLine(const std::string& text, Color color) {
    return display::messageItem(text, color);
}

DisplayItem paintedLine(const DisplayItem& line, Color color) {
    return display::recolorItem(line, color, "start");
}

DisplayItem joinedLine(const std::vector<DisplayItem>& pieces) {
    // As joinAllItems: pieces with no text are left out, the rest juxtaposed left to right.
    std::optional<DisplayItem> line;
    for (const auto& piece : pieces) {
        const bool hasContent =
            std::any_of(piece.begin(), piece.end(), [](const auto& row) { return !row.empty(); });
        if (!hasContent)
            continue;
        line = line ? joined("🖇", std::move(*line), piece) : piece;
    }
    // Every caller joins at least one message with a text, so there is always something to show.
    return line ? std::move(*line) : display::messageItem("");
}

DisplayItem joined(const std::string& op, const DisplayItem& left, const DisplayItem& right, Color color) {
    return display::joinItems(op, left, right, color);
}

DisplayItem unary(const std::string& op, const DisplayItem& operand, Color color) {
    return display::unaryItem(op, operand, color);
}

DisplayItem unary(const std::string& op, DisplayItem&& operand, Color color) {
    const auto head = display::itemHead(operand);
    if (!head)
        return display::unaryItem(op, operand, color);
    const std::size_t rows = operand.size();
    operand[0] = {"start", std::to_string(rows)};
    operand.push_back({"unary", op});
    operand.push_back({"unary_locator", std::to_string(*head)});
    operand.push_back({"unary_color", display::colorText(color)});
    operand.push_back({"unary_tag", "anon"});
    return std::move(operand);
}

DisplayItem joined(const std::string& op, DisplayItem&& left, const DisplayItem& right, Color color) {
    const auto leftHead = display::itemHead(left);
    const auto rightHead = display::itemHead(right);
    if (!leftHead || !rightHead)
        return display::joinItems(op, left, right, color);
    const std::size_t offset = left.size() - 1;
    left.reserve(left.size() + right.size() + 3);
    left[0] = {"start", std::to_string(offset + right.size())};
    for (std::size_t i = 1; i < right.size(); ++i) {
        left.push_back(display::shiftLocators(right[i], static_cast<std::int64_t>(offset)));
    }
    left.push_back({"join", op});
    left.push_back({"join_locator", std::to_string(*leftHead), std::to_string(*rightHead + offset)});
    left.push_back({"join_color", display::colorText(color)});
    left.push_back({"join_tag", "anon"});
    return std::move(left);
}

DisplayItem integerLine(std::int64_t value, Color color) {
    return display::integerItem(value, color);
}

void appendBlanks(StepItems& step, std::int64_t count) {
    auto blanks = display::blankItems(count);
    step.insert(step.end(), std::make_move_iterator(blanks.begin()), std::make_move_iterator(blanks.end()));
}

void append(StepItems& step, const StepItems& lines) {
    step.insert(step.end(), lines.begin(), lines.end());
}

void append(StepItems& step, StepItems&& lines) {
    step.insert(step.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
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
