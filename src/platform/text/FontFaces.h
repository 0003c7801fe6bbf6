#pragma once

#include <array>
#include <string_view>

namespace platform {

// The faces the real text backend draws with, and the Debian package of each: the system and
// monospaced-digit families are set in Inter, the monospaced family in DejaVu Sans Mono, the
// symbols and arrows the text faces lack in DejaVu Sans, and emoji in Noto Color Emoji (which
// fontconfig falls back to by itself).
struct FontFace {
    std::string_view family;
    std::string_view package;
};

inline constexpr FontFace textFace{"Inter", "fonts-inter"};
inline constexpr FontFace monospacedFace{"DejaVu Sans Mono", "fonts-dejavu-core"};
inline constexpr FontFace symbolFace{"DejaVu Sans", "fonts-dejavu-core"};
inline constexpr FontFace emojiFace{"Noto Color Emoji", "fonts-noto-color-emoji"};

inline constexpr std::array<FontFace, 4> designFaces{textFace, monospacedFace, symbolFace, emojiFace};

} // namespace platform
