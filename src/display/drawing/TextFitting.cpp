/*
 * Sizes and draws text in boxes. fitFontSize finds the widest and tallest lines and shrinks the
 * font size by 5% a step until they fit, stopping at a floor. commonFitFontSize takes the smallest
 * size over several groups. drawTextLines fits the lines, then draws them one line height apart.
 */
#include "display/drawing/TextFitting.h"

#include "algebra/Vocabulary.h"
#include "platform/graphics/CurrentContext.h"
#include "platform/graphics/Path.h"
#include "platform/graphics/Screen.h"
#include "platform/text/StringDrawing.h"

#include <cmath>

namespace display {

namespace {

constexpr double kShrink = 0.95;
constexpr double kFittingWeight = 0.25;

} // namespace

// A screen exactly as wide as the narrow width still counts as narrow.
double screenFontSize() {
    return platform::mainScreen().bounds.width() <= algebra::kLayOut::narrowScreenWidth
               ? algebra::kLayOut::narrowFontSize
               : algebra::kLayOut::wideFontSize;
}

FontFit fitFontSize(const std::vector<std::string>& lines, const platform::TextAttributes& attributes,
                    double width, double height) {
    // The lines that decide the fit, pointed at rather than copied; an empty text while none has a size.
    static const std::string none;
    const std::string* widest = &none;
    const std::string* tallest = &none;
    platform::Size widestSize;
    platform::Size tallestSize;
    for (const auto& line : lines) {
        // Only strictly larger sizes replace the current pick, so ties keep the earlier line, and
        // lines with no width or height leave the empty text in place.
        const platform::Size size = platform::sizeWithAttributes(line, attributes);
        if (size.width > widestSize.width) {
            widest = &line;
            widestSize = size;
        }
        if (size.height > tallestSize.height) {
            tallest = &line;
            tallestSize = size;
        }
    }

    const double count = static_cast<double>(lines.size());
    platform::TextAttributes trial = attributes;
    double size = attributes.resolvedFont().pointSize();
    if (!std::isfinite(size)) {
        size = kMinimumFittedFontSize;
    }
    while (true) {
        trial.font = platform::Font::systemFont(size, kFittingWeight);
        const double w = platform::sizeWithAttributes(*widest, trial).width;
        const double h = platform::sizeWithAttributes(*tallest, trial).height;
        if (w <= width && h * count <= height) {
            return FontFit{size, true};
        }
        // Without a floor a box that no positive size fits would shrink the size for ever.
        if (size <= kMinimumFittedFontSize) {
            return FontFit{size, false};
        }
        // Clamping to the floor means the floor size itself gets one try before the loop gives up.
        size = std::max(size * kShrink, kMinimumFittedFontSize);
    }
}

FontFit commonFitFontSize(const std::vector<std::vector<std::string>>& groups,
                          const platform::TextAttributes& attributes, double width, double height) {
    // Starting from the given size with fitted true, an empty group list returns that size as
    // fitting. Each group can only lower the size or clear fitted.
    FontFit result{attributes.resolvedFont().pointSize(), true};
    for (const auto& group : groups) {
        const FontFit fit = fitFontSize(group, attributes, width, height);
        if (fit.size < result.size) {
            result.size = fit.size;
        }
        result.fitted = result.fitted && fit.fitted;
    }
    return result;
}

void drawTextLines(const std::vector<std::string>& lines, bool centred, const platform::Color& foreground,
                   const platform::Color& background, double x, double y, double width, double height,
                   double size, double weight) {
    platform::TextAttributes attributes{platform::Font::systemFont(size, weight), foreground, background};
    const FontFit fit = fitFontSize(lines, attributes, width, height);
    const platform::Font font = platform::Font::systemFont(fit.size, weight);
    attributes.font = font;
    const double lineHeight = font.lineHeight();
    double top = y;
    for (const auto& line : lines) {
        double left = x;
        if (centred) {
            // Each line is measured at the fitted font, so lines of different widths share one
            // centre.
            left = x + width / 2 - platform::sizeWithAttributes(line, attributes).width / 2;
        }
        platform::drawAtPoint(line, {left, top}, attributes);
        top += lineHeight;
    }
}

double gridLineWidth() {
    return 2.5;
}

void drawLine(platform::GraphicsContext* context, const platform::Color& color, platform::Point from,
              platform::Point to, double width) {
    if (context == nullptr) {
        return;
    }
    platform::Path path;
    path.moveTo(from);
    path.addLineTo(to);
    context->addPath(path);
    context->setStrokeColor(color);
    context->setFillColor(color);
    context->setLineWidth(width);
    context->drawPath(platform::PathDrawingMode::fillStroke);
}

std::int64_t digitCount(std::int64_t n) {
    // Divides the signed value itself, so the most negative integer needs no absolute value.
    std::int64_t count = 1;
    // Integer division truncates toward zero, so negatives count like positives and 0 counts as
    // one digit: -120 → -12 → -1, giving a count of 3.
    while (n / 10 != 0) {
        n /= 10;
        ++count;
    }
    return count;
}

} // namespace display
