/*
 * Keeps a per-responder map from action name to handler and delivers actions either to a named
 * target or up the nextResponder chain. sendAction picks the receiver, targetForAction searches
 * the chain, and performAction runs the handler.
 */
#include "platform/ui/Responder.h"

namespace platform {

bool Responder::handlesAction(std::string_view action) const {
    return actions_.find(action) != actions_.end();
}

bool Responder::performAction(std::string_view action, Object* sender) {
    auto found = actions_.find(action);
    if (found == actions_.end()) {
        return false;
    }
    // A copy: the handler may replace or remove this responder's actions while it runs.
    ActionHandler handler = found->second;
    handler(sender);
    return true;
}

Responder* Responder::targetForAction(std::string_view action) {
    // The walk starts at this responder itself, so a declaration here wins over any further up the
    // chain.
    for (Responder* responder = this; responder != nullptr; responder = responder->nextResponder()) {
        if (responder->handlesAction(action)) {
            return responder;
        }
    }
    return nullptr;
}

bool Responder::sendAction(std::string_view action, Responder* target, Object* sender, Responder* from) {
    // With an explicit target the chain is never searched, even when the target does not handle
    // the action.
    if (target != nullptr) {
        return target->performAction(action, sender);
    }
    if (from == nullptr) {
        return false;
    }
    Responder* receiver = from->targetForAction(action);
    return receiver != nullptr && receiver->performAction(action, sender);
}

void Responder::registerAction(std::string action, ActionHandler handler) {
    actions_[std::move(action)] = std::move(handler);
}

} // namespace platform
