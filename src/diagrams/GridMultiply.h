#pragma once

// Grid (area) multiplication: the parts of one factor head the n columns, those of the other head the
// m rows, and each square cell holds the product of its row and column part. The grid is sized from
// the character counts of the first column header (c1) and the first row header (c2) only, as if
// every column header had c1 characters, every row header c2 and every cell text c1 + c2.

#include "diagrams/DiagramConventions.h"
#include "diagrams/PlugInReaders.h"

#include <cstdint>

namespace diagrams {

// (0, 0, 0) when m or n is below 1, or c1 or c2 is negative or beyond kMaximumTableauCount.
DiagramMetrics measureGridMultiply(double size, std::int64_t m, std::int64_t n, std::int64_t c1,
                                   std::int64_t c2);

// m is the number of side cells and n the number of top cells. Draws nothing when either list is
// empty or a colour name is not one of the thirteen.
void drawGridMultiply(double x, double y, double size, const GridMultiplyCells& cells);

} // namespace diagrams
