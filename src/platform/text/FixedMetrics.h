#pragma once

#include "platform/graphics/FontDescription.h"
#include "platform/text/Font.h"

#include <string_view>

namespace platform::fixed_metrics {

// The test font. With s the point size, for every family and weight:
//   ascender 0.75·s, descender −0.25·s, lineHeight 1.25·s, capHeight 0.625·s, xHeight 0.5·s.
// Advances (times s), per character:
//   monospaced family: every character 0.5;
//   otherwise: digits 0.5 (tabular), space 0.25, "i", "l", "j", "." "," ":" ";" "'" "!" "|" 0.25,
//   "m" "w" "M" "W" 0.75, other ASCII capitals 0.625, other printable ASCII 0.5,
//   any other character (a UTF-8 sequence: "−", "²", "🤔", ...) 1.0.
// Ink: a line inks its whole advance from its cap height down to its descender, blanks included
// (much as a bracket does); the empty line inks nothing.
inline constexpr double ascender = 0.75;
inline constexpr double descender = -0.25;
inline constexpr double lineHeight = 1.25;
inline constexpr double capHeight = 0.625;
inline constexpr double xHeight = 0.5;

FontMetrics metrics(const FontDescription& font);
// Advance of one character (a UTF-8 sequence) in units of the point size.
double advance(std::string_view character, FontFamily family);
// Width of one line in points.
double lineWidth(std::string_view line, const FontDescription& font);

} // namespace platform::fixed_metrics
