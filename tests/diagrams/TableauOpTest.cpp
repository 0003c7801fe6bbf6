// The tableau operation: the box, the rows and their pitches, the operator column, the plus sign and
// its rules in the long and short forms, the cell codes with their strokes and small-row boxes, and a
// sweep of long multiplications read back from the drawn digits.

#include "ColumnDiagramTestSupport.h"

#include "diagrams/TableauOp.h"
#include "platform/text/StringDrawing.h"

#include <numbers>
#include <random>

namespace diagrams::testing {
namespace {

using platform::Color;
using Grid = std::vector<std::vector<std::string>>;

using TableauOpTest = ColumnDiagramTest;

void expectBox(const DiagramMetrics& box, double width, double height) {
    EXPECT_NEAR(box.width, width, tolerance);
    EXPECT_NEAR(box.height, height, tolerance);
    EXPECT_NEAR(box.ascent, height / 2, tolerance);
}

Grid codes(const Grid& tableau, const std::string& code) {
    Grid result;
    for (const auto& row : tableau) {
        result.emplace_back(row.size(), code);
    }
    return result;
}

// 47 × 36 in the long form: a row of carries, the two factors, the partial products 282 and 1410
// with the plus sign, and the product 1692. G = 1, C = 4, R = T = 6, A true, B false.
const Grid multiplication = {{"Z", "Z", "4", "Z"}, {"Z", "Z", "4", "7"}, {"Z", "Z", "3", "6"},
                             {"Z", "2", "8", "2"}, {"1", "4", "1", "0"}, {"1", "6", "9", "2"}};

TEST_F(TableauOpTest, LongFormLinesUpTheMarksWithTheLastRows) {
    const std::vector<std::string> globals = {"6", "4", "1", "false"};
    const std::vector<std::string> locals = {"6", "true"};
    // Width: "+1000" and four gaps. Height: five main lines, one small line, the label "1000" (30
    // wide in the label font) and 5 · (6 + 5).
    const DiagramMetrics box = measureTableauOp(30, "×", globals, locals);
    expectBox(box, 75 + 40, 187.5 + 26.25 + 30 + 55);

    drawn([&] {
        drawTableauOp(0, 100 + box.ascent, 30, "×", multiplication, codes(multiplication, "YNN"), globals,
                      locals);
    });
    // top = 100; r0 = 135; rG = 166.25; rOp = 208.75; rSum = 256.25; rPlus = 298.75; rL2 = 346.25;
    // rL3 = 393.75. x0 = 25, xr = 115.
    const auto upright = uprightTexts();
    // "×" (30 wide) is centred on the width of a "+" (15): 7.5 left of x.
    EXPECT_EQ(upright[0].text, "×");
    expectPoint(upright[0].point, -7.5, 208.75);
    EXPECT_EQ(upright[1].text, "+");
    expectPoint(upright[1].point, 0, 298.75);

    const auto drawnRules = rules();
    ASSERT_EQ(drawnRules.size(), 3u);
    expectRule(drawnRules[0], 25, 250, 115, 250, 2.5);
    expectRule(drawnRules[1], 25, 340, 115, 340, 2.5);
    expectRule(drawnRules[2], 25, 387.5, 115, 387.5, 2.5);
    // The last rule lies 11.25 above the bottom of the measured box.
    EXPECT_NEAR(100 + box.height - drawnRules[2].from.y, 11.25, tolerance);

    // Rows: the small row, then the operand rows, the partial products and the product.
    const double rows[] = {135, 166.25, 208.75, 256.25, 298.75, 346.25};
    for (std::size_t i = 1; i < 6; ++i) {
        EXPECT_EQ(numberOnLine(upright, rows[i], 25, 25).empty(), false) << i;
    }
    EXPECT_EQ(numberOnLine(upright, rows[1], 25, 25), "47");
    EXPECT_EQ(numberOnLine(upright, rows[2], 25, 25), "36");
    EXPECT_EQ(numberOnLine(upright, rows[3], 25, 25), "282");
    EXPECT_EQ(numberOnLine(upright, rows[4], 25, 25), "1410");
    EXPECT_EQ(numberOnLine(upright, rows[5], 25, 25), "1692");
    // The small row's carry is centred on its column in the small font over a clear box.
    const platform::RecordedText* carry = nullptr;
    for (const auto& text : upright) {
        if (text.text == "4" && text.font.pointSize == 21) {
            carry = &text;
        }
    }
    ASSERT_NE(carry, nullptr);
    expectPoint(carry->point, 75 + 7.5 - 5.25, 135);

    const auto drawnLabels = labels();
    ASSERT_EQ(drawnLabels.size(), 4u);
    EXPECT_EQ(drawnLabels[0].text, "1000");
    EXPECT_EQ(drawnLabels[3].text, "1");
    expectPoint(drawnLabels[0].anchor, 25 - 3.75 + 7.5, 130);
    EXPECT_NEAR(drawnLabels[0].angle, -0.425 * std::numbers::pi, 1e-12);
}

TEST_F(TableauOpTest, WithoutThePlusSignTheLastTwoRowsShareALine) {
    // Not A and T − 2 > G + 1: row T − 1 is drawn on the line of row T − 2; no "+" and no further rules.
    drawn([&] {
        drawTableauOp(0, 300, 30, "×", multiplication, codes(multiplication, "YNN"), {"6", "4", "1", "false"},
                      {"6", "false"});
    });
    const auto upright = uprightTexts();
    EXPECT_EQ(rules().size(), 1u);
    double row4 = 0;
    double row5 = 0;
    for (const auto& text : upright) {
        if (text.text == "0") {
            row4 = text.point.y; // the last digit of 1410
        }
        if (text.text == "2" && text.point.x == 100) {
            row5 = text.point.y; // the last digit of 1692 (282's stands in the same column above)
        }
    }
    EXPECT_EQ(row4, row5);
    for (const auto& text : upright) {
        EXPECT_NE(text.text, "+");
    }
}

// The short form: the plus sign and the rules under the first row below the rule.
TEST_F(TableauOpTest, ShortFormMarksTheFirstRowBelowTheRule) {
    struct Case {
        bool a;
        std::size_t rules;
        bool plus;
    };
    const Grid tableau = {{"4", "7"}, {"3", "6"}, {"8", "3"}};
    for (const Case c : {Case{false, 2, false}, Case{true, 3, true}}) {
        recording.clear();
        const std::vector<std::string> globals = {"3", "2", "0", "true"};
        const std::vector<std::string> locals = {"3", c.a ? "true" : "false"};
        const DiagramMetrics box = measureTableauOp(30, "+", globals, locals);
        drawn(
            [&] { drawTableauOp(0, box.ascent, 30, "+", tableau, codes(tableau, "YNN"), globals, locals); });
        // top = 0; the label "10" is 15 wide, 18.75 tall: r0 = 23.75; rOp = 66.25; rSum = 113.75.
        const auto drawnRules = rules();
        ASSERT_EQ(drawnRules.size(), c.rules);
        EXPECT_NEAR(drawnRules[0].from.y, 113.75 - 6.25, tolerance);
        // The further rules lie 3.75 under row G + 2 (113.75 + 37.5).
        for (std::size_t k = 1; k < c.rules; ++k) {
            EXPECT_NEAR(drawnRules[k].from.y, 113.75 + 37.5 + 3.75, tolerance);
        }
        const std::optional<platform::RecordedText> plus = textAt(uprightTexts(), 0, 113.75);
        EXPECT_EQ(plus.has_value(), c.plus);
        // The measured height does not depend on A or B: G + 3 rows at least.
        EXPECT_NEAR(box.height, 3 * 37.5 + 15 + 5 * 8, tolerance);
    }
}

TEST_F(TableauOpTest, NoSmallRowsPutTheOperatorLeftOfRowOne) {
    const Grid tableau = {{"5", "0", "3"}, {"2", "7", "8"}, {"2", "2", "5"}};
    const std::vector<std::string> globals = {"3", "3", "0", "false"};
    const DiagramMetrics box = measureTableauOp(30, "-", globals, {"3", "false"});
    drawn([&] {
        drawTableauOp(0, box.ascent, 30, "-", tableau, codes(tableau, "YNN"), globals, {"3", "false"});
    });
    // top = 0; the label "100" is 22.5 wide: r0 = 27.5, row 1 at 70, the rule under it at 117.5 − 6.25.
    const auto upright = uprightTexts();
    EXPECT_EQ(upright[0].text, "-");
    expectPoint(upright[0].point, 0, 70);
    EXPECT_EQ(numberOnLine(upright, 27.5, 25, 25), "503");
    EXPECT_EQ(numberOnLine(upright, 70, 25, 25), "278");
    EXPECT_EQ(numberOnLine(upright, 117.5, 25, 25), "225");
    EXPECT_NEAR(rules()[0].from.y, 117.5 - 6.25, tolerance);
}

TEST_F(TableauOpTest, CodesShowStrikeAndShadeCells) {
    struct Case {
        std::string text;
        std::string code;
        bool shown;
        bool struck;
        Color background;
    };
    const Case cases[] = {
        {"7", "YNN", true, false, Color::clearColor()},
        {"7", "YYN", true, true, Color::clearColor()},
        {"7", "YNG", true, false, Color::grayColor()},
        {"7", "YYR", true, true, Color::lightGrayColor()},
        {"7", "YyR", true, false, Color::lightGrayColor()},
        {"7", "YNr", true, false, Color::clearColor()},
        {"7", "NYG", false, false, {}},
        {"Z", "YYG", false, false, {}},
    };
    // One small row (G = 1) over the operand rows: the code acts on both kinds of row.
    for (const Case& c : cases) {
        for (const bool small : {false, true}) {
            recording.clear();
            const Grid tableau = small ? Grid{{c.text}, {"1"}, {"2"}, {"3"}} : Grid{{c.text}, {"2"}, {"3"}};
            Grid attributes = codes(tableau, "YNN");
            attributes[0][0] = c.code;
            const std::vector<std::string> globals = {"0", "1", small ? "1" : "0", "false"};
            const std::vector<std::string> locals = {std::to_string(tableau.size()), "false"};
            const DiagramMetrics box = measureTableauOp(30, "+", globals, locals);
            drawn([&] { drawTableauOp(0, box.ascent, 30, "+", tableau, attributes, globals, locals); });
            const auto upright = uprightTexts();
            // top = 0; the label "1" is 7.5 wide, 18.75 tall: row 0 at 23.75; x0 = 25.
            const double r0 = 23.75;
            std::vector<platform::RecordedText> first;
            for (const auto& text : upright) {
                if (text.point.y == r0) {
                    first.push_back(text);
                }
            }
            const std::string what = c.text + " " + c.code + (small ? " small" : "");
            // The rule under the operands is drawn in every case; a stroke comes after it.
            const std::size_t strokes = rules().size() - 1;
            EXPECT_EQ(strokes, c.struck ? 1u : 0u) << what;
            if (!c.shown) {
                EXPECT_TRUE(first.empty()) << what;
                continue;
            }
            if (small) {
                // A box as wide as "10" (21) centred on the column, then the text on clear.
                ASSERT_EQ(first.size(), 2u) << what;
                EXPECT_EQ(first[0].text, "10");
                EXPECT_TRUE(first[0].foreground.isClear());
                EXPECT_EQ(first[0].background, c.background) << what;
                expectPoint(first[0].point, 25 + 7.5 - 10.5, r0);
                EXPECT_TRUE(first[1].background.isClear());
                EXPECT_EQ(first[1].foreground, Color::blackColor());
                if (c.struck) {
                    // yb = r0 + 26.25 / 2 + 26.25 / 2; the stroke rises over the box's width and height.
                    expectRule(rules()[1], 22, r0 + 26.25, 43, r0, 3.0);
                }
            } else {
                ASSERT_EQ(first.size(), 1u) << what;
                EXPECT_EQ(first[0].background, c.background) << what;
                expectPoint(first[0].point, 25, r0);
                if (c.struck) {
                    expectRule(rules()[1], 25, r0 + 37.5, 40, r0, 3.0);
                }
            }
        }
    }
}

TEST_F(TableauOpTest, MinusSignsStandAgainstTheNextColumn) {
    const Grid tableau = {{"1"}, {"2"}, {"-"}};
    for (const std::string value : {"-", "−", "+"}) {
        recording.clear();
        const std::vector<std::string> globals = {"0", "1", "0", "false"};
        const DiagramMetrics box = measureTableauOp(30, value, globals, {"3", "false"});
        drawn([&] {
            drawTableauOp(0, box.ascent, 30, value, tableau, codes(tableau, "YNN"), globals, {"3", "false"});
        });
        const auto upright = uprightTexts();
        const double vw = platform::lineWidth(value, diagramFont(30, 1));
        // d + s − vw right of the column's left edge (25).
        EXPECT_EQ(upright.back().text, "-");
        EXPECT_NEAR(upright.back().point.x, 25 + 15 + 10 - vw, tolerance) << value;
    }
}

TEST_F(TableauOpTest, FewRowsStillMeasureTheOperandsAndOneRowBelow) {
    // R < G + 3 counts G + 3 rows; the grid's width ends at the last digit whatever the value.
    const DiagramMetrics few = measureTableauOp(30, "+", {"0", "2", "2", "false"}, {"1", "false"});
    expectBox(few, 45 + 20, 3 * 37.5 + 2 * 26.25 + 15 + 5 * 10);
    expectBox(measureTableauOp(30, "×", {"0", "2", "2", "false"}, {"1", "false"}), 45 + 20,
              3 * 37.5 + 2 * 26.25 + 15 + 5 * 10);
    // At size 60 the spacing unit is 12.
    expectBox(measureTableauOp(60, "+", {"0", "2", "0", "false"}, {"3", "false"}), 90 + 24, 3 * 75 + 30 + 40);
}

// The rows a producer writes for a long multiplication a × b: the factors right-aligned, one partial
// product per digit of b, then the product, with "Z" where nothing stands.
Grid longMultiplication(std::int64_t a, std::int64_t b, std::size_t columns) {
    Grid tableau;
    const auto row = [&](std::int64_t v) {
        std::string text = std::to_string(v);
        text.insert(0, columns - text.size(), 'Z');
        std::vector<std::string>& cells = tableau.emplace_back();
        for (char c : text) {
            cells.emplace_back(1, c);
        }
    };
    row(a);
    row(b);
    std::int64_t place = 1;
    for (std::int64_t rest = b; rest > 0; rest /= 10, place *= 10) {
        row(a * (rest % 10) * place);
    }
    row(a * b);
    return tableau;
}

TEST_F(TableauOpTest, LongMultiplicationsReadBackFromTheDrawnRows) {
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::int64_t> number(10, 9999);
    for (int round = 0; round < 100; ++round) {
        const std::int64_t a = number(random);
        const std::int64_t b = number(random);
        const std::size_t columns = std::to_string(a * b).size();
        const Grid tableau = longMultiplication(a, b, columns);
        const std::string r = std::to_string(tableau.size());
        const std::vector<std::string> globals = {r, std::to_string(columns), "0", "false"};
        const std::vector<std::string> locals = {r, "true"};
        recording.clear();
        const DiagramMetrics box = measureTableauOp(30, "×", globals, locals);
        drawn(
            [&] { drawTableauOp(0, box.ascent, 30, "×", tableau, codes(tableau, "YNN"), globals, locals); });
        const auto upright = uprightTexts();
        // Every drawn row, top to bottom: the factors, the partial products, the product.
        std::vector<double> lines;
        for (const auto& text : upright) {
            if (text.text != "×" && text.text != "+" &&
                (lines.empty() || std::abs(lines.back() - text.point.y) > 1e-6)) {
                lines.push_back(text.point.y);
            }
        }
        ASSERT_EQ(lines.size(), tableau.size());
        const auto read = [&](std::size_t i) { return std::stoll(numberOnLine(upright, lines[i], 25, 25)); };
        EXPECT_EQ(read(0) * read(1), read(lines.size() - 1)) << a << " × " << b;
        std::int64_t sum = 0;
        for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
            sum += read(i);
        }
        EXPECT_EQ(sum, read(lines.size() - 1)) << a << " × " << b;
        // The plus sign stands left of the last partial product, the last rule under the product.
        const std::optional<platform::RecordedText> plus = textAt(upright, 0, lines[lines.size() - 2]);
        ASSERT_TRUE(plus.has_value());
        EXPECT_EQ(plus->text, "+");
        EXPECT_NEAR(rules().back().from.y, lines.back() + 37.5 + 3.75, tolerance);
    }
}

// The layout on its own, for tableaux of every form: columns never overlap and the operator stands
// left of them; rows go down the page (the row before the last shares its line only without the plus
// sign); the rule under the operands lies between the second operand and the first row below it; the
// plus sign stands on the row before the last (the short form: the first row below the rule) and its
// rules under it; everything within the measured box.
TEST_F(TableauOpTest, TheLayoutKeepsColumnsApartAndRowsInOrder) {
    const struct {
        const char* name;
        TableauShape shape;
        std::string value;
    } cases[] = {
        {"long multiplication", {.t = 6, .c = 4, .g = 1, .r = 6, .plus = true, .shortForm = false}, "×"},
        {"long multiplication, no plus sign",
         {.t = 6, .c = 4, .g = 1, .r = 6, .plus = false, .shortForm = false},
         "×"},
        {"three partial products", {.t = 7, .c = 6, .g = 2, .r = 7, .plus = true, .shortForm = false}, "×"},
        {"subtraction with a row of regroupings",
         {.t = 4, .c = 3, .g = 1, .r = 4, .plus = false, .shortForm = false},
         "−"},
        {"short form", {.t = 3, .c = 2, .g = 0, .r = 3, .plus = false, .shortForm = true}, "+"},
        {"short form with the plus sign",
         {.t = 3, .c = 2, .g = 0, .r = 3, .plus = true, .shortForm = true},
         "+"},
    };
    constexpr double size = 30, lineHeight = 37.5, smallLineHeight = 26.25, digitWidth = 15;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TableauShape& shape = c.shape;
        const auto rows = static_cast<std::size_t>(shape.r);
        const auto g = static_cast<std::size_t>(shape.g);
        const DiagramMetrics box =
            measureTableauOp(size, c.value,
                             {std::to_string(shape.t), std::to_string(shape.c), std::to_string(shape.g),
                              shape.shortForm ? "true" : "false"},
                             {std::to_string(shape.r), shape.plus ? "true" : "false"});
        const double top = 100;
        const TableauLayout at = tableauLayout(shape, {.x = 0,
                                                       .y = top + box.ascent,
                                                       .size = size,
                                                       .value = c.value,
                                                       .rows = rows,
                                                       .columns = static_cast<std::size_t>(shape.c)});

        ASSERT_EQ(at.columns.size(), static_cast<std::size_t>(shape.c));
        EXPECT_LE(at.operatorLeft + platform::lineWidth(c.value, diagramFont(size, 1.0)), at.columns[0]);
        EXPECT_EQ(at.rulesLeft, at.columns[0]);
        for (std::size_t j = 0; j + 1 < at.columns.size(); ++j)
            EXPECT_LT(at.columns[j] + digitWidth, at.columns[j + 1]) << "column " << j;
        EXPECT_NEAR(at.rulesRight, at.columns.back() + digitWidth, tolerance);

        ASSERT_EQ(at.rows.size(), rows);
        EXPECT_EQ(at.smallRows, g);
        EXPECT_GE(at.labelsBottom, top);
        EXPECT_EQ(at.rows[0], at.labelsBottom);
        for (std::size_t i = 0; i + 1 < rows; ++i) {
            const bool shared = !shape.plus && i + 2 == static_cast<std::size_t>(shape.t) && i > g + 1;
            if (shared) {
                EXPECT_EQ(at.rows[i + 1], at.rows[i]) << "row " << i;
            } else {
                EXPECT_GE(at.rows[i + 1], at.rows[i] + (i < g ? smallLineHeight : lineHeight)) << "row " << i;
            }
        }
        EXPECT_EQ(at.operatorRow, at.rows[g + 1]);
        EXPECT_GT(at.operandRule, at.operatorRow + lineHeight);
        EXPECT_LT(at.operandRule, at.rows[g + 2]);

        EXPECT_EQ(at.markRules.size(), shape.plus ? 2u : shape.shortForm ? 1u : 0u);
        if (shape.plus || shape.shortForm) {
            const std::size_t plusRow = shape.shortForm ? g + 2 : rows - 2;
            EXPECT_NEAR(at.plusRow, at.rows[plusRow], tolerance);
            for (const double rule : at.markRules)
                EXPECT_GT(rule, at.plusRow + lineHeight);
            if (plusRow + 1 < rows) {
                EXPECT_LT(at.markRules[0], at.rows[plusRow + 1]);
            }
        }

        const double bottom = top + box.height;
        EXPECT_LE(at.rows.back() + lineHeight, bottom + tolerance);
        for (const double rule : at.markRules)
            EXPECT_LE(rule, bottom);
    }
}

} // namespace
} // namespace diagrams::testing
