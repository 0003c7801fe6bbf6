#pragma once

#include "algebra/Polynomial_XL.h"
#include "algebra/Vocabulary.h"
#include "display/AlgebraItems.h"
#include "display/ItemBuilders.h"
#include "display/ItemText.h"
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

// The display builders the steps call directly: their defaults (black, tag "anon") are the model's.
// The combining ones take their items by value, so that a temporary is grown in place.
using display::appendBlankItems;
using display::decimalText;
using display::integerItem;
using display::joinItems;
using display::messageItem;
using display::termText;
using display::unaryItem;

// "= " before a line, black.
DisplayItem equalsLine(DisplayItem line);
DisplayItem equalsLine(const algebra::Polynomial_XL& polynomial);
// The whole line in one colour (every node repainted).
DisplayItem paintedLine(DisplayItem line, Color color);
// Pieces side by side on one line; pieces with no text are left out (display::joinedItems).
DisplayItem joinedLine(std::vector<DisplayItem> pieces);
// The same from pieces listed one by one.
template <typename... Pieces>
requires(sizeof...(Pieces) > 0 && (std::is_same_v<std::remove_cvref_t<Pieces>, DisplayItem> &&
                                   ...)) DisplayItem joinedLine(Pieces&&... pieces) {
    std::vector<DisplayItem> line;
    line.reserve(sizeof...(Pieces));
    (line.push_back(std::forward<Pieces>(pieces)), ...);
    return joinedLine(std::move(line));
}
void append(StepItems& step, const StepItems& lines);
void append(StepItems& step, StepItems&& lines);
// A step of a worked solution, or of a method's part of it, with its one title.
void addStep(display::StepData& data, StepItems lines, std::string title);
void addStep(MethodSteps& steps, StepItems lines, std::string title);

// A step's lines from the given items.
template <typename... Items> StepItems stepLines(Items&&... items) {
    StepItems step;
    step.reserve(sizeof...(Items) + 8);
    (step.push_back(std::forward<Items>(items)), ...);
    return step;
}

// "−" (U+2212) below 0, "+" otherwise: the sign words of the sign reasoning.
std::string signWord(std::int64_t value);

} // namespace model
