/*
 * Checks the steps the quadratic model writes for the inspection method by comparing each step's
 * title and its flattened text lines with exact expected strings. Each test builds a trinomial
 * with typed, runs solve, then reads titles and lines by step index. The cases cover same-sign and
 * opposite-sign constants, a repeated pair, a refused lead other than one, a common factor that
 * leaves a monic bracket, and method text that is not one of the named methods.
 */
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace modeltest;
using Lines = std::vector<std::string>;
using Titles = std::vector<std::string>;

namespace {

// For x² + 5x + 6 the pair is 2 and 3, because 2·3 = 6 and 2 + 3 = 5. Step 1 explains the signs,
// step 2 tabulates the factor pairs and step 3 factorizes.
TEST(Inspection, ProductSumTableAndFactorization) {
    const auto data = solve(typed(1, 5, 6), "inspection");
    EXPECT_EQ(titles(data), (Titles{"🤔", "product and sum", "tabulate (optional)", "factorize", "😎"}));
    EXPECT_EQ(lines(data, 1), (Lines{"x² {brown:+ 5}x {blue:+ 6}",
                                     "",
                                     "",
                                     "{brown:coefficient of x is (5)}",
                                     "{blue:constant term is (6)}",
                                     "",
                                     "",
                                     "",
                                     "we need two integers with :",
                                     "product of {blue:(6)}, sum of {brown:(5)}",
                                     "",
                                     "",
                                     "",
                                     "{blue:+} of {blue:(+6)} means same signs",
                                     "{brown:+} of {brown:(+5)} means both positive",
                                     "",
                                     "",
                                     "",
                                     "(2)(3) = 6",
                                     "(2) + (3) = 5"}));
    // The 2×2 table lists the positive factor pairs of 6 (1·6 and 2·3), and the row in red is the
    // one whose sum is 5.
    EXPECT_EQ(lines(data, 2),
              (Lines{"two integers with :", "product (6), sum (5)", "", "", "", "same signs", "both positive",
                     "", "", "box_table 2×2[1, 6; {red:2, 3}] {clear:= no comment}", "", "", "", "(2)(3) = 6",
                     "(2) + (3) = 5"}));
    EXPECT_EQ(lines(data, 3),
              (Lines{"x² + 5x + 6", "= (x + 2)(x + 3)", "", "", "", "", "our choice is (2) and (3)"}));
}

TEST(Inspection, OppositeSigns) {
    const auto data = solve(typed(1, -1, -6), "inspection");
    const auto first = lines(data, 1);
    // From index 13 on, the first step holds the sign reasoning and the chosen pair. With c = −6
    // and b = −1 the signs differ, and 2·(−3) = −6 while 2 + (−3) = −1.
    EXPECT_EQ(Lines(first.begin() + 13, first.end()),
              (Lines{"{blue:−} of {blue:(-6)} means opposite signs",
                     "{brown:−} of {brown:(-1)} means the one further", "from zero is negative", "", "", "",
                     "(2)(-3) = -6", "(2) + (-3) = -1"}));
    const auto second = lines(data, 2);
    EXPECT_EQ(second[5], "opposite signs");
    EXPECT_EQ(second[6], "one further from zero is negative");
    EXPECT_EQ(lines(data, 3).back(), "our choice is (2) and (-3)");
}

TEST(Inspection, EqualIntegersMatchTheLastRow) {
    const auto data = solve(typed(1, 6, 9), "inspection");
    // For 9 the pairs are 1·9 and 3·3, and 3 + 3 = 6 matches on the second and last row.
    EXPECT_EQ(lines(data, 2)[9], "box_table 2×2[1, 9; {red:3, 3}] {clear:= no comment}");
    EXPECT_EQ(lines(data, 3).back(), "our choice is (3) and (3)");
}

// Inspection refuses a leading coefficient other than 1; the answer step still shows the factors.
TEST(Inspection, RefusesALeadOtherThanOne) {
    const auto data = solve(typed(2, 5, 3), "inspection");
    // Only three titles appear: the middle "😯" step carries the refusal, and the answer still
    // gives 2x² + 5x + 3 = (x + 1)(2x + 3).
    EXPECT_EQ(titles(data), (Titles{"🤔", "😯", "😎"}));
    EXPECT_EQ(lines(data, 1),
              (Lines{"{red:2}x² + 5x + 3", "", "", "{red:coefficient of x² must be one\nfor inspection}",
                     "\nwe show the factorization\nfor convenience"}));
    EXPECT_EQ(lines(data, 2), (Lines{"2x² + 5x + 3", "= (x + 1)(2x + 3)"}));
}

TEST(Inspection, CommonFactorLeavesAMonicBracket) {
    // Method text with a capital still selects inspection. 2x² + 6x + 4 has the common factor 2
    // and leaves x² + 3x + 2 = (x + 1)(x + 2), so two extra steps appear, and the last of them
    // puts the 2 back in front.
    const auto data = solve(typed(2, 6, 4), "Inspection");
    EXPECT_EQ(titles(data), (Titles{"🤔", "common factor", "product and sum", "tabulate (optional)",
                                    "factorize", "complete the factorization", "😎"}));
    EXPECT_EQ(lines(data, 4)[1], "= (x + 1)(x + 2)");
    EXPECT_EQ(lines(data, 6), (Lines{"2x² + 6x + 4", "= 2(x + 1)(x + 2)"}));
}

TEST(Inspection, AnyOtherMethodTextMeansInspection) {
    // Padded, capitalized, unrelated and empty method text all give the same five titles as
    // "inspection". The streamed method names the case that fails.
    for (const auto& method : {" Inspection ", "Inspection", "anything", ""}) {
        EXPECT_EQ(titles(solve(typed(1, 5, 6), method)),
                  (Titles{"🤔", "product and sum", "tabulate (optional)", "factorize", "😎"}))
            << method;
    }
}

} // namespace
