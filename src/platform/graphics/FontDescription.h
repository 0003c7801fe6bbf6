#pragma once

#include <string>
#include <vector>

namespace platform {

// The font families the system draws with.
enum class FontFamily {
    system,          // proportional text face
    monospaced,      // every glyph one advance wide
    monospacedDigit, // the system face with tabular (equally wide) digits
    named,           // a face asked for by name; unknown names fall back to the system face
};

// Weights on a real scale from -1 (thinnest) to 1 (heaviest); 0 is regular.
namespace FontWeight {
inline constexpr double ultraLight = -0.8;
inline constexpr double thin = -0.6;
inline constexpr double light = -0.4;
inline constexpr double regular = 0.0;
inline constexpr double medium = 0.23;
inline constexpr double semibold = 0.3;
inline constexpr double bold = 0.4;
inline constexpr double heavy = 0.56;
inline constexpr double black = 0.62;
} // namespace FontWeight

// Everything that picks one font: a plain value, compared exactly. The text layer
// (platform/text/Font.h) turns it into metrics, measurements and drawn glyphs; the
// graphics layer only carries it, so that a recorded text operation says which font it used.
struct FontDescription {
    FontFamily family = FontFamily::system;
    std::string name; // only for FontFamily::named
    double pointSize = 12;
    double weight = FontWeight::regular;
    std::vector<std::string> features; // OpenType feature tags switched on, e.g. "tnum", "frac"

    // Readable form for test messages, e.g. "monospacedDigit 30 w0.23".
    std::string description() const;

    friend bool operator==(const FontDescription&, const FontDescription&) = default;
};

} // namespace platform
