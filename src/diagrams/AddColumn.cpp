/*
 * Turns an "add_column" node's texts into an AddColumnInput, measures its box and draws it.
 * readAddColumn checks the counts before decoding the cells, and the overloads that take texts go
 * through it, so an unreadable node measures (0, 0, 0) and draws nothing. Drawing takes ascent
 * from the measuring overload so that the drawing's top edge matches the measured box. It then
 * derives row tops from that edge and draws the sign, the rotated labels, the sum rule and the
 * column rules, and finally each row of cells. A single TextAttributes value is reused throughout,
 * with its font and background switched and restored as it goes.
 */
#include "diagrams/AddColumn.h"

#include "algebra/TextFunctions.h"
#include "display/drawing/TextFitting.h"
#include "platform/graphics/CurrentContext.h"
#include "platform/text/StringDrawing.h"

#include <numbers>

namespace diagrams {

namespace {

// Rotation of the place-value labels, −0.425π radians (−76.5°).
constexpr double labelAngle = -0.425 * std::numbers::pi;
constexpr double columnRuleWidth = 1.25;

} // namespace

std::optional<AddColumnInput> readAddColumn(const std::string& value, std::int64_t n, std::int64_t rows,
                                            std::int64_t cols,
                                            const std::vector<std::vector<std::string>>& tableau,
                                            const std::vector<std::vector<std::string>>& attributes) {
    // Counts are refused before any cell is decoded.
    if (!isRowCount(n) || !isRowCount(rows) || !isPlaceColumnCount(cols)) {
        return std::nullopt;
    }
    // The 2 matches the two-letter cell codes.
    std::optional<CodedCells> cells = readCodedCells(tableau, attributes, 2);
    if (!cells) {
        return std::nullopt;
    }
    return AddColumnInput{value, n, cols, std::move(*cells)};
}

DiagramMetrics measureAddColumn(double size, const AddColumnInput& addition) {
    if (!isUsableDiagramSize(size)) {
        return {};
    }
    const double s = spacingUnit(size);
    const platform::Font main = diagramFont(size, 1.0);
    const platform::Font label = diagramFont(size, 0.5);
    const std::string p = placeValueLabel(addition.columns - 1);
    const double lineHeight = main.lineHeight();
    // The place-value text p is measured in the main font, and one spacing unit is added per
    // column.
    const double width =
        platform::lineWidth(addition.value + p, main) + s * static_cast<double>(addition.columns);
    const double rowsCount = static_cast<double>(addition.n);
    // For n = 3, a line height of 20 and a label width of 30: 60 + 5·4 + 30 + 5 = 115.
    const double height = lineHeight * rowsCount + 5 * (rowsCount + 1) + platform::lineWidth(p, label) + 5;
    return centredMetrics(width, height);
}

DiagramMetrics measureAddColumn(double size, const std::string& value, std::int64_t n, std::int64_t rows,
                                std::int64_t cols) {
    // No cells are passed, since the box depends only on the sign, n and C.
    const std::optional<AddColumnInput> addition = readAddColumn(value, n, rows, cols, {}, {});
    return addition ? measureAddColumn(size, *addition) : DiagramMetrics{};
}

void drawAddColumn(double x, double y, double size, const std::string& value, std::int64_t n,
                   std::int64_t rows, std::int64_t cols, const std::vector<std::vector<std::string>>& tableau,
                   const std::vector<std::vector<std::string>>& attributes) {
    if (const std::optional<AddColumnInput> addition =
            readAddColumn(value, n, rows, cols, tableau, attributes)) {
        drawAddColumn(x, y, size, *addition);
    }
}

void drawAddColumn(double x, double y, double size, const AddColumnInput& addition) {
    if (!isUsableDiagramSize(size)) {
        return;
    }
    const std::string& value = addition.value;
    const std::int64_t cols = addition.columns;
    const CodedCells& cells = addition.cells;
    const ColumnFonts fonts = columnFonts(size, cols);
    const double s = fonts.spacing;
    const double d = fonts.digitWidth;
    const double lineHeight = fonts.lineHeight;
    const double ascent = measureAddColumn(size, addition).ascent;

    // One attribute set, changed as the drawing goes.
    platform::TextAttributes text =
        platform::TextAttributes{fonts.main, platform::Color::blackColor(), platform::Color::clearColor()};
    // Height of a main-font digit; used below to centre small texts vertically in a cell.
    const double hd = platform::sizeWithAttributes("0", text).height;
    const double vw = textWidth(value, text);

    // x0 is the left edge of the first column, one gap right of the sign. xr ends at the last
    // digit without a trailing gap.
    const double x0 = x + vw + s;
    const double pitch = d + s;
    const double xr = x0 + static_cast<double>(cols) * pitch - s;
    const double top = y - ascent;
    // Row tops: r0 lies under the labels, r1 is 5 points further down, and r2 leaves a 10-point
    // gap for the sum rule. With a line height of 20, r1 = r0 + 25 and r2 = r1 + 30.
    const double r0 = top + fonts.labelsHeight;
    const double r1 = r0 + lineHeight + 5;
    const double r2 = r1 + lineHeight + 10;

    platform::drawAtPoint(value, {x, r1}, text);

    // The label font is set only for the labels and restored before any cell is drawn.
    text.font = fonts.label;
    drawPlaceValueLabels({.columns = cols,
                          .firstColumn = x0,
                          .pitch = pitch,
                          .digitWidth = d,
                          .labelDigitWidth = fonts.labelDigitWidth,
                          .bottom = r0,
                          .angle = labelAngle},
                         text);
    text.font = fonts.main;

    // The rule at r2 − 6.25 falls inside the 10-point gap between r1 + lineHeight and r2.
    drawRule({x0, r2 - 6.25}, {xr, r2 - 6.25});
    const double ruleBottom = r0 + static_cast<double>(addition.n) * (lineHeight + 5);
    // The loop stops at cols − 1, so rules fall only between columns, each centred in the gap: x0
    // + d + s/2 + j·pitch.
    for (std::int64_t j = 0; j + 1 < cols; ++j) {
        const double xj = x0 + d + s / 2 + static_cast<double>(j) * pitch;
        display::drawLine(platform::currentContext(), platform::Color::blackColor(), {xj, top},
                          {xj, ruleBottom}, columnRuleWidth);
    }

    double cy = r0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        double cx = x0;
        for (const CodedCell& cell : cells[i]) {
            if (cell.shown) {
                text.background = cell.background;
                // A combined or emoji sequence counts as one character here, so it is drawn at
                // full size.
                if (algebra::characterTexts(cell.text).size() == 1) {
                    platform::drawAtPoint(cell.text, {cx, cy}, text);
                } else {
                    text.font = fonts.small;
                    const double w7 = textWidth(cell.text, text);
                    // Centred horizontally by d/2 − w7/2 and vertically by the difference between
                    // the main and small digit heights.
                    platform::drawAtPoint(
                        cell.text, {cx + d / 2 - w7 / 2, cy + (hd - fonts.smallDigitHeight) / 2}, text);
                    text.font = fonts.main;
                }
            }
            cx += pitch;
            // The background is reset after every cell, shown or not, so one cell's colour never
            // carries into the next.
            text.background = platform::Color::clearColor();
        }
        // Rows after index 1 start below the sum-rule gap, which keeps the third row at r2.
        cy += i == 1 ? lineHeight + 10 : lineHeight + 5;
    }
}

} // namespace diagrams
