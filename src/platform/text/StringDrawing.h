#pragma once

#include "platform/graphics/Geometry.h"
#include "platform/text/TextAttributes.h"

#include <string>
#include <string_view>

namespace platform {

// The box of a string drawn with the attributes: as wide as its widest line, as tall as
// its number of lines ("\n" separates lines) times the font's line height. The empty
// string is one empty line: zero wide, one line tall.
Size sizeWithAttributes(std::string_view text, const TextAttributes& attributes);

// Width of one line (no line breaks are looked for).
double lineWidth(std::string_view line, const Font& font);

// The rectangle the marks of one line cover when it is drawn with drawAtPoint at the origin, that
// is relative to the top-left corner of its line box: glyphs may reach above the ascender, below
// the descender or past the advance, and drawing code that must keep its marks inside a box asks
// for this. An empty rectangle at the origin when the line inks nothing (blanks, the empty line).
// The test font inks every character's whole advance from the cap height to the descender.
Rect inkBounds(std::string_view line, const Font& font);

// The text as one line no wider than `width` in the font: the text itself when it fits,
// otherwise its longest start (cut between characters, blanks at the cut dropped) followed by
// "…". When not even "…" fits, "…" alone: the caller decides whether to show it.
std::string truncatedTail(std::string_view text, const Font& font, double width);

// Draws the string with the top-left corner of its first line box at `point`, so its first
// baseline lies the font's ascender below the point; the background, when not clear, fills
// the text's whole box. Does nothing when there is no current context.
void drawAtPoint(std::string_view text, Point point, const TextAttributes& attributes);

} // namespace platform
