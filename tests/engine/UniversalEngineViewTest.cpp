// The steps screen and its view: the three bands, navigation by taps, and what is shown when the
// steps do not cover the step asked for.

#include "EngineTestSupport.h"

#include "display/ItemBuilders.h"
#include "engine/UniversalEngineVC.h"
#include "engine/UniversalEngineView.h"
#include "platform/ui/Touch.h"

#include <gtest/gtest.h>

#include <optional>

namespace engine::testing {
namespace {

using display::messageItem;
using display::StepItems;

// A data source that answers what a test tells it to, and counts the questions.
class ScriptedSource : public UniversalEngineViewDataSource {
public:
    std::optional<std::int64_t> count;
    std::vector<StepItems> steps;
    std::vector<std::vector<std::string>> titles;
    int asked = 0;

    std::optional<std::int64_t> numberOfSteps() override { return count; }
    const StepItems& items(std::int64_t forStep) override {
        ++asked;
        return steps.at(static_cast<std::size_t>(forStep));
    }
    const std::vector<std::string>& comments(std::int64_t forStep) override {
        ++asked;
        return titles.at(static_cast<std::size_t>(forStep));
    }
    std::vector<std::string> parameters() override { return {}; }
};

class UniversalEngineViewTest : public EngineTest {
protected:
    // A 400 × 810 view: W = 400, H = 800; title band 0 … 40, step area 45 … 725, navigator
    // band 730 … 810; taps count below 729.
    UniversalEngineView view{platform::Rect{0, 0, 400, 810}};
    ScriptedSource source;

    void SetUp() override {
        view.setDataSource(&source);
        for (int k = 0; k < 3; ++k) {
            source.steps.push_back({messageItem("step " + std::to_string(k))});
            source.titles.push_back({"title " + std::to_string(k)});
        }
        source.count = 3;
    }
    void drawView() {
        recording.clear();
        view.drawHierarchy(recording);
    }
    void tap(double x, double y) { platform::TouchDispatch::tap(view, {x, y}); }
};

TEST_F(UniversalEngineViewTest, ThreeBandsOfA400By810View) {
    drawView();
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 3u);
    // Title: centred in the top band, one line tall within its 40 points.
    EXPECT_EQ(drawn[0].text, "title 0");
    EXPECT_EQ(drawn[0].point.y, 0);
    EXPECT_NEAR(drawn[0].point.x + drawn[0].size.width / 2, 200, 1e-9);
    EXPECT_LE(drawn[0].size.height, 40);
    // The step's line from the left edge of the step area.
    EXPECT_EQ(drawn[1].text, "step 0");
    EXPECT_EQ(drawn[1].point, (platform::Point{0, 45}));
    // The navigator line, centred in the bottom band.
    EXPECT_EQ(drawn[2].text, UniversalEngineView::navigatorLine);
    EXPECT_EQ(drawn[2].point.y, 730);
    EXPECT_NEAR(drawn[2].point.x + drawn[2].size.width / 2, 200, 1e-9);
    EXPECT_LE(drawn[2].size.height, 80);
    EXPECT_LE(drawn[2].size.width, 400);
    EXPECT_EQ(drawn[2].foreground, view.tiktok_navigator_color);
    EXPECT_EQ(view.totalSteps(), 3);
    EXPECT_EQ(std::string(UniversalEngineView::navigatorLine).size(), 59u);
}

TEST_F(UniversalEngineViewTest, AStepOfManyLinesStaysInsideTheStepArea) {
    StepItems many;
    for (int k = 0; k < 30; ++k) {
        many.push_back(messageItem("line " + std::to_string(k)));
    }
    source.steps[0] = many;
    drawView();
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 32u);
    EXPECT_EQ(drawn[1].point.y, 45);
    const auto& last = drawn[30];
    EXPECT_LE(last.point.y + last.size.height, 725 + 1e-9);
}

TEST_F(UniversalEngineViewTest, TapZonesOfTheBottomTenth) {
    drawView();
    struct Case {
        platform::Point at;
        std::int64_t step;
    };
    // From step 1 each time: right of the middle is next, the middle itself and left of it prior;
    // at or above 0.9 × 810 = 729 nothing happens.
    const std::vector<Case> cases = {
        {{201, 729.5}, 2}, {{399, 809}, 2}, {{200, 800}, 0}, {{0, 730}, 0}, {{300, 729}, 1}, {{100, 400}, 1},
    };
    for (const Case& c : cases) {
        view.setStep(1);
        tap(c.at.x, c.at.y);
        EXPECT_EQ(view.step(), c.step) << c.at.x << ", " << c.at.y;
    }
}

TEST_F(UniversalEngineViewTest, NavigationWrapsBothWaysAndAsksForARedraw) {
    drawView();
    EXPECT_FALSE(view.needsDisplay());
    view.setStep(2);
    tap(300, 780);
    EXPECT_EQ(view.step(), 0);
    EXPECT_TRUE(view.needsDisplay());
    tap(100, 780);
    EXPECT_EQ(view.step(), 2);
    drawView();
    EXPECT_EQ(texts()[0].text, "title 2");
    tap(100, 100);
    EXPECT_FALSE(view.needsDisplay());
}

TEST_F(UniversalEngineViewTest, TapsBeforeTheFirstDrawingAreIgnored) {
    tap(300, 780);
    EXPECT_EQ(view.step(), 0);
    EXPECT_EQ(view.totalSteps(), 0);
}

TEST_F(UniversalEngineViewTest, OneStepHasNoNavigatorButTapsStillRedraw) {
    source.count = 1;
    drawView();
    EXPECT_EQ(texts().size(), 2u);
    tap(300, 780);
    EXPECT_EQ(view.step(), 0);
    EXPECT_TRUE(view.needsDisplay());
}

TEST_F(UniversalEngineViewTest, AnAbsentCountDrawsNothingAndKeepsTheTotal) {
    drawView();
    source.count.reset();
    source.asked = 0;
    drawView();
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(view.totalSteps(), 3);
    EXPECT_EQ(source.asked, 0);
    view.setDataSource(nullptr);
    drawView();
    EXPECT_TRUE(texts().empty());
}

// A step past the end (the steps shrank under the view): an empty step area and no title, and the
// data source is not asked for a step it does not have.
TEST_F(UniversalEngineViewTest, AStepPastTheEndShowsAnEmptyPage) {
    view.setStep(5);
    drawView();
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, UniversalEngineView::navigatorLine);
    source.count = 0;
    view.setStep(0);
    drawView();
    EXPECT_TRUE(texts().empty());
}

TEST_F(UniversalEngineViewTest, AViewShorterThanItsBandsStillDraws) {
    for (const double height : {8.0, 0.0}) {
        view.setFrame({0, 0, 400, height});
        drawView();
        for (const auto& text : texts()) {
            EXPECT_GE(text.font.pointSize, 1.0);
        }
    }
}

TEST_F(UniversalEngineViewTest, StartingSizeFollowsTheScreenWidth) {
    source.titles[0] = {"t"};
    for (const auto& [profile, size] : {std::pair{platform::DeviceProfile::iPhone(), 30.0},
                                        std::pair{platform::DeviceProfile::iPad(), 32.0}}) {
        platform::ScopedDeviceProfile device(profile);
        drawView();
        EXPECT_EQ(texts()[0].font.pointSize, size);
        EXPECT_EQ(texts()[1].font.pointSize, size);
    }
}

class UniversalEngineVCTest : public EngineTest {
protected:
    UniversalEngineVC screen;
};

TEST_F(UniversalEngineVCTest, ServesTheTripleItHolds) {
    EXPECT_EQ(screen.numberOfSteps(), std::optional<std::int64_t>(0));
    screen.setDetailSteps({{messageItem("a")}, {messageItem("b")}});
    screen.setDetailComments({{"first"}, {"second"}});
    screen.setDetailParameters({"NA"});
    EXPECT_EQ(screen.numberOfSteps(), std::optional<std::int64_t>(2));
    EXPECT_EQ(screen.items(1), (StepItems{messageItem("b")}));
    EXPECT_EQ(screen.comments(0), (std::vector<std::string>{"first"}));
    EXPECT_EQ(screen.parameters(), (std::vector<std::string>{"NA"}));
    // Steps it does not hold are empty, never read out of range.
    EXPECT_TRUE(screen.items(2).empty());
    EXPECT_TRUE(screen.items(-1).empty());
    EXPECT_TRUE(screen.comments(7).empty());
}

TEST_F(UniversalEngineVCTest, TheStepsViewFillsTheSafeAreaLessFivePoints) {
    platform::View& root = *screen.view();
    root.layoutIfNeeded();
    UniversalEngineView& steps = screen.universalEngineView();
    EXPECT_EQ(steps.superview(), &root);
    EXPECT_EQ(steps.dataSource(), &screen);
    EXPECT_FALSE(steps.translatesAutoresizingMaskIntoConstraints());
    EXPECT_EQ(steps.frame(), root.safeAreaLayoutGuide().layoutFrame().insetBy(5, 5));
    EXPECT_NE(root.safeAreaInsets(), platform::EdgeInsets{});
}

TEST_F(UniversalEngineVCTest, FewerTitlesThanStepsLeaveTheTitleBandEmpty) {
    screen.setDetailSteps({{messageItem("a")}, {messageItem("b")}});
    screen.setDetailComments({{"only the first"}});
    UniversalEngineView& steps = screen.universalEngineView();
    steps.setFrame({0, 0, 400, 810});
    steps.setDataSource(&screen);
    steps.setStep(1);
    steps.drawHierarchy(recording);
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].text, "b");
    EXPECT_EQ(drawn[1].text, UniversalEngineView::navigatorLine);
}

TEST_F(UniversalEngineVCTest, NoStepsDrawAnEmptyView) {
    platform::View& root = *screen.view();
    root.drawHierarchy(recording);
    EXPECT_TRUE(texts().empty());
    for (const auto& path : paths()) {
        EXPECT_EQ(path.mode, platform::PathDrawingMode::fill); // the root view's background only
    }
}

} // namespace
} // namespace engine::testing
