/*
 * Starts the application from a registered delegate and the main storyboard, builds its window,
 * and later either replaces the window for a new device profile or runs the shutdown callbacks
 * once. The profile is set before makeWindow, so the window and its first screen are built against
 * it. Touches and paging actions are turned into events on the current window, which is laid out
 * first so that hit tests see current frames.
 */
#include "platform/host/Launcher.h"

#include "platform/graphics/Screen.h"
#include "platform/ui/Touch.h"

namespace platform {

std::unique_ptr<Launcher> Launcher::launch(const std::string& delegateClassName, const std::string& device,
                                           std::string& error) {
    std::unique_ptr<Launcher> launcher(new Launcher());
    auto delegate = ApplicationDelegateRegistry::shared().make(delegateClassName);
    if (!delegate) {
        error = "no application delegate class named " + delegateClassName;
        return nullptr;
    }
    // On failure, mainStoryboard fills in error itself, so error is not overwritten here.
    launcher->storyboard_ = Storyboard::mainStoryboard(error);
    if (!launcher->storyboard_) {
        return nullptr;
    }
    launcher->application_ = std::make_unique<Application>(std::move(delegate));
    setCurrentProfile(DeviceProfile::named(device));
    launcher->makeWindow();
    ApplicationDelegate& appDelegate = *launcher->application_->delegate();
    if (!appDelegate.didFinishLaunching(*launcher->application_, std::nullopt)) {
        error = "the application delegate refused to launch";
        return nullptr;
    }
    appDelegate.applicationDidBecomeActive(*launcher->application_);
    return launcher;
}

Launcher::~Launcher() {
    terminate();
}

void Launcher::makeWindow() {
    auto window = std::make_unique<Window>();
    window->setRootViewController(storyboard_->instantiateInitialViewController());
    window->makeKeyAndVisible();
    application_->delegate()->setWindow(std::move(window));
}

Window& Launcher::window() {
    return *application_->delegate()->window();
}

void Launcher::relaunch(const std::string& device) {
    setCurrentProfile(DeviceProfile::named(device));
    makeWindow();
}

void Launcher::terminate() {
    // Prevents the callbacks from running twice, and skips a launcher whose application was never
    // made, as when launch fails before creating it.
    if (terminated_ || !application_) {
        return;
    }
    terminated_ = true;
    ApplicationDelegate& delegate = *application_->delegate();
    delegate.applicationWillResignActive(*application_);
    delegate.applicationDidEnterBackground(*application_);
    delegate.applicationWillTerminate(*application_);
}

void SessionHost::touch(Point down, Point up) {
    Window& shown = window();
    shown.layoutIfNeeded();
    TouchDispatch touches(shown);
    touches.touchDown(down);
    touches.touchUp(up);
}

void sendPagingAction(Window& window, std::string_view action) {
    window.layoutIfNeeded();
    const Rect bounds = window.bounds();
    // The action goes to the view at the window's centre, or to the window itself when nothing is
    // hit there.
    View* under = window.hitTest(Point{bounds.size.width / 2, bounds.size.height / 2});
    Responder::sendAction(action, nullptr, nullptr, under ? static_cast<Responder*>(under) : &window);
}

} // namespace platform
