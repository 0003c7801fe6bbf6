#pragma once

#include "platform/ui/View.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The moments of a touch that a control reports to its targets; the values are those
// the screens pass (touch-up-inside is 64).
using ControlEvents = std::uint32_t;
namespace ControlEvent {
inline constexpr ControlEvents touchDown = 1u << 0;
inline constexpr ControlEvents touchUpInside = 1u << 6;
inline constexpr ControlEvents touchUpOutside = 1u << 7;
inline constexpr ControlEvents touchCancel = 1u << 8;
inline constexpr ControlEvents allTouchEvents = 0x0FFFu;
} // namespace ControlEvent

// The states a control's look depends on; they combine as bits (normal is 0).
using ControlState = std::uint32_t;
namespace ControlStates {
inline constexpr ControlState normal = 0;
inline constexpr ControlState highlighted = 1u << 0;
inline constexpr ControlState disabled = 1u << 1;
inline constexpr ControlState selected = 1u << 2;
} // namespace ControlStates

// A view that turns touches into actions sent to targets.
//
// addTarget registers an action name for some events. When an event happens, each
// registration for it sends its action with the control as sender: to its target when
// it has one (and only if the target handles the action), or, with no target, to the
// nearest responder up the chain from the control that handles it (Responder::sendAction).
class Control : public View {
public:
    struct TargetAction {
        Responder* target = nullptr; // nullptr: the responder chain decides
        std::string action;
        ControlEvents events = 0;
    };

    explicit Control(Rect frame = {});

    // Registers an action; the same target, action and events twice register once.
    // A target is not owned and must outlive the control or be removed first.
    void addTarget(Responder* target, std::string action, ControlEvents events);
    // Takes the given events off the registrations of the target (nullptr: those with no
    // target) whose action matches (any action when empty).
    void removeTarget(Responder* target, std::string_view action, ControlEvents events);
    const std::vector<TargetAction>& targetActions() const { return targetActions_; }
    // Sends the actions registered for any of the events.
    void sendActionsForControlEvents(ControlEvents events);

    ControlState state() const;
    bool isEnabled() const { return enabled_; }
    // A disabled control takes touches but sends nothing.
    void setEnabled(bool enabled);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);

protected:
    // Called when the state changed, so that subclasses update their look.
    virtual void stateChanged() { setNeedsDisplay(); }
    void touchesBegan(const TouchSet& touches) override;
    void touchesEnded(const TouchSet& touches) override;

private:
    std::vector<TargetAction> targetActions_;
    bool enabled_ = true;
    bool highlighted_ = false;
    bool selected_ = false;
    bool tracking_ = false;
};

} // namespace platform
