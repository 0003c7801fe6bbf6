// The "extended_fraction" kind: one fraction whose numerator reads a op c and whose denominator
// reads b op d, drawn by the fraction routine with only a's sign set apart.

#include "engine/ItemPass.h"
#include "engine/NumberForms.h"

namespace engine {

namespace {

// Holds the joined texts and the raw texts of the two colours. The views point into the node's
// colour row, so they are valid only while that node is.
struct ExtendedFraction {
    std::string numerator;
    std::string denominator;
    std::string_view numeratorColor;
    std::string_view denominatorColor;
};

// Builds "a op c" and "b op d" with one space on each side of the operator; for example, a = "3",
// op "+" and c = "x" give "3 + x". Colours 1 and 2 are checked through colorIn before their texts
// are taken as they stand.
ExtendedFraction readExtendedFraction(const Node& node) {
    const auto& e = node.as<display::ExtendedFractionNode>();
    const auto joined = [&](std::string_view first, std::string_view second) {
        return std::string(first).append(" ").append(e.op).append(" ").append(second);
    };
    node.colorIn(e.rows.colors, 1);
    node.colorIn(e.rows.colors, 2);
    return {joined(e.a, e.c), joined(e.b, e.d), node.valueIn(e.rows.colors, 1),
            node.valueIn(e.rows.colors, 2)};
}

} // namespace

ItemBox measureExtendedFraction(const Node& node) {
    const ExtendedFraction f = readExtendedFraction(node);
    const algebra::Metric& m = node.metric();
    std::string_view numerator = f.numerator;
    double minusW = 0;
    // A leading "-" of a is measured in the whole font and kept out of the width comparison, so
    // the fraction is as wide as its longer part plus that sign.
    if (!numerator.empty() && numerator.front() == '-') {
        minusW = textWidth("-", node.fonts.wholeAttributes);
        numerator.remove_prefix(1);
    }
    const double numW = textWidth(numerator, node.fonts.fractionAttributes);
    const double denW = textWidth(f.denominator, node.fonts.fractionAttributes);
    const double w = denW >= numW ? denW : numW;
    // The numerator's digits sit a half x-height plus half a bar space above the baseline, and its
    // cap height adds to that to give the ascent.
    return {minusW + w, 2 * m.fracCapHeight + m.barSpace,
            m.fracCapHeight + m.wholeHalfXHeight + m.halfBarSpace};
}

void drawExtendedFraction(const Node& node, double x, double y) {
    const ExtendedFraction f = readExtendedFraction(node);
    // drawFraction gets the numerator with its "-" still in place and sets that sign apart itself.
    drawFraction({.numerator = f.numerator,
                  .denominator = f.denominator,
                  .numeratorColor = f.numeratorColor,
                  .denominatorColor = f.denominatorColor},
                 x, y,
                 {.fraction = node.fonts.fractionAttributes,
                  .whole = node.fonts.wholeAttributes,
                  .metric = node.metric()});
}

} // namespace engine
