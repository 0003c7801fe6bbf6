#pragma once

#include "diagrams/ColumnDiagramSupport.h"
#include "diagrams/DiagramConventions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The "add_column" diagram: a written column addition. Digit cells stand in C columns under rotated
// place-value labels (…, 100, 10, 1), the item's value (the operator sign) left of the second row,
// a sum rule under the second row and thin rules between the columns. Each cell has a code of two
// letters: the first "Y" shows it, the second picks its background ("G" gray, "R" light gray,
// other clear); a cell whose text is "Z" is never shown. One-character texts are drawn in the main
// font at the cell's corner, any other text small and centred on the cell.
//
// The reading refuses a node whose C lies outside 1 … kMaximumPlaceColumns, whose n or rows lie
// outside 0 … kMaximumRowCount, or whose attributes are smaller than the tableau or hold a code of
// fewer than two characters.
namespace diagrams {

// An addition as its node gives it: the operator sign, n rows to measure, C digit columns and the
// cells beside their codes. The box depends on the sign, n and C alone.
struct AddColumnInput {
    std::string value;
    std::int64_t n = 0;
    std::int64_t columns = 0;
    CodedCells cells;
};

// The addition the texts describe; absent for a node the diagram cannot lay out (see above), so that
// such a node takes no room and draws nothing. rows is checked and not used.
std::optional<AddColumnInput> readAddColumn(const std::string& value, std::int64_t n, std::int64_t rows,
                                            std::int64_t cols,
                                            const std::vector<std::vector<std::string>>& tableau,
                                            const std::vector<std::vector<std::string>>& attributes);

// (width, height, ascent = height / 2); (0, 0, 0) at an unusable size.
DiagramMetrics measureAddColumn(double size, const AddColumnInput& addition);

// Lays the diagram out from the top edge y − ascent at the left edge x. Every row of the tableau is
// drawn, also rows beyond n, which reach below the measured box.
void drawAddColumn(double x, double y, double size, const AddColumnInput& addition);

// The same from the texts: the box from the counts alone.
DiagramMetrics measureAddColumn(double size, const std::string& value, std::int64_t n, std::int64_t rows,
                                std::int64_t cols);

void drawAddColumn(double x, double y, double size, const std::string& value, std::int64_t n,
                   std::int64_t rows, std::int64_t cols, const std::vector<std::vector<std::string>>& tableau,
                   const std::vector<std::vector<std::string>>& attributes);

} // namespace diagrams
