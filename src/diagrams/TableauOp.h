#pragma once

#include "diagrams/ColumnDiagramSupport.h"
#include "diagrams/DiagramConventions.h"
#include "platform/graphics/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The "tableau_op" diagram: a written column operation. Under rotated place-value labels stand G
// small rows (carries and regroupings), two operand rows with the operator left of the second, a
// rule, and the rows of the working. Optional marks: a "+" and two more rules (A), and the short
// form (B) that puts them under the first row below the rule. Each cell has a code of three
// letters: the first "Y" shows it, the second "Y" strikes it through, the third picks its
// background ("G" gray, "R" light gray, other clear); a cell whose text is "Z" is never shown.
//
// globals: [T, C, G, "true" for the short form]; locals: [R, "true" for the plus sign and its
// rules]. The reading refuses a node whose counts do not parse, whose C lies outside 1 …
// kMaximumPlaceColumns, whose G or R lies outside 0 … kMaximumRowCount, whose globals or locals are
// short, or whose attributes are smaller than the tableau or hold a code of fewer than three
// characters.
namespace diagrams {

// The numbers a tableau is laid out by, as globals and locals give them.
struct TableauShape {
    std::int64_t t = 0;     // the row count that places the gap before the last row
    std::int64_t c = 0;     // digit columns
    std::int64_t g = 0;     // small rows at the top
    std::int64_t r = 0;     // rows of the tableau
    bool plus = false;      // A: the plus sign and its two rules
    bool shortForm = false; // B
};

// A tableau as its node gives it: the operator, the shape and the cells beside their codes. The box
// depends on the shape alone.
struct TableauOpInput {
    std::string value;
    TableauShape shape;
    CodedCells cells;
};

// The tableau the texts describe; absent for a node the diagram cannot lay out (see above), so that
// such a node takes no room and draws nothing.
std::optional<TableauOpInput> readTableauOp(const std::string& value,
                                            const std::vector<std::vector<std::string>>& tableau,
                                            const std::vector<std::vector<std::string>>& attributes,
                                            const std::vector<std::string>& globals,
                                            const std::vector<std::string>& locals);

// (width, height, ascent = height / 2); (0, 0, 0) at an unusable size. The operator column is
// measured as a "+" whatever the value.
DiagramMetrics measureTableauOp(double size, const TableauOpInput& tableau);
void drawTableauOp(double x, double y, double size, const TableauOpInput& tableau);

// The same from the texts: the box from globals and locals alone.
DiagramMetrics measureTableauOp(double size, const std::string& value,
                                const std::vector<std::string>& globals,
                                const std::vector<std::string>& locals);

void drawTableauOp(double x, double y, double size, const std::string& value,
                   const std::vector<std::vector<std::string>>& tableau,
                   const std::vector<std::vector<std::string>>& attributes,
                   const std::vector<std::string>& globals, const std::vector<std::string>& locals);

// What the layout depends on beside the shape: where and how large the tableau is drawn, its operator,
// and how many rows of cells it has and how long the longest is.
struct TableauSetting {
    double x = 0;    // the left edge
    double y = 0;    // the baseline the box is centred on
    double size = 0; // the line's font size
    std::string value;
    std::size_t rows = 0;
    std::size_t columns = 0;
};

// Where each part of a tableau stands: x positions of left edges, y positions of row tops and rules,
// and the fonts they were measured with.
struct TableauLayout {
    ColumnFonts fonts;
    double operatorLeft = 0;       // the operator, centred on the width of a "+"
    double plusLeft = 0;           // the plus sign of the marks
    double pitch = 0;              // from one digit column to the next
    double rulesLeft = 0;          // the first column's left edge
    double rulesRight = 0;         // the last column's right edge
    double labelsBottom = 0;       // the place-value labels stand on it; the first row starts there
    double operatorRow = 0;        // the second operand's row
    double plusRow = 0;            // the plus sign's row, when the marks have one
    double operandRule = 0;        // the rule under the operands
    std::vector<double> markRules; // the plus sign's two rules, or the short form's one
    std::vector<double> columns;   // each column's left edge, as far as the longest row reaches
    std::vector<double> rows;      // each row's top
    std::size_t smallRows = 0;     // the first rows, set small
    double minusOffset = 0;        // how far right of its column a "-" cell stands
    platform::Size smallBox;       // a small cell's background box, as wide as "10"
};

// The layout of a tableau of that shape in that setting, from the fonts' metrics (size usable).
TableauLayout tableauLayout(const TableauShape& shape, const TableauSetting& setting);

} // namespace diagrams
