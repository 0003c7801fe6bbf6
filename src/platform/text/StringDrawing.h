#pragma once

#include "platform/graphics/Geometry.h"
#include "platform/text/TextAttributes.h"

#include <string_view>

namespace platform {

// The box of a string drawn with the attributes: as wide as its widest line, as tall as
// its number of lines ("\n" separates lines) times the font's line height. The empty
// string is one empty line: zero wide, one line tall.
Size sizeWithAttributes(std::string_view text, const TextAttributes& attributes);

// Width of one line (no line breaks are looked for).
double lineWidth(std::string_view line, const Font& font);

// Draws the string with the top-left corner of its first line box at `point`, so its first
// baseline lies the font's ascender below the point; the background, when not clear, fills
// the text's whole box. Does nothing when there is no current context.
void drawAtPoint(std::string_view text, Point point, const TextAttributes& attributes);

} // namespace platform
