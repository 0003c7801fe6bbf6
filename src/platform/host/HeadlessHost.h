#pragma once

#include "platform/host/Launcher.h"

namespace platform {

// Plays the application with no display: the window lives only in memory and screenshots
// are drawn with cairo into PNG files.
class HeadlessHost : public SessionHost {
public:
    // `pixelsPerPoint`: the screenshots' scale.
    explicit HeadlessHost(Launcher& launcher, double pixelsPerPoint = screenshotScale)
        : launcher_(launcher), pixelsPerPoint_(pixelsPerPoint) {}

    Window& window() override { return launcher_.window(); }
    void relaunch(const std::string& device) override { launcher_.relaunch(device); }
    bool writeScreenshot(const std::string& path, std::string& error) override;
    // Draws the window when a view needs it, as a display would after every event: views
    // learn what they show (the steps view its count of steps) when they are drawn.
    void stepDone() override;

    // Pixels per point of the screenshots unless asked otherwise (the device's scale is larger
    // than a reader needs).
    static constexpr double screenshotScale = 2;

private:
    Launcher& launcher_;
    double pixelsPerPoint_;
};

} // namespace platform
