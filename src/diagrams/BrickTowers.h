#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/GraphicsContext.h"
#include "platform/text/Font.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Towers of square bricks for the doubles strategies of mental addition, and the label layout
// that these drawings share with the ten-frames.
//
// Every drawing here draws its paths into the context it is given and makes that context the
// current one for the duration of the call, so that its texts land on the same surface.
// Coordinates are points with the origin at the top-left and y growing downward.
namespace diagrams {

// One square brick. `height` is in layout units and is multiplied by the unit when drawn;
// `edgeWidth` is in points and is not.
struct box {
    double height = 20;
    double edgeWidth = 3;
    platform::Color edgeColor = platform::Color::blackColor();
    platform::Color color = platform::Color::redColor();
    std::string face;     // drawn centred in the brick, in white
    std::string faceOver; // drawn over the face at the same place ("❌" crosses a brick out)

    // Draws the brick with its bottom-left corner at (x, y), a side of height·unit points: the
    // outline lies wholly inside the square. Leaves the context's stroke colour, fill colour and
    // line width as the brick set them. A side that is not positive and finite draws nothing.
    void draw(platform::GraphicsContext& context, double x, double y, double unit) const;

    friend bool operator==(const box&, const box&) = default;
};

// A tower of bricks, bottom brick first.
struct tower {
    std::vector<box> bricks;
    friend bool operator==(const tower&, const tower&) = default;
};

// Draws the bricks from the bottom up, each standing on the one below and centred horizontally
// on the bottom brick, whose left edge is x and bottom edge y.
void drawTower(platform::GraphicsContext& context, const tower& bricks, double x, double y, double unit);

// The label font size and the drawing's scale (points per layout unit).
struct LayoutScale {
    double scale = 0;
    double fontSize = 0;
    double labelHeight = 0;
    friend bool operator==(const LayoutScale&, const LayoutScale&) = default;
};

// The label font fitted to the width (from 40 points down by factors of 0.95, never below
// display::kMinimumFittedFontSize), and the unit that makes a 60-unit brick as high as the height
// left under and over the labels allows for count + extra bricks, but never wider than width/6.
LayoutScale doublesLayoutScale(std::int64_t count, double extra, double width, double height);

// The same label font, and the unit that makes a frame of nominal width `frameWidth` fit twice
// across the width with 45 points to spare and 2.5 times its width into the height left by the
// labels.
LayoutScale tenFrameLayoutScale(double frameWidth, double width, double height);

// The four doubles drawings.
enum class Doubles { double_, plusOne, minusOne, makeADouble };

// A tower where a drawing stands it: the left and bottom edges of its bottom brick.
struct PlacedTower {
    tower bricks;
    double x = 0;
    double bottom = 0;
    friend bool operator==(const PlacedTower&, const PlacedTower&) = default;
};

// Where everything of a doubles drawing goes, worked out from its inputs and the label font's metrics.
struct DoublesLayout {
    platform::Size area; // upright
    LayoutScale scale;
    std::string title;
    std::string equation;
    bool shrinksEquation = false;
    // In drawing order: the first tower, the second, and the brick lifted, moved or crossed out, which
    // floats a quarter brick over the tower under it (drawn before the second tower unless it stands
    // over it). Empty when the towers are left out.
    std::vector<PlacedTower> towers;
};

// What the four drawings below draw; absent where they draw nothing.
std::optional<DoublesLayout> doublesLayout(Doubles kind, std::int64_t n, bool question, double width,
                                           double height);

// The four doubles drawings: a title, two towers and an equation in an upright area of the given
// size (the shorter side is the width). `question` draws the sum to be worked out; otherwise the
// strategy is worked with one brick lifted, moved or crossed out. An area that is not positive and
// finite, an n below the drawing's least one (0, 1, 1 asked or 2 worked, 2) or an n whose double
// does not fit in 64 bits draws nothing; towers too tall to show (more than kTallestTower bricks)
// or a scale that is not positive leave the towers out and draw the texts.
void drawDouble(platform::GraphicsContext& context, std::int64_t n, bool question, double width,
                double height);
void drawDoublePlusOne(platform::GraphicsContext& context, std::int64_t n, bool question, double width,
                       double height);
void drawDoubleMinusOne(platform::GraphicsContext& context, std::int64_t n, bool question, double width,
                        double height);
void drawMakeADouble(platform::GraphicsContext& context, std::int64_t n, bool question, double width,
                     double height);

// More bricks than this in a tower would be thinner than a line on any screen; beyond it the
// towers are left out rather than drawn brick by brick for ever.
inline constexpr std::int64_t kTallestTower = 1000;

// The faces of the bricks, picked by an index modulo 8.
inline const std::array<std::string, 8> kBrickFaces = {"🌿", "☘️", "🍀", "🍂", "🍁", "🌾", "🍄", "🌵"};

// What the counting drawings share: the upright area, the label font and the two labels.
namespace counting {

// The area laid out upright (width the shorter side), or nullopt when a side is not positive
// and finite.
std::optional<platform::Size> uprightArea(double width, double height);

// The system font at medium weight, in which titles, equations and counter numbers are set.
platform::Font labelFont(double size);

// The largest size from `size` down by factors of 0.95 (never below
// display::kMinimumFittedFontSize) at which the text is no wider than `width`.
double shrunkToWidth(const std::string& text, double size, double width);

// Draws the title centred at the top and the equation centred at the bottom of the area, both
// in the label font of `fontSize`. With `shrinkEquation` an equation wider than 95% of the
// area's width is set smaller (the title keeps its size).
void drawLabels(const std::string& title, const std::string& equation, bool shrinkEquation, double fontSize,
                double labelHeight, platform::Size area);

// The number as decimal text.
std::string decimal(std::int64_t n);

} // namespace counting

} // namespace diagrams
