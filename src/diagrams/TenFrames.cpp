/*
 * Draws two ten-frames side by side to show a + b worked by a make-a-ten strategy. A frame's
 * measures all derive from frameWidth and an edge width that is never scaled, and counters are
 * sized from the frame in layout units and scaled when drawn. drawTenFrameStrategy checks the area
 * and the texts, draws the title and equation, then fills the left frame with red counters and the
 * right with blue ones. In the worked form it moves blue counters from the right frame's end into
 * the left frame, numbering them when counting on. filledFrame::draw places counters by index
 * through frame::cellCentre.
 */
#include "diagrams/TenFrames.h"

#include "algebra/Checked.h"
#include "diagrams/BrickTowers.h"
#include "platform/graphics/CurrentContext.h"
#include "platform/graphics/Path.h"
#include "platform/text/StringDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace diagrams {

using platform::Color;
using platform::GraphicsContext;
using platform::Point;

double frame::height() const {
    // Example with the defaults (width 250, edge 5): a cell's side is 117.5, so the height is 5 ·
    // 117.5 + 30 = 617.5.
    return 2.5 * (frameWidth - 3 * frameEdgeWidth) + 6 * frameEdgeWidth;
}

void frame::setHeight(double height) {
    // Inverts height(): 0.4 is 1 / 2.5, so setHeight(617.5) gives back 250.
    frameWidth = (height - 6 * frameEdgeWidth) * 0.4 + 3 * frameEdgeWidth;
}

double frame::counterSize() const {
    // With the defaults: 117.5 · 5/6 ≈ 97.9.
    return 0.5 * (frameWidth - 3 * frameEdgeWidth) * 5 / 6;
}

void frame::setCounterSize(double size) {
    // Inverts counterSize(): 1.2 is 6/5, and the factor 2 turns one cell back into the two-cell
    // width.
    frameWidth = 2 * size * 1.2 + 3 * frameEdgeWidth;
}

namespace {

// The drawn measures of a frame at a scale: outer width and height, and a cell's side.
struct FrameMeasures {
    double width;
    double cell;
    double height;
};

FrameMeasures measuresOf(const frame& f, double scale) {
    const double width = f.frameWidth * scale;
    // Only the width is scaled and the edge stays in points, so at scale 0.5 the defaults give
    // width 125, cell 55 and height 305, not half of 617.5.
    const double cell = (width - 3 * f.frameEdgeWidth) / 2;
    return {width, cell, 5 * cell + 6 * f.frameEdgeWidth};
}

bool usableScale(double scale) {
    // Also rejects NaN, since NaN > 0 is false.
    return std::isfinite(scale) && scale > 0;
}

} // namespace

Point frame::cellCentre(int column, int row, double x, double y, double scale) const {
    const double e = frameEdgeWidth;
    const double c = measuresOf(*this, scale).cell;
    // y grows downward and rows count up from the bottom at y. Example, defaults at scale 1 from
    // (0, 0): cell (1, 0) is centred at (186.25, −63.75).
    return {x + e + c / 2 + column * (c + e), y - (e + c / 2) - row * (c + e)};
}

void frame::draw(GraphicsContext& context, double x, double y, double scale) const {
    if (!usableScale(scale)) {
        return;
    }
    const auto [W, c, H] = measuresOf(*this, scale);
    const double e = frameEdgeWidth;
    context.setStrokeColor(frameEdgeColor);
    context.setLineWidth(e);
    context.setFillColor(frameColor);

    platform::Path path;
    // The border is one open line: filled it closes by itself, stroked it leaves no doubled
    // corner where it starts and ends.
    path.moveTo({x + e, y - e / 2});
    // Each side runs along the middle of its edge, e/2 inside the outer bound.
    path.addLineTo({x + W - e / 2, y - e / 2});
    path.addLineTo({x + W - e / 2, y - (H - e / 2)});
    path.addLineTo({x + e / 2, y - (H - e / 2)});
    path.addLineTo({x + e / 2, y});
    // The middle divider and the row lines stop e short of the border, which already covers that
    // band.
    path.moveTo({x + W / 2, y - e});
    path.addLineTo({x + W / 2, y - (H - e)});
    for (int i = 1; i <= 4; ++i) {
        // Line i is centred in the edge above row i − 1: i cells and i edges up, less half an
        // edge.
        const double rowY = y - (i * (c + e) + e / 2);
        path.moveTo({x + e, rowY});
        path.addLineTo({x + W - e, rowY});
    }
    context.addPath(path);
    // One fill and stroke for all the subpaths; the straight lines enclose no area, so only the
    // border's region is filled.
    context.drawPath(platform::PathDrawingMode::fillStroke);
}

counter::counter(double counterDiameter, Color counterColor, Color counterEdgeColor,
                 std::string counterNumber, Color counterFontColor)
    : counterDiameter(counterDiameter), counterColor(counterColor), counterEdgeWidth(3),
      counterEdgeColor(counterEdgeColor), counterNumber(std::move(counterNumber)),
      counterFontColor(counterFontColor) {}

void counter::draw(GraphicsContext& context, double x, double y, double scale) const {
    const double D = counterDiameter * scale;
    // Only the diameter scales, so the outline's outer side stays at D/2. Example: diameter 97.9
    // at scale 0.5 gives D ≈ 49 and radius ≈ 23.
    const double radius = D / 2 - counterEdgeWidth / 2;
    if (!std::isfinite(radius) || !(radius > 0) || !std::isfinite(x) || !std::isfinite(y)) {
        return;
    }
    context.setStrokeColor(counterEdgeColor);
    context.setLineWidth(counterEdgeWidth);
    context.setFillColor(counterColor);
    platform::Path circle;
    circle.addArc({x, y}, radius, 0, 2 * std::numbers::pi, true);
    context.addPath(circle);
    context.drawPath(platform::PathDrawingMode::fillStroke);

    if (counterNumber.empty()) {
        return;
    }
    // Made current only for the number, which is drawn into the current context.
    platform::ScopedCurrentContext current(context);
    // Both limits are 0.75 · D, so the number fits a square of that side.
    const double size = counting::shrunkToWidth(counterNumber, 0.75 * D, 0.75 * D);
    const platform::TextAttributes attributes{counting::labelFont(size), counterFontColor, {}};
    const platform::Size measured = platform::sizeWithAttributes(counterNumber, attributes);
    // Centred by its measured size, so the text's box, not its baseline, sits on (x, y).
    platform::drawAtPoint(counterNumber, {x - measured.width / 2, y - measured.height / 2}, attributes);
}

void filledFrame::draw(GraphicsContext& context, double x, double y, double scale) const {
    if (!usableScale(scale)) {
        return;
    }
    emptyFrame.draw(context, x, y, scale);
    // Counter i sits in column 0, row i, and counter i + 5 in column 1, row i.
    for (int row = 0; row < 5; ++row) {
        const auto i = static_cast<std::size_t>(row);
        if (counters.size() > i) {
            const Point centre = emptyFrame.cellCentre(0, row, x, y, scale);
            counters[i].draw(context, centre.x, centre.y, scale);
        }
        if (counters.size() > i + 5) {
            const Point centre = emptyFrame.cellCentre(1, row, x, y, scale);
            counters[i + 5].draw(context, centre.x, centre.y, scale);
        }
    }
}

TenFrameStrategy tenFrameStrategyNamed(const std::string& name) {
    // Exact matches only: any difference in case or spacing gives unknown.
    if (name == "count on") {
        return TenFrameStrategy::countOn;
    }
    if (name == "combine to ten") {
        return TenFrameStrategy::combineToTen;
    }
    if (name == "make a ten") {
        return TenFrameStrategy::makeATen;
    }
    return TenFrameStrategy::unknown;
}

namespace {

std::optional<std::int64_t> sumIfFits(std::int64_t a, std::int64_t b) {
    try {
        // checkedAdd signals overflow by throwing algebra::OverflowError, which becomes nullopt
        // here.
        return algebra::checkedAdd(a, b);
    } catch (const algebra::OverflowError&) {
        return std::nullopt;
    }
}

struct TenFrameTexts {
    std::string title;
    std::string equation;
};

// The texts, or nullopt when a number in them does not fit in 64 bits.
std::optional<TenFrameTexts> textsOf(TenFrameStrategy strategy, std::int64_t a, std::int64_t b,
                                     bool question) {
    using counting::decimal;
    // The sum is checked for every strategy, even where the texts do not show it.
    const std::optional<std::int64_t> sum = sumIfFits(a, b);
    if (!sum) {
        return std::nullopt;
    }
    const std::string added = decimal(a) + " + " + decimal(b);
    switch (strategy) {
    case TenFrameStrategy::countOn:
        return question ? TenFrameTexts{"count on", added}
                        : TenFrameTexts{"count from " + decimal(a), added + " = " + decimal(*sum) + " "};
    case TenFrameStrategy::combineToTen:
        return question ? TenFrameTexts{"combine to ten", added}
                        : TenFrameTexts{"combine them", added + " = 10 "};
    case TenFrameStrategy::makeATen: {
        if (question) {
            return TenFrameTexts{"make a ten", added};
        }
        if (*sum == 10) {
            return TenFrameTexts{"make that ten", added + " = 10"};
        }
        // Example: a = 8, b = 5 gives "8 + 5 = 10 + 3 = 13".
        const std::optional<std::int64_t> overTen = sumIfFits(*sum, -10);
        if (!overTen) {
            return std::nullopt;
        }
        return TenFrameTexts{"make that ten", added + " = 10 + " + decimal(*overTen) + " = " + decimal(*sum)};
    }
    case TenFrameStrategy::unknown:
        break;
    }
    // unknown yields an empty title and equation: blank labels, frames still drawn.
    return TenFrameTexts{};
}

// A frame shows ten counters, and at most ten of the right frame's can move, so the right frame
// never needs more than twenty of its counters, nor the left frame more than ten, for the drawing
// to be the same as with all of them: a huge a or b costs no more than a small one.
constexpr std::int64_t kMostLeftCounters = 10;
constexpr std::int64_t kMostRightCounters = 20;

void addCounters(filledFrame& target, std::int64_t count, const Color& fill) {
    for (std::int64_t i = 0; i < count; ++i) {
        // Diameter in layout units from the frame, a black edge, no number and white number
        // colour; draw scales them.
        target.counters.emplace_back(target.emptyFrame.counterSize(), fill, Color::blackColor(), "",
                                     Color::whiteColor());
    }
}

} // namespace

void drawTenFrameStrategy(GraphicsContext& context, std::int64_t a, std::int64_t b, bool question,
                          const std::string& strategy, double width, double height) {
    const std::optional<platform::Size> area = counting::uprightArea(width, height);
    const TenFrameStrategy kind = tenFrameStrategyNamed(strategy);
    const std::optional<TenFrameTexts> texts = textsOf(kind, a, b, question);
    if (!area || !texts) {
        return;
    }
    platform::ScopedCurrentContext current(context);
    const double W = area->width;
    const double H = area->height;
    filledFrame left;
    filledFrame right;
    const double F = left.emptyFrame.frameWidth;
    const LayoutScale layout = tenFrameLayoutScale(F, W, H);
    // The labels are drawn before the scale check, so with an unusable scale the texts still
    // appear without frames.
    counting::drawLabels(texts->title, texts->equation, !question, layout.fontSize, layout.labelHeight,
                         *area);
    if (!usableScale(layout.scale)) {
        return;
    }

    // A negative addend has no counters.
    const std::int64_t red = std::max<std::int64_t>(a, 0);
    const std::int64_t blue = std::max<std::int64_t>(b, 0);
    addCounters(left, std::min(red, kMostLeftCounters), Color::redColor());
    addCounters(right, std::min(blue, kMostRightCounters), Color::blueColor());

    if (!question) {
        // As many blue counters as the left frame has room for move over, from the right frame's end;
        // with ten or more red counters there is no room and none moves.
        const std::int64_t moves = std::max<std::int64_t>(std::min(blue, 10 - std::min<std::int64_t>(red, 10)), 0);
        const bool countingOn = kind == TenFrameStrategy::countOn;
        for (std::int64_t j = 0; j < moves; ++j) {
            // Taken from the back, so the right frame's first counters keep their cells.
            counter moved = right.counters.back();
            right.counters.pop_back();
            if (countingOn) {
                // Example a = 8: the moved counters read 9 and 10. A counter moves only when red
                // is below 10, so these numbers stay small.
                moved.counterNumber = counting::decimal(algebra::checkedAdd(red, j + 1));
            }
            left.counters.push_back(std::move(moved));
        }
        // The counters left behind count on from where the moved ones stopped: 11, 12, … whenever
        // the left frame was filled to ten.
        if (countingOn) {
            for (std::size_t i = 0; i < right.counters.size(); ++i) {
                right.counters[i].counterNumber =
                    counting::decimal(algebra::checkedAdd(red + moves, static_cast<std::int64_t>(i) + 1));
            }
        }
    }

    // The frames are centred on the area's middle: with y growing downward, their bottom lies half
    // a scaled frame height below H / 2.
    const double frameBottom = H / 2 + left.emptyFrame.height() * layout.scale / 2;
    // Three equal gaps, left of, between and right of the frames. Example: W = 600 and a scaled
    // frame width of 150 give gap 100, frames at x = 100 and 350.
    const double gap = (W - 2 * F * layout.scale) / 3;
    left.draw(context, gap, frameBottom, layout.scale);
    right.draw(context, 2 * gap + F * layout.scale, frameBottom, layout.scale);
}

} // namespace diagrams
