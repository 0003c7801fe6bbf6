#pragma once

#include <string>
#include <vector>

namespace platform {

// What the hosts check before the application starts, so that a machine that cannot show it
// says why instead of drawing empty buttons.

// The design's faces (FontFaces.h) through fontconfig. Each face that is missing gives one line
// in `warnings`, naming it and the package that brings it, and the start goes on: fontconfig
// draws its text in another face. When no font at all can draw text, gives false and the reason
// in `error`.
bool checkFonts(std::vector<std::string>& warnings, std::string& error);

} // namespace platform
