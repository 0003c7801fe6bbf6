/*
 * Formats a colour for test messages, matching it exactly against fifteen named colours and
 * falling back to its four components.
 */
#include "platform/graphics/Color.h"

#include <array>
#include <sstream>
#include <utility>

namespace platform {

std::string Color::description() const {
    // The table is built once, on the first call.
    static const std::array<std::pair<const char*, Color>, 15> named{{
        {"clear", clearColor()},
        {"white", whiteColor()},
        {"black", blackColor()},
        {"lightGray", lightGrayColor()},
        {"gray", grayColor()},
        {"darkGray", darkGrayColor()},
        {"red", redColor()},
        {"green", greenColor()},
        {"blue", blueColor()},
        {"cyan", cyanColor()},
        {"yellow", yellowColor()},
        {"magenta", magentaColor()},
        {"orange", orangeColor()},
        {"purple", purpleColor()},
        {"brown", brownColor()},
    }};
    for (const auto& [name, color] : named) {
        // Equality is exact, so a red of 0.9999 prints as rgba(...) rather than as red.
        if (color == *this) {
            return name;
        }
    }
    std::ostringstream out;
    // Components print with the stream's default six significant digits, e.g. rgba(0.25, 0.5, 1,
    // 0.333333).
    out << "rgba(" << red << ", " << green << ", " << blue << ", " << alpha << ")";
    return out.str();
}

} // namespace platform
