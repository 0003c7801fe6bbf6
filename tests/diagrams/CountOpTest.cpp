// Counting on and down: the box, the steps stacked in their columns, the count-up column with its
// total, the highlights of every phase, the sign of the mode, and a sweep of counts written as a
// producer would and read back from the drawing.

#include "ColumnDiagramTestSupport.h"

#include "diagrams/CountOp.h"
#include "platform/text/StringDrawing.h"

#include <numbers>
#include <random>

namespace diagrams::testing {
namespace {

using platform::Color;

using CountOpTest = ColumnDiagramTest;

// 347 counted on to 602: 347 + 200 = 547, + 50 = 597, + 5 = 602, at size 30. x0 = 25, xr = 70, the
// label band 22.5 + 5 tall; the count-up column's "+" at 100 and its digits from 125.
class WorkedCount : public CountOpTest {
protected:
    const Count count = writeCount(347, 602, 3);

    DiagramMetrics drawPhase(const std::string& phase) {
        recording.clear();
        const Texts locals = {phase, "3"};
        const DiagramMetrics box = measureCountOp(30, "", count.globals, locals);
        drawn([&] {
            drawCountOp(0, box.ascent, 30, "", count.tableau, count.countUps, count.globals, locals);
        });
        return box;
    }
    platform::RecordedText at(double x, double y) const { return drawnAt(x, y); }
};

TEST_F(WorkedCount, CountPhaseLaysOutTheStepsAndTheCountUps) {
    ASSERT_EQ(count.tableau, (Texts{"347", "200", "547", "547", "50", "597", "597", "5", "602"}));
    const DiagramMetrics box = drawPhase("COUNT");
    // Steps: "+100" and s; the count-up column: 30, "+100" and s. Height: 7 lines, 45, 5, the label, 5.
    EXPECT_NEAR(box.width, 70 + 30 + 60 + 10, tolerance);
    EXPECT_NEAR(box.height, 262.5 + 45 + 5 + 22.5 + 5, tolerance);

    // Each step: the number counted from, the jump beside the sign, the number reached under a rule.
    EXPECT_EQ(at(25, 27.5).text, "347");
    EXPECT_EQ(at(25, 70).text, "200");
    EXPECT_EQ(at(0, 70).text, "+");
    EXPECT_EQ(at(25, 117.5).text, "547");
    EXPECT_EQ(at(40, 160).text, "50");
    EXPECT_EQ(at(25, 207.5).text, "597");
    EXPECT_EQ(at(55, 250).text, "5");
    EXPECT_EQ(at(25, 297.5).text, "602");
    // The number reached shares its line with the next number counted from: two texts there.
    int onLine = 0;
    for (const platform::RecordedText& text : uprightTexts()) {
        onLine += text.point.y == 117.5 && text.point.x < 70 ? 1 : 0;
    }
    EXPECT_EQ(onLine, 2);
    // The count-ups, the "+" beside the last, the total in red under the column's rule.
    EXPECT_EQ(at(125, 27.5).text, "200");
    EXPECT_EQ(at(140, 70).text, "50");
    EXPECT_EQ(at(155, 112.5).text, "5");
    EXPECT_EQ(at(100, 112.5).text, "+");
    EXPECT_EQ(at(125, 160).text, "255");
    EXPECT_EQ(at(125, 160).foreground, Color::redColor());

    const auto drawnRules = rules();
    ASSERT_EQ(drawnRules.size(), 4u);
    expectRule(drawnRules[0], 25, 111.25, 70, 111.25, 2.5);
    expectRule(drawnRules[1], 25, 201.25, 70, 201.25, 2.5);
    expectRule(drawnRules[2], 25, 291.25, 70, 291.25, 2.5);
    expectRule(drawnRules[3], 125, 153.75, 170, 153.75, 2.5);

    // Labels over both columns at −π/3, the highest power leftmost.
    const auto drawnLabels = labels();
    ASSERT_EQ(drawnLabels.size(), 6u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(drawnLabels[i].text, std::string("100").substr(0, 3 - i));
        expectPoint(drawnLabels[i].anchor, 28.75 + 15.0 * static_cast<double>(i), 22.5);
        expectPoint(drawnLabels[3 + i].anchor, 128.75 + 15.0 * static_cast<double>(i), 22.5);
        EXPECT_NEAR(drawnLabels[i].angle, -std::numbers::pi / 3, 1e-12);
    }
    EXPECT_TRUE(recording.currentTransform().isIdentity());
}

TEST_F(WorkedCount, PhasesHighlightTheirNumbers) {
    const Color gray = Color::grayColor();
    const Color clear = Color::clearColor();
    struct Case {
        std::string phase;
        Color firstOuter; // the numbers counted from and reached of a step before the last
        Color lastOuter;  // those of the last step
        Color firstJump;
        Color lastJump;
        bool column;
        Color countUp;
        Color total;
    };
    const Case cases[] = {
        {"COUNT", clear, clear, gray, gray, true, gray, Color::redColor()},
        {"STEP", clear, gray, clear, gray, false, {}, {}},
        {"SHOW", clear, gray, gray, gray, false, {}, {}},
        {"SUMMARY", clear, clear, clear, clear, true, clear, Color::blackColor()},
        {"SUMMARY SHORT", clear, clear, clear, clear, false, {}, {}},
        {"COUNTING", clear, clear, gray, gray, false, {}, {}},
        {"summary", clear, clear, gray, gray, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        const DiagramMetrics box = drawPhase(c.phase);
        EXPECT_NEAR(box.width, c.column ? 170 : 70, tolerance);
        EXPECT_EQ(at(25, 27.5).background, c.firstOuter);
        EXPECT_EQ(at(25, 297.5).background, c.lastOuter);
        EXPECT_EQ(at(25, 70).background, c.firstJump);
        EXPECT_EQ(at(55, 250).background, c.lastJump);
        // The signs and all texts but the total are black on clear.
        EXPECT_TRUE(at(0, 250).background.isClear());
        EXPECT_EQ(at(0, 250).foreground, Color::blackColor());
        EXPECT_EQ(labels().size(), c.column ? 6u : 3u);
        EXPECT_EQ(rules().size(), c.column ? 4u : 3u);
        if (c.column) {
            EXPECT_EQ(at(140, 70).background, c.countUp);
            EXPECT_EQ(at(125, 160).foreground, c.total);
            EXPECT_TRUE(at(125, 160).background.isClear());
            EXPECT_EQ(at(100, 112.5).foreground, Color::blackColor());
        } else {
            EXPECT_FALSE(textAt(uprightTexts(), 125, 160).has_value());
        }
    }
}

TEST_F(CountOpTest, CountingDownTakesTheMinusSign) {
    for (const auto& [mode, sign] : {std::pair<std::string, std::string>{"COUNT DOWN", "−"},
                                     {"Count Down", "+"},
                                     {"COUNT DOWN ", "+"},
                                     {"", "+"}}) {
        recording.clear();
        const Texts globals = {mode, "2", "1", "5"};
        const DiagramMetrics box = measureCountOp(30, "", globals, {"STEP", "1"});
        const double w = sign == "−" ? 30 : 15;
        EXPECT_NEAR(box.width, w + 30 + 10, tolerance) << mode;
        drawn([&] { drawCountOp(0, box.ascent, 30, "", {"40", "5", "35"}, {}, globals, {"STEP", "1"}); });
        const auto upright = uprightTexts();
        ASSERT_EQ(upright.size(), 4u) << mode;
        EXPECT_EQ(upright[3].text, sign) << mode;
        // The columns start s right of the sign.
        EXPECT_NEAR(upright[0].point.x, w + 10, tolerance) << mode;
    }
}

TEST_F(CountOpTest, NoStepsDrawOnlyTheLabelsAndTheCountUpColumn) {
    const Texts globals = {"COUNT UP", "2", "2", "0"};
    // L + 5 + the label "10" (15 wide) + 5.
    EXPECT_NEAR(measureCountOp(30, "", globals, {"STEP", "0"}).height, 37.5 + 5 + 15 + 5, tolerance);
    drawn([&] { drawCountOp(0, 31.25, 30, "", {}, {}, globals, {"STEP", "0"}); });
    EXPECT_EQ(labels().size(), 2u);
    EXPECT_TRUE(uprightTexts().empty());
    EXPECT_TRUE(rules().empty());

    // In "COUNT" an empty count-up column: the rule at labelsBottom − 1.25, the total at labelsBottom
    // + 5, the "+" at labelsBottom − L − 5. The label "10" is 15 wide and 18.75 tall: labelsBottom =
    // top + 23.75.
    recording.clear();
    drawn([&] { drawCountOp(0, 31.25, 30, "", {}, {}, globals, {"COUNT", "0"}); });
    const double labelsBottom = 23.75;
    ASSERT_EQ(rules().size(), 1u);
    EXPECT_NEAR(rules()[0].from.y, labelsBottom - 1.25, tolerance);
    const auto upright = uprightTexts();
    ASSERT_EQ(upright.size(), 2u);
    EXPECT_NEAR(upright[0].point.y, labelsBottom + 5, tolerance);
    EXPECT_EQ(upright[1].text, "+");
    EXPECT_NEAR(upright[1].point.y, labelsBottom - 42.5, tolerance);
}

TEST_F(CountOpTest, NumbersAreRightAlignedInTheColumns) {
    // A number shorter than C stands right-aligned; a longer one starts left of the first column.
    drawn([&] { drawCountOp(0, 200, 30, "", {"7", "12345", "12352"}, {}, {"", "3", "1", ""}, {"X", "1"}); });
    const auto upright = uprightTexts();
    ASSERT_EQ(upright.size(), 4u);
    EXPECT_NEAR(upright[0].point.x, 25 + 30, tolerance);
    EXPECT_NEAR(upright[1].point.x, 25 - 30, tolerance);
    EXPECT_NEAR(upright[2].point.x, 25 - 30, tolerance);
}

TEST_F(CountOpTest, OneColumnLabelReachesBelowTheBox) {
    // The label "1" is 7.5 wide and 18.75 tall: the box counts 7.5, the drawing 18.75.
    const DiagramMetrics box = measureCountOp(30, "", {"", "1", "1", ""}, {"X", "1"});
    EXPECT_NEAR(box.height, 112.5 + 15 + 5 + 7.5 + 5, tolerance);
    drawn([&] { drawCountOp(0, box.ascent, 30, "", {"1", "2", "3"}, {}, {"", "1", "1", ""}, {"X", "1"}); });
    const double bottom = uprightTexts()[1].point.y + 37.5; // the number reached
    EXPECT_NEAR(bottom, box.height - 5 + (18.75 - 7.5), tolerance);
}

TEST_F(CountOpTest, ALongCountUpColumnReachesBelowTheBox) {
    const Texts countUps(8, "1");
    const DiagramMetrics box = measureCountOp(30, "", {"", "1", "1", "8"}, {"SUMMARY", "1"});
    drawn([&] {
        drawCountOp(0, box.ascent, 30, "", {"1", "1", "2"}, countUps, {"", "1", "1", "8"}, {"SUMMARY", "1"});
    });
    double lowest = 0;
    for (const auto& text : uprightTexts()) {
        lowest = std::max(lowest, text.point.y + 37.5);
    }
    EXPECT_GT(lowest, box.height);
}

TEST_F(CountOpTest, SpacingAtSixty) {
    // s = 12; digits 30 wide; the label "10" 30 wide at 30 points.
    const DiagramMetrics box = measureCountOp(60, "", {"", "2", "1", ""}, {"X", "1"});
    EXPECT_NEAR(box.width, 90 + 12, tolerance);
    EXPECT_NEAR(box.height, 225 + 15 + 5 + 30 + 5, tolerance);
}

TEST_F(CountOpTest, CountsLandOnTheirTarget) {
    std::mt19937_64 random(602);
    std::uniform_int_distribution<std::int64_t> number(0, 99999);
    for (int round = 0; round < 200; ++round) {
        const std::int64_t start = number(random);
        const std::int64_t target = number(random);
        const Count count = writeCount(start, target, 5);
        const Texts locals = {"SUMMARY", std::to_string(count.steps)};
        recording.clear();
        const DiagramMetrics box = measureCountOp(30, "", count.globals, locals);
        drawn([&] {
            drawCountOp(0, box.ascent, 30, "", count.tableau, count.countUps, count.globals, locals);
        });
        // Steps' columns: x0 = sign + s, five digits; the count-up column from xr + 30 + 15 + 10.
        const double sign = start > target ? 30 : 15;
        const double x0 = sign + 10;
        const double xr = x0 + 75;
        std::vector<platform::RecordedText> steps;
        std::vector<platform::RecordedText> column;
        for (const auto& text : uprightTexts()) {
            if (text.point.x >= x0 - 1e-6 && text.point.x < xr) {
                steps.push_back(text);
            } else if (text.point.x >= xr + 55 - 1e-6) {
                column.push_back(text);
            }
        }
        const double labelsBottom = 37.5 + 5;
        std::int64_t at = std::stoll(numberOnLine(steps, labelsBottom, x0, 15));
        EXPECT_EQ(at, start);
        std::int64_t counted = 0;
        for (std::int64_t k = 0; k < count.steps; ++k) {
            const double rowY = labelsBottom + 42.5 + 90.0 * static_cast<double>(k);
            const std::int64_t jump = std::stoll(numberOnLine(steps, rowY, x0, 15));
            at = start > target ? at - jump : at + jump;
            counted += jump;
            // The number reached, and on the same line the next step's number counted from.
            for (const auto& text : steps) {
                if (std::abs(text.point.y - (rowY + 47.5)) < 1e-6) {
                    EXPECT_EQ(std::stoll(text.text), at) << start << " → " << target;
                    EXPECT_NEAR(text.point.x + text.size.width, xr, 1e-6);
                }
            }
        }
        EXPECT_EQ(at, target) << start << " → " << target;
        // The count-ups add up to the total drawn under them.
        std::int64_t countUps = 0;
        std::int64_t total = -1;
        const double totalY = labelsBottom + 42.5 * static_cast<double>(count.countUps.size()) + 5;
        for (const auto& text : column) {
            if (std::abs(text.point.y - totalY) < 1e-6) {
                total = std::stoll(text.text);
            } else {
                countUps += std::stoll(text.text);
            }
        }
        EXPECT_EQ(countUps, counted);
        EXPECT_EQ(total, counted);
    }
}

// The layout on its own: each step's numbers go down the page right-aligned in the digit columns
// with the sign left of them, the rule between the jump and the number reached, which shares its line
// with the next step's number counted from; the count-ups stand right of the steps with the "+" beside
// the last, the rule under it and the total under the rule; everything within the measured box.
TEST_F(CountOpTest, TheLayoutStacksTheStepsAndPutsTheCountUpsBesideThem) {
    const struct {
        std::int64_t start, target;
        bool countUps;
    } cases[] = {{347, 602, true}, {347, 602, false}, {602, 347, true}, {5, 9, true}, {27, 3150, true}};
    constexpr double size = 30, lineHeight = 37.5;
    const platform::Font font = diagramFont(size, 1.0);
    const auto width = [&font](const std::string& text) { return platform::lineWidth(text, font); };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.target));
        const Count count = writeCount(c.start, c.target, 4);
        CountWork work{.sign = c.target < c.start ? "−" : "+",
                       .c = 4,
                       .d = std::stoll(count.globals[2]),
                       .total = count.globals[3],
                       .from = {},
                       .jumps = {},
                       .reached = {},
                       .countUps = count.countUps,
                       .showsCountUps = c.countUps};
        for (std::size_t k = 0; k + 2 < count.tableau.size(); k += 3) {
            work.from.push_back(count.tableau[k]);
            work.jumps.push_back(count.tableau[k + 1]);
            work.reached.push_back(count.tableau[k + 2]);
        }
        const DiagramMetrics box = measureCountOp(
            size, "", count.globals, {c.countUps ? "COUNT" : "STEP", std::to_string(work.from.size())});
        const double top = 100;
        const CountLayout at = countLayout(work, 10, top + box.ascent, size);

        EXPECT_LE(at.signLeft + width(work.sign), at.columnsLeft);
        EXPECT_GT(at.labelsBottom, top);
        ASSERT_EQ(at.steps.size(), work.from.size());
        double below = at.labelsBottom;
        for (std::size_t k = 0; k < at.steps.size(); ++k) {
            SCOPED_TRACE("step " + std::to_string(k));
            const CountStepLayout& step = at.steps[k];
            EXPECT_GE(step.fromTop, below);
            EXPECT_GE(step.jumpTop, step.fromTop + lineHeight);
            EXPECT_GT(step.rule, step.jumpTop + lineHeight);
            EXPECT_GT(step.reachedTop, step.rule);
            EXPECT_NEAR(step.fromLeft + width(work.from[k]), at.columnsRight, tolerance);
            EXPECT_NEAR(step.jumpLeft + width(work.jumps[k]), at.columnsRight, tolerance);
            EXPECT_NEAR(step.reachedLeft + width(work.reached[k]), at.columnsRight, tolerance);
            if (k > 0) {
                EXPECT_EQ(step.fromTop, at.steps[k - 1].reachedTop);
            }
            below = step.fromTop + lineHeight;
        }
        EXPECT_LE(at.steps.back().reachedTop + lineHeight, top + box.height + tolerance);
        if (!c.countUps) {
            continue;
        }
        EXPECT_GT(at.plusLeft, at.columnsRight);
        EXPECT_LE(at.plusLeft + width("+"), at.countUpsLeft);
        ASSERT_EQ(at.countUpTops.size(), work.countUps.size());
        for (std::size_t i = 0; i < work.countUps.size(); ++i) {
            EXPECT_NEAR(at.countUpLefts[i] + width(work.countUps[i]), at.countUpsRight, tolerance);
            if (i > 0) {
                EXPECT_GE(at.countUpTops[i], at.countUpTops[i - 1] + lineHeight);
            }
        }
        EXPECT_EQ(at.plusTop, at.countUpTops.back());
        EXPECT_GT(at.sumRule, at.plusTop + lineHeight);
        EXPECT_GT(at.totalTop, at.sumRule);
        EXPECT_LE(at.countUpsLeft + width(work.total), at.countUpsRight);
        EXPECT_LE(at.totalTop + lineHeight, top + box.height + tolerance);
    }
}

} // namespace
} // namespace diagrams::testing
