/*
 * A root view sized to the main screen and taking its safe-area insets, which shows the root
 * controller it owns by adding that controller's view as a borrowed subview filling its bounds.
 */
#include "platform/ui/Window.h"

#include "platform/graphics/Screen.h"

namespace platform {

Window::Window() : Window(mainScreen().bounds) {}

Window::Window(Rect frame) : View(frame) {
    setBackgroundColor(Color::whiteColor());
    setSafeAreaInsets(mainScreen().safeAreaInsets);
}

// Detaches the borrowed view while its controller still exists; the controller member is destroyed
// only after this body.
Window::~Window() {
    if (rootViewController_ && rootViewController_->viewIfLoaded()) {
        rootViewController_->viewIfLoaded()->removeFromSuperview();
    }
}

void Window::setRootViewController(std::unique_ptr<ViewController> controller) {
    if (rootViewController_ && rootViewController_->viewIfLoaded()) {
        rootViewController_->viewIfLoaded()->removeFromSuperview();
    }
    rootViewController_ = std::move(controller);
    if (!rootViewController_) {
        return;
    }
    View* shown = rootViewController_->view();
    addBorrowedSubview(*shown);
    shown->setFrame(bounds());
    shown->setSafeAreaInsets(safeAreaInsets());
}

} // namespace platform
