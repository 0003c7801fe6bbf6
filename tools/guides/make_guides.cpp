// Turns the guide sources of resources/guides/ into the PDF guides that ship in the bundle.
//
// A source is a list of lines, each "keyword: text":
//   guide: <title>          the guide's title, printed small at the top of every page
//   chapter: <name> <page>  starts a page that opens a chapter; <page> is the zero-based index
//                           at which the screens expect the chapter, and the build fails if the
//                           chapter lands anywhere else
//   page:                   starts a new page inside a chapter
//   h: <text>               a heading
//   p: <text>               a paragraph
//   eq: <text>              a line of algebra, centred and larger
//   step: <text>            a numbered step of a technique (numbering restarts at every heading)
//   note: <text>            a tip in a tinted box
//   box: <4 cells>[; <2 row factors>; <2 column factors>]
//                           the 2 x 2 box of the box method, cells and factors separated by "|",
//                           row factors to the left, column factors above
//   include: <file>         the lines of another source, relative to the sources folder
//   example: <method>: <polynomial>
//                           the worked example of the blocks that follow, up to the next example or
//                           chapter: their texts may name its values in braces ("{m}", "{box}",
//                           "{answer}"), which are read from the application's own steps for that
//                           polynomial and method (GuideExample.h), so that a guide shows what the
//                           application shows; a name the steps do not give fails the build
// Texts may use pango markup (<b>, <i>, <span foreground="...">). Lines starting with # are comments.
// A page whose content runs past its bottom margin fails the build, so nothing is ever clipped.

#include "GuideExample.h"
#include "GuideSource.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using guides::Block;
using guides::Guide;
using guides::Page;
using guides::split;

constexpr double pageWidth = 360;
constexpr double pageHeight = 600;
constexpr double margin = 28;
constexpr double textWidth = pageWidth - 2 * margin;
constexpr double bodyTop = 64;
constexpr double bodyBottom = pageHeight - 40;
// A formula line is set at formulaSize, smaller when it is too wide, but never below this.
constexpr double formulaSize = 14;
constexpr double smallestFormulaSize = 9;

// Set when a source text is not valid markup; the build then fails rather than ship a wrong page.
bool markupFailed = false;

struct LayoutDeleter {
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using Layout = std::unique_ptr<PangoLayout, LayoutDeleter>;

// A formula split across two lines, or a line wider than its box (a formula too long for the
// line); the build then fails rather than ship a page a learner would misread.
bool layoutFailed = false;

// Lays a text out in `width` points. Its formulas (guides::formulaRuns) are unbreakable: the text
// breaks before or after a formula, never inside it.
Layout makeLayout(cairo_t* cr, const std::string& font, const std::string& markup, double width,
                  PangoAlignment alignment) {
    Layout layout(pango_cairo_create_layout(cr));
    PangoFontDescription* description = pango_font_description_from_string(font.c_str());
    pango_layout_set_font_description(layout.get(), description);
    pango_font_description_free(description);
    pango_layout_set_width(layout.get(), static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
    pango_layout_set_alignment(layout.get(), alignment);
    GError* error = nullptr;
    PangoAttrList* attributes = nullptr;
    char* text = nullptr;
    if (!pango_parse_markup(markup.c_str(), -1, 0, &attributes, &text, nullptr, &error)) {
        std::cerr << "not valid markup: " << markup << " (" << error->message << ")\n";
        g_error_free(error);
        markupFailed = true;
        pango_layout_set_text(layout.get(), markup.c_str(), -1);
        return layout;
    }
    for (const auto& [first, last] : guides::formulaRuns(text)) {
        PangoAttribute* unbreakable = pango_attr_allow_breaks_new(FALSE);
        unbreakable->start_index = static_cast<guint>(first);
        unbreakable->end_index = static_cast<guint>(last);
        pango_attr_list_insert(attributes, unbreakable);
    }
    pango_layout_set_text(layout.get(), text, -1);
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
    g_free(text);
    return layout;
}

// Whether every formula of the layout stands on one line and every line fits the layout's width.
bool formulasWhole(PangoLayout* layout, std::string* problem) {
    const std::string text = pango_layout_get_text(layout);
    for (const auto& [first, last] : guides::formulaRuns(text)) {
        int firstLine = 0;
        int lastLine = 0;
        pango_layout_index_to_line_x(layout, static_cast<int>(first), FALSE, &firstLine, nullptr);
        pango_layout_index_to_line_x(layout, static_cast<int>(last), FALSE, &lastLine, nullptr);
        if (firstLine != lastLine) {
            *problem = "the formula \"" + text.substr(first, last - first) + "\" is split across lines";
            return false;
        }
    }
    const int width = pango_layout_get_width(layout);
    for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
        PangoRectangle extent;
        pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(line->data), nullptr, &extent);
        if (width > 0 && extent.width > width) {
            *problem = "a line of \"" + text + "\" is wider than its box";
            return false;
        }
    }
    return true;
}

// Fails the build (at exit) when a text's formulas do not stand whole.
void checkFormulas(PangoLayout* layout, const std::string& where) {
    std::string problem;
    if (!formulasWhole(layout, &problem)) {
        std::cerr << where << ": " << problem << "\n";
        layoutFailed = true;
    }
}

double layoutHeight(PangoLayout* layout) {
    int w = 0;
    int h = 0;
    pango_layout_get_size(layout, &w, &h);
    return static_cast<double>(h) / PANGO_SCALE;
}

void setColor(cairo_t* cr, unsigned rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0);
}

const std::map<std::string, std::string>& chapterBanners() {
    static const std::map<std::string, std::string> banners = {
        {"intro", "Introduction"}, {"technique", "Technique"}, {"examples", "Worked examples"}};
    return banners;
}

// Draws the 2 x 2 box of the box method, with its factors when the source gives them; answers the
// y below it.
double drawBox(cairo_t* cr, const std::string& text, double y) {
    const std::vector<std::string> parts = split(text, ';');
    const std::vector<std::string> cells = split(parts[0], '|');
    const std::vector<std::string> rows =
        parts.size() > 1 ? split(parts[1], '|') : std::vector<std::string>{};
    const std::vector<std::string> columns =
        parts.size() > 2 ? split(parts[2], '|') : std::vector<std::string>{};
    constexpr double cellWidth = 76;
    constexpr double cellHeight = 34;
    constexpr double labelHeight = 22;
    const double left = (pageWidth - 2 * cellWidth) / 2 + 16;
    const double top = y + (columns.empty() ? 4 : labelHeight + 4);
    auto centred = [&](const std::string& markup, double x, double cy, double width, unsigned rgb) {
        setColor(cr, rgb);
        auto layout = makeLayout(cr, "Inter Medium 13", markup, width, PANGO_ALIGN_CENTER);
        cairo_move_to(cr, x, cy - layoutHeight(layout.get()) / 2);
        pango_cairo_show_layout(cr, layout.get());
    };
    for (std::size_t i = 0; i < 4 && i < cells.size(); ++i) {
        const double x = left + static_cast<double>(i % 2) * cellWidth;
        const double cy = top + static_cast<double>(i / 2) * cellHeight + cellHeight / 2;
        centred(cells[i], x, cy, cellWidth, 0x000000);
    }
    for (std::size_t i = 0; i < 2 && i < rows.size(); ++i) {
        centred(rows[i], left - 60, top + static_cast<double>(i) * cellHeight + cellHeight / 2, 56, 0xc0392b);
    }
    for (std::size_t i = 0; i < 2 && i < columns.size(); ++i) {
        centred(columns[i], left + static_cast<double>(i) * cellWidth, y + labelHeight / 2 + 2, cellWidth,
                0x1f5fbf);
    }
    setColor(cr, 0x404040);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i <= 2; ++i) {
        cairo_move_to(cr, left, top + i * cellHeight);
        cairo_line_to(cr, left + 2 * cellWidth, top + i * cellHeight);
        cairo_move_to(cr, left + i * cellWidth, top);
        cairo_line_to(cr, left + i * cellWidth, top + 2 * cellHeight);
    }
    cairo_stroke(cr);
    return top + 2 * cellHeight + 12;
}

// A centred formula line: one line, set smaller when too wide, down to smallestFormulaSize; a line
// that does not fit even then fails the build.
Layout formulaLine(cairo_t* cr, const std::string& text, const std::string& where) {
    for (double size = formulaSize;; size -= 0.5) {
        char font[64];
        std::snprintf(font, sizeof font, "Inter Medium %.1f", size);
        Layout layout = makeLayout(cr, font, text, textWidth, PANGO_ALIGN_CENTER);
        PangoRectangle extent;
        pango_layout_get_extents(layout.get(), nullptr, &extent);
        const bool fits =
            pango_layout_get_line_count(layout.get()) == 1 && extent.width <= textWidth * PANGO_SCALE;
        if (fits || size - 0.5 < smallestFormulaSize) {
            if (!fits) {
                std::cerr << where << ": the formula line \"" << text << "\" does not fit at "
                          << smallestFormulaSize << " points\n";
                layoutFailed = true;
            }
            return layout;
        }
    }
}

// Draws one page; answers false when its content does not fit.
bool drawPage(cairo_t* cr, const Guide& guide, const Page& page, int index, int count) {
    // Header: the guide's title, and the chapter banner on a chapter's first page.
    setColor(cr, 0x7a7a7a);
    auto header = makeLayout(cr, "Inter 8", guide.title, textWidth, PANGO_ALIGN_LEFT);
    cairo_move_to(cr, margin, 22);
    pango_cairo_show_layout(cr, header.get());
    setColor(cr, 0xd0d0d0);
    cairo_set_line_width(cr, 0.6);
    cairo_move_to(cr, margin, 40);
    cairo_line_to(cr, pageWidth - margin, 40);
    cairo_stroke(cr);

    double y = bodyTop;
    if (!page.chapter.empty()) {
        const auto found = chapterBanners().find(page.chapter);
        const std::string banner = found == chapterBanners().end() ? page.chapter : found->second;
        setColor(cr, 0x1f5fbf);
        cairo_rectangle(cr, margin, y, textWidth, 34);
        cairo_fill(cr);
        setColor(cr, 0xffffff);
        auto layout = makeLayout(cr, "Inter Bold 17", banner, textWidth - 20, PANGO_ALIGN_LEFT);
        cairo_move_to(cr, margin + 10, y + (34 - layoutHeight(layout.get())) / 2);
        pango_cairo_show_layout(cr, layout.get());
        y += 48;
    }

    const std::string where = "\"" + guide.title + "\", page index " + std::to_string(index);
    int stepNumber = 0;
    for (const Block& block : page.blocks) {
        if (block.kind == "h") {
            stepNumber = 0;
            setColor(cr, 0x202020);
            auto layout = makeLayout(cr, "Inter Bold 14", block.text, textWidth, PANGO_ALIGN_LEFT);
            checkFormulas(layout.get(), where);
            y += 4;
            cairo_move_to(cr, margin, y);
            pango_cairo_show_layout(cr, layout.get());
            y += layoutHeight(layout.get()) + 8;
        } else if (block.kind == "p") {
            setColor(cr, 0x202020);
            auto layout = makeLayout(cr, "Inter 10.5", block.text, textWidth, PANGO_ALIGN_LEFT);
            pango_layout_set_spacing(layout.get(), 2 * PANGO_SCALE);
            checkFormulas(layout.get(), where);
            cairo_move_to(cr, margin, y);
            pango_cairo_show_layout(cr, layout.get());
            y += layoutHeight(layout.get()) + 9;
        } else if (block.kind == "eq") {
            setColor(cr, 0x000000);
            auto layout = formulaLine(cr, block.text, where);
            cairo_move_to(cr, margin, y + 2);
            pango_cairo_show_layout(cr, layout.get());
            y += layoutHeight(layout.get()) + 12;
        } else if (block.kind == "step") {
            ++stepNumber;
            setColor(cr, 0x1f5fbf);
            auto number =
                makeLayout(cr, "Inter Bold 10.5", std::to_string(stepNumber) + ".", 20, PANGO_ALIGN_LEFT);
            cairo_move_to(cr, margin, y);
            pango_cairo_show_layout(cr, number.get());
            setColor(cr, 0x202020);
            auto layout = makeLayout(cr, "Inter 10.5", block.text, textWidth - 20, PANGO_ALIGN_LEFT);
            pango_layout_set_spacing(layout.get(), 2 * PANGO_SCALE);
            checkFormulas(layout.get(), where);
            cairo_move_to(cr, margin + 20, y);
            pango_cairo_show_layout(cr, layout.get());
            y += layoutHeight(layout.get()) + 8;
        } else if (block.kind == "box") {
            y = drawBox(cr, block.text, y);
        } else if (block.kind == "note") {
            auto layout = makeLayout(cr, "Inter 10", block.text, textWidth - 20, PANGO_ALIGN_LEFT);
            pango_layout_set_spacing(layout.get(), 2 * PANGO_SCALE);
            checkFormulas(layout.get(), where);
            const double height = layoutHeight(layout.get()) + 14;
            setColor(cr, 0xeef4ff);
            cairo_rectangle(cr, margin, y, textWidth, height);
            cairo_fill(cr);
            setColor(cr, 0x1f5fbf);
            cairo_rectangle(cr, margin, y, 3, height);
            cairo_fill(cr);
            setColor(cr, 0x202020);
            cairo_move_to(cr, margin + 12, y + 7);
            pango_cairo_show_layout(cr, layout.get());
            y += height + 10;
        }
    }

    // Footer: page number.
    setColor(cr, 0x7a7a7a);
    auto footer = makeLayout(cr, "Inter 8", std::to_string(index + 1) + " / " + std::to_string(count),
                             textWidth, PANGO_ALIGN_CENTER);
    cairo_move_to(cr, margin, pageHeight - 26);
    pango_cairo_show_layout(cr, footer.get());
    return y <= bodyBottom;
}

bool writeGuide(const Guide& guide, const fs::path& source, const fs::path& output) {
    bool ok = true;
    const int count = static_cast<int>(guide.pages.size());
    for (int i = 0; i < count; ++i) {
        const Page& page = guide.pages[static_cast<std::size_t>(i)];
        if (!page.chapter.empty() && page.expectedIndex != i) {
            std::cerr << source << ": chapter \"" << page.chapter << "\" starts on page index " << i
                      << ", expected " << page.expectedIndex << "\n";
            ok = false;
        }
    }
    if (!ok) {
        return false;
    }
    cairo_surface_t* surface = cairo_pdf_surface_create(output.c_str(), pageWidth, pageHeight);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, guide.title.c_str());
    cairo_t* cr = cairo_create(surface);
    for (int i = 0; i < count; ++i) {
        setColor(cr, 0xffffff);
        cairo_paint(cr);
        if (!drawPage(cr, guide, guide.pages[static_cast<std::size_t>(i)], i, count)) {
            std::cerr << source << ": the content of page index " << i << " runs past the page\n";
            ok = false;
        }
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        std::cerr << output << ": " << cairo_status_to_string(cairo_surface_status(surface)) << "\n";
        ok = false;
    }
    cairo_surface_destroy(surface);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_guides <sources folder> <output folder>\n";
        return 2;
    }
    const fs::path sources = argv[1];
    const fs::path output = argv[2];
    std::error_code error;
    fs::create_directories(output, error);
    bool ok = true;
    int written = 0;
    for (const auto& entry : fs::directory_iterator(sources)) {
        if (entry.path().extension() != ".guide") {
            continue;
        }
        Guide guide;
        if (!readSource(entry.path(), sources, guide, 0) || !guides::resolveExamples(guide)) {
            ok = false;
            continue;
        }
        const fs::path target = output / (entry.path().stem().string() + ".pdf");
        if (!writeGuide(guide, entry.path(), target)) {
            ok = false;
            fs::remove(target, error);
            continue;
        }
        ++written;
    }
    if (written == 0) {
        std::cerr << "no guide written from " << sources << "\n";
        ok = false;
    }
    return ok && !markupFailed && !layoutFailed ? 0 : 1;
}
