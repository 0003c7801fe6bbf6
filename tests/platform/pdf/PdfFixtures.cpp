#include "PdfFixtures.h"

#include "platform/graphics/CairoContext.h"

namespace pdf_fixtures {

std::filesystem::path scratchFile(const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() / "zavontile_pdf_view_tests";
    std::filesystem::create_directories(folder);
    return folder / name;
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
