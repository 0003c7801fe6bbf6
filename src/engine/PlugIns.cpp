// The "plug_in" kind: an arithmetic diagram, one leaf of the line. The diagrams measure and draw
// themselves at the line's size; the prime tree is set here, in the pass's own whole font, so that
// its numbers match the rest of the line.

#include "diagrams/PlugInDispatch.h"
#include "diagrams/PlugInReaders.h"
#include "display/drawing/PlatformColor.h"
#include "engine/ItemPass.h"

namespace engine {

namespace {

// The branches are 0.67 of half the bar space wide: thinner than a fraction bar.
constexpr double branchWidthScale = 0.67;

struct PrimeTreeLayout {
    diagrams::PrimeTreeInput tree;
    double gap = 0;  // between the rows, and between the two numbers of a row
    double slot = 0; // the width of every number's slot: the first pair's second number
    double pairs = 0;
};

std::optional<PrimeTreeLayout> primeTreeLayout(const Node& node) {
    std::optional<diagrams::PrimeTreeInput> tree = diagrams::readPrimeTree(node.as<display::PlugInNode>());
    if (!tree) {
        return std::nullopt;
    }
    PrimeTreeLayout layout{std::move(*tree), node.metric().wholeLineHeight / 4, 0, 0};
    layout.slot = textWidth(layout.tree.values[1], node.fonts.wholeAttributes);
    layout.pairs = static_cast<double>(layout.tree.pairCount());
    return layout;
}

ItemBox measurePrimeTree(const Node& node) {
    const std::optional<PrimeTreeLayout> layout = primeTreeLayout(node);
    if (!layout) {
        return {};
    }
    const algebra::Metric& m = node.metric();
    const double p = layout->pairs;
    return {layout->slot * (p / 2 + 1.5) + layout->gap * (p / 2 + 0.5), p * (m.wholeLineHeight + layout->gap),
            m.wholeAscender};
}

// Each row is shifted half a slot and half a gap right of the row above, so that the pair below
// stands under the row's second number, which it splits; the branches join that number to both.
void drawPrimeTree(const Node& node, double x, double y) {
    const std::optional<PrimeTreeLayout> layout = primeTreeLayout(node);
    if (!layout) {
        return;
    }
    const algebra::Metric& m = node.metric();
    const diagrams::PrimeTreeInput& tree = layout->tree;
    const double w = layout->slot;
    const double g = layout->gap;
    const double step = (w + g) / 2;
    double px = x;
    double py = y - m.wholeAscender;
    for (std::size_t p = 0; p < tree.pairCount(); ++p) {
        for (std::size_t side = 0; side < 2; ++side) {
            const std::string& number = tree.values[2 * p + side];
            const platform::TextAttributes attributes =
                coloured(node.fonts.wholeAttributes, display::uiColor(tree.colors[2 * p + side]));
            const double width = textWidth(number, attributes);
            drawText(number, px + static_cast<double>(side) * (w + g) + (w - width) / 2, py, attributes);
        }
        px += step;
        py += m.wholeLineHeight + g;
    }
    double bx = x + w + g + w / 2;
    double by = y - m.wholeAscender + m.wholeLineHeight;
    const double width = branchWidthScale * m.halfBarSpace;
    for (std::size_t p = 1; p < tree.pairCount(); ++p) {
        strokeLine(platform::Color::blackColor(), {bx, by}, {bx + step, by + g}, width);
        strokeLine(platform::Color::blackColor(), {bx, by}, {bx - step, by + g}, width);
        bx += step;
        by += m.wholeLineHeight + g;
    }
}

bool isPrimeTree(const Node& node) {
    return node.as<display::PlugInNode>().kind == display::PlugInKind::prime_tree;
}

} // namespace

ItemBox measurePlugIn(const Node& node) {
    if (isPrimeTree(node)) {
        return measurePrimeTree(node);
    }
    const diagrams::DiagramMetrics box = diagrams::measurePlugIn(node.as<display::PlugInNode>(), node.size);
    return {box.width, box.height, box.ascent};
}

void drawPlugIn(const Node& node, double x, double y) {
    if (isPrimeTree(node)) {
        drawPrimeTree(node, x, y);
        return;
    }
    diagrams::drawPlugIn(node.as<display::PlugInNode>(), x, y, node.size);
}

} // namespace engine
