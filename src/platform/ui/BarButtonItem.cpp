/*
 * Holds a bar item's title, style, target and action, and sends the action through
 * Responder::sendAction with the item itself as sender.
 */
#include "platform/ui/BarButtonItem.h"

namespace platform {

BarButtonItem::BarButtonItem(std::optional<std::string> title, BarButtonItemStyle style, Responder* target,
                             std::string action)
    : title_(std::move(title)), style_(style), target_(target), action_(std::move(action)) {}

bool BarButtonItem::sendAction(Responder* from) {
    return Responder::sendAction(action_, target_, this, from);
}

} // namespace platform
