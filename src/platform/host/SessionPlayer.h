#pragma once

#include "platform/host/Launcher.h"
#include "platform/host/SessionScript.h"

#include <ostream>
#include <string>

namespace platform {

class Button;

// Plays a session script on a host, as a learner's fingers would: taps go through the
// window's touch handling, so buttons, pads and the navigation bar act as they do for a
// real tap. "texts" prints the shown screen's title and its visible texts to `out`.
class SessionPlayer {
public:
    SessionPlayer(SessionHost& host, std::ostream& out) : host_(host), out_(out) {}

    // Plays every step in order; stops at the first step that cannot be done and gives its
    // message in `error` ("line N: ...").
    bool play(const SessionScript& script, std::string& error);
    bool playStep(const SessionStep& step, std::string& error);

    // The visible button with that title, the n-th (from 1) in tree order; nullptr when none.
    Button* findButton(const std::string& title, int occurrence = 1);
    // The lines "texts" prints.
    std::vector<std::string> screenTexts();

private:
    SessionHost& host_;
    std::ostream& out_;
};

} // namespace platform
