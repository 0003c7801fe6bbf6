/*
 * Parses the command line, loads a session script if one is named, checks the fonts and launches
 * the application. It then hands the application to a headless host, to a windowed host that plays
 * the script, or to the windowed host's interactive loop. Each failure prints to standard error
 * and returns at once: status 2 for command-line or script-loading problems, 1 for failures after
 * that. Warnings from the font check and from scenes with unregistered classes are collected and
 * printed together before any host starts.
 */
#include "platform/host/ApplicationMain.h"

#include "platform/host/HeadlessHost.h"
#include "platform/host/SdlHost.h"
#include "platform/host/SessionPlayer.h"
#include "platform/host/StartupChecks.h"

#include <exception>
#include <iostream>
#include <vector>

namespace platform {

namespace {

void usage(std::ostream& out, const std::string& program) {
    out << "usage: " << program << " [--device iPhone|iPad] [--scale S] [--script FILE | --headless FILE]\n"
        << "  --device    the device profile to start on (iPhone by default)\n"
        << "  --scale     pixels per point, from 0.1 to 4: of the window (by default 1, or less when\n"
        << "              the device's screen does not fit the display), of headless screenshots (2)\n"
        << "  --script    play a session script in the window, then end\n"
        << "  --headless  play a session script with no display, then end\n"
        << "A session script has one step a line:\n"
        << "  device iPhone|iPad          start over on that device profile\n"
        << "  tap \"title\" [n]             tap the n-th (default first) button or label showing the title\n"
        << "  tap x y                     tap a point of the window, in points\n"
        << "  back                        tap the navigation bar's back button\n"
        << "  key left|right|up|down      press an arrow key\n"
        << "  drag x1 y1 x2 y2            drag a finger from one point to another\n"
        << "  screenshot file.png         write what the window shows\n"
        << "  texts                       print the screen's title, bar buttons and visible texts\n";
}

// A scale from the command line: a plain decimal number within what the window accepts.
std::optional<double> parseScale(const std::string& text) {
    // Only digits and dots pass, so signs, exponents, spaces and names such as inf are refused
    // before stod sees them. The 16-character cap keeps the number short.
    if (text.empty() || text.size() > 16 || text.find_first_not_of("0123456789.") != std::string::npos) {
        return std::nullopt;
    }
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        // used must cover the whole text, so "1.5.2" is refused because stod stops at the second
        // dot. Values outside WindowScale's limits are refused as well.
        if (used == text.size() && value >= WindowScale::smallest && value <= WindowScale::largest) {
            return value;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

} // namespace

int applicationMain(int argc, char** argv, const std::optional<std::string>& principalClassName,
                    const std::optional<std::string>& delegateClassName) {
    // argc can be 0, in which case argv[0] is not read.
    const std::string program = argc > 0 ? argv[0] : "zavontile";
    if (principalClassName) {
        std::cerr << program << ": no application class named " << *principalClassName << "\n";
        return 1;
    }
    // Skips argv[0] when it is present. With argc 0 the range is empty.
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::string device = "iPhone";
    std::optional<std::string> script;
    bool headless = false;
    std::optional<double> scale;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option that needs a value but comes last fails hasValue, so it falls to the usage
        // branch and status 2.
        const bool hasValue = i + 1 < args.size();
        if (arg == "--help" || arg == "-h") {
            usage(std::cout, program);
            return 0;
        } else if (arg == "--device" && hasValue) {
            device = args[++i];
            if (device != "iPhone" && device != "iPad") {
                std::cerr << program << ": unknown device " << device << " (iPhone or iPad)\n";
                return 2;
            }
        } else if (arg == "--scale" && hasValue) {
            scale = parseScale(args[++i]);
            if (!scale) {
                std::cerr << program << ": --scale takes a number from 0.1 to 4, not " << args[i] << "\n";
                return 2;
            }
        } else if ((arg == "--script" || arg == "--headless") && hasValue && !script) {
            headless = arg == "--headless";
            script = args[++i];
        } else {
            usage(std::cerr, program);
            return 2;
        }
    }

    std::optional<SessionScript> session;
    std::string error;
    if (script) {
        // The script is read before the fonts are checked and the application is launched, so a
        // bad script ends with status 2 before anything starts.
        session = SessionScript::load(*script, error);
        if (!session) {
            std::cerr << program << ": " << *script << ": " << error << "\n";
            return 2;
        }
    }

    std::vector<std::string> warnings;
    if (!checkFonts(warnings, error)) {
        std::cerr << program << ": " << error << "\n";
        return 1;
    }
    auto launcher = Launcher::launch(delegateClassName.value_or(""), device, error);
    if (!launcher) {
        std::cerr << program << ": " << error << "\n";
        return 1;
    }
    for (const auto& [scene, className] : launcher->storyboard().scenesOfUnregisteredClasses()) {
        warnings.push_back("scene " + scene + " names the class " + className +
                           ", which is not registered: it shows as a plain screen with its title");
    }
    for (const auto& warning : warnings) {
        std::cerr << program << ": " << warning << "\n";
    }

    // headless is set only together with script, and a script that fails to load has already
    // returned, so session holds a value here.
    if (headless) {
        // Without --scale, headless screenshots use HeadlessHost::screenshotScale. The window host
        // receives the optional unchanged and chooses its own scale.
        HeadlessHost host(*launcher, scale.value_or(HeadlessHost::screenshotScale));
        SessionPlayer player(host, std::cout);
        if (!player.play(*session, error)) {
            std::cerr << program << ": " << *script << ": " << error << "\n";
            return 1;
        }
        return 0;
    }

    SdlHost host(*launcher, scale);
    if (!host.open(error)) {
        std::cerr << program << ": " << error << "\n"
                  << "Without a display, play a session script headless:\n  " << program
                  << " --headless session.txt\n";
        return 1;
    }
    if (session) {
        if (!host.play(*session, std::cout, error)) {
            std::cerr << program << ": " << *script << ": " << error << "\n";
            return 1;
        }
        return 0;
    }
    host.run();
    return 0;
}

} // namespace platform
