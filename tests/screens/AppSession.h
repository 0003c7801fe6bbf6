#pragma once

#include "platform/graphics/Screen.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/Launcher.h"
#include "platform/host/SessionPlayer.h"
#include "platform/ui/NavigationController.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace screens_test {

// The real application, launched from the real storyboard and bundle, played headless by
// session scripts as a learner would.
class AppSession {
public:
    explicit AppSession(const std::string& device = "iPhone");
    ~AppSession();

    // Plays the script's lines; fails the test (and answers false) when a step cannot be done.
    bool play(const std::string& script);
    // What "texts" printed since the last call.
    std::vector<std::string> takeOutput();
    // The lines of the screen shown now.
    std::vector<std::string> texts();

    platform::NavigationController& navigation();
    platform::ViewController* top() { return navigation().topViewController(); }
    template <class T> T* topAs() { return dynamic_cast<T*>(top()); }
    // The screen below the top one.
    platform::ViewController* below();
    platform::Window& window() { return launcher_->window(); }

    // Every step of the steps screen shown now, read by tapping "next" through them all:
    // for each step its "title: ..." lines and its item lines.
    std::vector<std::vector<std::string>> readAllSteps();

private:
    platform::ScopedDeviceProfile profile_;
    std::unique_ptr<platform::Launcher> launcher_;
    std::unique_ptr<platform::HeadlessHost> host_;
    std::ostringstream out_;
    std::unique_ptr<platform::SessionPlayer> player_;
};

} // namespace screens_test
