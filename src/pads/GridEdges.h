#pragma once

// How both cell grids (the entry grid and the practice grid) tie their keys to each other and to
// the grid's edges. Lines and cells may be empty: an empty cell or line is passed over, so a key
// ties to the nearest value beyond it (or to the grid's edge).

#include "pads/CellButtons.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutAnchor.h"
#include "platform/ui/View.h"

#include <cstddef>

namespace pads {

class GridEdges {
public:
    // `lastBottom` + `lastBottomConstant` is where a line ends that has no line of values below it.
    GridEdges(const ButtonRows& buttons, platform::View& container, platform::LayoutYAxisAnchor lastBottom,
              double lastBottomConstant);

    // The first value of the first cell of line r that has one; nullptr for a line without values.
    platform::Button* lineFirst(std::size_t r) const { return pads::lineFirst(buttons_, r); }

    // A key's top 5 points below the nearest line above with values, or at the container's top.
    void tieTop(platform::Button& key, std::size_t r) const;
    // A key's bottom 5 points above the nearest line below with values, or at the last bottom.
    void tieBottom(platform::Button& key, std::size_t r) const;
    // A cell's first key 10 points after the nearest cell before it with values, or at the
    // container's leading edge.
    void tieCellLeading(platform::Button& key, std::size_t r, std::size_t c) const;
    // A cell's last key 10 points before the nearest cell after it with values, or at the
    // container's trailing edge.
    void tieCellTrailing(platform::Button& key, std::size_t r, std::size_t c) const;

    // Line r as a line of values: every value one key, 5 points apart inside a cell, cells 10
    // points apart, every value as wide as the line's first and as high as `rowHeight`, every
    // face of `labels` over its key. A line without values adds nothing.
    void layoutValueLine(std::size_t r, const LabelRows& labels, platform::View& rowHeight) const;

private:
    const ButtonRows& buttons_;
    platform::View& container_;
    platform::LayoutYAxisAnchor lastBottom_;
    double lastBottomConstant_;
};

} // namespace pads
