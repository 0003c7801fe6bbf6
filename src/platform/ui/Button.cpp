/*
 * Keeps a button's titles and title colours in per-state maps and copies the ones that apply now
 * into a private title label. Every map change that really alters a map reruns updateTitleLabel,
 * and so does every state change. The label in turn forwards redraws and size invalidations to the
 * button, which draws and sizes itself through the label.
 */
#include "platform/ui/Button.h"

namespace platform {

namespace {

// The colour a system button's title has when nothing else is asked for.
Color systemTint() {
    return Color::rgba(0, 122.0 / 255.0, 1);
}

// Stores the value for the state, or with nothing forgets it; answers whether anything changed.
template <class V>
bool storeForState(std::map<ControlState, V>& values, std::optional<V> value, ControlState state) {
    // Returns false when forgetting an entry that is absent or when storing an equal value, so the
    // callers skip relabelling.
    auto found = values.find(state);
    if (!value) {
        if (found == values.end()) {
            return false;
        }
        values.erase(found);
        return true;
    }
    if (found != values.end() && found->second == *value) {
        return false;
    }
    values[state] = std::move(*value);
    return true;
}

template <class V>
std::optional<V> valueForState(const std::map<ControlState, V>& values, ControlState state) {
    auto found = values.find(state);
    if (found == values.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace

// The button's title label: it lives outside the view tree, so it tells its button when
// something drawn or measured has changed.
class Button::TitleLabel : public Label {
public:
    explicit TitleLabel(Button& button) : button_(button) {
        setTextAlignment(TextAlignment::center);
        setBaselineAdjustment(BaselineAdjustment::alignCenters);
    }
    void setNeedsDisplay() override {
        Label::setNeedsDisplay();
        button_.setNeedsDisplay();
    }
    // Forwards to the button instead of invalidating the label itself, because the button's
    // intrinsic size is the label's.
    void invalidateIntrinsicContentSize() override { button_.invalidateIntrinsicContentSize(); }

private:
    Button& button_;
};

std::unique_ptr<Button> Button::buttonWithType(ButtonType type) {
    return std::make_unique<Button>(type);
}

// titleLabel_ is declared after type_ and the maps, so they exist when it is built. The body then
// labels it from the still-empty maps, which gives no title and the type's default colour.
Button::Button(ButtonType type, Rect frame)
    : Control(frame), type_(type), titleLabel_(std::make_unique<TitleLabel>(*this)) {
    titleLabel_->setFont(Font::systemFont(15));
    updateTitleLabel();
}

Button::~Button() = default;

void Button::setTitle(std::optional<std::string> title, ControlState state) {
    if (storeForState(titles_, std::move(title), state)) {
        updateTitleLabel();
    }
}

std::optional<std::string> Button::titleForState(ControlState state) const {
    return valueForState(titles_, state);
}

std::optional<std::string> Button::currentTitle() const {
    // State bits form exact map keys: a title set only for highlighted is not used while the
    // button is both highlighted and selected (5), and that state falls back to normal.
    if (auto title = titleForState(state())) {
        return title;
    }
    return titleForState(ControlStates::normal);
}

void Button::setTitleColor(std::optional<Color> color, ControlState state) {
    if (storeForState(titleColors_, std::move(color), state)) {
        updateTitleLabel();
    }
}

std::optional<Color> Button::titleColorForState(ControlState state) const {
    return valueForState(titleColors_, state);
}

Color Button::currentTitleColor() const {
    if (auto color = titleColorForState(state())) {
        return *color;
    }
    if (auto color = titleColorForState(ControlStates::normal)) {
        return *color;
    }
    return type_ == ButtonType::system ? systemTint() : Color::whiteColor();
}

Label* Button::titleLabel() const {
    return titleLabel_.get();
}

Size Button::intrinsicContentSize() const {
    return titleLabel_->intrinsicContentSize();
}

void Button::drawRect(const Rect& rect) {
    titleLabel_->drawTextInRect(rect);
}

void Button::stateChanged() {
    // Control's version requests a redraw before the label is refreshed.
    Control::stateChanged();
    updateTitleLabel();
}

void Button::updateTitleLabel() {
    titleLabel_->setText(currentTitle());
    titleLabel_->setTextColor(currentTitleColor());
}

} // namespace platform
