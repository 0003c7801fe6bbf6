// Brick towers and the four doubles drawings, read back from a recording context in the
// fixed-metrics font (digits and most letters 0.5·s wide, a space and "l" 0.25·s, any non-ASCII
// character 1·s; line height 1.25·s). The label sample "double 66 plus 99" is 7.25·s wide, so it
// keeps 40 points in any width from 290 up, with a label height of 50.

#include "diagrams/BrickTowers.h"

#include "display/drawing/TextFitting.h"
#include "platform/graphics/CairoContext.h"
#include "platform/graphics/CurrentContext.h"
#include "platform/graphics/RecordingContext.h"
#include "platform/text/TextBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace diagrams {
namespace {

using platform::Color;
using platform::FontFamily;
using platform::PathDrawingMode;
using platform::Point;
using platform::RecordedPath;
using platform::RecordedText;
using platform::RecordingContext;

const std::string kMushroom = "🍄";
const std::string kCactus = "🌵";
const std::string kHerb = "🌿";
const std::string kShamrock = "☘️";
const std::string kCross = "❌";

// The phone's screen.
constexpr double kW = 390;
constexpr double kH = 844;

class BrickTowersTest : public ::testing::Test {
protected:
    platform::ScopedTextBackend backend{platform::TextBackend::fixedMetrics};
    RecordingContext recording;
};

// One brick as the recording shows it: the square its outline was drawn inside, and its texts.
struct DrawnBrick {
    double left = 0;
    double bottom = 0;
    double side = 0;
    Color edge;
    Color fill;
    double edgeWidth = 0;
    std::string face;
    std::string faceOver;
};

// The picture of a doubles drawing: its bricks in drawing order and its two labels.
struct DoublesPicture {
    std::vector<DrawnBrick> bricks;
    std::vector<RecordedText> labels;
};

DoublesPicture read(const RecordingContext& recording) {
    DoublesPicture picture;
    for (const auto& operation : recording.operations()) {
        if (const auto* path = std::get_if<RecordedPath>(&operation)) {
            const Point start = path->path.points().front();
            const Point opposite = path->path.points()[2];
            const double e = path->lineWidth;
            picture.bricks.push_back(DrawnBrick{start.x - e / 2, start.y + e / 2,
                                                opposite.x + e / 2 - (start.x - e / 2), path->strokeColor,
                                                path->fillColor, e, "", ""});
        } else if (const auto* text = std::get_if<RecordedText>(&operation)) {
            if (text->font.family == FontFamily::named) {
                DrawnBrick& brick = picture.bricks.back();
                (brick.face.empty() ? brick.face : brick.faceOver) = text->text;
            } else {
                picture.labels.push_back(*text);
            }
        }
    }
    return picture;
}

// The bricks whose left edge is at x (to rounding), in drawing order.
std::vector<DrawnBrick> column(const std::vector<DrawnBrick>& bricks, double x) {
    std::vector<DrawnBrick> result;
    for (const auto& brick : bricks) {
        if (std::abs(brick.left - x) < 1e-6) {
            result.push_back(brick);
        }
    }
    return result;
}

// A stack of `count` light-grey bricks of side `side` standing on `bottom`, with the face, edged
// white and black in turn from the bottom.
void expectStack(const std::vector<DrawnBrick>& bricks, std::size_t count, double bottom, double side,
                 const std::string& face, const std::string& where) {
    ASSERT_EQ(bricks.size(), count) << where;
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(where + " brick " + std::to_string(i));
        EXPECT_NEAR(bricks[i].bottom, bottom - static_cast<double>(i) * side, 1e-6);
        EXPECT_NEAR(bricks[i].side, side, 1e-6);
        EXPECT_EQ(bricks[i].face, face);
        EXPECT_EQ(bricks[i].faceOver, "");
        EXPECT_EQ(bricks[i].edge, i % 2 == 0 ? Color::whiteColor() : Color::blackColor());
        EXPECT_EQ(bricks[i].fill, Color::lightGrayColor());
        EXPECT_EQ(bricks[i].edgeWidth, 4);
    }
}

// --- bricks and towers ------------------------------------------------------------------------

TEST_F(BrickTowersTest, ABrickIsAnOutlineInsideItsSquareWithItsFacesInWhite) {
    const box brick{60, 4, Color::blackColor(), Color::lightGrayColor(), kMushroom, kCross};
    brick.draw(recording, 100, 200, 0.5);
    ASSERT_EQ(recording.paths().size(), 1u);
    const RecordedPath outline = recording.paths()[0];
    // A 30-point square from (100, 170) to (130, 200), its outline 2 points inside with a 4-point line.
    EXPECT_EQ(outline.path.points(), (std::vector<Point>{{102, 198}, {128, 198}, {128, 172}, {102, 172}}));
    EXPECT_EQ(outline.path.elements().back().kind, platform::PathElement::Kind::closeSubpath);
    EXPECT_EQ(outline.mode, PathDrawingMode::fillStroke);
    EXPECT_EQ(outline.lineWidth, 4);
    EXPECT_EQ(outline.strokeColor, Color::blackColor());
    EXPECT_EQ(outline.fillColor, Color::lightGrayColor());

    // Both texts in the named face of 22.5 points: one character 22.5 wide, 28.125 high, drawn at
    // (x + s/2 − w/2, y − 1.5·s + t/2).
    const auto texts = recording.texts();
    ASSERT_EQ(texts.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(texts[i].font.family, FontFamily::named);
        EXPECT_EQ(texts[i].font.name, "ChalkDuster");
        EXPECT_EQ(texts[i].font.pointSize, 22.5);
        EXPECT_EQ(texts[i].foreground, Color::whiteColor());
        EXPECT_EQ(texts[i].point, (Point{100 + 15 - 11.25, 200 - 45 + 14.0625}));
    }
    EXPECT_EQ(texts[0].text, kMushroom);
    EXPECT_EQ(texts[1].text, kCross);
    // The brick leaves its colours and width in the context.
    EXPECT_EQ(recording.strokeColor(), Color::blackColor());
    EXPECT_EQ(recording.fillColor(), Color::lightGrayColor());
    EXPECT_EQ(recording.lineWidth(), 4);
}

TEST_F(BrickTowersTest, TheDefaultBrickIsRedEdgedBlackWithNoTexts) {
    const box brick;
    EXPECT_EQ(brick, (box{20, 3, Color::blackColor(), Color::redColor(), "", ""}));
    brick.draw(recording, 0, 20, 1);
    ASSERT_EQ(recording.paths().size(), 1u);
    EXPECT_TRUE(recording.texts().empty());
}

TEST_F(BrickTowersTest, ATowerOfNoBricksDrawsNothing) {
    drawTower(recording, tower{}, 10, 10, 1);
    EXPECT_TRUE(recording.operations().empty());
}

TEST_F(BrickTowersTest, EachBrickStandsOnTheOneBelowCentredOnTheBottomBrick) {
    tower bricks;
    bricks.bricks = {box{60, 4, Color::whiteColor(), Color::lightGrayColor(), "", ""},
                     box{40, 4, Color::blackColor(), Color::lightGrayColor(), "", ""},
                     box{60, 4, Color::whiteColor(), Color::lightGrayColor(), "", ""}};
    drawTower(recording, bricks, 100, 500, 1);
    const auto drawn = read(recording).bricks;
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].left, 100);
    EXPECT_EQ(drawn[0].bottom, 500);
    // The 40-unit brick starts 10 points to the right and stands 60 points up.
    EXPECT_EQ(drawn[1].left, 110);
    EXPECT_EQ(drawn[1].bottom, 440);
    EXPECT_EQ(drawn[1].side, 40);
    EXPECT_EQ(drawn[2].left, 100);
    EXPECT_EQ(drawn[2].bottom, 400);
}

TEST_F(BrickTowersTest, ABrickWithNoSideOrPlaceDrawsNothing) {
    const box brick{60, 4, Color::blackColor(), Color::redColor(), kHerb, ""};
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    for (const auto& [x, y, unit] : std::vector<std::tuple<double, double, double>>{
             {0, 0, 0}, {0, 0, -1}, {0, 0, nan}, {0, 0, inf}, {nan, 0, 1}, {0, inf, 1}}) {
        brick.draw(recording, x, y, unit);
    }
    EXPECT_TRUE(recording.operations().empty());
}

// --- layout -----------------------------------------------------------------------------------

TEST_F(BrickTowersTest, TheLabelFontShrinksBySteps) {
    // 7.25·f must be at most the width: 290 keeps 40; below, the least k with 7.25·40·0.95^k ≤ width.
    for (double width : {1000.0, 290.0, 289.0, 250.0, 200.0, 120.0}) {
        SCOPED_TRACE(width);
        const LayoutScale layout = doublesLayoutScale(6, 0.5, width, 1000);
        double expected = 40;
        while (7.25 * expected > width) {
            expected *= 0.95;
        }
        EXPECT_EQ(layout.fontSize, expected);
        if (expected < 40) {
            EXPECT_GT(7.25 * expected / 0.95, width); // the size before did not fit
        }
        EXPECT_EQ(layout.labelHeight, 1.25 * expected);
        EXPECT_EQ(tenFrameLayoutScale(250, width, 1000).fontSize, expected);
    }
}

TEST_F(BrickTowersTest, TheBrickSideIsTheHeightShareButNeverMoreThanASixthOfTheWidth) {
    // A width of 300 in a tall area: side 50.
    const LayoutScale tall = doublesLayoutScale(6, 0.5, 300, 2000);
    EXPECT_DOUBLE_EQ(tall.scale, 50.0 / 60.0);
    EXPECT_EQ(tall.fontSize, 40);
    // A short area: (400 − 3·50) / (4 + 0.5) = 55.5…, under 600 / 6.
    const LayoutScale shortArea = doublesLayoutScale(4, 0.5, 600, 400);
    EXPECT_DOUBLE_EQ(shortArea.scale, (400.0 - 150) / 4.5 / 60);
}

TEST_F(BrickTowersTest, TheFrameScaleNarrowsForTheWidthAndThenForTheHeight) {
    // 400 < 2·250 + 45: the frame narrows to (400 − 45) / 2 = 177.5; 2.5 of it fits 1000 − 150.
    EXPECT_DOUBLE_EQ(tenFrameLayoutScale(250, 400, 1000).scale, 177.5 / 250);
    // Then the height: (600 − 150) / 2.5 = 180 is still more than 177.5, so the width decides…
    EXPECT_DOUBLE_EQ(tenFrameLayoutScale(250, 400, 600).scale, 177.5 / 250);
    // …and a lower area decides by height: (500 − 150) / 2.5 = 140.
    EXPECT_DOUBLE_EQ(tenFrameLayoutScale(250, 400, 500).scale, 140.0 / 250);
    // Room enough keeps the nominal width.
    EXPECT_DOUBLE_EQ(tenFrameLayoutScale(250, 800, 2000).scale, 1);
}

TEST_F(BrickTowersTest, TheFontFittingEndsAtTheSmallestSizeWhateverTheWidth) {
    const double nan = std::nan("");
    for (double width : {0.0, -5.0, -std::numeric_limits<double>::infinity(), 1e-300}) {
        SCOPED_TRACE(width);
        EXPECT_EQ(doublesLayoutScale(6, 0.5, width, 800).fontSize, display::kMinimumFittedFontSize);
        EXPECT_EQ(tenFrameLayoutScale(250, width, 800).fontSize, display::kMinimumFittedFontSize);
    }
    // A width that is not a number compares false with every text width: nothing to shrink for.
    EXPECT_EQ(doublesLayoutScale(6, 0.5, nan, 800).fontSize, 40);
}

// --- the doubles drawings ---------------------------------------------------------------------

// The layout of the phone screen for n bricks: label 40 points, 50 high; the side is the least of
// (844 − 150) / (n + 0.5) and 390 / 6 = 65.
double phoneSide(std::int64_t n) {
    return std::min((kH - 150) / (static_cast<double>(n) + 0.5), kW / 6);
}

void expectLabels(const DoublesPicture& picture, const std::string& title, const std::string& equation,
                  double equationSize = 40) {
    ASSERT_EQ(picture.labels.size(), 2u);
    EXPECT_EQ(picture.labels[0].text, title);
    EXPECT_EQ(picture.labels[1].text, equation);
    EXPECT_EQ(picture.labels[0].font.family, FontFamily::system);
    EXPECT_EQ(picture.labels[0].font.weight, platform::FontWeight::medium);
    EXPECT_EQ(picture.labels[0].font.pointSize, 40);
    EXPECT_NEAR(picture.labels[1].font.pointSize, equationSize, 1e-9);
    EXPECT_EQ(picture.labels[0].foreground, Color::blackColor());
    // The title centred with its middle 0.75·50 from the top, the equation as far from the bottom.
    EXPECT_NEAR(picture.labels[0].point.x, (kW - picture.labels[0].size.width) / 2, 1e-9);
    EXPECT_NEAR(picture.labels[0].point.y + picture.labels[0].size.height / 2, 37.5, 1e-9);
    EXPECT_NEAR(picture.labels[1].point.x, (kW - picture.labels[1].size.width) / 2, 1e-9);
    EXPECT_NEAR(picture.labels[1].point.y + picture.labels[1].size.height / 2, kH - 37.5, 1e-9);
}

TEST_F(BrickTowersTest, DoubleSixWorkedStandsTwoTowersFourPointsApart) {
    drawDouble(recording, 6, false, kW, kH);
    const DoublesPicture picture = read(recording);
    expectLabels(picture, "double 6", "6 + 6 = 12");
    const double side = phoneSide(6);
    EXPECT_EQ(side, 65);
    const double bottom = kH / 2 + side * 3;
    ASSERT_EQ(picture.bricks.size(), 12u);
    expectStack(column(picture.bricks, kW / 2 - side - 2), 6, bottom, side, kMushroom, "left");
    expectStack(column(picture.bricks, kW / 2 + 2), 6, bottom, side, kCactus, "right");
}

TEST_F(BrickTowersTest, DoubleEightTakesTheFirstTwoFaces) {
    drawDouble(recording, 8, false, kW, kH);
    const DoublesPicture picture = read(recording);
    expectLabels(picture, "double 8", "8 + 8 = 16");
    const double side = phoneSide(8);
    const double bottom = kH / 2 + side * 4;
    expectStack(column(picture.bricks, kW / 2 - side - 2), 8, bottom, side, kHerb, "left");
    expectStack(column(picture.bricks, kW / 2 + 2), 8, bottom, side, kShamrock, "right");
}

TEST_F(BrickTowersTest, DoubleZeroHasOnlyItsTexts) {
    drawDouble(recording, 0, false, kW, kH);
    const DoublesPicture picture = read(recording);
    expectLabels(picture, "double 0", "0 + 0 = 0");
    EXPECT_TRUE(picture.bricks.empty());
}

TEST_F(BrickTowersTest, DoublePlusOneLiftsTheSeventhBrickAQuarterBrickAboveItsTower) {
    drawDoublePlusOne(recording, 7, false, kW, kH);
    const DoublesPicture picture = read(recording);
    expectLabels(picture, "double 6 plus 1", "7 + 6 = 6 + 1 + 6 = 13");
    const double side = phoneSide(7);
    const double bottom = kH / 2 + side * 3.5;
    const auto left = column(picture.bricks, kW / 2 - side - 2);
    ASSERT_EQ(left.size(), 7u);
    expectStack({left.begin(), left.begin() + 6}, 6, bottom, side, kCactus, "left");
    // The lifted brick is drawn after the left tower, before the right one, edged white as index 6.
    EXPECT_EQ(picture.bricks[6].face, kCactus);
    EXPECT_EQ(picture.bricks[6].edge, Color::whiteColor());
    EXPECT_NEAR(picture.bricks[6].bottom, bottom - 6 * side - side / 4, 1e-9);
    expectStack(column(picture.bricks, kW / 2 + 2), 6, bottom, side, kHerb, "right");
}

TEST_F(BrickTowersTest, DoubleMinusOneCrossesOutTheMissingBrick) {
    drawDoubleMinusOne(recording, 7, false, kW, kH);
    const DoublesPicture picture = read(recording);
    expectLabels(picture, "double 7 minus 1", "7 + 6 = 7 + 7 − 1 = 13");
    const double side = phoneSide(7);
    const double bottom = kH / 2 + side * 3.5;
    expectStack(column(picture.bricks, kW / 2 - side - 2), 7, bottom, side, kCactus, "left");
    const auto right = column(picture.bricks, kW / 2 + 2);
    ASSERT_EQ(right.size(), 7u);
    // Drawn first on the right: the "🌿" brick edged white (continuing the alternation), crossed out.
    EXPECT_EQ(right[0].face, kHerb);
    EXPECT_EQ(right[0].faceOver, kCross);
    EXPECT_EQ(right[0].edge, Color::whiteColor());
    EXPECT_NEAR(right[0].bottom, bottom - 6 * side - side / 4, 1e-9);
    expectStack({right.begin() + 1, right.end()}, 6, bottom, side, kHerb, "right");
}

TEST_F(BrickTowersTest, MakeADoubleMovesTheTopBrickOntoTheShorterTower) {
    drawMakeADouble(recording, 7, false, kW, kH);
    const DoublesPicture picture = read(recording);
    expectLabels(picture, "7 + 5 = double 6", "7 − 1 + 5 + 1 = 6 + 6");
    const double side = phoneSide(7);
    const double bottom = kH / 2 + side * 3.5;
    expectStack(column(picture.bricks, kW / 2 - side - 2), 6, bottom, side, kCactus, "left");
    const auto right = column(picture.bricks, kW / 2 + 2);
    ASSERT_EQ(right.size(), 6u);
    expectStack({right.begin(), right.begin() + 5}, 5, bottom, side, kHerb, "right");
    // Drawn last: the moved "🌵" brick, edged white, a quarter brick above the five.
    EXPECT_EQ(right[5].face, kCactus);
    EXPECT_EQ(right[5].edge, Color::whiteColor());
    EXPECT_NEAR(right[5].bottom, bottom - 5 * side - side / 4, 1e-9);
}

struct QuestionCase {
    void (*draw)(platform::GraphicsContext&, std::int64_t, bool, double, double);
    std::string title;
    std::string equation;
    std::size_t right;
};

TEST_F(BrickTowersTest, QuestionFormsStandTheTowersTwoBricksApart) {
    const std::vector<QuestionCase> cases = {
        {drawDouble, "double", "7 + 7", 7},
        {drawDoublePlusOne, "double plus 1", "7 + 6", 6},
        {drawDoubleMinusOne, "double minus 1", "7 + 6", 6},
        {drawMakeADouble, "make a double", "7 + 5", 5},
    };
    const double side = phoneSide(7);
    const double bottom = kH / 2 + side * 3.5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        recording.clear();
        c.draw(recording, 7, true, kW, kH);
        const DoublesPicture picture = read(recording);
        expectLabels(picture, c.title, c.equation);
        ASSERT_EQ(picture.bricks.size(), 7 + c.right);
        // The left tower spans W/2 − 2·side to W/2 − side, the right one W/2 + side to W/2 + 2·side.
        expectStack(column(picture.bricks, kW / 2 - 2 * side), 7, bottom, side, kCactus, "left");
        expectStack(column(picture.bricks, kW / 2 + side), c.right, bottom, side, kHerb, "right");
    }
}

TEST_F(BrickTowersTest, OnlyWorkedEquationsOfTheThreeStrategiesShrink) {
    // At a width of 300 the labels keep 40 points, and 95% of the width is 285. The worked
    // equation "7 + 6 = 6 + 1 + 6 = 13" is 8.5·40 = 340 wide: it shrinks to 40·0.95⁴ (8.5·f ≤ 285)
    // and stays centred; the title keeps 40.
    drawDoublePlusOne(recording, 7, false, 300, 900);
    auto labels = recording.texts();
    ASSERT_GE(labels.size(), 2u);
    const RecordedText& equation = [&]() -> const RecordedText& {
        for (const auto& t : labels) {
            if (t.text == "7 + 6 = 6 + 1 + 6 = 13") {
                return t;
            }
        }
        return labels.front();
    }();
    EXPECT_EQ(labels[0].font.pointSize, 40);
    EXPECT_DOUBLE_EQ(equation.font.pointSize, 40 * 0.95 * 0.95 * 0.95 * 0.95);
    EXPECT_DOUBLE_EQ(equation.point.x, (300 - equation.size.width) / 2);

    // Question forms and drawDouble never shrink, however wide the equation (the towers of so
    // large an n are left out).
    const std::int64_t huge = 100000000000000000;
    struct Case {
        void (*draw)(platform::GraphicsContext&, std::int64_t, bool, double, double);
        bool question;
    };
    for (const Case& c : {Case{drawDouble, false}, Case{drawDouble, true}, Case{drawDoublePlusOne, true},
                          Case{drawDoubleMinusOne, true}, Case{drawMakeADouble, true}}) {
        recording.clear();
        c.draw(recording, huge, c.question, 300, 900);
        const DoublesPicture picture = read(recording);
        ASSERT_EQ(picture.labels.size(), 2u);
        EXPECT_GT(picture.labels[1].size.width, 285);
        EXPECT_EQ(picture.labels[1].font.pointSize, 40);
        EXPECT_TRUE(picture.bricks.empty());
    }
}

TEST_F(BrickTowersTest, TitlesAreNeverShrunk) {
    // In an area 200 wide the sample sets the labels at 40·0.95⁸ = 26.5; "1000 + 998 = double 999"
    // is 10 times that, 265 wide: it keeps the size, drawn centred and running past both sides.
    drawMakeADouble(recording, 1000, false, 200, 900);
    const auto labels = read(recording).labels;
    ASSERT_EQ(labels.size(), 2u);
    const double size = labels[0].font.pointSize;
    EXPECT_EQ(labels[0].text, "1000 + 998 = double 999");
    EXPECT_EQ(size, doublesLayoutScale(1000, 0.5, 200, 900).fontSize);
    EXPECT_LT(labels[0].point.x, 0);
    EXPECT_DOUBLE_EQ(labels[0].point.x, (200 - labels[0].size.width) / 2);
    EXPECT_LT(labels[1].font.pointSize, size);
}

TEST_F(BrickTowersTest, AWideAreaIsLaidOutUpright) {
    drawDoubleMinusOne(recording, 5, false, kW, kH);
    const auto upright = recording.operations();
    recording.clear();
    drawDoubleMinusOne(recording, 5, false, kH, kW);
    EXPECT_EQ(recording.operations(), upright);
}

// Every integer in a text, in order.
std::vector<std::int64_t> numbersIn(const std::string& text) {
    std::vector<std::int64_t> result;
    std::int64_t current = 0;
    bool inNumber = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            current = current * 10 + (c - '0');
            inNumber = true;
        } else if (inNumber) {
            result.push_back(current);
            current = 0;
            inNumber = false;
        }
    }
    if (inNumber) {
        result.push_back(current);
    }
    return result;
}

// Over every n a phone shows, each drawing in each form shows as many bricks as its sum says: the
// towers hold the addends, the worked towers the strategy's rearrangement, and every number of the
// equation agrees with the bricks.
TEST_F(BrickTowersTest, EveryDrawingCountsWhatItsEquationSays) {
    for (std::int64_t n = 0; n <= 60; ++n) {
        for (bool question : {true, false}) {
            const std::string where = "n " + std::to_string(n) + (question ? " asked" : " worked");
            SCOPED_TRACE(where);
            const double side = phoneSide(n);
            const double leftX = question ? kW / 2 - 2 * side : kW / 2 - side - 2;
            const double rightX = question ? kW / 2 + side : kW / 2 + 2;
            const double bottom = kH / 2 + side * static_cast<double>(n) / 2;
            // Bricks standing in a tower, and the one floating a quarter brick above a tower.
            auto towers = [&](double x, std::size_t& standing, std::size_t& floating) {
                standing = floating = 0;
                std::vector<double> floatingLevels;
                for (const auto& brick : column(read(recording).bricks, x)) {
                    const double level = (bottom - brick.bottom) / side;
                    if (std::abs(level - std::round(level)) < 1e-6) {
                        EXPECT_NEAR(level, static_cast<double>(standing), 1e-6);
                        ++standing;
                    } else {
                        floatingLevels.push_back(level);
                        ++floating;
                    }
                }
                // A quarter brick above the top of its tower.
                for (double level : floatingLevels) {
                    EXPECT_NEAR(level, static_cast<double>(standing) + 0.25, 1e-6);
                }
            };
            std::size_t left = 0, leftFloat = 0, right = 0, rightFloat = 0;

            recording.clear();
            drawDouble(recording, n, question, kW, kH);
            towers(leftX, left, leftFloat);
            towers(rightX, right, rightFloat);
            auto eq = numbersIn(recording.texts()[1].text);
            EXPECT_EQ(left, static_cast<std::size_t>(n));
            EXPECT_EQ(right, static_cast<std::size_t>(n));
            EXPECT_EQ(static_cast<std::int64_t>(left), eq[0]);
            EXPECT_EQ(static_cast<std::int64_t>(right), eq[1]);
            if (!question) {
                EXPECT_EQ(static_cast<std::int64_t>(left + right), eq[2]);
            }

            if (n >= 1) {
                recording.clear();
                drawDoublePlusOne(recording, n, question, kW, kH);
                towers(leftX, left, leftFloat);
                towers(rightX, right, rightFloat);
                eq = numbersIn(recording.texts()[1].text);
                EXPECT_EQ(static_cast<std::int64_t>(left + leftFloat), eq[0]);
                EXPECT_EQ(static_cast<std::int64_t>(right), eq[1]);
                EXPECT_EQ(eq[0], eq[1] + 1);
                if (!question) {
                    // n + (n − 1) = (n − 1) + 1 + (n − 1): the standing towers are the double.
                    EXPECT_EQ(leftFloat, 1u);
                    EXPECT_EQ(left, right);
                    EXPECT_EQ(static_cast<std::int64_t>(left), eq[2]);
                    EXPECT_EQ(static_cast<std::int64_t>(right), eq[4]);
                    EXPECT_EQ(static_cast<std::int64_t>(left + leftFloat + right), eq[5]);
                }
            }

            if (n >= (question ? 1 : 2)) {
                recording.clear();
                drawDoubleMinusOne(recording, n, question, kW, kH);
                towers(leftX, left, leftFloat);
                towers(rightX, right, rightFloat);
                eq = numbersIn(recording.texts()[1].text);
                EXPECT_EQ(static_cast<std::int64_t>(left), eq[0]);
                EXPECT_EQ(static_cast<std::int64_t>(right), eq[1]);
                if (!question) {
                    // n + (n − 1) = n + n − 1: the crossed-out brick completes the double.
                    EXPECT_EQ(rightFloat, 1u);
                    EXPECT_EQ(right + rightFloat, left);
                    EXPECT_EQ(static_cast<std::int64_t>(left), eq[2]);
                    EXPECT_EQ(static_cast<std::int64_t>(right + rightFloat), eq[3]);
                    EXPECT_EQ(static_cast<std::int64_t>(left + right), eq[5]);
                }
            }

            if (n >= 2) {
                recording.clear();
                drawMakeADouble(recording, n, question, kW, kH);
                towers(leftX, left, leftFloat);
                towers(rightX, right, rightFloat);
                eq = numbersIn(recording.texts()[1].text);
                if (question) {
                    EXPECT_EQ(static_cast<std::int64_t>(left), eq[0]);
                    EXPECT_EQ(static_cast<std::int64_t>(right), eq[1]);
                } else {
                    // n + (n − 2) = (n − 1) + (n − 1): the moved brick evens the towers.
                    EXPECT_EQ(rightFloat, 1u);
                    EXPECT_EQ(left, right + rightFloat);
                    EXPECT_EQ(static_cast<std::int64_t>(left), eq[4]);
                    EXPECT_EQ(static_cast<std::int64_t>(right + rightFloat), eq[5]);
                    EXPECT_EQ(static_cast<std::int64_t>(left + right + rightFloat), eq[0] + eq[2]);
                }
            }
        }
    }
}

TEST_F(BrickTowersTest, InputsOutsideTheLimitsReturnPromptly) {
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::string name;
        void (*draw)(platform::GraphicsContext&, std::int64_t, bool, double, double);
        std::int64_t n;
        bool question;
        double width;
        double height;
        bool drawsTexts; // only the texts: towers too tall or no room for bricks
    };
    const std::vector<Case> cases = {
        {"width zero", drawDouble, 6, false, 0, kH, false},
        {"width negative", drawDoublePlusOne, 6, false, -390, kH, false},
        {"width NaN", drawDoubleMinusOne, 6, false, nan, kH, false},
        {"width infinite", drawMakeADouble, 6, false, inf, kH, false},
        {"height zero", drawDouble, 6, true, kW, 0, false},
        {"height NaN", drawDouble, 6, true, kW, nan, false},
        {"height negative infinite", drawDouble, 6, true, kW, -inf, false},
        {"double below 0", drawDouble, -1, false, kW, kH, false},
        {"plus one below 1", drawDoublePlusOne, 0, true, kW, kH, false},
        {"minus one worked below 2", drawDoubleMinusOne, 1, false, kW, kH, false},
        {"make a double below 2", drawMakeADouble, 1, true, kW, kH, false},
        {"most negative n", drawMakeADouble, std::numeric_limits<std::int64_t>::min(), false, kW, kH, false},
        {"double past 64 bits", drawDouble, max / 2 + 1, false, kW, kH, false},
        {"largest n whose double fits", drawDoublePlusOne, max / 2, false, kW, kH, true},
        {"towers too tall", drawDouble, kTallestTower + 1, true, kW, kH, true},
        {"no room under the labels", drawDouble, 6, false, 2, 3, true},
        {"a sliver of an area", drawDoubleMinusOne, 6, false, 1e-300, 1e-300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recording.clear();
        const auto start = std::chrono::steady_clock::now();
        c.draw(recording, c.n, c.question, c.width, c.height);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_TRUE(recording.paths().empty());
        EXPECT_EQ(recording.texts().size(), c.drawsTexts ? 2u : 0u);
    }
    // The tallest tower shown is still drawn brick by brick.
    recording.clear();
    drawDouble(recording, kTallestTower, true, kW, kH);
    EXPECT_EQ(recording.paths().size(), 2 * static_cast<std::size_t>(kTallestTower));
}

TEST_F(BrickTowersTest, TheDrawingMakesItsContextCurrentOnlyForTheCall) {
    ASSERT_EQ(platform::currentContext(), nullptr);
    drawDouble(recording, 3, false, kW, kH);
    EXPECT_EQ(platform::currentContext(), nullptr);
    EXPECT_EQ(read(recording).bricks.size(), 6u);
    EXPECT_EQ(read(recording).labels.size(), 2u);
}

} // namespace
} // namespace diagrams

// --- drawn with the real fonts ----------------------------------------------------------------

namespace diagrams {
namespace {

// Whether a pixel has a colour of its own (not white, grey or black): the emoji faces do.
bool isColourful(const Color& c) {
    return c.alpha > 0.5 && std::max({c.red, c.green, c.blue}) - std::min({c.red, c.green, c.blue}) > 0.25;
}

// Every doubles drawing in both forms at the phone's size, written as PNG under the build folder
// for a person to look at; the bricks are light grey and their faces in colour.
TEST(BrickTowersPictures, EveryDrawingInBothFormsWithTheRealFonts) {
    struct Drawing {
        std::string name;
        void (*draw)(platform::GraphicsContext&, std::int64_t, bool, double, double);
        std::int64_t n;
    };
    const std::filesystem::path folder = std::filesystem::path(ZAVONTILE_BINARY_DIR) / "diagrams";
    std::filesystem::create_directories(folder);
    for (const Drawing& d :
         {Drawing{"double", drawDouble, 6}, Drawing{"double-plus-one", drawDoublePlusOne, 7},
          Drawing{"double-minus-one", drawDoubleMinusOne, 7}, Drawing{"make-a-double", drawMakeADouble, 7}}) {
        for (bool question : {true, false}) {
            SCOPED_TRACE(d.name + (question ? " asked" : " worked"));
            platform::ImageSurface image({kW, kH}, 2);
            image.context().setFillColor(Color::whiteColor());
            image.context().fillRect({0, 0, kW, kH});
            d.draw(image.context(), d.n, question, kW, kH);
            const std::string file = d.name + (question ? "-question" : "-worked") + ".png";
            ASSERT_TRUE(image.writePNG((folder / file).string()));

            // The bottom brick of the left tower: grey inside its outline, its face in colour.
            const double side = doublesLayoutScale(d.n, 0.5, kW, kH).scale * 60;
            const double left = question ? kW / 2 - 2 * side : kW / 2 - side - 2;
            const double bottom = kH / 2 + side * static_cast<double>(d.n) / 2;
            const Color inside =
                image.pixel(static_cast<int>(2 * (left + 6)), static_cast<int>(2 * (bottom - 6)));
            EXPECT_NEAR(inside.red, 2.0 / 3.0, 0.01);
            EXPECT_EQ(inside.red, inside.blue);
            int colourful = 0;
            for (int y = static_cast<int>(2 * (bottom - side)); y < static_cast<int>(2 * bottom); ++y) {
                for (int x = static_cast<int>(2 * left); x < static_cast<int>(2 * (left + side)); ++x) {
                    colourful += isColourful(image.pixel(x, y)) ? 1 : 0;
                }
            }
            EXPECT_GT(colourful, 100);
        }
    }
}

// --- the layout of the doubles drawings ------------------------------------------------------

// The label bands: the title's box centred 0.75 label heights below the top, the equation's as far
// above the bottom.
struct Bands {
    double titleBottom;
    double equationTop;
};

Bands bandsOf(const DoublesLayout& layout) {
    const double h = layout.scale.labelHeight;
    return {0.75 * h + h / 2, layout.area.height - 0.75 * h - h / 2};
}

TEST_F(BrickTowersTest, DoublesLayoutsKeepTheTowersApartAndBetweenTheLabels) {
    struct Kind {
        Doubles kind;
        std::size_t removed;
    };
    const Kind kinds[] = {
        {Doubles::double_, 0}, {Doubles::plusOne, 1}, {Doubles::minusOne, 1}, {Doubles::makeADouble, 2}};
    struct Area {
        std::int64_t n;
        double width, height;
    };
    const Area areas[] = {{2, kW, kH},   {3, kW, kH},  {9, kH, kW},
                          {5, 120, 700}, {40, kW, kH}, {kTallestTower, kW, kH}};
    for (const Kind& k : kinds) {
        for (const Area& a : areas) {
            for (const bool question : {true, false}) {
                SCOPED_TRACE(std::to_string(static_cast<int>(k.kind)) + " n " + std::to_string(a.n) +
                             (question ? " asked" : " worked") + " in " + std::to_string(a.width));
                const std::optional<DoublesLayout> layout =
                    doublesLayout(k.kind, a.n, question, a.width, a.height);
                ASSERT_TRUE(layout.has_value());
                const double W = layout->area.width;
                const double H = layout->area.height;
                EXPECT_EQ(W, std::min(a.width, a.height));
                const double side = 60 * layout->scale.scale;
                const bool floats = !question && k.kind != Doubles::double_;
                ASSERT_EQ(layout->towers.size(), floats ? 3u : 2u);

                const PlacedTower& first = layout->towers[0];
                const PlacedTower& second = layout->towers[k.kind == Doubles::makeADouble ? 1
                                                           : floats                       ? 2
                                                                                          : 1];
                const bool lifts = floats && k.kind != Doubles::minusOne;
                EXPECT_EQ(first.bricks.bricks.size(), static_cast<std::size_t>(a.n) - (lifts ? 1 : 0));
                EXPECT_EQ(second.bricks.bricks.size(), static_cast<std::size_t>(a.n) - k.removed);
                // One line under both towers; the full tower of n bricks centred on the middle.
                EXPECT_EQ(first.bottom, second.bottom);
                EXPECT_NEAR(first.bottom - static_cast<double>(a.n) * side / 2, H / 2, 1e-9);
                // Side by side, two bricks apart when asked, 4 points apart when worked, centred.
                EXPECT_NEAR(second.x - (first.x + side), question ? 2 * side : 4, 1e-9);
                EXPECT_NEAR(first.x + second.x + side, W, 1e-9);

                const Bands bands = bandsOf(*layout);
                for (const PlacedTower& placed : layout->towers) {
                    const double top =
                        placed.bottom - static_cast<double>(placed.bricks.bricks.size()) * side;
                    EXPECT_GE(placed.x, 0);
                    EXPECT_LE(placed.x + side, W);
                    EXPECT_GE(top, bands.titleBottom - 1e-9);
                    EXPECT_LE(placed.bottom, bands.equationTop + 1e-9);
                }
                if (floats) {
                    // The odd brick floats a quarter brick over the tower at its place.
                    const PlacedTower& odd = layout->towers[k.kind == Doubles::makeADouble ? 2 : 1];
                    ASSERT_EQ(odd.bricks.bricks.size(), 1u);
                    const PlacedTower& under = odd.x == first.x ? first : second;
                    EXPECT_EQ(odd.x, under.x);
                    const double underTop =
                        under.bottom - static_cast<double>(under.bricks.bricks.size()) * side;
                    EXPECT_NEAR(odd.bottom, underTop - side / 4, 1e-9);
                    EXPECT_EQ(odd.bricks.bricks[0].faceOver, k.kind == Doubles::minusOne ? kCross : "");
                }
            }
        }
    }
}

TEST_F(BrickTowersTest, DoublesLayoutsLeaveOutWhatCannotBeDrawn) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        Doubles kind;
        std::int64_t n;
        bool question;
        double width, height;
        bool laidOut, bricks;
    } cases[] = {
        {Doubles::double_, 0, true, kW, kH, true, false},
        {Doubles::double_, -1, true, kW, kH, false, false},
        {Doubles::plusOne, 0, true, kW, kH, false, false},
        {Doubles::minusOne, 1, false, kW, kH, false, false},
        {Doubles::makeADouble, 1, true, kW, kH, false, false},
        {Doubles::double_, 3, true, 0, kH, false, false},
        {Doubles::double_, 3, true, kW, nan, false, false},
        {Doubles::double_, std::numeric_limits<std::int64_t>::max() / 2 + 1, true, kW, kH, false, false},
        {Doubles::double_, kTallestTower + 1, false, kW, kH, true, false},
        {Doubles::double_, 3, false, 2, 2, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("n " + std::to_string(c.n) + " in " + std::to_string(c.width) + " × " +
                     std::to_string(c.height));
        const std::optional<DoublesLayout> layout = doublesLayout(c.kind, c.n, c.question, c.width, c.height);
        ASSERT_EQ(layout.has_value(), c.laidOut);
        if (layout) {
            std::size_t bricks = 0;
            for (const PlacedTower& placed : layout->towers)
                bricks += placed.bricks.bricks.size();
            EXPECT_EQ(bricks > 0, c.bricks);
            EXPECT_FALSE(layout->title.empty());
        }
    }
}

} // namespace
} // namespace diagrams
