#pragma once

#include "platform/graphics/Color.h"
#include "platform/text/Font.h"

#include <optional>

namespace platform {

// How a string is drawn: its font, its glyph colour and the colour behind its box.
// Absent values take the defaults: the system font of 12 points, black, nothing behind.
struct TextAttributes {
    std::optional<Font> font;
    std::optional<Color> foreground;
    std::optional<Color> background;

    Font resolvedFont() const;
    Color resolvedForeground() const;
    Color resolvedBackground() const; // clear when absent

    // The attributes of `other` that are present replace these.
    TextAttributes merged(const TextAttributes& other) const;

    friend bool operator==(const TextAttributes&, const TextAttributes&) = default;
};

} // namespace platform
