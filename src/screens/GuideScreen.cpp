/*
 * Builds a guide screen's view and answers its chapter buttons. The constructor binds the action
 * name "tapWithSender:" to tap. viewDidLoad makes the owned PDF viewer, opens the bundle's guide,
 * pins the viewer to the safe area and adds one bar button per chapter with that action. tap maps
 * a pressed button's title back to a chapter and moves the viewer to that chapter's page. tap
 * returns at once until viewDidLoad has made the viewer.
 */
#include "screens/GuideScreen.h"

#include "platform/foundation/Bundle.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/BarButtonItem.h"

namespace screens {

GuideScreen::GuideScreen(std::string pdfName, std::vector<TitleAndPage> titlesAndPages)
    : pdfName(std::move(pdfName)), titlesAndPages(std::move(titlesAndPages)) {
    // The bar button items made in viewDidLoad name this action string as their selector, so each
    // press lands here with the item as sender.
    registerAction("tapWithSender:", [this](platform::Object* sender) { tap(sender); });
}

GuideScreen::~GuideScreen() = default;

void GuideScreen::viewDidLoad() {
    platform::ViewController::viewDidLoad();

    pdfView_ = std::make_unique<platform::PDFView>();
    platform::PDFView& viewer = *pdfView_;
    viewer.setTranslatesAutoresizingMaskIntoConstraints(false);
    viewer.setAutoScales(true);
    viewer.setBackgroundColor(platform::Color::clearColor());
    viewer.usePageViewController(true);
    // Pages turn sideways on a device reporting the model "iPhone" and run downward on any other
    // device.
    viewer.setDisplayDirection(platform::currentDevice().model == "iPhone"
                                   ? platform::PDFDisplayDirection::horizontal
                                   : platform::PDFDisplayDirection::vertical);

    // The viewer already exists here, so pdfView() is non-null after load even when this lookup
    // fails.
    const auto url = platform::Bundle::mainBundle().urlForResource(pdfName, "pdf");
    if (!url) {
        // Without its guide the screen shows only its root view.
        return;
    }
    // An unreadable file leaves the viewer without a document; it is still shown and still gets
    // its buttons, and tap then stops at its document check.
    if (auto document = platform::PDFDocument::open(url->string())) {
        viewer.setDocument(std::move(document));
    }

    platform::View& root = *view();
    // The root view shows the viewer while pdfView_ keeps ownership, so the viewer lives as long
    // as the screen does.
    root.addBorrowedSubview(viewer);
    const platform::LayoutGuide& guide = root.safeAreaLayoutGuide();
    viewer.leadingAnchor().constraintEqualToAnchor(guide.leadingAnchor(), 0)->setActive(true);
    viewer.trailingAnchor().constraintEqualToAnchor(guide.trailingAnchor(), 0)->setActive(true);
    viewer.topAnchor().constraintEqualToAnchor(guide.topAnchor(), 0)->setActive(true);
    viewer.bottomAnchor().constraintEqualToAnchor(guide.bottomAnchor(), 0)->setActive(true);

    // The bar puts the first item rightmost: made last chapter first, the chapters read in order.
    std::vector<std::unique_ptr<platform::BarButtonItem>> rightToLeft;
    for (auto chapter = titlesAndPages.rbegin(); chapter != titlesAndPages.rend(); ++chapter) {
        rightToLeft.push_back(std::make_unique<platform::BarButtonItem>(
            chapter->first, platform::BarButtonItemStyle::plain, this, "tapWithSender:"));
    }
    navigationItem().setRightBarButtonItems(std::move(rightToLeft));
}

void GuideScreen::tap(platform::Object* sender) {
    const auto* item = dynamic_cast<const platform::BarButtonItem*>(sender);
    if (item == nullptr || !item->title() || !pdfView_) {
        return;
    }
    for (const TitleAndPage& chapter : titlesAndPages) {
        if (chapter.first != *item->title()) {
            continue;
        }
        const auto& document = pdfView_->document();
        // A negative page is refused here because the cast below would turn it into a huge
        // unsigned index.
        if (!document || chapter.second < 0) {
            return;
        }
        // An index past the document's last page gives no page and the viewer stays where it is;
        // an examples chapter at 10 needs a document of at least eleven pages.
        if (auto page = platform::PDFPage::at(document, static_cast<std::size_t>(chapter.second))) {
            pdfView_->goToPage(*page);
        }
        return;
    }
}

} // namespace screens
