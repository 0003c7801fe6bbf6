/*
 * Makes a controller's root view lazily and keeps the view's viewController_ pointing at the
 * controller that currently holds it, or at nothing.
 */
#include "platform/ui/ViewController.h"

#include "platform/graphics/Screen.h"

namespace platform {

ViewController::ViewController() = default;

ViewController::~ViewController() {
    if (view_ != nullptr) {
        view_->viewController_ = nullptr;
    }
}

View* ViewController::view() {
    // loading_ stops re-entry: calling view() from loadView or viewDidLoad returns view_ as it
    // stands, maybe nullptr; a loadView that sets no view falls back to the plain white one.
    if (view_ == nullptr && !loading_) {
        loading_ = true;
        loadView();
        if (view_ == nullptr) {
            ViewController::loadView();
        }
        const Screen& screen = mainScreen();
        if (view_->frame().isEmpty()) {
            view_->setFrame(screen.bounds);
        }
        view_->setSafeAreaInsets(screen.safeAreaInsets);
        viewDidLoad();
        loading_ = false;
    }
    return view_.get();
}

void ViewController::loadView() {
    auto view = std::make_unique<View>(mainScreen().bounds);
    view->setBackgroundColor(Color::whiteColor());
    setView(std::move(view));
}

void ViewController::setView(std::unique_ptr<View> view) {
    if (view_ != nullptr) {
        view_->viewController_ = nullptr;
    }
    view_ = std::move(view);
    if (view_ != nullptr) {
        view_->viewController_ = this;
    }
}

void ViewController::setTitle(std::optional<std::string> title) {
    title_ = title;
    navigationItem_.setTitle(std::move(title));
}

bool ViewController::performSegueWithIdentifier(const std::string& identifier, Object* sender) {
    if (!seguePerformer_) {
        return false;
    }
    // A copy: the performer may replace itself.
    SeguePerformer performer = seguePerformer_;
    return performer(*this, identifier, sender);
}

Responder* ViewController::nextResponder() const {
    // Once shown inside another view, events go to that view; otherwise to the navigation
    // controller, maybe nullptr.
    if (view_ != nullptr && view_->superview() != nullptr) {
        return view_->superview();
    }
    return navigationController_;
}

} // namespace platform
