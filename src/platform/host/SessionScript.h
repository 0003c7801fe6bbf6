#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// One step of a session script, the learner's actions that a host plays back.
struct SessionStep {
    enum class Kind {
        device,     // device <iPhone|iPad>: choose the device profile (before the first screen)
        tapTitle,   // tap "<title>" [n]: tap the n-th (from 1) button or label showing that title
        tapPoint,   // tap <x> <y>: tap a point of the window, in points
        back,       // back: the navigation bar's back button
        screenshot, // screenshot <file.png>: write what the window shows
        texts,      // texts: print the visible texts of the shown screen
        key,        // key <left|right|up|down>: an arrow key, as the window host sends it
        drag,       // drag <x1> <y1> <x2> <y2>: a finger down at one point of the window, up at another
    };
    Kind kind = Kind::texts;
    std::string text; // the device name, the button title, the file name or the key
    double x = 0;
    double y = 0;
    int occurrence = 1;
    int line = 0;  // line number in the script, for messages
    double x2 = 0; // where a drag ends
    double y2 = 0;

    friend bool operator==(const SessionStep&, const SessionStep&) = default;
};

struct SessionScript {
    std::vector<SessionStep> steps;

    // Reads a script: one step a line; blank lines and lines starting with '#' are skipped.
    // A title is written in double quotes, where \" and \\ stand for " and \.
    // On a line it cannot read, gives nothing and sets `error` to "line N: ...".
    static std::optional<SessionScript> parse(const std::string& text, std::string& error);
    static std::optional<SessionScript> load(const std::string& path, std::string& error);
};

} // namespace platform
