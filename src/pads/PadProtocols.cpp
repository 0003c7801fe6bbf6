/*
 * Turns each line into an attributed string without attributes, keeping the lines' order and
 * count.
 */
#include "pads/PadProtocols.h"

namespace pads {

std::vector<platform::AttributedString> plainLines(const std::vector<std::string>& lines) {
    std::vector<platform::AttributedString> attributed;
    attributed.reserve(lines.size());
    for (const auto& line : lines)
        attributed.emplace_back(line);
    return attributed;
}

} // namespace pads
