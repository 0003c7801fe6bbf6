#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Label.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// The kinds of button; the values are those the screens pass (the system kind is 1).
enum class ButtonType { custom = 0, system = 1 };

// A control that shows a title and sends its actions when tapped.
//
// Titles and title colours are kept per state; a state without its own falls back to the
// normal state's. The title is drawn by titleLabel(), a label that is not a subview: set
// its font, shrinking and alignment there. The button's natural size is its title's.
class Button : public Control {
public:
    static std::unique_ptr<Button> buttonWithType(ButtonType type);
    explicit Button(ButtonType type = ButtonType::custom, Rect frame = {});
    ~Button() override;

    ButtonType buttonType() const { return type_; }

    void setTitle(std::optional<std::string> title, ControlState state = ControlStates::normal);
    // The title set for exactly that state.
    std::optional<std::string> titleForState(ControlState state) const;
    // The title shown now: the current state's, else the normal state's.
    std::optional<std::string> currentTitle() const;

    void setTitleColor(std::optional<Color> color, ControlState state = ControlStates::normal);
    std::optional<Color> titleColorForState(ControlState state) const;
    // The current state's title colour, else the normal state's, else the kind's default
    // (the system blue for system buttons, white for custom ones).
    Color currentTitleColor() const;

    // Always present.
    Label* titleLabel() const;

    Size intrinsicContentSize() const override;

protected:
    void drawRect(const Rect& rect) override;
    void stateChanged() override;

private:
    class TitleLabel;
    void updateTitleLabel();

    ButtonType type_;
    std::map<ControlState, std::string> titles_;
    std::map<ControlState, Color> titleColors_;
    std::unique_ptr<TitleLabel> titleLabel_;
};

} // namespace platform
