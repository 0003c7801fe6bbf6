// The long division: its box by phase, the grid of characters with its blanks and shading, the
// bracket, the subtraction rules with their minus signs, the remainder by phase, and a sweep of long
// divisions written as a producer would and read back from the drawing.

#include "ColumnDiagramTestSupport.h"

#include "diagrams/DivideOp.h"
#include "platform/text/StringDrawing.h"

#include <random>

namespace diagrams::testing {
namespace {

using platform::Color;

using DivideOpTest = ColumnDiagramTest;

Texts globalsOf(std::int64_t dividend, std::int64_t divisor, const LongDivision& division) {
    return {std::to_string(dividend), std::to_string(divisor), std::to_string(division.quotient),
            std::to_string(division.remainder)};
}

// 940 ÷ 7 = 134 R 2 at size 30: digits 15 wide, lines 37.5 tall, s = 10; the divisor 15 wide, the
// dividend 45, " R 2" 48.75; X1 = x + 35, X2 = x + 80.
TEST_F(DivideOpTest, WorkedDivisionInTheSolutionPhase) {
    const LongDivision division = writeLongDivision(940, 7);
    ASSERT_EQ(division.tableau, (Texts{"B134", "7940", "B7", "B24", "B21", "BB30", "BB28", "BBB2"}));
    const Texts globals = globalsOf(940, 7, division);
    const Texts locals = {"SOLUTION", "3"};
    const DiagramMetrics box = measureDivideOp(30, "", globals, locals);
    EXPECT_NEAR(box.width, 60 + 20 + 48.75, tolerance);
    EXPECT_NEAR(box.height, 80 * 4, tolerance);
    EXPECT_NEAR(box.ascent, 160, tolerance);

    drawn([&] {
        drawDivideOp(10, 160, 30, "", division.tableau, division.background, division.lines, globals, locals);
    });
    const auto upright = uprightTexts();
    // Row i at i·L + 5·⌈i / 2⌉ below the top (0); column j at x + j·d, plus 2s from the divisor on.
    const auto rowTop = [](int i) { return 37.5 * i + 5.0 * ((i + 1) / 2); };
    const auto column = [](int j) { return 10 + 15.0 * j + (j >= 1 ? 20 : 0); };
    ASSERT_TRUE(textAt(upright, column(1), rowTop(0)).has_value());
    EXPECT_EQ(textAt(upright, column(1), rowTop(0))->text, "1");
    EXPECT_EQ(textAt(upright, column(0), rowTop(1))->text, "7");
    EXPECT_EQ(textAt(upright, column(1), rowTop(1))->text, "9");
    EXPECT_EQ(textAt(upright, column(3), rowTop(7))->text, "2");
    EXPECT_EQ(textAt(upright, column(3), rowTop(7))->font.pointSize, 30);
    EXPECT_TRUE(textAt(upright, column(3), rowTop(7))->background.isClear());
    // " R 2" after the dividend's right edge, on light gray.
    const std::optional<platform::RecordedText> remainder = textAt(upright, 90, 0);
    ASSERT_TRUE(remainder.has_value());
    EXPECT_EQ(remainder->text, " R 2");
    EXPECT_EQ(remainder->background, Color::lightGrayColor());

    // The bar, the vinculum, then one rule per step, each with its minus sign (30 wide) at its left.
    const auto drawnRules = rules();
    ASSERT_EQ(drawnRules.size(), 5u);
    expectRule(drawnRules[0], 35, 80, 35, 40, 2.5);
    expectRule(drawnRules[1], 33.75, 40, 90, 40, 2.5);
    for (int r = 0; r < 3; ++r) {
        // Rule r lies midway in the gap under row 2r + 2.
        const double y = rowTop(2 * r + 2) + 37.5 + 2.5;
        const Rule& rule = drawnRules[2 + static_cast<std::size_t>(r)];
        EXPECT_NEAR(rule.from.y, y, tolerance) << r;
        EXPECT_NEAR(rule.to.y, y, tolerance) << r;
        const std::optional<platform::RecordedText> minus =
            textAt(upright, rule.from.x - 30, rowTop(2 * r + 2));
        ASSERT_TRUE(minus.has_value()) << r;
        EXPECT_EQ(minus->text, "−");
    }
    // The first rule spans the product "7" in the dividend's first column.
    expectRule(drawnRules[2], 45, rowTop(2) + 40, 60, rowTop(2) + 40, 2.5);
}

TEST_F(DivideOpTest, PhasesDecideTheRemainderTheRulesAndTheHeight) {
    struct Case {
        std::string phase;
        bool remainder;
        Color background;
        std::size_t rules; // subtraction rules
        double height;     // with k = 1, L = 37.5
    };
    const Case cases[] = {
        {"SOLUTION", true, Color::lightGrayColor(), 1, 160},
        {"SUMMARY", true, Color::clearColor(), 1, 160},
        {"SUBTRACT", false, {}, 2, 160 + 80},
        {"MULTIPLY", false, {}, 1, 160 + 37.5},
        {"DIVIDE", false, {}, 1, 160},
        {"Solution", false, {}, 1, 160},
        {"SOLUTION ", false, {}, 1, 160},
    };
    // 9 ÷ 4 = 2 R 1, one step done; the lines hold a second rule for "SUBTRACT".
    const Texts tableau = {"B2", "49", "B8", "B1"};
    const Texts background = {"NN", "NN", "NN", "NN"};
    const Texts lines = {"0", "3", "1", "3", "0", "5", "1", "5"};
    for (const Case& c : cases) {
        recording.clear();
        const Texts globals = {"9", "4", "2", "1"};
        const Texts locals = {c.phase, "1"};
        const DiagramMetrics box = measureDivideOp(30, "", globals, locals);
        EXPECT_NEAR(box.height, c.height, tolerance) << c.phase;
        // The remainder counts in the width in every phase.
        EXPECT_NEAR(box.width, 30 + 20 + 48.75, tolerance) << c.phase;
        drawn([&] { drawDivideOp(0, box.ascent, 30, "", tableau, background, lines, globals, locals); });
        const std::optional<platform::RecordedText> remainder = textAt(uprightTexts(), 50, 0);
        EXPECT_EQ(remainder.has_value(), c.remainder) << c.phase;
        if (remainder.has_value()) {
            EXPECT_EQ(remainder->background, c.background) << c.phase;
        }
        EXPECT_EQ(rules().size(), 2 + c.rules) << c.phase;
    }
}

TEST_F(DivideOpTest, OnlyTheRemainderZeroIsLeftOut) {
    for (const std::string text : {"0", "00", " 0", "3"}) {
        recording.clear();
        const Texts globals = {"9", "4", "2", text};
        const DiagramMetrics box = measureDivideOp(30, "", globals, {"SUMMARY", "0"});
        const double written = text == "0" ? 0 : platform::lineWidth(" R " + text, diagramFont(30, 1));
        EXPECT_NEAR(box.width, 30 + 20 + written, tolerance) << text;
        drawn([&] { drawDivideOp(0, box.ascent, 30, "", {}, {}, {}, globals, {"SUMMARY", "0"}); });
        const auto upright = uprightTexts();
        ASSERT_EQ(upright.size(), text == "0" ? 0u : 1u) << text;
        if (text != "0") {
            EXPECT_EQ(upright[0].text, " R " + text);
        }
    }
}

TEST_F(DivideOpTest, NoStepsYet) {
    // k = 0 outside "SUBTRACT": the two first lines, no subtraction rule.
    EXPECT_NEAR(measureDivideOp(30, "", {"9", "4", "", "1"}, {"DIVIDE", "0"}).height, 80, tolerance);
    drawn([&] {
        drawDivideOp(0, 40, 30, "", {"BB", "49"}, {"NN", "NN"}, {}, {"9", "4", "", "1"}, {"DIVIDE", "0"});
    });
    EXPECT_EQ(rules().size(), 2u);
    // In "SUBTRACT" one rule from the first four numbers, and room for its two lines: 4L + 10.
    recording.clear();
    EXPECT_NEAR(measureDivideOp(30, "", {"9", "4", "", "1"}, {"SUBTRACT", "0"}).height, 160, tolerance);
    drawn([&] {
        drawDivideOp(0, 80, 30, "", {"BB", "49", "B8"}, {"NN", "NN", "NN"}, {"0", "3", "1", "3"},
                     {"9", "4", "", "1"}, {"SUBTRACT", "0"});
    });
    const auto drawnRules = rules();
    ASSERT_EQ(drawnRules.size(), 3u);
    // X1 = 15 + 20; the rule at top + 7.5 + 3L under the product "8", its minus sign at its left.
    expectRule(drawnRules[2], 35, 7.5 + 112.5, 50, 7.5 + 112.5, 2.5);
    ASSERT_TRUE(textAt(uprightTexts(), 5, 80).has_value());
    EXPECT_EQ(textAt(uprightTexts(), 5, 80)->text, "−");
}

TEST_F(DivideOpTest, BlanksUseUpTheirColumnAndCodesShade) {
    // Divisor "4" (c = 1): column 0 at x, columns from 1 at x + 20 + 15·j.
    const Texts tableau = {"BB5", "BBB", "lLdDx", "BB"};
    const Texts background = {"LLN", "LLL", "lLdDx", "LD"};
    drawn([&] { drawDivideOp(0, 100, 30, "", tableau, background, {}, {"9", "4", "", "0"}, {"X", "0"}); });
    const auto upright = uprightTexts();
    ASSERT_EQ(upright.size(), 6u);
    const double top = 100 - 40;
    EXPECT_EQ(upright[0].text, "5");
    expectPoint(upright[0].point, 20 + 30, top);
    // Row 2 at 2L + 5: a character is drawn whatever it is, only its code shades it.
    const Color expected[] = {Color::clearColor(), Color::lightGrayColor(), Color::clearColor(),
                              Color::grayColor(), Color::clearColor()};
    for (std::size_t j = 0; j < 5; ++j) {
        EXPECT_EQ(upright[1 + j].text, tableau[2].substr(j, 1));
        EXPECT_EQ(upright[1 + j].background, expected[j]) << j;
        EXPECT_NEAR(upright[1 + j].point.y, top + 80, tolerance);
    }
    // A row longer than the divisor and dividend carries on at the same pitch.
    EXPECT_NEAR(upright[5].point.x, 20 + 60, tolerance);
}

TEST_F(DivideOpTest, AnEmptyDivisorInsertsNoGap) {
    // c = 0: every column at x + j·d, while X1 = x + 2s keeps the bracket's place.
    drawn([&] {
        drawDivideOp(0, 40, 30, "", {"B1", "12"}, {"NN", "NN"}, {}, {"12", "", "", "0"}, {"X", "0"});
    });
    const auto upright = uprightTexts();
    ASSERT_EQ(upright.size(), 3u);
    expectPoint(upright[0].point, 15, 0);
    expectPoint(upright[1].point, 0, 42.5);
    expectPoint(upright[2].point, 15, 42.5);
    expectRule(rules()[0], 10, 80, 10, 40, 2.5);
}

TEST_F(DivideOpTest, RowsBeyondTheMeasuredStepsAreDrawnBelowTheBox) {
    const LongDivision division = writeLongDivision(940, 7);
    const Texts globals = globalsOf(940, 7, division);
    const DiagramMetrics box = measureDivideOp(30, "", globals, {"X", "1"});
    drawn([&] {
        drawDivideOp(0, box.ascent, 30, "", division.tableau, division.background, division.lines, globals,
                     {"X", "1"});
    });
    double lowest = 0;
    for (const platform::RecordedText& text : uprightTexts()) {
        lowest = std::max(lowest, text.point.y);
    }
    EXPECT_GT(lowest, box.height);
    // Only the completed step's rule besides the bracket.
    EXPECT_EQ(rules().size(), 3u);
}

TEST_F(DivideOpTest, SizeSixtyWidensTheBracketGap) {
    const DiagramMetrics box = measureDivideOp(60, "", {"9", "4", "", "0"}, {"X", "0"});
    EXPECT_NEAR(box.width, 60 + 24, tolerance);
    EXPECT_NEAR(box.height, 150 + 5, tolerance);
}

TEST_F(DivideOpTest, DivisionsReadBackFromTheDrawing) {
    std::mt19937_64 random(938);
    std::uniform_int_distribution<std::int64_t> divisors(1, 99);
    std::uniform_int_distribution<std::int64_t> dividends(100, 999999);
    for (int round = 0; round < 150; ++round) {
        const std::int64_t divisor = divisors(random);
        const std::int64_t dividend = dividends(random);
        const LongDivision division = writeLongDivision(dividend, divisor);
        const Texts globals = globalsOf(dividend, divisor, division);
        const Texts locals = {"SOLUTION", std::to_string(division.steps)};
        recording.clear();
        const DiagramMetrics box = measureDivideOp(30, "", globals, locals);
        drawn([&] {
            drawDivideOp(0, box.ascent, 30, "", division.tableau, division.background, division.lines,
                         globals, locals);
        });
        const auto upright = uprightTexts();
        const double wv = 15.0 * static_cast<double>(std::to_string(divisor).size());
        const double x1 = wv + 20;
        // The dividend's columns start at X1; the divisor's at 0.
        std::vector<platform::RecordedText> left;
        std::vector<platform::RecordedText> right;
        for (const auto& text : upright) {
            (text.point.x < x1 - 1e-6 ? left : right).push_back(text);
        }
        const std::int64_t readDivisor = std::stoll(numberOnLine(left, 42.5, 0, 15));
        const std::int64_t readDividend = std::stoll(numberOnLine(right, 42.5, x1, 15));
        const std::int64_t readQuotient = std::stoll(numberOnLine(right, 0, x1, 15));
        const double lastRow = 37.5 * static_cast<double>(division.tableau.size() - 1) +
                               5.0 * static_cast<double>(division.tableau.size() / 2);
        const std::int64_t readRemainder = std::stoll(numberOnLine(right, lastRow, x1, 15));
        EXPECT_EQ(readQuotient * readDivisor + readRemainder, readDividend) << dividend << " ÷ " << divisor;
        EXPECT_LT(readRemainder, readDivisor);
        // The quotient's last digit stands over the dividend's last digit, at the vinculum's end.
        EXPECT_NEAR(rules()[1].to.x, x1 + 15.0 * static_cast<double>(std::to_string(dividend).size()),
                    tolerance);
        // The remainder is written after the quotient unless it is 0; the last difference is the remainder.
        const std::optional<platform::RecordedText> written = textAt(upright, rules()[1].to.x, 0);
        EXPECT_EQ(written.has_value(), division.remainder != 0);
        // Every subtraction rule ends under the last digit of its product.
        for (std::size_t r = 2; r < rules().size(); ++r) {
            const double y = rules()[r].from.y - 2.5 - 37.5;
            EXPECT_FALSE(numberOnLine(right, y, x1, 15).empty()) << r;
        }
        // Everything the steps wrote lies inside the measured box.
        EXPECT_LE(lastRow + 37.5, box.height + tolerance);
    }
}

} // namespace
} // namespace diagrams::testing
