/*
 * A view that shows one page of a shared PDFDocument, chosen by index_. Each change of document,
 * page or scaling calls setNeedsDisplay, and drawRect draws the current page into the rect that
 * rectFor gives. Pages are turned by the four registered actions or by a touch: touchesBegan keeps
 * where the touch went down, and touchesEnded hands the start and the end to handleDrag, which
 * chooses the next or the previous page. describe reads the same state to report the shown page to
 * a session host.
 */
#include "platform/pdf/PDFView.h"

#include "platform/graphics/CurrentContext.h"

#include <cmath>
#include <sstream>

namespace platform {

PDFView::PDFView() {
    setBackgroundColor(Color::white(0.9));
    // Left and up go back, right and down go forward, whatever the display direction.
    registerAction("pageLeftWithSender:", [this](Object*) { goToPreviousPage(); });
    registerAction("pageUpWithSender:", [this](Object*) { goToPreviousPage(); });
    registerAction("pageRightWithSender:", [this](Object*) { goToNextPage(); });
    registerAction("pageDownWithSender:", [this](Object*) { goToNextPage(); });
}

PDFView::~PDFView() = default;

void PDFView::setDocument(std::shared_ptr<PDFDocument> document) {
    // Equal pointers, nullptr to nullptr included, keep the index and draw nothing anew.
    if (document == document_) {
        return;
    }
    document_ = std::move(document);
    // A document of no pages leaves index 0 with no current page.
    index_ = 0;
    setNeedsDisplay();
}

std::optional<PDFPage> PDFView::currentPage() const {
    return PDFPage::at(document_, index_);
}

std::optional<std::size_t> PDFView::currentPageIndex() const {
    if (!document_ || index_ >= document_->pageCount()) {
        return std::nullopt;
    }
    return index_;
}

void PDFView::showIndex(std::size_t index) {
    // An index that is out of range, or already shown, changes nothing and triggers no redraw.
    if (!document_ || index >= document_->pageCount() || index == index_) {
        return;
    }
    index_ = index;
    setNeedsDisplay();
}

void PDFView::goToPage(const PDFPage& page) {
    // Documents are compared as pointers, so a page of the same file opened separately is ignored.
    if (page.document() != document_) {
        return;
    }
    showIndex(page.index());
}

bool PDFView::canGoToNextPage() const {
    // With 3 pages, index 2 gives 3 < 3, false.
    return document_ && index_ + 1 < document_->pageCount();
}

bool PDFView::canGoToPreviousPage() const {
    return document_ && index_ > 0 && document_->pageCount() > 0;
}

void PDFView::goToNextPage() {
    if (canGoToNextPage()) {
        showIndex(index_ + 1);
    }
}

void PDFView::goToPreviousPage() {
    if (canGoToPreviousPage()) {
        showIndex(index_ - 1);
    }
}

void PDFView::goToFirstPage() {
    // showIndex turns this away when there is no document or it has no pages.
    showIndex(0);
}

void PDFView::goToLastPage() {
    if (document_ && document_->pageCount() > 0) {
        showIndex(document_->pageCount() - 1);
    }
}

void PDFView::setAutoScales(bool autoScales) {
    if (autoScales == autoScales_) {
        return;
    }
    autoScales_ = autoScales;
    setNeedsDisplay();
}

void PDFView::usePageViewController(bool enable,
                                    const std::optional<std::map<std::string, std::string>>& viewOptions) {
    (void)viewOptions;
    usePageViewController_ = enable;
}

bool PDFView::handleDrag(Point start, Point end) {
    // Vertical, from (100,200) to (110,150): along −50, across 10; |−50| ≥ 30 and > 10, so the
    // next page is shown. An along of 20 is no swipe.
    const bool horizontal = displayDirection_ == PDFDisplayDirection::horizontal;
    const double along = horizontal ? end.x - start.x : end.y - start.y;
    const double across = horizontal ? end.y - start.y : end.x - start.x;
    // A touch that barely moved, or moved mostly across the pages, is not a swipe.
    if (std::abs(along) < swipeDistance || std::abs(along) < std::abs(across)) {
        return false;
    }
    const std::optional<std::size_t> before = currentPageIndex();
    if (along < 0) {
        goToNextPage();
    } else {
        goToPreviousPage();
    }
    // A valid swipe at the last or the first page turns nothing and answers false.
    return currentPageIndex() != before;
}

Rect PDFView::pageRect() const {
    const std::optional<PDFPage> page = currentPage();
    return page ? rectFor(*page) : Rect{};
}

Rect PDFView::rectFor(const PDFPage& page) const {
    const Rect area = bounds();
    // When not scaled, a 612-point page in a 375-point-wide view starts at x = −118.5, so its
    // sides fall outside the bounds.
    if (autoScales_) {
        return page.fittedRect(area);
    }
    const Size size = page.size();
    return Rect(area.origin.x + (area.size.width - size.width) / 2,
                area.origin.y + (area.size.height - size.height) / 2, size.width, size.height);
}

void PDFView::drawRect(const Rect& rect) {
    (void)rect;
    // Without a current context, for example outside a draw, nothing is drawn.
    GraphicsContext* context = currentContext();
    const std::optional<PDFPage> page = currentPage();
    if (context == nullptr || !page) {
        return;
    }
    page->draw(*context, rectFor(*page));
}

void PDFView::touchesBegan(const TouchSet& touches) {
    if (!touches.empty()) {
        // Only the first touch of the set is followed.
        touchStart_ = touches.front().locationInView(this);
    }
}

void PDFView::touchesEnded(const TouchSet& touches) {
    // An end with no recorded start, or with no touches, only clears the start, so a stale start
    // never pairs with a later lift.
    if (!touchStart_ || touches.empty()) {
        touchStart_.reset();
        return;
    }
    const Point start = *touchStart_;
    touchStart_.reset();
    handleDrag(start, touches.front().locationInView(this));
}

std::optional<std::vector<std::string>> PDFView::describe(View& view) {
    const auto* viewer = dynamic_cast<PDFView*>(&view);
    if (viewer == nullptr) {
        return std::nullopt;
    }
    const std::optional<PDFPage> page = viewer->currentPage();
    if (!page) {
        return std::vector<std::string>{viewer->document_ ? "pdf: a document of no pages"
                                                          : "pdf: no document"};
    }
    // Index 0 of a 12-page document reads "pdf page index 0 (page 1 of 12)".
    std::vector<std::string> lines{"pdf page index " + std::to_string(page->index()) + " (page " +
                                   std::to_string(page->index() + 1) + " of " +
                                   std::to_string(viewer->document_->pageCount()) + ")"};
    std::istringstream text(page->text());
    std::string line;
    // Lines of only blanks, tabs or returns are skipped, so the heading line is followed by at
    // most two lines of text.
    while (lines.size() < 1 + describedTextLines && std::getline(text, line)) {
        if (line.find_first_not_of(" \t\r") != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

} // namespace platform
