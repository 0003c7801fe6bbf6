/*
 * Tests the product-and-sum methods (grid or box, and group): step titles, full flattened lines,
 * the sign lines and factor-pair tables for each sign pattern of b and c, and the advice
 * tabulationAdvice gives for a table's row count and match row. kSkip, kStop and kBoth are the
 * expected advice texts; kBoth joins the other two around a line of spaces.
 */
#include "ModelTestSupport.h"

#include "support/Flatten.h"

#include <gtest/gtest.h>

using namespace modeltest;
using Lines = std::vector<std::string>;
using Titles = std::vector<std::string>;

namespace {

const std::string kSkip = "skip early calculations\nwhen you think target\nsum is a later entry";
const std::string kStop = "stop the tabulation\nwhen sum achieved";
const std::string kBoth = kSkip + "\n       \n" + kStop;

// The worked example 6x² − 5x − 6 = (3x + 2)(2x − 3): m = 4, n = −9.
TEST(GridOrBox, WorkedExample) {
    // For 6x² − 5x − 6, ac = 6·(−6) = −36, and 4·(−9) = −36 while 4 + (−9) = −5. So −5x splits
    // into +4x − 9x, which gives (3x + 2)(2x − 3).
    const auto data = solve(typed(6, -5, -6), "grid or box");
    EXPECT_EQ(titles(data),
              (Titles{"🤔", "draw the box", "product and sum", "tabulate (optional)", "complete the box",
                      "factor columns and rows", "read off the factors", "😎"}));
    const std::vector<Lines> steps{
        {"6x² − 5x − 6"},
        {"{red:6x²} − 5x {blue:− 6}", "", "",
         "box_grid[{clear:0, 3x, +2; 2x}, {red:6x²}, {clear:+4x; -3, -9x}, {blue:-6}]"},
        {"{red:6}x² {brown:− 5}x {blue:− 6}",
         "",
         "",
         "{red:coefficient of x² is (6)}",
         "{brown:coefficient of x is (-5)}",
         "{blue:constant term is (-6)}",
         "",
         "",
         "",
         "we need two integers with :",
         "product of {red:(6)}{blue:(-6)} = -36",
         "sum of {brown:(-5)}",
         "",
         "",
         "",
         "{blue:−} of {blue:(-6)} means opposite signs",
         "{brown:−} of {brown:(-5)} means the one further",
         "from zero is negative",
         "",
         "",
         "",
         "(4)(-9) = -36",
         "(4) + (-9) = -5"},
        {"two integers with :", "product (-36), sum (-5)", "", "", "", "opposite signs",
         "one further from zero is negative", "", "",
         "box_table 5×2[1, -36; 2, -18; 3, -12; {red:4, -9}; 6, -6] {clear:=} {red:" + kBoth + "}", "", "",
         "", "(4)(-9) = -36", "(4) + (-9) = -5"},
        {"6x² {red:− 5x} − 6", "", "", "(4) + (-9) = -5 and we have", "{red:(+4x) + (-9x) = -5x}",
         "box_grid[{clear:0, 3x, +2; 2x}, 6x², {red:+4x}; {clear:-3}, {red:-9x}, -6]", "", "", "", "", "", "",
         "", "", "", "", "can swap (+4x) and (-9x)"},
        {"6x² − 5x − 6", "", "", "box_grid[{clear:0}, 3x, {red:+2}; 2x, 6x², {red:+4x}; {blue:-3, -9x}, -6]",
         "", "", "{red:match red signs}", "", "", "{blue:match blue signs}"},
        {"6x² − 5x − 6", "= {red:(3x + 2)(2x − 3)}", "", "",
         "box_grid[{clear:0}, {red:3x, +2; 2x}, 6x², +4x; {red:-3}, -9x, -6]"},
        {"6x² − 5x − 6", "= (3x + 2)(2x − 3)"},
    };
    // The size is asserted first so that indexing steps[i] stays in range inside the loop.
    ASSERT_EQ(data.detailSteps.size(), steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(lines(data, i), steps[i]) << "step " << i;
}

TEST(Group, WorkedExample) {
    const auto data = solve(typed(6, -5, -6), "group");
    EXPECT_EQ(titles(data), (Titles{"🤔", "product and sum", "tabulate (optional)", "rewrite the x term",
                                    "group and factor", "factor out common factor", "😎"}));
    EXPECT_EQ(lines(data, 3), (Lines{"6x² {red:− 5x} − 6", "= 6x² {red:+ 4x − 9x} − 6", "", "",
                                     "can also have", "6x² {red:− 5x} − 6", "= 6x² {red:− 9x + 4x} − 6", "",
                                     "", "", "", "recall our choice is (4) and (-9)"}));
    EXPECT_EQ(lines(data, 4),
              (Lines{"6x² − 5x − 6", "= {red:6x² + 4x} {blue:− 9x − 6}",
                     "= {red:(6x² + 4x)} {blue:− (9x + 6)}", "= {red:2x(3x + 2)} {blue:− 3(3x + 2)}"}));
    EXPECT_EQ(lines(data, 5), (Lines{"6x² − 5x − 6", "= 6x² + 4x − 9x − 6", "= (6x² + 4x) − (9x + 6)",
                                     "= 2x{red:(3x + 2)} − 3{red:(3x + 2)}", "= {red:(3x + 2)}(2x − 3)"}));
    // The shared steps are those of the box method.
    const auto box = solve(typed(6, -5, -6), "grid or box");
    EXPECT_EQ(data.detailSteps[1], box.detailSteps[2]);
    EXPECT_EQ(data.detailSteps[2], box.detailSteps[3]);
}

TEST(GridOrBox, SignLinesAndTablesByTheSignsOfBAndC) {
    // Each case lists the sign lines and the expected table. For c = 36 the table lists the pairs
    // 1·36, 2·18, 3·12, 4·9 and 6·6, and the advice depends on which row matches: 4 + 9 = 13 at
    // row 4 of 5 gives both messages, 2 + 18 = 20 at row 2 gives stop, and 6 + 6 = 12 on the last
    // row gives skip. A one-row table, as for 8 and 7, gets no comment.
    const struct {
        std::int64_t a, b, c;
        Lines signs;
        std::string table;
    } cases[] = {
        {1,
         5,
         6,
         {"{blue:+} of {blue:(+6)} means same signs", "{brown:+} of {brown:(+5)} means both positive"},
         "box_table 2×2[1, 6; {red:2, 3}] {clear:= no comment}"},
        {1,
         -5,
         6,
         {"{blue:+} of {blue:(+6)} means same signs", "{brown:−} of {brown:(-5)} means both negative"},
         "box_table 2×2[-1, -6; {red:-2, -3}] {clear:= no comment}"},
        {1,
         -1,
         -6,
         {"{blue:−} of {blue:(-6)} means opposite signs", "{brown:−} of {brown:(-1)} means the one further",
          "from zero is negative"},
         "box_table 2×2[1, -6; {red:2, -3}] {clear:= no comment}"},
        {1,
         1,
         -6,
         {"{blue:−} of {blue:(-6)} means opposite signs", "{brown:+} of {brown:(+1)} means the one further",
          "from zero is positive"},
         "box_table 2×2[-1, 6; {red:-2, 3}] {clear:= no comment}"},
        {1,
         2,
         1,
         {"{blue:+} of {blue:(+1)} means same signs", "{brown:+} of {brown:(+2)} means both positive"},
         "box_table 1×2[{red:1, 1}] {clear:= no comment}"},
        {1,
         -4,
         4,
         {"{blue:+} of {blue:(+4)} means same signs", "{brown:−} of {brown:(-4)} means both negative"},
         "box_table 2×2[-1, -4; {red:-2, -2}] {clear:= no comment}"},
        {1,
         13,
         36,
         {"{blue:+} of {blue:(+36)} means same signs", "{brown:+} of {brown:(+13)} means both positive"},
         "box_table 5×2[1, 36; 2, 18; 3, 12; {red:4, 9}; 6, 6] {clear:=} {red:" + kBoth + "}"},
        {1,
         20,
         36,
         {"{blue:+} of {blue:(+36)} means same signs", "{brown:+} of {brown:(+20)} means both positive"},
         "box_table 5×2[1, 36; {red:2, 18}; 3, 12; 4, 9; 6, 6] {clear:=} {red:" + kStop + "}"},
        {1,
         12,
         36,
         {"{blue:+} of {blue:(+36)} means same signs", "{brown:+} of {brown:(+12)} means both positive"},
         "box_table 5×2[1, 36; 2, 18; 3, 12; 4, 9; {red:6, 6}] {clear:=} {red:" + kSkip + "}"},
        {1,
         8,
         7,
         {"{blue:+} of {blue:(+7)} means same signs", "{brown:+} of {brown:(+8)} means both positive"},
         "box_table 1×2[{red:1, 7}] {clear:= no comment}"},
    };
    for (const auto& c : cases) {
        const auto data = solve(typed(c.a, c.b, c.c), "grid or box");
        const auto productAndSum = lines(data, 2);
        const Lines signs(productAndSum.begin() + 15, productAndSum.begin() + 15 + c.signs.size());
        EXPECT_EQ(signs, c.signs) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(lines(data, 3)[9], c.table) << c.a << " " << c.b << " " << c.c;
    }
}

TEST(GridOrBox, EqualPairAndUnitConstants) {
    const auto data = solve(typed(1, 2, 1), "grid or box");
    EXPECT_EQ(lines(data, 2).back(), "(1) + (1) = 2");
    // m = n: nothing to swap, an empty message keeps the line.
    EXPECT_EQ(lines(data, 4).back(), "");
    // The last line's item still holds four entries, so the empty message occupies a line and is
    // not dropped.
    EXPECT_EQ(data.detailSteps[4].back().size(), 4u);
    EXPECT_EQ(lines(data, 5).back(), "\nfactor out 1 or -1 appropriately\nif no other common factor");
    EXPECT_EQ(lines(data, 6)[1], "= {red:(x + 1)(x + 1)}");

    const auto tie = solve(typed(1, -4, 4), "grid or box");
    EXPECT_EQ(lines(tie, 2).back(), "(-2) + (-2) = -4");
}

// The box takes out 1 when either bracket has a constant ±1; the group method only when s does.
TEST(ProductSum, FactorOutOneMessages) {
    // The box bracket (x + 1) has the constant 1, so the box step shows the factor-out message.
    // For the group method s = 2, so its last grouping line is the plain factored pair with no
    // message.
    const auto box = solve(typed(1, 3, 2), "grid or box");
    EXPECT_EQ(lines(box, 5).back(), "\nfactor out 1 or -1 appropriately\nif no other common factor");
    const auto group = solve(typed(1, 3, 2), "group");
    EXPECT_EQ(lines(group, 4).back(), "= {red:x(x + 1)} {blue:+ 2(x + 1)}");

    // For x² + 2x + 1 the pair is 1 and 1, so s = 1 and the group method adds the factor-out-1
    // message after 1(x + 1).
    const auto square = solve(typed(1, 2, 1), "group");
    EXPECT_EQ(lines(square, 3), (Lines{"x² {red:+ 2x} + 1", "= x² {red:+ x + x} + 1", "", "", "can also have",
                                       "x² {red:+ 2x} + 1", "= x² {red:+ x + x} + 1", "", "", "", "",
                                       "recall our choice is (1) and (1)"}));
    EXPECT_EQ(lines(square, 4),
              (Lines{"x² + 2x + 1", "= {red:x² + x} {blue:+ x + 1}", "= {red:(x² + x)} {blue:+ (x + 1)}",
                     "= {red:x(x + 1)} {blue:+ 1(x + 1)}", "\nfactor out 1 if no other\ncommon factor"}));
}

TEST(Group, SignsOfTheSecondPair) {
    // When the second pair is positive it is joined with "+". With b = −5 the bracket follows "−"
    // and its sign flips: −3x + 6 becomes −(3x − 6).
    const auto positive = solve(typed(1, 5, 6), "group");
    EXPECT_EQ(lines(positive, 5), (Lines{"x² + 5x + 6", "= x² + 2x + 3x + 6", "= (x² + 2x) + (3x + 6)",
                                         "= x{red:(x + 2)} + 3{red:(x + 2)}", "= {red:(x + 2)}(x + 3)"}));
    const auto negative = solve(typed(1, -5, 6), "group");
    EXPECT_EQ(lines(negative, 5), (Lines{"x² − 5x + 6", "= x² − 2x − 3x + 6", "= (x² − 2x) − (3x − 6)",
                                         "= x{red:(x − 2)} − 3{red:(x − 2)}", "= {red:(x − 2)}(x − 3)"}));
}

TEST(TabulationAdvice, ByRowCountAndMatchRow) {
    // The cases show the rule: one or two rows with the match on the last row get no comment, and
    // a match on the last of three or more rows gets skip. A match on the row before last, when
    // that is row 3 or later, gets both messages, and a match on row 2 or earlier otherwise gets
    // stop. The colour argument replaces the default red.
    const model::Zavontile_Quadratic_Model model;
    const struct {
        std::int64_t entries, match;
        std::string advice;
    } cases[] = {
        {1, 1, "{clear:no comment}"},  {2, 2, "{clear:no comment}"},  {5, 5, "{red:" + kSkip + "}"},
        {3, 3, "{red:" + kSkip + "}"}, {5, 4, "{red:" + kBoth + "}"}, {4, 3, "{red:" + kBoth + "}"},
        {5, 2, "{red:" + kStop + "}"}, {3, 2, "{red:" + kStop + "}"}, {2, 1, "{red:" + kStop + "}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(support::flatten(model.tabulationAdvice(c.entries, c.match)), c.advice)
            << c.entries << " " << c.match;
    }
    EXPECT_EQ(support::flatten(model.tabulationAdvice(3, 2, algebra::Color::blue)), "{blue:" + kStop + "}");
    // The byte lengths pin the exact texts. kBoth is 66 + 9 + 37 = 112 bytes, the separator being
    // a newline, seven spaces and a newline.
    EXPECT_EQ(kBoth.size(), 112u);
    EXPECT_EQ(kSkip.size(), 66u);
    EXPECT_EQ(kStop.size(), 37u);
}

} // namespace
