// The session-script reader on any text: it answers a script or a message, never more.

#include "FuzzSupport.h"

#include "platform/host/SessionScript.h"

#include <cmath>

namespace {

// A message shows no control byte: they are written as \xNN.
bool printable(std::string_view text) {
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = platform::SessionScript::parse(text, error);
    if (!script) {
        FUZZ_CHECK(error.starts_with("line "));
        FUZZ_CHECK(printable(error));
        // The message quotes a short excerpt of the line, whatever its length.
        FUZZ_CHECK(error.size() < 400);
        return 0;
    }
    int line = 0;
    for (const auto& step : script->steps) {
        FUZZ_CHECK(step.line > line);
        line = step.line;
        FUZZ_CHECK(step.occurrence >= 1 && step.occurrence <= platform::SessionScript::maxOccurrence);
        FUZZ_CHECK(std::isfinite(step.x) && std::isfinite(step.y));
        FUZZ_CHECK(std::isfinite(step.x2) && std::isfinite(step.y2));
        FUZZ_CHECK(step.text.size() <= platform::SessionScript::maxLineBytes);
    }
    const std::string excerpt = platform::excerptForMessage(text);
    FUZZ_CHECK(printable(excerpt));
    FUZZ_CHECK(excerpt.size() <= 4 * 60 + 3);
    return 0;
}
