// The "signed_rational" and "rational" kinds: a small stacked fraction on the line's axis, with
// the room of a whole-font line above and below it.

#include "display/drawing/PlatformColor.h"
#include "engine/ItemPass.h"

namespace engine {

namespace {

// Holds one fraction's texts, colours and measured widths, read afresh for both measuring and
// drawing. The field w is the wider of the two texts, and minusW is the width of the minus sign in
// the whole font, or 0 when there is none.
struct RationalNode {
    std::string_view numerator;
    std::string_view denominator;
    bool minus = false; // a signed rational whose sign is exactly "-"
    algebra::Color signColor = algebra::Color::black;
    algebra::Color numeratorColor = algebra::Color::black;
    algebra::Color denominatorColor = algebra::Color::black;
    algebra::Color barColor = algebra::Color::black;
    double numW = 0;
    double denW = 0;
    double w = 0;
    double minusW = 0;
};

RationalNode readRational(const Node& node, bool isSigned) {
    RationalNode r;
    const display::RowRef& colors = display::rowsOf(node.typed).colors;
    if (isSigned) {
        const auto& rational = node.as<display::SignedRationalNode>();
        // Only a sign of exactly "-" is drawn. A "+" or any other sign takes no width and draws
        // nothing.
        r.minus = rational.sign == "-";
        r.numerator = rational.numerator;
        r.denominator = rational.denominator;
        // The colour slots are 1 for the sign, 2 for the numerator, 3 for the denominator and 4
        // for the bar. A plain rational leaves signColor black.
        r.signColor = node.colorIn(colors, 1);
    } else {
        // A plain rational carries its sign in the numerator text; colour 1 is not its own.
        const auto& rational = node.as<display::RationalNode>();
        r.numerator = rational.numerator;
        r.denominator = rational.denominator;
    }
    r.numeratorColor = node.colorIn(colors, 2);
    r.denominatorColor = node.colorIn(colors, 3);
    r.barColor = node.colorIn(colors, 4);
    r.numW = textWidth(r.numerator, node.fonts.fractionAttributes);
    r.denW = textWidth(r.denominator, node.fonts.fractionAttributes);
    // On a tie the denominator's width is taken, which is the same value.
    r.w = r.denW >= r.numW ? r.denW : r.numW;
    r.minusW = r.minus ? textWidth("-", node.fonts.wholeAttributes) : 0;
    return r;
}

} // namespace

ItemBox measureRational(const Node& node, bool isSigned) {
    const RationalNode r = readRational(node, isSigned);
    const algebra::Metric& m = node.metric();
    // The width is the minus sign plus the wider text. The ascent counts up from the baseline. For
    // example, a fraction cap height of 7, a half x-height of 4, a half bar space of 1 and an
    // ascender-over-cap of 3 give an ascent of 15.
    return {r.minusW + r.w, m.fracHeight + (m.wholeLineHeight - m.wholeCapHeight),
            m.fracCapHeight + m.wholeHalfXHeight + m.halfBarSpace + (m.wholeAscender - m.wholeCapHeight)};
}

void drawRational(const Node& node, double x, double y, bool isSigned) {
    const RationalNode r = readRational(node, isSigned);
    const algebra::Metric& m = node.metric();
    // The numerator, the denominator and the bar all start after the minus sign.
    const double shift = r.minusW;
    const double numTop = m.fracAscender + m.wholeHalfXHeight + m.halfBarSpace;
    // For example, a fraction ascender of 8, a half x-height of 4 and a half bar space of 1 give
    // numTop 13. A bar space of 2 and a fraction cap height of 7 then give denTop 4.
    const double denTop = numTop - m.barSpace - m.fracCapHeight;
    if (r.minus) {
        // The minus sign is drawn in the whole font, half a bar space lower than the numerator.
        drawText("-", x, y - numTop + m.halfBarSpace,
                 coloured(node.fonts.wholeAttributes, display::uiColor(r.signColor)));
    }
    // Each text is centred in w. A w of 20 with a numerator width of 12 starts the numerator at 4
    // past the shift.
    drawText(r.numerator, x + shift + (r.w - r.numW) / 2, y - numTop,
             coloured(node.fonts.fractionAttributes, display::uiColor(r.numeratorColor)));
    drawText(r.denominator, x + shift + (r.w - r.denW) / 2, y - denTop,
             coloured(node.fonts.fractionAttributes, display::uiColor(r.denominatorColor)));
    // The bar lies on the axis at half the x-height above the baseline. It spans w and is stroked
    // half a bar space thick.
    strokeLine(display::cgColor(r.barColor), {x + shift, y - m.wholeHalfXHeight},
               {x + shift + r.w, y - m.wholeHalfXHeight}, m.halfBarSpace);
}

} // namespace engine
