/*
 * Keeps target-action registrations with event bitmasks and turns the start and end of touches
 * into control events sent through them. Tracking starts only on an enabled control, and the end
 * of a touch sends nothing without it. Each state setter calls stateChanged only when the value
 * really changes.
 */
#include "platform/ui/Control.h"

#include <algorithm>

namespace platform {

Control::Control(Rect frame) : View(frame) {}

void Control::addTarget(Responder* target, std::string action, ControlEvents events) {
    // A second call for the same target and action adds its events to the existing entry:
    // touchDown and then touchUpInside leave one entry with events 65.
    for (TargetAction& existing : targetActions_) {
        if (existing.target == target && existing.action == action) {
            existing.events |= events;
            return;
        }
    }
    targetActions_.push_back(TargetAction{target, std::move(action), events});
}

void Control::removeTarget(Responder* target, std::string_view action, ControlEvents events) {
    for (TargetAction& existing : targetActions_) {
        if (existing.target == target && (action.empty() || existing.action == action)) {
            existing.events &= ~events;
        }
    }
    // Entries whose events are all cleared are dropped, so removing allTouchEvents deletes the
    // registration.
    std::erase_if(targetActions_, [](const TargetAction& entry) { return entry.events == 0; });
}

void Control::sendActionsForControlEvents(ControlEvents events) {
    // A copy: an action may change the registrations.
    std::vector<TargetAction> registrations = targetActions_;
    for (const TargetAction& registration : registrations) {
        if ((registration.events & events) != 0) {
            Responder::sendAction(registration.action, registration.target, this, this);
        }
    }
}

ControlState Control::state() const {
    ControlState state = ControlStates::normal;
    if (highlighted_) {
        state |= ControlStates::highlighted;
    }
    if (!enabled_) {
        state |= ControlStates::disabled;
    }
    if (selected_) {
        state |= ControlStates::selected;
    }
    return state;
}

void Control::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    if (!enabled) {
        // Dropping tracking means a touch that ends after disabling sends no events. The highlight
        // is cleared directly so that stateChanged runs only once.
        tracking_ = false;
        highlighted_ = false;
    }
    stateChanged();
}

void Control::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) {
        return;
    }
    highlighted_ = highlighted;
    stateChanged();
}

void Control::setSelected(bool selected) {
    if (selected == selected_) {
        return;
    }
    selected_ = selected;
    stateChanged();
}

void Control::touchesBegan(const TouchSet& touches) {
    if (!enabled_ || touches.empty()) {
        return;
    }
    tracking_ = true;
    setHighlighted(true);
    sendActionsForControlEvents(ControlEvent::touchDown);
}

void Control::touchesEnded(const TouchSet& touches) {
    if (!tracking_) {
        return;
    }
    tracking_ = false;
    setHighlighted(false);
    // An end with no touches is reported as a cancel; otherwise the first touch alone decides
    // inside or outside.
    if (touches.empty()) {
        sendActionsForControlEvents(ControlEvent::touchCancel);
        return;
    }
    bool inside = pointInside(touches.front().locationInView(this));
    sendActionsForControlEvents(inside ? ControlEvent::touchUpInside : ControlEvent::touchUpOutside);
}

} // namespace platform
