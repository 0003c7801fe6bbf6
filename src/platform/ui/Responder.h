#pragma once

#include "platform/ui/Object.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

// Something that can receive actions and hand them on along the responder chain.
//
// Actions are named the way the screens name them ("keyPressedWithSender:",
// "tapWithSender:"). A responder declares the actions it handles with registerAction,
// usually in its constructor, binding each name to a member:
//
//     registerAction("keyPressedWithSender:", [this](Object* sender) { keyPressed(sender); });
//
// An action sent with no target goes to the nearest responder, starting from the sender
// and following nextResponder(), that declared the action; nobody else hears of it.
class Responder : public Object {
public:
    using ActionHandler = std::function<void(Object* sender)>;

    ~Responder() override = default;
    Responder(const Responder&) = delete;
    Responder& operator=(const Responder&) = delete;

    // The next link of the chain, or nullptr at its end.
    virtual Responder* nextResponder() const { return nullptr; }

    bool handlesAction(std::string_view action) const;
    // Runs the handler of the action with the sender; false (and nothing done) when this
    // responder does not handle it.
    bool performAction(std::string_view action, Object* sender);
    // This responder or the nearest one up the chain that handles the action; nullptr when none.
    Responder* targetForAction(std::string_view action);

    // Delivers an action: to `target` when one is given (dropped when the target does not
    // handle it), otherwise to the nearest responder from `from` up the chain that handles
    // it (dropped when there is none). Returns whether some responder ran the action.
    static bool sendAction(std::string_view action, Responder* target, Object* sender, Responder* from);

protected:
    Responder() = default;

    // Declares that this responder handles `action`; a later registration of the same name
    // replaces the earlier one.
    void registerAction(std::string action, ActionHandler handler);

private:
    std::map<std::string, ActionHandler, std::less<>> actions_;
};

} // namespace platform
