/*
 * Resolves each optional attribute to its value or a fixed default, and merges two attribute sets
 * field by field.
 */
#include "platform/text/TextAttributes.h"

namespace platform {

Font TextAttributes::resolvedFont() const {
    return font ? *font : Font::systemFont(12);
}

Color TextAttributes::resolvedForeground() const {
    return foreground ? *foreground : Color::blackColor();
}

Color TextAttributes::resolvedBackground() const {
    return background ? *background : Color::clearColor();
}

// Fields absent in other keep this set's value: {font A, black} merged with {red foreground} gives
// {font A, red}.
TextAttributes TextAttributes::merged(const TextAttributes& other) const {
    TextAttributes result = *this;
    if (other.font) {
        result.font = other.font;
    }
    if (other.foreground) {
        result.foreground = other.foreground;
    }
    if (other.background) {
        result.background = other.background;
    }
    return result;
}

} // namespace platform
