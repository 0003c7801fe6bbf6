// The navigation bar's texts in their room, with the fixed-metrics font: a back title that fits,
// one that gives way to "Back", one cut short with "…", a back button that gives up its text so
// that a guide's title shows whole and at full size between the chapter buttons, and a title too
// long for any room.
#include "platform/graphics/RecordingContext.h"
#include "platform/graphics/Screen.h"
#include "platform/text/StringDrawing.h"
#include "platform/text/TextBackend.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::NavigationController;
using platform::Rect;
using platform::ViewController;

std::unique_ptr<ViewController> titled(const std::string& title, std::vector<std::string> items = {}) {
    auto controller = std::make_unique<ViewController>();
    controller->setTitle(title);
    std::vector<std::unique_ptr<platform::BarButtonItem>> buttons;
    for (const std::string& item : items) {
        buttons.push_back(std::make_unique<platform::BarButtonItem>(item, platform::BarButtonItemStyle::plain,
                                                                    nullptr, "x:"));
    }
    controller->navigationItem().setRightBarButtonItems(std::move(buttons));
    return controller;
}

platform::DeviceProfile narrowed(double width) {
    platform::DeviceProfile profile = platform::DeviceProfile::iPhone();
    profile.screen.bounds.size.width = width;
    return profile;
}

struct BarCase {
    std::string name;
    double screenWidth;
    std::string previous;
    std::string title;
    std::vector<std::string> items;
    std::string back;  // what the back button shows
    std::string shown; // what the title label shows; "…" for the title cut short
};

class NavigationBarTest : public ::testing::TestWithParam<BarCase> {
protected:
    platform::ScopedTextBackend fixed{platform::TextBackend::fixedMetrics};
};

// Every text the bar draws lies inside the frame of the view that draws it.
void expectInside(const platform::RecordedText& text, const Rect& frame, const std::string& what) {
    const platform::Point origin = text.transform.apply(text.point);
    EXPECT_GE(origin.x, frame.minX() - 1e-9) << what << ": \"" << text.text << "\"";
    EXPECT_LE(origin.x + text.size.width, frame.maxX() + 1e-9) << what << ": \"" << text.text << "\"";
}

TEST_P(NavigationBarTest, EachTextFitsItsRoom) {
    const BarCase& c = GetParam();
    platform::ScopedDeviceProfile profile(narrowed(c.screenWidth));
    platform::Window window;
    auto navigation = std::make_unique<NavigationController>(titled(c.previous));
    NavigationController* bar = navigation.get();
    window.setRootViewController(std::move(navigation));
    bar->pushViewController(titled(c.title, c.items));
    window.layoutIfNeeded();

    EXPECT_EQ(bar->backButton()->currentTitle().value_or("?"), c.back);
    const std::string shown = bar->titleLabel()->text().value_or("?");
    if (c.shown.ends_with("…")) {
        ASSERT_TRUE(shown.ends_with("…")) << shown;
        const std::string kept = shown.substr(0, shown.size() - std::string("…").size());
        EXPECT_FALSE(kept.empty()) << "some of the title shows";
        EXPECT_TRUE(c.title.starts_with(kept)) << shown;
    } else {
        EXPECT_EQ(shown, c.shown);
    }

    const Rect backFrame = bar->backButton()->frameInRoot();
    const Rect titleFrame = bar->titleLabel()->frameInRoot();
    EXPECT_LE(backFrame.maxX(), titleFrame.minX() + 1e-9) << "the title starts after the back button";
    for (platform::Button* button : bar->rightButtons()) {
        EXPECT_GE(button->frameInRoot().minX(), titleFrame.maxX() - 1e-9)
            << "the title ends before the items";
    }

    platform::RecordingContext context;
    window.drawHierarchy(context);
    for (const platform::RecordedText& text : context.texts()) {
        if (text.text == c.back) {
            expectInside(text, backFrame, "back button");
        } else if (text.text == shown) {
            expectInside(text, titleFrame, "title");
            if (shown == c.title) {
                EXPECT_EQ(text.font.pointSize, 17) << "a title with room is not shrunk";
            }
        }
    }
}

// At 17 points: "‹ " is 21.25 wide, "‹ Back" 57.375, "‹ Menu" 61.625; the back button's room is a
// third of the screen. The chapter buttons take 187 and two gaps of 12; "Guess and check" needs 121.125
// at 17 points semibold (122 are left beside "‹") and "Grouping" 65.875 (81.625 beside "‹ Back").
INSTANTIATE_TEST_SUITE_P(
    Bars, NavigationBarTest,
    ::testing::Values(BarCase{"fits", 390, "Menu", "Steps", {}, "‹ Menu", "Steps"},
                      BarCase{"givesWayToBack", 390, "Inspection practice", "Steps", {}, "‹ Back", "Steps"},
                      BarCase{"backCutShort", 150, "Inspection practice", "Steps", {}, "‹ B…", "Steps"},
                      BarCase{"guideTitleBeforeBackText",
                              390,
                              "Zavontile",
                              "Guess and check",
                              {"examples", "technique ", "intro "},
                              "‹",
                              "Guess and check"},
                      BarCase{"guideTitleBesideBack",
                              390,
                              "Zavontile",
                              "Grouping",
                              {"examples", "technique ", "intro "},
                              "‹ Back",
                              "Grouping"},
                      BarCase{"longTitleBetweenItems",
                              390,
                              "Menu",
                              "Factorising a quadratic trinomial by grouping, in full detail",
                              {"examples", "technique ", "intro "},
                              "‹",
                              "…"}),
    [](const ::testing::TestParamInfo<BarCase>& info) { return info.param.name; });

TEST(TruncatedTail, KeepsWhatFitsAndCutsBetweenCharacters) {
    platform::ScopedTextBackend fixed{platform::TextBackend::fixedMetrics};
    const platform::Font font = platform::Font::systemFont(10);
    // Lower-case letters are 5 wide at 10 points, "…" and "−" 10.
    EXPECT_EQ(platform::truncatedTail("abcd", font, 20), "abcd");
    EXPECT_EQ(platform::truncatedTail("abcd", font, 19.9), "a…");
    EXPECT_EQ(platform::truncatedTail("a−bcd", font, 25), "a−…") << "cut after a whole character";
    EXPECT_EQ(platform::truncatedTail("a bcd", font, 20), "a…") << "a blank at the cut is dropped";
    EXPECT_EQ(platform::truncatedTail("abcd", font, 3), "…") << "nothing fits: the ellipsis alone";
}

} // namespace
