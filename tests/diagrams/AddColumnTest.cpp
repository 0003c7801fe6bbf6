// The column addition: its box, the place-value labels, the rules, the cell codes and the small
// texts, at the fixed-metrics font, and a sweep of sums read back from the drawn digits.

#include "ColumnDiagramTestSupport.h"

#include "diagrams/AddColumn.h"
#include "platform/text/StringDrawing.h"

#include <numbers>
#include <random>

namespace diagrams::testing {
namespace {

using platform::Color;
using Grid = std::vector<std::vector<std::string>>;

using AddColumnTest = ColumnDiagramTest;

constexpr double angle = -0.425 * std::numbers::pi;

void expectBox(const DiagramMetrics& box, double width, double height) {
    EXPECT_NEAR(box.width, width, tolerance);
    EXPECT_NEAR(box.height, height, tolerance);
    EXPECT_NEAR(box.ascent, height / 2, tolerance);
}

// Codes of one shown, plain cell per text.
Grid plainCodes(const Grid& tableau) {
    Grid codes;
    for (const auto& row : tableau) {
        codes.emplace_back(row.size(), "YN");
    }
    return codes;
}

// 456 + 378 = 834 in three columns; size 30, so s = 10, digits 15 wide, lines 37.5 tall, and the
// label "100" 22.5 wide and 18.75 tall in the label font.
TEST_F(AddColumnTest, WorkedAdditionLaysOutLabelsRulesAndRows) {
    const Grid tableau = {{"4", "5", "6"}, {"3", "7", "8"}, {"8", "3", "4"}};
    // Width: "+100" and three gaps; height: three lines, four gaps of 5, the label's width, 5.
    expectBox(measureAddColumn(30, "+", 3, 3, 3), 60 + 30, 112.5 + 20 + 22.5 + 5);

    drawn([&] { drawAddColumn(10, 200, 30, "+", 3, 3, 3, tableau, plainCodes(tableau)); });
    // top = 200 − 80 = 120; r0 = 120 + 22.5 + 5; x0 = 10 + 15 + 10; columns 25 apart.
    const auto upright = uprightTexts();
    ASSERT_EQ(upright.size(), 10u);
    EXPECT_EQ(upright[0].text, "+");
    expectPoint(upright[0].point, 10, 190);
    const double rows[] = {147.5, 190, 237.5};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            const platform::RecordedText& cell = upright[1 + 3 * i + j];
            EXPECT_EQ(cell.text, tableau[i][j]);
            expectPoint(cell.point, 35 + 25.0 * static_cast<double>(j), rows[i]);
            EXPECT_EQ(cell.font.pointSize, 30);
            EXPECT_EQ(cell.font.family, platform::FontFamily::monospacedDigit);
            EXPECT_EQ(cell.font.weight, platform::FontWeight::medium);
            EXPECT_EQ(cell.foreground, Color::blackColor());
            EXPECT_TRUE(cell.background.isClear());
        }
    }

    // Labels: the highest power over the leftmost column, anchored 5 above row 0.
    const auto drawnLabels = labels();
    ASSERT_EQ(drawnLabels.size(), 3u);
    const char* texts[] = {"100", "10", "1"};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(drawnLabels[k].text, texts[k]);
        expectPoint(drawnLabels[k].anchor, 35 - 3.75 + 7.5 + 25.0 * static_cast<double>(k), 142.5);
        EXPECT_NEAR(drawnLabels[k].angle, angle, 1e-12);
    }
    EXPECT_TRUE(recording.currentTransform().isIdentity());

    // The sum rule under row 1, then the column rules from the top to the bottom of row n − 1, which
    // lies 5 above the bottom of the measured box (120 + 160).
    const auto drawnRules = rules();
    ASSERT_EQ(drawnRules.size(), 3u);
    expectRule(drawnRules[0], 35, 231.25, 100, 231.25, 2.5);
    expectRule(drawnRules[1], 55, 120, 55, 275, 1.25);
    expectRule(drawnRules[2], 80, 120, 80, 275, 1.25);
}

TEST_F(AddColumnTest, CodesDecideVisibilityAndBackground) {
    struct Case {
        std::string text;
        std::string code;
        bool shown;
        Color background;
    };
    const Case cases[] = {
        {"7", "YG", true, Color::grayColor()},
        {"7", "YR", true, Color::lightGrayColor()},
        {"7", "YN", true, Color::clearColor()},
        {"7", "Yg", true, Color::clearColor()},
        {"7", "YGextra", true, Color::grayColor()},
        {"7", "NG", false, {}},
        {"7", "yG", false, {}},
        {"Z", "YG", false, {}},
        {"7", "XR", false, {}},
    };
    for (const Case& c : cases) {
        recording.clear();
        drawn([&] { drawAddColumn(0, 100, 30, "", 1, 1, 1, {{c.text}}, {{c.code}}); });
        const auto upright = uprightTexts();
        // The value "" is drawn first in every case.
        ASSERT_EQ(upright.size(), c.shown ? 2u : 1u) << c.text << " " << c.code;
        if (c.shown) {
            EXPECT_EQ(upright[1].text, c.text);
            EXPECT_EQ(upright[1].background, c.background) << c.code;
            EXPECT_EQ(upright[1].foreground, Color::blackColor());
        }
    }
}

TEST_F(AddColumnTest, TextsOfOtherLengthsAreSmallAndCentredOnTheirCell) {
    drawn([&] {
        drawAddColumn(0, 100, 30, "+", 2, 2, 2, {{"14", ""}, {"5", "6"}}, {{"YR", "YN"}, {"YN", "YN"}});
    });
    const auto upright = uprightTexts();
    ASSERT_EQ(upright.size(), 5u);
    // x0 = 25; the small font is 21 points: "14" 21 wide, lines 26.25 tall. Centred on the digit
    // width: 25 + 7.5 − 10.5; on the line: (37.5 − 26.25) / 2 below the row's top.
    const double top = 100 - measureAddColumn(30, "+", 2, 2, 2).ascent;
    const double r0 = top + 18.75 + 5; // the label "10" is 15 wide, 18.75 tall: its height counts
    EXPECT_EQ(upright[1].text, "14");
    expectPoint(upright[1].point, 25 + 7.5 - 10.5, r0 + 5.625);
    EXPECT_EQ(upright[1].font.pointSize, 21);
    EXPECT_EQ(upright[1].background, Color::lightGrayColor());
    // The empty text goes the same way: centred, small, showing nothing.
    EXPECT_EQ(upright[2].text, "");
    expectPoint(upright[2].point, 50 + 7.5, r0 + 5.625);
    EXPECT_EQ(upright[2].font.pointSize, 21);
    // The single digits after them are back in the main font on clear.
    EXPECT_EQ(upright[3].font.pointSize, 30);
    EXPECT_TRUE(upright[3].background.isClear());
}

TEST_F(AddColumnTest, OneColumnHasOneLabelNoColumnRulesAndAShortSumRule) {
    const DiagramMetrics box = measureAddColumn(30, "+", 3, 3, 1);
    // The label "1" is 7.5 wide and 18.75 tall: the box counts its width, the drawing its height.
    expectBox(box, 30 + 10, 112.5 + 20 + 7.5 + 5);
    drawn([&] { drawAddColumn(0, 100, 30, "+", 3, 3, 1, {{"4"}, {"5"}, {"9"}}, {{"YN"}, {"YN"}, {"YN"}}); });
    ASSERT_EQ(labels().size(), 1u);
    EXPECT_EQ(labels()[0].text, "1");
    const auto drawnRules = rules();
    ASSERT_EQ(drawnRules.size(), 1u);
    const double top = 100 - box.ascent;
    const double r0 = top + 18.75 + 5;
    expectRule(drawnRules[0], 25, r0 + 90 - 6.25, 40, r0 + 90 - 6.25, 2.5);
    // With a label wider than tall the last row would end 5 above the box's bottom; this one ends
    // lower by the label's height less its width.
    const double lastBottom = uprightTexts().back().point.y + 37.5;
    EXPECT_NEAR(lastBottom, top + box.height - 5 + (18.75 - 7.5), tolerance);
}

TEST_F(AddColumnTest, NoRowsMeasuredStillDrawsTheRows) {
    const DiagramMetrics box = measureAddColumn(30, "+", 0, 2, 2);
    expectBox(box, 15 + 30 + 20, 5 + 15 + 5);
    drawn([&] {
        drawAddColumn(0, 100, 30, "+", 0, 2, 2, {{"1", "2"}, {"3", "4"}}, {{"YN", "YN"}, {"YN", "YN"}});
    });
    const double r0 = 100 - box.ascent + 18.75 + 5;
    const auto drawnRules = rules();
    ASSERT_EQ(drawnRules.size(), 2u);
    // The column rule ends at r0, the top of row 0.
    expectRule(drawnRules[1], 25 + 15 + 5, 100 - box.ascent, 25 + 15 + 5, r0, 1.25);
    EXPECT_EQ(uprightTexts().size(), 5u);
}

TEST_F(AddColumnTest, MeasuredWidthEndsAtTheLastDigitWhateverTheValue) {
    for (const std::string value : {"", "+", "−", "plus"}) {
        recording.clear();
        const DiagramMetrics box = measureAddColumn(30, value, 1, 1, 4);
        drawn([&] {
            drawAddColumn(0, 100, 30, value, 1, 1, 4, {{"1", "2", "3", "4"}}, {{"YN", "YN", "YN", "YN"}});
        });
        const auto upright = uprightTexts();
        ASSERT_EQ(upright.size(), 5u);
        const double valueWidth = platform::lineWidth(value, diagramFont(30, 1));
        // The grid starts s right of the value; "" puts it at x + s.
        EXPECT_NEAR(upright[1].point.x, valueWidth + 10, tolerance) << value;
        EXPECT_NEAR(upright[4].point.x + 15, box.width, tolerance) << value;
    }
}

TEST_F(AddColumnTest, SpacingFollowsTheSize) {
    // s = max(10, size / 5): 10 at 30, 12 at 60 (digits 30 wide, the label "10" 30 wide at 30 points).
    expectBox(measureAddColumn(30, "", 1, 1, 2), 30 + 20, 37.5 + 10 + 15 + 5);
    expectBox(measureAddColumn(60, "", 1, 1, 2), 60 + 24, 75 + 10 + 30 + 5);
    drawn([&] { drawAddColumn(0, 100, 60, "", 1, 1, 2, {{"1", "2"}}, {{"YN", "YN"}}); });
    const auto upright = uprightTexts();
    ASSERT_EQ(upright.size(), 3u);
    EXPECT_NEAR(upright[2].point.x - upright[1].point.x, 30 + 12, tolerance);
}

TEST_F(AddColumnTest, RowsBeyondTheMeasuredOnesReachBelowTheBox) {
    const DiagramMetrics box = measureAddColumn(30, "+", 1, 3, 2);
    drawn([&] {
        drawAddColumn(0, 100, 30, "+", 1, 3, 2, {{"1", "2"}, {"3", "4"}, {"4", "6"}},
                      {{"YN", "YN"}, {"YN", "YN"}, {"YN", "YN"}});
    });
    const double bottom = 100 - box.ascent + box.height;
    EXPECT_GT(uprightTexts().back().point.y, bottom);
}

// A producer's column addition of a + b: the addends right-aligned in C columns, the sum below.
struct Addition {
    Grid tableau;
    std::int64_t columns = 0;
};

Addition writeAddition(std::int64_t a, std::int64_t b) {
    const std::string sum = std::to_string(a + b);
    const auto columns = static_cast<std::int64_t>(sum.size());
    Addition addition{{}, columns};
    for (const std::int64_t number : {a, b, a + b}) {
        std::string text = std::to_string(number);
        text.insert(0, static_cast<std::size_t>(columns) - text.size(), 'Z');
        std::vector<std::string>& row = addition.tableau.emplace_back();
        for (char c : text) {
            row.emplace_back(1, c);
        }
    }
    return addition;
}

TEST_F(AddColumnTest, SumsReadBackFromTheDrawnColumns) {
    std::mt19937_64 random(2026);
    std::uniform_int_distribution<std::int64_t> number(0, 99999);
    for (int round = 0; round < 200; ++round) {
        const std::int64_t a = number(random);
        const std::int64_t b = number(random);
        const Addition addition = writeAddition(a, b);
        recording.clear();
        drawn([&] {
            drawAddColumn(0, 300, 30, "+", 3, 3, addition.columns, addition.tableau,
                          plainCodes(addition.tableau));
        });
        const double top = 300 - measureAddColumn(30, "+", 3, 3, addition.columns).ascent;
        const std::string label =
            std::string("1") + std::string(static_cast<std::size_t>(addition.columns - 1), '0');
        const double r0 = top + std::max(7.5 * static_cast<double>(label.size()), 18.75) + 5;
        const auto upright = uprightTexts();
        const double x0 = 15 + 10;
        const std::string first = numberOnLine(upright, r0, x0, 25);
        const std::string second = numberOnLine(upright, r0 + 42.5, x0, 25);
        const std::string total = numberOnLine(upright, r0 + 90, x0, 25);
        EXPECT_EQ(std::stoll(first) + std::stoll(second), std::stoll(total)) << a << " + " << b;
        // The sum's last digit stands in the last column, under the rule's right end.
        EXPECT_NEAR(rules()[0].to.x, upright.back().point.x + 15, tolerance);
    }
}

} // namespace
} // namespace diagrams::testing
