#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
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

    // A script is written by hand: anything larger than these is not one, and is refused
    // before it is read whole (a device file or a stray binary would otherwise be read until
    // memory runs out).
    static constexpr std::size_t maxScriptBytes = 1 << 20;
    static constexpr std::size_t maxLineBytes = 4096;
    // No screen shows a title a thousand times.
    static constexpr int maxOccurrence = 1000;

    // Reads a script: one step a line; blank lines and lines starting with '#' are skipped, and
    // so is a UTF-8 byte-order mark at the start. A title is written in double quotes, where \"
    // and \\ stand for " and \; a quote elsewhere in a word, or a closing quote not followed by
    // a blank, is bad quoting. On a line it cannot read, or a script or line above the limits,
    // gives nothing and sets `error` to "line N: ...", quoting the line by excerptForMessage.
    static std::optional<SessionScript> parse(std::string_view text, std::string& error);
    // As parse, from a file. A path that cannot be read as a file (missing, a directory,
    // unreadable) gives "cannot read <path>".
    static std::optional<SessionScript> load(const std::string& path, std::string& error);
};

// Text from a script as a message shows it: at most the first 60 bytes (cut between
// characters, with "…" after), control bytes and bytes that are not UTF-8 written as \xNN.
std::string excerptForMessage(std::string_view text);

} // namespace platform
