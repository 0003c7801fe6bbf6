#include "diagrams/PlugInDispatch.h"

#include "diagrams/GridMultiply.h"
#include "diagrams/LatticeMultiply.h"
#include "diagrams/PlugInReaders.h"
#include "display/ItemAccess.h"

#include <array>
#include <utility>

namespace diagrams {

namespace {

constexpr std::array<std::pair<std::string_view, PlugInKind>, 8> kinds{{
    {"lattice_multiply", PlugInKind::lattice_multiply},
    {"grid_multiply", PlugInKind::grid_multiply},
    {"tableau_op", PlugInKind::tableau_op},
    {"divide_partial_op", PlugInKind::divide_partial_op},
    {"divide_op", PlugInKind::divide_op},
    {"add_column", PlugInKind::add_column},
    {"count_op", PlugInKind::count_op},
    {"prime_tree", PlugInKind::prime_tree},
}};

std::optional<PlugInKind> kindAt(const display::DisplayItem& item, std::size_t h) {
    const std::string* kind = display::itemString(item, h, 1);
    return kind ? plugInKind(*kind) : std::nullopt;
}

} // namespace

std::optional<PlugInKind> plugInKind(std::string_view kind) {
    for (const auto& [name, value] : kinds) {
        if (name == kind) {
            return value;
        }
    }
    return std::nullopt;
}

// One case per kind: read the node, then hand the inputs to the kind's measurer. The column diagrams
// (tableau, partial quotients, long division, column addition, counting) take no room until their
// measurers exist.
DiagramMetrics measurePlugIn(const display::DisplayItem& item, std::size_t h, double size) {
    const std::optional<PlugInKind> kind = kindAt(item, h);
    if (!kind) {
        return {};
    }
    switch (*kind) {
    case PlugInKind::lattice_multiply:
        if (const auto input = readLatticeMultiply(item, h)) {
            return measureLatticeMultiply(size, input->m, input->n);
        }
        return {};
    case PlugInKind::grid_multiply:
        if (const auto input = readGridMultiply(item, h)) {
            return measureGridMultiply(size, input->m, input->n, input->c1, input->c2);
        }
        return {};
    case PlugInKind::tableau_op:
    case PlugInKind::divide_partial_op:
    case PlugInKind::divide_op:
    case PlugInKind::add_column:
    case PlugInKind::count_op:
        return {};
    case PlugInKind::prime_tree:
        return {};
    }
    return {};
}

void drawPlugIn(const display::DisplayItem& item, std::size_t h, double x, double y, double size) {
    const std::optional<PlugInKind> kind = kindAt(item, h);
    if (!kind) {
        return;
    }
    switch (*kind) {
    case PlugInKind::lattice_multiply:
        if (const auto input = readLatticeMultiply(item, h)) {
            drawLatticeMultiply(x, y, size, input->cells);
        }
        return;
    case PlugInKind::grid_multiply:
        if (const auto input = readGridMultiply(item, h)) {
            drawGridMultiply(x, y, size, input->cells);
        }
        return;
    case PlugInKind::tableau_op:
    case PlugInKind::divide_partial_op:
    case PlugInKind::divide_op:
    case PlugInKind::add_column:
    case PlugInKind::count_op:
        return;
    case PlugInKind::prime_tree:
        return;
    }
}

} // namespace diagrams
