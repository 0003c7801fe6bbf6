#pragma once

#include "display/Items.h"
#include "engine/ItemPasses.h"

#include <vector>

// Sizing and stacking the lines of one step: every line gets the largest size at which it fits the
// width, then the largest lines shrink together until the stack fits the height. A line that the
// passes cannot typeset whole (measureLine) is fitted and drawn as refusedLine() in its place.
namespace engine {

// The size a line's fitting started from and the size chosen for it; size ÷ baseSize is the
// line's shrink ratio.
struct LineSize {
    double baseSize = 0;
    double size = 0;
    friend bool operator==(const LineSize&, const LineSize&) = default;
};

// The smallest size the fitting goes down to: an area that cannot hold a line at any size (too
// narrow, too low, or of no height at all) gets lines of this size rather than an endless search.
inline constexpr double smallestLineSize = 1.0;

// One size per line, in line order. Width pass: each line alone shrinks by 0.98 from baseSize until
// it is no wider than maxWidth. Height pass: while the stack (heights plus the spacing between
// neighbours) is taller than maxHeight, the lines whose ratio lies within 0.01 of the largest ratio
// shrink together by 0.98. Neither pass takes a line below smallestLineSize.
// The sizes are the ones those one-by-one shrinks reach, but both passes find them by bisection (a
// line grows wider and taller with its size), after a few dozen measurements of each line whatever the
// base size: a base near the largest double, some 35,000 shrinks above the size of a screen, answers in
// about the time a screen's base does. Such a base has no finite leading; its lines are spaced as its
// half's leading scales (see placeLines), so a line that fits the area comes down only as far as the
// area needs, as from an ordinary base.
// Every size answered is finite and lies between smallestLineSize and the base size. A base size that
// is no finite number of at least smallestLineSize (0, negative, infinite, NaN, or below the floor)
// is taken as smallestLineSize, which each LineSize then names as its baseSize: the lines are drawn
// small rather than at a size no font has.
std::vector<LineSize> fitLineSizes(const display::StepItems& items, double maxWidth, double maxHeight,
                                   double baseSize, double weight);

// Where drawLines sets a line: the line as shown (itself, or refusedLine() in its place), the size
// it is drawn at, its box there and the top of that box.
struct PlacedLine {
    const display::DisplayItem* line = nullptr;
    double size = 0;
    ItemBox box;
    double top = 0;
};

// The lines stacked from the top y down, each at its fitted size and the medium weight; neighbours
// are spaced by the base size's leading scaled by their mean size over the base size (by half the base
// size's leading over half the base size where the base size's own leading overflows). None with no lines or
// no sizes; lines without a size are left out.
std::vector<PlacedLine> placeLines(const display::StepItems& items, const std::vector<LineSize>& sizes,
                                   double y);

// Draws the lines where placeLines sets them, each from the left edge x.
void drawLines(const display::StepItems& items, const std::vector<LineSize>& sizes, double x, double y);

// What the view shows in red in place of a line that the passes cannot typeset whole (see
// measureLine): a line is drawn whole or not at all.
inline constexpr char refusedLineText[] = "this line is too long to show";
const display::DisplayItem& refusedLine();

// The spacing of the base size: the line height less the point size of the tabular-digit face.
double leading(double baseSize, double weight);

} // namespace engine
