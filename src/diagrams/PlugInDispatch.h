#pragma once

// The hand-over from the step engine's two passes to the diagrams: the kind of a "plug_in" node, and
// the measurer and drawer of each kind, fed by the kind's reader (PlugInReaders.h).

#include "diagrams/DiagramConventions.h"
#include "display/Items.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace diagrams {

// The kinds in the order the passes test them.
enum class PlugInKind {
    lattice_multiply,
    grid_multiply,
    tableau_op,
    divide_partial_op,
    divide_op,
    add_column,
    count_op,
    prime_tree,
};

// The kind named by the head row's first value; absent for any other text, the empty one included.
std::optional<PlugInKind> plugInKind(std::string_view kind);

// The box of the plug-in node whose head is row h, at the line's size: the measurer's answer
// unchanged. (0, 0, 0) for an unknown kind, for a node its reader refuses, and for "prime_tree",
// which the step engine measures in its own font.
DiagramMetrics measurePlugIn(const display::DisplayItem& item, std::size_t h, double size);

// Draws the node with its left edge at x, centred on the baseline y. Nothing for an unknown kind, a
// refused node or a prime tree (drawn by the step engine).
void drawPlugIn(const display::DisplayItem& item, std::size_t h, double x, double y, double size);

} // namespace diagrams
