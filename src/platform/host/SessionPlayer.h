#pragma once

#include "platform/host/Launcher.h"
#include "platform/host/SessionScript.h"

#include <ostream>
#include <string>

namespace platform {

class View;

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

    // The n-th (from 1) visible thing to tap with that title: buttons showing it first, then
    // labels reading it, then buttons whose title a label covers (a pad's value keys, whose
    // titles are key codes such as "P1026"), each in tree order; nullptr when there is none.
    View* findTappable(const std::string& title, int occurrence = 1);
    // The lines "texts" prints.
    std::vector<std::string> screenTexts();

private:
    SessionHost& host_;
    std::ostream& out_;
};

} // namespace platform
