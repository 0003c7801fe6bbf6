/*
 * Tests that a view controller builds its view only when first asked, sized to the main screen and
 * carrying its safe area. They also check that a segue runs only through an installed performer,
 * which calls prepareForSegue on the source, and that the navigation item keeps the title and
 * right-hand buttons. The Screen subclass counts viewDidLoad calls and records the identifier,
 * sender and destination of each prepared segue so the tests can check them afterwards.
 */
#include "platform/graphics/Screen.h"
#include "platform/ui/ViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::Object;
using platform::StoryboardSegue;
using platform::ViewController;

class Screen : public ViewController {
public:
    int loads = 0;
    std::vector<std::string> prepared;

    void prepareForSegue(StoryboardSegue& segue, Object* sender) override {
        // A segue with no identifier is recorded as "(none)", so each prepare adds exactly one
        // entry to prepared.
        prepared.push_back(segue.identifier().value_or("(none)"));
        lastSender = sender;
        lastDestination = segue.destination();
    }
    Object* lastSender = nullptr;
    ViewController* lastDestination = nullptr;

protected:
    void viewDidLoad() override {
        ++loads;
        // viewDidLoad runs once the view is in place, so isViewLoaded is already true inside it.
        EXPECT_TRUE(isViewLoaded());
    }
};

TEST(ViewControllerTest, TheViewIsMadeOnFirstUseWithTheScreensSafeArea) {
    // The expected frame and insets below are read from mainScreen() while this profile is held
    // for the test's scope.
    platform::ScopedDeviceProfile profile(platform::DeviceProfile::iPhone());
    Screen screen;
    EXPECT_FALSE(screen.isViewLoaded());
    EXPECT_EQ(screen.viewIfLoaded(), nullptr);
    platform::View* view = screen.view();
    ASSERT_NE(view, nullptr);
    // A second call returns the same view without loading again, which is why loads stays at 1.
    EXPECT_EQ(screen.view(), view);
    EXPECT_EQ(screen.loads, 1);
    EXPECT_EQ(view->frame(), platform::mainScreen().bounds);
    EXPECT_EQ(view->safeAreaInsets(), platform::mainScreen().safeAreaInsets);
    EXPECT_EQ(view->viewController(), &screen);
    // The layout guide's frame is the screen bounds shrunk by the safe-area insets.
    EXPECT_EQ(view->safeAreaLayoutGuide().layoutFrame(),
              platform::mainScreen().bounds.inset(platform::mainScreen().safeAreaInsets));
}

TEST(ViewControllerTest, ASegueGoesThroughTheInstalledPerformerWhichCallsPrepare) {
    Screen source;
    EXPECT_FALSE(source.performSegueWithIdentifier("Zavontile_Quadratic_Segue", &source))
        << "with no performer nothing happens";

    std::vector<std::unique_ptr<ViewController>> shown;
    // The performer keeps each destination alive in shown, so the destination pointer recorded by
    // prepareForSegue stays valid for the checks below.
    source.setSeguePerformer([&shown](ViewController& from, const std::string& identifier, Object* sender) {
        // Returning false is how an unknown identifier reaches the caller; the source's
        // prepareForSegue is then never called, as the last two checks confirm.
        if (identifier != "Zavontile_Quadratic_Segue") {
            return false;
        }
        auto destination = std::make_unique<ViewController>();
        StoryboardSegue segue(identifier, from, *destination);
        from.prepareForSegue(segue, sender);
        shown.push_back(std::move(destination));
        return true;
    });
    EXPECT_TRUE(source.performSegueWithIdentifier("Zavontile_Quadratic_Segue", &source));
    ASSERT_EQ(source.prepared, std::vector<std::string>{"Zavontile_Quadratic_Segue"});
    EXPECT_EQ(source.lastSender, &source);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(source.lastDestination, shown[0].get());
    EXPECT_FALSE(shown[0]->isViewLoaded()) << "the destination is prepared before its view loads";
    EXPECT_FALSE(source.performSegueWithIdentifier("Unknown", nullptr));
    EXPECT_EQ(source.prepared.size(), 1u);
}

TEST(ViewControllerTest, TheNavigationItemHoldsTheTitleAndTheRightHandButtons) {
    Screen screen;
    screen.setTitle("Box");
    EXPECT_EQ(screen.navigationItem().title(), "Box");
    std::vector<std::unique_ptr<platform::BarButtonItem>> items;
    for (const char* title : {"examples", "technique ", "intro "}) {
        items.push_back(std::make_unique<platform::BarButtonItem>(title, platform::BarButtonItemStyle::plain,
                                                                  &screen, "tapWithSender:"));
    }
    // The items are moved in, so the navigation item owns them from here on.
    screen.navigationItem().setRightBarButtonItems(std::move(items));
    const auto& right = screen.navigationItem().rightBarButtonItems();
    ASSERT_EQ(right.size(), 3u);
    EXPECT_EQ(right.front()->title(), "examples");
    EXPECT_EQ(right.back()->target(), &screen);
    EXPECT_EQ(right.back()->action(), "tapWithSender:");
}

} // namespace
