/*
 * Builds the entry grid. For each non-empty list it makes key rows and matching face rows, appends
 * them in the fixed order multi-line, options, inputs, polynomials, fractions, adds the keys and
 * then the faces as subviews, and ties everything with constraints. Because fractions come last,
 * layoutGrid can treat the trailing fractions.size() rows as fraction rows.
 */
#include "pads/UniversalIntegerIOView.h"

#include "display/drawing/TextFitting.h"
#include "pads/GridEdges.h"
#include "pads/SelectionMarks.h"
#include "platform/text/Font.h"

#include <algorithm>

namespace pads {

using algebra::Tag;
using platform::Button;
using platform::Color;
using platform::Label;
using platform::View;

namespace {

// The faces of one list of the entry grid, each made by UniversalIntegerIOView::makeLabel.
template <class Chosen>
OwnedLabelRows makeEntryFaces(const EntryList& list, Tag kind, float fontSize, Chosen isChosen) {
    // Only the face builder is fixed here: every face is a makeLabel label in the shared font
    // size, with the text, tag and background passed to the builder.
    return makeFaces(list, kind, isChosen,
                     [fontSize](const std::string& text, std::int64_t tag, Color background) {
                         return UniversalIntegerIOView::makeLabel(text, tag, background, fontSize);
                     });
}

// A face lies exactly over its key; a key without a face is left alone.
void coverButton(Label* label, Button& button) {
    // labelAt gives nullptr for indices outside the face rows; such a key simply gets no face.
    if (label != nullptr) {
        coverKey(*label, button);
    }
}

Label* labelAt(const LabelRows& labels, std::size_t r, std::size_t c, std::size_t v) {
    if (r < labels.size() && c < labels[r].size() && v < labels[r][c].size()) {
        return labels[r][c][v];
    }
    return nullptr;
}

} // namespace

UniversalIntegerIOView::UniversalIntegerIOView(const EntryPadLists& lists, platform::Rect frame)
    : View(frame) {
    // The members unpack in EntryPadLists order; the grid does not use the prompt texts.
    const auto& [texts, inputs, polynomials, fractions, options, optionsSelections, multiLine] = lists;
    (void)texts;
    // Registers keyPressed as this view's handler for keyPressedAction, the action the
    // order-marker keys below are made with.
    registerAction(keyPressedAction, [this](platform::Object* sender) { keyPressed(sender); });
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setBackgroundColor(Color::clearColor());

    const auto s = static_cast<float>(display::screenFontSize());
    OwnedButtonRows buttons;
    OwnedLabelRows labels;

    // An empty list adds nothing, so each list's rows follow directly after those of the lists
    // appended before it.
    if (!multiLine.empty()) {
        appendRows(buttons, makeKeyLines(multiLine, "M", Tag::multi_line, s));
        appendRows(labels, makeEntryFaces(multiLine, Tag::multi_line, s, isFirstValue));
    }
    if (!options.empty()) {
        appendRows(buttons, makeKeyLines(options, "O", Tag::option, s));
        // A value starts chosen when its index equals the cell's start index. With
        // optionsSelections {{2}}, value 2 of row 0, cell 0 starts green; an empty list starts
        // every cell at value 0.
        appendRows(labels,
                   makeEntryFaces(options, Tag::option, s, [&](std::size_t i, std::size_t j, std::size_t k) {
                       // Through `lists`: a lambda may not capture a structured binding before clang 16.
                       return toInt(k) == chosenOptionIndex(lists.optionsSelections, i, j);
                   }));
    }
    if (!inputs.empty()) {
        appendRows(buttons, makeKeyLines(inputs, "I", Tag::input, s));
        appendRows(labels, makeEntryFaces(inputs, Tag::input, s, isFirstValue));
    }
    if (!polynomials.empty()) {
        auto keys = makeKeyLines(polynomials, "P", Tag::polynomial, s);
        auto faces = makeEntryFaces(polynomials, Tag::polynomial, s, isFirstValue);
        // Each polynomial cell ends with its order marker, at the value index after its values.
        for (std::size_t i = 0; i < polynomials.size(); ++i) {
            for (std::size_t j = 0; j < polynomials[i].size(); ++j) {
                // The marker's value index is the cell's value count: a cell of three values gets
                // its marker at index 3, right after value 2.
                const auto tag =
                    algebra::viewTag(toInt(i), toInt(j), toInt(polynomials[i][j].size()), Tag::polynomial);
                keys[i][j].push_back(
                    makeButton("P_option" + std::to_string(tag), Color::clearColor(), keyPressedAction, s));
                faces[i][j].push_back(makeLabel("➘", tag, Color::cyanColor(), s));
            }
        }
        appendRows(buttons, std::move(keys));
        appendRows(labels, std::move(faces));
    }
    if (!fractions.empty()) {
        // Fraction rows must be appended last, because layoutGrid lays out only the final
        // fractions.size() rows as fractions.
        appendRows(buttons, makeKeyLines(fractions, "F", Tag::fraction, s));
        appendRows(labels, makeEntryFaces(fractions, Tag::fraction, s, isFirstValue));
    }

    // Keys first, faces after them: every face lies over its key.
    const ButtonRows addedButtons = addSubviewsInOrder(*this, std::move(buttons));
    const LabelRows addedLabels = addSubviewsInOrder(*this, std::move(labels));
    layoutGrid(addedButtons, addedLabels, toInt(fractions.size()), *this);
}

void UniversalIntegerIOView::keyPressed(platform::Object* sender) {
    if (delegate_ != nullptr) {
        delegate_->keyPressed(sender);
    }
}

std::unique_ptr<Label> UniversalIntegerIOView::makeLabel(const std::string& text, std::int64_t tag,
                                                         const Color& background, float fontSize) {
    auto label = std::make_unique<Label>();
    label->setFont(platform::Font::systemFont(fontSize, 0.1));
    label->setTextColor(Color::blackColor());
    label->setBackgroundColor(background);
    label->setTextAlignment(platform::TextAlignment::center);
    label->setAdjustsFontSizeToFitWidth(true);
    label->setBaselineAdjustment(platform::BaselineAdjustment::alignBaselines);
    label->setNumberOfLines(1);
    label->setText(text);
    // The tag is how labelWithTag finds this face later.
    label->setTag(tag);
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    return label;
}

void UniversalIntegerIOView::layoutGrid(const ButtonRows& buttons, const LabelRows& labels,
                                        std::int64_t fractionRows, View& view) {
    const std::size_t rowCount = buttons.size();
    // A fraction count outside 0..rowCount is clamped: 7 with 4 rows gives 4 fraction rows and no
    // ordinary ones, and a negative count gives 0.
    const std::size_t fractionCount =
        static_cast<std::size_t>(std::clamp<std::int64_t>(fractionRows, 0, toInt(rowCount)));
    const std::size_t ordinaryCount = rowCount - fractionCount;
    // A line with no line of values below it ends exactly at the view's bottom, with no gap.
    const GridEdges grid(buttons, view, view.bottomAnchor(), 0);

    // Every ordinary row takes the height of the first value of the first ordinary row.
    Button* heightReference = nullptr;
    // Empty leading ordinary rows are skipped, and the first row with a value supplies the
    // reference; if there is no such row, the pointer stays null.
    for (std::size_t r = 0; r < ordinaryCount && heightReference == nullptr; ++r) {
        heightReference = grid.lineFirst(r);
    }

    // Ordinary rows: every value one box, side by side.
    if (heightReference != nullptr) {
        for (std::size_t r = 0; r < ordinaryCount; ++r) {
            grid.layoutValueLine(r, labels, *heightReference);
        }
    }

    // Fraction rows: a cell of two values is a numerator over a denominator; a cell of three is a
    // whole part beside a numerator over a denominator. Other cells get no constraint here.
    for (std::size_t r = ordinaryCount; r < rowCount; ++r) {
        // This is the line's first value, whose width every fraction part in the line matches.
        Button* first = grid.lineFirst(r);
        for (std::size_t c = 0; c < buttons[r].size(); ++c) {
            const auto& cell = buttons[r][c];
            if (cell.size() == 2) {
                Button& numerator = *cell[0];
                Button& denominator = *cell[1];
                // The numerator sits on top, 5 points above the denominator. The pair shares the
                // cell's leading and trailing edges, and GridEdges sets the gaps to the lines
                // above and below.
                grid.tieTop(numerator, r);
                activate(numerator.bottomAnchor().constraintEqualToAnchor(denominator.topAnchor(), -5));
                grid.tieCellLeading(numerator, r, c);
                grid.tieCellTrailing(numerator, r, c);
                coverButton(labelAt(labels, r, c, 0), numerator);
                activate(denominator.topAnchor().constraintEqualToAnchor(numerator.bottomAnchor(), 5));
                grid.tieBottom(denominator, r);
                activate(denominator.leadingAnchor().constraintEqualToAnchor(numerator.leadingAnchor()));
                activate(denominator.trailingAnchor().constraintEqualToAnchor(numerator.trailingAnchor()));
                coverButton(labelAt(labels, r, c, 1), denominator);
                activate(numerator.widthAnchor().constraintEqualToAnchor(first->widthAnchor()));
                activate(denominator.widthAnchor().constraintEqualToAnchor(numerator.widthAnchor()));
                activate(numerator.heightAnchor().constraintEqualToAnchor(denominator.heightAnchor()));
                if (heightReference != nullptr) {
                    // The line's first value is one reference high. If this is the line's first
                    // cell, its numerator is `first`, so with a 40-point reference the cell stands
                    // 40 + 5 + 40 = 85 points.
                    activate(first->heightAnchor().constraintEqualToAnchor(heightReference->heightAnchor()));
                }
            } else if (cell.size() == 3) {
                Button& whole = *cell[0];
                Button& numerator = *cell[1];
                Button& denominator = *cell[2];
                // The whole part spans the line's height and sits 5 points before the numerator.
                // The numerator and denominator stack 5 points apart, between the whole part's top
                // and bottom.
                grid.tieTop(whole, r);
                grid.tieBottom(whole, r);
                grid.tieCellLeading(whole, r, c);
                activate(whole.trailingAnchor().constraintEqualToAnchor(numerator.leadingAnchor(), -5));
                coverButton(labelAt(labels, r, c, 0), whole);
                activate(numerator.topAnchor().constraintEqualToAnchor(whole.topAnchor()));
                activate(numerator.bottomAnchor().constraintEqualToAnchor(denominator.topAnchor(), -5));
                activate(numerator.leadingAnchor().constraintEqualToAnchor(whole.trailingAnchor(), 5));
                grid.tieCellTrailing(numerator, r, c);
                coverButton(labelAt(labels, r, c, 1), numerator);
                activate(denominator.topAnchor().constraintEqualToAnchor(numerator.bottomAnchor(), 5));
                activate(denominator.bottomAnchor().constraintEqualToAnchor(whole.bottomAnchor()));
                activate(denominator.leadingAnchor().constraintEqualToAnchor(numerator.leadingAnchor()));
                activate(denominator.trailingAnchor().constraintEqualToAnchor(numerator.trailingAnchor()));
                coverButton(labelAt(labels, r, c, 2), denominator);
                activate(whole.widthAnchor().constraintEqualToAnchor(first->widthAnchor()));
                activate(numerator.widthAnchor().constraintEqualToAnchor(whole.widthAnchor()));
                activate(numerator.heightAnchor().constraintEqualToAnchor(denominator.heightAnchor()));
                if (heightReference != nullptr) {
                    // Here the first value is twice the reference height. If it is this cell's
                    // whole part, a 40-point reference gives 80 points, and the numerator and
                    // denominator split the rest: (80 - 5) / 2 = 37.5 points each.
                    activate(first->heightAnchor().constraintEqualToAnchorWithMultiplier(
                        heightReference->heightAnchor(), 2.0));
                }
            }
        }
    }
}

} // namespace pads
