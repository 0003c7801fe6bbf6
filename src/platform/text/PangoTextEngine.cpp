#include "platform/text/TextEngine.h"

#include "platform/text/FontFaces.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>

namespace platform {

namespace {

// Unhinted text scales linearly with the size, so every face is measured once at this size
// and every other size is a multiplication. Drawing scales the same layout, so what is drawn
// is exactly as wide as what was measured.
constexpr double referenceSize = 256;

// Piecewise-linear map from the real weight scale to OpenType weights 100..900.
int openTypeWeight(double weight) {
    static constexpr double reals[] = {-0.8, -0.6, -0.4, 0.0, 0.23, 0.3, 0.4, 0.56, 0.62};
    static constexpr double classes[] = {100, 200, 300, 400, 500, 600, 700, 800, 900};
    constexpr int n = sizeof(reals) / sizeof(reals[0]);
    if (weight <= reals[0]) {
        return 100;
    }
    if (weight >= reals[n - 1]) {
        return 900;
    }
    for (int i = 1; i < n; ++i) {
        if (weight <= reals[i]) {
            const double t = (weight - reals[i - 1]) / (reals[i] - reals[i - 1]);
            return static_cast<int>(classes[i - 1] + t * (classes[i] - classes[i - 1]) + 0.5);
        }
    }
    return 900;
}

std::string familyList(const FontDescription& font) {
    // Symbols and arrows the text faces lack come from the symbol face, emoji from the emoji face.
    const std::string text(textFace.family);
    const std::string fallbacks(symbolFace.family);
    switch (font.family) {
    case FontFamily::monospaced:
        return std::string(monospacedFace.family) + ", " + fallbacks;
    case FontFamily::named:
        return font.name + ", " + text + ", " + fallbacks;
    case FontFamily::system:
    case FontFamily::monospacedDigit:
        break;
    }
    return text + ", " + fallbacks;
}

std::string featureString(const FontDescription& font) {
    std::vector<std::string> tags = font.features;
    if (font.family == FontFamily::monospacedDigit &&
        std::find(tags.begin(), tags.end(), "tnum") == tags.end()) {
        tags.emplace_back("tnum");
    }
    std::string result;
    for (const auto& tag : tags) {
        if (!result.empty()) {
            result += ", ";
        }
        result += tag + "=1";
    }
    return result;
}

// The face of a font description: everything but the size.
std::string faceKey(const FontDescription& font) {
    std::string key;
    key += static_cast<char>(font.family);
    char weight[sizeof(double)];
    std::memcpy(weight, &font.weight, sizeof(double));
    key.append(weight, sizeof(double));
    key += font.name;
    for (const auto& feature : font.features) {
        key += '\x1f';
        key += feature;
    }
    return key;
}

// One face set up for pango at one size: its description and attribute list.
struct PangoFace {
    PangoFontDescription* description = nullptr;
    PangoAttrList* attributes = nullptr;

    PangoFace(const FontDescription& font, double size) {
        description = pango_font_description_new();
        const std::string families = familyList(font);
        pango_font_description_set_family(description, families.c_str());
        pango_font_description_set_weight(description, static_cast<PangoWeight>(openTypeWeight(font.weight)));
        pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
        attributes = pango_attr_list_new();
        const std::string features = featureString(font);
        if (!features.empty()) {
            pango_attr_list_insert(attributes, pango_attr_font_features_new(features.c_str()));
        }
    }
    ~PangoFace() {
        pango_font_description_free(description);
        pango_attr_list_unref(attributes);
    }
    PangoFace(const PangoFace&) = delete;
    PangoFace& operator=(const PangoFace&) = delete;
};

FontMetrics scaled(const FontMetrics& m, double size) {
    const double k = size / m.pointSize;
    return FontMetrics{size,          m.ascender * k,  m.descender * k, m.capHeight * k,
                       m.xHeight * k, m.lineHeight * k};
}

class PangoEngine : public TextEngine {
public:
    PangoEngine() {
        fontMap_ = pango_cairo_font_map_new();
        pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(fontMap_), 72);
        context_ = pango_font_map_create_context(fontMap_);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context_, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context_, FALSE);
        layout_ = pango_layout_new(context_);
    }

    FontMetrics metrics(const FontDescription& font) override {
        return scaled(face(font).metrics, font.pointSize);
    }

    double lineWidth(std::string_view line, const FontDescription& font) override {
        if (line.empty()) {
            return 0;
        }
        CachedFace& cached = face(font);
        std::string key(line);
        auto found = cached.widths.find(key);
        if (found == cached.widths.end()) {
            // Bounded: a long session measures many texts once and never again. The bound holds
            // every text of a line of ten thousand different terms, which the line fitting measures
            // several times over (a few megabytes at most).
            if (cached.widths.size() >= 32768) {
                cached.widths.clear();
            }
            double width = measureWidth(line, *cached.face);
            if (font.family == FontFamily::monospacedDigit) {
                width += tabularCorrection(line, cached);
            }
            found = cached.widths.emplace(std::move(key), width).first;
        }
        return found->second * (font.pointSize / referenceSize);
    }

    Rect inkBounds(std::string_view line, const FontDescription& font) override {
        if (line.empty()) {
            return {};
        }
        CachedFace& cached = face(font);
        std::string key(line);
        auto found = cached.inks.find(key);
        if (found == cached.inks.end()) {
            if (cached.inks.size() >= 1024) {
                cached.inks.clear();
            }
            found = cached.inks.emplace(std::move(key), measureInk(line, cached)).first;
        }
        const double k = font.pointSize / referenceSize;
        const Rect& ink = found->second;
        return Rect{ink.x() * k, ink.y() * k, ink.width() * k, ink.height() * k};
    }

    std::unique_ptr<TextPainter> painter(std::vector<std::string> lines,
                                         const FontDescription& font) override;

    // Direct measurement at the font's own size, for checking the scaling.
    FontMetrics measureMetrics(const PangoFace& face, double size) {
        // The line box of a line set in the face alone: its ascent above the baseline and its
        // height come from the face's own vertical metrics, with no fallback glyph involved.
        prepare(layout_, "H", face);
        PangoRectangle ink;
        PangoRectangle logical;
        pango_layout_get_extents(layout_, &ink, &logical);
        const double baseline = pango_layout_get_baseline(layout_) / double(PANGO_SCALE);
        FontMetrics result;
        result.pointSize = size;
        result.ascender = baseline - logical.y / double(PANGO_SCALE);
        result.lineHeight = logical.height / double(PANGO_SCALE);
        result.descender = result.ascender - result.lineHeight;
        result.capHeight = baseline - ink.y / double(PANGO_SCALE);
        result.xHeight = inkHeightAboveBaseline("x", face);
        return result;
    }

    double measureWidth(std::string_view line, const PangoFace& face) {
        prepare(layout_, line, face);
        PangoRectangle logical;
        pango_layout_get_extents(layout_, nullptr, &logical);
        return logical.width / double(PANGO_SCALE);
    }

    PangoContext* context() { return context_; }

private:
    struct CachedFace {
        std::unique_ptr<PangoFace> face; // at the reference size
        FontMetrics metrics;             // at the reference size
        std::unordered_map<std::string, double> widths;
        std::unordered_map<std::string, Rect> inks; // relative to the line box, at the reference size
        // Monospaced-digit faces: how much narrower each digit is than "0" (see below).
        std::optional<std::array<double, 10>> digitShortfall;
    };

    // Inter's tabular "4" is a thousandth of an em narrower than the other tabular digits at
    // the heavier weights. The monospaced-digit family promises equally wide digits (columns of
    // numbers line up by measurement), so measuring counts every digit as wide as "0"; the
    // drawn glyphs differ by less than a tenth of a point, which no eye can see.
    double tabularCorrection(std::string_view line, CachedFace& cached) {
        if (!cached.digitShortfall) {
            std::array<double, 10> shortfall{};
            const double zero = measureWidth("0", *cached.face);
            for (int digit = 0; digit < 10; ++digit) {
                const char text[2] = {static_cast<char>('0' + digit), '\0'};
                shortfall[digit] = zero - measureWidth(text, *cached.face);
            }
            cached.digitShortfall = shortfall;
        }
        double correction = 0;
        for (char c : line) {
            if (c >= '0' && c <= '9') {
                correction += (*cached.digitShortfall)[c - '0'];
            }
        }
        return correction;
    }

    CachedFace& face(const FontDescription& font) {
        std::string key = faceKey(font);
        auto found = faces_.find(key);
        if (found == faces_.end()) {
            CachedFace cached;
            cached.face = std::make_unique<PangoFace>(font, referenceSize);
            cached.metrics = measureMetrics(*cached.face, referenceSize);
            found = faces_.emplace(std::move(key), std::move(cached)).first;
        }
        return found->second;
    }

    void prepare(PangoLayout* layout, std::string_view text, const PangoFace& face) {
        pango_layout_set_font_description(layout, face.description);
        pango_layout_set_attributes(layout, face.attributes);
        pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    }

    // The painter puts the layout's baseline on the face's ascender below the line box's top.
    Rect measureInk(std::string_view line, const CachedFace& cached) {
        prepare(layout_, line, *cached.face);
        PangoRectangle ink;
        pango_layout_get_extents(layout_, &ink, nullptr);
        if (ink.width <= 0 || ink.height <= 0) {
            return {};
        }
        const double baseline = pango_layout_get_baseline(layout_) / double(PANGO_SCALE);
        return Rect{ink.x / double(PANGO_SCALE),
                    cached.metrics.ascender - baseline + ink.y / double(PANGO_SCALE),
                    ink.width / double(PANGO_SCALE), ink.height / double(PANGO_SCALE)};
    }

    double inkHeightAboveBaseline(const char* glyph, const PangoFace& face) {
        prepare(layout_, glyph, face);
        PangoRectangle ink;
        pango_layout_get_extents(layout_, &ink, nullptr);
        const int baseline = pango_layout_get_baseline(layout_);
        return (baseline - ink.y) / double(PANGO_SCALE);
    }

    PangoFontMap* fontMap_ = nullptr;
    PangoContext* context_ = nullptr;
    PangoLayout* layout_ = nullptr;
    std::unordered_map<std::string, CachedFace> faces_;
};

PangoEngine& engine() {
    static PangoEngine instance;
    return instance;
}

class PangoPainter : public TextPainter {
public:
    PangoPainter(std::vector<std::string> lines, const FontDescription& font, FontMetrics reference)
        : lines_(std::move(lines)), face_(font, referenceSize), reference_(reference),
          scale_(font.pointSize / referenceSize) {}

    void paint(cairo_t* cairo) const override {
        double x = 0;
        double y = 0;
        if (cairo_has_current_point(cairo)) {
            cairo_get_current_point(cairo, &x, &y);
        }
        PangoLayout* layout = pango_layout_new(engine().context());
        pango_layout_set_font_description(layout, face_.description);
        pango_layout_set_attributes(layout, face_.attributes);
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (lines_[i].empty()) {
                continue;
            }
            pango_layout_set_text(layout, lines_[i].data(), static_cast<int>(lines_[i].size()));
            // Put the line's baseline on the font's own ascender, whatever taller fallback
            // glyph (an emoji) the line holds.
            const double baseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
            cairo_save(cairo);
            cairo_translate(cairo, x, y);
            cairo_scale(cairo, scale_, scale_);
            cairo_move_to(cairo, 0,
                          static_cast<double>(i) * reference_.lineHeight + reference_.ascender - baseline);
            pango_cairo_show_layout(cairo, layout);
            cairo_restore(cairo);
        }
        g_object_unref(layout);
    }

private:
    std::vector<std::string> lines_;
    PangoFace face_;
    FontMetrics reference_;
    double scale_;
};

std::unique_ptr<TextPainter> PangoEngine::painter(std::vector<std::string> lines,
                                                  const FontDescription& font) {
    return std::make_unique<PangoPainter>(std::move(lines), font, face(font).metrics);
}

} // namespace

TextEngine& pangoTextEngine() {
    return engine();
}

FontMetrics measuredPangoMetrics(const FontDescription& font) {
    PangoFace face(font, font.pointSize);
    return engine().measureMetrics(face, font.pointSize);
}

double measuredPangoLineWidth(std::string_view line, const FontDescription& font) {
    PangoFace face(font, font.pointSize);
    return engine().measureWidth(line, face);
}

} // namespace platform
