#include "pads/UniversalIntegerPracticeIOView.h"

#include "display/TextFitting.h"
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

void activate(const platform::ConstraintHandle& constraint) {
    constraint->setActive(true);
}

std::int64_t toInt(std::size_t n) {
    return static_cast<std::int64_t>(n);
}

template <class Chosen>
OwnedLabelRows makeFaces(const EntryList& section, Tag kind, float fontSize, Chosen isChosen) {
    OwnedLabelRows lines;
    for (std::size_t i = 0; i < section.size(); ++i) {
        auto& line = lines.emplace_back();
        for (std::size_t j = 0; j < section[i].size(); ++j) {
            auto& cell = line.emplace_back();
            for (std::size_t k = 0; k < section[i][j].size(); ++k) {
                const Color background = isChosen(i, j, k) ? Color::greenColor() : Color::whiteColor();
                cell.push_back(UniversalIntegerPracticeIOView::makeAttributedLabel(
                    AttributedString(section[i][j][k]), algebra::viewTag(toInt(i), toInt(j), toInt(k), kind),
                    background, fontSize));
            }
        }
    }
    return lines;
}

template <class T> void appendLines(ViewRows<T>& to, ViewRows<T>&& from) {
    for (auto& line : from) {
        to.push_back(std::move(line));
    }
}

Button* lineFirst(const ButtonRows& buttons, std::size_t i) {
    for (const auto& cell : buttons[i]) {
        if (!cell.empty()) {
            return cell.front();
        }
    }
    return nullptr;
}

} // namespace

UniversalIntegerPracticeIOView::UniversalIntegerPracticeIOView(const EntryList& multiLine,
                                                               const EntryList& options,
                                                               const IndexLists& optionsSelections,
                                                               const std::vector<std::string>& levels,
                                                               const std::vector<AttributedString>& examples,
                                                               platform::Rect frame)
    : View(frame) {
    registerAction(keyPressedAction, [this](platform::Object* sender) { keyPressed(sender); });
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setBackgroundColor(Color::clearColor());

    const auto s = static_cast<float>(display::screenFontSize());
    OwnedButtonRows buttons;
    OwnedLabelRows labels;

    if (!multiLine.empty()) {
        appendLines(buttons, makeKeyLines(multiLine, "M", Tag::multi_line, s));
        appendLines(labels,
                    makeFaces(multiLine, Tag::multi_line, s, [](std::size_t i, std::size_t j, std::size_t k) {
                        return i == 0 && j == 0 && k == 0;
                    }));
    }
    if (!options.empty()) {
        appendLines(buttons, makeKeyLines(options, "O", Tag::option, s));
        appendLines(labels,
                    makeFaces(options, Tag::option, s, [&](std::size_t i, std::size_t j, std::size_t k) {
                        return toInt(k) == chosenOptionIndex(optionsSelections, i, j);
                    }));
    }
    if (!levels.empty()) {
        // The levels are one line of one cell.
        const EntryList levelLine = {{levels}};
        appendLines(buttons, makeKeyLines(levelLine, "L", Tag::level, s));
        appendLines(labels, makeFaces(levelLine, Tag::level, s,
                                      [](std::size_t, std::size_t, std::size_t k) { return k == 0; }));
    }

    // Keys first, faces after them: every face lies over its key.
    const ButtonRows addedButtons = addSubviewsInOrder(*this, std::move(buttons));
    const LabelRows addedLabels = addSubviewsInOrder(*this, std::move(labels));

    std::vector<std::unique_ptr<Label>> exampleLabels;
    for (std::size_t k = 0; k < examples.size(); ++k) {
        exampleLabels.push_back(makeAttributedLabel(
            examples[k], algebra::viewTag(0, 0, toInt(k), Tag::example), Color::whiteColor(), s));
    }
    std::vector<Label*> addedExamples;
    for (auto& label : exampleLabels) {
        addedExamples.push_back(addSubview(std::move(label)));
    }

    Button* submit = addSubview(makeButton("🤔", Color::clearColor(), keyPressedAction, 120));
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
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (lineFirst(buttons, i) != nullptr) {
            lines.push_back(i);
        }
    }
    // Every row is as high as the first value of the first line (or, without lines, the first example).
    View* rowHeight = nullptr;
    if (!lines.empty()) {
        rowHeight = lineFirst(buttons, lines.front());
    } else if (!examples.empty()) {
        rowHeight = examples.front();
    }

    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::size_t i = lines[n];
        Button* first = lineFirst(buttons, i);
        Button* above = n > 0 ? lineFirst(buttons, lines[n - 1]) : nullptr;
        Button* below = n + 1 < lines.size() ? lineFirst(buttons, lines[n + 1]) : nullptr;
        // The cells of the line that hold values, in order.
        std::vector<std::size_t> cells;
        for (std::size_t j = 0; j < buttons[i].size(); ++j) {
            if (!buttons[i][j].empty()) {
                cells.push_back(j);
            }
        }
        for (std::size_t m = 0; m < cells.size(); ++m) {
            const auto& cell = buttons[i][cells[m]];
            for (std::size_t k = 0; k < cell.size(); ++k) {
                Button& b = *cell[k];
                if (above != nullptr) {
                    activate(b.topAnchor().constraintEqualToAnchor(above->bottomAnchor(), 5));
                } else {
                    activate(b.topAnchor().constraintEqualToAnchor(container.topAnchor()));
                }
                if (below != nullptr) {
                    activate(b.bottomAnchor().constraintEqualToAnchor(below->topAnchor(), -5));
                } else if (!examples.empty()) {
                    activate(b.bottomAnchor().constraintEqualToAnchor(examples.front()->topAnchor(), -10));
                } else {
                    activate(b.bottomAnchor().constraintEqualToAnchor(submit.topAnchor(), -10));
                }
                if (k > 0) {
                    activate(b.leadingAnchor().constraintEqualToAnchor(cell[k - 1]->trailingAnchor(), 5));
                } else if (m > 0) {
                    activate(b.leadingAnchor().constraintEqualToAnchor(
                        buttons[i][cells[m - 1]].back()->trailingAnchor(), 10));
                } else {
                    activate(b.leadingAnchor().constraintEqualToAnchor(container.leadingAnchor()));
                }
                if (k + 1 < cell.size()) {
                    activate(b.trailingAnchor().constraintEqualToAnchor(cell[k + 1]->leadingAnchor(), -5));
                } else if (m + 1 < cells.size()) {
                    activate(b.trailingAnchor().constraintEqualToAnchor(
                        buttons[i][cells[m + 1]].front()->leadingAnchor(), -10));
                } else {
                    activate(b.trailingAnchor().constraintEqualToAnchor(container.trailingAnchor()));
                }
                activate(b.widthAnchor().constraintEqualToAnchor(first->widthAnchor()));
                activate(b.heightAnchor().constraintEqualToAnchor(rowHeight->heightAnchor()));
                const std::size_t j = cells[m];
                if (i < labels.size() && j < labels[i].size() && k < labels[i][j].size()) {
                    Label& face = *labels[i][j][k];
                    activate(face.topAnchor().constraintEqualToAnchor(b.topAnchor()));
                    activate(face.bottomAnchor().constraintEqualToAnchor(b.bottomAnchor()));
                    activate(face.leadingAnchor().constraintEqualToAnchor(b.leadingAnchor()));
                    activate(face.trailingAnchor().constraintEqualToAnchor(b.trailingAnchor()));
                }
            }
        }
    }

    Button* lastLine = lines.empty() ? nullptr : lineFirst(buttons, lines.back());
    for (std::size_t k = 0; k < examples.size(); ++k) {
        Label& example = *examples[k];
        if (k > 0) {
            activate(example.topAnchor().constraintEqualToAnchor(examples[k - 1]->bottomAnchor(), 5));
        } else if (lastLine != nullptr) {
            activate(example.topAnchor().constraintEqualToAnchor(lastLine->bottomAnchor(), 10));
        } else {
            activate(example.topAnchor().constraintEqualToAnchor(container.topAnchor()));
        }
        if (k + 1 < examples.size()) {
            activate(example.bottomAnchor().constraintEqualToAnchor(examples[k + 1]->topAnchor(), -5));
        } else {
            activate(example.bottomAnchor().constraintEqualToAnchor(submit.topAnchor(), -5));
        }
        activate(example.leadingAnchor().constraintEqualToAnchor(container.leadingAnchor()));
        activate(example.trailingAnchor().constraintEqualToAnchor(container.trailingAnchor()));
        if (rowHeight != &example) {
            activate(example.heightAnchor().constraintEqualToAnchor(rowHeight->heightAnchor()));
        }
    }

    if (!examples.empty()) {
        activate(submit.topAnchor().constraintEqualToAnchor(examples.back()->bottomAnchor(), 5));
    } else if (lastLine != nullptr) {
        activate(submit.topAnchor().constraintEqualToAnchor(lastLine->bottomAnchor(), 10));
    } else {
        activate(submit.topAnchor().constraintEqualToAnchor(container.topAnchor()));
    }
    activate(submit.bottomAnchor().constraintEqualToAnchor(container.bottomAnchor()));
    activate(submit.centerXAnchor().constraintEqualToAnchor(container.centerXAnchor()));
    if (rowHeight != nullptr) {
        activate(submit.heightAnchor().constraintEqualToAnchorWithMultiplier(rowHeight->heightAnchor(), 2.0));
    }
}

} // namespace pads
