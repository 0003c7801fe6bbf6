#include "pads/UniversalIntegerPracticePadView.h"

#include "algebra/Checked.h"
#include "algebra/Vocabulary.h"
#include "pads/CellButtons.h"
#include "pads/EntryRules.h"
#include "pads/SelectionMarks.h"
#include "pads/UniversalInfoView.h"
#include "pads/UniversalIntegerPracticeIOView.h"
#include "platform/ui/Button.h"

namespace pads {

using algebra::Tag;
using platform::View;

namespace {

double count(std::size_t n) {
    return static_cast<double>(n);
}

} // namespace

UniversalIntegerPracticePadView::UniversalIntegerPracticePadView(const PracticePadLists& lists,
                                                                 platform::Rect frame)
    : View(frame), inputs_(lists.inputs), flushOptions_(lists.flushOptions) {
    const auto& [texts, multiLine, options, optionsSelections, flushOptions, levels, examples, inputs] =
        lists;
    (void)flushOptions;
    (void)inputs;
    registerAction(keyPressedAction, [this](platform::Object* sender) { keyPressed(sender); });
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setBackgroundColor(platform::Color::clearColor());
    setHidden(false);

    // Rows of the grid: its value lines, its example lines and the submit key, which is two rows high.
    const double rows = count(options.size()) + count(multiLine.size()) + count(examples.size()) + 2;
    const double infoRows = count(texts.size()) / 2.0;

    if (!multiLine.empty()) {
        multiLineSelection_ = algebra::viewTag(0, 0, 0, Tag::multi_line);
    }
    if (!options.empty()) {
        optionsSelections_ = optionSelectionTags(options, optionsSelections);
    }
    if (!levels.empty()) {
        levelSelection_ = algebra::viewTag(0, 0, 0, Tag::level);
    }
    exampleNumberOfRows_ = static_cast<std::int64_t>(examples.size());

    View* info = addSubview(std::make_unique<UniversalInfoView>(texts, frame));
    // The grid takes the caller's indices, not the tags kept here.
    auto grid = std::make_unique<UniversalIntegerPracticeIOView>(lists, frame);
    grid->setDelegate(this);
    View* gridView = addSubview(std::move(grid));
    layoutSections(infoRows, rows, *info, *gridView, *this);
}

void UniversalIntegerPracticePadView::layoutSections(double infoRows, double rows, View& info, View& grid,
                                                     View& container) {
    activate(info.topAnchor().constraintEqualToAnchor(container.topAnchor()));
    activate(info.bottomAnchor().constraintEqualToAnchor(grid.topAnchor(), -10));
    activate(info.leadingAnchor().constraintEqualToAnchor(container.leadingAnchor()));
    activate(info.trailingAnchor().constraintEqualToAnchor(container.trailingAnchor()));
    activate(grid.topAnchor().constraintEqualToAnchor(info.bottomAnchor(), 10));
    activate(grid.bottomAnchor().constraintEqualToAnchor(container.bottomAnchor()));
    activate(grid.leadingAnchor().constraintEqualToAnchor(container.leadingAnchor()));
    activate(grid.trailingAnchor().constraintEqualToAnchor(container.trailingAnchor()));
    if (infoRows > 0) {
        activate(
            grid.heightAnchor().constraintEqualToAnchorWithMultiplier(info.heightAnchor(), rows / infoRows));
    } else {
        // No prompt lines: the prompt view takes no height and the grid the rest, rather than a
        // grid infinitely many times as tall as the prompt view.
        activate(info.heightAnchor().constraintEqualToConstant(0));
    }
}

void UniversalIntegerPracticePadView::keyPressed(platform::Object* sender) {
    const auto* button = dynamic_cast<const platform::Button*>(sender);
    if (button == nullptr) {
        return;
    }
    const std::string key = button->currentTitle().value_or("");

    if (key == "🤔") {
        if (delegate_ != nullptr) {
            delegate_->entriesSubmitted(inputs_, optionTexts(*this, optionsSelections_),
                                        multiLineTexts(*this, multiLineSelection_));
        }
        return;
    }
    const auto tag = tagAfter(key, 1);
    if (key.empty() || !tag) {
        return;
    }
    switch (key.front()) {
    case 'M':
        if (multiLineSelection_ && moveSelectionMark(*this, *tag, *multiLineSelection_)) {
            multiLineSelection_ = *tag;
        }
        break;
    case 'O': {
        const auto cell = optionCell(optionsSelections_, *tag);
        if (!cell) {
            return;
        }
        const auto [i, j] = *cell;
        if (moveSelectionMark(*this, *tag, optionsSelections_[i][j])) {
            optionsSelections_[i][j] = *tag;
        }
        // Whether or not the mark moved, a cell whose rule is exactly "YES" asks for a new
        // example at the selected level.
        if (i < flushOptions_.size() && j < flushOptions_[i].size() && flushOptions_[i][j] == "YES") {
            std::int64_t level = 0;
            try {
                level = algebra::checkedSub(levelSelection_, algebra::rawValue(Tag::level));
            } catch (const algebra::OverflowError&) {
                return; // a selection set far outside the level tags names no level
            }
            drawNewExample(level);
        }
        break;
    }
    case 'L':
        if (moveSelectionMark(*this, *tag, levelSelection_)) {
            levelSelection_ = *tag;
        }
        // Always a new example, for the pressed face, also when it was selected already.
        drawNewExample(*tag - algebra::rawValue(Tag::level));
        break;
    default:
        break;
    }
}

void UniversalIntegerPracticePadView::drawNewExample(std::int64_t level) {
    if (dataSource_ == nullptr) {
        return; // nobody to ask: the example on show stays
    }
    auto [lines, entries] = dataSource_->newExample(level, optionTexts(*this, optionsSelections_),
                                                    multiLineTexts(*this, multiLineSelection_));
    inputs_ = std::move(entries);
    for (std::int64_t i = 0; i < exampleNumberOfRows_; ++i) {
        platform::Label* label = labelWithTag(*this, algebra::viewTag(0, 0, i, Tag::example));
        if (label == nullptr) {
            continue;
        }
        // A line the answer lacks is shown empty, never left showing the previous example.
        const auto index = static_cast<std::size_t>(i);
        label->setAttributedText(index < lines.size() ? lines[index] : platform::AttributedString());
    }
}

} // namespace pads
