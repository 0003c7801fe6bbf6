#include "diagrams/BrickTowers.h"

#include "algebra/Checked.h"
#include "display/drawing/TextFitting.h"
#include "platform/graphics/CurrentContext.h"
#include "platform/graphics/Path.h"
#include "platform/text/StringDrawing.h"

#include <cmath>

namespace diagrams {

using platform::Color;
using platform::Font;
using platform::GraphicsContext;
using platform::Point;
using platform::Size;
using platform::TextAttributes;

namespace counting {

std::optional<Size> uprightArea(double width, double height) {
    auto usable = [](double side) { return std::isfinite(side) && side > 0; };
    if (!usable(width) || !usable(height)) {
        return std::nullopt;
    }
    return Size{std::min(width, height), std::max(width, height)};
}

Font labelFont(double size) {
    return Font::systemFont(size, platform::FontWeight::medium);
}

double shrunkToWidth(const std::string& text, double size, double width) {
    double w = platform::sizeWithAttributes(text, TextAttributes{labelFont(size), {}, {}}).width;
    // The floor ends the search for a width that no size fits (zero, negative, not a number).
    while (width < w && size > display::kMinimumFittedFontSize) {
        size = std::max(size * 0.95, display::kMinimumFittedFontSize);
        w = platform::sizeWithAttributes(text, TextAttributes{labelFont(size), {}, {}}).width;
    }
    return size;
}

namespace {

// Draws a text with its box centred horizontally in the area and its middle at `middleY`.
void drawCentred(const std::string& text, double fontSize, double areaWidth, double middleY) {
    if (text.empty()) {
        return;
    }
    const TextAttributes attributes{labelFont(fontSize), {}, {}};
    const Size size = platform::sizeWithAttributes(text, attributes);
    platform::drawAtPoint(text, {(areaWidth - size.width) / 2, middleY - size.height / 2}, attributes);
}

} // namespace

void drawLabels(const std::string& title, const std::string& equation, bool shrinkEquation, double fontSize,
                double labelHeight, Size area) {
    drawCentred(title, fontSize, area.width, 0.75 * labelHeight);
    const double equationSize =
        shrinkEquation ? shrunkToWidth(equation, fontSize, 0.95 * area.width) : fontSize;
    drawCentred(equation, equationSize, area.width, area.height - 0.75 * labelHeight);
}

std::string decimal(std::int64_t n) {
    return std::to_string(n);
}

} // namespace counting

void box::draw(GraphicsContext& context, double x, double y, double unit) const {
    const double s = height * unit;
    if (!std::isfinite(s) || !(s > 0) || !std::isfinite(x) || !std::isfinite(y)) {
        return;
    }
    const double e = edgeWidth;
    platform::Path outline;
    outline.moveTo({x + e / 2, y - e / 2});
    outline.addLineTo({x + s - e / 2, y - e / 2});
    outline.addLineTo({x + s - e / 2, y - (s - e / 2)});
    outline.addLineTo({x + e / 2, y - (s - e / 2)});
    outline.closeSubpath();
    context.addPath(outline);
    context.setStrokeColor(edgeColor);
    context.setLineWidth(e);
    context.setFillColor(color);
    context.drawPath(platform::PathDrawingMode::fillStroke);

    platform::ScopedCurrentContext current(context);
    const TextAttributes attributes{Font::named("ChalkDuster", 0.75 * s), Color::whiteColor(), {}};
    for (const std::string* text : {&face, &faceOver}) {
        if (text->empty()) {
            continue;
        }
        const Size size = platform::sizeWithAttributes(*text, attributes);
        platform::drawAtPoint(*text, {x + s / 2 - size.width / 2, y - 1.5 * s + size.height / 2}, attributes);
    }
}

void drawTower(GraphicsContext& context, const tower& bricks, double x, double y, double unit) {
    const double bottomHeight = bricks.bricks.empty() ? 0 : bricks.bricks.front().height;
    double top = y;
    for (const box& brick : bricks.bricks) {
        brick.draw(context, x + (bottomHeight - brick.height) / 2 * unit, top, unit);
        top -= brick.height * unit;
    }
}

namespace {

struct LabelFit {
    double fontSize = 0;
    double labelHeight = 0;
};

// The label font is fitted to a sample as wide as the widest usual title.
LabelFit fitLabels(double width) {
    static const std::string sample = "double 66 plus 99";
    const double size = counting::shrunkToWidth(sample, 40, width);
    return {size,
            platform::sizeWithAttributes(sample, TextAttributes{counting::labelFont(size), {}, {}}).height};
}

} // namespace

LayoutScale doublesLayoutScale(std::int64_t count, double extra, double width, double height) {
    const LabelFit labels = fitLabels(width);
    double side = (height - 3 * labels.labelHeight) / (static_cast<double>(count) + extra);
    if (width < 6 * side) {
        side = width / 6;
    }
    return {side / 60, labels.fontSize, labels.labelHeight};
}

LayoutScale tenFrameLayoutScale(double frameWidth, double width, double height) {
    const LabelFit labels = fitLabels(width);
    double fitted = frameWidth;
    if (width < 2 * frameWidth + 45) {
        fitted = (width - 45) / 2;
    }
    const double room = height - 3 * labels.labelHeight;
    if (room < 2.5 * fitted) {
        fitted = room / 2.5;
    }
    return {fitted / frameWidth, labels.fontSize, labels.labelHeight};
}

namespace {

// What sets the four drawings apart, beside their texts.
struct DoublesRules {
    std::int64_t leastAsked; // the least n of the question form
    std::int64_t leastWorked;
    std::size_t removed;  // bricks taken off the copy that makes the second tower
    bool shrinksEquation; // the worked equation is set smaller when too wide
};

DoublesRules rulesOf(Doubles kind) {
    switch (kind) {
    case Doubles::double_:
        return {.leastAsked = 0, .leastWorked = 0, .removed = 0, .shrinksEquation = false};
    case Doubles::plusOne:
        return {.leastAsked = 1, .leastWorked = 1, .removed = 1, .shrinksEquation = true};
    case Doubles::minusOne:
        return {.leastAsked = 1, .leastWorked = 2, .removed = 1, .shrinksEquation = true};
    case Doubles::makeADouble:
        return {.leastAsked = 2, .leastWorked = 2, .removed = 2, .shrinksEquation = true};
    }
    return {.leastAsked = 0, .leastWorked = 0, .removed = 0, .shrinksEquation = false};
}

struct DoublesTexts {
    std::string title;
    std::string equation;
};

// n is at least the drawing's least n and 2n fits, so every number below fits too.
DoublesTexts textsOf(Doubles kind, std::int64_t n, bool question) {
    using counting::decimal;
    const std::string a = decimal(n);
    const std::string less1 = decimal(n - 1);
    const std::string less2 = decimal(n - 2);
    const std::string twice = decimal(2 * n);
    const std::string twiceLess1 = decimal(2 * n - 1);
    switch (kind) {
    case Doubles::double_:
        return question ? DoublesTexts{"double", a + " + " + a}
                        : DoublesTexts{"double " + a, a + " + " + a + " = " + twice};
    case Doubles::plusOne:
        return question
                   ? DoublesTexts{"double plus 1", a + " + " + less1}
                   : DoublesTexts{"double " + less1 + " plus 1",
                                  a + " + " + less1 + " = " + less1 + " + 1 + " + less1 + " = " + twiceLess1};
    case Doubles::minusOne:
        return question ? DoublesTexts{"double minus 1", a + " + " + less1}
                        : DoublesTexts{"double " + a + " minus 1",
                                       a + " + " + less1 + " = " + a + " + " + a + " − 1 = " + twiceLess1};
    case Doubles::makeADouble:
        return question ? DoublesTexts{"make a double", a + " + " + less2}
                        : DoublesTexts{a + " + " + less2 + " = double " + less1,
                                       a + " − 1 + " + less2 + " + 1 = " + less1 + " + " + less1};
    }
    return {};
}

constexpr double kBrickHeight = 60;
constexpr double kBrickEdge = 4;
// Room for half a brick more than the towers, above and below them together.
constexpr double kSpareBricks = 0.5;
// Asked, the towers stand this many bricks apart; worked, side by side this many points apart.
constexpr double kAskedGapInBricks = 2;
constexpr double kWorkedGap = 4;
// The brick lifted, moved or crossed out floats this much of a brick over the tower under it.
constexpr double kLift = 0.25;
constexpr const char* kCrossedOut = "❌";

// n light-grey bricks of one face, edged white and black in turn from the bottom.
tower towerOf(std::int64_t n, const std::string& face) {
    tower result;
    for (std::int64_t i = 0; i < n; ++i) {
        result.bricks.push_back(box{kBrickHeight, kBrickEdge,
                                    i % 2 == 0 ? Color::whiteColor() : Color::blackColor(),
                                    Color::lightGrayColor(), face, ""});
    }
    return result;
}

// The two towers of n and n − removed bricks, in two faces picked by n, and the brick that the worked
// form lifts, moves or crosses out, floating over the tower under it. The area is upright and the
// brick's side positive.
std::vector<PlacedTower> placedTowers(Doubles kind, std::int64_t n, bool question, Size area, double scale) {
    const double W = area.width;
    const double H = area.height;
    const double side = kBrickHeight * scale;
    const std::size_t faceIndex = static_cast<std::size_t>(n % 8);
    tower first = towerOf(n, kBrickFaces[faceIndex]);
    tower second = first;
    second.bricks.resize(second.bricks.size() - rulesOf(kind).removed);
    for (box& brick : second.bricks) {
        brick.face = kBrickFaces[(faceIndex + 1) % 8];
    }

    // Both towers stand on one line, the full tower centred on the middle of the area.
    const double bottom = H * 0.5 + kBrickHeight * scale * static_cast<double>(n) * 0.5;
    const double firstX =
        question ? W / 2 - (1 + kAskedGapInBricks / 2) * side : W / 2 - side - kWorkedGap / 2;
    const double secondX = question ? W / 2 + kAskedGapInBricks / 2 * side : W / 2 + kWorkedGap / 2;
    // The floating brick's bottom, from the height of the tower under it before the lift (k bricks).
    const auto floating = [&](box brick, double x, std::int64_t k) {
        return PlacedTower{tower{{std::move(brick)}}, x,
                           H / 2 - side * (static_cast<double>(k) / 2 - (1 - kLift))};
    };

    std::vector<PlacedTower> towers;
    // The question form lifts, crosses out and moves no brick.
    switch (question ? Doubles::double_ : kind) {
    case Doubles::double_:
        towers = {{std::move(first), firstX, bottom}, {std::move(second), secondX, bottom}};
        break;
    case Doubles::plusOne: {
        PlacedTower lifted = floating(first.bricks.back(), firstX, n);
        first.bricks.pop_back();
        towers = {
            {std::move(first), firstX, bottom}, std::move(lifted), {std::move(second), secondX, bottom}};
        break;
    }
    case Doubles::minusOne: {
        box crossed = second.bricks.back();
        crossed.edgeColor = first.bricks.back().edgeColor;
        crossed.faceOver = kCrossedOut;
        PlacedTower crossedOut = floating(std::move(crossed), secondX, n);
        towers = {
            {std::move(first), firstX, bottom}, std::move(crossedOut), {std::move(second), secondX, bottom}};
        break;
    }
    case Doubles::makeADouble: {
        PlacedTower moved = floating(first.bricks.back(), secondX, n - 2);
        first.bricks.pop_back();
        towers = {{std::move(first), firstX, bottom}, {std::move(second), secondX, bottom}, std::move(moved)};
        break;
    }
    }
    return towers;
}

void drawDoubles(GraphicsContext& context, Doubles kind, std::int64_t n, bool question, double width,
                 double height) {
    const std::optional<DoublesLayout> layout = doublesLayout(kind, n, question, width, height);
    if (!layout) {
        return;
    }
    platform::ScopedCurrentContext current(context);
    counting::drawLabels(layout->title, layout->equation, layout->shrinksEquation, layout->scale.fontSize,
                         layout->scale.labelHeight, layout->area);
    for (const PlacedTower& placed : layout->towers) {
        drawTower(context, placed.bricks, placed.x, placed.bottom, layout->scale.scale);
    }
}

} // namespace

std::optional<DoublesLayout> doublesLayout(Doubles kind, std::int64_t n, bool question, double width,
                                           double height) {
    const std::optional<Size> area = counting::uprightArea(width, height);
    const DoublesRules rules = rulesOf(kind);
    if (!area || n < (question ? rules.leastAsked : rules.leastWorked) || !algebra::productIfFits(n, 2)) {
        return std::nullopt;
    }
    DoublesTexts texts = textsOf(kind, n, question);
    DoublesLayout layout{.area = *area,
                         .scale = doublesLayoutScale(n, kSpareBricks, area->width, area->height),
                         .title = std::move(texts.title),
                         .equation = std::move(texts.equation),
                         .shrinksEquation = !question && rules.shrinksEquation,
                         .towers = {}};
    const double side = kBrickHeight * layout.scale.scale;
    if (std::isfinite(side) && side > 0 && n <= kTallestTower) {
        layout.towers = placedTowers(kind, n, question, layout.area, layout.scale.scale);
    }
    return layout;
}

void drawDouble(GraphicsContext& context, std::int64_t n, bool question, double width, double height) {
    drawDoubles(context, Doubles::double_, n, question, width, height);
}

void drawDoublePlusOne(GraphicsContext& context, std::int64_t n, bool question, double width, double height) {
    drawDoubles(context, Doubles::plusOne, n, question, width, height);
}

void drawDoubleMinusOne(GraphicsContext& context, std::int64_t n, bool question, double width,
                        double height) {
    drawDoubles(context, Doubles::minusOne, n, question, width, height);
}

void drawMakeADouble(GraphicsContext& context, std::int64_t n, bool question, double width, double height) {
    drawDoubles(context, Doubles::makeADouble, n, question, width, height);
}

} // namespace diagrams
