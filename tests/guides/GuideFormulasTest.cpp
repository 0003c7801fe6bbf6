// The built guides read back with poppler: every formula of the sources stands on one line of its
// page, and the guide maker refuses a source whose formula cannot.
#include "guides/GuideExample.h"
#include "guides/GuideSource.h"

#include "GuidePdf.h"

#include <cairo.h>
#include <glib.h>
#include <pango/pango.h>
#include <poppler.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using guidetest::Document;
using guidetest::normalised;
using guidetest::openGuide;
using guidetest::pageLines;
using guidetest::plainText;

// Both paths come from guidetest: the sources under the source tree's resources/guides, and the
// built PDFs under ZAVONTILE_GUIDES_DIR, where a source X.guide is matched with X.pdf.
const fs::path sourcesDir = guidetest::sourcesDir();
const fs::path guidesDir = guidetest::guidesDir();

// The formulas of a block as they should read on one line of the page, without blanks: the
// formulas of a running text, and the whole of a formula line (or each part of it set apart by a
// wide gap, which the text layer reads as lines of their own).
std::vector<std::string> formulasOf(const std::string& kind, const std::string& text) {
    // The strings come back without blanks so they compare with pageLines, which drops blanks too.
    // An "eq" block is cut at every run of two or more spaces: "a = b  c = d" gives "a=b" and
    // "c=d", since the gap is at 5 and the next part starts at 7. Any other kind takes the byte
    // ranges from guides::formulaRuns, where last is one past the end.
    std::vector<std::string> formulas;
    if (kind == "eq") {
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t gap = text.find("  ", start);
            const std::string part =
                normalised(text.substr(start, gap == std::string::npos ? gap : gap - start));
            // Text that starts with two blanks yields an empty first part. It is dropped because
            // an empty string would be found in every line.
            if (!part.empty()) {
                formulas.push_back(part);
            }
            if (gap == std::string::npos) {
                break;
            }
            // The whole run of blanks is skipped, so three spaces act as one gap. If only blanks
            // remain, start becomes npos and the loop ends.
            start = text.find_first_not_of(' ', gap);
        }
        return formulas;
    }
    for (const auto& [first, last] : guides::formulaRuns(text)) {
        formulas.push_back(normalised(text.substr(first, last - first)));
    }
    return formulas;
}

TEST(GuideFormulas, EveryFormulaOfTheSourcesStandsOnOneLineOfItsPage) {
    int guidesRead = 0;
    int formulas = 0;
    for (const auto& entry : fs::directory_iterator(sourcesDir)) {
        if (entry.path().extension() != ".guide") {
            continue;
        }
        guides::Guide guide;
        // The source must be read and its examples resolved before its pages are compared. Poppler
        // page i is then taken to be source page i, which is why the page counts must match first.
        ASSERT_TRUE(guides::readSource(entry.path(), sourcesDir, guide, 0)) << entry.path();
        ASSERT_TRUE(guides::resolveExamples(guide)) << entry.path();
        const fs::path pdf = guidesDir / (entry.path().stem().string() + ".pdf");
        Document document = openGuide(pdf);
        ASSERT_TRUE(document) << pdf;
        ASSERT_EQ(poppler_document_get_n_pages(document.get()), static_cast<int>(guide.pages.size())) << pdf;
        ++guidesRead;
        for (std::size_t index = 0; index < guide.pages.size(); ++index) {
            const std::vector<std::string> lines = pageLines(document.get(), static_cast<int>(index));
            for (const guides::Block& block : guide.pages[index].blocks) {
                if (block.kind == "box") {
                    continue;
                }
                // Pango markup is stripped so that the formula holds only the glyph text that the
                // PDF's text layer carries.
                const std::string text = plainText(block.text);
                for (const std::string& formula : formulasOf(block.kind, text)) {
                    ++formulas;
                    bool found = false;
                    // A formula counts as whole when any single line of its page contains it. A
                    // formula split over two lines matches neither line.
                    for (const std::string& line : lines) {
                        found = found || line.find(formula) != std::string::npos;
                    }
                    EXPECT_TRUE(found) << entry.path().filename() << " page index " << index << ": \""
                                       << formula << "\" is not on one line";
                }
            }
        }
    }
    // The counts confirm that the loops ran over the real sources. An empty folder would otherwise
    // pass with no formula checked.
    EXPECT_EQ(guidesRead, 7);
    EXPECT_GT(formulas, 200) << "the formulas of the sources are found";
}

TEST(GuideFormulas, TheFormulasOfARunningTextAreItsAlgebra) {
    struct Case {
        std::string text;
        std::vector<std::string> formulas;
    };
    const std::vector<Case> cases = {
        {"Take out any common factor: 3x² + 15x + 18 = 3(x² + 5x + 6). Then factorise the bracket.",
         {"3x² + 15x + 18 = 3(x² + 5x + 6)"}},
        {"the factors need square roots: x² − 2 = (x − √2)(x + √2).", {"x² − 2 = (x − √2)(x + √2)"}},
        {"so A = 2x and B = 3.", {"A = 2x", "B = 3"}},
        {"A term can be a square too: 4x² is (2x)², because 2x · 2x = 4x².", {"(2x)²", "2x · 2x = 4x²"}},
        {"Both pairs now hold the same bracket.", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> found;
        // These are raw substrings, not normalised. A run keeps its inner blanks, stops before a
        // trailing full stop and leaves out words such as "so" and "and". A sentence without
        // algebra gives no run.
        for (const auto& [first, last] : guides::formulaRuns(c.text)) {
            found.push_back(c.text.substr(first, last - first));
        }
        EXPECT_EQ(found, c.formulas) << c.text;
    }
}

using guidetest::makeGuides;

TEST(GuideMaker, RefusesAFormulaTooLongForALineAndShrinksAWideFormulaLine) {
    std::string output;
    const std::string longFormula =
        "x² + 2x + 3x + 4x + 5x + 6x + 7x + 8x + 9x + 10x + 11x + 12x + 13x + 14x + 15x + 16x + 17x + 18x";
    // makeGuides returns the std::system status of the maker, so a refusal shows as nonzero.
    // Output receives the maker's standard error and is overwritten on each call.
    EXPECT_NE(makeGuides("guide: T\nchapter: intro 0\np: Read " + longFormula + " now.\n", output), 0);
    EXPECT_NE(output.find("wider than its box"), std::string::npos) << output;

    // An eq line this wide is accepted with status 0. An eq line holding the long formula twice is
    // refused with a message naming the 9 point size.
    EXPECT_EQ(makeGuides("guide: T\nchapter: intro 0\neq: (2x − 3)(3x + 2) = 6x² + 4x − 9x − 6 + 0x + 0x\n",
                         output),
              0)
        << output;
    EXPECT_NE(
        makeGuides("guide: T\nchapter: intro 0\neq: " + longFormula + " + " + longFormula + "\n", output), 0);
    EXPECT_NE(output.find("does not fit at 9 points"), std::string::npos) << output;
}

} // namespace

namespace {

// Pages that once broke a formula, drawn to PNG beside the test for a reader to look at.
TEST(GuideFormulas, DrawsThePagesThatOnceBrokeAFormula) {
    struct Shot {
        std::string guide;
        int index;
    };
    const std::vector<Shot> shots = {{"Quadratic_Trinomial_abc_Grouping_Guide", 8},
                                     {"Quadratic_Binomial_ac_Guide", 3},
                                     {"Quadratic_Binomial_ac_Guide", 6},
                                     {"Quadratic_Binomial_ab_Guide", 4}};
    for (const Shot& shot : shots) {
        Document document = openGuide(guidesDir / (shot.guide + ".pdf"));
        ASSERT_TRUE(document);
        // The page is a new reference, released at the end of the loop. The index is zero-based,
        // while the PNG name below uses index + 1.
        PopplerPage* page = poppler_document_get_page(document.get(), shot.index);
        ASSERT_NE(page, nullptr);
        double width = 0;
        double height = 0;
        poppler_page_get_size(page, &width, &height);
        // The surface is 1.5 times the page size in points and the context is scaled to match, so
        // poppler draws the whole page at 1.5 pixels per point.
        constexpr double scale = 1.5;
        cairo_surface_t* surface = cairo_image_surface_create(
            CAIRO_FORMAT_RGB24, static_cast<int>(width * scale), static_cast<int>(height * scale));
        cairo_t* cr = cairo_create(surface);
        // A new cairo image surface starts as zeros, so white is painted first to give the page a
        // white ground.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_scale(cr, scale, scale);
        poppler_page_render(page, cr);
        cairo_destroy(cr);
        const std::string file = shot.guide + "-page-" + std::to_string(shot.index + 1) + ".png";
        // The PNG is written to the working directory. Only the write status is checked, never the
        // image itself.
        EXPECT_EQ(cairo_surface_write_to_png(surface, file.c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(surface);
        g_object_unref(page);
    }
}

} // namespace
