/*
 * Lays out and draws a grid multiplication. GridGeometry derives the fonts, the header width and
 * the cell side from the size and two character counts. measureGridMultiply uses it to size the
 * box. drawGridMultiply takes the counts from the first headers, re-measures to reject unusable
 * counts, then fills and labels each cell, writes the headers and, only with a current context,
 * strokes the rules.
 */
#include "diagrams/GridMultiply.h"

#include "platform/graphics/CurrentContext.h"

#include <algorithm>

namespace diagrams {

namespace {

// Cell texts are drawn smaller than the row and column headers.
constexpr double cellScale = 0.75;
constexpr double headerScale = 1.0;
// Room a cell keeps beside its longest text.
constexpr double cellPadding = 5;

// Holds the cell font (f1) and the header font (f2) with their metrics, so the measurer and the
// drawer derive identical sizes.
struct GridGeometry {
    platform::TextAttributes f1;
    platform::TextAttributes f2;
    platform::FontMetrics m1;
    platform::FontMetrics m2;
    double wC = 0; // a row header of c2 digits
    double c = 0;  // the side of a cell

    GridGeometry(double size, std::size_t c1, std::size_t c2)
        : f1(diagramAttributes(size, cellScale)), f2(diagramAttributes(size, headerScale)),
          m1(f1.font->metrics()), m2(f2.font->metrics()) {
        // Widest expected texts: a cell of c1 + c2 characters in the cell font, and a column
        // header of c1 characters in the header font.
        const double wA = textWidth(eights(c1 + c2), f1);
        const double wB = textWidth(eights(c1), f2);
        wC = textWidth(eights(c2), f2);
        // The cell side is the largest of the padded widths and the two line heights, so the
        // cell's text, its column header and its row header all fit the square.
        c = std::max(std::max(wA + cellPadding, m1.lineHeight), std::max(wB + cellPadding, m2.lineHeight));
    }

    // The gap between the row headers and the grid: a descender's depth.
    double gap() const { return -m2.descender; }
};

// Rejects negative counts and counts above kMaximumTableauCount before they are cast to size_t.
bool usableCount(std::int64_t count) {
    return count >= 0 && count <= kMaximumTableauCount;
}

} // namespace

DiagramMetrics measureGridMultiply(double size, std::int64_t m, std::int64_t n, std::int64_t c1,
                                   std::int64_t c2) {
    if (m < 1 || n < 1 || !usableCount(c1) || !usableCount(c2)) {
        return {};
    }
    const GridGeometry g(size, static_cast<std::size_t>(c1), static_cast<std::size_t>(c2));
    // Width is n cells plus the gap and the row headers; height is m cells plus one header line.
    // For example, with c = 20, gap 3, wC = 10, n = 3 and m = 2, the width is 73 and the height is
    // 40 plus the line height.
    return centredMetrics(static_cast<double>(n) * g.c + g.gap() + g.wC,
                          static_cast<double>(m) * g.c + g.m2.lineHeight);
}

void drawGridMultiply(double x, double y, double size, const GridMultiplyCells& cells) {
    // Both header lists must be non-empty, because the first of each supplies c1 and c2.
    if (cells.top.empty() || cells.side.empty() || !knownColors(cells.top) || !knownColors(cells.side) ||
        !knownColors(cells.cells)) {
        return;
    }
    const std::size_t m = cells.side.size();
    const std::size_t n = cells.top.size();
    const std::size_t c1 = characterCount(cells.top.front().value);
    const std::size_t c2 = characterCount(cells.side.front().value);
    const DiagramMetrics metrics =
        measureGridMultiply(size, static_cast<std::int64_t>(m), static_cast<std::int64_t>(n),
                            static_cast<std::int64_t>(c1), static_cast<std::int64_t>(c2));
    // An all-zero box means a count was out of range or the size was unusable, so nothing is
    // drawn.
    if (metrics == DiagramMetrics{}) {
        return;
    }
    GridGeometry g(size, c1, c2);
    const double c = g.c;
    const double left = x + g.gap() + g.wC;
    // Leaves one header line above the grid for the column headers.
    const double top = y - metrics.ascent + g.m2.lineHeight;
    const auto at = [](std::size_t k) { return static_cast<double>(k); };

    // Iterates over the rows and columns cells.cells actually holds, which may differ from m and
    // n.
    for (std::size_t i = 0; i < cells.cells.size(); ++i) {
        for (std::size_t j = 0; j < cells.cells[i].size(); ++j) {
            const DiagramCell& cell = cells.cells[i][j];
            const double cx = left + at(j) * c;
            const double cy = top + at(i) * c;
            fillPolygon({{cx, cy}, {cx + c, cy}, {cx + c, cy + c}, {cx, cy + c}}, cell.background);
            const double t = textWidth(cell.value, g.f1);
            // The cell background is already filled, so the text is drawn on a clear background.
            setColors(g.f1, cell.foreground, "clear");
            // Centred across the cell, the middle of its capital height on the cell's middle.
            drawText(cell.value, cx + (c - t) / 2, cy + c / 2 - (g.m1.ascender - g.m1.capHeight / 2), g.f1);
        }
    }
    for (std::size_t j = 0; j < n; ++j) {
        const DiagramCell& cell = cells.top[j];
        const double t = textWidth(cell.value, g.f2);
        setColors(g.f2, cell.foreground, cell.background);
        drawText(cell.value, left + at(j) * c + (c - t) / 2, top - g.m2.lineHeight, g.f2);
    }
    for (std::size_t i = 0; i < m; ++i) {
        const DiagramCell& cell = cells.side[i];
        const double t = textWidth(cell.value, g.f2);
        setColors(g.f2, cell.foreground, cell.background);
        // Right-aligned a gap left of the grid, with the same capital-height centring the cells
        // use.
        drawText(cell.value, left - t - g.gap(),
                 top + at(i) * c + c / 2 - (g.m2.ascender - g.m2.capHeight / 2), g.f2);
    }

    // Texts are already drawn at this point; only the rules need a current context.
    if (platform::currentContext() == nullptr) {
        return;
    }
    Rules rules;
    rules.addCellBlock({left, top}, c, m, n);
    rules.stroke();
}

} // namespace diagrams
