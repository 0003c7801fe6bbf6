#pragma once

#include "linear_forms/ExampleFrame.h"
#include "platform/text/AttributedString.h"
#include "platform/text/Font.h"

#include <string>
#include <utility>
#include <vector>

// The display texts of the example generators as a label shows them.
namespace linear_forms {

// The system font at the screen's base size with diagonal fractions switched on, so that 3/4 set in
// it reads as one fraction. Made afresh at every call: the screen may have changed.
platform::Font fractionFont();

// The text with each fraction span (and nothing else) set in fractionFont(); a text without spans
// carries no attribute.
platform::AttributedString attributedText(const DisplayText& text);

// An example as a practice pad takes it: each display text drawn by attributedText, the inputs as
// they are.
using DrawnExample =
    std::pair<std::vector<platform::AttributedString>, std::vector<std::vector<std::vector<std::string>>>>;
DrawnExample drawnExample(const Example& example);

} // namespace linear_forms
