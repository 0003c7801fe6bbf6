#pragma once

#include "platform/graphics/Geometry.h"
#include "platform/ui/Application.h"
#include "platform/ui/Storyboard.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Starts the application as the platform does before any host shows it: makes the delegate
// by class name, reads the main storyboard named by the bundle's information file, makes
// the window on the chosen device profile with the storyboard's first screen, hands the
// window to the delegate and calls its launch callbacks.
class Launcher {
public:
    // Nothing (and a message in `error`) when the delegate class is unknown, the storyboard
    // cannot be read or the delegate refuses the launch.
    static std::unique_ptr<Launcher> launch(const std::string& delegateClassName, const std::string& device,
                                            std::string& error);
    ~Launcher();

    Application& application() { return *application_; }
    Window& window();
    const Storyboard& storyboard() const { return *storyboard_; }

    // Starts over on another device profile ("iPhone" or "iPad"): a new window with a fresh
    // first screen replaces the old one, as when the application is opened on that device.
    void relaunch(const std::string& device);

    // The application ends: the delegate hears that it resigns and terminates.
    void terminate();

private:
    Launcher() = default;
    void makeWindow();

    std::unique_ptr<Application> application_;
    std::optional<Storyboard> storyboard_;
    bool terminated_ = false;
};

// What a session script needs of a host: the window it plays on, a way to start over on
// another device, and a picture of what the window shows.
class SessionHost {
public:
    virtual ~SessionHost() = default;
    virtual Window& window() = 0;
    virtual void relaunch(const std::string& device) = 0;
    // Writes what the window shows as PNG; false (with a message) when it cannot.
    virtual bool writeScreenshot(const std::string& path, std::string& error) = 0;
    // Called after every step, so that a window host can show it.
    virtual void stepDone() {}
    // A finger put down at one point of the window and lifted at another (the same point for a
    // tap), in points. A window host sends it as the mouse would, in the window's pixels.
    virtual void touch(Point down, Point up);
};

// Sends a paging action ("pageLeftWithSender:", "pageRightWithSender:", "pageUpWithSender:",
// "pageDownWithSender:") up the responder chain from the view under the window's centre, or from
// the window when nothing is there: what an arrow key does in the window host and in a session.
void sendPagingAction(Window& window, std::string_view action);

} // namespace platform
