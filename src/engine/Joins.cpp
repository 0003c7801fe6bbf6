// The "join" kind: two children side by side, around an operator text, as base and exponent, or
// stacked over a bar.

#include "display/drawing/PlatformColor.h"
#include "engine/ItemPass.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// The operators drawn as text between blanks. "🖇", "^" and "/" have layouts of their own; any
// other op has none.
constexpr std::array<std::string_view, 13> textOperators = {"+", "−", "×", "÷", "=", "<", ">",
                                                            "≤", "≥", "➩", "∙", "±", "?"};

enum class Layout { juxtaposition, text, exponent, fraction, none };

// An unknown op gives Layout::none, which measures empty and draws nothing instead of throwing.
Layout layoutOf(std::string_view op) {
    if (op == "🖇") {
        return Layout::juxtaposition;
    }
    if (op == "^") {
        return Layout::exponent;
    }
    if (op == "/") {
        return Layout::fraction;
    }
    for (std::string_view text : textOperators) {
        if (op == text) {
            return Layout::text;
        }
    }
    return Layout::none;
}

struct Join {
    std::string_view op;
    Layout layout = Layout::none;
    std::size_t left = 0;
    std::size_t right = 0;
    std::string_view childFont;                   // juxtaposition hands its own family on
    algebra::Color color = algebra::Color::black; // read by text operators and "/" only
};

Join readJoin(const Node& node) {
    const auto& join = node.as<display::JoinNode>();
    Join j;
    j.op = join.op;
    j.layout = layoutOf(j.op);
    // An unknown op returns before its operands are read, so missing children are not an error for
    // it.
    if (j.layout == Layout::none) {
        return j;
    }
    if (!join.left || !join.right) {
        throw MalformedItem{};
    }
    j.left = *join.left;
    j.right = *join.right;
    // A juxtaposition hands its own family to its operands; every other layout sets its operands
    // in the default family.
    j.childFont = j.layout == Layout::juxtaposition ? node.fontName : std::string_view(defaultEngineFontName);
    // The colour is required only where the join draws something itself, the operator text or the
    // fraction bar; a missing colour makes those joins unreadable.
    if (j.layout == Layout::text || j.layout == Layout::fraction) {
        j.color = node.colorIn(join.rows.colors, 1);
    }
    return j;
}

// Juxtapositions and text operators are the row layouts that Walk handles iteratively; exponents
// and fractions recurse as usual.
bool isRowLayout(std::string_view op) {
    const Layout layout = layoutOf(op);
    return layout == Layout::juxtaposition || layout == Layout::text;
}

// The blanks are part of the measured text, so the operator width includes the spacing on both
// sides.
std::string operatorText(std::string_view op) {
    return " " + std::string(op) + " ";
}

// The exponent is set in the small font's size; it overlaps the base by the room above the
// whole font's x-height plus the depth of the small font's descender.
double exponentSize(const Node& node) {
    return node.fonts.small.pointSize();
}
double exponentOverlap(const Node& node) {
    return node.metric().wholeAscender - node.metric().wholeXHeight - node.fonts.small.descender();
}

} // namespace

bool isRowJoin(const Node& node) {
    const auto* join = std::get_if<display::JoinNode>(&node.typed);
    return join != nullptr && isRowLayout(join->op);
}

RowJoin readRowJoin(const Node& node) {
    const Join j = readJoin(node);
    // Throws for exponents, fractions and unknown ops, so a caller that catches it treats those as
    // not being rows.
    if (j.layout != Layout::juxtaposition && j.layout != Layout::text) {
        throw MalformedItem{};
    }
    return {.left = j.left,
            .right = j.right,
            .childFont = j.childFont,
            .op = j.op,
            .hasOperator = j.layout == Layout::text};
}

// Gives the same width that measureJoin adds as tw, so the drawn operands fill exactly the width
// that was measured.
double rowOperatorWidth(const Node& node, const RowJoin& row) {
    return row.hasOperator ? textWidth(operatorText(row.op), node.fonts.wholeAttributes) : 0;
}

void drawRowOperator(const Node& node, double x, double y) {
    const Join j = readJoin(node);
    // A juxtaposition has no text to draw.
    if (j.layout != Layout::text) {
        return;
    }
    drawText(operatorText(j.op), x, y - node.metric().wholeAscender,
             coloured(node.fonts.wholeAttributes, display::uiColor(j.color)));
}

ItemBox measureJoin(const Node& node) {
    const Join j = readJoin(node);
    const algebra::Metric& m = node.metric();
    switch (j.layout) {
    case Layout::none:
        return {};
    case Layout::exponent: {
        const ItemBox b = node.measureChild(j.left, j.childFont, node.size, node.weight);
        const ItemBox e = node.measureChild(j.right, j.childFont, exponentSize(node), node.weight);
        const double k = exponentOverlap(node);
        // A base of (10, 20, 16), an exponent of (6, 10, 8) and an overlap of 5 give width 16,
        // height 25 and ascent 21: the exponent raises the top by its height less the overlap.
        return {b.width + e.width, b.height + e.height - k, b.ascent + e.height - k};
    }
    case Layout::fraction: {
        const ItemBox n = node.measureChild(j.left, j.childFont, node.size, node.weight);
        const ItemBox d = node.measureChild(j.right, j.childFont, node.size, node.weight);
        // The bar sits half an x-height above the baseline, with half the bar space between it and
        // the numerator: a numerator 20 high with an x-height of 10 and a bar space of 4 gives an
        // ascent of 20 + 5 + 2 = 27.
        return {std::max(n.width, d.width), n.height + m.barSpace + d.height,
                n.height + m.wholeHalfXHeight + m.halfBarSpace};
    }
    case Layout::juxtaposition:
    case Layout::text:
        break;
    }
    const ItemBox l = node.measureChild(j.left, j.childFont, node.size, node.weight);
    const ItemBox r = node.measureChild(j.right, j.childFont, node.size, node.weight);
    // The row takes the larger ascent and the larger depth of its operands, so operands of mixed
    // heights share one baseline.
    const double ascent = std::max(l.ascent, r.ascent);
    const double depth = std::max(l.height - l.ascent, r.height - r.ascent);
    const double tw =
        j.layout == Layout::text ? textWidth(operatorText(j.op), node.fonts.wholeAttributes) : 0;
    return {l.width + tw + r.width, ascent + depth, ascent};
}

void drawJoin(const Node& node, double x, double y) {
    const Join j = readJoin(node);
    const algebra::Metric& m = node.metric();
    switch (j.layout) {
    case Layout::none:
        return;
    case Layout::juxtaposition:
    case Layout::text:
        // Set in a row: the walk places the operands and the operator itself (Walk::draw).
        return;
    case Layout::exponent: {
        // Measured at the plain weight, drawn one step heavier so that the small digits hold up.
        const double size = exponentSize(node);
        const ItemBox b = node.measureChild(j.left, j.childFont, node.size, node.weight);
        const ItemBox e = node.measureChild(j.right, j.childFont, size, node.weight);
        const double k = exponentOverlap(node);
        node.drawChild(j.left, j.childFont, x, y, node.size, node.weight);
        // The exponent's top lies above the base's top by the exponent's height less the overlap,
        // which is the room measureJoin's ascent reserves.
        node.drawChild(j.right, j.childFont, x + b.width, y - b.ascent + k - e.height + e.ascent, size,
                       heavierWeight(node.weight));
        return;
    }
    case Layout::fraction: {
        const ItemBox n = node.measureChild(j.left, j.childFont, node.size, node.weight);
        const ItemBox d = node.measureChild(j.right, j.childFont, node.size, node.weight);
        const double w = std::max(n.width, d.width);
        // Each child is centred in the wider width: a 30-wide numerator over a 10-wide denominator
        // moves the denominator 10 to the right. The numerator's bottom ends half the bar space
        // above the bar.
        node.drawChild(j.left, j.childFont, x + (w - n.width) / 2,
                       y - (m.wholeHalfXHeight + n.height - n.ascent + m.halfBarSpace), node.size,
                       node.weight);
        // The denominator's top starts half the bar space below the bar.
        node.drawChild(j.right, j.childFont, x + (w - d.width) / 2,
                       y + d.ascent - m.wholeHalfXHeight + m.halfBarSpace, node.size, node.weight);
        // The bar is stroked after both children, spans the full width and is half the bar space
        // thick.
        strokeLine(display::cgColor(j.color), {x, y - m.wholeHalfXHeight}, {x + w, y - m.wholeHalfXHeight},
                   m.halfBarSpace);
        return;
    }
    }
}

} // namespace engine
