/*
 * Builds the keys of a cell grid and ties faces to them. makeButton sets up one system button.
 * makeKeyLines uses makeValueViews to give every value of a section a clear key titled with its
 * letter and view tag. lineFirst finds a line's leading key for vertical ties, and coverKey pins a
 * face over its key.
 */
#include "pads/CellButtons.h"

#include "platform/text/Font.h"

namespace pads {

std::unique_ptr<platform::Button> makeButton(const std::string& title, const platform::Color& background,
                                             const std::string& action, float fontSize) {
    auto button = platform::Button::buttonWithType(platform::ButtonType::system);
    button->setTitle(title, platform::ControlStates::normal);
    if (platform::Label* titleLabel = button->titleLabel()) {
        titleLabel->setFont(platform::Font::systemFont(fontSize));
        titleLabel->setAdjustsFontSizeToFitWidth(true);
    }
    // Keys are placed only by constraints (coverKey and the grid's edge ties), so autoresizing
    // must not add constraints of its own.
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    button->setBackgroundColor(background);
    button->setTitleColor(platform::Color::blackColor(), platform::ControlStates::normal);
    button->addTarget(nullptr, action, platform::ControlEvent::touchUpInside);
    return button;
}

OwnedButtonRows makeKeyLines(const EntryList& section, const std::string& letter, algebra::Tag kind,
                             float fontSize) {
    return makeValueViews<platform::Button>(
        section, kind, [&](const std::string&, std::int64_t tag, std::size_t, std::size_t, std::size_t) {
            // The value's text is ignored: with letter "I" and a tag of 1025 the title is "I1025",
            // which keyPressed reads back with tagAfter(key, 1).
            return makeButton(letter + std::to_string(tag), platform::Color::clearColor(), keyPressedAction,
                              fontSize);
        });
}

platform::Button* lineFirst(const ButtonRows& buttons, std::size_t i) {
    for (const auto& cell : buttons[i]) {
        if (!cell.empty()) {
            return cell.front();
        }
    }
    return nullptr;
}

void coverKey(platform::Label& face, platform::Button& key) {
    activate(face.topAnchor().constraintEqualToAnchor(key.topAnchor()));
    activate(face.bottomAnchor().constraintEqualToAnchor(key.bottomAnchor()));
    activate(face.leadingAnchor().constraintEqualToAnchor(key.leadingAnchor()));
    activate(face.trailingAnchor().constraintEqualToAnchor(key.trailingAnchor()));
}

} // namespace pads
