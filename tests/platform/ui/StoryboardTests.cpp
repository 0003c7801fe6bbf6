/*
 * Loads a JSON storyboard and checks what instantiating and navigating it does. The storyboard
 * holds a navigation scene around a menu, two registered screen classes, one unregistered class
 * and one identified segue. The fixture registers SourceVC and DestinationVC, parses the text,
 * attaches the registry and puts the initial scene in the window. tapMenu fires a menu button's
 * touch-up-inside actions directly, without touches. SourceVC adds a line to a process-wide
 * SegueLog on each segue preparation, so a test can see what was true when preparation ran. The
 * parse and load tests check that each malformed input is refused with one exact message.
 */
#include "platform/graphics/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/MenuViewController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

namespace {

using platform::NavigationController;
using platform::Storyboard;
using platform::ViewController;

// What the screens of these tests saw when their segues were prepared.
struct SegueLog {
    std::vector<std::string> lines;
};
// A function-local static shared by every test in the process, which is why SetUp clears it first.
SegueLog& log() {
    static SegueLog instance;
    return instance;
}

class SourceVC : public ViewController {
public:
    // Builds one line from the segue identifier or "(none)", the destination's title, " loaded"
    // when its view is already loaded, and the navigation controller's top title or "-". " sender
    // self" is added when the source sent it. Example: "prepare Go destination Destination top
    // Source sender self".
    void prepareForSegue(platform::StoryboardSegue& segue, platform::Object* sender) override {
        ViewController* destination = segue.destination();
        auto* navigation = dynamic_cast<NavigationController*>(navigationController());
        log().lines.push_back("prepare " + segue.identifier().value_or("(none)") + " destination " +
                              destination->title().value_or("?") +
                              (destination->isViewLoaded() ? " loaded" : "") + " top " +
                              (navigation ? navigation->topViewController()->title().value_or("?") : "-") +
                              (sender == this ? " sender self" : ""));
    }
};

class DestinationVC : public ViewController {};

// The menu has a heading label and two buttons. One leads to the registered source scene; the
// other leads to a scene whose class is never registered. The only segue, Go, leaves the source
// scene.
const char* const storyboardText = R"({
  "initialScene": "nav",
  "scenes": [
    {"id": "nav", "kind": "navigation", "root": "menu"},
    {"id": "menu", "kind": "menu", "title": "Menu",
     "items": [{"label": "Heading"}, {"button": "Open source", "destination": "source"},
               {"button": "Open unknown", "destination": "unknown"}]},
    {"id": "source", "class": "SourceVC", "title": "Source"},
    {"id": "destination", "class": "DestinationVC", "title": "Destination"},
    {"id": "unknown", "class": "NobodyRegisteredThis", "title": "Unknown"}
  ],
  "segues": [{"source": "source", "identifier": "Go", "destination": "destination", "kind": "show"}]
})";

class StoryboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        log().lines.clear();
        // Both classes must be in the registry before it is attached and the initial scene is
        // instantiated; an unregistered class name would not build a SourceVC or DestinationVC.
        registry_.registerClass<SourceVC>("SourceVC");
        registry_.registerClass<DestinationVC>("DestinationVC");
        std::string error;
        auto parsed = Storyboard::parse(storyboardText, error);
        ASSERT_TRUE(parsed) << error;
        // Storyboard::parse returns an optional-like result, so the storyboard is moved into an
        // optional member after the check.
        storyboard_.emplace(std::move(*parsed));
        storyboard_->setRegistry(registry_);
        window_.setRootViewController(storyboard_->instantiateInitialViewController());
        navigation_ = dynamic_cast<NavigationController*>(window_.rootViewController());
        ASSERT_NE(navigation_, nullptr);
    }

    // Looks only at the direct subviews of the menu at the bottom of the stack, and fires the
    // first button whose title equals the given text. Fails the test when no button matches.
    void tapMenu(const std::string& title) {
        auto* menu = dynamic_cast<platform::MenuViewController*>(navigation_->viewControllers().front());
        ASSERT_NE(menu, nullptr);
        for (platform::View* view : menu->view()->subviews()) {
            auto* button = dynamic_cast<platform::Button*>(view);
            if (button && button->currentTitle() == title) {
                button->sendActionsForControlEvents(platform::ControlEvent::touchUpInside);
                return;
            }
        }
        FAIL() << "no menu button " << title;
    }

    platform::ScopedDeviceProfile profile_{platform::DeviceProfile::iPhone()};
    platform::ViewControllerRegistry registry_;
    std::optional<Storyboard> storyboard_;
    platform::Window window_;
    NavigationController* navigation_ = nullptr;
};

TEST_F(StoryboardTest, TheInitialSceneIsANavigationControllerAroundTheMenu) {
    ASSERT_EQ(navigation_->viewControllers().size(), 1u);
    auto* menu = dynamic_cast<platform::MenuViewController*>(navigation_->topViewController());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "Menu");
    EXPECT_EQ(navigation_->titleLabel()->text(), "Menu");
    // At the root of the stack the back button is hidden.
    EXPECT_TRUE(navigation_->backButton()->isHidden());
    ASSERT_EQ(menu->entries().size(), 3u);
    // The heading entry is a label, not a button, and it still counts as one of the three entries.
    EXPECT_FALSE(menu->entries()[0].isButton);
    EXPECT_EQ(menu->entries()[1].text, "Open source");
}

// A menu button with a destination pushes that scene with a segue that has no identifier. Its view
// is loaded by the time it shows.
TEST_F(StoryboardTest, AMenuButtonShowsItsSceneAfterPreparingASegueWithoutIdentifier) {
    tapMenu("Open source");
    ASSERT_EQ(navigation_->viewControllers().size(), 2u);
    auto* source = dynamic_cast<SourceVC*>(navigation_->topViewController());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->title(), "Source");
    EXPECT_TRUE(source->isViewLoaded());
    EXPECT_FALSE(navigation_->backButton()->isHidden());
    EXPECT_EQ(navigation_->backButton()->currentTitle(), "‹ Menu");
}

TEST_F(StoryboardTest, ASegueIsPreparedBeforeItsFreshDestinationIsShown) {
    tapMenu("Open source");
    auto* source = navigation_->topViewController();
    EXPECT_TRUE(source->performSegueWithIdentifier("Go", source));
    // The single line shows the state during preparation: the destination has its title but no
    // loaded view, and the source is still on top, so preparation comes before the push.
    EXPECT_EQ(log().lines,
              std::vector<std::string>{"prepare Go destination Destination top Source sender self"});
    ASSERT_EQ(navigation_->viewControllers().size(), 3u);
    auto* first = navigation_->topViewController();
    EXPECT_NE(dynamic_cast<DestinationVC*>(first), nullptr);

    // Back, then again: every passage makes a new destination.
    navigation_->popViewController();
    EXPECT_EQ(navigation_->topViewController(), source);
    // A second passage prepares again and pushes a new destination: two log lines, and the stack
    // is back at three after the pop.
    EXPECT_TRUE(source->performSegueWithIdentifier("Go", nullptr));
    EXPECT_EQ(log().lines.size(), 2u);
    EXPECT_EQ(navigation_->viewControllers().size(), 3u);
}

TEST_F(StoryboardTest, AnUnknownIdentifierDoesNothing) {
    tapMenu("Open source");
    auto* source = navigation_->topViewController();
    EXPECT_FALSE(source->performSegueWithIdentifier("Nowhere", source));
    // An empty identifier is refused just like an unknown one, with nothing prepared or pushed.
    EXPECT_FALSE(source->performSegueWithIdentifier("", source));
    EXPECT_TRUE(log().lines.empty());
    EXPECT_EQ(navigation_->viewControllers().size(), 2u);
    // The identifier belongs to the source scene only.
    EXPECT_FALSE(navigation_->viewControllers().front()->performSegueWithIdentifier("Go", nullptr));
}

TEST_F(StoryboardTest, AClassNobodyRegisteredShowsAsAPlainScreenWithItsTitle) {
    tapMenu("Open unknown");
    ViewController* shown = navigation_->topViewController();
    ASSERT_NE(shown, nullptr);
    // The unregistered class yields a plain ViewController that keeps the scene's title.
    EXPECT_EQ(typeid(*shown), typeid(ViewController));
    EXPECT_EQ(shown->title(), "Unknown");
    // The one scene a host names at start: menus and navigation scenes have no class to miss.
    EXPECT_EQ(storyboard_->scenesOfUnregisteredClasses(),
              (std::vector<std::pair<std::string, std::string>>{{"unknown", "NobodyRegisteredThis"}}));
}

// Each case pairs a malformed text with the exact message it must produce. For example, a scene
// with an id but neither a class nor a kind gets "names no class", and a segue without an
// identifier gets the message that lists all three required fields.
TEST(StoryboardParse, RefusesWhatIsNotAStoryboard) {
    const std::pair<const char*, const char*> cases[] = {
        {"[]", "the storyboard is not a JSON object"},
        {"{", "the storyboard is not a JSON object"},
        {R"({"scenes": []})", "the storyboard names no initial scene"},
        {R"({"initialScene": "a"})", "the storyboard has no list of scenes"},
        {R"({"initialScene": "a", "scenes": []})", "the initial scene a does not exist"},
        {R"({"initialScene": "a", "scenes": [{"class": "X"}]})", "a scene has no id"},
        {R"({"initialScene": "a", "scenes": [{"id": "a"}]})", "scene a names no class"},
        {R"({"initialScene": "a", "scenes": [{"id": "a", "class": "X"}, {"id": "a", "class": "Y"}]})",
         "two scenes have the id a"},
        {R"({"initialScene": "a", "scenes": [{"id": "a", "kind": "tabs"}]})",
         "scene a is of unknown kind tabs"},
        {R"({"initialScene": "a", "scenes": [{"id": "a", "kind": "navigation"}]})",
         "navigation scene a has no root"},
        {R"({"initialScene": "a", "scenes": [{"id": "a", "kind": "navigation", "root": "b"}]})",
         "navigation scene a has an unknown root b"},
        {R"({"initialScene": "a", "scenes": [{"id": "a", "kind": "navigation", "root": "b"}, {"id": "b", "kind": "navigation", "root": "a"}]})",
         "navigation scene a has another navigation scene as its root"},
        {R"({"initialScene": "a", "scenes": [{"id": "a", "kind": "menu", "items": [{"button": "B", "destination": "z"}]}]})",
         "menu button \"B\" leads to an unknown scene z"},
        {R"({"initialScene": "a", "scenes": [{"id": "a", "kind": "menu", "items": [7]}]})",
         "menu scene a has an item that is neither a label nor a button"},
        {R"({"initialScene": "a", "scenes": [{"id": "a", "class": "X"}], "segues": [{"source": "a", "destination": "a"}]})",
         "a segue needs a source, an identifier and a destination"},
        {R"({"initialScene": "a", "scenes": [{"id": "a", "class": "X"}], "segues": [{"source": "a", "identifier": "S", "destination": "b"}]})",
         "segue S joins an unknown scene"},
        {R"({"initialScene": "a", "scenes": [{"id": "a", "class": "X"}], "segues": [{"source": "a", "identifier": "S", "destination": "a", "kind": "modal"}]})",
         "segue S is of unknown kind modal"},
    };
    // Each case must fail to parse and fill error with exactly its message.
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(Storyboard::parse(text, error)) << text;
        EXPECT_EQ(error, message) << text;
    }
}

// A file that cannot be read is refused with a message naming its path.
TEST(StoryboardLoad, NamesTheFileItCannotRead) {
    std::string error;
    EXPECT_FALSE(Storyboard::load("/nonexistent/Main.storyboard.json", error));
    EXPECT_EQ(error, "cannot read /nonexistent/Main.storyboard.json");
}

} // namespace
