/*
 * Reads a written column operation from a node's texts, measures its box and draws it.
 * readTableauOp parses the shape (four counts and two flags) and the coded cells, while measure
 * sizes the box from the shape alone. Drawing first runs tableauLayout, which computes each
 * column's left edge, each row's top and each rule's height once. It then paints in order: the
 * operator, the rotated place-value labels, the rules and plus sign, and the cells last, so a
 * cell's background covers whatever lies under it. One Pen carries the text attributes from cell
 * to cell, and each helper leaves it in the main font, black.
 */
#include "diagrams/TableauOp.h"

#include "display/ItemReader.h"
#include "display/drawing/TextFitting.h"
#include "platform/graphics/CurrentContext.h"
#include "platform/text/StringDrawing.h"

#include <algorithm>
#include <numbers>
#include <optional>

namespace diagrams {

namespace {

// The rotation handed to drawPlaceValueLabels for the column labels.
constexpr double labelAngle = -0.425 * std::numbers::pi;
// Line width of the diagonal through a struck cell, in points whatever the font size.
constexpr double strokeWidth = 3.0;
// A rule lies this far above the top of the row under it.
constexpr double kRuleAboveRow = 6.25;
// The small rows' background boxes are as wide as this text, whatever the cell holds.
constexpr const char* kSmallBoxText = "10";

std::optional<TableauShape> readShape(const std::vector<std::string>& globals,
                                      const std::vector<std::string>& locals) {
    if (globals.size() < 4 || locals.size() < 2) {
        return std::nullopt;
    }
    // T is parsed like the other counts but never range-checked.
    const std::optional<std::int64_t> t = display::parseItemInteger(globals[0]);
    const std::optional<std::int64_t> c = display::parseItemInteger(globals[1]);
    const std::optional<std::int64_t> g = display::parseItemInteger(globals[2]);
    const std::optional<std::int64_t> r = display::parseItemInteger(locals[0]);
    if (!t || !c || !g || !r || !isPlaceColumnCount(*c) || !isRowCount(*g) || !isRowCount(*r)) {
        return std::nullopt;
    }
    // A flag is true only for the exact text "true"; any other text, such as "True" or "1", reads
    // as false.
    return TableauShape{*t, *c, *g, *r, locals[1] == "true", globals[3] == "true"};
}

DiagramMetrics measure(double size, const TableauShape& shape) {
    const double s = spacingUnit(size);
    const platform::Font main = diagramFont(size, 1.0);
    const platform::Font small = diagramFont(size, 0.7);
    const platform::Font label = diagramFont(size, 0.5);
    const std::string p = placeValueLabel(shape.c - 1);
    // At least the small rows, the two operand rows and one row below the rule.
    const double g = static_cast<double>(shape.g);
    // Example: G = 2 and R = 4 give R − G = 2, so r2 = 5, and the box is measured for two small
    // rows and three main rows.
    const double r2 = shape.r - shape.g <= 2 ? g + 3 : static_cast<double>(shape.r);
    // The width measures "+" followed by the highest column's place-value label in the main font,
    // plus one spacing unit per column.
    const double width = platform::lineWidth("+" + p, main) + s * static_cast<double>(shape.c);
    // The longest label's width in the label font serves as the height the rotated labels need;
    // the last term adds 5 per row and 25 more.
    const double height =
        main.lineHeight() * (r2 - g) + small.lineHeight() * g + platform::lineWidth(p, label) + 5 * (r2 + 5);
    return centredMetrics(width, height);
}

// How far the next row starts below this one: small rows at their short pitch, 5 more under the
// second operand row for the rule, and the row before the last either 5 more apart (for the plus
// sign's rule) or, without the plus sign, sharing its line with the last.
double rowAdvance(std::size_t row, const TableauShape& shape, double lineHeight, double smallLineHeight) {
    // The order of the tests matters: row G is tested before the small rows, and row G + 1 before
    // the T test, so when T − 2 equals G + 1 the rule gap wins.
    const auto i = static_cast<std::int64_t>(row);
    if (i == shape.g) {
        return lineHeight + kRowGap;
    }
    if (i < shape.g) {
        return smallLineHeight + kRowGap;
    }
    if (i - 1 == shape.g) {
        return lineHeight + kRuleGap;
    }
    if (i + 2 == shape.t) {
        return shape.plus ? lineHeight + kRuleGap : 0;
    }
    return lineHeight + kRowGap;
}

// Cells are drawn through one set of attributes, changed as the drawing goes.
struct Pen {
    // References: a Pen must not outlive the fonts and layout it points at, which drawTableauOp
    // keeps alive for the whole drawing.
    const ColumnFonts& fonts;
    const TableauLayout& at;
    platform::TextAttributes text;
};

// A rule across the digit columns.
void drawRuleAcross(const TableauLayout& at, double y) {
    // Spans the first column's left edge to the last column's right edge, with no trailing
    // spacing.
    drawRule({at.rulesLeft, y}, {at.rulesRight, y});
}

void drawStroke(platform::Point from, platform::Point to) {
    display::drawLine(platform::currentContext(), platform::Color::blackColor(), from, to, strokeWidth);
}

// A small cell: its box as wide as "10" centred on the column, its text centred on the box, and
// its stroke across the box.
void drawSmallCell(Pen& pen, const CodedCell& cell, double left, double top) {
    const platform::Color clear = platform::Color::clearColor();
    pen.text.background = cell.background;
    // The first draw paints only the box: "10" in a clear foreground, so only its background
    // shows, sized as the small font sets "10".
    pen.text.foreground = clear;
    pen.text.font = pen.fonts.small;
    // Box and text are both centred on the column's middle, so one-digit and two-digit texts line
    // up.
    const double centre = left + pen.fonts.digitWidth / 2;
    const double boxLeft = centre - pen.at.smallBox.width / 2;
    platform::drawAtPoint(kSmallBoxText, {boxLeft, top}, pen.text);
    // Cleared before the text so the text's own background cannot paint a second, narrower box
    // over the first.
    pen.text.background = clear;
    pen.text.foreground = platform::Color::blackColor();
    platform::drawAtPoint(cell.text, {centre - textWidth(cell.text, pen.text) / 2, top}, pen.text);
    // Reset to the main font because drawCell never sets the font.
    pen.text.font = pen.fonts.main;
    if (cell.struck) {
        // The stroke starts half a small digit below the small line's vertical centre and rises by
        // the box's height across the box's width.
        const double strokeBottom = top + pen.fonts.small.lineHeight() / 2 + pen.fonts.smallDigitHeight / 2;
        drawStroke({boxLeft, strokeBottom},
                   {boxLeft + pen.at.smallBox.width, strokeBottom - pen.at.smallBox.height});
    }
}

// A cell of the main font; a "-" stands with its right edge where the operator's would.
void drawCell(Pen& pen, const CodedCell& cell, double left, double top) {
    pen.text.background = cell.background;
    // minusOffset is digitWidth + spacing − the operator's width, so when the operator is itself
    // "-" this cell's right edge meets the next column's left edge.
    const double offset = cell.text == "-" ? pen.at.minusOffset : 0;
    platform::drawAtPoint(cell.text, {left + offset, top}, pen.text);
    if (cell.struck) {
        // The diagonal runs from the cell's bottom-left to its top-right over one digit width.
        drawStroke({left, top + pen.fonts.lineHeight}, {left + pen.fonts.digitWidth, top});
    }
}

} // namespace

TableauLayout tableauLayout(const TableauShape& shape, const TableauSetting& setting) {
    TableauLayout at;
    // `fonts` refers into at, so every measure below uses the fonts the layout is returned with.
    at.fonts = columnFonts(setting.size, shape.c);
    const ColumnFonts& fonts = at.fonts;
    const double s = fonts.spacing;
    const double d = fonts.digitWidth;
    const double lineHeight = fonts.lineHeight;
    const double smallLineHeight = fonts.small.lineHeight();
    const platform::Color clear = platform::Color::clearColor();
    const platform::TextAttributes main{fonts.main, platform::Color::blackColor(), clear};
    const double wPlus = textWidth("+", main);
    const double vw = textWidth(setting.value, main);

    at.pitch = d + s;
    at.plusLeft = setting.x;
    // The operator is centred on the width of a "+".
    at.operatorLeft = setting.x + (setting.value == "+" ? 0 : (wPlus - vw) / 2);
    at.rulesLeft = setting.x + wPlus + s;
    // Example: C = 3 gives rulesLeft + 3d + 2s, the last column's right edge without its trailing
    // spacing.
    at.rulesRight = at.rulesLeft + static_cast<double>(shape.c) * at.pitch - s;
    const double g = static_cast<double>(shape.g);
    // The box is centred on y, so its top lies the measured ascent (half its height) above y.
    const double top = setting.y - measure(setting.size, shape).ascent;
    at.labelsBottom = top + fonts.labelsHeight;
    // rG is the first operand row's top: G small rows at the small pitch follow the labels.
    const double rG = at.labelsBottom + g * (smallLineHeight + kRowGap);
    at.operatorRow = rG + lineHeight + kRowGap;
    const double rSum = at.operatorRow + lineHeight + kRuleGap;
    // Without the short form this is row R − 2: rSum is row G + 2 and R − 4 − G more rows follow.
    // Example: G = 1, R = 7 puts rSum at row 3 and the plus row at row 5.
    at.plusRow =
        shape.shortForm ? rSum : rSum + (lineHeight + kRowGap) * (static_cast<double>(shape.r) - 4 - g);
    // rL2 is the row under the plus row, after a rule gap; in the short form rL3 coincides with
    // it.
    const double rL2 = at.plusRow + lineHeight + kRuleGap;
    const double rL3 = shape.shortForm ? rL2 : rL2 + lineHeight + kRuleGap;
    at.operandRule = rSum - kRuleAboveRow;
    // Without either mark only the operand rule is drawn.
    if (shape.plus) {
        at.markRules = {rL2 - kRuleAboveRow, rL3 - kRuleAboveRow};
    } else if (shape.shortForm) {
        at.markRules = {rL3 - kRuleAboveRow};
    }

    double left = at.rulesLeft;
    // The columns reach as far as the longest row of cells, which may pass C, so every cell index
    // has an x.
    for (std::size_t j = 0; j < setting.columns; ++j, left += at.pitch) {
        at.columns.push_back(left);
    }
    double row = at.labelsBottom;
    // Row tops start at labelsBottom, one per row of cells, spaced by rowAdvance and so by T.
    for (std::size_t i = 0; i < setting.rows; ++i) {
        at.rows.push_back(row);
        row += rowAdvance(i, shape, lineHeight, smallLineHeight);
    }
    // Clamped so a tableau with fewer rows than G marks only the rows it has as small.
    at.smallRows =
        static_cast<std::size_t>(std::min<std::int64_t>(shape.g, static_cast<std::int64_t>(setting.rows)));
    at.minusOffset = d + s - vw;
    // Measured once here, so every small cell's box has the same size whatever its text.
    at.smallBox =
        platform::sizeWithAttributes(kSmallBoxText, platform::TextAttributes{fonts.small, clear, clear});
    return at;
}

std::optional<TableauOpInput> readTableauOp(const std::string& value,
                                            const std::vector<std::vector<std::string>>& tableau,
                                            const std::vector<std::vector<std::string>>& attributes,
                                            const std::vector<std::string>& globals,
                                            const std::vector<std::string>& locals) {
    const std::optional<TableauShape> shape = readShape(globals, locals);
    if (!shape) {
        return std::nullopt;
    }
    // 3 is the length each attribute code must reach.
    std::optional<CodedCells> cells = readCodedCells(tableau, attributes, 3);
    if (!cells) {
        return std::nullopt;
    }
    return TableauOpInput{value, *shape, std::move(*cells)};
}

DiagramMetrics measureTableauOp(double size, const TableauOpInput& tableau) {
    return isUsableDiagramSize(size) ? measure(size, tableau.shape) : DiagramMetrics{};
}

DiagramMetrics measureTableauOp(double size, const std::string& value,
                                const std::vector<std::string>& globals,
                                const std::vector<std::string>& locals) {
    const std::optional<TableauOpInput> tableau = readTableauOp(value, {}, {}, globals, locals);
    return tableau ? measureTableauOp(size, *tableau) : DiagramMetrics{};
}

void drawTableauOp(double x, double y, double size, const std::string& value,
                   const std::vector<std::vector<std::string>>& tableau,
                   const std::vector<std::vector<std::string>>& attributes,
                   const std::vector<std::string>& globals, const std::vector<std::string>& locals) {
    // An unreadable node draws nothing, matching the zero box measureTableauOp gives it.
    if (const std::optional<TableauOpInput> read =
            readTableauOp(value, tableau, attributes, globals, locals)) {
        drawTableauOp(x, y, size, *read);
    }
}

void drawTableauOp(double x, double y, double size, const TableauOpInput& tableau) {
    if (!isUsableDiagramSize(size)) {
        return;
    }
    const TableauShape& shape = tableau.shape;
    const CodedCells& cells = tableau.cells;
    const std::string& value = tableau.value;
    // The longest row sets the column count so at.columns has an entry for every j below; at.rows
    // has one per row of cells.
    std::size_t columns = 0;
    for (const auto& row : cells) {
        columns = std::max(columns, row.size());
    }
    const TableauLayout at = tableauLayout(
        shape, {.x = x, .y = y, .size = size, .value = value, .rows = cells.size(), .columns = columns});
    const ColumnFonts& fonts = at.fonts;
    const platform::Color clear = platform::Color::clearColor();
    // The pen starts in the main font, black on clear, and the operator is drawn with it first.
    Pen pen{fonts, at, platform::TextAttributes{fonts.main, platform::Color::blackColor(), clear}};

    platform::drawAtPoint(value, {at.operatorLeft, at.operatorRow}, pen.text);
    pen.text.font = fonts.label;
    drawPlaceValueLabels({.columns = shape.c,
                          .firstColumn = at.rulesLeft,
                          .pitch = at.pitch,
                          .digitWidth = fonts.digitWidth,
                          .labelDigitWidth = fonts.labelDigitWidth,
                          .bottom = at.labelsBottom,
                          .angle = labelAngle},
                         pen.text);
    pen.text.font = fonts.main;

    // The rules go down before the cells, so a shaded cell paints over any rule under it.
    drawRuleAcross(at, at.operandRule);
    if (shape.plus) {
        platform::drawAtPoint("+", {at.plusLeft, at.plusRow}, pen.text);
    }
    for (const double rule : at.markRules) {
        drawRuleAcross(at, rule);
    }

    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::vector<CodedCell>& row = cells[i];
        for (std::size_t j = 0; j < row.size(); ++j) {
            // Only the first smallRows rows use the small font and box; a hidden cell is skipped
            // but keeps its column.
            if (row[j].shown && i < at.smallRows) {
                drawSmallCell(pen, row[j], at.columns[j], at.rows[i]);
            } else if (row[j].shown) {
                drawCell(pen, row[j], at.columns[j], at.rows[i]);
            }
            pen.text.background = clear;
        }
    }
}

} // namespace diagrams
