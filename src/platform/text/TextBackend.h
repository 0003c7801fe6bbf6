#pragma once

#include "platform/graphics/FontDescription.h"
#include "platform/text/Font.h"

#include <string_view>

namespace platform {

// Which machinery answers font metrics and text widths, and draws glyphs.
enum class TextBackend {
    // The real fonts through pango: Inter for the system and monospaced-digit families,
    // DejaVu Sans Mono for the monospaced family, with fallbacks for symbols and colour emoji.
    pango,
    // A made-up font whose metrics and advances are exact binary fractions of the point
    // size, so that tests can assert geometry exactly (see FixedMetrics.h).
    fixedMetrics,
};

// The process-wide backend; pango unless a test swaps it.
TextBackend textBackend();
void setTextBackend(TextBackend backend);

// Swaps a backend in for a scope.
class ScopedTextBackend {
public:
    explicit ScopedTextBackend(TextBackend backend) : saved_(textBackend()) { setTextBackend(backend); }
    ~ScopedTextBackend() { setTextBackend(saved_); }
    ScopedTextBackend(const ScopedTextBackend&) = delete;
    ScopedTextBackend& operator=(const ScopedTextBackend&) = delete;

private:
    TextBackend saved_;
};

} // namespace platform
