#include "engine/LineSizing.h"

#include "algebra/Vocabulary.h"
#include "engine/ItemPasses.h"
#include "platform/graphics/FontDescription.h"
#include "platform/text/Font.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

constexpr double shrinkFactor = algebra::kLayOut::shrinkFactor;
constexpr double tieMargin = 0.01;

// The head index of a line, as row 0 writes it; an empty line names no row and measures empty.
std::string lineHead(const display::DisplayItem& item) {
    if (item.empty() || item[0].size() < 2) {
        return std::string();
    }
    return item[0][1];
}

ItemBox measureLine(const display::DisplayItem& item, double size, double weight) {
    return measureItem(item, lineHead(item), defaultEngineFontName, size, weight);
}

// One more shrink keeps a size at or above the smallest line size.
bool canShrink(double size) {
    return size * shrinkFactor >= smallestLineSize;
}

} // namespace

double leading(double baseSize, double weight) {
    const platform::Font font = platform::Font::monospacedDigitSystemFont(baseSize, weight);
    return font.lineHeight() - font.pointSize();
}

std::vector<LineSize> fitLineSizes(const display::StepItems& items, double maxWidth, double maxHeight,
                                   double baseSize, double weight) {
    std::vector<LineSize> sizes(items.size(), LineSize{baseSize, baseSize});
    if (items.empty() || !std::isfinite(baseSize) || !(baseSize > 0)) {
        return sizes;
    }
    const double spacing = leading(baseSize, weight);
    // The height of each line at its current size: only a line that shrinks is measured again.
    std::vector<double> heights(items.size());

    // Width pass: each line alone, only as far as its own width needs.
    for (std::size_t i = 0; i < items.size(); ++i) {
        double size = baseSize / shrinkFactor;
        ItemBox box;
        do {
            size *= shrinkFactor;
            box = measureLine(items[i], size, weight);
        } while (!(box.width <= maxWidth) && canShrink(size));
        sizes[i].size = size;
        heights[i] = box.height;
    }

    // Height pass: the largest lines shrink together until the stack fits.
    for (;;) {
        double total = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            total += heights[i];
            if (i > 0) {
                total += ((sizes[i].size + sizes[i - 1].size) * 0.5 / baseSize) * spacing;
            }
        }
        if (total <= maxHeight) {
            return sizes;
        }
        double largest = sizes[0].size / baseSize;
        for (const LineSize& line : sizes) {
            if (line.size / baseSize > largest) {
                largest = line.size / baseSize;
            }
        }
        // Each line within the margin is held at the floor on its own: a line tied with the
        // largest may lie a little below it, so one more shrink could take it under the floor
        // while the largest can still go down.
        bool shrunk = false;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            if (largest - sizes[i].size / baseSize < tieMargin && canShrink(sizes[i].size)) {
                sizes[i].size *= shrinkFactor;
                heights[i] = measureLine(items[i], sizes[i].size, weight).height;
                shrunk = true;
            }
        }
        if (!shrunk) {
            return sizes; // nothing can shrink further: the smallest stack is the answer
        }
    }
}

void drawLines(const display::StepItems& items, const std::vector<LineSize>& sizes, double x, double y) {
    const std::size_t count = std::min(items.size(), sizes.size());
    if (count == 0) {
        return;
    }
    const double weight = platform::FontWeight::medium;
    const double baseSize = sizes[0].baseSize;
    if (!std::isfinite(baseSize) || !(baseSize > 0)) {
        return;
    }
    const double spacing = leading(baseSize, weight);
    double top = y;
    for (std::size_t i = 0; i < count; ++i) {
        const double size = sizes[i].size;
        const std::string head = lineHead(items[i]);
        const ItemBox box = measureItem(items[i], head, defaultEngineFontName, size, weight);
        // The line's baseline lies its ascent below its top; every line starts at x.
        drawItem(items[i], head, defaultEngineFontName, x, top + box.ascent, size, weight);
        top += box.height;
        if (i + 1 < count) {
            top += ((size + sizes[i + 1].size) * 0.5 / baseSize) * spacing;
        }
    }
}

} // namespace engine
