#include "diagrams/PlugInReaders.h"

#include "algebra/Checked.h"
#include "diagrams/DiagramConventions.h"

#include <variant>

namespace diagrams {

namespace {

// Thrown by the row readers below and caught by each public reader, which answers nothing.
struct Malformed {};

// Checked reading of the rows of a plug-in node, by their offsets from its head row.
class KindRows {
public:
    explicit KindRows(const display::PlugInNode& node) : node_(node) {}

    // Row head + offset without its key.
    Texts values(std::size_t offset) const {
        const display::ItemRow& r = row(offset);
        return Texts(r.begin() + 1, r.end());
    }
    // Value k (from 1) of row head + offset.
    const std::string& value(std::size_t offset, std::size_t k) const {
        const display::ItemRow& r = row(offset);
        if (k >= r.size()) {
            throw Malformed{};
        }
        return r[k];
    }
    std::int64_t count(std::size_t offset, std::size_t k) const { return countFrom(value(offset, k)); }

    static std::int64_t countFrom(std::string_view text) {
        const std::optional<std::int64_t> parsed = display::parseItemInteger(text);
        if (!parsed) {
            throw Malformed{};
        }
        return *parsed;
    }

private:
    const display::ItemRow& row(std::size_t offset) const {
        const display::RowRef r = node_.row(offset);
        if (r.row == nullptr || r.row->empty()) {
            throw Malformed{};
        }
        return *r.row;
    }

    const display::PlugInNode& node_;
};

std::size_t product(std::int64_t a, std::int64_t b) {
    const std::optional<std::int64_t> p = algebra::productIfFits(a, b);
    if (!p || *p < 0) {
        throw Malformed{};
    }
    return static_cast<std::size_t>(*p);
}

std::size_t sum(std::int64_t a, std::int64_t b) {
    std::int64_t s = 0;
    if (__builtin_add_overflow(a, b, &s) || s < 0) {
        throw Malformed{};
    }
    return static_cast<std::size_t>(s);
}

void requireLength(const Texts& values, std::size_t length) {
    if (values.size() < length) {
        throw Malformed{};
    }
}

const std::string& colorName(const Texts& colors, std::size_t k) {
    if (k >= colors.size() || !colorNamed(colors[k])) {
        throw Malformed{};
    }
    return colors[k];
}

// Cell k (from 0) of a text list whose colour list holds text colours, then background colours
// `stride` further on.
DiagramCell cell(const Texts& texts, const Texts& colors, std::size_t k, std::size_t textColor,
                 std::size_t background) {
    if (k >= texts.size()) {
        throw Malformed{};
    }
    return DiagramCell{texts[k], colorName(colors, textColor), colorName(colors, background)};
}

// Cells first … last − 1 of a factor or product list of `count` entries.
CellRow cellRange(const Texts& texts, const Texts& colors, std::size_t first, std::size_t last,
                  std::size_t count) {
    CellRow row;
    row.reserve(last - first);
    for (std::size_t k = first; k < last; ++k) {
        row.push_back(cell(texts, colors, k, k, count + k));
    }
    return row;
}

// A rows × columns grid rebuilt from a flat list, entry (i, j) = flat[i·columns + j]; later values
// are ignored.
TextGrid reshaped(const Texts& flat, std::int64_t rows, std::int64_t columns) {
    if (rows < 0 || columns < 0 || rows > kMaximumTableauCount || columns > kMaximumTableauCount) {
        throw Malformed{};
    }
    requireLength(flat, product(rows, columns));
    TextGrid grid(static_cast<std::size_t>(rows));
    const auto c = static_cast<std::size_t>(columns);
    for (std::size_t i = 0; i < grid.size(); ++i) {
        grid[i].assign(flat.begin() + static_cast<std::ptrdiff_t>(i * c),
                       flat.begin() + static_cast<std::ptrdiff_t>((i + 1) * c));
    }
    return grid;
}

// The reading's value, or nothing when it throws; a reading that answers an optional itself is
// handed on as it is.
template <typename Read> auto guarded(Read read) -> decltype(std::optional{read()}) {
    try {
        return read();
    } catch (const Malformed&) {
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

// What a lattice and a grid read alike: m and n (both at least 1) from the kind row, and the header
// cells from the factor rows (h + 2 and h + 3): n over the columns, then m beside the rows.
struct Multiplication {
    std::int64_t m = 0;
    std::int64_t n = 0;
    std::size_t rows = 0;
    std::size_t columns = 0;
    std::size_t cells = 0; // m·n
    std::size_t sides = 0; // m + n
    CellRow top;
    CellRow side;
};

Multiplication multiplication(const KindRows& rows) {
    Multiplication shape;
    shape.m = rows.count(1, 1);
    shape.n = rows.count(1, 2);
    if (shape.m < 1 || shape.n < 1) {
        throw Malformed{};
    }
    shape.rows = static_cast<std::size_t>(shape.m);
    shape.columns = static_cast<std::size_t>(shape.n);
    shape.cells = product(shape.m, shape.n);
    shape.sides = sum(shape.m, shape.n);
    const Texts factors = rows.values(2);
    const Texts factorColors = rows.values(3);
    requireLength(factors, shape.sides);
    requireLength(factorColors, 2 * shape.sides);
    shape.top = cellRange(factors, factorColors, 0, shape.columns, shape.sides);
    shape.side = cellRange(factors, factorColors, shape.columns, shape.sides, shape.sides);
    return shape;
}

// Where the m·n cells of one grid start: in the text list, and in the colour list for the text colours
// and for the fills.
struct GridOffsets {
    std::size_t text;
    std::size_t textColor;
    std::size_t fill;
};

// m rows of n cells, cell (i, j) being entry k = i·n + j of each run.
CellGrid cellGrid(const Multiplication& shape, const Texts& texts, const Texts& colors, GridOffsets offsets) {
    CellGrid grid(shape.rows);
    for (std::size_t i = 0; i < shape.rows; ++i) {
        grid[i].reserve(shape.columns);
        for (std::size_t j = 0; j < shape.columns; ++j) {
            const std::size_t k = i * shape.columns + j;
            grid[i].push_back(cell(texts, colors, offsets.text + k, offsets.textColor + k, offsets.fill + k));
        }
    }
    return grid;
}

} // namespace

std::optional<LatticeMultiplyInput> readLatticeMultiply(const display::PlugInNode& node) {
    return guarded([&] {
        const KindRows rows(node);
        const Multiplication shape = multiplication(rows);
        const Texts products = rows.values(4);
        const Texts productColors = rows.values(5);
        const Texts partials = rows.values(6);
        const Texts partialColors = rows.values(7);
        requireLength(products, shape.sides);
        requireLength(productColors, 2 * shape.sides);
        requireLength(partials, 2 * shape.cells);
        requireLength(partialColors, 4 * shape.cells);

        const std::size_t mn = shape.cells;
        return LatticeMultiplyInput{
            shape.m, shape.n,
            LatticeMultiplyCells{
                .top = shape.top,
                .right = shape.side,
                .leftProducts = cellRange(products, productColors, 0, shape.rows, shape.sides),
                .bottomProducts = cellRange(products, productColors, shape.rows, shape.sides, shape.sides),
                .upper = cellGrid(shape, partials, partialColors, {0, 0, mn}),
                .lower = cellGrid(shape, partials, partialColors, {mn, 2 * mn, 3 * mn}),
            }};
    });
}

std::optional<GridMultiplyInput> readGridMultiply(const display::PlugInNode& node) {
    return guarded([&] {
        const KindRows rows(node);
        const Multiplication shape = multiplication(rows);
        const Texts partials = rows.values(4);
        const Texts partialColors = rows.values(5);
        requireLength(partials, shape.cells);
        requireLength(partialColors, 2 * shape.cells);

        return GridMultiplyInput{shape.m, shape.n,
                                 static_cast<std::int64_t>(characterCount(shape.top.front().value)),
                                 static_cast<std::int64_t>(characterCount(shape.side.front().value)),
                                 GridMultiplyCells{
                                     .top = shape.top,
                                     .side = shape.side,
                                     .cells = cellGrid(shape, partials, partialColors, {0, 0, shape.cells}),
                                 }};
    });
}

std::optional<TableauOpInput> readTableauOp(const display::PlugInNode& node) {
    return guarded([&] {
        const KindRows rows(node);
        const Texts globals = rows.values(4);
        const Texts locals = rows.values(5);
        requireLength(locals, 1);
        requireLength(globals, 2);
        const std::int64_t r = KindRows::countFrom(locals[0]);
        const std::int64_t c = KindRows::countFrom(globals[1]);
        return readTableauOp(rows.value(1, 1), reshaped(rows.values(2), r, c), reshaped(rows.values(3), r, c),
                             globals, locals);
    });
}

std::optional<DividePartialOpInput> readDividePartialOp(const display::PlugInNode& node) {
    return guarded([&] {
        const KindRows rows(node);
        rows.value(1, 1); // the kind row's value: unused, but a node without it is outside the format
        return readDividePartialOp(rows.values(2), rows.values(3), rows.values(4), rows.values(5));
    });
}

std::optional<DivideOpInput> readDivideOp(const display::PlugInNode& node) {
    return guarded([&] {
        const KindRows rows(node);
        rows.value(1, 1); // the kind row's value: unused, but a node without it is outside the format
        return readDivideOp(rows.values(2), rows.values(3), rows.values(4), rows.values(5), rows.values(6));
    });
}

std::optional<AddColumnInput> readAddColumn(const display::PlugInNode& node) {
    return guarded([&] {
        const KindRows rows(node);
        const std::int64_t n = rows.count(1, 2);
        const std::int64_t r = rows.count(1, 3);
        const std::int64_t c = rows.count(1, 4);
        return readAddColumn(rows.value(1, 1), n, r, c, reshaped(rows.values(2), r, c),
                             reshaped(rows.values(3), r, c));
    });
}

std::optional<CountOpInput> readCountOp(const display::PlugInNode& node) {
    return guarded([&] {
        const KindRows rows(node);
        rows.value(1, 1); // the kind row's value: unused, but a node without it is outside the format
        return readCountOp(rows.values(2), rows.values(3), rows.values(4), rows.values(5));
    });
}

std::optional<PrimeTreeInput> readPrimeTree(const display::PlugInNode& node) {
    return guarded([&] {
        const KindRows rows(node);
        PrimeTreeInput input;
        input.values = rows.values(1);
        const Texts names = rows.values(2);
        const std::size_t count = 2 * (input.values.size() / 2);
        if (count == 0) {
            throw Malformed{};
        }
        input.values.resize(count);
        for (std::size_t k = 0; k < count; ++k) {
            input.colors.push_back(*colorNamed(colorName(names, k)));
        }
        return input;
    });
}

// The readers by row index, for callers that hold an item and a head: the node is read first.
namespace {

template <typename Read>
auto readAt(const display::DisplayItem& item, std::size_t h, Read read)
    -> decltype(read(display::PlugInNode{})) {
    const std::optional<display::ItemNode> node = display::readItemNode(item, h);
    const display::PlugInNode* plugIn = node ? std::get_if<display::PlugInNode>(&*node) : nullptr;
    if (plugIn == nullptr) {
        return std::nullopt;
    }
    return read(*plugIn);
}

} // namespace

std::optional<LatticeMultiplyInput> readLatticeMultiply(const display::DisplayItem& item, std::size_t h) {
    return readAt(item, h, [](const display::PlugInNode& node) { return readLatticeMultiply(node); });
}

std::optional<GridMultiplyInput> readGridMultiply(const display::DisplayItem& item, std::size_t h) {
    return readAt(item, h, [](const display::PlugInNode& node) { return readGridMultiply(node); });
}

std::optional<TableauOpInput> readTableauOp(const display::DisplayItem& item, std::size_t h) {
    return readAt(item, h, [](const display::PlugInNode& node) { return readTableauOp(node); });
}

std::optional<DividePartialOpInput> readDividePartialOp(const display::DisplayItem& item, std::size_t h) {
    return readAt(item, h, [](const display::PlugInNode& node) { return readDividePartialOp(node); });
}

std::optional<DivideOpInput> readDivideOp(const display::DisplayItem& item, std::size_t h) {
    return readAt(item, h, [](const display::PlugInNode& node) { return readDivideOp(node); });
}

std::optional<AddColumnInput> readAddColumn(const display::DisplayItem& item, std::size_t h) {
    return readAt(item, h, [](const display::PlugInNode& node) { return readAddColumn(node); });
}

std::optional<CountOpInput> readCountOp(const display::DisplayItem& item, std::size_t h) {
    return readAt(item, h, [](const display::PlugInNode& node) { return readCountOp(node); });
}

std::optional<PrimeTreeInput> readPrimeTree(const display::DisplayItem& item, std::size_t h) {
    return readAt(item, h, [](const display::PlugInNode& node) { return readPrimeTree(node); });
}

} // namespace diagrams
