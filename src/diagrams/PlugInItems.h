#pragma once

// The writers of "plug_in" items, one per diagram kind, and the two recolourers of the
// multiplication diagrams. A plug-in node is one whole diagram, a leaf of the item tree:
//
//   ["plug_in", kind, N]          N = the node's row count, the head included
//   [kind, scalar inputs...]      (no such row for "prime_tree")
//   [kind + "_" + role, list...]  the data rows, in the kind's fixed order
//   [kind + "_tag", tag]
//
// Every builder returns a standalone item, ["start", "1"] followed by the node, and copies its
// texts and lists in unchanged. Numbers are decimal texts and colours raw colour names.

#include "algebra/PrimeFactors.h"
#include "display/Items.h"

#include <cstdint>
#include <string>
#include <vector>

namespace diagrams {

using Texts = std::vector<std::string>;
using TextGrid = std::vector<std::vector<std::string>>;

// A lattice of m rows and n columns. factors: n column digits then m row digits; products: m row
// digits then n column digits; partials: the m·n upper-left texts row by row, then the m·n
// lower-right ones. Each colour list holds the text colours of its list, then the background
// colours; the partial colours hold upper text, upper fill, lower text, lower fill, each m·n long.
display::DisplayItem latticeMultiplyItem(const std::string& m, const std::string& n, const Texts& factors,
                                         const Texts& factorColors, const Texts& products,
                                         const Texts& productColors, const Texts& partials,
                                         const Texts& partialColors, const std::string& tag);

// A grid of m rows and n columns. factors: n column headers then m row headers; partials: the m·n
// cell texts row by row; colours: text colours then background or fill colours.
display::DisplayItem gridMultiplyItem(const std::string& m, const std::string& n, const Texts& factors,
                                      const Texts& factorColors, const Texts& partials,
                                      const Texts& partialColors, const std::string& tag);

// Grids are written flattened row by row; their sizes are not written (the drawer reads them from
// the first local and the second global).
display::DisplayItem tableauOpItem(const std::string& tag, const std::string& value, const TextGrid& tableau,
                                   const TextGrid& attributes, const Texts& globals, const Texts& locals);

// The partials are taken last and written second, after the tableau.
display::DisplayItem dividePartialOpItem(const std::string& tag, const std::string& value,
                                         const Texts& tableau, const Texts& globals, const Texts& locals,
                                         const Texts& partials);

display::DisplayItem divideOpItem(const std::string& tag, const std::string& value, const Texts& tableau,
                                  const Texts& backgroundTableau, const Texts& lines, const Texts& globals,
                                  const Texts& locals);

// The kind row carries n, the tableau's row count and the length of its first row (0 rows and 0
// columns for an empty tableau); both grids are written flattened row by row.
display::DisplayItem addColumnItem(const std::string& tag, const std::string& value, std::int64_t n,
                                   const TextGrid& tableau, const TextGrid& attributes);

// The count-ups are taken last and written second, after the flattened tableau.
display::DisplayItem countOpItem(const std::string& tag, const std::string& value, const TextGrid& tableau,
                                 const Texts& globals, const Texts& locals, const Texts& countUps);

// Both numbers of every pair in pair order, and their colours' raw names in the same order. An empty
// list writes the two rows with their keys only (such a tree takes no room and draws nothing).
display::DisplayItem primeTreeItem(const std::string& tag, const std::vector<algebra::PrimeTreeRow>& pairs);

// Recolour the first lattice (grid) node with the tag, in place: each non-empty list replaces its row
// (lattice: partials, factor colours, product colours, partial colours; grid: factor colours,
// partial colours); an empty list keeps its row. The walk steps over every other node by the rows it
// really spans and reads no row past the end; without a match the item is unchanged.
void recolorLatticeMultiply(display::DisplayItem& item, const Texts& partials, const Texts& factorColors,
                            const Texts& productColors, const Texts& partialColors, const std::string& tag);
void recolorGridMultiply(display::DisplayItem& item, const Texts& factorColors, const Texts& partialColors,
                         const std::string& tag);

} // namespace diagrams
