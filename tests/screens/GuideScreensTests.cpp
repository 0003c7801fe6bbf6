// The seven guide screens: their guides and chapters, the viewer they make, the chapter
// buttons, and what they do when the guide is missing, unreadable or too short.

#include "AppSession.h"

#include "platform/foundation/Bundle.h"
#include "platform/graphics/CairoContext.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Touch.h"
#include "platform/ui/ViewRendering.h"
#include "platform/ui/Window.h"
#include "screens/GuideScreens.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::BarButtonItem;
using platform::PDFDisplayDirection;
using screens::GuideScreen;

// One row per guide screen: the class name looked up in the registry, the resource name of its
// guide, the page indexes (counted from 0) where its technique and examples chapters start, and a
// factory that builds a fresh screen of that class.
struct GuideCase {
    std::string className;
    std::string pdfName;
    std::int64_t technique;
    std::int64_t examples;
    std::function<std::unique_ptr<GuideScreen>()> make;
};

// Wraps make_unique of the given class in a type-erased factory, so rows of different classes fit
// in one vector and each call gives a new, unshared screen.
template <class T> std::function<std::unique_ptr<GuideScreen>()> maker() {
    return [] { return std::make_unique<T>(); };
}

// A function-local static, built once on first use and handed out by reference; every test that
// loops over it names the row with SCOPED_TRACE, so a failure says which screen broke. The
// inspection guide alone starts its examples at 10 rather than 9.
const std::vector<GuideCase>& guideCases() {
    static const std::vector<GuideCase> cases = {
        {"Quadratic_Binomial_ac_Guide_VC", "Quadratic_Binomial_ac_Guide", 4, 7,
         maker<screens::Quadratic_Binomial_ac_Guide_VC>()},
        {"Quadratic_Binomial_ab_Guide_VC", "Quadratic_Binomial_ab_Guide", 4, 7,
         maker<screens::Quadratic_Binomial_ab_Guide_VC>()},
        {"Quadratic_Trinomial_abc_Box_Guide_VC", "Quadratic_Trinomial_abc_Box_Guide", 5, 9,
         maker<screens::Quadratic_Trinomial_abc_Box_Guide_VC>()},
        {"Quadratic_Trinomial_abc_Guess_And_Check_Guide_VC", "Quadratic_Trinomial_abc_Guess_And_Check_Guide",
         5, 9, maker<screens::Quadratic_Trinomial_abc_Guess_And_Check_Guide_VC>()},
        {"Quadratic_Trinomial_abc_Inspection_Guide_VC", "Quadratic_Trinomial_abc_Inspection_Guide", 5, 10,
         maker<screens::Quadratic_Trinomial_abc_Inspection_Guide_VC>()},
        {"Linear_Binomial_ab_Guide_VC", "Linear_Binomial_ab_Guide", 4, 7,
         maker<screens::Linear_Binomial_ab_Guide_VC>()},
        {"Quadratic_Trinomial_abc_Grouping_Guide_VC", "Quadratic_Trinomial_abc_Grouping_Guide", 5, 9,
         maker<screens::Quadratic_Trinomial_abc_Grouping_Guide_VC>()},
    };
    return cases;
}

// The titles of the navigation item's right-hand items, in list order (rightmost first).
std::vector<std::string> rightItemTitles(const GuideScreen& screen) {
    // A title-less item is recorded as "(none)" rather than skipped, so the list keeps one entry
    // per item and a missing title shows up in the failed comparison.
    std::vector<std::string> titles;
    for (const auto& item : screen.navigationItem().rightBarButtonItems()) {
        titles.push_back(item->title().value_or("(none)"));
    }
    return titles;
}

// Presses the chapter button with that title as the navigation bar does.
void press(GuideScreen& screen, const std::string& title) {
    // Matches the title exactly, trailing blank included, so "intro" would not find "intro ". The
    // first match wins and ends the search.
    for (const auto& item : screen.navigationItem().rightBarButtonItems()) {
        if (item->title() == title) {
            item->sendAction(&screen);
            return;
        }
    }
    // A non-fatal failure, so the calling test goes on and reports its later checks too.
    ADD_FAILURE() << "no chapter button \"" << title << "\"";
}

// A bundle folder of our own for the length of a test; the main bundle is given back after.
class GuideScreenTest : public ::testing::Test {
protected:
    // Saved before any test switches the bundle, so TearDown can give later tests the bundle they
    // started with.
    void SetUp() override { saved_ = platform::Bundle::mainBundle().resourcePath(); }
    void TearDown() override {
        // The bundle is restored before its folder is deleted. The error_code overload keeps
        // teardown from throwing when the test never made a fixture folder.
        platform::Bundle::setMainBundlePath(saved_);
        std::error_code ignored;
        std::filesystem::remove_all(fixtureRoot(), ignored);
    }

    // One folder per test process, so that test runs of several builds at once keep apart.
    static std::filesystem::path fixtureRoot() {
        return std::filesystem::temp_directory_path() /
               ("zavontile_guide_screen_tests_" + std::to_string(::getpid()));
    }

    // The guides the build writes.
    static void useBuiltGuides() {
        // ZAVONTILE_BINARY_DIR comes from the build; the guides folder under it holds the PDFs the
        // screens open by name.
        platform::Bundle::setMainBundlePath(std::string(ZAVONTILE_BINARY_DIR) + "/guides");
    }

    // An empty bundle folder of that name, made afresh, as the main bundle.
    static std::filesystem::path useFixtureBundle(const std::string& name) {
        const auto folder = fixtureRoot() / name;
        // Cleared first so that files left by an earlier test with the same folder name cannot
        // change this test's outcome; the throwing overloads here end the test if the folder
        // cannot be made.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        platform::Bundle::setMainBundlePath(folder);
        return folder;
    }

    // A PDF of `pages` plain pages.
    static void writePages(const std::filesystem::path& path, int pages) {
        // The surface begins with one page, so the loop adds pages − 1 more: writePages(path, 8)
        // gives page indexes 0 to 7. A fatal assertion inside this helper returns only from the
        // helper, not from the calling test.
        platform::PdfSurface pdf(path.string(), platform::Size{300, 400});
        for (int i = 1; i < pages; ++i) {
            pdf.newPage();
        }
        ASSERT_TRUE(pdf.finish());
    }

private:
    // The resource path of the main bundle as it was before the test.
    std::filesystem::path saved_;
};

// Checks the state a screen has straight from its constructor, e.g. the box guide holds {"intro ",
// 0}, {"technique ", 5}, {"examples", 9}, while its viewer and bar items do not exist yet. The
// trailing blanks in the titles are part of what is compared.
TEST_F(GuideScreenTest, EachScreenCarriesItsGuideAndChaptersAndNoViewerBeforeItsViewLoads) {
    for (const GuideCase& guide : guideCases()) {
        SCOPED_TRACE(guide.className);
        auto screen = guide.make();
        EXPECT_EQ(screen->pdfName, guide.pdfName);
        const std::vector<GuideScreen::TitleAndPage> chapters = {
            {"intro ", 0}, {"technique ", guide.technique}, {"examples", guide.examples}};
        EXPECT_EQ(screen->titlesAndPages, chapters);
        EXPECT_EQ(screen->pdfView(), nullptr);
        EXPECT_TRUE(screen->navigationItem().rightBarButtonItems().empty());
        EXPECT_TRUE(screen->handlesAction("tapWithSender:"));
    }
}

TEST_F(GuideScreenTest, EachChapterButtonShowsTheFirstPageOfItsChapter) {
    // The phone profile stays in force until the end of the test, because ScopedDeviceProfile
    // undoes it when it goes out of scope.
    useBuiltGuides();
    platform::ScopedDeviceProfile phone(platform::DeviceProfile::iPhone());
    for (const GuideCase& guide : guideCases()) {
        SCOPED_TRACE(guide.className);
        auto screen = guide.make();
        // Asking for the view loads it. The viewer and bar items are read only after this, since
        // they are created during loading.
        platform::View& root = *screen->view();
        platform::PDFView* viewer = screen->pdfView();
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(viewer->superview(), &root);
        ASSERT_NE(viewer->document(), nullptr);

        // Handed over rightmost first, so that they read "intro ", "technique ", "examples".
        EXPECT_EQ(rightItemTitles(*screen), (std::vector<std::string>{"examples", "technique ", "intro "}));
        // Every item sends the same action to the screen itself; the screen tells chapters apart
        // by the sender's title alone.
        for (const auto& item : screen->navigationItem().rightBarButtonItems()) {
            EXPECT_EQ(item->target(), screen.get());
            EXPECT_EQ(item->action(), "tapWithSender:");
            EXPECT_EQ(item->style(), platform::BarButtonItemStyle::plain);
        }

        // Each title is paired with its page index and a piece of text from that page. The order
        // jumps forward to examples, back to technique, back to the start, and forward again, so
        // each button is tried after moves in both directions.
        const std::pair<std::string, std::pair<std::int64_t, const char*>> chapters[] = {
            {"examples", {guide.examples, "Worked examples"}},
            {"technique ", {guide.technique, "Technique"}},
            {"intro ", {0, "Introduction"}},
            {"technique ", {guide.technique, "Technique"}},
        };
        for (const auto& [title, expected] : chapters) {
            for (int time = 0; time < 2; ++time) { // the same button twice shows the same page
                press(*screen, title);
                // ASSERT stops this test at the first wrong page, before currentPage() is read on
                // a page it did not expect.
                ASSERT_EQ(viewer->currentPageIndex(), static_cast<std::size_t>(expected.first)) << title;
                // The built guides carry these words on their chapter pages, so the check confirms
                // the content as well as the index.
                EXPECT_NE(viewer->currentPage()->text().find(expected.second), std::string::npos) << title;
            }
        }
    }
}

TEST_F(GuideScreenTest, TheViewerFillsTheSafeAreaScaledAndClearAndPagesAcrossOnAPhoneAndDownOnATablet) {
    useBuiltGuides();
    struct Case {
        platform::DeviceProfile profile;
        PDFDisplayDirection direction;
    };
    // A phone pages across and a tablet pages down; the rest of the viewer's setup is the same on
    // both.
    const Case cases[] = {
        {platform::DeviceProfile::iPhone(), PDFDisplayDirection::horizontal},
        {platform::DeviceProfile::iPad(), PDFDisplayDirection::vertical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile.device.model);
        platform::ScopedDeviceProfile profile(c.profile);
        // One guide is enough here, because the viewer setup under test is shared by every guide
        // screen.
        screens::Quadratic_Trinomial_abc_Inspection_Guide_VC screen;
        platform::View& root = *screen.view();
        platform::PDFView& viewer = *screen.pdfView();
        EXPECT_EQ(viewer.displayDirection(), c.direction);
        EXPECT_TRUE(viewer.autoScales());
        EXPECT_EQ(viewer.backgroundColor(), platform::Color::clearColor());
        EXPECT_TRUE(viewer.isUsingPageViewController());
        EXPECT_FALSE(viewer.translatesAutoresizingMaskIntoConstraints());
        // Four constraints with the autoresizing mask off; the frame check below shows they pin
        // the viewer to the safe area's edges.
        EXPECT_EQ(viewer.constraints().size(), 4u);
        // Constraints take effect only on layout, so the frames are compared after it.
        root.layoutIfNeeded();
        EXPECT_EQ(viewer.frame(), root.safeAreaLayoutGuide().layoutFrame());
        EXPECT_EQ(viewer.currentPageIndex(), 0u) << "the guide opens on its first page";
    }
}

TEST_F(GuideScreenTest, AMissingGuideShowsNoViewerAndNoButtons) {
    // An empty bundle folder, so no guide of any name can be found.
    useFixtureBundle("missing");
    for (const GuideCase& guide : guideCases()) {
        SCOPED_TRACE(guide.className);
        auto screen = guide.make();
        platform::View& root = *screen->view();
        // The viewer object exists, but it is neither added to the root view nor constrained, and
        // the root stays empty. No chapter buttons are made either.
        ASSERT_NE(screen->pdfView(), nullptr) << "the viewer is made all the same";
        EXPECT_EQ(screen->pdfView()->superview(), nullptr);
        EXPECT_TRUE(screen->pdfView()->constraints().empty());
        EXPECT_TRUE(root.subviews().empty());
        EXPECT_TRUE(screen->navigationItem().rightBarButtonItems().empty());
    }
}

TEST_F(GuideScreenTest, AGuideThatIsNotAPdfShowsAnEmptyViewerWhoseButtonsDoNothing) {
    // A file with the guide's name whose text is not a readable document, so the viewer gets no
    // document.
    const auto folder = useFixtureBundle("not_a_pdf");
    std::ofstream(folder / "Quadratic_Binomial_ab_Guide.pdf")
        << "%PDF-1.4 this is a text file, not a document\n";
    screens::Quadratic_Binomial_ab_Guide_VC screen;
    platform::View& root = *screen.view();
    platform::PDFView* viewer = screen.pdfView();
    ASSERT_NE(viewer, nullptr);
    // Unlike a missing file, a file that is present but unreadable still gets the viewer added and
    // the three buttons.
    EXPECT_EQ(viewer->superview(), &root);
    EXPECT_EQ(viewer->document(), nullptr);
    EXPECT_EQ(viewer->backgroundColor(), platform::Color::clearColor());
    EXPECT_EQ(rightItemTitles(screen), (std::vector<std::string>{"examples", "technique ", "intro "}));
    for (const char* title : {"intro ", "technique ", "examples"}) {
        press(screen, title);
        // With no document there is no current page, and a press leaves currentPageIndex empty
        // instead of setting it.
        EXPECT_FALSE(viewer->currentPageIndex().has_value()) << title;
    }
}

TEST_F(GuideScreenTest, AChapterBeyondTheLastPageLeavesThePageAsItWas) {
    const auto folder = useFixtureBundle("short");
    // Eight pages, indexes 0 to 7: the technique chapter at 5 fits, the examples chapter at 10
    // does not.
    writePages(folder / "Quadratic_Trinomial_abc_Inspection_Guide.pdf", 8); // technique at 5, examples at 10
    screens::Quadratic_Trinomial_abc_Inspection_Guide_VC screen;
    // Called only to load the view; the result is not needed.
    screen.view();
    platform::PDFView& viewer = *screen.pdfView();
    press(screen, "technique ");
    // 5 is within the eight pages, so the viewer moves there.
    EXPECT_EQ(viewer.currentPageIndex(), 5u);
    press(screen, "examples");
    // 10 is past the last index, 7, so the press is ignored and the page stays at 5.
    EXPECT_EQ(viewer.currentPageIndex(), 5u);
    viewer.goToNextPage();
    press(screen, "examples");
    // After paging on to 6, examples is still out of range and the viewer stays on 6.
    EXPECT_EQ(viewer.currentPageIndex(), 6u) << "wherever the learner had paged to";
    press(screen, "intro ");
    // The intro chapter at 0 is always in range.
    EXPECT_EQ(viewer.currentPageIndex(), 0u);
}

TEST_F(GuideScreenTest, OnlyASenderWithAChapterTitleTurnsThePage) {
    // The ac guide starts its technique at 4 and its examples at 7.
    useBuiltGuides();
    screens::Quadratic_Binomial_ac_Guide_VC screen;
    screen.view();
    platform::PDFView& viewer = *screen.pdfView();
    press(screen, "technique ");
    ASSERT_EQ(viewer.currentPageIndex(), 4u);

    // The senders that must not turn the page: an item without a title, "intro" without its
    // trailing blank, an unknown title, a plain button (not a bar item) titled "intro ", and
    // nullptr.
    BarButtonItem untitled(std::nullopt, platform::BarButtonItemStyle::plain, &screen, "tapWithSender:");
    BarButtonItem unblanked("intro", platform::BarButtonItemStyle::plain, &screen, "tapWithSender:");
    BarButtonItem unknown("outro ", platform::BarButtonItemStyle::plain, &screen, "tapWithSender:");
    platform::Button button;
    button.setTitle("intro ");
    for (platform::Object* sender :
         std::vector<platform::Object*>{&untitled, &unblanked, &unknown, &button, nullptr}) {
        screen.tap(sender);
        EXPECT_EQ(viewer.currentPageIndex(), 4u);
    }
    BarButtonItem examples("examples", platform::BarButtonItemStyle::plain, &screen, "tapWithSender:");
    // This item sits in no navigation bar, yet its action still reaches the screen, and the screen
    // goes by its title alone.
    EXPECT_TRUE(examples.sendAction());
    EXPECT_EQ(viewer.currentPageIndex(), 7u) << "any bar item with a chapter's title will do";
}

TEST_F(GuideScreenTest, TheStoryboardMakesEveryGuideScreenByItsClassName) {
    // A local registry, filled only with the guide screens, so this test does not depend on the
    // shared one.
    platform::ViewControllerRegistry registry;
    screens::registerGuideScreens(registry);
    std::string error;
    auto storyboard = platform::Storyboard::load(
        std::string(ZAVONTILE_SOURCE_DIR) + "/resources/Main.storyboard.json", error);
    ASSERT_TRUE(storyboard.has_value()) << error;
    storyboard->setRegistry(registry);
    const std::pair<const char*, const char*> scenes[] = {
        {"guide_box", "Quadratic_Trinomial_abc_Box_Guide"},
        {"guide_grouping", "Quadratic_Trinomial_abc_Grouping_Guide"},
        {"guide_guess", "Quadratic_Trinomial_abc_Guess_And_Check_Guide"},
        {"guide_inspection", "Quadratic_Trinomial_abc_Inspection_Guide"},
        {"guide_binomial_ac", "Quadratic_Binomial_ac_Guide"},
        {"guide_binomial_ab", "Quadratic_Binomial_ab_Guide"},
        {"guide_linear_ab", "Linear_Binomial_ab_Guide"},
    };
    for (const auto& [scene, pdfName] : scenes) {
        SCOPED_TRACE(scene);
        // A storyboard-made controller has not loaded its view, so it has its guide name but no
        // viewer.
        auto controller = storyboard->instantiateViewControllerWithIdentifier(scene);
        auto* guide = dynamic_cast<GuideScreen*>(controller.get());
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide->pdfName, pdfName);
        EXPECT_EQ(guide->pdfView(), nullptr);
    }
    // Each class name in the table must be registered, including any that no scene here names.
    for (const GuideCase& guide : guideCases()) {
        EXPECT_TRUE(registry.contains(guide.className)) << guide.className;
    }
}

// A guide inside a navigation controller in a window, as the learner meets it.
class GuideInWindow {
public:
    // profile_ is declared before window_, and members are built in declaration order, so the
    // device profile is in force while the window is built and still in force while it is torn
    // down.
    explicit GuideInWindow(const platform::DeviceProfile& profile) : profile_(profile) {
        auto navigation = std::make_unique<platform::NavigationController>(
            std::make_unique<screens::Quadratic_Trinomial_abc_Box_Guide_VC>());
        // The raw pointer is taken before ownership moves to the window; the window then keeps the
        // navigation controller, and through it the guide, alive as long as this object lives.
        navigation_ = navigation.get();
        window_.setRootViewController(std::move(navigation));
        // Laying out the window loads the guide's view, which makes the viewer and the bar
        // buttons.
        window_.layoutIfNeeded();
    }

    platform::Window& window() { return window_; }
    platform::NavigationController& navigation() { return *navigation_; }
    // The top controller is the box guide placed in the constructor, so the cast finds a
    // GuideScreen.
    GuideScreen& screen() { return *dynamic_cast<GuideScreen*>(navigation_->topViewController()); }

    // Lays out first so frameInRoot is current, then returns the midpoint in window coordinates: a
    // frame at (0, 100) of size 390 × 600 gives (195, 400).
    platform::Point centre(const platform::View& view) {
        window_.layoutIfNeeded();
        const platform::Rect frame = view.frameInRoot();
        return {frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2};
    }
    // Looks up the real button the bar drew and taps its centre through touch dispatch, so
    // hit-testing and the bar's layout are exercised, unlike press, which sends the item's action
    // directly.
    void tapBarButton(const std::string& title) {
        for (platform::Button* button : navigation_->rightButtons()) {
            if (button->currentTitle() == title) {
                platform::TouchDispatch::tap(window_, centre(*button));
                return;
            }
        }
        ADD_FAILURE() << "no bar button \"" << title << "\"";
    }
    // One touch down and one touch up at a different point, with no moves between them.
    void swipe(platform::Point from, platform::Point to) {
        platform::TouchDispatch touches(window_);
        touches.touchDown(from);
        touches.touchUp(to);
    }

private:
    platform::ScopedDeviceProfile profile_;
    platform::Window window_;
    platform::NavigationController* navigation_ = nullptr;
};

TEST_F(GuideScreenTest, InTheNavigationBarTheChaptersReadLeftToRightAndTurnThePage) {
    useBuiltGuides();
    GuideInWindow shown(platform::DeviceProfile::iPhone());
    const auto& buttons = shown.navigation().rightButtons();
    // The bar shows one button per chapter and no others on the right.
    ASSERT_EQ(buttons.size(), 3u);
    std::vector<std::pair<double, std::string>> byPosition;
    for (platform::Button* button : buttons) {
        byPosition.emplace_back(button->frameInRoot().origin.x, button->currentTitle().value_or(""));
    }
    // The pairs sort by x first, so the titles end up in left-to-right order on screen.
    std::sort(byPosition.begin(), byPosition.end());
    EXPECT_EQ(byPosition[0].second, "intro ");
    EXPECT_EQ(byPosition[1].second, "technique ");
    EXPECT_EQ(byPosition[2].second, "examples");

    platform::PDFView& viewer = *shown.screen().pdfView();
    shown.tapBarButton("examples");
    // The box guide starts its examples at 9 and its technique at 5.
    EXPECT_EQ(viewer.currentPageIndex(), 9u);
    shown.tapBarButton("technique ");
    EXPECT_EQ(viewer.currentPageIndex(), 5u);

    // A swipe to the left on a phone shows the next page, one to the right the previous.
    const platform::Point middle = shown.centre(viewer);
    // A 120-point leftward swipe from the viewer's centre moves from 5 to 6; the vertical one
    // changes nothing; the rightward one goes back to 5.
    shown.swipe(middle, {middle.x - 120, middle.y});
    EXPECT_EQ(viewer.currentPageIndex(), 6u);
    shown.swipe(middle, {middle.x, middle.y - 120});
    EXPECT_EQ(viewer.currentPageIndex(), 6u) << "up and down do not page across";
    shown.swipe(middle, {middle.x + 120, middle.y});
    EXPECT_EQ(viewer.currentPageIndex(), 5u);

    // The window host sends the arrow keys up the chain from the view under the window's centre.
    const platform::Rect window = shown.window().bounds();
    // The view under the window's centre lies inside the viewer, so the actions sent from it reach
    // the page-turning code; true means some responder took the action.
    platform::View* under = shown.window().hitTest({window.size.width / 2, window.size.height / 2});
    EXPECT_TRUE(platform::Responder::sendAction("pageRightWithSender:", nullptr, nullptr, under));
    EXPECT_EQ(viewer.currentPageIndex(), 6u);
    EXPECT_TRUE(platform::Responder::sendAction("pageLeftWithSender:", nullptr, nullptr, under));
    EXPECT_EQ(viewer.currentPageIndex(), 5u);

    const std::string path = std::string(ZAVONTILE_BINARY_DIR) + "/guide-screen-iphone.png";
    // Removed first so the size check reads this run's image, not one left by an earlier run.
    std::filesystem::remove(path);
    ASSERT_TRUE(platform::renderViewToPNG(shown.window(), path, 2));
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
}

TEST_F(GuideScreenTest, OnATabletASwipeUpShowsTheNextPage) {
    useBuiltGuides();
    GuideInWindow shown(platform::DeviceProfile::iPad());
    platform::PDFView& viewer = *shown.screen().pdfView();
    const platform::Point middle = shown.centre(viewer);
    // On a tablet an upward swipe of 200 points moves from page 0 to 1, and a sideways one leaves
    // it there.
    shown.swipe(middle, {middle.x, middle.y - 200});
    EXPECT_EQ(viewer.currentPageIndex(), 1u);
    shown.swipe(middle, {middle.x - 200, middle.y});
    EXPECT_EQ(viewer.currentPageIndex(), 1u);
    shown.tapBarButton("examples");
    // The bar buttons work the same as on a phone: examples is at 9 in the box guide.
    EXPECT_EQ(viewer.currentPageIndex(), 9u);

    const std::string path = std::string(ZAVONTILE_BINARY_DIR) + "/guide-screen-ipad.png";
    std::filesystem::remove(path);
    ASSERT_TRUE(platform::renderViewToPNG(shown.window(), path, 1));
}

// The real application, from its storyboard's menu, played by a session script.
TEST_F(GuideScreenTest, ALearnerOpensAGuideFromTheMenuAndJumpsBetweenItsChapters) {
    struct Case {
        std::string device;
        PDFDisplayDirection direction;
    };
    const Case cases[] = {{"iPhone", PDFDisplayDirection::horizontal},
                          {"iPad", PDFDisplayDirection::vertical}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        // The session is made first and the bundle switched after, because it reads its storyboard
        // from the sources and its guides from the build.
        screens_test::AppSession app(c.device);
        useBuiltGuides(); // the session reads its storyboard from the sources, its guides from the build
        const std::string shot = std::string(ZAVONTILE_BINARY_DIR) + "/guide-session-" + c.device + ".png";
        std::filesystem::remove(shot);
        // One command per line: open the guess-and-check guide from the menu, print texts, jump to
        // examples, print, press technique twice, print, then save a screenshot.
        ASSERT_TRUE(app.play("tap \"Guide: guess and check\"\ntexts\ntap \"examples\"\ntexts\n"
                             "tap \"technique \"\ntap \"technique \"\ntexts\nscreenshot " +
                             shot + "\n"));
        const std::vector<std::string> lines = app.takeOutput();
        auto* screen = app.topAs<screens::Quadratic_Trinomial_abc_Guess_And_Check_Guide_VC>();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->pdfView()->displayDirection(), c.direction);
        const std::size_t pages = screen->pdfView()->document()->pageCount();
        // Builds the line the session prints for a page: with 20 pages, index 5 reads "pdf page
        // index 5 (page 6 of 20)".
        auto shown = [&](int index) {
            return "pdf page index " + std::to_string(index) + " (page " + std::to_string(index + 1) +
                   " of " + std::to_string(pages) + ")";
        };
        const std::vector<std::pair<std::string, std::string>> seen = {
            {shown(0), "Introduction"}, {shown(9), "Worked examples"}, {shown(5), "Technique"}};
        std::size_t found = 0;
        // Looks for the three expected page lines in order and checks that the line two below each
        // one holds that chapter's text. The bound i + 2 < size keeps lines[i + 2] in range, and
        // found moves on only after a match, so the lines must appear in this order.
        for (std::size_t i = 0; i + 2 < lines.size() && found < seen.size(); ++i) {
            if (lines[i] == seen[found].first) {
                EXPECT_EQ(lines[i + 2], seen[found].second) << lines[i];
                ++found;
            }
        }
        EXPECT_EQ(found, seen.size());
        // The bar lists its buttons rightmost first.
        EXPECT_NE(std::find(lines.begin(), lines.end(), "bar: [examples] [technique ] [intro ]"),
                  lines.end());
        EXPECT_TRUE(std::filesystem::exists(shot));
    }
}

TEST_F(GuideScreenTest, ASessionPagesAGuideWithTheArrowKeysAndSwipes) {
    screens_test::AppSession app("iPhone");
    useBuiltGuides();
    // Opens the ax + b guide, presses three arrow keys, prints, drags left, prints, drags right
    // and then down, and prints again; each texts command adds one page line to the output.
    ASSERT_TRUE(app.play("tap \"Guide: ax + b\"\nkey right\nkey down\nkey left\ntexts\n"
                         "drag 300 400 60 420\ntexts\ndrag 60 400 300 400\ndrag 200 300 200 700\ntexts\n"));
    std::vector<std::string> indexes;
    for (const std::string& line : app.takeOutput()) {
        // rfind from position 0 is a prefix test. Each line is cut at " (" so that only the index
        // is compared, whatever the guide's page count.
        if (line.rfind("pdf page index ", 0) == 0) {
            indexes.push_back(line.substr(0, line.find(" (")));
        }
    }
    // The keys leave index 1, the leftward drag moves to 2, and the rightward drag brings it back
    // to 1, which the vertical drag leaves as it is.
    EXPECT_EQ(indexes,
              (std::vector<std::string>{"pdf page index 1", "pdf page index 2", "pdf page index 1"}));
}

} // namespace
