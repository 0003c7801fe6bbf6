#include "diagrams/LatticeMultiply.h"

#include "platform/graphics/CurrentContext.h"

#include <algorithm>

namespace diagrams {

namespace {

// Triangle texts, product digits and factor digits.
constexpr double triangleScale = 0.75;
constexpr double productScale = 0.9;
constexpr double factorScale = 1.0;
// Half a rule: a triangle text keeps this much clear of the rules beside it (the cell side counts it
// in, and a lower text stands this far in from the cell's right edge).
constexpr double halfRule = kRuleOverhang;

// What the measurer and the drawer both derive from the size.
struct LatticeGeometry {
    platform::TextAttributes f1;
    platform::TextAttributes f2;
    platform::TextAttributes f3;
    platform::FontMetrics m1;
    platform::FontMetrics m2;
    platform::FontMetrics m3;
    double w1 = 0; // "8" with a superscript eight after it, in F1: the widest triangle text
    double w2 = 0; // one product digit
    double w3 = 0; // one factor digit
    double c = 0;  // the side of a cell

    explicit LatticeGeometry(double size)
        : f1(diagramAttributes(size, triangleScale)), f2(diagramAttributes(size, productScale)),
          f3(diagramAttributes(size, factorScale)), m1(f1.font->metrics()), m2(f2.font->metrics()),
          m3(f3.font->metrics()) {
        w1 = textWidth("8" + algebra::superscriptDigit("8"), f1);
        w2 = textWidth("8", f2);
        w3 = textWidth("8", f3);
        c = 2 * std::max((m1.lineHeight + m1.capHeight) / 2, w1 + halfRule);
    }

    // The gap between the product digits on the left and the cell block.
    double leftGap() const { return m2.ascender - m2.capHeight; }
};

} // namespace

DiagramMetrics measureLatticeMultiply(double size, std::int64_t m, std::int64_t n) {
    if (m < 1 || n < 1) {
        return {};
    }
    const LatticeGeometry g(size);
    const double width = static_cast<double>(n) * g.c + g.w2 + g.leftGap() - g.m3.descender + g.w3;
    const double height = static_cast<double>(m) * g.c + g.m2.lineHeight + g.m3.lineHeight;
    return centredMetrics(width, height);
}

void drawLatticeMultiply(double x, double y, double size, const LatticeMultiplyCells& cells) {
    const std::size_t m = cells.right.size();
    const std::size_t n = cells.top.size();
    if (m == 0 || n == 0 || !knownColors(cells.top) || !knownColors(cells.right) ||
        !knownColors(cells.leftProducts) || !knownColors(cells.bottomProducts) || !knownColors(cells.upper) ||
        !knownColors(cells.lower)) {
        return;
    }
    LatticeGeometry g(size);
    const double c = g.c;
    const double u = g.w1 - textWidth("8", g.f1);
    const double ascent =
        measureLatticeMultiply(size, static_cast<std::int64_t>(m), static_cast<std::int64_t>(n)).ascent;
    const double left = x + g.w2 + g.leftGap();
    const double top = y - ascent + g.m3.lineHeight;
    const auto at = [](std::size_t k) { return static_cast<double>(k); };

    for (std::size_t i = 0; i < cells.upper.size(); ++i) {
        for (std::size_t j = 0; j < cells.upper[i].size(); ++j) {
            const DiagramCell& cell = cells.upper[i][j];
            const double cx = left + at(j) * c;
            const double cy = top + at(i) * c;
            fillPolygon({{cx, cy}, {cx + c, cy}, {cx, cy + c}}, cell.background);
            setColors(g.f1, cell.foreground, "clear");
            drawText(cell.value, left + u + at(j) * c, cy, g.f1);
        }
    }
    for (std::size_t i = 0; i < cells.lower.size(); ++i) {
        for (std::size_t j = 0; j < cells.lower[i].size(); ++j) {
            const DiagramCell& cell = cells.lower[i][j];
            const double cx = left + at(j) * c;
            const double cy = top + at(i) * c;
            fillPolygon({{cx + c, cy}, {cx + c, cy + c}, {cx, cy + c}}, cell.background);
            setColors(g.f1, cell.foreground, "clear");
            drawText(cell.value, cx + c - g.w1 - halfRule, cy + c - g.m1.lineHeight, g.f1);
        }
    }
    for (std::size_t i = 0; i < cells.leftProducts.size(); ++i) {
        const DiagramCell& cell = cells.leftProducts[i];
        setColors(g.f2, cell.foreground, cell.background);
        drawText(cell.value, x, top + at(i + 1) * c - g.m2.lineHeight, g.f2);
    }
    for (std::size_t j = 0; j < cells.bottomProducts.size(); ++j) {
        const DiagramCell& cell = cells.bottomProducts[j];
        setColors(g.f2, cell.foreground, cell.background);
        drawText(cell.value, left + at(j) * c, top + at(m) * c, g.f2);
    }
    for (std::size_t j = 0; j < n; ++j) {
        const DiagramCell& cell = cells.top[j];
        setColors(g.f3, cell.foreground, cell.background);
        drawText(cell.value, left + (c - g.w3) / 2 + at(j) * c, top - g.m3.lineHeight, g.f3);
    }
    for (std::size_t i = 0; i < m; ++i) {
        const DiagramCell& cell = cells.right[i];
        setColors(g.f3, cell.foreground, cell.background);
        // The middle of the digit's capital height on the middle of the row.
        drawText(cell.value, left + at(n) * c - g.m3.descender,
                 top + at(i) * c + c / 2 - (g.m3.ascender - g.m3.capHeight / 2), g.f3);
    }

    if (platform::currentContext() == nullptr) {
        return;
    }
    Rules rules;
    rules.addCellBlock({left, top}, c, m, n);
    // Each diagonal runs down to the left through cell corners and reaches a quarter of a cell past
    // the block, pointing at the product digit it collects.
    for (std::size_t k = 1; k < m + n; ++k) {
        const platform::Point start = k <= n ? platform::Point{left + at(k) * c, top}
                                             : platform::Point{left + at(n) * c, top + at(k - n) * c};
        const platform::Point end =
            k <= m ? platform::Point{left - 0.25 * c, top + (at(k) + 0.25) * c}
                   : platform::Point{left + (at(k - m) - 0.25) * c, top + (at(m) + 0.25) * c};
        rules.add(start, end);
    }
    rules.stroke();
}

} // namespace diagrams
