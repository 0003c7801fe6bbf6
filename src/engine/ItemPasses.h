#pragma once

#include "display/Items.h"

#include <string>

// The two recursive passes that typeset one display item: measuring a node's box and drawing the
// node at a left edge and a baseline. Both read the node's head row, set up the fonts and metrics
// of the size asked for, and hand the node to the branch of its kind, which measures and draws its
// children through the same passes.
namespace engine {

// The box of a node: width, height, and the depth of its baseline below its top (ascent). The box
// spans x … x + width and baseline − ascent … baseline − ascent + height, y growing downward.
struct ItemBox {
    double width = 0;
    double height = 0;
    double ascent = 0;
    friend bool operator==(const ItemBox&, const ItemBox&) = default;
};

// The family every line of a step starts in. Only "monospaced system" selects the monospaced face;
// every other name, this one included, selects the system face with tabular digits.
inline constexpr char defaultEngineFontName[] = "monospaced digit system";

// The box of the node whose head row is `head` (a decimal row index) at the whole-font size
// `size` and the font weight `weight`.
//
// A head key that no kind knows (a "BLANK" line, say) measures (0, 0, 0). So does a node we
// cannot read: a head or locator that is not a decimal index of an earlier row, a row without
// the values its kind reads, a number that is not decimal text where one is counted, or a colour
// that is not one of the thirteen names. Such a node also draws nothing.
ItemBox measureItem(const display::DisplayItem& item, const std::string& head, const std::string& fontName,
                    double size, double weight);

// Draws the node with its box's left edge at x and its baseline at y into the current graphics
// context. Texts are drawn even without a context (they do nothing then); rules and bars are
// skipped.
void drawItem(const display::DisplayItem& item, const std::string& head, const std::string& fontName,
              double x, double y, double size, double weight);

// The top node of a line (the head row 0 names, in the default family) measured as measureItem does,
// and whether the passes reached every node of it. They follow the nesting of brackets, roots,
// exponents, stacked fractions and the other kinds only so deep and visit only so many nodes (runs of
// operators and juxtapositions, however long, do not count towards the depth): a line beyond that
// is not whole, and the steps view shows it refused rather than with parts left out.
struct LineBox {
    ItemBox box;
    bool whole = true;
};
LineBox measureLine(const display::DisplayItem& item, double size, double weight);
// The top node of a line drawn as drawItem does.
void drawLine(const display::DisplayItem& item, double x, double y, double size, double weight);

// The next heavier weight for small indices and exponents: light → medium, medium → heavy,
// heavy → bold; any other weight comes back unchanged.
double heavierWeight(double weight);

} // namespace engine
