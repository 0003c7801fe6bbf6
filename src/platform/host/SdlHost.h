#pragma once

#include "platform/host/Launcher.h"
#include "platform/host/SessionScript.h"
#include "platform/host/WindowScale.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>

struct SDL_Window;

namespace platform {

// Shows the application in a desktop window of the device profile's size in points, drawn at one
// pixel a point, or smaller when the profile's screen does not fit the room the display leaves for
// windows (or at the scale asked for). The mouse acts as a finger where it points, whatever the scale; Escape
// or Backspace goes back; the arrow keys send the actions "pageLeftWithSender:", "pageRightWithSender:",
// "pageUpWithSender:" and "pageDownWithSender:" up the responder chain from the view under the window's
// centre (a paged view handles them). The window is drawn again whenever a view needs it.
class SdlHost : public SessionHost {
public:
    // `requestedScale`: pixels per point asked for by hand; none to fit the display.
    explicit SdlHost(Launcher& launcher, std::optional<double> requestedScale = std::nullopt);
    ~SdlHost() override;

    // Opens the window; false (with a message) when there is no display.
    bool open(std::string& error);
    // Runs until the window is closed.
    void run();
    // Plays a session in the window, showing every step for `stepDelayMs`, then returns.
    bool play(const SessionScript& script, std::ostream& out, std::string& error, int stepDelayMs = 40);

    Window& window() override { return launcher_.window(); }
    void relaunch(const std::string& device) override;
    // Reads back what the window shows and writes it as PNG.
    bool writeScreenshot(const std::string& path, std::string& error) override;
    void stepDone() override;
    // Sent as the mouse's button down and up at the window's pixels, through the window's own events.
    void touch(Point down, Point up) override;
    WindowScale scale() const { return scale_; }

private:
    void present();
    void pumpEvents(int waitMs);
    // Sizes the window for the profile's screen at the chosen scale and centres it in the room the
    // display leaves for windows.
    void fitToDisplay();
    bool handleEvent(const void* event);

    Launcher& launcher_;
    SDL_Window* sdlWindow_ = nullptr;
    bool sdlStarted_ = false;
    bool quit_ = false;
    int stepDelayMs_ = 0;
    std::optional<double> requestedScale_;
    WindowScale scale_;
    std::unique_ptr<class TouchDispatch> touches_;
    Window* touchWindow_ = nullptr;
};

} // namespace platform
