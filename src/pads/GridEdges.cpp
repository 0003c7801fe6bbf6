/*
 * Pins the keys of a grid with constraints, one line at a time through layoutValueLine, and lays
 * each face over its key. Vertically a key ties to the nearest line above and below that has keys,
 * 5 points apart, falling back to the container's top and to lastBottom_ with its constant.
 * Horizontally the values of a cell sit 5 points apart and cells 10 apart, with empty cells
 * skipped and the container's edges at both ends.
 */
#include "pads/GridEdges.h"

namespace pads {

using platform::Button;

GridEdges::GridEdges(const ButtonRows& buttons, platform::View& container,
                     platform::LayoutYAxisAnchor lastBottom, double lastBottomConstant)
    : buttons_(buttons), container_(container), lastBottom_(lastBottom),
      lastBottomConstant_(lastBottomConstant) {}

void GridEdges::tieTop(Button& key, std::size_t r) const {
    Button* above = nullptr;
    while (r > 0 && above == nullptr) {
        above = lineFirst(--r);
    }
    if (above != nullptr) {
        activate(key.topAnchor().constraintEqualToAnchor(above->bottomAnchor(), 5));
    } else {
        activate(key.topAnchor().constraintEqualToAnchor(container_.topAnchor()));
    }
}

void GridEdges::tieBottom(Button& key, std::size_t r) const {
    Button* below = nullptr;
    for (std::size_t next = r + 1; next < buttons_.size() && below == nullptr; ++next) {
        below = lineFirst(next);
    }
    if (below != nullptr) {
        activate(key.bottomAnchor().constraintEqualToAnchor(below->topAnchor(), -5));
    } else {
        activate(key.bottomAnchor().constraintEqualToAnchor(lastBottom_, lastBottomConstant_));
    }
}

void GridEdges::tieCellLeading(Button& key, std::size_t r, std::size_t c) const {
    Button* before = nullptr;
    while (c > 0 && before == nullptr) {
        const auto& cell = buttons_[r][--c];
        // An empty cell is passed over, so the key ties to the last value of the nearest earlier
        // cell that has one.
        before = cell.empty() ? nullptr : cell.back();
    }
    if (before != nullptr) {
        activate(key.leadingAnchor().constraintEqualToAnchor(before->trailingAnchor(), 10));
    } else {
        activate(key.leadingAnchor().constraintEqualToAnchor(container_.leadingAnchor()));
    }
}

void GridEdges::tieCellTrailing(Button& key, std::size_t r, std::size_t c) const {
    Button* after = nullptr;
    for (std::size_t next = c + 1; next < buttons_[r].size() && after == nullptr; ++next) {
        const auto& cell = buttons_[r][next];
        after = cell.empty() ? nullptr : cell.front();
    }
    if (after != nullptr) {
        activate(key.trailingAnchor().constraintEqualToAnchor(after->leadingAnchor(), -10));
    } else {
        activate(key.trailingAnchor().constraintEqualToAnchor(container_.trailingAnchor()));
    }
}

void GridEdges::layoutValueLine(std::size_t r, const LabelRows& labels, platform::View& rowHeight) const {
    Button* first = lineFirst(r);
    for (std::size_t c = 0; c < buttons_[r].size(); ++c) {
        const auto& cell = buttons_[r][c];
        for (std::size_t v = 0; v < cell.size(); ++v) {
            Button& key = *cell[v];
            tieTop(key, r);
            tieBottom(key, r);
            if (v == 0) {
                tieCellLeading(key, r, c);
            } else {
                activate(key.leadingAnchor().constraintEqualToAnchor(cell[v - 1]->trailingAnchor(), 5));
            }
            if (v + 1 == cell.size()) {
                tieCellTrailing(key, r, c);
            } else {
                activate(key.trailingAnchor().constraintEqualToAnchor(cell[v + 1]->leadingAnchor(), -5));
            }
            // Equal widths together with the leading and trailing chain fix each width: a line of
            // two cells of two values in a 320-point container loses 5 + 10 + 5 = 20 to gaps,
            // leaving 75 per key.
            activate(key.widthAnchor().constraintEqualToAnchor(first->widthAnchor()));
            activate(key.heightAnchor().constraintEqualToAnchor(rowHeight.heightAnchor()));
            // A key without a face at the same position is laid out but left uncovered.
            if (r < labels.size() && c < labels[r].size() && v < labels[r][c].size()) {
                coverKey(*labels[r][c][v], key);
            }
        }
    }
}

} // namespace pads
