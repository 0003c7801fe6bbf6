#include "PdfFixtures.h"

#include "platform/graphics/CairoContext.h"

#include <unistd.h>

namespace pdf_fixtures {

namespace {

// One folder per test process, so that test runs of several builds at once keep apart; it
// goes when the process ends.
struct ScratchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("zavontile_pdf_view_tests_" + std::to_string(::getpid()));
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

} // namespace

std::filesystem::path scratchFile(const std::string& name) {
    static ScratchFolder folder;
    std::filesystem::create_directories(folder.path);
    return folder.path / name;
}

platform::Color pageShade(int index) {
    return platform::Color::white(0.1 + 0.1 * (index % 8));
}

std::string writeShadedDocument(const std::string& name, int pages, double width, double height) {
    const auto path = scratchFile(name).string();
    platform::PdfSurface pdf(path, platform::Size{width, height});
    for (int i = 0; i < pages; ++i) {
        if (i > 0) {
            pdf.newPage();
        }
        pdf.context().setFillColor(pageShade(i));
        pdf.context().fillRect(platform::Rect(0, 0, width, height));
    }
    pdf.finish();
    return path;
}

} // namespace pdf_fixtures
