/*
 * Builds a fixed four-row keypad in the constructor. Tables of titles, font sizes, colours and
 * width ratios drive makeKeyButtons. Each row's keys go into their own row view laid out by
 * layoutKeys; the row views are stacked in an inner container by layoutRows, and that container is
 * pinned to every edge of the pad. Each key sends keyPressedAction with no target, and the handler
 * registered for it forwards the sender to the delegate. The only state kept is the delegate
 * pointer.
 */
#include "pads/UniversalNumericPadView.h"

#include "algebra/Vocabulary.h"
#include "display/drawing/TextFitting.h"
#include "pads/CellButtons.h"
#include "platform/text/Font.h"

namespace pads {

using platform::Button;
using platform::Color;
using platform::View;

// Delegates to the frame constructor with an empty frame, so both constructors build identical
// keys.
UniversalNumericPadView::UniversalNumericPadView() : UniversalNumericPadView(platform::Rect{}) {}

UniversalNumericPadView::UniversalNumericPadView(platform::Rect frame) : View(frame) {
    registerAction(keyPressedAction, [this](platform::Object* sender) { keyPressed(sender); });
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setBackgroundColor(Color::clearColor());

    auto container = std::make_unique<View>();
    container->setTranslatesAutoresizingMaskIntoConstraints(false);
    container->setBackgroundColor(Color::clearColor());

    const double base = display::screenFontSize();
    const auto s = static_cast<float>(base);
    // Only the submit key uses this enlarged size, the base size times the layout scale factor.
    const auto e = static_cast<float>(base * algebra::kLayOut::scaleFactor);
    const Color keyColor = Color::lightGrayColor();

    const std::vector<std::vector<std::string>> titles = {
        {"7", "8", "9", "+/-"}, {"4", "5", "6", "C"}, {"1", "2", "3", "DEL"}, {"0", ".", "🤔"}};
    // These tables must be at least as long as titles in every row, since makeKeyButtons indexes
    // them with the same i and j.
    const std::vector<std::vector<float>> fontSizes = {{s, s, s, s}, {s, s, s, s}, {s, s, s, s}, {s, s, e}};
    const std::vector<std::vector<Color>> colors = {{keyColor, keyColor, keyColor, keyColor},
                                                    {keyColor, keyColor, keyColor, keyColor},
                                                    {keyColor, keyColor, keyColor, keyColor},
                                                    {keyColor, keyColor, keyColor}};
    // Widths are ratios to the first key of each row. In the last row "0" is one unit and "." and
    // "🤔" half a unit each, so in a row W points wide with two 1-point gaps, "0" is (W - 2) / 2
    // points wide.
    const std::vector<std::vector<float>> widths = {
        {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 0.5f, 0.5f}};

    auto keys = makeKeyButtons(titles, fontSizes, colors, keyPressedAction);

    std::vector<View*> rowViews;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        auto row = std::make_unique<View>();
        row->setTranslatesAutoresizingMaskIntoConstraints(false);
        std::vector<Button*> rowKeys;
        for (auto& key : keys[i]) {
            // Each key moves into its row view; addSubview returns the pointer kept for layout,
            // leaving the entries of keys empty.
            rowKeys.push_back(row->addSubview(std::move(key)));
        }
        layoutKeys(rowKeys, widths[i], *row);
        rowViews.push_back(container->addSubview(std::move(row)));
    }

    View* containerView = addSubview(std::move(container));
    // Rows are stacked only after the container holds all of them, because each row's constraints
    // refer to its neighbours.
    layoutRows(rowViews, *containerView);

    // Pinning the container to all four edges lets the keypad's own size decide the size of every
    // row and key.
    containerView->topAnchor().constraintEqualToAnchor(topAnchor(), 0)->setActive(true);
    containerView->bottomAnchor().constraintEqualToAnchor(bottomAnchor(), 0)->setActive(true);
    containerView->leadingAnchor().constraintEqualToAnchor(leadingAnchor(), 0)->setActive(true);
    containerView->trailingAnchor().constraintEqualToAnchor(trailingAnchor(), 0)->setActive(true);
}

void UniversalNumericPadView::keyPressed(platform::Object* sender) {
    if (delegate_ != nullptr) {
        delegate_->keyPressed(sender);
    }
}

std::vector<std::vector<std::unique_ptr<Button>>> UniversalNumericPadView::makeKeyButtons(
    const std::vector<std::vector<std::string>>& titles, const std::vector<std::vector<float>>& fontSizes,
    const std::vector<std::vector<Color>>& colors, const std::string& action) {
    std::vector<std::vector<std::unique_ptr<Button>>> rows;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        auto& row = rows.emplace_back();
        for (std::size_t j = 0; j < titles[i].size(); ++j) {
            auto key = Button::buttonWithType(platform::ButtonType::system);
            key->setTitle(titles[i][j], platform::ControlStates::normal);
            // When the title label is absent the font is not set and the key keeps its default
            // font.
            if (platform::Label* titleLabel = key->titleLabel()) {
                titleLabel->setFont(platform::Font::systemFont(fontSizes[i][j]));
            }
            key->setTranslatesAutoresizingMaskIntoConstraints(false);
            key->setBackgroundColor(colors[i][j]);
            key->setTitleColor(Color::blackColor(), platform::ControlStates::normal);
            // A null target with the action name sends the press up the responder chain to a view
            // handling keyPressedAction, such as this keypad.
            key->addTarget(nullptr, action, platform::ControlEvent::touchUpInside);
            row.push_back(std::move(key));
        }
    }
    return rows;
}

void UniversalNumericPadView::layoutRows(const std::vector<View*>& rows, View& container) {
    // With no rows there is nothing to stack, and rows.size() - 1 is never computed on zero.
    if (rows.empty()) {
        return;
    }
    const std::size_t last = rows.size() - 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        View& row = *rows[i];
        if (i == 0) {
            row.topAnchor().constraintEqualToAnchor(container.topAnchor(), 0)->setActive(true);
        } else {
            // Each gap is written twice, as top-to-previous-bottom plus 1 and as
            // bottom-to-next-top minus 1; both describe the same 1-point gap.
            row.topAnchor().constraintEqualToAnchor(rows[i - 1]->bottomAnchor(), 1)->setActive(true);
        }
        if (i == last) {
            row.bottomAnchor().constraintEqualToAnchor(container.bottomAnchor(), 0)->setActive(true);
        } else {
            row.bottomAnchor().constraintEqualToAnchor(rows[i + 1]->topAnchor(), -1)->setActive(true);
        }
        row.leadingAnchor().constraintEqualToAnchor(container.leadingAnchor())->setActive(true);
        row.trailingAnchor().constraintEqualToAnchor(container.trailingAnchor())->setActive(true);
        // Every row matches the first in height: four rows in a container H points tall get (H -
        // 3) / 4 each.
        row.heightAnchor().constraintEqualToAnchor(rows[0]->heightAnchor())->setActive(true);
    }
}

void UniversalNumericPadView::layoutKeys(const std::vector<Button*>& keys, const std::vector<float>& widths,
                                         View& row) {
    // An empty row gets no constraints, and keys.size() - 1 is never computed on zero.
    if (keys.empty()) {
        return;
    }
    const std::size_t last = keys.size() - 1;
    for (std::size_t j = 0; j < keys.size(); ++j) {
        Button& key = *keys[j];
        key.topAnchor().constraintEqualToAnchor(row.topAnchor(), 0)->setActive(true);
        key.bottomAnchor().constraintEqualToAnchor(row.bottomAnchor(), 0)->setActive(true);
        if (j == 0) {
            key.leadingAnchor().constraintEqualToAnchor(row.leadingAnchor(), 0)->setActive(true);
        } else {
            key.leadingAnchor().constraintEqualToAnchor(keys[j - 1]->trailingAnchor(), 1)->setActive(true);
        }
        if (j == last) {
            key.trailingAnchor().constraintEqualToAnchor(row.trailingAnchor(), 0)->setActive(true);
        } else {
            key.trailingAnchor().constraintEqualToAnchor(keys[j + 1]->leadingAnchor(), -1)->setActive(true);
        }
        // A missing width entry counts as 1, the first key's width; in a four-key row W points
        // wide, each key is (W - 3) / 4.
        const double multiplier = j < widths.size() ? static_cast<double>(widths[j]) : 1.0;
        key.widthAnchor()
            .constraintEqualToAnchorWithMultiplier(keys[0]->widthAnchor(), multiplier)
            ->setActive(true);
    }
}

} // namespace pads
