/*
 * Routes a plug-in node to the measurer and drawer of its kind. kindTable pairs each kind with a
 * reader and the diagram's functions, and entryFor finds the entry by linear search. The node is
 * read again on every measure or draw call. A kind not in the table, or a node its reader refuses,
 * gives a zero box and draws nothing. The DisplayItem overload first extracts the node at index h.
 */
#include "diagrams/PlugInDispatch.h"

#include "diagrams/GridMultiply.h"
#include "diagrams/LatticeMultiply.h"
#include "diagrams/PlugInReaders.h"

#include <variant>

namespace diagrams {

namespace {

// The multiplications measure and draw on parts of what they read.
DiagramMetrics measureLattice(double size, const LatticeMultiplyInput& in) {
    // Measuring needs only the counts; the cell texts never affect the box.
    return measureLatticeMultiply(size, in.m, in.n);
}
void drawLattice(double x, double y, double size, const LatticeMultiplyInput& in) {
    drawLatticeMultiply(x, y, size, in.cells);
}
DiagramMetrics measureGrid(double size, const GridMultiplyInput& in) {
    // Uses the counts read from the node, whereas drawGridMultiply recomputes them from the cells.
    return measureGridMultiply(size, in.m, in.n, in.c1, in.c2);
}
void drawGrid(double x, double y, double size, const GridMultiplyInput& in) {
    drawGridMultiply(x, y, size, in.cells);
}

// The function pointers keep every entry the same type, whatever input type its reader produces.
struct KindEntry {
    PlugInKind kind;
    DiagramMetrics (*measure)(const display::PlugInNode&, double);
    void (*draw)(const display::PlugInNode&, double, double, double);
};

// A kind's entry: the node is read once per pass, and a node the reading refuses takes no room and
// draws nothing.
template <typename Input, std::optional<Input> (*Read)(const display::PlugInNode&),
          DiagramMetrics (*Measure)(double, const Input&), void (*Draw)(double, double, double, const Input&)>
constexpr KindEntry kindEntry(PlugInKind kind) {
    // The lambdas capture nothing, so they convert to plain function pointers and the table can be
    // constexpr.
    return {kind,
            [](const display::PlugInNode& node, double size) {
                // A refused read yields the all-zero box, which the drawer also treats as draw
                // nothing.
                const std::optional<Input> input = Read(node);
                return input ? Measure(size, *input) : DiagramMetrics{};
            },
            [](const display::PlugInNode& node, double x, double y, double size) {
                if (const std::optional<Input> input = Read(node)) {
                    Draw(x, y, size, *input);
                }
            }};
}

// The kinds the diagrams draw, in the order the passes test them; the prime tree is the step engine's.
constexpr KindEntry kindTable[] = {
    kindEntry<LatticeMultiplyInput, readLatticeMultiply, measureLattice, drawLattice>(
        PlugInKind::lattice_multiply),
    kindEntry<GridMultiplyInput, readGridMultiply, measureGrid, drawGrid>(PlugInKind::grid_multiply),
    kindEntry<TableauOpInput, readTableauOp, measureTableauOp, drawTableauOp>(PlugInKind::tableau_op),
    kindEntry<DividePartialOpInput, readDividePartialOp, measureDividePartialOp, drawDividePartialOp>(
        PlugInKind::divide_partial_op),
    kindEntry<DivideOpInput, readDivideOp, measureDivideOp, drawDivideOp>(PlugInKind::divide_op),
    kindEntry<AddColumnInput, readAddColumn, measureAddColumn, drawAddColumn>(PlugInKind::add_column),
    kindEntry<CountOpInput, readCountOp, measureCountOp, drawCountOp>(PlugInKind::count_op),
};

// The first entry with a matching kind wins; kinds outside the table, such as the prime tree,
// return nullptr.
const KindEntry* entryFor(const display::PlugInNode& node) {
    for (const KindEntry& entry : kindTable) {
        if (node.kind == entry.kind) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

std::optional<PlugInKind> plugInKind(std::string_view kind) {
    return display::plugInKindNamed(kind);
}

DiagramMetrics measurePlugIn(const display::PlugInNode& node, double size) {
    const KindEntry* entry = entryFor(node);
    return entry ? entry->measure(node, size) : DiagramMetrics{};
}

void drawPlugIn(const display::PlugInNode& node, double x, double y, double size) {
    if (const KindEntry* entry = entryFor(node)) {
        entry->draw(node, x, y, size);
    }
}

DiagramMetrics measurePlugIn(const display::DisplayItem& item, std::size_t h, double size) {
    const std::optional<display::ItemNode> node = display::readItemNode(item, h);
    // Items that are not a plug-in node at h, or that cannot be read, measure as zero.
    const display::PlugInNode* plugIn = node ? std::get_if<display::PlugInNode>(&*node) : nullptr;
    return plugIn ? measurePlugIn(*plugIn, size) : DiagramMetrics{};
}

} // namespace diagrams
