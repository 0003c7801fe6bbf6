#pragma once

// What the guides' tests share: the sources and the built guides, a page's text read back with
// poppler, and the guide maker run on a source of a test's own.
#include <glib.h>
#include <pango/pango.h>
#include <poppler.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace guidetest {

inline std::filesystem::path sourcesDir() {
    return std::filesystem::path(ZAVONTILE_SOURCE_DIR) / "resources" / "guides";
}
inline std::filesystem::path guidesDir() {
    return ZAVONTILE_GUIDES_DIR;
}

// The text without blanks of any kind (a no-break space included): the PDF's text layer keeps
// the glyphs of a line but not always its blanks.
inline std::string normalised(const std::string& text) {
    std::string nbsp = "\u00A0";
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool blank = text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r';
        std::size_t width = 1;
        if (text.compare(i, nbsp.size(), nbsp) == 0) {
            blank = true;
            width = nbsp.size();
        }
        if (!blank) {
            out += text[i];
        }
        i += width;
    }
    return out;
}

inline std::string plainText(const std::string& markup) {
    char* text = nullptr;
    EXPECT_TRUE(pango_parse_markup(markup.c_str(), -1, 0, nullptr, &text, nullptr, nullptr)) << markup;
    std::string result = text ? text : "";
    g_free(text);
    return result;
}

struct DocumentDeleter {
    void operator()(PopplerDocument* document) const { g_object_unref(document); }
};
using Document = std::unique_ptr<PopplerDocument, DocumentDeleter>;

inline Document openGuide(const std::filesystem::path& pdf) {
    GError* error = nullptr;
    gchar* uri = g_filename_to_uri(pdf.c_str(), nullptr, nullptr);
    Document document(poppler_document_new_from_file(uri, nullptr, &error));
    g_free(uri);
    if (error) {
        g_error_free(error);
    }
    return document;
}

// The lines of a page's text as poppler lays them out, without blanks.
inline std::vector<std::string> pageLines(PopplerDocument* document, int index) {
    PopplerPage* page = poppler_document_get_page(document, index);
    std::vector<std::string> lines;
    if (!page) {
        return lines;
    }
    gchar* text = poppler_page_get_text(page);
    std::istringstream in(text ? text : "");
    for (std::string line; std::getline(in, line);) {
        lines.push_back(normalised(line));
    }
    g_free(text);
    g_object_unref(page);
    return lines;
}

// The maker run on a source of its own; answers its exit status and what it printed.
inline int makeGuides(const std::string& source, std::string& output) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("guide-maker-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "in");
    std::ofstream(root / "in" / "Test_Guide.guide") << source;
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 '") + ZAVONTILE_MAKE_GUIDES + "' '" +
                                (root / "in").string() + "' '" + (root / "out").string() + "' 2>'" +
                                (root / "log").string() + "'";
    const int status = std::system(command.c_str());
    std::ifstream log(root / "log");
    output.assign(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
    std::filesystem::remove_all(root);
    return status;
}

} // namespace guidetest
