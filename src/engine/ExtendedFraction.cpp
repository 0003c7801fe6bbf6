// The "extended_fraction" kind: one fraction whose numerator reads a op c and whose denominator
// reads b op d, drawn by the fraction routine with only a's sign set apart.

#include "engine/ItemPass.h"
#include "engine/NumberForms.h"

namespace engine {

namespace {

struct ExtendedFraction {
    std::string numerator;
    std::string denominator;
    std::string numeratorColor;
    std::string denominatorColor;
};

ExtendedFraction readExtendedFraction(const Node& node) {
    const std::string& op = node.value(0, 1);
    ExtendedFraction f;
    f.numerator = node.value(0, 2) + " " + op + " " + node.value(0, 4);
    f.denominator = node.value(0, 3) + " " + op + " " + node.value(0, 5);
    node.color(1, 1);
    node.color(1, 2);
    f.numeratorColor = node.value(1, 1);
    f.denominatorColor = node.value(1, 2);
    return f;
}

} // namespace

ItemBox measureExtendedFraction(const Node& node) {
    const ExtendedFraction f = readExtendedFraction(node);
    const algebra::Metric& m = node.metric();
    std::string_view numerator = f.numerator;
    double minusW = 0;
    if (!numerator.empty() && numerator.front() == '-') {
        minusW = textWidth("-", node.fonts.wholeAttributes);
        numerator.remove_prefix(1);
    }
    const double numW = textWidth(numerator, node.fonts.fractionAttributes);
    const double denW = textWidth(f.denominator, node.fonts.fractionAttributes);
    const double w = denW >= numW ? denW : numW;
    return {minusW + w, 2 * m.fracCapHeight + m.barSpace,
            m.fracCapHeight + m.wholeHalfXHeight + m.halfBarSpace};
}

void drawExtendedFraction(const Node& node, double x, double y) {
    const ExtendedFraction f = readExtendedFraction(node);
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
