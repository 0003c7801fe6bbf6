#pragma once

#include "platform/pdf/PDFView.h"
#include "platform/ui/ViewController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace screens {

// What the seven guide screens share: each shows one guide of the bundle in a paged PDF
// viewer that fills its safe area, with one button per chapter in its navigation bar
// ("intro ", "technique ", "examples" from left to right). A chapter button shows the first
// page of its chapter. The screens differ only in the guide's name and the chapters' pages.
//
// Nothing that can go wrong is reported: without the guide in the bundle the screen shows
// its bare root view and no buttons; with a file that is no readable PDF it shows an empty
// viewer whose buttons do nothing; a chapter the document has no page for does nothing.
class GuideScreen : public platform::ViewController {
public:
    // A chapter: its button's title and the zero-based index of its first page.
    using TitleAndPage = std::pair<std::string, std::int64_t>;

    ~GuideScreen() override;

    // The name of the guide's PDF resource in the main bundle, without its extension.
    const std::string pdfName;
    // The chapters in button order.
    const std::vector<TitleAndPage> titlesAndPages;

    // The viewer: nullptr until the view has loaded, present from then on. The screen owns
    // it; unless the guide is missing it is also shown in the screen's view.
    platform::PDFView* pdfView() const { return pdfView_.get(); }

    // The action of every chapter button ("tapWithSender:"): shows the first page of the
    // first chapter whose title equals the sender's title exactly. A sender that is no bar
    // button item, or has no title or a title of no chapter, changes nothing.
    virtual void tap(platform::Object* sender);

protected:
    GuideScreen(std::string pdfName, std::vector<TitleAndPage> titlesAndPages);

    // Makes the viewer, opens the guide and installs the chapter buttons.
    void viewDidLoad() override;

private:
    std::unique_ptr<platform::PDFView> pdfView_;
};

// The chapter titles every guide shows, in button order.
inline constexpr const char* introTitle = "intro ";
inline constexpr const char* techniqueTitle = "technique ";
inline constexpr const char* examplesTitle = "examples";

} // namespace screens
