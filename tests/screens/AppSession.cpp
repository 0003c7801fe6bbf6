/*
 * Launches the real application headless for one device profile, then drives it through a
 * HeadlessHost and a SessionPlayer whose printed text collects in out_. play parses a script and
 * plays it, reporting failures as test failures. texts, navigation and below read what the screens
 * show. readAllSteps pages through the steps screen by tapping it.
 */
#include "AppSession.h"

#include "engine/UniversalEngineVC.h"
#include "platform/foundation/Bundle.h"
#include "screens/ApplicationClasses.h"

#include <gtest/gtest.h>

namespace screens_test {

// The launch must succeed before the host and player are built on it. A failed launch both records
// a test failure and throws, so no half-built session is left.
AppSession::AppSession(const std::string& device) : profile_(platform::DeviceProfile::named(device)) {
    screens::registerApplicationClasses();
    platform::Bundle::setMainBundlePath(std::string(ZAVONTILE_SOURCE_DIR) + "/resources");
    std::string error;
    launcher_ = platform::Launcher::launch("AppDelegate", device, error);
    if (!launcher_) {
        ADD_FAILURE() << error;
        throw std::runtime_error(error);
    }
    host_ = std::make_unique<platform::HeadlessHost>(*launcher_);
    player_ = std::make_unique<platform::SessionPlayer>(*host_, out_);
}

// Members are destroyed in reverse declaration order, so player_ goes before out_ and host_, both
// of which it uses.
AppSession::~AppSession() = default;

// Parse errors and play errors are both added as non-fatal failures, so the calling test carries
// on unless it checks the result.
bool AppSession::play(const std::string& script) {
    std::string error;
    auto parsed = platform::SessionScript::parse(script, error);
    if (!parsed) {
        ADD_FAILURE() << error;
        return false;
    }
    if (!player_->play(*parsed, error)) {
        ADD_FAILURE() << error;
        return false;
    }
    return true;
}

// Clearing the buffer means each call returns only the lines printed since the previous call.
std::vector<std::string> AppSession::takeOutput() {
    std::vector<std::string> lines;
    std::istringstream in(out_.str());
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    out_.str("");
    return lines;
}

std::vector<std::string> AppSession::texts() {
    host_->stepDone();
    return player_->screenTexts();
}

platform::NavigationController& AppSession::navigation() {
    auto* navigation = dynamic_cast<platform::NavigationController*>(window().rootViewController());
    if (!navigation) {
        throw std::runtime_error("the window shows no navigation controller");
    }
    return *navigation;
}

// With a stack [home, steps], this returns home; with fewer than two screens it returns nullptr.
platform::ViewController* AppSession::below() {
    auto stack = navigation().viewControllers();
    return stack.size() < 2 ? nullptr : stack[stack.size() - 2];
}

std::vector<std::vector<std::string>> AppSession::readAllSteps() {
    std::vector<std::vector<std::string>> steps;
    auto* screen = topAs<engine::UniversalEngineVC>();
    if (!screen) {
        ADD_FAILURE() << "the steps screen is not shown";
        return steps;
    }
    // The tap point lies at 75% of the width and 97% of the height of the engine view in root
    // coordinates. For example, origin (0, 100) and size 400×600 give "tap 300.000000 682.000000".
    const std::size_t count = screen->detailSteps().size();
    const platform::Rect area = screen->universalEngineView().frameInRoot();
    const std::string next = "tap " + std::to_string(area.origin.x + area.size.width * 0.75) + " " +
                             std::to_string(area.origin.y + area.size.height * 0.97);
    for (std::size_t i = 0; i < count; ++i) {
        auto lines = texts();
        // Drop the screen line and the step counter; keep titles and items.
        std::vector<std::string> step;
        for (const auto& line : lines) {
            // rfind with position 0 works as a starts-with test on each line.
            if (line.rfind("screen: ", 0) != 0 && line.rfind("step ", 0) != 0) {
                step.push_back(line);
            }
        }
        steps.push_back(step);
        // The tap comes after each read, so the first step is read before any tap, and the last
        // tap goes past the final step.
        play(next);
    }
    return steps;
}

} // namespace screens_test
