#pragma once

// The hand-over from the step engine's two passes to the diagrams: one table gives each kind of a
// "plug_in" node its reading (PlugInReaders.h), which is also its check, and the measurer and drawer
// that work on what it read.

#include "diagrams/DiagramConventions.h"
#include "display/ItemReader.h"
#include "display/Items.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace diagrams {

// The kinds, as the item format names them (display::PlugInKind).
using PlugInKind = display::PlugInKind;

// The kind named by the head row's first value; absent for any other text, the empty one included.
std::optional<PlugInKind> plugInKind(std::string_view kind);

// The box of the plug-in node at the line's size: the measurer's answer unchanged. (0, 0, 0) for an
// unknown kind, for a node its reader refuses, and for "prime_tree", which the step engine measures in
// its own font.
DiagramMetrics measurePlugIn(const display::PlugInNode& node, double size);

// Draws the node with its left edge at x, centred on the baseline y. Nothing for an unknown kind, a
// refused node or a prime tree (drawn by the step engine).
void drawPlugIn(const display::PlugInNode& node, double x, double y, double size);

// The same box for the node whose head is row h of the item; (0, 0, 0) also when that row heads no
// plug-in node.
DiagramMetrics measurePlugIn(const display::DisplayItem& item, std::size_t h, double size);

} // namespace diagrams
