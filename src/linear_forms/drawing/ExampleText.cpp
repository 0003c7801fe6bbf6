/*
 * Converts examples into the attributed strings a label draws. Each display text keeps its
 * characters, and only its fraction spans receive fractionFont(). The input lists are copied
 * across unchanged.
 */
#include "linear_forms/drawing/ExampleText.h"

#include "display/drawing/TextFitting.h"

namespace linear_forms {

platform::Font fractionFont() {
    return platform::Font::systemFont(display::screenFontSize()).withFeature("frac");
}

platform::AttributedString attributedText(const DisplayText& text) {
    platform::AttributedString attributed(text.text);
    // A text without spans returns here, before any font is made.
    if (text.fractions.empty())
        return attributed;
    // One font for the whole text, made at the screen's size of this call.
    platform::TextAttributes attributes;
    attributes.font = fractionFont();
    for (const TextSpan& span : text.fractions)
        attributed.addAttributes(attributes, {.location = span.location, .length = span.length});
    return attributed;
}

DrawnExample drawnExample(const Example& example) {
    DrawnExample drawn;
    // Reserves one entry per display text, which is exactly how many the loop below pushes.
    drawn.first.reserve(example.first.size());
    for (const DisplayText& text : example.first)
        drawn.first.push_back(attributedText(text));
    drawn.second = example.second;
    return drawn;
}

} // namespace linear_forms
