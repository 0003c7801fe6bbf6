#pragma once

// What both cell grids (the entry grid and the practice grid) make their keys with.
//
// Every value of a grid is a pair of views with one frame: a clear key (a button titled with
// its key code: the kind letter, or "P_option", followed by the decimal view tag of its face)
// and a face (a label that shows the value and carries the view tag and the selection colour).
// A grid adds all keys first and all faces after them, so each face lies above its key; faces
// take no touches, so a tap on a face reaches the key beneath it.

#include "algebra/Vocabulary.h"
#include "pads/PadProtocols.h"
#include "platform/graphics/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <memory>
#include <string>
#include <vector>

namespace pads {

// The action of every key: it climbs the responder chain to the keypad or grid holding the key.
inline const std::string keyPressedAction = "keyPressedWithSender:";

// Views of a grid in the shape of an entry list: rows (lines) of cells of values.
template <class V> using ViewRows = std::vector<std::vector<std::vector<V>>>;
using OwnedButtonRows = ViewRows<std::unique_ptr<platform::Button>>;
using OwnedLabelRows = ViewRows<std::unique_ptr<platform::Label>>;
using ButtonRows = ViewRows<platform::Button*>;
using LabelRows = ViewRows<platform::Label*>;

// A key of the system kind: the title for the normal state, a black title in the regular system
// font of the size (shrinking to fit the width) on the background, no tag, no autoresizing, and
// the action sent with no target on touch-up-inside.
std::unique_ptr<platform::Button> makeButton(const std::string& title, const platform::Color& background,
                                             const std::string& action, float fontSize);

// The keys of a multi-line or option section (or of any entry list): for value k of cell j of
// line i, a clear key titled `letter` followed by viewTag(i, j, k, kind), in the section's shape.
// Only the shape of the section is read, never its texts.
OwnedButtonRows makeKeyLines(const EntryList& section, const std::string& letter, algebra::Tag kind,
                             float fontSize);

// Adds each view to the grid line by line, cell by cell, value by value, and answers the views
// in the same shape (the grid owns them now).
template <class V>
ViewRows<V*> addSubviewsInOrder(platform::View& grid, ViewRows<std::unique_ptr<V>>&& views) {
    ViewRows<V*> added;
    added.reserve(views.size());
    for (auto& line : views) {
        auto& addedLine = added.emplace_back();
        for (auto& cell : line) {
            auto& addedCell = addedLine.emplace_back();
            for (auto& view : cell) {
                addedCell.push_back(grid.addSubview(std::move(view)));
            }
        }
    }
    return added;
}

} // namespace pads
