/*
 * Keeps the process-wide backend choice in a function-local static that starts as pango.
 * textEngine picks the matching engine on every call, so a swap applies from the next measurement
 * on.
 */
#include "platform/text/TextBackend.h"

#include "platform/text/TextEngine.h"

namespace platform {

namespace {
TextBackend& backend() {
    static TextBackend current = TextBackend::pango;
    return current;
}
} // namespace

TextBackend textBackend() {
    return backend();
}

void setTextBackend(TextBackend newBackend) {
    backend() = newBackend;
}

TextEngine& textEngine() {
    return backend() == TextBackend::fixedMetrics ? fixedMetricsTextEngine() : pangoTextEngine();
}

// A text ending in a newline gets a last empty line: "a\n" splits into "a" and an empty string.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            return lines;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

} // namespace platform
