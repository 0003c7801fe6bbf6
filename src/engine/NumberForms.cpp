// Whole numbers, fractions and mixed numbers, and the routines they share with the extended
// fractions, blocks and cancellations.

#include "engine/NumberForms.h"

#include "display/drawing/PlatformColor.h"
#include "engine/ItemPass.h"

#include <optional>

namespace engine {

namespace {

std::optional<platform::Color> textColor(std::string_view name) {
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

// Checks every colour of a whole, fraction or mixed-number node, so that a malformed one fails
// before anything of it is measured or drawn.
const display::NumberFormNode& readNumberForm(const Node& node) {
    const auto& number = node.as<display::NumberFormNode>();
    for (std::size_t k = 1; k <= number.valueCount; ++k) {
        node.colorIn(number.rows.colors, k);
    }
    return number;
}

} // namespace

// Every width is measured with the text as written, so a numerator's leading "-" is counted in the
// fraction font inside the bar width, unlike measureNumberForm, which sets it apart in the whole
// font.
NumberMetrics numberMetrics(const display::NumberFormNode* number,
                            const platform::TextAttributes& wholeAttributes,
                            const platform::TextAttributes& fractionAttributes) {
    const platform::Font font = fractionAttributes.resolvedFont();
    // The gap is at least 6: a point size of 32 gives an eighth of 4, so the gap is 6; a point
    // size of 64 gives 8.
    const double eighth = font.pointSize() * 0.125;
    const double gap = eighth < 6 ? 6 : eighth;
    NumberMetrics result;
    result.kind = "UNKNOWN";
    // The height is set before the form is known, so a null node and every form share the same
    // height.
    result.height = 2 * font.capHeight() + gap;
    const auto fractionWidth = [&](std::string_view numerator, std::string_view denominator) {
        return maximum(textWidth(numerator, fractionAttributes), textWidth(denominator, fractionAttributes));
    };
    // A null node skips the switch, so its kind stays "UNKNOWN" and its widths stay 0.
    if (number != nullptr) {
        const auto& v = number->values;
        switch (number->form) {
        case display::NumberForm::whole:
            result.kind = "whole";
            result.wholeWidth = textWidth(v[0], wholeAttributes);
            break;
        case display::NumberForm::fraction:
            result.kind = "fraction";
            result.fractionWidth = fractionWidth(v[0], v[1]);
            break;
        case display::NumberForm::mixed_number:
            result.kind = "mixed_number";
            result.wholeWidth = textWidth(v[0], wholeAttributes);
            result.fractionWidth = fractionWidth(v[1], v[2]);
            break;
        }
    }
    // For a whole number the fraction width is 0, and for a fraction the whole width is 0, so the
    // total is the width of whichever parts exist.
    result.totalWidth = result.wholeWidth + result.fractionWidth;
    return result;
}

void drawWholeText(std::string_view text, std::string_view color, const platform::TextAttributes&,
                   const platform::TextAttributes& wholeAttributes, const algebra::Metric& metric, double x,
                   double y) {
    // An unknown colour name draws nothing. drawText is handed the top of the text, found by
    // subtracting the whole font's ascender from the baseline y.
    if (std::optional<platform::Color> c = textColor(color)) {
        drawText(text, x, y - metric.wholeAscender, coloured(wholeAttributes, *c));
    }
}

void drawFractionText(std::string_view text, std::string_view color,
                      const platform::TextAttributes& fractionAttributes, const platform::TextAttributes&,
                      const algebra::Metric& metric, double x, double y) {
    // This works like drawWholeText, but uses the fraction font and its ascender.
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
    // With no options the placement is "LEFT", which is what drawMixedNumber relies on when it
    // passes none.
    const std::string_view placement =
        options.empty() ? std::string_view("LEFT") : std::string_view(options[0]);
    const bool left = startsWithMinus(numerator) && placement == "LEFT";
    const double shift = left ? textWidth("-", wholeAttributes) : 0;
    const std::string_view numeratorText =
        left ? std::string_view(numerator).substr(1) : std::string_view(numerator);
    // Both tops are distances above the baseline y. With fracAscender 10, wholeHalfXHeight 4,
    // halfBarSpace 1, barSpace 2 and fracCapHeight 7, numTop is 15 and denTop is 6, which puts the
    // bar between the numerator and the denominator.
    const double numTop = metric.fracAscender + metric.wholeHalfXHeight + metric.halfBarSpace;
    const double denTop = numTop - metric.barSpace - metric.fracCapHeight;
    const double numW = textWidth(numeratorText, fractionAttributes);
    const double denW = textWidth(denominator, fractionAttributes);
    // w is measured after the "-" is removed, so a set-apart minus does not widen the bar.
    const double w = barWidth(numW, denW);
    // The bar needs the numerator colour in both forms: the algebra colour for strokeLine and the
    // platform colour for the text. All three colours are resolved before anything is drawn, so a
    // bad name leaves the fraction wholly undrawn rather than half drawn.
    const std::optional<algebra::Color> numeratorName = algebra::fromRawValue<algebra::Color>(numeratorColor);
    const std::optional<platform::Color> numeratorPaint = textColor(numeratorColor);
    const std::optional<platform::Color> denominatorPaint = textColor(denominatorColor);
    if (!numeratorName || !numeratorPaint || !denominatorPaint) {
        return;
    }
    // Each text is centred over the bar: with w 20 and numW 12, the numerator starts 4 to the
    // right of the bar's left end.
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
    // All three colours are checked first, so a bad fraction colour does not leave the whole part
    // drawn on its own.
    if (!textColor(number.wholeColor) || !textColor(number.fraction.numeratorColor) ||
        !textColor(number.fraction.denominatorColor)) {
        return;
    }
    const double wholeW = textWidth(number.whole, fonts.whole);
    drawWholeText(number.whole, number.wholeColor, fonts.fraction, fonts.whole, fonts.metric, x, y);
    // The fraction starts exactly where the whole part's text ends, with no gap between them.
    drawFraction(number.fraction, x + wholeW, y, fonts);
}

double maximum(double a, double b) {
    return a > b ? a : b;
}

FractionTexts fractionPart(const display::NumberFormNode& number) {
    // Values are read from index 0, while colours are read from index 1: value i takes colour i +
    // 1, which is the same numbering readNumberForm checks from 1 to valueCount.
    const std::size_t first = number.valueCount - 2; // the index of the numerator's value
    const display::RowRef& colors = number.rows.colors;
    return {.numerator = number.values[first],
            .denominator = number.values[first + 1],
            .numeratorColor = *colors.value(first + 1),
            .denominatorColor = *colors.value(first + 2)};
}

// The three number kinds share one box: from the top of a numerator's capitals down to the
// baseline of a denominator, so that whole numbers and fractions stand in a row with equal heights.
ItemBox measureNumberForm(const Node& node) {
    const display::NumberFormNode& number = readNumberForm(node);
    const auto& v = number.values;
    const algebra::Metric& m = node.metric();
    const platform::TextAttributes& whole = node.fonts.wholeAttributes;
    const platform::TextAttributes& fraction = node.fonts.fractionAttributes;
    // The vertical measures come from the metric alone, so every form gets the same height. Only
    // the width, which starts at 0, depends on the form.
    ItemBox box{0, 2 * m.fracCapHeight + m.barSpace, m.fracCapHeight + m.wholeHalfXHeight + m.halfBarSpace};
    if (number.form == display::NumberForm::whole) {
        box.width = textWidth(v[0], whole);
    } else if (number.form == display::NumberForm::fraction) {
        // A fraction's width is any set-apart minus plus its bar width, which matches where
        // drawFraction places a "LEFT" fraction.
        const FractionWidths f = leftPlacedWidths(v[0], v[1], fraction, whole);
        box.width = f.minusW + f.w;
    } else {
        // A mixed number adds its whole part to the left of the fraction, just as drawMixedNumber
        // draws it.
        const FractionWidths f = leftPlacedWidths(v[1], v[2], fraction, whole);
        box.width = textWidth(v[0], whole) + f.minusW + f.w;
    }
    return box;
}

void drawNumberForm(const Node& node, double x, double y) {
    const display::NumberFormNode& number = readNumberForm(node);
    // The first colour belongs to the whole part. A fraction ignores it and takes its colours from
    // fractionPart instead.
    const std::string_view wholeColor = node.valueIn(number.rows.colors, 1);
    const algebra::Metric& m = node.metric();
    const platform::TextAttributes& whole = node.fonts.wholeAttributes;
    const platform::TextAttributes& fraction = node.fonts.fractionAttributes;
    const NumberFonts fonts{.fraction = fraction, .whole = whole, .metric = m};
    if (number.form == display::NumberForm::whole) {
        drawWholeText(number.values[0], wholeColor, fraction, whole, m, x, y);
    } else if (number.form == display::NumberForm::fraction) {
        // No options are passed, so the fraction is drawn with the "LEFT" placement, which is the
        // one measureNumberForm assumes.
        drawFraction(fractionPart(number), x, y, fonts);
    } else {
        drawMixedNumber(
            {.whole = number.values[0], .wholeColor = wholeColor, .fraction = fractionPart(number)}, x, y,
            fonts);
    }
}

} // namespace engine
