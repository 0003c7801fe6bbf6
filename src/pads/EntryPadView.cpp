/*
 * Builds the pad both number pads share and routes every key press by the key's title. Edits go
 * straight into the text of the selected value's face, found by its view tag, while selection_,
 * optionsSelections_ and multiLineSelection_ hold only tags. Subclasses decide the digit and "."
 * rules, whether "+/-" acts, how an input "-0" is sent and where a submission goes; collectEntries
 * reads the faces back in the shape of the stored lists.
 */
#include "pads/EntryPadView.h"

#include "algebra/Vocabulary.h"
#include "pads/CellButtons.h"
#include "pads/EntryRules.h"
#include "pads/SelectionMarks.h"
#include "pads/UniversalInfoView.h"
#include "pads/UniversalIntegerIOView.h"
#include "pads/UniversalNumericPadView.h"
#include "platform/ui/Button.h"

namespace pads {

using algebra::Tag;
using platform::Label;
using platform::View;

namespace {

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

double count(std::size_t n) {
    return static_cast<double>(n);
}

} // namespace

EntryPadView::EntryPadView(const EntryPadLists& lists, platform::Rect frame)
    : View(frame), inputs_(lists.inputs), polynomials_(lists.polynomials), fractions_(lists.fractions),
      multiLine_(lists.multiLine), options_(lists.options) {
    const auto& [texts, inputs, polynomials, fractions, options, optionsSelections, multiLine] = lists;
    registerAction(keyPressedAction, [this](platform::Object* sender) { keyPressed(sender); });

    // Multi-line values have one selection across all rows, starting at the first value of the
    // first row; with no multi-line rows it stays empty and chooseMultiLine ignores every "M" key.
    if (!multiLine.empty()) {
        multiLineSelection_ = algebra::viewTag(0, 0, 0, Tag::multi_line);
    }
    // The first value of the first entry list that has rows is selected.
    if (!inputs.empty()) {
        selection_ = algebra::viewTag(0, 0, 0, Tag::input);
    } else if (!polynomials.empty()) {
        selection_ = algebra::viewTag(0, 0, 0, Tag::polynomial);
    } else if (!fractions.empty()) {
        selection_ = algebra::viewTag(0, 0, 0, Tag::fraction);
    }

    setTranslatesAutoresizingMaskIntoConstraints(false);
    setBackgroundColor(platform::Color::clearColor());
    setHidden(false);

    // A fraction row is two rows high; cells of a row are not counted.
    const double gridRows = count(inputs.size()) + 2 * count(fractions.size()) + count(polynomials.size()) +
                            count(options.size()) + count(multiLine.size());
    // Example: two input rows, one fraction row and one polynomial row give 2 + 2 + 1 = 5 grid
    // rows and a ratio of 5/6; three prompt texts give an info ratio of 3/7.5 = 0.4.
    gridRatio_ = gridRows / 6.0;
    infoRatio_ = count(texts.size()) / 7.5;

    if (!options.empty()) {
        // The caller's selections are turned into the view tags kept here; with no option rows the
        // list stays empty.
        optionsSelections_ = optionSelectionTags(options, optionsSelections);
    }

    View* info = addSubview(std::make_unique<UniversalInfoView>(texts, frame));
    // The grid takes the caller's indices, not the tags kept here.
    auto grid = std::make_unique<UniversalIntegerIOView>(lists, frame);
    grid->setDelegate(this);
    View* gridView = addSubview(std::move(grid));
    auto keypad = std::make_unique<UniversalNumericPadView>();
    keypad->setDelegate(this);
    View* keypadView = addSubview(std::move(keypad));

    // Must follow all three addSubview calls, because each constraint ties views that need the pad
    // as a common ancestor.
    stackSections(*info, infoRatio_, *gridView, gridRatio_, *keypadView, *this);
}

void EntryPadView::stackSections(View& info, double infoRatio, View& grid, double gridRatio, View& keypad,
                                 View& container) {
    // Only the keypad's height is free: a container 600 high with ratios 0.4 and 5/6 leaves 590
    // after the two 5-point gaps, so the keypad gets about 264, the prompt about 106 and the grid
    // about 220.
    activate(info.topAnchor().constraintEqualToAnchor(container.topAnchor()));
    activate(info.bottomAnchor().constraintEqualToAnchor(grid.topAnchor(), -5));
    activate(info.leadingAnchor().constraintEqualToAnchor(container.leadingAnchor()));
    activate(info.trailingAnchor().constraintEqualToAnchor(container.trailingAnchor()));
    activate(info.heightAnchor().constraintEqualToAnchorWithMultiplier(keypad.heightAnchor(), infoRatio));
    activate(grid.topAnchor().constraintEqualToAnchor(info.bottomAnchor(), 5));
    activate(grid.bottomAnchor().constraintEqualToAnchor(keypad.topAnchor(), -5));
    activate(grid.leadingAnchor().constraintEqualToAnchor(container.leadingAnchor()));
    activate(grid.trailingAnchor().constraintEqualToAnchor(container.trailingAnchor()));
    activate(grid.heightAnchor().constraintEqualToAnchorWithMultiplier(keypad.heightAnchor(), gridRatio));
    activate(keypad.topAnchor().constraintEqualToAnchor(grid.bottomAnchor(), 5));
    activate(keypad.bottomAnchor().constraintEqualToAnchor(container.bottomAnchor()));
    activate(keypad.leadingAnchor().constraintEqualToAnchor(container.leadingAnchor()));
    activate(keypad.trailingAnchor().constraintEqualToAnchor(container.trailingAnchor()));
}

void EntryPadView::keyPressed(platform::Object* sender) {
    const auto* button = dynamic_cast<const platform::Button*>(sender);
    if (button == nullptr) {
        return;
    }
    const std::string key = button->currentTitle().value_or("");

    // Every key works on the selected entry value's face; without one no key acts.
    if (!selection_) {
        return;
    }
    Label* label = labelWithTag(*this, *selection_);
    if (label == nullptr) {
        return;
    }
    const std::string text = label->text().value_or("");

    if (isDigitKey(key)) {
        if (auto edited = digitText(text, key)) {
            label->setText(*edited);
        }
    } else if (key == ".") {
        if (auto edited = pointText(text)) {
            label->setText(*edited);
        }
    } else if (key == "C") {
        label->setText("0");
    } else if (key == "DEL") {
        label->setText(deleteRule(text));
    } else if (key == "+/-") {
        if (signChangeAllowed()) {
            label->setText(signRule(text));
        }
    } else if (key == "🤔") {
        // Options and the multi-line choice are read before the entries; reading changes nothing.
        const TextLists optionList = optionTexts(*this, optionsSelections_);
        const TextLists multiLineList = multiLineTexts(*this, multiLineSelection_);
        submit(collectEntries(), optionList, multiLineList);
    } else if (startsWith(key, "P_option")) {
        if (auto tag = tagAfter(key, 8)) {
            flipMarker(*tag);
        }
    } else if (startsWith(key, "I") || startsWith(key, "F") || startsWith(key, "P")) {
        if (auto tag = tagAfter(key, 1)) {
            selectValue(*tag);
        }
    } else if (startsWith(key, "O")) {
        if (auto tag = tagAfter(key, 1)) {
            chooseOption(*tag);
        }
    } else if (startsWith(key, "M")) {
        if (auto tag = tagAfter(key, 1)) {
            chooseMultiLine(*tag);
        }
    }
}

// Called only from keyPressed after selection_ was checked, so the dereference has a value; the
// stored tag changes only when moveSelectionMark reports success.
void EntryPadView::selectValue(std::int64_t tag) {
    // The letter does not matter: inputs, polynomials and fractions share one selection.
    if (moveSelectionMark(*this, tag, *selection_)) {
        selection_ = tag;
    }
}

void EntryPadView::flipMarker(std::int64_t tag) {
    // Any text other than "➘", an absent one included, becomes "➘"; a tag with no label does
    // nothing.
    if (Label* marker = labelWithTag(*this, tag)) {
        marker->setText(marker->text() == std::optional<std::string>("➘") ? "➚" : "➘");
    }
}

void EntryPadView::chooseOption(std::int64_t tag) {
    // optionCell gives the row and cell indices into optionsSelections_ for the tag; without them
    // the key is ignored.
    const auto cell = optionCell(optionsSelections_, tag);
    if (!cell) {
        return;
    }
    std::int64_t& chosen = optionsSelections_[cell->first][cell->second];
    if (moveSelectionMark(*this, tag, chosen)) {
        chosen = tag;
    }
}

void EntryPadView::chooseMultiLine(std::int64_t tag) {
    if (multiLineSelection_ && moveSelectionMark(*this, tag, *multiLineSelection_)) {
        multiLineSelection_ = tag;
    }
}

// Builds one flat list: every input row, then every polynomial row, then every fraction row, each
// keeping its cells; the shape comes from the stored lists and the texts from the faces.
EntryList EntryPadView::collectEntries() {
    EntryList entries;
    auto walk = [&](const EntryList& section, Tag kind, bool negativeZeroAsZero, bool withMarkers) {
        for (std::size_t i = 0; i < section.size(); ++i) {
            auto& row = entries.emplace_back();
            for (std::size_t j = 0; j < section[i].size(); ++j) {
                auto& cell = row.emplace_back();
                const auto n = static_cast<std::int64_t>(section[i][j].size());
                const auto line = static_cast<std::int64_t>(i);
                const auto column = static_cast<std::int64_t>(j);
                for (std::int64_t k = 0; k < n; ++k) {
                    const std::string text = labelText(*this, algebra::viewTag(line, column, k, kind));
                    cell.push_back(negativeZeroAsZero ? withoutNegativeZero(text) : text);
                }
                if (withMarkers) {
                    // Polynomial cells get one text more than they have values: a cell of 3 values
                    // sends the faces of k = 0, 1, 2 and then the face at k = 3.
                    cell.push_back(labelText(*this, algebra::viewTag(line, column, n, Tag::polynomial)));
                }
            }
        }
    };
    // The order of these calls is the order of rows in the submission; only the input section lets
    // the subclass keep "-0".
    walk(inputs_, Tag::input, sendsNegativeZeroInputsAsZero(), false);
    walk(polynomials_, Tag::polynomial, true, true);
    walk(fractions_, Tag::fraction, true, false);
    return entries;
}

} // namespace pads
