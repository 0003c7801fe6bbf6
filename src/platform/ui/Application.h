#pragma once

#include "platform/foundation/ClassRegistry.h"
#include "platform/ui/Responder.h"
#include "platform/ui/Window.h"

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class Application;

// What the application was launched with; our hosts pass none.
using LaunchOptions = std::map<std::string, std::any>;

// The object the application reports its life to. The application main makes it by class
// name, hands it the window made from the main storyboard, and calls the callbacks below as
// the application starts, goes to the background, comes back and ends.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;

    virtual Window* window() const = 0;
    virtual void setWindow(std::unique_ptr<Window> window) = 0;

    // Answers whether the launch goes on.
    virtual bool didFinishLaunching(Application& application,
                                    const std::optional<LaunchOptions>& launchOptions) {
        (void)application;
        (void)launchOptions;
        return true;
    }
    virtual void applicationWillResignActive(Application& application) { (void)application; }
    virtual void applicationDidEnterBackground(Application& application) { (void)application; }
    virtual void applicationWillEnterForeground(Application& application) { (void)application; }
    virtual void applicationDidBecomeActive(Application& application) { (void)application; }
    virtual void applicationWillTerminate(Application& application) { (void)application; }
};

// Delegate classes that the application main can make by name.
using ApplicationDelegateRegistry = ClassRegistry<ApplicationDelegate>;

// The running application: its delegate, and through it its window.
class Application : public Responder {
public:
    explicit Application(std::unique_ptr<ApplicationDelegate> delegate);
    ~Application() override;

    ApplicationDelegate* delegate() const { return delegate_.get(); }
    Window* keyWindow() const { return delegate_ ? delegate_->window() : nullptr; }

    // The running application while one is, else nullptr.
    static Application* shared();

private:
    std::unique_ptr<ApplicationDelegate> delegate_;
};

} // namespace platform
