// The three "fraction_cancel_*" kinds: a fraction with its numerator, its denominator or both
// struck through by a thin rising stroke, and the replacing numbers written above and below.

#include "display/drawing/PlatformColor.h"
#include "engine/ItemPass.h"
#include "engine/NumberForms.h"

namespace engine {

namespace {

struct Cancellation {
    bool newNumerator = false;   // a new numerator above, and a stroke through the numerator
    bool newDenominator = false; // a new denominator below, and a stroke through the denominator
    std::string_view numerator;
    std::string_view denominator;
    std::string_view numeratorColor;
    std::string_view denominatorColor;
    std::string_view aboveText, aboveColor;
    std::string_view belowText, belowColor;
    algebra::Color numeratorStroke = algebra::Color::black;
    algebra::Color denominatorStroke = algebra::Color::black;
    double w = 0;
};

Cancellation readCancellation(const Node& node) {
    const auto& n = node.as<display::CancellationNode>();
    const display::RowRef& colors = n.rows.colors;
    Cancellation c;
    c.newNumerator = n.cancelled != display::Cancelled::denominator;
    c.newDenominator = n.cancelled != display::Cancelled::numerator;
    const std::size_t colorCount = c.newNumerator && c.newDenominator ? 6 : 4;
    for (std::size_t k = 1; k <= colorCount; ++k) {
        node.colorIn(colors, k);
    }
    c.numerator = n.numerator;
    c.denominator = n.denominator;
    c.numeratorColor = node.valueIn(colors, 1);
    c.denominatorColor = node.valueIn(colors, 2);
    c.aboveText = n.newNumerator;
    c.belowText = n.newDenominator;
    if (c.newNumerator && c.newDenominator) {
        c.aboveColor = node.valueIn(colors, 3);
        c.belowColor = node.valueIn(colors, 4);
        c.numeratorStroke = node.colorIn(colors, 5);
        c.denominatorStroke = node.colorIn(colors, 6);
    } else if (c.newNumerator) {
        c.aboveColor = node.valueIn(colors, 3);
        c.numeratorStroke = node.colorIn(colors, 4);
    } else {
        c.belowColor = node.valueIn(colors, 3);
        c.denominatorStroke = node.colorIn(colors, 4);
    }
    // The texts as written, a numerator's "-" included: the strokes and the new numbers keep to
    // this width even where the fraction itself moves right of its "-".
    const double numW = textWidth(c.numerator, node.fonts.fractionAttributes);
    const double denW = textWidth(c.denominator, node.fonts.fractionAttributes);
    c.w = denW >= numW ? denW : numW;
    return c;
}

} // namespace

ItemBox measureFractionCancel(const Node& node) {
    const Cancellation c = readCancellation(node);
    const algebra::Metric& m = node.metric();
    if (c.newNumerator && c.newDenominator) {
        return {c.w, 4 * m.fracCapHeight + 3 * m.barSpace,
                2 * m.fracCapHeight + m.wholeHalfXHeight + m.halfBarSpace + m.barSpace};
    }
    if (c.newNumerator) {
        return {c.w, 3 * m.fracCapHeight + 2 * m.barSpace,
                2 * m.fracCapHeight + m.wholeHalfXHeight + m.halfBarSpace + m.barSpace};
    }
    return {c.w, 3 * m.fracCapHeight + 2 * m.barSpace, m.fracCapHeight + m.wholeHalfXHeight + m.halfBarSpace};
}

void drawFractionCancel(const Node& node, double x, double y) {
    const Cancellation c = readCancellation(node);
    const algebra::Metric& m = node.metric();
    const platform::TextAttributes& whole = node.fonts.wholeAttributes;
    const platform::TextAttributes& fraction = node.fonts.fractionAttributes;
    // From the baseline up to a new numerator's baseline, and down to a new denominator's.
    const double above = m.fracCapHeight + m.wholeHalfXHeight + m.halfBarSpace + m.barSpace;
    const double below = (m.fracHeight - above) + m.fracCapHeight + 2 * m.barSpace;
    drawFraction({.numerator = c.numerator,
                  .denominator = c.denominator,
                  .numeratorColor = c.numeratorColor,
                  .denominatorColor = c.denominatorColor},
                 x, y, {.fraction = fraction, .whole = whole, .metric = m});
    if (c.newNumerator) {
        const double w = textWidth(c.aboveText, fraction);
        drawFractionText(c.aboveText, c.aboveColor, fraction, whole, m, x + (c.w - w) * 0.5, y - above);
    }
    if (c.newDenominator) {
        const double w = textWidth(c.belowText, fraction);
        drawFractionText(c.belowText, c.belowColor, fraction, whole, m, x + (c.w - w) * 0.5, y + below);
    }
    // Thinner than the bar, each stroke rises from the bottom left to the top right of the digits
    // it cancels.
    const double width = 0.67 * m.halfBarSpace;
    if (c.newNumerator) {
        strokeLine(display::cgColor(c.numeratorStroke), {x, y - m.wholeHalfXHeight - m.halfBarSpace},
                   {x + c.w, y - m.wholeHalfXHeight - m.halfBarSpace - m.fracCapHeight}, width);
    }
    if (c.newDenominator) {
        strokeLine(display::cgColor(c.denominatorStroke),
                   {x, y - m.wholeHalfXHeight + m.halfBarSpace + m.fracCapHeight},
                   {x + c.w, y - m.wholeHalfXHeight + m.halfBarSpace}, width);
    }
}

} // namespace engine
