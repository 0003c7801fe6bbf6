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
#include "platform/ui/LayoutAnchor.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pads {

// The action of every key: it climbs the responder chain to the keypad or grid holding the key.
inline const std::string keyPressedAction = "keyPressedWithSender:";

// A position in an entry list as the signed number view tags are made from.
inline std::int64_t toInt(std::size_t n) {
    return static_cast<std::int64_t>(n);
}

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

// Appends the lines of one section to the lines of the grid.
template <class T> void appendRows(ViewRows<T>& to, ViewRows<T>&& from) {
    for (auto& line : from) {
        to.push_back(std::move(line));
    }
}

// One view per value of a section, in the section's shape: value k of cell j of line i is
// make(text, viewTag(i, j, k, kind), i, j, k).
template <class V, class Make>
ViewRows<std::unique_ptr<V>> makeValueViews(const EntryList& section, algebra::Tag kind, Make make) {
    ViewRows<std::unique_ptr<V>> lines;
    lines.reserve(section.size());
    for (std::size_t i = 0; i < section.size(); ++i) {
        auto& line = lines.emplace_back();
        for (std::size_t j = 0; j < section[i].size(); ++j) {
            auto& cell = line.emplace_back();
            for (std::size_t k = 0; k < section[i][j].size(); ++k) {
                const auto tag = algebra::viewTag(toInt(i), toInt(j), toInt(k), kind);
                cell.push_back(make(section[i][j][k], tag, i, j, k));
            }
        }
    }
    return lines;
}

// The faces of a section: value k of cell j of line i is makeFace(text, tag, background), its
// background green when `isChosen(i, j, k)` and white otherwise.
template <class Chosen, class MakeFace>
OwnedLabelRows makeFaces(const EntryList& section, algebra::Tag kind, Chosen isChosen, MakeFace makeFace) {
    return makeValueViews<platform::Label>(
        section, kind,
        [&](const std::string& text, std::int64_t tag, std::size_t i, std::size_t j, std::size_t k) {
            return makeFace(
                text, tag, isChosen(i, j, k) ? platform::Color::greenColor() : platform::Color::whiteColor());
        });
}

// Whether value k of cell j of line i is the first value of its section, the one a section
// without its own selection starts with.
inline bool isFirstValue(std::size_t i, std::size_t j, std::size_t k) {
    return i == 0 && j == 0 && k == 0;
}

// The first value of the first cell of line i that has one; nullptr for a line without values.
platform::Button* lineFirst(const ButtonRows& buttons, std::size_t i);

// Ties a face to the four edges of its key, so that it lies exactly over it.
void coverKey(platform::Label& face, platform::Button& key);

// Grids and pads make each constraint once and keep it active for the life of their views.
inline void activate(const platform::ConstraintHandle& constraint) {
    constraint->setActive(true);
}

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
