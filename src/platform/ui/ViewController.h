#pragma once

// A view controller manages one screen: it makes the screen's root view when first asked
// (loadView, then viewDidLoad), gives that view the main screen's safe-area insets, holds
// the screen's navigation item, and moves to other screens by performing named segues.
//
// How the rest of the application shell goes on top of this class (new files in this
// folder, written with the storyboard and the host):
//
// - Navigation controller: derive from ViewController and own the stack as
//   std::vector<std::unique_ptr<ViewController>>. Its loadView builds a root view holding a
//   bar and a content view. To show a controller on top:
//       child->setNavigationController(this);
//       View& shown = *child->view();                   // loads it and runs viewDidLoad
//       content->addBorrowedSubview(shown);              // the child keeps owning its view
//       shown.setFrame(content->bounds());
//       shown.setSafeAreaInsets(insets below the bar);  // constraints to the guide follow
//   and take the previous top's view out with removeFromSuperview() (it returns nullptr: the
//   view stays its controller's). The bar reads the top controller's navigationItem(): the
//   title, a back button when the stack holds more than one, and one Button per
//   rightBarButtonItems() entry, the first item rightmost; a tap on one calls
//   item->sendAction(topController). The responder chain then runs: a view, its controller
//   (for a root view), the content view, the navigation controller's root view, the
//   navigation controller, and whatever its view's superview is (the window).
// - Segues: whoever creates a scene (the storyboard) installs a performer on it with
//   setSeguePerformer. The performer looks the identifier up, makes the destination,
//   builds StoryboardSegue(identifier, source, *destination), calls
//   source.prepareForSegue(segue, sender), then shows the destination (for example pushes
//   it on source.navigationController()) and answers true; it answers false for an
//   identifier it does not know.
// - Window: a View at mainScreen().bounds that shows the root controller's view with
//   addBorrowedSubview. Hosts lay it out and draw it with drawHierarchy (or
//   renderViewToPNG) and feed it touches with TouchDispatch.
// - Application main: makes the delegate by class name (foundation's ClassRegistry), builds
//   the window and the storyboard's initial controller, calls the launch callback, and runs
//   the host's event loop.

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
