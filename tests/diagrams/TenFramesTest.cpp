// Ten-frames, counters and the make-a-ten drawing, read back from a recording context in the
// fixed-metrics font (digits 0.5·s wide, line height 1.25·s). On the phone's screen (390 × 844)
// the labels keep 40 points and are 50 high; the frames narrow to (390 − 45) / 2 = 172.5 points,
// scale 0.69, with gaps of 15: the left frame at x = 15, the right one at x = 202.5.

#include "diagrams/TenFrames.h"

#include "diagrams/BrickTowers.h"
#include "platform/graphics/CairoContext.h"
#include "platform/graphics/CurrentContext.h"
#include "platform/graphics/RecordingContext.h"
#include "platform/text/TextBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace diagrams {
namespace {

using platform::Color;
using platform::PathDrawingMode;
using platform::PathElement;
using platform::Point;
using platform::RecordedPath;
using platform::RecordedText;
using platform::RecordingContext;

constexpr double kW = 390;
constexpr double kH = 844;
constexpr double kScale = 172.5 / 250;
constexpr double kLeftX = 15;
constexpr double kRightX = 202.5;
const double kFrameBottom = kH / 2 + 617.5 * kScale / 2;

class TenFramesTest : public ::testing::Test {
protected:
    platform::ScopedTextBackend backend{platform::TextBackend::fixedMetrics};
    RecordingContext recording;
};

// --- frames -----------------------------------------------------------------------------------

TEST_F(TenFramesTest, TheDefaultFrameAndItsSettersSolvingForTheWidth) {
    frame f;
    EXPECT_EQ(f.frameWidth, 250);
    EXPECT_EQ(f.frameColor, Color::cyanColor());
    EXPECT_EQ(f.frameEdgeWidth, 5);
    EXPECT_EQ(f.frameEdgeColor, Color::whiteColor());
    // Cell side (250 − 15) / 2 = 117.5.
    EXPECT_EQ(f.height(), 617.5);
    EXPECT_DOUBLE_EQ(f.counterSize(), 587.5 / 6);

    f.setHeight(317.5); // five cells of 57.5 and six edges
    EXPECT_DOUBLE_EQ(f.frameWidth, 130);
    EXPECT_DOUBLE_EQ(f.height(), 317.5);
    f.setCounterSize(50); // a cell of 60
    EXPECT_DOUBLE_EQ(f.frameWidth, 135);
    EXPECT_DOUBLE_EQ(f.counterSize(), 50);

    const filledFrame empty;
    EXPECT_EQ(empty.emptyFrame, frame{});
    EXPECT_TRUE(empty.counters.empty());
}

TEST_F(TenFramesTest, AFrameIsOnePathOfBorderColumnAndRowLines) {
    // Scale 1: W = 250, cell 117.5, H = 617.5; drawn at (10, 700).
    frame().draw(recording, 10, 700, 1);
    ASSERT_EQ(recording.paths().size(), 1u);
    const RecordedPath path = recording.paths()[0];
    EXPECT_EQ(path.mode, PathDrawingMode::fillStroke);
    EXPECT_EQ(path.lineWidth, 5);
    EXPECT_EQ(path.strokeColor, Color::whiteColor());
    EXPECT_EQ(path.fillColor, Color::cyanColor());
    std::vector<Point> expected = {{15, 697.5}, {257.5, 697.5}, {257.5, 85}, {12.5, 85},
                                   {12.5, 700}, {135, 695},     {135, 87.5}};
    for (int i = 1; i <= 4; ++i) {
        const double y = 700 - (i * 122.5 + 2.5);
        expected.push_back({15, y});
        expected.push_back({255, y});
    }
    EXPECT_EQ(path.path.points(), expected);
    // The border stays open; the inner lines are subpaths of their own.
    using Kind = PathElement::Kind;
    std::vector<Kind> kinds;
    for (const auto& element : path.path.elements()) {
        kinds.push_back(element.kind);
    }
    EXPECT_EQ(kinds,
              (std::vector<Kind>{Kind::moveTo, Kind::lineTo, Kind::lineTo, Kind::lineTo, Kind::lineTo,
                                 Kind::moveTo, Kind::lineTo, Kind::moveTo, Kind::lineTo, Kind::moveTo,
                                 Kind::lineTo, Kind::moveTo, Kind::lineTo, Kind::moveTo, Kind::lineTo}));

    // Cell centres lie between the lines: column 0 at x + e + c/2, rows from the bottom.
    const frame f;
    EXPECT_EQ(f.cellCentre(0, 0, 10, 700, 1), (Point{73.75, 636.25}));
    EXPECT_EQ(f.cellCentre(1, 0, 10, 700, 1), (Point{196.25, 636.25}));
    EXPECT_EQ(f.cellCentre(1, 4, 10, 700, 1), (Point{196.25, 636.25 - 4 * 122.5}));
}

TEST_F(TenFramesTest, AFrameFillsItsLeftColumnThenItsRightAndShowsNoMoreThanTen) {
    filledFrame filled;
    for (int i = 0; i < 12; ++i) {
        filled.counters.emplace_back(50, Color::redColor(), Color::blackColor(), std::to_string(i),
                                     Color::whiteColor());
    }
    filled.draw(recording, 0, 700, 1);
    const auto paths = recording.paths();
    ASSERT_EQ(paths.size(), 11u); // the frame and ten counters
    const auto texts = recording.texts();
    ASSERT_EQ(texts.size(), 10u);
    // Drawn a row at a time: the left cell, then the right one.
    const frame f;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 2; ++column) {
            const std::size_t drawn = 1 + static_cast<std::size_t>(2 * row + column);
            const int index = row + 5 * column;
            EXPECT_EQ(paths[drawn].path.elements()[0].points[0], f.cellCentre(column, row, 0, 700, 1));
            EXPECT_EQ(texts[drawn - 1].text, std::to_string(index));
        }
    }
}

// --- counters ---------------------------------------------------------------------------------

TEST_F(TenFramesTest, ACounterIsACircleInsideItsDiameterWithItsNumberCentred) {
    const counter c(80, Color::blueColor(), Color::blackColor(), "12", Color::whiteColor());
    EXPECT_EQ(c.counterEdgeWidth, 3);
    c.draw(recording, 100, 200, 0.5);
    ASSERT_EQ(recording.paths().size(), 1u);
    const RecordedPath circle = recording.paths()[0];
    ASSERT_EQ(circle.path.elements().size(), 1u);
    const PathElement arc = circle.path.elements()[0];
    EXPECT_EQ(arc.kind, PathElement::Kind::arc);
    EXPECT_EQ(arc.points[0], (Point{100, 200}));
    EXPECT_EQ(arc.radius, 20 - 1.5);
    EXPECT_EQ(arc.startAngle, 0);
    EXPECT_EQ(arc.endAngle, 2 * std::numbers::pi);
    EXPECT_TRUE(arc.clockwise);
    EXPECT_EQ(circle.mode, PathDrawingMode::fillStroke);
    EXPECT_EQ(circle.lineWidth, 3);
    EXPECT_EQ(circle.fillColor, Color::blueColor());
    EXPECT_EQ(circle.strokeColor, Color::blackColor());

    // D = 40: "12" at 30 points is 30 wide, exactly 0.75·D, so it keeps 30 and is centred.
    ASSERT_EQ(recording.texts().size(), 1u);
    const RecordedText number = recording.texts()[0];
    EXPECT_EQ(number.text, "12");
    EXPECT_EQ(number.font.pointSize, 30);
    EXPECT_EQ(number.font.weight, platform::FontWeight::medium);
    EXPECT_EQ(number.foreground, Color::whiteColor());
    EXPECT_EQ(number.point, (Point{85, 200 - 18.75}));
}

TEST_F(TenFramesTest, ANumberTooWideForItsCounterShrinksBySteps) {
    // "1234" is 2·f wide: at most 30 needs 30·0.95^k ≤ 15, first at k = 14.
    counter(40, Color::redColor(), Color::blackColor(), "1234", Color::whiteColor()).draw(recording, 0, 0, 1);
    ASSERT_EQ(recording.texts().size(), 1u);
    double expected = 30;
    while (2 * expected > 30) {
        expected *= 0.95;
    }
    EXPECT_EQ(recording.texts()[0].font.pointSize, expected);
    EXPECT_DOUBLE_EQ(recording.texts()[0].point.x, -expected);
}

TEST_F(TenFramesTest, ACounterWithoutAPositiveRadiusDrawsNothing) {
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    for (const auto& [diameter, scale] : std::vector<std::pair<double, double>>{
             {3, 1}, {0, 1}, {-40, 1}, {40, 0}, {40, -1}, {nan, 1}, {40, nan}, {inf, 1}}) {
        counter(diameter, Color::redColor(), Color::blackColor(), "7", Color::whiteColor())
            .draw(recording, 10, 10, scale);
    }
    EXPECT_TRUE(recording.operations().empty());
    // A counter just large enough is drawn, its number at the smallest size.
    counter(3.0001, Color::redColor(), Color::blackColor(), "1000000", Color::whiteColor())
        .draw(recording, 0, 0, 1);
    EXPECT_EQ(recording.paths().size(), 1u);
    ASSERT_EQ(recording.texts().size(), 1u);
    EXPECT_EQ(recording.texts()[0].font.pointSize, 1);
}

// --- the strategy drawing ---------------------------------------------------------------------

// One counter as drawn: its frame (0 left, 1 right), its cell, its fill and its number.
struct DrawnCounter {
    int frame = 0;
    int column = 0;
    int row = 0;
    Color fill;
    std::string number;
};

struct TenFramePicture {
    std::vector<DrawnCounter> counters;
    std::vector<RecordedText> labels;
    int frames = 0;
};

// Reads the drawing back, finding each counter's cell from its centre.
TenFramePicture read(const RecordingContext& recording, double scale = kScale, double leftX = kLeftX,
                     double rightX = kRightX, double bottom = kFrameBottom) {
    TenFramePicture picture;
    const frame f;
    for (const auto& operation : recording.operations()) {
        if (const auto* path = std::get_if<RecordedPath>(&operation)) {
            if (path->path.elements()[0].kind != PathElement::Kind::arc) {
                ++picture.frames;
                continue;
            }
            const Point centre = path->path.elements()[0].points[0];
            bool found = false;
            for (int side = 0; side < 2 && !found; ++side) {
                for (int column = 0; column < 2 && !found; ++column) {
                    for (int row = 0; row < 5 && !found; ++row) {
                        const Point cell =
                            f.cellCentre(column, row, side == 0 ? leftX : rightX, bottom, scale);
                        if (std::abs(cell.x - centre.x) < 1e-6 && std::abs(cell.y - centre.y) < 1e-6) {
                            picture.counters.push_back({side, column, row, path->fillColor, ""});
                            found = true;
                        }
                    }
                }
            }
            EXPECT_TRUE(found) << "a counter outside every cell at " << centre.x << ", " << centre.y;
            EXPECT_NEAR(path->path.elements()[0].radius, f.counterSize() * scale / 2 - 1.5, 1e-9);
            EXPECT_EQ(path->strokeColor, Color::blackColor());
        } else if (const auto* text = std::get_if<RecordedText>(&operation)) {
            if (text->foreground == Color::whiteColor()) {
                EXPECT_FALSE(picture.counters.empty());
                picture.counters.back().number = text->text;
            } else {
                picture.labels.push_back(*text);
            }
        }
    }
    return picture;
}

// "frame:column,row:colour:number" for each counter, in drawing order.
std::vector<std::string> describe(const TenFramePicture& picture) {
    std::vector<std::string> result;
    for (const auto& c : picture.counters) {
        result.push_back(std::to_string(c.frame) + ":" + std::to_string(c.column) + "," +
                         std::to_string(c.row) + ":" +
                         (c.fill == Color::redColor()    ? "red"
                          : c.fill == Color::blueColor() ? "blue"
                                                         : "?") +
                         ":" + c.number);
    }
    return result;
}

void expectLabels(const TenFramePicture& picture, const std::string& title, const std::string& equation) {
    ASSERT_EQ(picture.labels.size(), 2u);
    EXPECT_EQ(picture.labels[0].text, title);
    EXPECT_EQ(picture.labels[1].text, equation);
    for (const auto& label : picture.labels) {
        EXPECT_EQ(label.font.family, platform::FontFamily::system);
        EXPECT_EQ(label.font.weight, platform::FontWeight::medium);
        EXPECT_EQ(label.foreground, Color::blackColor());
        EXPECT_NEAR(label.point.x, (kW - label.size.width) / 2, 1e-9);
    }
    EXPECT_NEAR(picture.labels[0].point.y + picture.labels[0].size.height / 2, 37.5, 1e-9);
    EXPECT_NEAR(picture.labels[1].point.y + picture.labels[1].size.height / 2, kH - 37.5, 1e-9);
}

TEST_F(TenFramesTest, CountOnEightAndFiveWorkedNumbersTheBlueCountersOnFromEight) {
    drawTenFrameStrategy(recording, 8, 5, false, "count on", kW, kH);
    const TenFramePicture picture = read(recording);
    expectLabels(picture, "count from 8", "8 + 5 = 13 ");
    EXPECT_EQ(picture.frames, 2);
    EXPECT_EQ(describe(picture),
              (std::vector<std::string>{
                  // The left frame, row by row: eight red counters, then 9 and 10 at the top right.
                  "0:0,0:red:", "0:1,0:red:", "0:0,1:red:", "0:1,1:red:", "0:0,2:red:", "0:1,2:red:",
                  "0:0,3:red:", "0:1,3:blue:9", "0:0,4:red:", "0:1,4:blue:10",
                  // The right frame: 11, 12 and 13 up its left column.
                  "1:0,0:blue:11", "1:0,1:blue:12", "1:0,2:blue:13"}));
}

TEST_F(TenFramesTest, CombineToTenMovesEveryBlueCounterAndNumbersNone) {
    drawTenFrameStrategy(recording, 6, 4, false, "combine to ten", kW, kH);
    const TenFramePicture picture = read(recording);
    expectLabels(picture, "combine them", "6 + 4 = 10 ");
    std::size_t left = 0;
    for (const auto& c : picture.counters) {
        EXPECT_EQ(c.frame, 0);
        EXPECT_EQ(c.number, "");
        left += c.frame == 0 ? 1 : 0;
    }
    EXPECT_EQ(left, 10u);
}

TEST_F(TenFramesTest, MakeATenOfSevenAndSixMovesThree) {
    drawTenFrameStrategy(recording, 7, 6, false, "make a ten", kW, kH);
    const TenFramePicture picture = read(recording);
    expectLabels(picture, "make that ten", "7 + 6 = 10 + 3 = 13");
    // Seven red counters, then three blue ones at the top of the left frame's right column.
    EXPECT_EQ(describe(picture),
              (std::vector<std::string>{"0:0,0:red:", "0:1,0:red:", "0:0,1:red:", "0:1,1:red:", "0:0,2:red:",
                                        "0:1,2:blue:", "0:0,3:red:", "0:1,3:blue:", "0:0,4:red:",
                                        "0:1,4:blue:", "1:0,0:blue:", "1:0,1:blue:", "1:0,2:blue:"}));
}

TEST_F(TenFramesTest, AMakeATenSummingToTenEndsAtTen) {
    drawTenFrameStrategy(recording, 3, 7, false, "make a ten", kW, kH);
    expectLabels(read(recording), "make that ten", "3 + 7 = 10");
}

TEST_F(TenFramesTest, QuestionFormsLeaveTheCountersWhereTheyStart) {
    for (const std::string strategy : {"count on", "combine to ten", "make a ten"}) {
        SCOPED_TRACE(strategy);
        recording.clear();
        drawTenFrameStrategy(recording, 8, 5, true, strategy, kW, kH);
        const TenFramePicture picture = read(recording);
        expectLabels(picture, strategy, "8 + 5");
        ASSERT_EQ(picture.counters.size(), 13u);
        for (const auto& c : picture.counters) {
            EXPECT_EQ(c.fill, c.frame == 0 ? Color::redColor() : Color::blueColor());
            EXPECT_EQ(c.number, "");
        }
    }
}

TEST_F(TenFramesTest, OnlyWorkedEquationsShrink) {
    // In a 300-wide area the labels keep 40 (the sample is 290 wide) and 95% of the width is 285.
    const std::int64_t big = 1000000000000;
    drawTenFrameStrategy(recording, big, big, true, "count on", 300, 900);
    ASSERT_EQ(recording.texts().size(), 2u); // none of the counters moved is numbered
    EXPECT_GT(recording.texts()[1].size.width, 285);
    EXPECT_EQ(recording.texts()[1].font.pointSize, 40);

    recording.clear();
    drawTenFrameStrategy(recording, big, big, false, "count on", 300, 900);
    const auto labels = recording.texts();
    const RecordedText& title = labels[0];
    const RecordedText& equation = labels[1];
    EXPECT_EQ(title.text, "count from 1000000000000");
    EXPECT_EQ(title.font.pointSize, 40);
    EXPECT_EQ(equation.text, "1000000000000 + 1000000000000 = 2000000000000 ");
    EXPECT_LE(equation.size.width, 285);
    EXPECT_GT(equation.size.width / 0.95, 285);
    EXPECT_DOUBLE_EQ(equation.point.x, (300 - equation.size.width) / 2);
}

TEST_F(TenFramesTest, AnUnknownStrategyDrawsTheFramesWithoutTexts) {
    drawTenFrameStrategy(recording, 7, 6, false, "count up", kW, kH);
    const TenFramePicture picture = read(recording);
    EXPECT_TRUE(picture.labels.empty());
    EXPECT_EQ(picture.frames, 2);
    // The counters still move to make ten, unnumbered.
    std::size_t left = 0;
    for (const auto& c : picture.counters) {
        left += c.frame == 0 ? 1 : 0;
        EXPECT_EQ(c.number, "");
    }
    EXPECT_EQ(left, 10u);
    EXPECT_EQ(picture.counters.size(), 13u);
}

TEST_F(TenFramesTest, NothingMovesWhenThereIsNothingToMoveOrNoRoom) {
    drawTenFrameStrategy(recording, 7, 0, false, "count on", kW, kH);
    TenFramePicture picture = read(recording);
    expectLabels(picture, "count from 7", "7 + 0 = 7 ");
    EXPECT_EQ(picture.counters.size(), 7u);

    // a = 10 fills the left frame: nothing moves, and counting on numbers the right frame from 11.
    recording.clear();
    drawTenFrameStrategy(recording, 10, 3, false, "count on", kW, kH);
    picture = read(recording);
    EXPECT_EQ(describe(picture).back(), "1:0,2:blue:13");
    std::vector<std::string> numbers;
    for (const auto& c : picture.counters) {
        if (c.frame == 1) {
            numbers.push_back(c.number);
        }
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"11", "12", "13"}));

    // Above ten, the left frame shows ten, none moves, and counting on goes on from a.
    recording.clear();
    drawTenFrameStrategy(recording, 12, 3, false, "count on", kW, kH);
    picture = read(recording);
    numbers.clear();
    std::size_t left = 0;
    for (const auto& c : picture.counters) {
        if (c.frame == 1) {
            numbers.push_back(c.number);
        } else {
            ++left;
            EXPECT_EQ(c.fill, Color::redColor());
        }
    }
    EXPECT_EQ(left, 10u);
    EXPECT_EQ(numbers, (std::vector<std::string>{"13", "14", "15"}));
}

TEST_F(TenFramesTest, AWideAreaIsLaidOutUpright) {
    drawTenFrameStrategy(recording, 8, 5, false, "count on", kW, kH);
    const auto upright = recording.operations();
    recording.clear();
    drawTenFrameStrategy(recording, 8, 5, false, "count on", kH, kW);
    EXPECT_EQ(recording.operations(), upright);
}

// Every sum of two addends from 0 to 10, each strategy and form: the counters drawn are the
// addends, the worked left frame holds ten or all of them, the right frame the rest, and counting
// on numbers each of a + 1 … a + b once, in order.
TEST_F(TenFramesTest, EveryDrawingCountsWhatItsEquationSays) {
    for (const std::string strategy : {"count on", "combine to ten", "make a ten"}) {
        for (int a = 0; a <= 10; ++a) {
            for (int b = 0; b <= 10; ++b) {
                for (bool question : {true, false}) {
                    SCOPED_TRACE(strategy + " " + std::to_string(a) + " + " + std::to_string(b) +
                                 (question ? " asked" : " worked"));
                    recording.clear();
                    drawTenFrameStrategy(recording, a, b, question, strategy, kW, kH);
                    const TenFramePicture picture = read(recording);
                    int red = 0, blue = 0, left = 0, right = 0;
                    std::vector<std::string> numbers;
                    for (const auto& c : picture.counters) {
                        (c.fill == Color::redColor() ? red : blue) += 1;
                        (c.frame == 0 ? left : right) += 1;
                        if (c.fill == Color::redColor()) {
                            EXPECT_EQ(c.frame, 0);
                            EXPECT_EQ(c.number, "");
                        }
                        if (!c.number.empty()) {
                            numbers.push_back(c.number);
                        }
                    }
                    EXPECT_EQ(red, a);
                    EXPECT_EQ(blue, b);
                    const int s = a + b;
                    if (question) {
                        EXPECT_EQ(left, a);
                        EXPECT_EQ(right, b);
                        EXPECT_TRUE(numbers.empty());
                        continue;
                    }
                    EXPECT_EQ(left, std::min(s, 10));
                    EXPECT_EQ(right, s - std::min(s, 10));
                    const std::string& equation = picture.labels[1].text;
                    if (strategy == "count on") {
                        EXPECT_EQ(equation, std::to_string(a) + " + " + std::to_string(b) + " = " +
                                                std::to_string(s) + " ");
                        // Left frame first (in cell order), then the right: a + 1 … s in order.
                        std::vector<std::string> expected;
                        for (int k = a + 1; k <= s; ++k) {
                            expected.push_back(std::to_string(k));
                        }
                        std::vector<std::string> inOrder;
                        for (int side = 0; side < 2; ++side) {
                            for (int column = 0; column < 2; ++column) {
                                for (int row = 0; row < 5; ++row) {
                                    for (const auto& c : picture.counters) {
                                        if (c.frame == side && c.column == column && c.row == row &&
                                            !c.number.empty()) {
                                            inOrder.push_back(c.number);
                                        }
                                    }
                                }
                            }
                        }
                        EXPECT_EQ(inOrder, expected);
                    } else {
                        EXPECT_TRUE(numbers.empty());
                    }
                    if (strategy == "make a ten" && s > 10) {
                        // "a + b = 10 + r = s": the left frame is the ten, the right one the r.
                        const std::string tail =
                            " = 10 + " + std::to_string(right) + " = " + std::to_string(s);
                        EXPECT_EQ(equation.substr(equation.size() - tail.size()), tail);
                    }
                }
            }
        }
    }
}

TEST_F(TenFramesTest, InputsOutsideTheLimitsReturnPromptly) {
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    const std::int64_t min = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::string name;
        std::int64_t a;
        std::int64_t b;
        bool question;
        double width;
        double height;
        std::size_t texts;
        std::size_t paths; // two frames and their counters
    };
    const std::vector<Case> cases = {
        {"width zero", 8, 5, false, 0, kH, 0, 0},
        {"width negative", 8, 5, false, -1, kH, 0, 0},
        {"width NaN", 8, 5, true, nan, kH, 0, 0},
        {"width infinite", 8, 5, true, inf, kH, 0, 0},
        {"height NaN", 8, 5, false, kW, nan, 0, 0},
        {"sum past 64 bits", max, 1, false, kW, kH, 0, 0},
        {"sum below 64 bits", min, -1, true, kW, kH, 0, 0},
        {"sum near the least 64-bit number", min + 5, 0, false, kW, kH, 2, 2},
        // Negative addends have no counters; the texts still say the sum.
        {"negative a", -3, 5, false, kW, kH, 2 + 5, 2 + 5},
        {"negative b", 4, -2, false, kW, kH, 2, 2 + 4},
        {"both negative", -4, -2, true, kW, kH, 2, 2},
        // Huge addends cost no more than a frame full.
        {"a above 10", 1000000000000, 5, false, kW, kH, 2 + 5, 2 + 10 + 5},
        {"huge b", 3, max - 3, false, kW, kH, 2 + 17, 2 + 20},
        {"no room for frames", 8, 5, false, 2, 3, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recording.clear();
        const auto start = std::chrono::steady_clock::now();
        drawTenFrameStrategy(recording, c.a, c.b, c.question, "count on", c.width, c.height);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_EQ(recording.texts().size(), c.texts);
        EXPECT_EQ(recording.paths().size(), c.paths);
    }
    // Making ten of a sum that far below ten would need a number below every 64-bit one.
    recording.clear();
    drawTenFrameStrategy(recording, min + 5, 0, false, "make a ten", kW, kH);
    EXPECT_TRUE(recording.operations().empty());
    drawTenFrameStrategy(recording, min + 5, 0, true, "make a ten", kW, kH);
    EXPECT_EQ(recording.texts().size(), 2u);
}

} // namespace
} // namespace diagrams

// --- drawn with the real fonts ----------------------------------------------------------------

namespace diagrams {
namespace {

// Every strategy in both forms at the phone's size, written as PNG under the build folder for a
// person to look at; the frames are cyan and the counters red and blue where the recording says.
TEST(TenFramesPictures, EveryStrategyInBothFormsWithTheRealFonts) {
    struct Drawing {
        std::string strategy;
        std::int64_t a;
        std::int64_t b;
    };
    const std::filesystem::path folder = std::filesystem::path(ZAVONTILE_BINARY_DIR) / "diagrams";
    std::filesystem::create_directories(folder);
    for (const Drawing& d :
         {Drawing{"count on", 8, 5}, Drawing{"combine to ten", 6, 4}, Drawing{"make a ten", 7, 6}}) {
        for (bool question : {true, false}) {
            SCOPED_TRACE(d.strategy + (question ? " asked" : " worked"));
            platform::ImageSurface image({kW, kH}, 2);
            image.context().setFillColor(Color::whiteColor());
            image.context().fillRect({0, 0, kW, kH});
            drawTenFrameStrategy(image.context(), d.a, d.b, question, d.strategy, kW, kH);
            std::string file = d.strategy;
            std::replace(file.begin(), file.end(), ' ', '-');
            file += question ? "-question.png" : "-worked.png";
            ASSERT_TRUE(image.writePNG((folder / file).string()));

            // The frames do not depend on the font: the bottom-left counter of each frame, and the
            // frame's fill in a cell's corner.
            const LayoutScale layout = tenFrameLayoutScale(250, kW, kH);
            const double gap = (kW - 2 * 250 * layout.scale) / 3;
            const double bottom = kH / 2 + frame().height() * layout.scale / 2;
            auto pixelAt = [&](Point p) {
                return image.pixel(static_cast<int>(2 * p.x), static_cast<int>(2 * p.y));
            };
            const Point leftCell = frame().cellCentre(0, 0, gap, bottom, layout.scale);
            const Point rightCell =
                frame().cellCentre(0, 0, 2 * gap + 250 * layout.scale, bottom, layout.scale);
            const double corner = frame().counterSize() * layout.scale / 2 + 2;
            EXPECT_EQ(pixelAt({leftCell.x - corner, leftCell.y + corner}), Color::cyanColor());
            EXPECT_EQ(pixelAt({leftCell.x - 10, leftCell.y}), Color::redColor());
            if (question || d.strategy != "combine to ten") {
                // Count on numbers this counter: look beside its number.
                EXPECT_EQ(pixelAt({rightCell.x - 15, rightCell.y + 15}), Color::blueColor());
            } else {
                EXPECT_EQ(pixelAt({rightCell.x - 15, rightCell.y + 15}), Color::cyanColor());
            }
        }
    }
}

} // namespace
} // namespace diagrams
