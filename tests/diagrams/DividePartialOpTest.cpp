// The division by partial quotients: its box, the bracket and the column of partial quotients, which
// attribute set draws each text in every phase, and a sweep of divisions written as a producer would
// and read back from the drawing.

#include "ColumnDiagramTestSupport.h"

#include "diagrams/DividePartialOp.h"
#include "platform/text/StringDrawing.h"

#include <random>

namespace diagrams::testing {
namespace {

using platform::Color;

using DividePartialOpTest = ColumnDiagramTest;

// 940 ÷ 7 = 100 + 30 + 4 R 2 at size 30: X1 = 35, X2 = 80, X3 = 125, X4 = 170, the vinculum at 40.
class WorkedPartialDivision : public DividePartialOpTest {
protected:
    // Written the way a producer would write 940 ÷ 7 and shared by every test of this fixture. The
    // tableau is an unread first entry followed by product and difference pairs, the partials hold
    // one quotient per step, and the globals hold the dividend, divisor, quotient and remainder.
    const PartialDivision division = writePartialDivision(940, 7);

    // Clears the recording first, so rules() and uprightTexts() see only this drawing. It then
    // measures and draws with box.ascent as the baseline, which puts the box's top at y = 0. The
    // default n = 3 is the step count of 940 ÷ 7 (100, 30 and 4).
    DiagramMetrics drawPhase(const std::string& phase, std::int64_t n = 3) {
        recording.clear();
        const Texts locals = {phase, std::to_string(n)};
        const DiagramMetrics box = measureDividePartialOp(30, "", division.globals, locals);
        drawn([&] {
            drawDividePartialOp(0, box.ascent, 30, "", division.tableau, division.partials, division.globals,
                                locals);
        });
        return box;
    }
    // Shorthand for the case tables below: the text recorded at a position given relative to the
    // box's top-left corner.
    platform::RecordedText at(double x, double y) const { return drawnAt(x, y); }
};

TEST_F(WorkedPartialDivision, SummaryLaysOutTheWholeDivision) {
    // Products pair with differences: 700 then 240, 210 then 30, and 28 then 2. Each product is 7
    // times its partial quotient, and the last difference is the remainder.
    ASSERT_EQ(division.tableau, (Texts{"", "700", "240", "210", "30", "28", "2"}));
    ASSERT_EQ(division.partials, (Texts{"100", "30", "4"}));
    const DiagramMetrics box = drawPhase("SUMMARY");
    // Width: divisor, 2s, dividend and the larger of " R 2" (48.75) and 30 + "+" + s + "134" (100).
    EXPECT_NEAR(box.width, 15 + 20 + 45 + 100, tolerance);
    // Eight lines: the quotient, the operands, then a product line and a difference line for each
    // of the 3 steps. The 20 is the sum of the gaps.
    EXPECT_NEAR(box.height, 37.5 * 8 + 20, tolerance);
    // Ascent 160 puts the baseline halfway down the box.
    EXPECT_NEAR(box.ascent, box.height / 2, tolerance);

    const auto drawnRules = rules();
    // Three rules for the bracket (the bar, the vinculum and the column rule at X2 + 10), three
    // subtraction rules and the sum rule.
    ASSERT_EQ(drawnRules.size(), 3u + 3u + 1u);
    // The bar sits 10 left of X1. The vinculum overhangs it and the column rule by 1.25, half the
    // 2.5 line width. The column rule runs down to the box's bottom at 320.
    expectRule(drawnRules[0], 25, 80, 25, 40, 2.5);
    expectRule(drawnRules[1], 23.75, 40, 91.25, 40, 2.5);
    expectRule(drawnRules[2], 90, 40, 90, 320, 2.5);
    // Under each product, as wide as the product; the sum rule under the partial quotients.
    expectRule(drawnRules[3], 35, 120, 80, 120, 2.5);
    expectRule(drawnRules[4], 35, 200, 80, 200, 2.5);
    expectRule(drawnRules[5], 50, 280, 80, 280, 2.5);
    expectRule(drawnRules[6], 125, 280, 170, 280, 2.5);

    // The partials end at X4 = 170, so "30" starts at 140 and "4" at 155. The minus sign starts at
    // 35 − 30. "+" sits at 110 = X3 − 15 on the last step line, and the sum sits on the last
    // difference line at 282.5.
    EXPECT_EQ(at(35, 0).text, "134");
    EXPECT_EQ(at(80, 0).text, " R 2");
    EXPECT_EQ(at(0, 42.5).text, "7");
    EXPECT_EQ(at(35, 42.5).text, "940");
    EXPECT_EQ(at(35, 80).text, "700");
    EXPECT_EQ(at(5, 80).text, "−");
    EXPECT_EQ(at(125, 80).text, "100");
    EXPECT_EQ(at(35, 122.5).text, "240");
    EXPECT_EQ(at(140, 160).text, "30");
    EXPECT_EQ(at(155, 240).text, "4");
    EXPECT_EQ(at(65, 282.5).text, "2");
    EXPECT_EQ(at(110, 240).text, "+");
    EXPECT_EQ(at(125, 282.5).text, "134");
    // In "SUMMARY" every text is black on clear at size 30.
    for (const platform::RecordedText& text : uprightTexts()) {
        EXPECT_EQ(text.foreground, Color::blackColor()) << text.text;
        EXPECT_TRUE(text.background.isClear()) << text.text;
        EXPECT_EQ(text.font.pointSize, 30);
    }
}

// Attribute sets a drawn text can show. The tables also use "absent" to mean that nothing of that
// kind is drawn.
enum class Set { invisible, plain, light, dark, absent };

// The clear foreground is tested first, so a clear text on any background other than clear counts
// as absent, never as light or dark. A visible text on a background other than clear, light gray
// or gray is also absent.
Set setOf(const platform::RecordedText& text) {
    if (text.foreground.isClear()) {
        return text.background.isClear() ? Set::invisible : Set::absent;
    }
    if (text.background == Color::lightGrayColor()) {
        return Set::light;
    }
    if (text.background == Color::grayColor()) {
        return Set::dark;
    }
    return text.background.isClear() ? Set::plain : Set::absent;
}

// One row per phase. The phase match is case-sensitive, so "grab" falls back, like the unknown
// "WORK", to everything plain with no sum.
TEST_F(WorkedPartialDivision, EveryPhaseDrawsEachTextInItsSet) {
    struct Case {
        std::string phase;
        Set answer; // quotient and remainder on line 0
        Set dividend;
        Set lastProduct;
        Set firstPartial;
        Set lastPartial;
        Set lastDifference;
        Set sum;            // absent: no sum, "+" or sum rule
        double extraHeight; // beyond 8L + 20
    };
    // Short names keep the case table in columns.
    const Set I = Set::invisible, P = Set::plain, Lt = Set::light, D = Set::dark, no = Set::absent;
    // "PROBLEM", "GRAB AND CHOOSE" and "CHOOSE" add one line of room (L = 37.5) below the steps.
    // "CHOICE" hides the last difference while it shades the last product and partial light.
    const Case cases[] = {
        {"PROBLEM", I, P, P, P, P, P, no, 37.5},
        {"GRAB", I, P, P, P, P, Lt, no, 0},
        {"GRAB AND CHOOSE", I, P, P, P, P, Lt, no, 37.5},
        {"CHOOSE", I, Lt, P, P, P, P, no, 37.5},
        {"CHOICE", I, P, Lt, P, Lt, I, no, 0},
        {"ADD", I, P, P, Lt, Lt, P, D, 0},
        {"SOLUTION", Lt, P, P, P, P, Lt, Lt, 0},
        {"SUMMARY", P, P, P, P, P, P, P, 0},
        {"WORK", I, P, P, P, P, P, no, 0},
        {"grab", I, P, P, P, P, P, no, 0},
    };
    // Each case draws afresh with all 3 steps.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        const DiagramMetrics box = drawPhase(c.phase);
        // 320 = 8L + 20, the "SUMMARY" height.
        EXPECT_NEAR(box.height, 320 + c.extraHeight, tolerance);
        // The right rule reaches the bottom of the measured box.
        EXPECT_NEAR(rules()[2].to.y, box.height, tolerance);
        EXPECT_EQ(setOf(at(35, 0)), c.answer);
        EXPECT_EQ(setOf(at(80, 0)), c.answer);
        EXPECT_EQ(setOf(at(35, 42.5)), c.dividend);
        // The divisor, the first product, the first difference and the minus sign are plain in
        // every phase.
        EXPECT_EQ(setOf(at(0, 42.5)), Set::plain);
        EXPECT_EQ(setOf(at(35, 80)), Set::plain);
        EXPECT_EQ(setOf(at(50, 240)), c.lastProduct);
        EXPECT_EQ(setOf(at(125, 80)), c.firstPartial);
        EXPECT_EQ(setOf(at(155, 240)), c.lastPartial);
        EXPECT_EQ(setOf(at(35, 122.5)), Set::plain);
        EXPECT_EQ(setOf(at(65, 282.5)), c.lastDifference);
        EXPECT_EQ(setOf(at(5, 80)), Set::plain);
        // Without a sum, only the six bracket and subtraction rules are drawn, with no "+" and no
        // sum text. Where a sum is drawn, its "+" is always plain.
        if (c.sum == Set::absent) {
            EXPECT_EQ(rules().size(), 6u);
            EXPECT_FALSE(textAt(uprightTexts(), 125, 282.5).has_value());
            EXPECT_FALSE(textAt(uprightTexts(), 110, 240).has_value());
        } else {
            EXPECT_EQ(rules().size(), 7u);
            EXPECT_EQ(setOf(at(125, 282.5)), c.sum);
            EXPECT_EQ(setOf(at(110, 240)), Set::plain);
        }
    }
}

// With no steps the box ends at 2L + 5 = 80, or 80 + L = 117.5 in the phases that leave room
// below. The right rule reaches that bottom.
TEST_F(WorkedPartialDivision, NoStepsDrawsTheBracketAndTheFirstTwoLines) {
    for (const auto& [phase, bottom] : {std::pair<std::string, double>{"SUMMARY", 80},
                                        {"PROBLEM", 117.5},
                                        {"GRAB AND CHOOSE", 117.5},
                                        {"CHOOSE", 117.5}}) {
        // The fixture's full tableau and partials are still passed in. The step count from the
        // locals, not the lengths of those lists, limits what is drawn.
        drawPhase(phase, 0);
        EXPECT_EQ(rules().size(), 3u) << phase;
        EXPECT_NEAR(rules()[2].to.y, bottom, tolerance) << phase;
        // Line 0 (quotient, remainder) and line 1 (divisor, dividend) only: no "+" or sum.
        EXPECT_EQ(uprightTexts().size(), 4u) << phase;
    }
}

TEST_F(DividePartialOpTest, ARemainderOfZeroIsMeasuredButNotWritten) {
    // 945 = 7 · 135, which leaves a remainder of 0.
    const PartialDivision division = writePartialDivision(945, 7);
    ASSERT_EQ(division.globals[3], "0");
    for (const std::string phase : {"SOLUTION", "SUMMARY"}) {
        recording.clear();
        // One step per partial quotient.
        const Texts locals = {phase, std::to_string(division.partials.size())};
        const DiagramMetrics box = measureDividePartialOp(30, "", division.globals, locals);
        // The remainder column would be 33.75 + 15 wide; the partial-quotient column is wider anyway.
        EXPECT_NEAR(box.width, 15 + 20 + 45 + 100, tolerance);
        drawn([&] {
            drawDividePartialOp(0, box.ascent, 30, "", division.tableau, division.partials, division.globals,
                                locals);
        });
        // No " R " text is drawn in either phase.
        for (const platform::RecordedText& text : uprightTexts()) {
            EXPECT_EQ(text.text.find(" R "), std::string::npos) << phase;
        }
        // The last difference, "0", stays plain in "SOLUTION" too.
        const double last = 80 + 80 * static_cast<double>(division.partials.size() - 1) + 42.5;
        const std::optional<platform::RecordedText> difference = textAt(uprightTexts(), 65, last);
        ASSERT_TRUE(difference.has_value()) << recording.dump();
        // In the 940 ÷ 7 case, "SOLUTION" shades the last difference light. A difference of "0"
        // stays on clear.
        EXPECT_TRUE(difference->background.isClear());
    }
    // A remainder wider than the sum column counts: " R " and the remainder text, "0" included.
    EXPECT_NEAR(measureDividePartialOp(30, "", {"1", "1", "", "123456"}, {"X", "0"}).width,
                15 + 20 + 15 + 33.75 + 90, tolerance);
}

// A right-aligned partial wider than the quotient extends left of X3 instead of widening the
// column.
TEST_F(DividePartialOpTest, PartialQuotientsWiderThanTheQuotientReachLeftOfTheColumn) {
    // 12 ÷ 3: one partial quotient "4", but a producer may write "04"; the quotient "4" sets X4.
    drawn([&] {
        // Drawn without measuring, so only x positions are checked.
        drawDividePartialOp(0, 100, 30, "", {"", "12", "0"}, {"04"}, {"12", "3", "4", "0"}, {"SUMMARY", "1"});
    });
    // X2 = 15 + 20 + 30 = 65, X3 = 110, X4 = 125: "04" starts 15 left of X3.
    bool found = false;
    for (const platform::RecordedText& text : uprightTexts()) {
        if (text.text == "04") {
            found = true;
            // 95 = X4 − 30, the width of "04".
            EXPECT_NEAR(text.point.x, 95, tolerance);
        }
    }
    EXPECT_TRUE(found);
}

// Two drawings that differ only in tableau[0] must record the very same operations.
TEST_F(DividePartialOpTest, TheFirstTableauEntryIsNotRead) {
    const Texts globals = {"12", "3", "4", "0"};
    drawn([&] {
        drawDividePartialOp(0, 100, 30, "", {"anything", "12", "0"}, {"4"}, globals, {"SUMMARY", "1"});
    });
    // A copy of everything recorded by the first drawing.
    const auto first = recording.operations();
    recording.clear();
    drawn([&] { drawDividePartialOp(0, 100, 30, "", {"", "12", "0"}, {"4"}, globals, {"SUMMARY", "1"}); });
    EXPECT_EQ(first, recording.operations());
}

TEST_F(DividePartialOpTest, PartialQuotientsAddUpToTheQuotient) {
    // A fixed seed makes the 150 rounds repeat exactly. Divisors start at 2.
    std::mt19937_64 random(134);
    std::uniform_int_distribution<std::int64_t> divisors(2, 99);
    std::uniform_int_distribution<std::int64_t> dividends(100, 99999);
    for (int round = 0; round < 150; ++round) {
        const std::int64_t divisor = divisors(random);
        const std::int64_t dividend = dividends(random);
        const PartialDivision division = writePartialDivision(dividend, divisor);
        const Texts locals = {"SUMMARY", std::to_string(division.partials.size())};
        recording.clear();
        const DiagramMetrics box = measureDividePartialOp(30, "", division.globals, locals);
        drawn([&] {
            drawDividePartialOp(0, box.ascent, 30, "", division.tableau, division.partials, division.globals,
                                locals);
        });
        // Right edges: the dividend's X2 and the partial-quotient column's X4.
        const double x2 =
            15.0 * static_cast<double>(division.globals[1].size() + division.globals[0].size()) + 20;
        // Every digit is 15 wide. For 940 ÷ 7: x2 = 15 · (1 + 3) + 20 = 80 and x4 = 80 + 30 + 15 +
        // 45 = 170.
        const double x4 = x2 + 30 + 15 + 15.0 * static_cast<double>(division.globals[2].size());
        // Products and partial quotients stand on the step lines (80 apart from 80), differences and
        // the sum L + 5 lower.
        std::int64_t partialSum = 0;
        // The −1 starting values make the checks fail if no sum or difference is found.
        std::int64_t productSum = 0;
        std::int64_t sum = -1;
        std::int64_t lastDifference = -1;
        for (const platform::RecordedText& text : uprightTexts()) {
            if (text.text.find_first_not_of("0123456789") != std::string::npos || text.point.y < 80) {
                continue;
            }
            // Texts are told apart by their right edge, since products and differences end at X2
            // and partials and the sum end at X4.
            const double end = text.point.x + text.size.width;
            // Step lines lie at 80 + 80k, so their offset is an exact multiple of 80. Difference
            // lines lie 42.5 below a step line, so the remainder of their offset is 42.5.
            const bool stepLine = std::fmod(text.point.y - 80, 80) == 0;
            const std::int64_t value = std::stoll(text.text);
            // Each difference overwrites the one before it, so the last one recorded remains. The
            // sum is the only text at X4 that is off a step line.
            if (std::abs(end - x4) < 1e-6 && stepLine) {
                partialSum += value;
            } else if (std::abs(end - x4) < 1e-6) {
                sum = value;
            } else if (std::abs(end - x2) < 1e-6 && stepLine) {
                productSum += value;
            } else if (std::abs(end - x2) < 1e-6) {
                lastDifference = value;
            }
        }
        // The partials add up to the quotient, the products add up to the quotient times the
        // divisor, and the last difference is the remainder.
        EXPECT_EQ(partialSum, sum) << dividend << " ÷ " << divisor;
        EXPECT_EQ(sum, dividend / divisor);
        EXPECT_EQ(dividend - productSum, lastDifference);
        EXPECT_EQ(lastDifference, dividend % divisor);
        EXPECT_EQ(productSum, sum * divisor);
    }
}

// The layout on its own: the quotient above the vinculum, the operands under it, each step below the
// one before with its difference under its rule, products and differences ending where the dividend
// ends, the partial quotients right of the column rule, and everything within the measured box.
TEST_F(DividePartialOpTest, TheLayoutStacksTheStepsUnderTheOperands) {
    // 940 ÷ 7 runs both with and without room below, so the two heights can be compared.
    const struct {
        std::int64_t dividend, divisor;
        bool roomBelow;
    } cases[] = {{940, 7, false}, {940, 7, true}, {945, 7, false}, {123456, 89, true}, {5, 7, false}};
    constexpr double size = 30, lineHeight = 37.5;
    const platform::Font font = diagramFont(size, 1.0);
    const auto width = [&font](const std::string& text) { return platform::lineWidth(text, font); };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dividend) + " ÷ " + std::to_string(c.divisor));
        const PartialDivision division = writePartialDivision(c.dividend, c.divisor);
        // The globals are ordered dividend, divisor, quotient, remainder.
        PartialQuotientsWork work{.dividend = division.globals[0],
                                  .divisor = division.globals[1],
                                  .quotient = division.globals[2],
                                  .remainder = division.globals[3],
                                  .products = {},
                                  .differences = {},
                                  .partials = division.partials,
                                  .roomBelow = c.roomBelow};
        // Reads the tableau in pairs from index 1, skipping the unread first entry. The condition
        // i + 1 < size drops a trailing unpaired entry.
        for (std::size_t i = 1; i + 1 < division.tableau.size(); i += 2) {
            work.products.push_back(division.tableau[i]);
            work.differences.push_back(division.tableau[i + 1]);
        }
        // "PROBLEM" leaves the extra line below and "SUMMARY" does not, matching roomBelow.
        const DiagramMetrics box = measureDividePartialOp(
            size, "", division.globals,
            {c.roomBelow ? "PROBLEM" : "SUMMARY", std::to_string(work.products.size())});
        // A baseline at 100 + ascent puts the layout's top at 100.
        const PartialQuotientsLayout at = partialQuotientsLayout(work, 10, 100 + box.ascent, size);

        // The pieces lie left to right: divisor, bracket, dividend, column rule, "+" and partials.
        // The quotient and the dividend both end at dividendRight.
        EXPECT_NEAR(at.top, 100, tolerance);
        EXPECT_NEAR(at.bottom, 100 + box.height, tolerance);
        EXPECT_LE(at.top + lineHeight, at.vinculum);
        EXPECT_LE(at.vinculum, at.operandsTop);
        EXPECT_NEAR(at.quotientLeft + width(work.quotient), at.dividendRight, tolerance);
        EXPECT_LE(at.divisorLeft + width(work.divisor), at.bracket);
        EXPECT_LT(at.bracket, at.dividendLeft);
        EXPECT_NEAR(at.dividendLeft + width(work.dividend), at.dividendRight, tolerance);
        EXPECT_LT(at.dividendRight, at.columnRule);
        EXPECT_LT(at.columnRule, at.plusLeft);
        EXPECT_NEAR(at.plusLeft + width("+"), at.partialsLeft, tolerance);

        ASSERT_EQ(at.steps.size(), work.products.size());
        // The highest line on which the next step may start.
        double below = at.operandsTop + lineHeight;
        for (std::size_t i = 0; i < at.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            const PartialStepLayout& step = at.steps[i];
            EXPECT_GE(step.top, below);
            EXPECT_NEAR(step.productLeft + width(work.products[i]), at.dividendRight, tolerance);
            EXPECT_NEAR(step.minusLeft + width("−"), step.productLeft, tolerance);
            EXPECT_GT(step.rule, step.top + lineHeight);
            EXPECT_GT(step.differenceTop, step.rule);
            EXPECT_NEAR(step.differenceLeft + width(work.differences[i]), at.dividendRight, tolerance);
            EXPECT_GT(step.partialLeft, at.columnRule);
            EXPECT_NEAR(step.partialLeft + width(work.partials[i]), at.partialsRight, tolerance);
            // The next step must start under this difference.
            below = step.differenceTop + lineHeight;
        }
        // The last difference, or the sum beside it, ends within the box.
        EXPECT_LE(below, at.bottom + tolerance);
    }
}

} // namespace
} // namespace diagrams::testing
