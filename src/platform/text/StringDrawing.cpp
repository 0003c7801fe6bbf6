#include "platform/text/StringDrawing.h"

#include "platform/graphics/CurrentContext.h"
#include "platform/text/TextEngine.h"

#include <algorithm>

namespace platform {

double lineWidth(std::string_view line, const Font& font) {
    return textEngine().lineWidth(line, font.description());
}

Size sizeWithAttributes(std::string_view text, const TextAttributes& attributes) {
    const Font font = attributes.resolvedFont();
    TextEngine& engine = textEngine();
    const auto lines = splitLines(text);
    double width = 0;
    for (const auto& line : lines) {
        width = std::max(width, engine.lineWidth(line, font.description()));
    }
    return Size{width, static_cast<double>(lines.size()) * engine.metrics(font.description()).lineHeight};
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
    double width = 0;
    for (const auto& line : lines) {
        width = std::max(width, engine.lineWidth(line, font.description()));
    }
    const Size size{width, static_cast<double>(lines.size()) * metrics.lineHeight};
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
