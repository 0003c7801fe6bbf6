#pragma once

// Finding a pad's faces by view tag and moving its green selection marks; shared by every pad.
// A selected face is green, an unselected one white.

#include "algebra/Vocabulary.h"
#include "pads/PadProtocols.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace pads {

// The label carrying the tag in the pad's tree, or nullptr when no view carries it or it is no label.
platform::Label* labelWithTag(platform::View& pad, std::int64_t tag);
// The text of that label; empty when the label or its text is missing.
std::string labelText(platform::View& pad, std::int64_t tag);

// Moves a selection from the face tagged `current` to the face tagged `pressed`: the pressed face
// turns green, then the current one white. Nothing happens when the two are the same or either
// face is missing. Answers whether the mark moved (the caller then stores `pressed`).
bool moveSelectionMark(platform::View& pad, std::int64_t pressed, std::int64_t current);

// The index of the value chosen at the start in cell j of option row i: indices[i][j], or 0 when
// the list is empty (or, given by a caller that did not cover every cell, lacks that entry).
std::int64_t chosenOptionIndex(const IndexLists& indices, std::size_t i, std::size_t j);

// Per option row, per cell, the view tag of the value chosen at the start: value
// `indices[i][j]` of the cell, or value 0 of every cell when `indices` is empty.
IndexLists optionSelectionTags(const EntryList& options, const IndexLists& indices);

// The row and cell of an option tag, when the selections hold that cell.
std::optional<std::pair<std::size_t, std::size_t>> optionCell(const IndexLists& optionsSelections,
                                                              std::int64_t tag);

// The selected option texts, one list per option row; empty without option rows.
TextLists optionTexts(platform::View& pad, const IndexLists& optionsSelections);
// [[the selected multi-line text]], or empty when nothing is selected.
TextLists multiLineTexts(platform::View& pad, const std::optional<std::int64_t>& multiLineSelection);

} // namespace pads
