#pragma once

// What every arithmetic diagram shares: its box, its fonts, the spacing unit, colour names turned
// into colours, texts measured and drawn with the attribute set they are drawn with, rules collected
// in one path, filled shapes, and a text drawn rotated about a point.
//
// Measurers take (size, inputs) and return (width, height, ascent) with ascent = height / 2; drawers
// take (x, baseline y, size, inputs), measure again, and put the diagram's top at y − ascent, so a
// diagram is centred on the baseline of its line. Fills and rules need a current graphics context
// and are left out without one; texts go through the text layer all the same.

#include "algebra/Vocabulary.h"
#include "diagrams/DiagramCell.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/Path.h"
#include "platform/text/Font.h"
#include "platform/text/TextAttributes.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace diagrams {

// The box a measurer returns. A diagram spans x … x + width across and y − ascent … y − ascent +
// height down, y being the baseline of its line.
struct DiagramMetrics {
    double width = 0;
    double height = 0;
    double ascent = 0;
    friend bool operator==(const DiagramMetrics&, const DiagramMetrics&) = default;
};

// A box `width` by `height` centred on the baseline.
DiagramMetrics centredMetrics(double width, double height);

// Every diagram text is set in the monospaced-digit system font at medium weight, at a fixed
// multiple of the line's size, whatever family and weight the rest of the line uses.
platform::Font diagramFont(double size, double scale);

// An attribute set holding only the diagram font of that size and scale: black text, clear behind.
platform::TextAttributes diagramAttributes(double size, double scale);

// The spacing unit of the column diagrams: size / 5, but never less than 10 points.
double spacingUnit(double size);

// True when both colour names of every cell are colour names.
bool knownColors(const std::vector<DiagramCell>& cells);
bool knownColors(const std::vector<std::vector<DiagramCell>>& grid);

// A colour name of an item's rows: one of the thirteen raw names, exactly. Absent for any other text.
std::optional<algebra::Color> colorNamed(std::string_view name);
// True when every name in the list is a colour name.
bool allColorNames(const std::vector<std::string>& names);

// The colour a text takes, and the colour a filled shape takes; "invisible" and "clear" give the
// transparent colour. A name that is not a colour name gives the transparent colour too (the
// readers refuse such names before anything is drawn).
platform::Color textColor(std::string_view name);
platform::Color shapeColor(std::string_view name);

// A set's colours, the way the multiplication diagrams colour each text before drawing it.
void setColors(platform::TextAttributes& attributes, std::string_view foreground,
               std::string_view background);

// The number of characters of a text (UTF-8 sequences), for widths counted in digits.
std::size_t characterCount(std::string_view text);

// "8" repeated k times: the widest digit string of k digits.
std::string eights(std::size_t k);

// The measured box of a text with the attributes it will be drawn with.
platform::Size textSize(std::string_view text, const platform::TextAttributes& attributes);
double textWidth(std::string_view text, const platform::TextAttributes& attributes);

// Draws the text with the top-left corner of its first line box at (x, y).
void drawText(std::string_view text, double x, double y, const platform::TextAttributes& attributes);

// Draws the text rotated by `angle` (radians; negative turns counter-clockwise on the screen) about
// (x, y): the text starts at the point and its vertical middle runs through it. The context's
// transform is as before afterwards. Nothing without a current context.
void drawRotated(std::string_view text, double x, double y, double angle,
                 const platform::TextAttributes& attributes);

// Fills a closed polygon with the winding rule in the shape colour of `fill`; nothing when the name
// is "clear" or there is no current context.
void fillPolygon(const std::vector<platform::Point>& corners, std::string_view fill);

// How far the horizontal rules of a cell block reach beyond its left and right edges: half a rule.
inline constexpr double kRuleOverhang = 1.25;

// The rules of a diagram, gathered in one path and stroked once, black, at the width of the main rules.
class Rules {
public:
    void add(platform::Point from, platform::Point to);
    // The rules of a block of rows × columns square cells of side `cell` from its top-left corner: the
    // verticals left to right, then the horizontals top to bottom, reaching kRuleOverhang beyond it.
    void addCellBlock(platform::Point topLeft, double cell, std::size_t rows, std::size_t columns);
    // Strokes the path into the current context; nothing without one.
    void stroke() const;
    const platform::Path& path() const { return path_; }

private:
    platform::Path path_;
};

} // namespace diagrams
