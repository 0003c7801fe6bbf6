#pragma once

#include "platform/graphics/Geometry.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class GraphicsContext;
struct PopplerDocumentHandle;

// A PDF document read with poppler. Documents are shared: a page keeps its document open.
class PDFDocument {
public:
    // The document of a PDF file, or nullptr when the file is missing or not a readable PDF.
    static std::shared_ptr<PDFDocument> open(const std::string& path);

    ~PDFDocument();
    PDFDocument(const PDFDocument&) = delete;
    PDFDocument& operator=(const PDFDocument&) = delete;

    std::size_t pageCount() const { return pageCount_; }
    const std::string& path() const { return path_; }

private:
    PDFDocument(std::string path, PopplerDocumentHandle* handle, std::size_t pageCount);
    friend class PDFPage;

    std::string path_;
    PopplerDocumentHandle* handle_;
    std::size_t pageCount_;
};

// One page of a document, by its zero-based index.
class PDFPage {
public:
    // The page at `index`, or nullopt when the document has no such page (or no document is given).
    static std::optional<PDFPage> at(const std::shared_ptr<PDFDocument>& document, std::size_t index);

    std::size_t index() const { return index_; }
    const std::shared_ptr<PDFDocument>& document() const { return document_; }
    // The page's size in points.
    Size size() const { return size_; }
    // Draws the page into `rect` of the context's user space, scaled to fit and centred, keeping
    // its proportions. A context without a cairo surface (the recording one) is given the frame only.
    void draw(GraphicsContext& context, const Rect& rect) const;
    // The text on the page, in reading order (empty when it has none).
    std::string text() const;
    // The rectangle the page occupies when scaled to fit `rect` and centred.
    Rect fittedRect(const Rect& rect) const;

    friend bool operator==(const PDFPage& a, const PDFPage& b) {
        return a.document_ == b.document_ && a.index_ == b.index_;
    }

private:
    PDFPage(std::shared_ptr<PDFDocument> document, std::size_t index, Size size);

    std::shared_ptr<PDFDocument> document_;
    std::size_t index_;
    Size size_;
};

} // namespace platform
