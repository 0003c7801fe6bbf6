#pragma once

#include "diagrams/DiagramConventions.h"

#include <cstdint>
#include <string>
#include <vector>

// The "add_column" diagram: a written column addition. Digit cells stand in C columns under rotated
// place-value labels (…, 100, 10, 1), the item's value (the operator sign) left of the second row,
// a sum rule under the second row and thin rules between the columns. Each cell has a code of two
// letters: the first "Y" shows it, the second picks its background ("G" gray, "R" light gray,
// other clear); a cell whose text is "Z" is never shown. One-character texts are drawn in the main
// font at the cell's corner, any other text small and centred on the cell.
//
// A node outside what the diagram can lay out (C outside 1 … kMaximumPlaceColumns, n or rows
// outside 0 … kMaximumRowCount, an unusable size) measures (0, 0, 0); the drawer also draws nothing for
// attributes smaller than the tableau or a code of fewer than two characters, found before anything is drawn.
namespace diagrams {

// (width, height, ascent = height / 2). rows is accepted and not used.
DiagramMetrics measureAddColumn(double size, const std::string& value, std::int64_t n, std::int64_t rows,
                                std::int64_t cols);

// True when the drawer can lay the node out: the counts fit and every cell of the tableau has a code
// of at least two characters. The measure pass measures only such nodes, so that a node the drawer
// refuses takes no room either.
bool isWellFormedAddColumn(std::int64_t n, std::int64_t rows, std::int64_t cols,
                           const std::vector<std::vector<std::string>>& tableau,
                           const std::vector<std::vector<std::string>>& attributes);

// Lays the diagram out from the top edge y − ascent at the left edge x. Every row of the tableau is
// drawn, also rows beyond n, which reach below the measured box.
void drawAddColumn(double x, double y, double size, const std::string& value, std::int64_t n,
                   std::int64_t rows, std::int64_t cols, const std::vector<std::vector<std::string>>& tableau,
                   const std::vector<std::vector<std::string>>& attributes);

} // namespace diagrams
