// Whole numbers, fractions and mixed numbers, and the routines they share with the extended
// fractions, blocks and cancellations.

#include "engine/NumberForms.h"

#include "display/drawing/PlatformColor.h"
#include "engine/ItemPass.h"

#include <optional>

namespace engine {

namespace {

std::optional<platform::Color> textColor(const std::string& name) {
    std::optional<algebra::Color> color = algebra::fromRawValue<algebra::Color>(name);
    if (!color) {
        return std::nullopt;
    }
    return display::uiColor(*color);
}

bool startsWithMinus(std::string_view text) {
    return !text.empty() && text.front() == '-';
}

// The larger of two widths, the second (the denominator's) when they are equal.
double barWidth(double numeratorWidth, double denominatorWidth) {
    return denominatorWidth >= numeratorWidth ? denominatorWidth : numeratorWidth;
}

// A fraction whose numerator's "-" stands apart, in the whole font, left of the bar.
struct FractionWidths {
    double minusW = 0;
    double w = 0;
};

FractionWidths leftPlacedWidths(std::string_view numerator, std::string_view denominator,
                                const platform::TextAttributes& fractionAttributes,
                                const platform::TextAttributes& wholeAttributes) {
    FractionWidths f;
    if (startsWithMinus(numerator)) {
        f.minusW = textWidth("-", wholeAttributes);
        numerator.remove_prefix(1);
    }
    f.w = barWidth(textWidth(numerator, fractionAttributes), textWidth(denominator, fractionAttributes));
    return f;
}

// Reads every value and colour of a whole, fraction or mixed-number node, so that a malformed
// one fails before anything of it is measured or drawn.
void checkNumberForm(const Node& node) {
    const std::size_t values = numberValues(node.value(0, 0));
    node.value(0, values);
    for (std::size_t k = 1; k <= values; ++k) {
        node.color(1, k);
    }
}

} // namespace

std::size_t numberValues(std::string_view key) {
    if (key == "whole") {
        return 1;
    }
    if (key == "fraction") {
        return 2;
    }
    if (key == "mixed_number") {
        return 3;
    }
    return 0;
}

NumberMetrics numberMetrics(const display::ItemRow& row, const platform::TextAttributes& wholeAttributes,
                            const platform::TextAttributes& fractionAttributes) {
    const platform::Font font = fractionAttributes.resolvedFont();
    const double eighth = font.pointSize() * 0.125;
    const double gap = eighth < 6 ? 6 : eighth;
    NumberMetrics result;
    result.kind = "UNKNOWN";
    result.height = 2 * font.capHeight() + gap;
    const std::string_view key = row.empty() ? std::string_view() : std::string_view(row[0]);
    if (key == "whole" && row.size() >= 2) {
        result.kind = row[0];
        result.wholeWidth = textWidth(row[1], wholeAttributes);
    } else if (key == "fraction" && row.size() >= 3) {
        result.kind = row[0];
        result.fractionWidth =
            maximum(textWidth(row[1], fractionAttributes), textWidth(row[2], fractionAttributes));
    } else if (key == "mixed_number" && row.size() >= 4) {
        result.kind = row[0];
        result.wholeWidth = textWidth(row[1], wholeAttributes);
        result.fractionWidth =
            maximum(textWidth(row[2], fractionAttributes), textWidth(row[3], fractionAttributes));
    }
    result.totalWidth = result.wholeWidth + result.fractionWidth;
    return result;
}

void drawWholeText(const std::string& text, const std::string& color, const platform::TextAttributes&,
                   const platform::TextAttributes& wholeAttributes, const algebra::Metric& metric, double x,
                   double y) {
    if (std::optional<platform::Color> c = textColor(color)) {
        drawText(text, x, y - metric.wholeAscender, coloured(wholeAttributes, *c));
    }
}

void drawFractionText(const std::string& text, const std::string& color,
                      const platform::TextAttributes& fractionAttributes, const platform::TextAttributes&,
                      const algebra::Metric& metric, double x, double y) {
    if (std::optional<platform::Color> c = textColor(color)) {
        drawText(text, x, y - metric.fracAscender, coloured(fractionAttributes, *c));
    }
}

void drawFraction(const FractionTexts& fraction, double x, double y, const NumberFonts& fonts,
                  const std::vector<std::string>& options) {
    const auto& [numerator, denominator, numeratorColor, denominatorColor] = fraction;
    const platform::TextAttributes& fractionAttributes = fonts.fraction;
    const platform::TextAttributes& wholeAttributes = fonts.whole;
    const algebra::Metric& metric = fonts.metric;
    const std::string_view placement =
        options.empty() ? std::string_view("LEFT") : std::string_view(options[0]);
    const bool left = startsWithMinus(numerator) && placement == "LEFT";
    const double shift = left ? textWidth("-", wholeAttributes) : 0;
    const std::string_view numeratorText =
        left ? std::string_view(numerator).substr(1) : std::string_view(numerator);
    const double numTop = metric.fracAscender + metric.wholeHalfXHeight + metric.halfBarSpace;
    const double denTop = numTop - metric.barSpace - metric.fracCapHeight;
    const double numW = textWidth(numeratorText, fractionAttributes);
    const double denW = textWidth(denominator, fractionAttributes);
    const double w = barWidth(numW, denW);
    const std::optional<algebra::Color> numeratorName = algebra::fromRawValue<algebra::Color>(numeratorColor);
    const std::optional<platform::Color> numeratorPaint = textColor(numeratorColor);
    const std::optional<platform::Color> denominatorPaint = textColor(denominatorColor);
    if (!numeratorName || !numeratorPaint || !denominatorPaint) {
        return;
    }
    drawText(numeratorText, x + shift + (w - numW) / 2, y - numTop,
             coloured(fractionAttributes, *numeratorPaint));
    if (left) {
        drawText("-", x, y - metric.wholeAscender, coloured(wholeAttributes, *numeratorPaint));
    }
    drawText(denominator, x + shift + (w - denW) / 2, y - denTop,
             coloured(fractionAttributes, *denominatorPaint));
    // The bar is the numerator's: it carries the numerator colour.
    strokeLine(display::cgColor(*numeratorName), {x + shift, y - metric.wholeHalfXHeight},
               {x + shift + w, y - metric.wholeHalfXHeight}, metric.halfBarSpace);
}

void drawMixedNumber(const MixedNumberTexts& number, double x, double y, const NumberFonts& fonts) {
    if (!textColor(number.wholeColor) || !textColor(number.fraction.numeratorColor) ||
        !textColor(number.fraction.denominatorColor)) {
        return;
    }
    const double wholeW = textWidth(number.whole, fonts.whole);
    drawWholeText(number.whole, number.wholeColor, fonts.fraction, fonts.whole, fonts.metric, x, y);
    drawFraction(number.fraction, x + wholeW, y, fonts);
}

double maximum(double a, double b) {
    return a > b ? a : b;
}

// The three number kinds share one box: from the top of a numerator's capitals down to the
// baseline of a denominator, so that whole numbers and fractions stand in a row with equal heights.
ItemBox measureNumberForm(const Node& node) {
    const std::string& key = node.value(0, 0);
    const algebra::Metric& m = node.metric();
    const platform::TextAttributes& whole = node.fonts.wholeAttributes;
    const platform::TextAttributes& fraction = node.fonts.fractionAttributes;
    checkNumberForm(node);
    ItemBox box{0, 2 * m.fracCapHeight + m.barSpace, m.fracCapHeight + m.wholeHalfXHeight + m.halfBarSpace};
    if (key == "whole") {
        box.width = textWidth(node.value(0, 1), whole);
    } else if (key == "fraction") {
        const FractionWidths f = leftPlacedWidths(node.value(0, 1), node.value(0, 2), fraction, whole);
        box.width = f.minusW + f.w;
    } else {
        const FractionWidths f = leftPlacedWidths(node.value(0, 2), node.value(0, 3), fraction, whole);
        box.width = textWidth(node.value(0, 1), whole) + f.minusW + f.w;
    }
    return box;
}

void drawNumberForm(const Node& node, double x, double y) {
    checkNumberForm(node);
    const std::string& key = node.value(0, 0);
    const algebra::Metric& m = node.metric();
    const platform::TextAttributes& whole = node.fonts.wholeAttributes;
    const platform::TextAttributes& fraction = node.fonts.fractionAttributes;
    if (key == "whole") {
        drawWholeText(node.value(0, 1), node.value(1, 1), fraction, whole, m, x, y);
    } else if (key == "fraction") {
        drawFraction({.numerator = node.value(0, 1),
                      .denominator = node.value(0, 2),
                      .numeratorColor = node.value(1, 1),
                      .denominatorColor = node.value(1, 2)},
                     x, y, {.fraction = fraction, .whole = whole, .metric = m});
    } else {
        drawMixedNumber({.whole = node.value(0, 1),
                         .wholeColor = node.value(1, 1),
                         .fraction = {.numerator = node.value(0, 2),
                                      .denominator = node.value(0, 3),
                                      .numeratorColor = node.value(1, 2),
                                      .denominatorColor = node.value(1, 3)}},
                        x, y, {.fraction = fraction, .whole = whole, .metric = m});
    }
}

} // namespace engine
