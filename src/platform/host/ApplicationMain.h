#pragma once

#include <optional>
#include <string>

namespace platform {

// Starts the application and runs it until it ends; answers the process's exit status.
//
// The delegate class is made by name from the registry of delegate classes; the window and
// every screen come from the main storyboard. There is one application class of our own,
// so a principal class name other than none is refused. Command line:
//
//   (nothing)                  a desktop window on the iPhone profile
//   --device iPhone|iPad       the device profile to start on
//   --scale S                  pixels per point (0.1 to 4) of the window, which otherwise takes 1
//                              or less, so that the device's screen fits the display; of the
//                              headless screenshots, which otherwise take 2
//   --script FILE              play a session script in the window, then end
//   --headless FILE            play a session script with no display, then end
//   --help                     this list
//
// "texts" steps print to standard output, problems to standard error. The status is 0 when
// the application ran (and its script played) to the end, 1 otherwise, 2 for a bad command line
// or a script that cannot be read. Before it starts, the fonts and the bundle are checked: no
// font that can draw text, a missing resources folder, or a missing or unreadable information
// file or storyboard each end it with a message naming what is missing and status 1; a missing
// face of the design, or a scene whose class is not registered, is said once on standard error
// and the application goes on.
int applicationMain(int argc, char** argv, const std::optional<std::string>& principalClassName,
                    const std::optional<std::string>& delegateClassName);

} // namespace platform
