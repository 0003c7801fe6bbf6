/*
 * Measures and draws strings through the text engine of the current backend, which is fetched
 * again on every call and given fonts only as descriptions. truncatedTail searches UTF-8 character
 * boundaries for the longest start that still fits once the ellipsis is added. sizeWithAttributes
 * and drawAtPoint both split the text at newlines and share linesSize, so the box drawAtPoint
 * hands to the context is the same box sizeWithAttributes reports.
 */
#include "platform/text/StringDrawing.h"

#include "platform/graphics/CurrentContext.h"
#include "platform/text/TextEngine.h"

#include <algorithm>

namespace platform {

double lineWidth(std::string_view line, const Font& font) {
    return textEngine().lineWidth(line, font.description());
}

Rect inkBounds(std::string_view line, const Font& font) {
    return textEngine().inkBounds(line, font.description());
}

std::string truncatedTail(std::string_view text, const Font& font, double width) {
    TextEngine& engine = textEngine();
    // A text that fits is returned as it is, so the result carries an ellipsis only when the whole
    // line is too wide.
    if (engine.lineWidth(text, font.description()) <= width) {
        return std::string(text);
    }
    static constexpr std::string_view ellipsis = "…";
    // Cut points lie before the first byte of each UTF-8 sequence; the longest start that
    // fits with the ellipsis is found by bisection over them (widths grow with the start).
    std::vector<std::size_t> cuts;
    // Starting at 1 leaves out the empty start, so when no start fits, best stays the lone
    // ellipsis; a one-byte text that is too wide has no cuts at all.
    for (std::size_t i = 1; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            cuts.push_back(i);
        }
    }
    auto candidate = [&](std::size_t cut) {
        std::string start(text.substr(0, cut));
        while (!start.empty() && start.back() == ' ') {
            start.pop_back();
        }
        return start + std::string(ellipsis);
    };
    std::string best(ellipsis);
    std::size_t low = 0;
    std::size_t high = cuts.size();
    // Cuts before low are known to fit and cuts from high on are known not to. With five cuts,
    // middle 2 fits, so low becomes 3, then middle 4 is tried.
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        std::string attempt = candidate(cuts[middle]);
        if (engine.lineWidth(attempt, font.description()) <= width) {
            best = std::move(attempt);
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return best;
}

namespace {

// The size of lines set one line height apart: the widest line's width by the lines' height.
Size linesSize(TextEngine& engine, const std::vector<std::string>& lines, const FontDescription& font,
               double lineHeight) {
    double width = 0;
    for (const auto& line : lines) {
        width = std::max(width, engine.lineWidth(line, font));
    }
    return Size{width, static_cast<double>(lines.size()) * lineHeight};
}

} // namespace

Size sizeWithAttributes(std::string_view text, const TextAttributes& attributes) {
    const Font font = attributes.resolvedFont();
    TextEngine& engine = textEngine();
    return linesSize(engine, splitLines(text), font.description(),
                     engine.metrics(font.description()).lineHeight);
}

void drawAtPoint(std::string_view text, Point point, const TextAttributes& attributes) {
    GraphicsContext* context = currentContext();
    if (context == nullptr) {
        return;
    }
    const Font font = attributes.resolvedFont();
    TextEngine& engine = textEngine();
    const FontMetrics metrics = engine.metrics(font.description());
    auto lines = splitLines(text);
    const Size size = linesSize(engine, lines, font.description(), metrics.lineHeight);
    TextDrawing drawing{std::string(text),
                        point,
                        font.description(),
                        attributes.resolvedForeground(),
                        attributes.resolvedBackground(),
                        size,
                        metrics.ascender};
    // lines is moved into the painter only after linesSize has measured it.
    const auto painter = engine.painter(std::move(lines), font.description());
    context->drawText(drawing, *painter);
}

} // namespace platform
