#include "diagrams/TableauOp.h"

#include "algebra/TextFunctions.h"
#include "diagrams/ColumnDiagramSupport.h"
#include "diagrams/PlugInReaders.h"
#include "display/drawing/TextFitting.h"
#include "platform/graphics/CurrentContext.h"
#include "platform/text/StringDrawing.h"

#include <algorithm>
#include <numbers>
#include <optional>

namespace diagrams {

namespace {

constexpr double labelAngle = -0.425 * std::numbers::pi;
constexpr double strokeWidth = 3.0;

// The layout numbers of globals and locals.
struct Layout {
    std::int64_t t = 0;     // the row count that places the gap before the last row
    std::int64_t c = 0;     // digit columns
    std::int64_t g = 0;     // small rows at the top
    std::int64_t r = 0;     // rows of the tableau
    bool plus = false;      // A: the plus sign and its two rules
    bool shortForm = false; // B
};

std::optional<Layout> readLayout(const std::vector<std::string>& globals,
                                 const std::vector<std::string>& locals) {
    if (globals.size() < 4 || locals.size() < 2) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> t = parseCount(globals[0]);
    const std::optional<std::int64_t> c = parseCount(globals[1]);
    const std::optional<std::int64_t> g = parseCount(globals[2]);
    const std::optional<std::int64_t> r = parseCount(locals[0]);
    if (!t || !c || !g || !r || !isPlaceColumnCount(*c) || !isRowCount(*g) || !isRowCount(*r)) {
        return std::nullopt;
    }
    return Layout{*t, *c, *g, *r, locals[1] == "true", globals[3] == "true"};
}

DiagramMetrics measure(double size, const Layout& layout) {
    const double s = spacingUnit(size);
    const platform::Font main = diagramFont(size, 1.0);
    const platform::Font small = diagramFont(size, 0.7);
    const platform::Font label = diagramFont(size, 0.5);
    const std::string p = placeValueLabel(layout.c - 1);
    // At least the small rows, the two operand rows and one row below the rule.
    const double g = static_cast<double>(layout.g);
    const double r2 = layout.r - layout.g <= 2 ? g + 3 : static_cast<double>(layout.r);
    const double width = platform::lineWidth("+" + p, main) + s * static_cast<double>(layout.c);
    const double height =
        main.lineHeight() * (r2 - g) + small.lineHeight() * g + platform::lineWidth(p, label) + 5 * (r2 + 5);
    return centredMetrics(width, height);
}

// How far the next row starts below this one: small rows at their short pitch, 5 more under the
// second operand row for the rule, and the row before the last either 5 more apart (for the plus
// sign's rule) or, without the plus sign, sharing its line with the last.
double rowAdvance(std::size_t row, const Layout& layout, double lineHeight, double smallLineHeight) {
    const auto i = static_cast<std::int64_t>(row);
    if (i == layout.g) {
        return lineHeight + 5;
    }
    if (i < layout.g) {
        return smallLineHeight + 5;
    }
    if (i - 1 == layout.g) {
        return lineHeight + 10;
    }
    if (i + 2 == layout.t) {
        return layout.plus ? lineHeight + 10 : 0;
    }
    return lineHeight + 5;
}

} // namespace

DiagramMetrics measureTableauOp(double size, const std::string& /*value*/,
                                const std::vector<std::string>& globals,
                                const std::vector<std::string>& locals) {
    const std::optional<Layout> layout = readLayout(globals, locals);
    return layout && isUsableDiagramSize(size) ? measure(size, *layout) : DiagramMetrics{};
}

bool isWellFormedTableauOp(const std::vector<std::vector<std::string>>& tableau,
                           const std::vector<std::vector<std::string>>& attributes,
                           const std::vector<std::string>& globals, const std::vector<std::string>& locals) {
    return readLayout(globals, locals) && readCodedCells(tableau, attributes, 3);
}

void drawTableauOp(double x, double y, double size, const std::string& value,
                   const std::vector<std::vector<std::string>>& tableau,
                   const std::vector<std::vector<std::string>>& attributes,
                   const std::vector<std::string>& globals, const std::vector<std::string>& locals) {
    const std::optional<Layout> layout = readLayout(globals, locals);
    if (!layout || !isUsableDiagramSize(size)) {
        return;
    }
    const std::optional<CodedCells> cells = readCodedCells(tableau, attributes, 3);
    if (!cells) {
        return;
    }
    const ColumnFonts fonts = columnFonts(size, layout->c);
    const double s = fonts.spacing;
    const double d = fonts.digitWidth;
    const double lineHeight = fonts.lineHeight;
    const double smallLineHeight = fonts.small.lineHeight();
    const double ascent = measure(size, *layout).ascent;
    const platform::Color black = platform::Color::blackColor();
    const platform::Color clear = platform::Color::clearColor();

    // One attribute set, changed as the drawing goes.
    platform::TextAttributes text = platform::TextAttributes{fonts.main, black, clear};
    const double wPlus = textWidth("+", text);
    const double vw = textWidth(value, text);

    const double pitch = d + s;
    const double x0 = x + wPlus + s;
    const double xr = x0 + static_cast<double>(layout->c) * pitch - s;
    const double g = static_cast<double>(layout->g);
    const double top = y - ascent;
    const double r0 = top + fonts.labelsHeight;
    const double rG = r0 + g * (smallLineHeight + 5);
    const double rOp = rG + lineHeight + 5;
    const double rSum = rOp + lineHeight + 10;
    const double rPlus =
        layout->shortForm ? rSum : rSum + (lineHeight + 5) * (static_cast<double>(layout->r) - 4 - g);
    const double rL2 = rPlus + lineHeight + 10;
    const double rL3 = layout->shortForm ? rL2 : rL2 + lineHeight + 10;

    // The operator is centred on the width of a "+".
    const double o = value == "+" ? 0 : (wPlus - vw) / 2;
    platform::drawAtPoint(value, {x + o, rOp}, text);

    text.font = fonts.label;
    drawPlaceValueLabels({.columns = layout->c,
                          .firstColumn = x0,
                          .pitch = pitch,
                          .digitWidth = d,
                          .labelDigitWidth = fonts.labelDigitWidth,
                          .bottom = r0,
                          .angle = labelAngle},
                         text);
    text.font = fonts.main;

    platform::GraphicsContext* context = platform::currentContext();
    if (context != nullptr) {
        display::drawLine(context, black, {x0, rSum - 6.25}, {xr, rSum - 6.25}, display::gridLineWidth());
        if (layout->plus) {
            platform::drawAtPoint("+", {x, rPlus}, text);
            display::drawLine(context, black, {x0, rL2 - 6.25}, {xr, rL2 - 6.25}, display::gridLineWidth());
            display::drawLine(context, black, {x0, rL3 - 6.25}, {xr, rL3 - 6.25}, display::gridLineWidth());
        } else if (layout->shortForm) {
            display::drawLine(context, black, {x0, rL3 - 6.25}, {xr, rL3 - 6.25}, display::gridLineWidth());
        }
    }

    const std::size_t smallRows =
        static_cast<std::size_t>(std::min<std::int64_t>(layout->g, static_cast<std::int64_t>(cells->size())));
    double cy = r0;
    for (std::size_t i = 0; i < cells->size(); ++i) {
        const bool small = i < smallRows;
        double cx = x0;
        for (const CodedCell& cell : (*cells)[i]) {
            if (cell.shown && small) {
                // The background box is as wide as "10" whatever the text, centred on the column.
                text.background = cell.background;
                text.foreground = clear;
                text.font = fonts.small;
                const platform::Size box = platform::sizeWithAttributes("10", text);
                const double bx = cx + d / 2;
                const double xa = bx - box.width / 2;
                platform::drawAtPoint("10", {xa, cy}, text);
                text.background = clear;
                text.foreground = black;
                platform::drawAtPoint(cell.text, {bx - textWidth(cell.text, text) / 2, cy}, text);
                text.font = fonts.main;
                if (cell.struck && context != nullptr) {
                    const double yb = cy + smallLineHeight / 2 + fonts.smallDigitHeight / 2;
                    display::drawLine(context, black, {xa, yb}, {xa + box.width, yb - box.height},
                                      strokeWidth);
                }
            } else if (cell.shown) {
                text.background = cell.background;
                const double offset = cell.text == "-" ? d + s - vw : 0;
                platform::drawAtPoint(cell.text, {cx + offset, cy}, text);
                if (cell.struck && context != nullptr) {
                    display::drawLine(context, black, {cx, cy + lineHeight}, {cx + d, cy}, strokeWidth);
                }
            }
            cx += pitch;
            text.background = clear;
        }
        cy += rowAdvance(i, *layout, lineHeight, smallLineHeight);
    }
}

} // namespace diagrams
