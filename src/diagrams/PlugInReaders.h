#pragma once

// The readers of plug-in nodes: each turns the node whose "plug_in" head is row h into the typed
// value its kind's measurer and drawer work on, reading the rows by position from the head (keys and
// the head's row count are not read). The reading is the check: a node it reads is one the kind can
// lay out.
//
// A reader answers nothing for a node outside the format: a count that is not an integer as items
// write numbers (display::parseItemInteger: an optional "-", then decimal digits), a lattice or grid with m
// or n below 1, a negative tableau size or one above kMaximumTableauCount, a row too short for the values
// read, a colour that is not one of the thirteen raw names, or a column diagram its kind's reading
// refuses (see each kind's header). Such a node takes no room and draws nothing.

#include "diagrams/AddColumn.h"
#include "diagrams/CountOp.h"
#include "diagrams/DiagramCell.h"
#include "diagrams/DivideOp.h"
#include "diagrams/DividePartialOp.h"
#include "diagrams/PlugInItems.h"
#include "diagrams/TableauOp.h"
#include "display/ItemReader.h"
#include "display/Items.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace diagrams {

using CellRow = std::vector<DiagramCell>;
using CellGrid = std::vector<CellRow>;

// Far beyond any diagram that fits a page; it keeps a malformed count from asking for millions of
// empty rows.
inline constexpr std::int64_t kMaximumTableauCount = 10000;

// The cells of a lattice of m rows (right cells, left products, grid rows) and n columns (top cells,
// bottom products, grid columns).
struct LatticeMultiplyCells {
    CellRow top;
    CellRow right;
    CellRow leftProducts;
    CellRow bottomProducts;
    CellGrid upper;
    CellGrid lower;
};

struct LatticeMultiplyInput {
    std::int64_t m = 0;
    std::int64_t n = 0;
    LatticeMultiplyCells cells;
};

// The headers and cells of a grid of m rows and n columns.
struct GridMultiplyCells {
    CellRow top;
    CellRow side;
    CellGrid cells;
};

struct GridMultiplyInput {
    std::int64_t m = 0;
    std::int64_t n = 0;
    // Characters of the first column header and of the first row header: the grid is sized from them.
    std::int64_t c1 = 0;
    std::int64_t c2 = 0;
    GridMultiplyCells cells;
};

// P = half the number of values (an odd last value is left out); values and colours cut to 2P.
struct PrimeTreeInput {
    Texts values;
    std::vector<algebra::Color> colors;
    std::size_t pairCount() const { return values.size() / 2; }
};

// Each kind's reading of a plug-in node (display::readItemNode gives the node).
std::optional<LatticeMultiplyInput> readLatticeMultiply(const display::PlugInNode& node);
std::optional<GridMultiplyInput> readGridMultiply(const display::PlugInNode& node);
std::optional<TableauOpInput> readTableauOp(const display::PlugInNode& node);
std::optional<DividePartialOpInput> readDividePartialOp(const display::PlugInNode& node);
std::optional<DivideOpInput> readDivideOp(const display::PlugInNode& node);
std::optional<AddColumnInput> readAddColumn(const display::PlugInNode& node);
std::optional<CountOpInput> readCountOp(const display::PlugInNode& node);
// Absent also for a tree of no pair: there is no first pair to size its slots from.
std::optional<PrimeTreeInput> readPrimeTree(const display::PlugInNode& node);

// The same readings of the node whose head is row h; absent also when that row is no plug-in head.
std::optional<LatticeMultiplyInput> readLatticeMultiply(const display::DisplayItem& item, std::size_t h);
std::optional<GridMultiplyInput> readGridMultiply(const display::DisplayItem& item, std::size_t h);
std::optional<TableauOpInput> readTableauOp(const display::DisplayItem& item, std::size_t h);
std::optional<DividePartialOpInput> readDividePartialOp(const display::DisplayItem& item, std::size_t h);
std::optional<DivideOpInput> readDivideOp(const display::DisplayItem& item, std::size_t h);
std::optional<AddColumnInput> readAddColumn(const display::DisplayItem& item, std::size_t h);
std::optional<CountOpInput> readCountOp(const display::DisplayItem& item, std::size_t h);
// Absent also for a tree of no pair: there is no first pair to size its slots from.
std::optional<PrimeTreeInput> readPrimeTree(const display::DisplayItem& item, std::size_t h);

} // namespace diagrams
