#pragma once

#include "platform/graphics/Color.h"

#include <filesystem>
#include <string>

namespace pdf_fixtures {

// A file in a scratch folder of the tests (the folder is made when missing).
std::filesystem::path scratchFile(const std::string& name);

// The grey that page `index` of a shaded document is filled with: each page has its own.
platform::Color pageShade(int index);

// Writes a document of `pages` pages of `width` x `height` points, page i filled with
// pageShade(i), and answers its path.
std::string writeShadedDocument(const std::string& name, int pages, double width = 200, double height = 100);

} // namespace pdf_fixtures
