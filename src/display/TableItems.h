#pragma once

#include "algebra/Monomial.h"
#include "algebra/Vocabulary.h"
#include "display/ItemBuilders.h"
#include "display/Items.h"

#include <cstdint>
#include <string>
#include <vector>

namespace display {

// Tables drawn inside a line. Both kinds are leaves of four rows after the start row:
//
//   box_grid   ["box_grid", "4"]  ["box_grid_terms", cell texts...]  ["box_grid_colors", colours...]
//              ["box_grid_tag", t]
//   box_table  ["box_table", "4", rows, columns]  ["box_table_entries", entries...]
//              ["box_table_colors", colours...]  ["box_table_tag", t]
//
// The "4" is the number of rows the node spans. Cells and entries are listed row by row: cell k of
// the 3 × 3 grid is in row k / 3 and column k mod 3.

// One text per cell in the order given, written from its position k and its monomial (numerator
// only): constants always signed ("+5", "-3", "0"); an x term in cells 5 and 7 with its coefficient
// and sign always written ("+1x", "-1x"); any other x term without a plus sign and with 1 and -1
// left out ("x", "-x", "2x"); higher powers as the latter followed by the superscript exponent.
// One colour per colour given; neither list is checked against the other.
DisplayItem boxGridItem(const std::vector<algebra::Monomial>& cells,
                        const std::vector<algebra::Color>& colors, const std::string& tag);

// A table of integers; when the entries are empty or do not number rows × columns, the message item
// "system error in table" (black, "anon") instead. The colours are written as given.
DisplayItem boxTableItem(std::uint64_t rows, std::uint64_t columns, const std::vector<std::int64_t>& entries,
                         const std::vector<algebra::Color>& colors, const std::string& tag = defaultItemTag);

} // namespace display
