#pragma once

#include "algebra/Polynomial_XL.h"
#include "algebra/Vocabulary.h"
#include "display/Items.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The few kinds of line every step writer of the model is made of, and the small texts they share.
namespace model {

using algebra::Color;
using display::DisplayItem;
using display::StepItems;

// A polynomial as the steps show it, always in the renderers' default style.
DisplayItem polynomialLine(const algebra::Polynomial_XL& polynomial);
// "= " before a line, black.
DisplayItem equalsLine(const DisplayItem& line);
DisplayItem equalsLine(DisplayItem&& line);
DisplayItem equalsLine(const algebra::Polynomial_XL& polynomial);
DisplayItem messageLine(const std::string& text, Color color = Color::black);
// The whole line in one colour (every node repainted).
DisplayItem paintedLine(const DisplayItem& line, Color color);
// Pieces side by side on one line.
DisplayItem joinedLine(const std::vector<DisplayItem>& pieces);
DisplayItem joined(const std::string& op, const DisplayItem& left, const DisplayItem& right,
                   Color color = Color::black);
DisplayItem unary(const std::string& op, const DisplayItem& operand, Color color = Color::black);
// The same items as the display builders give, grown in place from a temporary operand: a unary or a
// join keeps the rows of its (left) operand where they are, so they need not be copied.
DisplayItem unary(const std::string& op, DisplayItem&& operand, Color color = Color::black);
DisplayItem joined(const std::string& op, DisplayItem&& left, const DisplayItem& right,
                   Color color = Color::black);
DisplayItem integerLine(std::int64_t value, Color color = Color::black);
// n blank lines (at least one) appended to a step.
void appendBlanks(StepItems& step, std::int64_t count);
void append(StepItems& step, const StepItems& lines);
void append(StepItems& step, StepItems&& lines);

// A step's lines from the given items, moved in where they are temporaries (a braced list would copy
// every one of them).
template <typename... Items> StepItems stepLines(Items&&... items) {
    StepItems step;
    step.reserve(sizeof...(Items) + 8);
    (step.push_back(std::forward<Items>(items)), ...);
    return step;
}

// The signed text of one term ("+5", "-x", "+4x").
std::string termText(std::int64_t coefficient, std::int64_t exponent = 0, const std::string& variable = "x",
                     bool writeOne = false);
// A rational written as the renderers write a coefficient (denominator 1 as a plain integer).
DisplayItem rationalItem(const algebra::Rational& value);

// Decimal text, "-" before a negative number.
std::string decimal(std::int64_t value);
// "−" (U+2212) below 0, "+" otherwise: the sign words of the sign reasoning.
std::string signWord(std::int64_t value);

} // namespace model
