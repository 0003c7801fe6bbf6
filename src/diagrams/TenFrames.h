#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/GraphicsContext.h"

#include <cstdint>
#include <string>
#include <vector>

// Ten-frames with counters for the make-a-ten strategies of mental addition. Widths of frames and
// diameters of counters are layout units, multiplied by a scale when drawn; edge widths are points.
// Every drawing here draws into the context it is given and makes it the current one for its texts
// during the call.
namespace diagrams {

// The empty ten-frame: two columns of five square cells.
struct frame {
    double frameWidth = 250;
    platform::Color frameColor = platform::Color::cyanColor();
    double frameEdgeWidth = 5;
    platform::Color frameEdgeColor = platform::Color::whiteColor();

    // The outer height: five cells of side (frameWidth − 3·edge)/2 and six edges. Setting it
    // changes frameWidth.
    double height() const;
    void setHeight(double height);
    // The diameter a counter gets: five sixths of a cell's side. Setting it changes frameWidth.
    double counterSize() const;
    void setCounterSize(double size);

    // Draws the frame with its bottom-left corner at (x, y): the area filled with frameColor, the
    // border and the lines between the cells stroked with frameEdgeColor. Leaves the context's
    // stroke colour, fill colour and line width so. A scale that is not positive and finite draws
    // nothing.
    void draw(platform::GraphicsContext& context, double x, double y, double scale) const;

    // The centre of cell (column, row) of the frame drawn at (x, y): column 0 left, 1 right; row 0
    // at the bottom up to 4.
    platform::Point cellCentre(int column, int row, double x, double y, double scale) const;

    friend bool operator==(const frame&, const frame&) = default;
};

// A round counter, optionally numbered.
struct counter {
    double counterDiameter = 0;
    platform::Color counterColor;
    double counterEdgeWidth = 3;
    platform::Color counterEdgeColor;
    std::string counterNumber;
    platform::Color counterFontColor;

    counter(double counterDiameter, platform::Color counterColor, platform::Color counterEdgeColor,
            std::string counterNumber, platform::Color counterFontColor);

    // Draws the counter centred on (x, y): a circle whose outline lies inside the diameter, and its
    // number centred, set smaller until it is no wider than three quarters of the diameter. A
    // counter too small for its outline (no positive radius) draws nothing.
    void draw(platform::GraphicsContext& context, double x, double y, double scale) const;

    friend bool operator==(const counter&, const counter&) = default;
};

// A ten-frame and its counters in filling order: the left column from the bottom up, then the
// right one. Counters after the tenth are not drawn.
struct filledFrame {
    frame emptyFrame;
    std::vector<counter> counters;

    void draw(platform::GraphicsContext& context, double x, double y, double scale) const;

    friend bool operator==(const filledFrame&, const filledFrame&) = default;
};

// The strategies the ten-frame drawing knows, by the words a caller names them with.
enum class TenFrameStrategy { countOn, combineToTen, makeATen, unknown };
TenFrameStrategy tenFrameStrategyNamed(const std::string& name);

// a + b with two ten-frames in an upright area of the given size: a red counters on the left, b
// blue ones on the right, the strategy's title above and its equation below. `strategy` is
// "count on", "combine to ten" or "make a ten"; any other text draws the frames without texts.
// The worked form moves as many blue counters as fit into the left frame to make ten (numbering
// them on from a when counting on). An area that is not positive and finite, or a sum that does
// not fit in 64 bits, draws nothing; a scale that is not positive leaves the frames out; a
// negative a or b has no counters.
void drawTenFrameStrategy(platform::GraphicsContext& context, std::int64_t a, std::int64_t b, bool question,
                          const std::string& strategy, double width, double height);

} // namespace diagrams
