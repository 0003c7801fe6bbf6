#include "diagrams/PlugInDispatch.h"

#include "diagrams/AddColumn.h"
#include "diagrams/CountOp.h"
#include "diagrams/DivideOp.h"
#include "diagrams/DividePartialOp.h"
#include "diagrams/GridMultiply.h"
#include "diagrams/LatticeMultiply.h"
#include "diagrams/PlugInReaders.h"
#include "diagrams/TableauOp.h"

#include <variant>

namespace diagrams {

namespace {

// The multiplications' readings, named apart from their overloads by row index.
std::optional<LatticeMultiplyInput> readLattice(const display::PlugInNode& node) {
    return readLatticeMultiply(node);
}
std::optional<GridMultiplyInput> readGrid(const display::PlugInNode& node) {
    return readGridMultiply(node);
}

// Each kind's input, read and checked once: a column diagram whose drawer would refuse it is not
// read at all, so that it neither takes room nor draws.
std::optional<TableauOpInput> checkedTableauOp(const display::PlugInNode& node) {
    std::optional<TableauOpInput> input = readTableauOp(node);
    if (!input || !isWellFormedTableauOp(input->tableau, input->attributes, input->globals, input->locals)) {
        return std::nullopt;
    }
    return input;
}

std::optional<DividePartialOpInput> checkedDividePartialOp(const display::PlugInNode& node) {
    std::optional<DividePartialOpInput> input = readDividePartialOp(node);
    if (!input ||
        !isWellFormedDividePartialOp(input->tableau, input->partials, input->globals, input->locals)) {
        return std::nullopt;
    }
    return input;
}

std::optional<DivideOpInput> checkedDivideOp(const display::PlugInNode& node) {
    std::optional<DivideOpInput> input = readDivideOp(node);
    if (!input || !isWellFormedDivideOp(input->tableau, input->backgroundTableau, input->lines,
                                        input->globals, input->locals)) {
        return std::nullopt;
    }
    return input;
}

std::optional<AddColumnInput> checkedAddColumn(const display::PlugInNode& node) {
    std::optional<AddColumnInput> input = readAddColumn(node);
    if (!input ||
        !isWellFormedAddColumn(input->n, input->rows, input->columns, input->tableau, input->attributes)) {
        return std::nullopt;
    }
    return input;
}

std::optional<CountOpInput> checkedCountOp(const display::PlugInNode& node) {
    std::optional<CountOpInput> input = readCountOp(node);
    if (!input || !isWellFormedCountOp(input->tableau, input->globals, input->locals)) {
        return std::nullopt;
    }
    return input;
}

// Measure and draw on what the kind read.
DiagramMetrics measureInput(const LatticeMultiplyInput& in, double size) {
    return measureLatticeMultiply(size, in.m, in.n);
}
void drawInput(const LatticeMultiplyInput& in, double x, double y, double size) {
    drawLatticeMultiply(x, y, size, in.cells);
}
DiagramMetrics measureInput(const GridMultiplyInput& in, double size) {
    return measureGridMultiply(size, in.m, in.n, in.c1, in.c2);
}
void drawInput(const GridMultiplyInput& in, double x, double y, double size) {
    drawGridMultiply(x, y, size, in.cells);
}
DiagramMetrics measureInput(const TableauOpInput& in, double size) {
    return measureTableauOp(size, in.value, in.globals, in.locals);
}
void drawInput(const TableauOpInput& in, double x, double y, double size) {
    drawTableauOp(x, y, size, in.value, in.tableau, in.attributes, in.globals, in.locals);
}
DiagramMetrics measureInput(const DividePartialOpInput& in, double size) {
    return measureDividePartialOp(size, in.value, in.globals, in.locals);
}
void drawInput(const DividePartialOpInput& in, double x, double y, double size) {
    drawDividePartialOp(x, y, size, in.value, in.tableau, in.partials, in.globals, in.locals);
}
DiagramMetrics measureInput(const DivideOpInput& in, double size) {
    return measureDivideOp(size, in.value, in.globals, in.locals);
}
void drawInput(const DivideOpInput& in, double x, double y, double size) {
    drawDivideOp(x, y, size, in.value, in.tableau, in.backgroundTableau, in.lines, in.globals, in.locals);
}
DiagramMetrics measureInput(const AddColumnInput& in, double size) {
    return measureAddColumn(size, in.value, in.n, in.rows, in.columns);
}
void drawInput(const AddColumnInput& in, double x, double y, double size) {
    drawAddColumn(x, y, size, in.value, in.n, in.rows, in.columns, in.tableau, in.attributes);
}
DiagramMetrics measureInput(const CountOpInput& in, double size) {
    return measureCountOp(size, in.value, in.globals, in.locals);
}
void drawInput(const CountOpInput& in, double x, double y, double size) {
    drawCountOp(x, y, size, in.value, in.tableau, in.countUps, in.globals, in.locals);
}

template <auto Read> DiagramMetrics measureKind(const display::PlugInNode& node, double size) {
    const auto input = Read(node);
    return input ? measureInput(*input, size) : DiagramMetrics{};
}

template <auto Read> void drawKind(const display::PlugInNode& node, double x, double y, double size) {
    if (const auto input = Read(node)) {
        drawInput(*input, x, y, size);
    }
}

struct KindEntry {
    PlugInKind kind;
    DiagramMetrics (*measure)(const display::PlugInNode&, double);
    void (*draw)(const display::PlugInNode&, double, double, double);
};

// The kinds the diagrams draw, in the order the passes test them; the prime tree is the step engine's.
constexpr KindEntry kindTable[] = {
    {PlugInKind::lattice_multiply, measureKind<readLattice>, drawKind<readLattice>},
    {PlugInKind::grid_multiply, measureKind<readGrid>, drawKind<readGrid>},
    {PlugInKind::tableau_op, measureKind<checkedTableauOp>, drawKind<checkedTableauOp>},
    {PlugInKind::divide_partial_op, measureKind<checkedDividePartialOp>, drawKind<checkedDividePartialOp>},
    {PlugInKind::divide_op, measureKind<checkedDivideOp>, drawKind<checkedDivideOp>},
    {PlugInKind::add_column, measureKind<checkedAddColumn>, drawKind<checkedAddColumn>},
    {PlugInKind::count_op, measureKind<checkedCountOp>, drawKind<checkedCountOp>},
};

const KindEntry* entryFor(const display::PlugInNode& node) {
    for (const KindEntry& entry : kindTable) {
        if (node.kind == entry.kind) {
            return &entry;
        }
    }
    return nullptr;
}

const display::PlugInNode* plugInAt(const std::optional<display::ItemNode>& node) {
    return node ? std::get_if<display::PlugInNode>(&*node) : nullptr;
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
    const display::PlugInNode* plugIn = plugInAt(node);
    return plugIn ? measurePlugIn(*plugIn, size) : DiagramMetrics{};
}

void drawPlugIn(const display::DisplayItem& item, std::size_t h, double x, double y, double size) {
    const std::optional<display::ItemNode> node = display::readItemNode(item, h);
    if (const display::PlugInNode* plugIn = plugInAt(node)) {
        drawPlugIn(*plugIn, x, y, size);
    }
}

} // namespace diagrams
