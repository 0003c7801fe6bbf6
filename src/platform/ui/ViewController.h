#pragma once

// A view controller manages one screen: it makes the screen's root view when first asked
// (loadView, then viewDidLoad), gives that view the main screen's safe-area insets, holds
// the screen's navigation item, and moves to other screens by performing named segues.
//
// It owns its root view; the controllers that show it borrow that view. A NavigationController
// (a controller itself) owns a stack of controllers, shows the top one's root view under its bar
// and sets itself as their navigationController(). Segues are performed by whoever created the
// scene: the Storyboard installs a performer (setSeguePerformer) that makes the destination, calls
// the source's prepareForSegue and pushes the destination. The responder chain runs from a root
// view to its controller, then to the view that shows it (see nextResponder).

#include "platform/ui/NavigationItem.h"
#include "platform/ui/Responder.h"
#include "platform/ui/StoryboardSegue.h"
#include "platform/ui/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class ViewController : public Responder {
public:
    // Performs a segue for a source view controller; answers whether it knew the identifier.
    using SeguePerformer =
        std::function<bool(ViewController& source, const std::string& identifier, Object* sender)>;

    ViewController();
    ~ViewController() override;

    // The root view, made on first use: loadView, then the screen's safe-area insets and
    // frame (when loadView left the frame empty), then viewDidLoad. nullptr only when asked
    // from inside loadView.
    View* view();
    View* viewIfLoaded() const { return view_.get(); }
    bool isViewLoaded() const { return view_ != nullptr; }

    const std::optional<std::string>& title() const { return title_; }
    // Also the navigation item's title.
    void setTitle(std::optional<std::string> title);
    NavigationItem& navigationItem() { return navigationItem_; }
    const NavigationItem& navigationItem() const { return navigationItem_; }

    // Hands the segue to the installed performer; false (nothing happens) when there is no
    // performer or it does not know the identifier.
    bool performSegueWithIdentifier(const std::string& identifier, Object* sender);
    // Called by the performer before the destination is shown.
    virtual void prepareForSegue(StoryboardSegue& segue, Object* sender) {
        (void)segue;
        (void)sender;
    }
    void setSeguePerformer(SeguePerformer performer) { seguePerformer_ = std::move(performer); }
    bool hasSeguePerformer() const { return static_cast<bool>(seguePerformer_); }

    // The navigation controller this controller is shown in, or nullptr; set by it.
    ViewController* navigationController() const { return navigationController_; }
    void setNavigationController(ViewController* controller) { navigationController_ = controller; }

    virtual void didReceiveMemoryWarning() {}

    // The root view's superview when it has one, else the navigation controller.
    Responder* nextResponder() const override;

protected:
    // Makes the root view and hands it over with setView. The default makes a plain white
    // view the size of the main screen.
    virtual void loadView();
    // Called once, right after the root view is made.
    virtual void viewDidLoad() {}
    // Installs the root view (from loadView).
    void setView(std::unique_ptr<View> view);

private:
    std::unique_ptr<View> view_;
    bool loading_ = false;
    std::optional<std::string> title_;
    NavigationItem navigationItem_;
    SeguePerformer seguePerformer_;
    ViewController* navigationController_ = nullptr;
};

} // namespace platform
