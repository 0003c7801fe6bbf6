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

// The index of the first of the trial sizes at which the line is no wider than maxWidth (the last
// size when none is), with the line's box there; `first` is its box at the first size. A line grows wider
// with its size, so bisection finds the size a one-by-one search would stop at, after a handful of
// measurements instead of one per size: a line hundreds of times too wide is measured about ten
// times, not 170. The first probes go where the widths would put it if they were proportional to the
// size, which they nearly are.
std::pair<std::size_t, ItemBox> firstFittingSize(const display::DisplayItem& line,
                                                 const std::vector<double>& sizes, const ItemBox& first,
                                                 double maxWidth, double weight) {
    if (first.width <= maxWidth || sizes.size() == 1) {
        return {0, first};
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
    return {low, measured.at(low)};
}

// The spacing between two neighbouring lines: the base size's leading scaled by the mean of their
// sizes over the base size. The leading of a base near the largest double is no finite number (the
// line height overflows), which would part every two lines by an infinite gap; the leading of half
// the base, over half the base, stands in for it then, as the leading grows with the size. The sizes
// are halved before they are added, so that two sizes near the largest double do not add up to
// infinity; halving is exact, so the mean is the one their sum would give.
class Spacing {
public:
    Spacing(double baseSize, double weight) : size_(baseSize), leading_(leading(baseSize, weight)) {
        while (!std::isfinite(leading_) && size_ > smallestLineSize) {
            size_ *= 0.5;
            leading_ = leading(size_, weight);
        }
    }

    double between(double size, double next) const { return ((size * 0.5 + next * 0.5) / size_) * leading_; }

private:
    double size_;
    double leading_;
};

// Plays `rounds` rounds of the height pass on the lines' sizes, each an index into the trial sizes.
// A round shrinks by one trial size each line whose ratio lies within the margin of the largest and
// that can still shrink. Which lines shrink depends on the sizes alone, never on a measurement, so
// the rounds can be played before any of them is measured. Once the largest ratio is below the
// margin, every line lies within it, so the rounds left shrink every line alike and are played at
// once.
void playRounds(std::vector<std::size_t>& at, std::size_t rounds, const std::vector<double>& trials,
                double baseSize) {
    const std::size_t last = trials.size() - 1;
    for (; rounds > 0; --rounds) {
        const double largest = trials[*std::min_element(at.begin(), at.end())] / baseSize;
        if (largest < tieMargin) {
            break;
        }
        for (std::size_t& k : at) {
            if (largest - trials[k] / baseSize < tieMargin && k < last) {
                ++k;
            }
        }
    }
    for (std::size_t& k : at) {
        k += std::min(rounds, last - k);
    }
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
    const std::size_t count = items.size();
    const std::vector<double> trials = trialSizes(baseSize);

    // The lines as shown: a line the passes cannot typeset whole is fitted as its refusal.
    std::vector<const display::DisplayItem*> shown(count);
    // Each line's size as an index into the trial sizes, and its height at the size it was last
    // measured at: only a line whose size changed is measured again.
    std::vector<std::size_t> at(count);
    std::vector<std::size_t> measuredAt(count);
    std::vector<double> heights(count);

    // Width pass: each line alone, only as far as its own width needs.
    for (std::size_t i = 0; i < count; ++i) {
        ItemBox box;
        shown[i] = &shownLine(items[i], trials[0], weight, box);
        const auto [index, fitted] = firstFittingSize(*shown[i], trials, box, maxWidth, weight);
        at[i] = index;
        measuredAt[i] = index;
        heights[i] = fitted.height;
    }

    // Height pass: the largest lines shrink together until the stack (heights plus the spacing
    // between neighbours) fits. The largest line shrinks every round, so the rounds end, with every
    // line at the last trial size, after as many rounds as the largest has trial sizes left; a round
    // never makes the stack taller, so the first round whose stack fits is found by bisection, after
    // a handful of measurements instead of one per round: a base near the largest double takes some
    // 35,000 rounds to come down to the size of a screen.
    const Spacing spacing(baseSize, weight);
    const auto stackFits = [&](const std::vector<std::size_t>& rung) {
        double total = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (rung[i] != measuredAt[i]) {
                measuredAt[i] = rung[i];
                heights[i] = measureLine(*shown[i], trials[rung[i]], weight).box.height;
            }
            total += heights[i];
            if (i > 0) {
                total += spacing.between(trials[rung[i]], trials[rung[i - 1]]);
            }
        }
        return total <= maxHeight;
    };
    // The answer is the first round in [low, high] whose stack fits, or the last round, high, when
    // none does; no round before low fits, and `at` holds the sizes after low rounds. The probes
    // gallop from the start, since most stacks fit after a few rounds or none, then halve.
    std::size_t low = 0;
    std::size_t high = trials.size() - 1 - *std::min_element(at.begin(), at.end());
    std::size_t stride = 1;
    bool galloping = true;
    while (low < high) {
        const std::size_t probe = galloping ? std::min(low + stride - 1, high - 1) : low + (high - low) / 2;
        std::vector<std::size_t> probed = at;
        playRounds(probed, probe - low, trials, baseSize);
        if (stackFits(probed)) {
            high = probe;
            galloping = false;
        } else {
            low = probe + 1;
            at = std::move(probed);
            playRounds(at, 1, trials, baseSize);
            stride *= 2;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        sizes[i].size = trials[at[i]];
    }
    return sizes;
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
    const Spacing spacing(baseSize, weight);
    std::vector<PlacedLine> placed(count);
    double top = y;
    for (std::size_t i = 0; i < count; ++i) {
        const double size = sizes[i].size;
        placed[i].line = &shownLine(items[i], size, weight, placed[i].box);
        placed[i].size = size;
        placed[i].top = top;
        top += placed[i].box.height;
        if (i + 1 < count) {
            top += spacing.between(size, sizes[i + 1].size);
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
