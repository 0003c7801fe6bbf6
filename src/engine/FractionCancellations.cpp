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
    std::string numerator;
    std::string denominator;
    std::string numeratorColor;
    std::string denominatorColor;
    std::string aboveText, aboveColor;
    std::string belowText, belowColor;
    algebra::Color numeratorStroke = algebra::Color::black;
    algebra::Color denominatorStroke = algebra::Color::black;
    double w = 0;
};

Cancellation readCancellation(const Node& node) {
    const std::string& key = node.value(0, 0);
    Cancellation c;
    c.newNumerator = key != "fraction_cancel_denominator";
    c.newDenominator = key != "fraction_cancel_numerator";
    const std::size_t colors = c.newNumerator && c.newDenominator ? 6 : 4;
    for (std::size_t k = 1; k <= colors; ++k) {
        node.color(1, k);
    }
    c.numerator = node.value(0, 1);
    c.denominator = node.value(0, 2);
    c.numeratorColor = node.value(1, 1);
    c.denominatorColor = node.value(1, 2);
    if (c.newNumerator && c.newDenominator) {
        c.aboveText = node.value(0, 3);
        c.aboveColor = node.value(1, 3);
        c.belowText = node.value(0, 4);
        c.belowColor = node.value(1, 4);
        c.numeratorStroke = node.color(1, 5);
        c.denominatorStroke = node.color(1, 6);
    } else if (c.newNumerator) {
        c.aboveText = node.value(0, 3);
        c.aboveColor = node.value(1, 3);
        c.numeratorStroke = node.color(1, 4);
    } else {
        c.belowText = node.value(0, 3);
        c.belowColor = node.value(1, 3);
        c.denominatorStroke = node.color(1, 4);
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
