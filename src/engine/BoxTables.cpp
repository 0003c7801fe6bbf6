// The "box_grid" kind (the 3 × 3 box of the grid-or-box method) and the "box_table" kind (a table
// of integers). Both stand centred on the baseline of their line: their ascent is half their height.

#include "display/drawing/PlatformColor.h"
#include "display/drawing/TextFitting.h"
#include "engine/ItemPass.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

namespace {

// Characters of a text (UTF-8 sequences), for the widths of table columns in digits.
std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

struct BoxGrid {
    std::array<std::string_view, 9> texts;
    std::array<algebra::Color, 9> colors{};
    double z = 0;  // width of one digit
    double hz = 0; // height of one digit's line
    double c = 0;  // the side of a cell
};

BoxGrid readBoxGrid(const Node& node) {
    const auto& cells = node.as<display::BoxGridNode>();
    BoxGrid grid;
    for (std::size_t k = 0; k < 9; ++k) {
        grid.texts[k] = node.valueIn(cells.cells, k + 1);
        grid.colors[k] = node.colorIn(cells.rows.colors, k + 1);
    }
    const platform::Size zero = platform::sizeWithAttributes("0", node.fonts.wholeAttributes);
    grid.z = zero.width;
    grid.hz = zero.height;
    // Only the four inner cells size the box; the edges are centred on their cells, whatever their width.
    const auto width = [&](std::size_t position) {
        return textWidth(grid.texts[position - 1], node.fonts.wholeAttributes);
    };
    const double widest = std::max(std::max(width(5), width(6)), std::max(width(8), width(9)));
    grid.c = widest + grid.z;
    return grid;
}

struct BoxTable {
    std::size_t rows = 0;
    std::size_t cols = 0;
    std::size_t longest = 0; // L: characters of the longest entry
    double z = 0;
};

// A count of the head row; throws MalformedItem where it is missing or not a number.
std::int64_t countIn(const std::string* text) {
    const std::optional<std::int64_t> count = text ? display::parseItemInteger(*text) : std::nullopt;
    if (!count) {
        throw MalformedItem{};
    }
    return *count;
}

BoxTable readBoxTable(const Node& node) {
    const auto& t = node.as<display::BoxTableNode>();
    const std::int64_t rows = countIn(t.rowCount);
    const std::int64_t cols = countIn(t.columnCount);
    const std::size_t available = t.entries.count();
    if (rows < 1 || cols < 1 || static_cast<std::uint64_t>(rows) > available ||
        static_cast<std::uint64_t>(cols) > available ||
        static_cast<std::uint64_t>(rows) * static_cast<std::uint64_t>(cols) > available) {
        throw MalformedItem{};
    }
    BoxTable table;
    table.rows = static_cast<std::size_t>(rows);
    table.cols = static_cast<std::size_t>(cols);
    for (std::size_t k = 1; k <= table.rows * table.cols; ++k) {
        node.colorIn(t.rows.colors, k);
    }
    for (std::size_t k = 1; k <= available; ++k) {
        table.longest = std::max(table.longest, characterCount(node.valueIn(t.entries, k)));
    }
    table.z = textWidth("0", node.fonts.wholeAttributes);
    return table;
}

} // namespace

ItemBox measureBoxGrid(const Node& node) {
    const BoxGrid grid = readBoxGrid(node);
    return {3 * grid.c, 3 * grid.c, 1.5 * grid.c};
}

void drawBoxGrid(const Node& node, double x, double y) {
    const BoxGrid grid = readBoxGrid(node);
    const double c = grid.c;
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            const std::size_t k = 3 * i + j;
            const platform::TextAttributes attributes =
                coloured(node.fonts.wholeAttributes, display::uiColor(grid.colors[k]));
            const double tw = textWidth(grid.texts[k], attributes);
            drawText(grid.texts[k], x + (static_cast<double>(j) + 0.5) * c - tw / 2,
                     y - 1.5 * c + static_cast<double>(i) * c + (c - grid.hz) / 2, attributes);
        }
    }
    // The rules outline the inner 2 × 2 block and divide it; the edge row and column stay open.
    const platform::Color black = platform::Color::blackColor();
    for (int k = 0; k < 3; ++k) {
        strokeLine(black, {x + c, y - 0.5 * c + k * c}, {x + 3 * c, y - 0.5 * c + k * c},
                   display::gridLineWidth());
        strokeLine(black, {x + (k + 1) * c, y - 0.5 * c}, {x + (k + 1) * c, y + 1.5 * c},
                   display::gridLineWidth());
    }
}

ItemBox measureBoxTable(const Node& node) {
    const BoxTable table = readBoxTable(node);
    const double lineHeight = node.metric().wholeLineHeight;
    const double height = static_cast<double>(table.rows) * lineHeight;
    return {table.z * (static_cast<double>(table.cols * (table.longest + 1)) - 1), height, height / 2};
}

void drawBoxTable(const Node& node, double x, double y) {
    const BoxTable table = readBoxTable(node);
    const auto& t = node.as<display::BoxTableNode>();
    const double lineHeight = node.metric().wholeLineHeight;
    const double column = table.z * static_cast<double>(table.longest);
    double dy = -static_cast<double>(table.rows) * lineHeight / 2;
    for (std::size_t i = 0; i < table.rows; ++i) {
        double dx = 0;
        for (std::size_t j = 0; j < table.cols; ++j) {
            const std::size_t k = i * table.cols + j + 1;
            const platform::TextAttributes attributes =
                coloured(node.fonts.wholeAttributes, display::uiColor(node.colorIn(t.rows.colors, k)));
            const std::string_view entry = node.valueIn(t.entries, k);
            // Right-aligned on the column's edge: L digit widths, then one digit width of space.
            const double right = x + dx + column;
            drawText(entry, right - textWidth(entry, attributes), y + dy, attributes);
            dx += column + table.z;
        }
        dy += lineHeight;
    }
}

} // namespace engine
