#pragma once

#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"

#include <memory>

namespace platform {

// The view at the root of everything the application shows: the size of the main screen,
// showing its root view controller's view over a white background. Hosts draw it and feed
// it touches.
class Window : public View {
public:
    // A window the size of the main screen.
    Window();
    explicit Window(Rect frame);
    ~Window() override;

    ViewController* rootViewController() const { return rootViewController_.get(); }
    // Shows the controller's view filling the window; the window owns the controller.
    void setRootViewController(std::unique_ptr<ViewController> controller);

    bool isKeyWindow() const { return keyWindow_; }
    void makeKeyAndVisible() { keyWindow_ = true; }

private:
    std::unique_ptr<ViewController> rootViewController_;
    bool keyWindow_ = false;
};

} // namespace platform
