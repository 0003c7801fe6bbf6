#pragma once

// Lattice multiplication: m rows and n columns of square cells, each cut by a diagonal into an
// upper-left and a lower-right triangle holding one text of a partial product. One factor's digits
// stand above the columns, the other's to the right of the rows; the product's digits are read off
// left of the rows and below the columns, where the diagonals point.

#include "diagrams/DiagramConventions.h"
#include "diagrams/PlugInReaders.h"

#include <cstdint>

namespace diagrams {

// (0, 0, 0) when m or n is below 1.
DiagramMetrics measureLatticeMultiply(double size, std::int64_t m, std::int64_t n);

// m is the number of right cells and n the number of top cells. Draws nothing when either is 0 or a
// colour name is not one of the thirteen.
void drawLatticeMultiply(double x, double y, double size, const LatticeMultiplyCells& cells);

} // namespace diagrams
