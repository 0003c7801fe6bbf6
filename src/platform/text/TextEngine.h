#pragma once

// The machinery behind Font, sizeWithAttributes and drawAtPoint: one engine per backend.
// Internal to the text layer; tests may use it to compare the backends with the fonts.

#include "platform/graphics/GraphicsContext.h"
#include "platform/text/Font.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TextEngine {
public:
    virtual ~TextEngine() = default;
    virtual FontMetrics metrics(const FontDescription& font) = 0;
    // Width of one line (no line breaks) in points.
    virtual double lineWidth(std::string_view line, const FontDescription& font) = 0;
    // Where the marks of one line (no line breaks) reach, relative to the top-left corner of its
    // line box; an empty rectangle at the origin when it inks nothing.
    virtual Rect inkBounds(std::string_view line, const FontDescription& font) = 0;
    // Paints the lines one line height apart, the first baseline `ascender` below the
    // cairo context's current point.
    virtual std::unique_ptr<TextPainter> painter(std::vector<std::string> lines,
                                                 const FontDescription& font) = 0;
};

// The engine of the backend in force.
TextEngine& textEngine();
TextEngine& pangoTextEngine();
TextEngine& fixedMetricsTextEngine();

// Metrics measured by pango directly at the font's own size, bypassing the cache and its
// scaling from one reference size: used to check that the scaling holds for the real fonts.
FontMetrics measuredPangoMetrics(const FontDescription& font);
double measuredPangoLineWidth(std::string_view line, const FontDescription& font);

// Splits at "\n"; the empty text is one empty line.
std::vector<std::string> splitLines(std::string_view text);

} // namespace platform
