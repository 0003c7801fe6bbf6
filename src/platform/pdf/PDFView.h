#pragma once

#include "platform/pdf/PDFDocument.h"
#include "platform/ui/View.h"

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The way the pages of a document follow one another in a PDFView.
enum class PDFDisplayDirection { vertical = 0, horizontal = 1 };

// Shows a PDF document one page at a time, scaled to fit the view and centred, over the
// view's background colour.
//
// Paging: the learner swipes (a touch that moves at least swipeDistance points along the
// display direction between going down and lifting) or presses the arrow keys, which the
// window host sends up the responder chain as "pageLeftWithSender:", "pageRightWithSender:",
// "pageUpWithSender:" and "pageDownWithSender:". Swiping towards the start of the direction
// (leftwards when horizontal, upwards when vertical) shows the next page, as when pushing a
// sheet away; the right and down keys show the next page, the left and up keys the previous
// one, whatever the direction. Paging never goes past the first or the last page.
class PDFView : public View {
public:
    // How far (in points) a touch must travel along the display direction to turn a page.
    static constexpr double swipeDistance = 30;
    // How many lines of the shown page's text describe() gives.
    static constexpr std::size_t describedTextLines = 2;

    // A viewer without a document, over a light grey background, drawing pages at their own
    // size.
    PDFView();
    ~PDFView() override;

    // The document shown, or nullptr. Setting one shows its first page; nullptr empties the
    // viewer. Setting the document already shown changes nothing.
    const std::shared_ptr<PDFDocument>& document() const { return document_; }
    void setDocument(std::shared_ptr<PDFDocument> document);

    // The page shown: nothing without a document or with a document of no pages.
    std::optional<PDFPage> currentPage() const;
    std::optional<std::size_t> currentPageIndex() const;

    // Shows a page of the document shown; a page of another document is ignored.
    void goToPage(const PDFPage& page);
    bool canGoToNextPage() const;
    bool canGoToPreviousPage() const;
    void goToNextPage();
    void goToPreviousPage();
    void goToFirstPage();
    void goToLastPage();

    // On: the page is scaled to fit the view. Off (the default): it is drawn at its own size,
    // centred.
    bool autoScales() const { return autoScales_; }
    void setAutoScales(bool autoScales);

    PDFDisplayDirection displayDirection() const { return displayDirection_; }
    void setDisplayDirection(PDFDisplayDirection direction) { displayDirection_ = direction; }

    // Page-by-page display. This viewer always shows one page at a time; the setting is kept
    // for those who ask, and the options are not read.
    void usePageViewController(
        bool enable, const std::optional<std::map<std::string, std::string>>& viewOptions = std::nullopt);
    bool isUsingPageViewController() const { return usePageViewController_; }

    // Turns the page for a touch that went down at `start` and lifted at `end` (in the view's
    // bounds); answers whether a page was turned.
    bool handleDrag(Point start, Point end);

    // The rectangle of the view that the shown page covers; empty without a page.
    Rect pageRect() const;

    // What a session host prints for a viewer: the index of the shown page and the page's
    // first lines of text (a running title, then usually the heading), or that there is no
    // document. Nothing for a view that is no PDFView.
    static std::optional<std::vector<std::string>> describe(View& view);

protected:
    void drawRect(const Rect& rect) override;
    void touchesBegan(const TouchSet& touches) override;
    void touchesEnded(const TouchSet& touches) override;

private:
    void showIndex(std::size_t index);
    // The rectangle a page covers in the view (the page already fetched from the document).
    Rect rectFor(const PDFPage& page) const;

    std::shared_ptr<PDFDocument> document_;
    std::size_t index_ = 0;
    bool autoScales_ = false;
    PDFDisplayDirection displayDirection_ = PDFDisplayDirection::vertical;
    bool usePageViewController_ = false;
    std::optional<Point> touchStart_;
};

} // namespace platform
