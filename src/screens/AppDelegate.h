#pragma once

#include "platform/ui/Application.h"
#include "platform/ui/Responder.h"

#include <memory>

namespace screens {

// The application's delegate: it keeps the window made from the main storyboard and
// otherwise lets every moment of the application's life pass.
class AppDelegate : public platform::Responder, public platform::ApplicationDelegate {
public:
    AppDelegate() = default;

    platform::Window* window() const override { return window_.get(); }
    void setWindow(std::unique_ptr<platform::Window> window) override { window_ = std::move(window); }

    bool didFinishLaunching(platform::Application& application,
                            const std::optional<platform::LaunchOptions>& launchOptions) override;
    void applicationWillResignActive(platform::Application& application) override;
    void applicationDidEnterBackground(platform::Application& application) override;
    void applicationWillEnterForeground(platform::Application& application) override;
    void applicationDidBecomeActive(platform::Application& application) override;
    void applicationWillTerminate(platform::Application& application) override;

private:
    std::unique_ptr<platform::Window> window_;
};

} // namespace screens
