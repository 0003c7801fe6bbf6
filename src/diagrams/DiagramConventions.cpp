/*
 * Implements the shared diagram helpers: the centred box, the diagram font and its attribute set,
 * the spacing unit, colour names turned into text and shape colours, UTF-8 character counts,
 * measured and drawn texts, rotated texts, filled polygons and the gathered rules. Every colour
 * lookup goes through colorNamed, so a name it refuses becomes the transparent colour in both
 * textColor and shapeColor. Each drawing helper fetches the current graphics context on every call
 * and returns early without one. Rules gathers segments through add or addCellBlock and strokes
 * them together when stroke is called.
 */
#include "diagrams/DiagramConventions.h"

#include "display/drawing/PlatformColor.h"
#include "display/drawing/TextFitting.h"
#include "platform/graphics/CurrentContext.h"
#include "platform/graphics/FontDescription.h"
#include "platform/text/StringDrawing.h"

#include <algorithm>

namespace diagrams {

// The ascent is half the height, so a drawer's top at y − ascent puts the baseline through the
// box's vertical middle; a box 40 high spans y − 20 … y + 20.
DiagramMetrics centredMetrics(double width, double height) {
    return {width, height, height / 2};
}

platform::Font diagramFont(double size, double scale) {
    return platform::Font::monospacedDigitSystemFont(size * scale, platform::FontWeight::medium);
}

platform::TextAttributes diagramAttributes(double size, double scale) {
    platform::TextAttributes attributes;
    attributes.font = diagramFont(size, scale);
    return attributes;
}

// For size 30, size / 5 is 6 and the floor of 10 wins; for size 80 the unit is 16.
double spacingUnit(double size) {
    return std::max(10.0, size / 5);
}

std::optional<algebra::Color> colorNamed(std::string_view name) {
    return algebra::fromRawValue<algebra::Color>(name);
}

bool allColorNames(const std::vector<std::string>& names) {
    return std::all_of(names.begin(), names.end(),
                       [](const std::string& name) { return colorNamed(name).has_value(); });
}

bool knownColors(const std::vector<DiagramCell>& cells) {
    return std::all_of(cells.begin(), cells.end(), [](const DiagramCell& cell) {
        return colorNamed(cell.foreground).has_value() && colorNamed(cell.background).has_value();
    });
}

bool knownColors(const std::vector<std::vector<DiagramCell>>& grid) {
    return std::all_of(grid.begin(), grid.end(),
                       [](const std::vector<DiagramCell>& row) { return knownColors(row); });
}

// An unknown name falls back to the clear colour instead of failing, so drawing goes on; a known
// one goes through display::uiColor here, while shapeColor goes through display::cgColor for the
// context's fills.
platform::Color textColor(std::string_view name) {
    const std::optional<algebra::Color> color = colorNamed(name);
    return color ? display::uiColor(*color) : platform::Color::clearColor();
}

platform::Color shapeColor(std::string_view name) {
    const std::optional<algebra::Color> color = colorNamed(name);
    return color ? display::cgColor(*color) : platform::Color::clearColor();
}

void setColors(platform::TextAttributes& attributes, std::string_view foreground,
               std::string_view background) {
    // Both colours go through textColor, the background included, because both end up in the text
    // attribute set rather than in a filled shape.
    attributes.foreground = textColor(foreground);
    attributes.background = textColor(background);
}

std::size_t characterCount(std::string_view text) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), that is the lead byte of
    // each sequence; "−5" is four bytes, three for the minus and one for the digit, and counts 2.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string eights(std::size_t k) {
    return std::string(k, '8');
}

platform::Size textSize(std::string_view text, const platform::TextAttributes& attributes) {
    return platform::sizeWithAttributes(text, attributes);
}

double textWidth(std::string_view text, const platform::TextAttributes& attributes) {
    return textSize(text, attributes).width;
}

void drawText(std::string_view text, double x, double y, const platform::TextAttributes& attributes) {
    platform::drawAtPoint(text, platform::Point{x, y}, attributes);
}

void drawRotated(std::string_view text, double x, double y, double angle,
                 const platform::TextAttributes& attributes) {
    const platform::Size size = textSize(text, attributes);
    platform::GraphicsContext* context = platform::currentContext();
    if (context == nullptr) {
        return;
    }
    const platform::AffineTransform translation = platform::AffineTransform::translation(x, y);
    const platform::AffineTransform rotation = platform::AffineTransform::rotation(angle);
    // Translating first and rotating second turns the text about (x, y) rather than about the
    // origin; the undo below applies the inverses in the reverse order, so the transform ends as
    // it began.
    context->concatenateCTM(translation);
    context->concatenateCTM(rotation);
    // The size was measured unrotated; moving up by half its height puts the text's middle line
    // through the turned origin, which is (x, y).
    drawText(text, 0, -size.height / 2, attributes);
    // A rotation and a translation are never singular; their inverses exist.
    context->concatenateCTM(rotation.inverted().value_or(platform::AffineTransform{}));
    context->concatenateCTM(translation.inverted().value_or(platform::AffineTransform{}));
}

void fillPolygon(const std::vector<platform::Point>& corners, std::string_view fill) {
    platform::GraphicsContext* context = platform::currentContext();
    if (context == nullptr || fill == "clear" || corners.empty()) {
        return;
    }
    platform::Path path;
    path.moveTo(corners.front());
    // Corner 0 starts the path and each later corner adds an edge; closeSubpath adds the edge back
    // to corner 0, so three corners give a triangle.
    for (std::size_t k = 1; k < corners.size(); ++k) {
        path.addLineTo(corners[k]);
    }
    path.closeSubpath();
    context->beginPath();
    context->addPath(path);
    context->setFillColor(shapeColor(fill));
    context->drawPath(platform::PathDrawingMode::fill);
}

void Rules::add(platform::Point from, platform::Point to) {
    path_.moveTo(from);
    path_.addLineTo(to);
}

void Rules::addCellBlock(platform::Point topLeft, double cell, std::size_t rows, std::size_t columns) {
    const double width = static_cast<double>(columns) * cell;
    const double height = static_cast<double>(rows) * cell;
    // Verticals at j = 0 … columns and horizontals at i = 0 … rows give columns + 1 and rows + 1
    // lines; a 2 × 3 block adds 4 verticals and 3 horizontals.
    for (std::size_t j = 0; j <= columns; ++j) {
        const double x = topLeft.x + static_cast<double>(j) * cell;
        add({x, topLeft.y}, {x, topLeft.y + height});
    }
    for (std::size_t i = 0; i <= rows; ++i) {
        const double y = topLeft.y + static_cast<double>(i) * cell;
        add({topLeft.x - kRuleOverhang, y}, {topLeft.x + width + kRuleOverhang, y});
    }
}

void Rules::stroke() const {
    platform::GraphicsContext* context = platform::currentContext();
    // An empty path returns before any state is set on the context.
    if (context == nullptr || path_.isEmpty()) {
        return;
    }
    context->beginPath();
    context->addPath(path_);
    context->setStrokeColor(platform::Color::blackColor());
    context->setLineWidth(display::gridLineWidth());
    context->strokePath();
}

} // namespace diagrams
