/*
 * Builds fonts as FontDescriptions and derives variants by changing one field of a copy, leaving
 * the original as it was. The factories set family, size and weight, with a name only for named
 * fonts and no features. Metrics are not stored in a font; each call asks the current text engine.
 */
#include "platform/text/Font.h"

#include "platform/text/TextEngine.h"

#include <algorithm>

namespace platform {

Font Font::systemFont(double size, double weight) {
    return Font{FontDescription{FontFamily::system, {}, size, weight, {}}};
}

Font Font::monospacedSystemFont(double size, double weight) {
    return Font{FontDescription{FontFamily::monospaced, {}, size, weight, {}}};
}

Font Font::monospacedDigitSystemFont(double size, double weight) {
    return Font{FontDescription{FontFamily::monospacedDigit, {}, size, weight, {}}};
}

Font Font::named(const std::string& name, double size, double weight) {
    return Font{FontDescription{FontFamily::named, name, size, weight, {}}};
}

Font Font::withSize(double size) const {
    Font copy = *this;
    copy.description_.pointSize = size;
    return copy;
}

Font Font::withWeight(double weight) const {
    Font copy = *this;
    copy.description_.weight = weight;
    return copy;
}

Font Font::withFeature(const std::string& tag) const {
    Font copy = *this;
    auto& features = copy.description_.features;
    // A tag already present is not added again, so adding it twice gives a font equal to adding it
    // once. New tags keep the order in which they were added, which equality compares.
    if (std::find(features.begin(), features.end(), tag) == features.end()) {
        features.push_back(tag);
    }
    return copy;
}

FontMetrics Font::metrics() const {
    return textEngine().metrics(description_);
}

} // namespace platform
