#pragma once

#include "algebra/Polynomial_XL.h"
#include "algebra/Vocabulary.h"
#include "display/Items.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// The few kinds of line every step writer of the model is made of, and the small texts they share.
namespace model {

struct MethodSteps;

using algebra::Color;
using display::DisplayItem;
using display::StepItems;

// A polynomial as the steps show it, always in the renderers' default style.
DisplayItem polynomialLine(const algebra::Polynomial_XL& polynomial);

// The lines below are the display builders with the model's defaults (black, tag "anon"). They take
// their items by value, so that a temporary is grown in place instead of copied.

// "= " before a line, black.
DisplayItem equalsLine(DisplayItem line);
DisplayItem equalsLine(const algebra::Polynomial_XL& polynomial);
DisplayItem messageLine(std::string text, Color color = Color::black);
// The whole line in one colour (every node repainted).
DisplayItem paintedLine(DisplayItem line, Color color);
// Pieces side by side on one line; pieces with no text are left out.
DisplayItem joinedLine(std::vector<DisplayItem> pieces);
// The same from pieces listed one by one, moved in where they are temporaries (a braced list would
// copy every one of them).
template <typename... Pieces>
requires(sizeof...(Pieces) > 0 && (std::is_same_v<std::remove_cvref_t<Pieces>, DisplayItem> &&
                                   ...)) DisplayItem joinedLine(Pieces&&... pieces) {
    std::vector<DisplayItem> line;
    line.reserve(sizeof...(Pieces));
    (line.push_back(std::forward<Pieces>(pieces)), ...);
    return joinedLine(std::move(line));
}
DisplayItem joined(const std::string& op, DisplayItem left, DisplayItem right, Color color = Color::black);
DisplayItem unary(const std::string& op, DisplayItem operand, Color color = Color::black);
DisplayItem integerLine(std::int64_t value, Color color = Color::black);
// n blank lines (at least one) appended to a step.
void appendBlanks(StepItems& step, std::int64_t count);
void append(StepItems& step, const StepItems& lines);
void append(StepItems& step, StepItems&& lines);
// A step of a worked solution, or of a method's part of it, with its one title.
void addStep(display::StepData& data, StepItems lines, std::string title);
void addStep(MethodSteps& steps, StepItems lines, std::string title);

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
