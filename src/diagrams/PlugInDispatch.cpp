#include "diagrams/PlugInDispatch.h"

#include "diagrams/AddColumn.h"
#include "diagrams/CountOp.h"
#include "diagrams/DivideOp.h"
#include "diagrams/DividePartialOp.h"
#include "diagrams/GridMultiply.h"
#include "diagrams/LatticeMultiply.h"
#include "diagrams/PlugInReaders.h"
#include "diagrams/TableauOp.h"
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

// One case per kind: read the node, then hand the inputs to the kind's measurer. A column diagram is
// measured only when its drawer would draw it, so a node that draws nothing takes no room either.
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
        if (const auto input = readTableauOp(item, h);
            input &&
            isWellFormedTableauOp(input->tableau, input->attributes, input->globals, input->locals)) {
            return measureTableauOp(size, input->value, input->globals, input->locals);
        }
        return {};
    case PlugInKind::divide_partial_op:
        if (const auto input = readDividePartialOp(item, h);
            input &&
            isWellFormedDividePartialOp(input->tableau, input->partials, input->globals, input->locals)) {
            return measureDividePartialOp(size, input->value, input->globals, input->locals);
        }
        return {};
    case PlugInKind::divide_op:
        if (const auto input = readDivideOp(item, h);
            input && isWellFormedDivideOp(input->tableau, input->backgroundTableau, input->lines,
                                          input->globals, input->locals)) {
            return measureDivideOp(size, input->value, input->globals, input->locals);
        }
        return {};
    case PlugInKind::add_column:
        if (const auto input = readAddColumn(item, h);
            input &&
            isWellFormedAddColumn(input->n, input->rows, input->columns, input->tableau, input->attributes)) {
            return measureAddColumn(size, input->value, input->n, input->rows, input->columns);
        }
        return {};
    case PlugInKind::count_op:
        if (const auto input = readCountOp(item, h);
            input && isWellFormedCountOp(input->tableau, input->globals, input->locals)) {
            return measureCountOp(size, input->value, input->globals, input->locals);
        }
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
        if (const auto input = readTableauOp(item, h)) {
            drawTableauOp(x, y, size, input->value, input->tableau, input->attributes, input->globals,
                          input->locals);
        }
        return;
    case PlugInKind::divide_partial_op:
        if (const auto input = readDividePartialOp(item, h)) {
            drawDividePartialOp(x, y, size, input->value, input->tableau, input->partials, input->globals,
                                input->locals);
        }
        return;
    case PlugInKind::divide_op:
        if (const auto input = readDivideOp(item, h)) {
            drawDivideOp(x, y, size, input->value, input->tableau, input->backgroundTableau, input->lines,
                         input->globals, input->locals);
        }
        return;
    case PlugInKind::add_column:
        if (const auto input = readAddColumn(item, h)) {
            drawAddColumn(x, y, size, input->value, input->n, input->rows, input->columns, input->tableau,
                          input->attributes);
        }
        return;
    case PlugInKind::count_op:
        if (const auto input = readCountOp(item, h)) {
            drawCountOp(x, y, size, input->value, input->tableau, input->countUps, input->globals,
                        input->locals);
        }
        return;
    case PlugInKind::prime_tree:
        return;
    }
}

} // namespace diagrams
