#include "engine/LineSizing.h"

#include "algebra/Vocabulary.h"
#include "display/ItemBuilders.h"
#include "engine/ItemPasses.h"
#include "platform/graphics/FontDescription.h"
#include "platform/text/Font.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace engine {

namespace {

constexpr double shrinkFactor = algebra::kLayOut::shrinkFactor;
constexpr double tieMargin = 0.01;

// The line as the view shows it, with its box: itself when the passes typeset it whole, the refusal
// otherwise.
const display::DisplayItem& shownLine(const display::DisplayItem& item, double size, double weight,
                                      ItemBox& box) {
    const LineBox line = measureLine(item, size, weight);
    if (line.whole) {
        box = line.box;
        return item;
    }
    box = measureLine(refusedLine(), size, weight).box;
    return refusedLine();
}

// One more shrink keeps a size at or above the smallest line size.
bool canShrink(double size) {
    return size * shrinkFactor >= smallestLineSize;
}

// The sizes the width pass may give a line: the base size, then each 0.98 of the one before, down to
// the last that cannot shrink without going below the smallest line size. They are computed one from
// the other, as a search that measured every one of them in turn would reach them.
// The base size is not divided first: a base near the largest double would become infinite, and an
// infinite size never shrinks.
std::vector<double> trialSizes(double baseSize) {
    std::vector<double> sizes{baseSize};
    while (canShrink(sizes.back())) {
        sizes.push_back(sizes.back() * shrinkFactor);
    }
    return sizes;
}

// The base size the fitting works from: itself when it is a finite size at or above the floor.
double usableBaseSize(double baseSize) {
    return std::isfinite(baseSize) && baseSize >= smallestLineSize ? baseSize : smallestLineSize;
}

// The first of the trial sizes at which the line is no wider than maxWidth (the last size when none
// is), with the line's box there; `first` is its box at the first size. A line grows wider with its
// size, so bisection finds the size a one-by-one search would stop at, after a handful of
// measurements instead of one per size: a line hundreds of times too wide is measured about ten
// times, not 170. The first probes go where the widths would put it if they were proportional to the
// size, which they nearly are.
std::pair<double, ItemBox> firstFittingSize(const display::DisplayItem& line,
                                            const std::vector<double>& sizes, const ItemBox& first,
                                            double maxWidth, double weight) {
    if (first.width <= maxWidth || sizes.size() == 1) {
        return {sizes[0], first};
    }
    std::map<std::size_t, ItemBox> measured{{0, first}};
    const auto fits = [&](std::size_t k) {
        auto found = measured.find(k);
        if (found == measured.end()) {
            found = measured.emplace(k, measureLine(line, sizes[k], weight).box).first;
        }
        return found->second.width <= maxWidth;
    };
    std::size_t estimate = sizes.size() - 1;
    if (std::isfinite(first.width)) {
        for (std::size_t k = 1; k < sizes.size(); ++k) {
            if (first.width * (sizes[k] / sizes[0]) <= maxWidth) {
                estimate = k;
                break;
            }
        }
    }
    // The answer lies in [low, high]: no size before low fits; high fits or is the last size.
    std::size_t low = 1;
    std::size_t high = sizes.size() - 1;
    std::size_t probes = 0;
    while (low < high) {
        std::size_t probe = (low + high) / 2;
        if (probes == 0) {
            probe = estimate;
        } else if (probes == 1) {
            probe = high == estimate ? estimate - 1 : estimate + 1;
        }
        probe = std::clamp(probe, low, high - 1);
        ++probes;
        if (fits(probe)) {
            high = probe;
        } else {
            low = probe + 1;
        }
    }
    fits(low);
    return {sizes[low], measured.at(low)};
}

} // namespace

const display::DisplayItem& refusedLine() {
    static const display::DisplayItem line = display::messageItem(refusedLineText, algebra::Color::red);
    return line;
}

double leading(double baseSize, double weight) {
    const platform::Font font = platform::Font::monospacedDigitSystemFont(baseSize, weight);
    return font.lineHeight() - font.pointSize();
}

std::vector<LineSize> fitLineSizes(const display::StepItems& items, double maxWidth, double maxHeight,
                                   double requestedBaseSize, double weight) {
    const double baseSize = usableBaseSize(requestedBaseSize);
    std::vector<LineSize> sizes(items.size(), LineSize{baseSize, baseSize});
    if (items.empty()) {
        return sizes;
    }
    const double spacing = leading(baseSize, weight);
    // The height of each line at its current size: only a line that shrinks is measured again.
    std::vector<double> heights(items.size());

    // The lines as shown: a line the passes cannot typeset whole is fitted as its refusal.
    std::vector<const display::DisplayItem*> shown(items.size());

    // Width pass: each line alone, only as far as its own width needs.
    const std::vector<double> trials = trialSizes(baseSize);
    for (std::size_t i = 0; i < items.size(); ++i) {
        ItemBox box;
        shown[i] = &shownLine(items[i], trials[0], weight, box);
        const auto [size, fitted] = firstFittingSize(*shown[i], trials, box, maxWidth, weight);
        box = fitted;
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
                heights[i] = measureLine(*shown[i], sizes[i].size, weight).box.height;
                shrunk = true;
            }
        }
        if (!shrunk) {
            return sizes; // nothing can shrink further: the smallest stack is the answer
        }
    }
}

std::vector<PlacedLine> placeLines(const display::StepItems& items, const std::vector<LineSize>& sizes,
                                   double y) {
    const std::size_t count = std::min(items.size(), sizes.size());
    if (count == 0) {
        return {};
    }
    const double weight = platform::FontWeight::medium;
    const double baseSize = sizes[0].baseSize;
    if (!std::isfinite(baseSize) || !(baseSize > 0)) {
        return {};
    }
    const double spacing = leading(baseSize, weight);
    std::vector<PlacedLine> placed(count);
    double top = y;
    for (std::size_t i = 0; i < count; ++i) {
        const double size = sizes[i].size;
        placed[i].line = &shownLine(items[i], size, weight, placed[i].box);
        placed[i].size = size;
        placed[i].top = top;
        top += placed[i].box.height;
        if (i + 1 < count) {
            top += ((size + sizes[i + 1].size) * 0.5 / baseSize) * spacing;
        }
    }
    return placed;
}

void drawLines(const display::StepItems& items, const std::vector<LineSize>& sizes, double x, double y) {
    for (const PlacedLine& placed : placeLines(items, sizes, y)) {
        // The line's baseline lies its ascent below its top; every line starts at x.
        drawLine(*placed.line, x, placed.top + placed.box.ascent, placed.size, platform::FontWeight::medium);
    }
}

} // namespace engine
