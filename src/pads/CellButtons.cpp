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
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    button->setBackgroundColor(background);
    button->setTitleColor(platform::Color::blackColor(), platform::ControlStates::normal);
    button->addTarget(nullptr, action, platform::ControlEvent::touchUpInside);
    return button;
}

OwnedButtonRows makeKeyLines(const EntryList& section, const std::string& letter, algebra::Tag kind,
                             float fontSize) {
    OwnedButtonRows lines;
    lines.reserve(section.size());
    for (std::size_t i = 0; i < section.size(); ++i) {
        auto& line = lines.emplace_back();
        for (std::size_t j = 0; j < section[i].size(); ++j) {
            auto& cell = line.emplace_back();
            for (std::size_t k = 0; k < section[i][j].size(); ++k) {
                const auto tag = algebra::viewTag(static_cast<std::int64_t>(i), static_cast<std::int64_t>(j),
                                                  static_cast<std::int64_t>(k), kind);
                cell.push_back(makeButton(letter + std::to_string(tag), platform::Color::clearColor(),
                                          keyPressedAction, fontSize));
            }
        }
    }
    return lines;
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
