/*
 * Tests PDFView, which shows one page of a PDFDocument at a time. It covers the empty state, the
 * page shown after setDocument and goToPage, paging by key actions sent up the responder chain and
 * by swipes through TouchDispatch, where the page is drawn, and the lines describe returns. The
 * shaded documents fill each page with its own grey from pageShade, so a pixel read back tells
 * which page was drawn.
 */
#include "PdfFixtures.h"

#include "platform/graphics/CairoContext.h"
#include "platform/pdf/PDFView.h"
#include "platform/ui/Touch.h"
#include "platform/ui/ViewRendering.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using platform::Color;
using platform::PDFDisplayDirection;
using platform::PDFDocument;
using platform::PDFPage;
using platform::PDFView;
using platform::Point;
using platform::Rect;

std::shared_ptr<PDFDocument> shaded(const std::string& name, int pages) {
    auto document = PDFDocument::open(pdf_fixtures::writeShadedDocument(name, pages));
    EXPECT_NE(document, nullptr);
    return document;
}

// The grey level of the view's drawing at a point, and its opacity.
Color drawnAt(PDFView& view, int x, int y) {
    // The image has the view's size at one pixel per point, so x and y are the view's own
    // coordinates.
    platform::ImageSurface image(view.bounds().size, 1);
    view.drawHierarchy(image.context());
    return image.pixel(x, y);
}

TEST(PDFViewTest, ANewViewerHasNoDocumentAndShowsNoPage) {
    PDFView viewer;
    EXPECT_EQ(viewer.document(), nullptr);
    EXPECT_FALSE(viewer.currentPage().has_value());
    EXPECT_FALSE(viewer.currentPageIndex().has_value());
    EXPECT_FALSE(viewer.autoScales());
    EXPECT_EQ(viewer.displayDirection(), PDFDisplayDirection::vertical);
    EXPECT_FALSE(viewer.isUsingPageViewController());
    viewer.goToNextPage(); // nothing to page through: no crash, nothing shown
    viewer.goToLastPage();
    // handleDrag returns whether it turned a page, and with no document it turns none.
    EXPECT_FALSE(viewer.handleDrag(Point{100, 100}, Point{100, 0}));
    EXPECT_FALSE(viewer.currentPageIndex().has_value());
    EXPECT_EQ(viewer.pageRect(), Rect{});
}

TEST(PDFViewTest, ADocumentOpensOnItsFirstPageAndGoToPageShowsOnlyItsOwnPages) {
    PDFView viewer;
    const auto document = shaded("five.pdf", 5);
    viewer.setDocument(document);
    // setDocument shows page 0.
    EXPECT_EQ(viewer.currentPageIndex(), 0u);

    viewer.goToPage(*PDFPage::at(document, 3));
    EXPECT_EQ(viewer.currentPageIndex(), 3u);
    viewer.goToPage(*PDFPage::at(document, 3));
    EXPECT_EQ(viewer.currentPageIndex(), 3u) << "the same page twice stays there";

    const auto other = shaded("other.pdf", 5);
    viewer.goToPage(*PDFPage::at(other, 1));
    EXPECT_EQ(viewer.currentPageIndex(), 3u) << "a page of another document is ignored";

    // Setting the same document again keeps index 3. Only a different document resets the viewer
    // to 0, and nullptr leaves no page.
    viewer.setDocument(document);
    EXPECT_EQ(viewer.currentPageIndex(), 3u) << "setting the document shown changes nothing";
    viewer.setDocument(other);
    EXPECT_EQ(viewer.currentPageIndex(), 0u) << "a new document starts on its first page";
    viewer.setDocument(nullptr);
    EXPECT_FALSE(viewer.currentPageIndex().has_value());
}

TEST(PDFViewTest, ArrowKeysPageWithinTheDocument) {
    PDFView viewer;
    viewer.setDocument(shaded("three.pdf", 3));
    struct Step {
        const char* action;
        std::size_t expected;
    };
    // On three pages, up and left go back one and down and right go forward one. At either end the
    // index stays put: up at 0 stays 0, and the second right at 2 stays 2.
    const std::vector<Step> steps = {
        {"pageUpWithSender:", 0},   {"pageLeftWithSender:", 0},  {"pageRightWithSender:", 1},
        {"pageDownWithSender:", 2}, {"pageRightWithSender:", 2}, {"pageDownWithSender:", 2},
        {"pageLeftWithSender:", 1}, {"pageUpWithSender:", 0},
    };
    // The action starts at a plain subview and has to travel up to the viewer.
    platform::View* inside = viewer.addSubview(std::make_unique<platform::View>());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.action);
        // The host sends the keys up the chain from the view under the window's centre.
        EXPECT_TRUE(platform::Responder::sendAction(step.action, nullptr, nullptr, inside));
        EXPECT_EQ(viewer.currentPageIndex(), step.expected);
    }
}

TEST(PDFViewTest, ASwipeAlongTheDisplayDirectionTurnsThePage) {
    struct Case {
        const char* name;
        PDFDisplayDirection direction;
        Point start;
        Point end;
        std::size_t expected; // from page 1 of 3
    };
    // Each case starts on page 1 of 3. Along the display direction, a leftward or upward swipe
    // goes to the next page and a rightward or downward one to the previous. A swipe across the
    // direction, one a point shorter than swipeDistance, a tap, or a diagonal that moves 50
    // sideways and 90 up on horizontal pages all leave page 1.
    const std::vector<Case> cases = {
        {"leftwards, horizontal", PDFDisplayDirection::horizontal, {150, 100}, {50, 110}, 2},
        {"rightwards, horizontal", PDFDisplayDirection::horizontal, {50, 100}, {150, 90}, 0},
        {"upwards, horizontal: across the pages", PDFDisplayDirection::horizontal, {100, 150}, {100, 20}, 1},
        {"upwards, vertical", PDFDisplayDirection::vertical, {100, 150}, {110, 50}, 2},
        {"downwards, vertical", PDFDisplayDirection::vertical, {100, 50}, {90, 150}, 0},
        {"leftwards, vertical: across the pages", PDFDisplayDirection::vertical, {150, 100}, {20, 100}, 1},
        {"too short", PDFDisplayDirection::vertical, {100, 100}, {100, 100 - PDFView::swipeDistance + 1}, 1},
        {"a tap", PDFDisplayDirection::horizontal, {100, 100}, {100, 100}, 1},
        {"diagonal, more across than along", PDFDisplayDirection::horizontal, {150, 150}, {100, 60}, 1},
    };
    const auto document = shaded("swipes.pdf", 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The viewer sits inside a window-like root, offset, so that the touch's own
        // coordinates are converted.
        platform::View root(Rect{0, 0, 400, 400});
        auto* viewer = root.addSubview(std::make_unique<PDFView>());
        // The frame is offset by 20, 30 inside the root, so the touches below add that offset and
        // the viewer has to take it back off.
        viewer->setFrame(Rect{20, 30, 200, 200});
        viewer->setDocument(document);
        viewer->setDisplayDirection(c.direction);
        viewer->goToNextPage();
        platform::TouchDispatch touches(root);
        // touchDown returns the view that takes the touch, which must be the viewer.
        EXPECT_EQ(touches.touchDown(Point{c.start.x + 20, c.start.y + 30}), viewer);
        touches.touchUp(Point{c.end.x + 20, c.end.y + 30});
        EXPECT_EQ(viewer->currentPageIndex(), c.expected);
    }
}

TEST(PDFViewTest, SwipesStopAtTheFirstAndTheLastPage) {
    PDFView viewer;
    viewer.setDocument(shaded("two.pdf", 2));
    viewer.setDisplayDirection(PDFDisplayDirection::horizontal);
    // A rightward drag asks for the previous page, which page 0 lacks. A leftward one moves to
    // page 1, the last.
    EXPECT_FALSE(viewer.handleDrag(Point{0, 0}, Point{100, 0})) << "no page before the first";
    EXPECT_TRUE(viewer.handleDrag(Point{100, 0}, Point{0, 0}));
    EXPECT_EQ(viewer.currentPageIndex(), 1u);
    EXPECT_FALSE(viewer.handleDrag(Point{100, 0}, Point{0, 0})) << "no page after the last";
    EXPECT_EQ(viewer.currentPageIndex(), 1u);
}

TEST(PDFViewTest, ThePageShownIsDrawnScaledToFitOverTheBackground) {
    PDFView viewer;
    viewer.setFrame(Rect{0, 0, 100, 100});
    viewer.setDocument(shaded("drawn.pdf", 3)); // pages of 200 x 100
    viewer.setBackgroundColor(Color::clearColor());
    viewer.setAutoScales(true);
    viewer.goToLastPage();
    // Auto-scaled, the 200 x 100 page takes the full width at half size, 100 x 50, centred at y
    // 25.
    EXPECT_EQ(viewer.pageRect(), (Rect{0, 25, 100, 50}));
    const Color page = drawnAt(viewer, 50, 50);
    // pageShade(2) is the third page's grey, which shows that goToLastPage chose index 2.
    EXPECT_NEAR(page.red, pdf_fixtures::pageShade(2).red, 0.01) << "the third page's own grey";
    EXPECT_EQ(drawnAt(viewer, 50, 10).alpha, 0.0) << "a clear background shows through beside the page";

    viewer.goToFirstPage();
    EXPECT_NEAR(drawnAt(viewer, 50, 50).red, pdf_fixtures::pageShade(0).red, 0.01);

    // At its own size the page is centred and overflows the view.
    viewer.setAutoScales(false);
    // Unscaled, the page keeps 200 x 100 and is centred in the 100-wide view, so x is (100 - 200)
    // / 2 = -50. Its height equals the view's, so y is 0.
    EXPECT_EQ(viewer.pageRect(), (Rect{-50, 0, 200, 100}));
    // Row 10 now lies on the page rather than on the background.
    EXPECT_NEAR(drawnAt(viewer, 50, 10).red, pdf_fixtures::pageShade(0).red, 0.01);
}

TEST(PDFViewTest, TheSessionDescriptionGivesTheShownPageIndex) {
    PDFView viewer;
    platform::View plain;
    // describe gives nothing for a view that is not a PDFView, and a single line when no document
    // is set.
    EXPECT_FALSE(PDFView::describe(plain).has_value());
    EXPECT_EQ(PDFView::describe(viewer), (std::vector<std::string>{"pdf: no document"}));
    viewer.setDocument(shaded("described.pdf", 4));
    viewer.goToNextPage();
    // The shaded pages carry no text: only the index line.
    EXPECT_EQ(PDFView::describe(viewer), (std::vector<std::string>{"pdf page index 1 (page 2 of 4)"}));
}

TEST(PDFViewTest, AGuidePageRendersToAPicture) {
    const auto document = PDFDocument::open(std::string(ZAVONTILE_BINARY_DIR) +
                                            "/guides/Quadratic_Trinomial_abc_Box_Guide.pdf");
    ASSERT_NE(document, nullptr);
    platform::View root(Rect{0, 0, 390, 600});
    root.setBackgroundColor(Color::whiteColor());
    auto* viewer = root.addSubview(std::make_unique<PDFView>());
    viewer->setFrame(root.bounds());
    viewer->setAutoScales(true);
    viewer->setBackgroundColor(Color::clearColor());
    viewer->setDocument(document);
    // Page index 5 of this guide is where its Technique chapter opens.
    viewer->goToPage(*PDFPage::at(document, 5));
    const auto description = PDFView::describe(*viewer);
    ASSERT_TRUE(description.has_value());
    ASSERT_EQ(description->size(), 3u);
    EXPECT_EQ((*description)[0],
              "pdf page index 5 (page 6 of " + std::to_string(document->pageCount()) + ")");
    // The third line carries text from the page, including its Technique heading.
    EXPECT_NE((*description)[2].find("Technique"), std::string::npos) << (*description)[2];

    const std::string path = std::string(ZAVONTILE_BINARY_DIR) + "/pdf-view-guide-page.png";
    std::filesystem::remove(path);
    // The picture is drawn at two pixels per point, and a file above 5000 bytes is taken as a sign
    // that the page was drawn rather than left blank.
    ASSERT_TRUE(platform::renderViewToPNG(root, path, 2));
    EXPECT_GT(std::filesystem::file_size(path), 5000u);
}

} // namespace
