/*
 * Drives a navigation controller inside a window under the iPhone device profile and checks what
 * it shows. The checks cover the frames of the bar and the top screen, the top screen's insets,
 * the title label and back button after pushes and pops, and the right-hand bar items and their
 * actions. Each test starts from a fixture whose root screen is titled "Menu" and laid out once.
 * Taps go through TouchDispatch at the centre of a button's frame in the root, so layoutIfNeeded
 * has to run after a push and before that frame is read.
 */
#include "platform/graphics/Screen.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

namespace {

using platform::NavigationController;
using platform::ViewController;

// A screen that puts three plain bar items on the right when its view loads, each aimed at itself
// with tapWithSender:. It records the title of every item that sends the action, or "?" when the
// sender is not a bar item or has no title.
class ChapterVC : public ViewController {
public:
    ChapterVC() {
        // Registered in the constructor, ahead of viewDidLoad, which creates the items that send
        // this action to the screen.
        registerAction("tapWithSender:", [this](platform::Object* sender) {
            auto* item = dynamic_cast<platform::BarButtonItem*>(sender);
            tapped.push_back(item && item->title() ? *item->title() : "?");
        });
    }
    std::vector<std::string> tapped;

protected:
    void viewDidLoad() override {
        std::vector<std::unique_ptr<platform::BarButtonItem>> items;
        // The items are listed examples, technique, intro, and the position test below expects
        // intro leftmost and examples rightmost, so the first item stands at the right edge. The
        // trailing blanks belong to the titles and must match the expected strings exactly.
        for (const char* title : {"examples", "technique ", "intro "}) {
            items.push_back(std::make_unique<platform::BarButtonItem>(
                title, platform::BarButtonItemStyle::plain, this, "tapWithSender:"));
        }
        navigationItem().setRightBarButtonItems(std::move(items));
    }
};

std::unique_ptr<ViewController> titled(const std::string& title) {
    auto controller = std::make_unique<ViewController>();
    controller->setTitle(title);
    return controller;
}

class NavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto navigation = std::make_unique<NavigationController>(titled("Menu"));
        navigation_ = navigation.get();
        window_.setRootViewController(std::move(navigation));
        window_.layoutIfNeeded();
    }
    // Declared before window_, so the iPhone profile is in force when the window is built and is
    // dropped only after the window is destroyed.
    platform::ScopedDeviceProfile profile_{platform::DeviceProfile::iPhone()};
    platform::Window window_;
    // Not owning: the window owns the controller once setRootViewController has taken it.
    NavigationController* navigation_ = nullptr;
};

TEST_F(NavigationTest, TheShownScreenFillsTheAreaBelowTheBarWithTheScreensOtherInsets) {
    const platform::Screen& screen = platform::mainScreen();
    // The bar covers the screen's top inset plus its own height; the top screen gets everything
    // below that.
    const double barBottom = screen.safeAreaInsets.top + NavigationController::barHeight;
    ViewController* top = navigation_->topViewController();
    ASSERT_TRUE(top->isViewLoaded());
    EXPECT_EQ(navigation_->navigationBar()->frameInRoot(),
              platform::Rect(0, 0, screen.bounds.size.width, barBottom));
    EXPECT_EQ(top->view()->frameInRoot(),
              platform::Rect(0, barBottom, screen.bounds.size.width, screen.bounds.size.height - barBottom));
    // The top inset is 0 because the bar already covers the screen's top inset; the other three
    // pass through from the screen.
    EXPECT_EQ(top->view()->safeAreaInsets(),
              (platform::EdgeInsets{0, screen.safeAreaInsets.left, screen.safeAreaInsets.bottom,
                                    screen.safeAreaInsets.right}));
}

TEST_F(NavigationTest, PushAndPopShowTheTopScreenAndItsWayBack) {
    ViewController* menu = navigation_->topViewController();
    navigation_->pushViewController(titled("Steps"));
    ViewController* steps = navigation_->topViewController();
    EXPECT_EQ(steps->navigationController(), navigation_);
    EXPECT_TRUE(steps->view()->isDescendantOfView(&window_));
    // Only the top screen's view is in the window; the covered screen's view is taken out on push.
    EXPECT_FALSE(menu->view()->isDescendantOfView(&window_));
    EXPECT_EQ(navigation_->titleLabel()->text(), "Steps");
    EXPECT_EQ(navigation_->backButton()->currentTitle(), "‹ Menu");
    EXPECT_FALSE(navigation_->backButton()->isHidden());

    // The back button, tapped where it stands, goes back.
    window_.layoutIfNeeded();
    platform::Rect back = navigation_->backButton()->frameInRoot();
    // Tapping the centre of the back button's frame in the root pops back to the menu, hides the
    // back button and restores the menu's title.
    platform::TouchDispatch::tap(window_,
                                 {back.origin.x + back.size.width / 2, back.origin.y + back.size.height / 2});
    EXPECT_EQ(navigation_->topViewController(), menu);
    EXPECT_TRUE(menu->view()->isDescendantOfView(&window_));
    EXPECT_TRUE(navigation_->backButton()->isHidden());
    EXPECT_EQ(navigation_->titleLabel()->text(), "Menu");

    // The root cannot be taken off.
    EXPECT_EQ(navigation_->popViewController(), nullptr);
    // Popping the root returns nullptr and leaves the stack at its single controller.
    EXPECT_EQ(navigation_->viewControllers().size(), 1u);
}

TEST_F(NavigationTest, ABackButtonWithoutAPreviousTitleReadsBack) {
    // An untitled middle screen makes the third screen's back button read "‹ Back" instead of a
    // title.
    navigation_->pushViewController(std::make_unique<ViewController>());
    navigation_->pushViewController(titled("Third"));
    EXPECT_EQ(navigation_->backButton()->currentTitle(), "‹ Back");
}

TEST_F(NavigationTest, RightHandItemsStandFirstRightmostAndSendTheirActions) {
    auto chapter = std::make_unique<ChapterVC>();
    ChapterVC* shown = chapter.get();
    navigation_->pushViewController(std::move(chapter));
    window_.layoutIfNeeded();
    const auto& buttons = navigation_->rightButtons();
    ASSERT_EQ(buttons.size(), 3u);
    std::vector<std::pair<double, std::string>> byPosition;
    for (auto* button : buttons) {
        byPosition.emplace_back(button->frameInRoot().origin.x, *button->currentTitle());
    }
    // Sorting the pairs by x orders the buttons left to right. A tie in x would fall back to
    // comparing titles.
    std::sort(byPosition.begin(), byPosition.end());
    EXPECT_EQ(byPosition[0].second, "intro ");
    EXPECT_EQ(byPosition[1].second, "technique ");
    EXPECT_EQ(byPosition[2].second, "examples");
    // buttons[0] is the first item, examples, and its right edge stays within the screen width.
    EXPECT_LE(buttons[0]->frameInRoot().origin.x + buttons[0]->frame().size.width,
              platform::mainScreen().bounds.size.width);

    // buttons[2] is intro and buttons[0] is examples, so three taps give intro, examples, intro.
    for (auto* button : {buttons[2], buttons[0], buttons[2]}) {
        platform::Rect frame = button->frameInRoot();
        platform::TouchDispatch::tap(
            window_, {frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2});
    }
    EXPECT_EQ(shown->tapped, (std::vector<std::string>{"intro ", "examples", "intro "}));

    navigation_->popViewController();
    // Popping the chapter screen takes its bar items off the bar.
    EXPECT_TRUE(navigation_->rightButtons().empty());
}

} // namespace
