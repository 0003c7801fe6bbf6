/*
 * Builds the practice grid once, in the constructor. For each non-empty list (multi-line values,
 * options, levels) it makes a line of keys with a prefix letter and a face label per value. It
 * then adds one label per example line and a submit key, and constrains everything with
 * layoutGrid. Keys are added before faces so that each face lies over its key. The handler
 * registered for keyPressedAction only forwards the sender to the delegate, so the meaning of a
 * press lives there. The only state the grid keeps is that delegate pointer.
 */
#include "pads/UniversalIntegerPracticeIOView.h"

#include "display/drawing/TextFitting.h"
#include "pads/GridEdges.h"
#include "pads/SelectionMarks.h"
#include "platform/text/Font.h"

namespace pads {

using algebra::Tag;
using platform::AttributedString;
using platform::Button;
using platform::Color;
using platform::Label;
using platform::View;

namespace {

// The faces of one section of the practice grid, each made by makeAttributedLabel.
template <class Chosen>
OwnedLabelRows makePracticeFaces(const EntryList& section, Tag kind, float fontSize, Chosen isChosen) {
    // makeFaces decides each face's text, tag and background; only the font size comes from here,
    // captured by value and the same for every face of the section.
    return makeFaces(section, kind, isChosen,
                     [fontSize](const std::string& text, std::int64_t tag, Color background) {
                         return UniversalIntegerPracticeIOView::makeAttributedLabel(
                             AttributedString(text), tag, background, fontSize);
                     });
}

} // namespace

UniversalIntegerPracticeIOView::UniversalIntegerPracticeIOView(const PracticePadLists& lists,
                                                               platform::Rect frame)
    : View(frame) {
    const EntryList& multiLine = lists.multiLine;
    const EntryList& options = lists.options;
    const IndexLists& optionsSelections = lists.optionsSelections;
    const std::vector<std::string>& levels = lists.levels;
    const std::vector<AttributedString>& examples = lists.examples;
    // Binds the action name to keyPressed; the submit key below is made with this same name, so
    // its presses reach keyPressed.
    registerAction(keyPressedAction, [this](platform::Object* sender) { keyPressed(sender); });
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setBackgroundColor(Color::clearColor());

    // One font size, read once from the screen, serves every key, face and example label of the
    // grid.
    const auto s = static_cast<float>(display::screenFontSize());
    OwnedButtonRows buttons;
    OwnedLabelRows labels;

    if (!multiLine.empty()) {
        appendRows(buttons, makeKeyLines(multiLine, "M", Tag::multi_line, s));
        // Faces are built from the same section and tag kind as the keys, so each face matches the
        // key it covers.
        appendRows(labels, makePracticeFaces(multiLine, Tag::multi_line, s, isFirstValue));
    }
    if (!options.empty()) {
        appendRows(buttons, makeKeyLines(options, "O", Tag::option, s));
        appendRows(labels, makePracticeFaces(
                               options, Tag::option, s, [&](std::size_t i, std::size_t j, std::size_t k) {
                                   // Indices are line i, cell j, value k; a face starts chosen
                                   // when k equals chosenOptionIndex(optionsSelections, i, j), so
                                   // a cell whose entry yields 2 has its value-2 face chosen.
                                   return toInt(k) == chosenOptionIndex(optionsSelections, i, j);
                               }));
    }
    if (!levels.empty()) {
        // The levels are one line of one cell.
        const EntryList levelLine = {{levels}};
        appendRows(buttons, makeKeyLines(levelLine, "L", Tag::level, s));
        appendRows(labels, makePracticeFaces(levelLine, Tag::level, s, isFirstValue));
    }

    // Keys first, faces after them: every face lies over its key.
    const ButtonRows addedButtons = addSubviewsInOrder(*this, std::move(buttons));
    const LabelRows addedLabels = addSubviewsInOrder(*this, std::move(labels));

    std::vector<std::unique_ptr<Label>> exampleLabels;
    for (std::size_t k = 0; k < examples.size(); ++k) {
        // The tag carries the example's index k, so each example label can be found again from its
        // line number.
        exampleLabels.push_back(makeAttributedLabel(
            examples[k], algebra::viewTag(0, 0, toInt(k), Tag::example), Color::whiteColor(), s));
    }
    std::vector<Label*> addedExamples;
    for (auto& label : exampleLabels) {
        // addSubview takes ownership and returns the raw pointer kept for layout; the unique_ptrs
        // left in exampleLabels are empty afterwards.
        addedExamples.push_back(addSubview(std::move(label)));
    }

    Button* submit = addSubview(makeButton("🤔", Color::clearColor(), keyPressedAction, 120));
    // Layout runs last, once every key, face, example and the submit key is a subview, because its
    // constraints tie them to each other and to this view.
    layoutGrid(addedButtons, addedLabels, addedExamples, *submit, *this);
}

void UniversalIntegerPracticeIOView::keyPressed(platform::Object* sender) {
    if (delegate_ != nullptr) {
        delegate_->keyPressed(sender);
    }
}

std::unique_ptr<Label>
UniversalIntegerPracticeIOView::makeAttributedLabel(const AttributedString& attributedText, std::int64_t tag,
                                                    const Color& background, float fontSize) {
    // The label is returned unattached; the caller adds and constrains it, hence autoresizing-mask
    // translation is off.
    auto label = std::make_unique<Label>();
    label->setFont(platform::Font::systemFont(fontSize));
    label->setTextColor(Color::blackColor());
    label->setBackgroundColor(background);
    label->setTextAlignment(platform::TextAlignment::center);
    label->setAdjustsFontSizeToFitWidth(true);
    label->setAttributedText(attributedText);
    label->setTag(tag);
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    return label;
}

void UniversalIntegerPracticeIOView::layoutGrid(const ButtonRows& buttons, const LabelRows& labels,
                                                const std::vector<Label*>& examples, Button& submit,
                                                View& container) {
    // The lines that hold values; lines without any are left out of the stack.
    std::vector<std::size_t> lines;
    // lineFirst gives the first key of line i, or null when that line has no values; such lines
    // get no constraints.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (lineFirst(buttons, i) != nullptr) {
            lines.push_back(i);
        }
    }
    // Every row is as high as the first value of the first line (or, without lines, the first example).
    View* rowHeight = nullptr;
    // With neither lines nor examples, rowHeight stays null and only the submit key is placed,
    // spanning the container.
    if (!lines.empty()) {
        rowHeight = lineFirst(buttons, lines.front());
    } else if (!examples.empty()) {
        rowHeight = examples.front();
    }

    // The last line ends above the first example, or above the submit key when there is none.
    const GridEdges grid(buttons, container,
                         examples.empty() ? submit.topAnchor() : examples.front()->topAnchor(), -10);
    for (const std::size_t i : lines) {
        // rowHeight is non-null here, because this loop runs only when lines is not empty.
        grid.layoutValueLine(i, labels, *rowHeight);
    }

    // The first example, or else the submit key, hangs from the bottom of this last line.
    Button* lastLine = lines.empty() ? nullptr : lineFirst(buttons, lines.back());
    for (std::size_t k = 0; k < examples.size(); ++k) {
        Label& example = *examples[k];
        if (k > 0) {
            // With three examples, example 1 sits 5 points under example 0 and example 2 sits 5
            // points under example 1; only example 0 is tied to the lines, 10 points below them.
            activate(example.topAnchor().constraintEqualToAnchor(examples[k - 1]->bottomAnchor(), 5));
        } else if (lastLine != nullptr) {
            activate(example.topAnchor().constraintEqualToAnchor(lastLine->bottomAnchor(), 10));
        } else {
            activate(example.topAnchor().constraintEqualToAnchor(container.topAnchor()));
        }
        if (k + 1 < examples.size()) {
            // Each bottom pin repeats the neighbour's top pin with the opposite sign, so the two
            // agree on the same 5-point gap.
            activate(example.bottomAnchor().constraintEqualToAnchor(examples[k + 1]->topAnchor(), -5));
        } else {
            activate(example.bottomAnchor().constraintEqualToAnchor(submit.topAnchor(), -5));
        }
        activate(example.leadingAnchor().constraintEqualToAnchor(container.leadingAnchor()));
        activate(example.trailingAnchor().constraintEqualToAnchor(container.trailingAnchor()));
        // Without lines, the first example is itself the row height; constraining it to its own
        // height would add nothing.
        if (rowHeight != &example) {
            activate(example.heightAnchor().constraintEqualToAnchor(rowHeight->heightAnchor()));
        }
    }

    if (!examples.empty()) {
        // Mirrors the last example's bottom pin, so both describe the same 5-point gap.
        activate(submit.topAnchor().constraintEqualToAnchor(examples.back()->bottomAnchor(), 5));
    } else if (lastLine != nullptr) {
        activate(submit.topAnchor().constraintEqualToAnchor(lastLine->bottomAnchor(), 10));
    } else {
        activate(submit.topAnchor().constraintEqualToAnchor(container.topAnchor()));
    }
    // The submit key reaches the container's bottom, so the container's height settles the size of
    // all rows above it.
    activate(submit.bottomAnchor().constraintEqualToAnchor(container.bottomAnchor()));
    activate(submit.centerXAnchor().constraintEqualToAnchor(container.centerXAnchor()));
    if (rowHeight != nullptr) {
        // The submit key is two rows high: rows 40 points tall give an 80-point key.
        activate(submit.heightAnchor().constraintEqualToAnchorWithMultiplier(rowHeight->heightAnchor(), 2.0));
    }
}

} // namespace pads
