/*
 * Finds a pad's faces by view tag, moves the green selection mark between two faces, and turns the
 * option start indices into view tags and the selected tags back into texts. Every read goes
 * through labelWithTag, so a tag with no label behind it reads as empty text.
 */
#include "pads/SelectionMarks.h"

namespace pads {

using algebra::Tag;
using platform::Color;
using platform::Label;

Label* labelWithTag(platform::View& pad, std::int64_t tag) {
    return dynamic_cast<Label*>(pad.viewWithTag(tag));
}

std::string labelText(platform::View& pad, std::int64_t tag) {
    if (Label* label = labelWithTag(pad, tag)) {
        return label->text().value_or("");
    }
    return "";
}

bool moveSelectionMark(platform::View& pad, std::int64_t pressed, std::int64_t current) {
    // Returning early matters: otherwise the one face would turn green and then white, leaving no
    // face marked.
    if (pressed == current) {
        return false;
    }
    Label* pressedLabel = labelWithTag(pad, pressed);
    Label* currentLabel = labelWithTag(pad, current);
    // If either face is missing, both colours stay as they are, so a mark is never half moved.
    if (pressedLabel == nullptr || currentLabel == nullptr) {
        return false;
    }
    pressedLabel->setBackgroundColor(Color::greenColor());
    currentLabel->setBackgroundColor(Color::whiteColor());
    return true;
}

std::int64_t chosenOptionIndex(const IndexLists& indices, std::size_t i, std::size_t j) {
    // Both levels are bounds-checked: with indices {{2}}, cell (0,0) gives 2, while cell (0,1) or
    // any cell of row 1 gives 0.
    if (i < indices.size() && j < indices[i].size()) {
        return indices[i][j];
    }
    return 0;
}

IndexLists optionSelectionTags(const EntryList& options, const IndexLists& indices) {
    IndexLists tags;
    for (std::size_t i = 0; i < options.size(); ++i) {
        auto& row = tags.emplace_back();
        for (std::size_t j = 0; j < options[i].size(); ++j) {
            row.push_back(algebra::viewTag(static_cast<std::int64_t>(i), static_cast<std::int64_t>(j),
                                           chosenOptionIndex(indices, i, j), Tag::option));
        }
    }
    return tags;
}

std::optional<std::pair<std::size_t, std::size_t>> optionCell(const IndexLists& optionsSelections,
                                                              std::int64_t tag) {
    if (tag < algebra::rawValue(Tag::option)) {
        return std::nullopt; // below the option band: no row or cell of it
    }
    // Only the row and cell of the decoded indices are used; the value index is dropped.
    const auto [i, j, k] = algebra::viewTagIndices(tag, Tag::option);
    (void)k;
    const auto row = static_cast<std::size_t>(i);
    const auto cell = static_cast<std::size_t>(j);
    // The decoded indices are checked against the selections, so a tag beyond the grid's option
    // cells gives nullopt.
    if (row < optionsSelections.size() && cell < optionsSelections[row].size()) {
        return std::make_pair(row, cell);
    }
    return std::nullopt;
}

TextLists optionTexts(platform::View& pad, const IndexLists& optionsSelections) {
    TextLists texts;
    for (const auto& row : optionsSelections) {
        auto& rowTexts = texts.emplace_back();
        for (std::int64_t tag : row) {
            // A tag with no label gives an empty text, so each row stays as long as its
            // selections.
            rowTexts.push_back(labelText(pad, tag));
        }
    }
    return texts;
}

TextLists multiLineTexts(platform::View& pad, const std::optional<std::int64_t>& multiLineSelection) {
    if (!multiLineSelection) {
        return {};
    }
    return {{labelText(pad, *multiLineSelection)}};
}

} // namespace pads
