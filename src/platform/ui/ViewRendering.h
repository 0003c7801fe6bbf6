#pragma once

#include "platform/graphics/Color.h"
#include "platform/ui/View.h"

#include <optional>
#include <string>

namespace platform {

// Lays out a view tree and draws it with cairo into an image of the view's size at
// `scale` pixels per point, over `backdrop` (nothing: transparent), and writes it as a PNG
// file, for looking at what we build. Text goes through the text backend in force (pango
// unless a test chose the fixed-metrics font). Returns false when the file cannot be
// written or the view has no area.
bool renderViewToPNG(View& view, const std::string& path, double scale = 1,
                     std::optional<Color> backdrop = Color::whiteColor());

} // namespace platform
