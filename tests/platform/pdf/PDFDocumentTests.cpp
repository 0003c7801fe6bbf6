/*
 * Tests PDFDocument and PDFPage against PDFs that the tests themselves write with PdfSurface into
 * a scratch folder. Covered are opening a file and counting its pages, reaching a page by index,
 * refusing anything that is not a PDF, fitting a page into a rectangle, and drawing it. Each test
 * writes its own file by name.
 */
#include "PdfFixtures.h"

#include "platform/graphics/CairoContext.h"
#include "platform/graphics/RecordingContext.h"
#include "platform/pdf/PDFDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using platform::PDFDocument;
using platform::PDFPage;

std::filesystem::path scratch(const std::string& name) {
    return pdf_fixtures::scratchFile(name);
}

// A document of `pages` pages of 200 x 100 points, each filled with a grey square.
std::string writeDocument(const std::string& name, int pages) {
    const auto path = scratch(name).string();
    platform::PdfSurface pdf(path, platform::Size{200, 100});
    // Pages after the first need newPage, and finish completes the file before anything opens it.
    for (int i = 0; i < pages; ++i) {
        if (i > 0) {
            pdf.newPage();
        }
        pdf.context().setFillColor(platform::Color::grayColor());
        pdf.context().fillRect(platform::Rect(0, 0, 200, 100));
    }
    pdf.finish();
    return path;
}

TEST(PDFDocumentTest, OpensAPdfAndCountsItsPages) {
    const auto document = PDFDocument::open(writeDocument("three.pdf", 3));
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->pageCount(), 3u);
    const auto page = PDFPage::at(document, 2);
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->index(), 2u);
    EXPECT_EQ(page->size(), (platform::Size{200, 100}));
    // Index 3 is one past the last of three pages, and a null document gives no page either.
    EXPECT_FALSE(PDFPage::at(document, 3).has_value());
    EXPECT_FALSE(PDFPage::at(nullptr, 0).has_value());
}

TEST(PDFDocumentTest, AMissingFileOrAFileThatIsNotAPdfGivesNoDocument) {
    EXPECT_EQ(PDFDocument::open(scratch("missing.pdf").string()), nullptr);
    const auto text = scratch("not_a.pdf");
    std::ofstream(text) << "this is not a PDF\n";
    EXPECT_EQ(PDFDocument::open(text.string()), nullptr);
    // An empty name yields the scratch folder itself.
    EXPECT_EQ(PDFDocument::open(scratch("").string()), nullptr); // a folder
}

TEST(PDFDocumentTest, APageIsScaledToFitAndCentred) {
    const auto page = PDFPage::at(PDFDocument::open(writeDocument("one.pdf", 1)), 0);
    ASSERT_TRUE(page.has_value());
    // 200 x 100 into 100 x 100: half the size, centred vertically.
    EXPECT_EQ(page->fittedRect(platform::Rect(10, 10, 100, 100)), platform::Rect(10, 35, 100, 50));
    EXPECT_EQ(page->fittedRect(platform::Rect(0, 0, 0, 0)).size, (platform::Size{0, 0}));
}

TEST(PDFDocumentTest, APageDrawsItsContentIntoAnImage) {
    const auto page = PDFPage::at(PDFDocument::open(writeDocument("grey.pdf", 1)), 0);
    ASSERT_TRUE(page.has_value());
    platform::ImageSurface image(platform::Size{100, 100});
    page->draw(image.context(), platform::Rect(0, 0, 100, 100));
    // The page covers rows 25 to 75, so row 10 stays transparent.
    EXPECT_EQ(image.pixel(50, 10).alpha, 0.0);       // above the page
    EXPECT_NEAR(image.pixel(50, 50).red, 0.5, 0.01); // the page's grey
    platform::RecordingContext recording;
    page->draw(recording, platform::Rect(0, 0, 100, 100)); // no surface: no crash
}

} // namespace
