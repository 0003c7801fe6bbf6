#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/GraphicsContext.h"
#include "platform/text/TextAttributes.h"

#include <cstdint>
#include <string>
#include <vector>

// Sizing and drawing text and lines, shared by the steps screen, the pads and the diagrams.
namespace display {

// The smallest size the fitting shrinks to. A box too small for any text at all (zero wide,
// negative, or far too small) gets this size with `fitted` false instead of an endless search.
inline constexpr double kMinimumFittedFontSize = 1.0;

// The base font size of the device: 30 on a screen at most 428 points wide, otherwise 32.
double screenFontSize();

struct FontFit {
    double size = 0;
    // False only when even the smallest size does not fit the box.
    bool fitted = true;
    friend bool operator==(const FontFit&, const FontFit&) = default;
};

// The largest size of the sequence s, 0.95·s, 0.95²·s, … (s the point size of the attributes'
// font) at which the lines fit the box: the widest line no wider than `width` and the tallest
// line times the number of lines no taller than `height`. The widest and tallest lines are
// picked once with the attributes' font (the first of equals wins); each attempt measures them
// in the system font of weight 0.25 at the attempted size. Stops at kMinimumFittedFontSize.
FontFit fitFontSize(const std::vector<std::string>& lines, const platform::TextAttributes& attributes,
                    double width, double height);

// The size at which every group fits the box by itself: the attributes' size, lowered to each
// group's fitFontSize when smaller. `fitted` is false when some group did not fit.
FontFit commonFitFontSize(const std::vector<std::vector<std::string>>& groups,
                          const platform::TextAttributes& attributes, double width, double height);

// Draws the lines one under another from the box's top, in the system font of the given weight
// at the size fitFontSize finds for the box (starting at `size`), in the foreground colour on the
// background colour; each line starts at the box's left edge or, when centred, is centred in the
// box's width. Draws into the current context; does nothing without one.
void drawTextLines(const std::vector<std::string>& lines, bool centred, const platform::Color& foreground,
                   const platform::Color& background, double x, double y, double width, double height,
                   double size, double weight);

// Strokes one straight segment: adds it to the context's current path, sets the stroke and fill
// colours and the line width, and draws the path filled and stroked. Does nothing when the
// context is null.
void drawLine(platform::GraphicsContext* context, const platform::Color& color, platform::Point from,
              platform::Point to, double width);

// The width in points of the main rules: the box grid's and the arithmetic diagrams'.
double gridLineWidth();

// The number of decimal digits of n, the sign not counted; 1 for 0.
std::int64_t digitCount(std::int64_t n);

} // namespace display
