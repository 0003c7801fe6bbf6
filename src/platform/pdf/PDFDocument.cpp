/*
 * Opens a PDF file with poppler and gives pages that share the open document. open turns the path
 * into an absolute regular file and a file URI, then keeps the poppler document in a heap handle
 * that the PDFDocument owns and releases in its destructor. PDFPage::at fetches a poppler page
 * only to read its size, so a page holds the document, its index and that size. text and draw
 * fetch the poppler page again on each call and release it before they return. draw fills the
 * fitted rectangle white, then renders the page through cairo, scaled into that rectangle.
 */
#include "platform/pdf/PDFDocument.h"

#include "platform/graphics/GraphicsContext.h"

#include <poppler.h>

#include <algorithm>
#include <filesystem>

namespace platform {

// Wraps the poppler document so that the header stays free of glib types.
struct PopplerDocumentHandle {
    PopplerDocument* document;
};

std::shared_ptr<PDFDocument> PDFDocument::open(const std::string& path) {
    std::error_code error;
    // g_filename_to_uri takes only absolute file names; the regular-file test turns away missing
    // paths and directories before poppler is asked.
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error || !std::filesystem::is_regular_file(absolute, error)) {
        return nullptr;
    }
    GError* gerror = nullptr;
    gchar* uri = g_filename_to_uri(absolute.c_str(), nullptr, &gerror);
    if (uri == nullptr) {
        g_clear_error(&gerror);
        return nullptr;
    }
    // No password is passed, so a document that needs one fails to open and gives nullptr.
    PopplerDocument* document = poppler_document_new_from_file(uri, nullptr, &gerror);
    g_free(uri);
    if (document == nullptr) {
        g_clear_error(&gerror);
        return nullptr;
    }
    // A negative count from poppler is stored as zero pages, and then PDFPage::at gives no page.
    const int pages = poppler_document_get_n_pages(document);
    auto* handle = new PopplerDocumentHandle{document};
    return std::shared_ptr<PDFDocument>(
        new PDFDocument(absolute.string(), handle, static_cast<std::size_t>(std::max(pages, 0))));
}

PDFDocument::PDFDocument(std::string path, PopplerDocumentHandle* handle, std::size_t pageCount)
    : path_(std::move(path)), handle_(handle), pageCount_(pageCount) {}

PDFDocument::~PDFDocument() {
    g_object_unref(handle_->document);
    delete handle_;
}

std::optional<PDFPage> PDFPage::at(const std::shared_ptr<PDFDocument>& document, std::size_t index) {
    if (!document || index >= document->pageCount()) {
        return std::nullopt;
    }
    // index is below pageCount, which came from an int, so the cast keeps its value.
    PopplerPage* page = poppler_document_get_page(document->handle_->document, static_cast<int>(index));
    if (page == nullptr) {
        return std::nullopt;
    }
    double width = 0;
    double height = 0;
    poppler_page_get_size(page, &width, &height);
    // The poppler page is released right away, because the page value keeps only its size.
    g_object_unref(page);
    return PDFPage(document, index, Size{width, height});
}

PDFPage::PDFPage(std::shared_ptr<PDFDocument> document, std::size_t index, Size size)
    : document_(std::move(document)), index_(index), size_(size) {}

Rect PDFPage::fittedRect(const Rect& rect) const {
    // An empty page or rect gives a zero-size rect at the rect's origin, which draw takes as
    // nothing to render.
    if (size_.width <= 0 || size_.height <= 0 || rect.size.width <= 0 || rect.size.height <= 0) {
        return Rect(rect.origin, Size{0, 0});
    }
    // A 612×792 page in a 300×300 rect: scale = min(0.490, 0.379) = 0.379, giving 231.8×300,
    // offset by (300 − 231.8) / 2 = 34.1 in x.
    const double scale = std::min(rect.size.width / size_.width, rect.size.height / size_.height);
    const double width = size_.width * scale;
    const double height = size_.height * scale;
    return Rect(rect.origin.x + (rect.size.width - width) / 2,
                rect.origin.y + (rect.size.height - height) / 2, width, height);
}

std::string PDFPage::text() const {
    PopplerPage* page = poppler_document_get_page(document_->handle_->document, static_cast<int>(index_));
    if (page == nullptr) {
        return {};
    }
    gchar* text = poppler_page_get_text(page);
    std::string result = text == nullptr ? "" : text;
    g_free(text);
    g_object_unref(page);
    return result;
}

void PDFPage::draw(GraphicsContext& context, const Rect& rect) const {
    const Rect fitted = fittedRect(rect);
    // Only a zero width is tested, because fittedRect gives a zero width and a zero height
    // together.
    if (fitted.size.width <= 0) {
        return;
    }
    // The sheet of paper first, so that a page with a transparent background reads on any backdrop.
    context.saveGState();
    context.setFillColor(Color::whiteColor());
    context.fillRect(fitted);
    context.restoreGState();

    // The white sheet is already filled, so a context without cairo still shows the page's frame.
    cairo_t* cairo = context.cairo();
    if (cairo == nullptr) {
        return;
    }
    PopplerPage* page = poppler_document_get_page(document_->handle_->document, static_cast<int>(index_));
    if (page == nullptr) {
        return;
    }
    // The clip keeps rendering inside the fitted rectangle, and save/restore keeps the clip and
    // the transform out of later drawing.
    cairo_save(cairo);
    cairo_rectangle(cairo, fitted.origin.x, fitted.origin.y, fitted.size.width, fitted.size.height);
    cairo_clip(cairo);
    cairo_translate(cairo, fitted.origin.x, fitted.origin.y);
    // One factor for both axes, as in fittedRect, so the page keeps its proportions.
    const double scale = fitted.size.width / size_.width;
    cairo_scale(cairo, scale, scale);
    poppler_page_render(page, cairo);
    cairo_restore(cairo);
    g_object_unref(page);
}

} // namespace platform
