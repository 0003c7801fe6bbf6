#pragma once

#include "platform/ui/Responder.h"

#include <optional>
#include <string>

namespace platform {

enum class BarButtonItemStyle { plain = 0, done = 2 };

// A titled button for a navigation bar. It is not a view: the bar that shows it (made by a
// navigation controller) draws it and calls sendAction when it is pressed.
class BarButtonItem : public Object {
public:
    BarButtonItem(std::optional<std::string> title, BarButtonItemStyle style, Responder* target,
                  std::string action);

    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title) { title_ = std::move(title); }
    BarButtonItemStyle style() const { return style_; }
    // Not owned; the target must outlive the item (a screen owns the items it targets).
    Responder* target() const { return target_; }
    void setTarget(Responder* target) { target_ = target; }
    const std::string& action() const { return action_; }
    void setAction(std::string action) { action_ = std::move(action); }

    // Sends the action with this item as sender: to the target, or with no target to the
    // nearest responder from `from` up the chain that handles it. Returns whether one did.
    bool sendAction(Responder* from = nullptr);

private:
    std::optional<std::string> title_;
    BarButtonItemStyle style_;
    Responder* target_;
    std::string action_;
};

} // namespace platform
