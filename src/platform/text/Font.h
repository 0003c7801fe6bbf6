#pragma once

#include "platform/graphics/FontDescription.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

// The vertical measures of one font at one size, in points. The descender is negative
// (below the baseline); lineHeight is the distance between two baselines.
struct FontMetrics {
    double pointSize = 0;
    double ascender = 0;
    double descender = 0;
    double capHeight = 0;
    double xHeight = 0;
    double lineHeight = 0;
    friend bool operator==(const FontMetrics&, const FontMetrics&) = default;
};

// A font: a family, a size, a weight and optional OpenType features. A plain value; its
// metrics come from the text backend in force (platform/text/TextBackend.h), looked up
// once per family, size, weight and features.
class Font {
public:
    Font() = default;
    explicit Font(FontDescription description) : description_(std::move(description)) {}

    // The proportional system face.
    static Font systemFont(double size, double weight = FontWeight::regular);
    // Every glyph one advance wide.
    static Font monospacedSystemFont(double size, double weight = FontWeight::regular);
    // The system face with tabular digits (every digit equally wide).
    static Font monospacedDigitSystemFont(double size, double weight = FontWeight::regular);
    // A face by name; a name the machine does not have draws in the system face.
    static Font named(const std::string& name, double size, double weight = FontWeight::regular);

    // The same font at another size, weight or with a feature added ("frac", "tnum", ...).
    Font withSize(double size) const;
    Font withWeight(double weight) const;
    Font withFeature(const std::string& tag) const;

    const FontDescription& description() const { return description_; }
    FontFamily family() const { return description_.family; }
    double pointSize() const { return description_.pointSize; }
    double weight() const { return description_.weight; }

    FontMetrics metrics() const;
    double ascender() const { return metrics().ascender; }
    double descender() const { return metrics().descender; }
    double capHeight() const { return metrics().capHeight; }
    double xHeight() const { return metrics().xHeight; }
    double lineHeight() const { return metrics().lineHeight; }

    friend bool operator==(const Font&, const Font&) = default;

private:
    FontDescription description_;
};

} // namespace platform
