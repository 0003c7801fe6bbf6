#include "platform/text/StringDrawing.h"

#include "platform/graphics/CurrentContext.h"
#include "platform/text/TextEngine.h"

#include <algorithm>

namespace platform {

double lineWidth(std::string_view line, const Font& font) {
    return textEngine().lineWidth(line, font.description());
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
    const auto painter = engine.painter(std::move(lines), font.description());
    context->drawText(drawing, *painter);
}

} // namespace platform
