#pragma once

#include "algebra/Vocabulary.h"
#include "display/ItemReader.h"
#include "platform/text/TextAttributes.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The number routines that whole numbers, fractions, mixed numbers, extended fractions, blocks and
// cancellations share. Colours arrive as raw colour names; a name that is not one of the thirteen
// colours makes a routine draw nothing. The routines never change the attributes they are given:
// each colours its own copies. Every y is a baseline.
namespace engine {

struct NumberMetrics {
    std::string kind; // "whole", "fraction", "mixed_number", or "UNKNOWN"
    double wholeWidth = 0;
    double fractionWidth = 0;
    double totalWidth = 0;
    double height = 0;
    friend bool operator==(const NumberMetrics&, const NumberMetrics&) = default;
};

// Widths and height of a whole, fraction or mixed number, for laying numbers out in columns. The
// height is two cap heights of the fraction font plus a gap of the larger of 6 and an eighth of the
// fraction font's size (not the passes' bar space). A node of any other kind (null) is "UNKNOWN"
// with widths 0 and the full height.
NumberMetrics numberMetrics(const display::NumberFormNode* number,
                            const platform::TextAttributes& wholeAttributes,
                            const platform::TextAttributes& fractionAttributes);

// A text in the whole font, baseline at y. The fraction attributes are not used.
void drawWholeText(std::string_view text, std::string_view color,
                   const platform::TextAttributes& fractionAttributes,
                   const platform::TextAttributes& wholeAttributes, const algebra::Metric& metric, double x,
                   double y);

// A text in the fraction font, baseline at y. The whole attributes are not used.
void drawFractionText(std::string_view text, std::string_view color,
                      const platform::TextAttributes& fractionAttributes,
                      const platform::TextAttributes& wholeAttributes, const algebra::Metric& metric,
                      double x, double y);

// The fonts and measures a number is drawn with.
struct NumberFonts {
    const platform::TextAttributes& fraction;
    const platform::TextAttributes& whole;
    const algebra::Metric& metric;
};

// A fraction's texts and the raw names of their colours, as a number's rows hold them.
struct FractionTexts {
    std::string_view numerator;
    std::string_view denominator;
    std::string_view numeratorColor;
    std::string_view denominatorColor;
};

// The fraction of a fraction or mixed number (its last two values, after a mixed number's whole part)
// with the names of their colours; the caller has checked that its colour row holds them.
FractionTexts fractionPart(const display::NumberFormNode& number);

// A mixed number's whole part and its colour, and its fraction.
struct MixedNumberTexts {
    std::string_view whole;
    std::string_view wholeColor;
    FractionTexts fraction;
};

// Where a number of a block stands: its own whole and fraction widths (numberMetrics), in a whole
// column and a fraction column of the given widths.
struct ColumnPlace {
    double wholeWidth = 0;
    double fractionWidth = 0;
    double wholeColumnWidth = 0;
    double fractionColumnWidth = 0;
};

// Numerator over denominator on a bar at half the whole x-height above the baseline; the bar takes
// the numerator colour. Placement options[0], "LEFT" when there are none: with "LEFT" a numerator's
// leading "-" is drawn in the whole font at x on the baseline and the fraction moves right by its
// width; any other placement keeps the "-" in the numerator.
void drawFraction(const FractionTexts& fraction, double x, double y, const NumberFonts& fonts,
                  const std::vector<std::string>& options = {});

// The whole part followed, with no gap, by the fraction placed "LEFT".
void drawMixedNumber(const MixedNumberTexts& number, double x, double y, const NumberFonts& fonts);

// b when b >= a (also when the two do not compare), else a.
double maximum(double a, double b);

// One number of a block: a whole part right-aligned on the whole column's right edge, a fraction
// centred in the fraction column (its "-" kept above the bar); x is the whole column's left edge.
// Nothing where the colour row is short of the number's values.
void drawNumberInColumn(const display::NumberFormNode& number, const ColumnPlace& place, double x, double y,
                        const NumberFonts& fonts);

} // namespace engine
