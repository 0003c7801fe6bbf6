/*
 * Implements the test font's metrics and advances from the constants in the header, and wraps them
 * as a text engine whose sizes are computed while drawing is handed to the pango engine. Every
 * measure is a unit value times the point size, and a line's width sums the advance of each UTF-8
 * sequence in it.
 */
#include "platform/text/FixedMetrics.h"

#include "platform/text/TextEngine.h"

#include <string>

namespace platform::fixed_metrics {

FontMetrics metrics(const FontDescription& font) {
    const double s = font.pointSize;
    // At 12 points this gives ascender 9, descender −3, capHeight 7.5, xHeight 6 and lineHeight
    // 15.
    return FontMetrics{s, ascender * s, descender * s, capHeight * s, xHeight * s, lineHeight * s};
}

double advance(std::string_view character, FontFamily family) {
    // The family is tested first, so in a monospaced font even multi-byte characters advance 0.5.
    if (family == FontFamily::monospaced) {
        return 0.5;
    }
    // Any character of more than one byte, such as the two-byte "é", advances 1.0 in the other
    // families.
    if (character.size() != 1) {
        return 1.0;
    }
    const char c = character[0];
    if (c >= '0' && c <= '9') {
        return 0.5;
    }
    if (std::string_view(" ijl.,:;'!|").find(c) != std::string_view::npos) {
        return 0.25;
    }
    if (std::string_view("mwMW").find(c) != std::string_view::npos) {
        return 0.75;
    }
    if (c >= 'A' && c <= 'Z') {
        return 0.625;
    }
    // Any other single byte, lowercase letters and control bytes alike, advances 0.5.
    return 0.5;
}

namespace {
// Length of the UTF-8 sequence that starts with this byte (1 for a stray continuation byte).
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    if (lead >= 0xC0) {
        return 2;
    }
    return 1;
}
} // namespace

double lineWidth(std::string_view line, const FontDescription& font) {
    double units = 0;
    for (std::size_t i = 0; i < line.size();) {
        // The length is clamped to the bytes left, so a sequence cut off at the end counts as one
        // character without reading past the line. Example: "Hi" at 12 points is (0.625 + 0.25) ×
        // 12 = 10.5.
        const std::size_t n = std::min(sequenceLength(static_cast<unsigned char>(line[i])), line.size() - i);
        units += advance(line.substr(i, n), font.family);
        i += n;
    }
    return units * font.pointSize;
}

} // namespace platform::fixed_metrics

namespace platform {

namespace {

// Recording contexts never paint, so the real painter is only made when a cairo surface asks.
class DeferredPainter : public TextPainter {
public:
    DeferredPainter(std::vector<std::string> lines, FontDescription font)
        : lines_(std::move(lines)), font_(std::move(font)) {}
    // Each call builds a fresh pango painter for the stored lines and font and paints with it.
    void paint(cairo_t* cairo) const override { pangoTextEngine().painter(lines_, font_)->paint(cairo); }

private:
    std::vector<std::string> lines_;
    FontDescription font_;
};

class FixedMetricsEngine : public TextEngine {
public:
    FontMetrics metrics(const FontDescription& font) override { return fixed_metrics::metrics(font); }
    double lineWidth(std::string_view line, const FontDescription& font) override {
        return fixed_metrics::lineWidth(line, font);
    }
    Rect inkBounds(std::string_view line, const FontDescription& font) override {
        const double width = fixed_metrics::lineWidth(line, font);
        // Written as a negation so that a NaN width also gives an empty rect.
        if (!(width > 0)) {
            return {};
        }
        const double s = font.pointSize;
        // At 16 points the ink starts 2 below the line top, (0.75 − 0.625) × 16, and is 14 tall,
        // (0.625 + 0.25) × 16.
        return Rect{0, (fixed_metrics::ascender - fixed_metrics::capHeight) * s, width,
                    (fixed_metrics::capHeight - fixed_metrics::descender) * s};
    }
    // On a real surface the test font shows through the real fonts: only its geometry is made up.
    std::unique_ptr<TextPainter> painter(std::vector<std::string> lines,
                                         const FontDescription& font) override {
        return std::make_unique<DeferredPainter>(std::move(lines), font);
    }
};

} // namespace

TextEngine& fixedMetricsTextEngine() {
    // Built on the first call and shared by every later caller.
    static FixedMetricsEngine engine;
    return engine;
}

} // namespace platform
