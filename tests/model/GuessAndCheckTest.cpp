/*
 * Checks the "guess and check" method. It covers the layout of the products-and-signs,
 * table-building and check steps, and the static helpers factorPairs, factorPairsTable and
 * candidateCheck from which those steps are built. methodSteps strips the problem and answer
 * steps, so tests index the method's own steps from 0. slice cuts out a window of lines, or a
 * marker when the window runs past the end, so a step that is too short fails its comparison
 * instead of reading out of range.
 */
#include "ModelTestSupport.h"

#include "support/Flatten.h"

#include <gtest/gtest.h>

using namespace modeltest;
using Lines = std::vector<std::string>;
using Titles = std::vector<std::string>;
using Model = model::Zavontile_Quadratic_Model;

namespace {

// Every check step ends with these five lines, four blanks and the first half of the closing
// sentence, followed by one last line that names the wanted x coefficient.
const Lines kClosing{"", "", "", "", "sum the terms in x (outers and"};

// The method's own steps: everything between the problem and the answer.
std::vector<Lines> methodSteps(std::int64_t a, std::int64_t b, std::int64_t c) {
    const auto data = solve(typed(a, b, c), "guess and check");
    std::vector<Lines> steps;
    // Starting at 1 skips the problem step, and the i + 1 bound leaves out the final answer step.
    for (std::size_t i = 1; i + 1 < data.detailSteps.size(); ++i)
        steps.push_back(lines(data, i));
    return steps;
}

Lines slice(const Lines& all, std::size_t from, std::size_t count) {
    // The marker never equals an expected line, so a window past the end shows up as a mismatch
    // rather than undefined access.
    if (from + count > all.size())
        return {"⟦short⟧"};
    return Lines(all.begin() + from, all.begin() + from + count);
}

// For 2x² + 7x + 3, the red pair from 2 is (1, 2) and the blue pairs from 3 are (1, 3) and (3, 1).
// One check step tries both. (x + 1)(2x + 3) gives 3x + 2x = 5x, which is rejected. (x + 3)(2x +
// 1) gives x + 6x = 7x, which matches b. The answer is written in that accepted order.
TEST(GuessAndCheck, OneCheckStepWithTwoCandidates) {
    const auto data = solve(typed(2, 7, 3), "guess and check");
    EXPECT_EQ(titles(data), (Titles{"🤔", "products and signs", "build tables", "check", "😎"}));
    EXPECT_EQ(lines(data, 1), (Lines{"{red:2}x² {brown:+ 7}x {blue:+ 3}",
                                     "",
                                     "",
                                     "{red:coefficient of x² is (2)}",
                                     "{brown:coefficient of x is (7)}",
                                     "{blue:constant term is (3)}",
                                     "",
                                     "",
                                     "",
                                     "we need two positive integers",
                                     "with product of {red:(2)}",
                                     "",
                                     "",
                                     "",
                                     "we need two integers with",
                                     "product of {blue:(3)}",
                                     "",
                                     "",
                                     "",
                                     "{blue:+} of {blue:(+3)} means same signs",
                                     "{brown:+} of {brown:(+7)} means both positive"}));
    EXPECT_EQ(
        lines(data, 2),
        (Lines{"{red:2}x² {brown:+ 7}x {blue:+ 3}", "", "", "", "{red:two positive integers, product (2)}",
               "", "", "", "{blue:two integers, product (3)}", "{brown:both positive}", "", "", "",
               "box_table 1×2[{red:1, 2}] {clear:=} box_table 1×2[{blue:1, 3}] {clear:=} box_table "
               "1×2[{blue:3, 1}]",
               "", "", "", "check each {red:red pair} with each", "{blue:blue pair} where sensible"}));
    EXPECT_EQ(lines(data, 3), (Lines{"{red:2x²} {brown:+ 7x} {blue:+ 3}",
                                     "",
                                     "",
                                     "",
                                     "{red:1   2}  with  {blue:1   3}  or  {blue:3   1}",
                                     "",
                                     "",
                                     "",
                                     "{red:(x} {blue:+ 1)}{red:(2x} {blue:+ 3)}",
                                     "🚫 {red:x}{blue:(3) + 1}{red:(2x)} = 5x",
                                     "",
                                     "",
                                     "{red:(x} {blue:+ 3)}{red:(2x} {blue:+ 1)}",
                                     "😀 {red:x}{blue:(1) + 3}{red:(2x)} = 7x",
                                     "",
                                     "",
                                     "",
                                     "",
                                     "sum the terms in x (outers and",
                                     "and inners) until we get {brown:(7x)}"}));
    EXPECT_EQ(lines(data, 4), (Lines{"2x² + 7x + 3", "= (x + 3)(2x + 1)"}));
}

// For x² − 5x + 6, the positive constant and negative b mean both signs are negative. Because a is
// 1, the red pair is (1, 1). The first check, (x − 1)(x − 6), gives −7x and is rejected; the
// second, (x − 2)(x − 3), gives −5x and is accepted.
TEST(GuessAndCheck, MonicPairingsAreSymmetric) {
    const auto steps = methodSteps(1, -5, 6);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].back(), "{brown:−} of {brown:(-5)} means both negative");
    EXPECT_EQ(steps[1][13],
              "box_table 1×2[{red:1, 1}] {clear:=} box_table 2×2[{blue:-1, -6; -2, -3}] {clear:= "
              "box_table 2×2[-6, -1; -3, -2}]");
    EXPECT_EQ(slice(steps[2], 4, 7), (Lines{"{red:1   1}  with  {blue:-1   -6}  {clear:or  -6   -1}", "", "",
                                            "", "{red:(x} {blue:− 1)}{red:(x} {blue:− 6)}",
                                            "🚫 {red:x}{blue:(-6) − 1}{red:(x)} = -7x", ""}));
    EXPECT_EQ(slice(steps[3], 8, 2),
              (Lines{"{red:(x} {blue:− 2)}{red:(x} {blue:− 3)}", "😀 {red:x}{blue:(-3) − 2}{red:(x)} = -5x"}));
    EXPECT_EQ(steps[3].back(), "and inners) until we get {brown:(-5x)}");
}

// For 2x² + x − 3, the negative constant means opposite signs, and swapped-sign pairs are left out
// of the tables. The first candidate, (x + 1)(2x − 3), gives −3x + 2x = −x, which is exactly −b,
// so the step says to swap signs. That gives (x − 1)(2x + 3) = 3x − 2x = x, which is accepted.
TEST(GuessAndCheck, SwappedSignsAfterASumOfMinusB) {
    const auto steps = methodSteps(2, 1, -3);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].back(), "{blue:−} of {blue:(-3)} means opposite signs");
    EXPECT_EQ(slice(steps[1], 9, 10),
              (Lines{"{blue:opposite signs}", "", "", "",
                     "box_table 1×2[{red:1, 2}] {clear:=} box_table 1×2[{blue:1, -3}] {clear:=} box_table "
                     "1×2[{blue:-3, 1}]",
                     "", "", "don't tabulate {blue:pairs}  with signs", "swapped such as {blue:-1 and 3} as",
                     "we check automatically"}));
    EXPECT_EQ(slice(steps[2], 8, 11),
              (Lines{"{red:(x} {blue:+ 1)}{red:(2x} {blue:− 3)}", "🚫 {red:x}{blue:(-3) + 1}{red:(2x)} = -x",
                     "", "", "", "it may not be {brown:(x)}, but we can", "swap signs", "", "",
                     "{red:(x} {blue:− 1)}{red:(2x} {blue:+ 3)}", "😀 {red:x}{blue:(3) − 1}{red:(2x)} = x"}));
}

// For 2x² + x − 6, (x + 1)(2x − 6) is rejected without any arithmetic because 2x − 6 has the
// common factor 2. (x − 6)(2x + 1) gives x − 12x = −11x. The note then tells the reader to skip
// the swapped signs, and the next step accepts (x + 2)(2x − 3) = −3x + 4x = x.
TEST(GuessAndCheck, RejectedPairingSaysNotToCheckTheSwappedSigns) {
    const auto steps = methodSteps(2, 1, -6);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(
        slice(steps[2], 4, 16),
        (Lines{"{red:1   2}  with  {blue:1   -6}  or  {blue:-6   1}", "", "", "",
               "{red:(x} {blue:+ 1)}{red:(2x} {blue:− 6)}", "🚫 second factor factorizes", "", "",
               "{red:(x} {blue:− 6)}{red:(2x} {blue:+ 1)}", "🚫 {red:x}{blue:(1) − 6}{red:(2x)} = -11x", "",
               "", "", "don't check {blue:pairs} with signs", "swapped as we reject similarly", ""}));
    EXPECT_EQ(slice(steps[3], 8, 2),
              (Lines{"{red:(x} {blue:+ 2)}{red:(2x} {blue:− 3)}", "😀 {red:x}{blue:(-3) + 2}{red:(2x)} = x"}));
}

// 6x² + 13x + 6 needs four check steps. It produces each kind of common-factor rejection before
// (2x + 3)(3x + 2) gives 4x + 9x = 13x. The loop checks that each check step ends with kClosing
// and then exactly one more line.
TEST(GuessAndCheck, EveryKindOfRejection) {
    const auto steps = methodSteps(6, 13, 6);
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[4][9], "🚫 second factor factorizes");
    EXPECT_EQ(steps[4][13], "🚫 first factor factorizes");
    EXPECT_EQ(steps[5][9], "🚫 both factors factorize");
    EXPECT_EQ(slice(steps[5], 12, 2), (Lines{"{red:(2x} {blue:+ 3)}{red:(3x} {blue:+ 2)}",
                                             "😀 {red:2x}{blue:(2) + 3}{red:(3x)} = 13x"}));
    for (std::size_t i = 2; i < 6; ++i)
        EXPECT_EQ(slice(steps[i], steps[i].size() - 6, 5), kClosing);
}

TEST(GuessAndCheck, TablesForMinusOneAndSquareConstants) {
    // c = −1: nothing to say about swapped pairs.
    const auto minusOne = methodSteps(2, 1, -1);
    EXPECT_EQ(slice(minusOne[1], 13, 4),
              (Lines{"box_table 1×2[{red:1, 2}] {clear:=} box_table 1×2[{blue:1, -1}] {clear:=} box_table "
                     "1×2[{blue:-1, 1}]",
                     "", "", ""}));
    // A square c: the square-root row of the swapped table is hidden.
    const auto square = methodSteps(2, 9, 4);
    EXPECT_EQ(square[1][13], "box_table 1×2[{red:1, 2}] {clear:=} box_table 2×2[{blue:1, 4; 2, 2}] {clear:=} "
                             "box_table 2×2[{blue:4, 1}; {clear:2, 2}]");
}

// From these cases, pairs are listed by ascending smaller divisor, up to the square root. A
// positive n with the flag false has both members negated. A negative n puts the minus sign on the
// larger member, and the flag then has no effect. 1 gives (1, 1), a prime gives only (1, p), and 0
// gives no pairs.
TEST(FactorPairs, ListsEachPairOnceBySmallerDivisor) {
    using Pairs = std::vector<std::vector<std::int64_t>>;
    EXPECT_EQ(Model::factorPairs(12), (Pairs{{1, 12}, {2, 6}, {3, 4}}));
    EXPECT_EQ(Model::factorPairs(12, false), (Pairs{{-1, -12}, {-2, -6}, {-3, -4}}));
    EXPECT_EQ(Model::factorPairs(-12), (Pairs{{1, -12}, {2, -6}, {3, -4}}));
    EXPECT_EQ(Model::factorPairs(-12, false), (Pairs{{1, -12}, {2, -6}, {3, -4}}));
    EXPECT_EQ(Model::factorPairs(16), (Pairs{{1, 16}, {2, 8}, {4, 4}}));
    EXPECT_EQ(Model::factorPairs(1), (Pairs{{1, 1}}));
    EXPECT_EQ(Model::factorPairs(-1), (Pairs{{1, -1}}));
    EXPECT_EQ(Model::factorPairs(13), (Pairs{{1, 13}}));
    EXPECT_TRUE(Model::factorPairs(0).empty());
}

// The table defaults to red rows in ascending order, and reversed swaps each pair. For a square
// such as 9, the repeated pair (3, 3) is written in clear when reversed. positive = false negates
// the pairs, as in −4, −1. hideReversed turns the whole table clear, but only together with
// reversed. For 0, the table is replaced by an error text.
TEST(FactorPairs, TablesShowHideAndColourTheirRows) {
    using algebra::Color;
    EXPECT_EQ(support::flatten(Model::factorPairsTable(12)), "box_table 3×2[{red:1, 12; 2, 6; 3, 4}]");
    EXPECT_EQ(support::flatten(Model::factorPairsTable(9, {.reversed = true})),
              "box_table 2×2[{red:9, 1}; {clear:3, 3}]");
    EXPECT_EQ(support::flatten(
                  Model::factorPairsTable(-6, {.reversed = true, .positive = true, .color = Color::blue})),
              "box_table 2×2[{blue:-6, 1; -3, 2}]");
    EXPECT_EQ(support::flatten(
                  Model::factorPairsTable(4, {.reversed = true, .positive = false, .color = Color::blue})),
              "box_table 2×2[{blue:-4, -1}; {clear:-2, -2}]");
    EXPECT_EQ(support::flatten(Model::factorPairsTable(
                  6, {.reversed = true, .positive = true, .color = Color::red, .hideReversed = true})),
              "box_table 2×2[{clear:6, 1; 3, 2}]");
    // Without reversed, hideReversed has no effect.
    EXPECT_EQ(support::flatten(Model::factorPairsTable(
                  6, {.reversed = false, .positive = true, .color = Color::red, .hideReversed = true})),
              "box_table 2×2[{red:1, 6; 2, 3}]");
    EXPECT_EQ(support::flatten(Model::factorPairsTable(0)), "system error in table");
}

// Each row is a candidate (px + q)(rx + s) checked against b. The first line writes the candidate.
// The second line rejects a factor whose own terms share a factor, or else writes the outer plus
// inner sum p·s + q·r. For example, (2x + 3)(x − 5) gives 2·(−5) + 3·1 = −7, which equals b, so it
// is accepted. The rows also show how the sum is printed: 0 as "0", and a coefficient of ±1 as "x"
// or "-x".
TEST(CandidateCheck, WritesTheCandidateAndItsTest) {
    const struct {
        std::int64_t b, p, q, r, s;
        Lines lines;
    } cases[] = {
        {-7,
         2,
         3,
         1,
         -5,
         {"{red:(2x} {blue:+ 3)}{red:(x} {blue:− 5)}", "😀 {red:2x}{blue:(-5) + 3}{red:(x)} = -7x"}},
        {7,
         1,
         1,
         2,
         3,
         {"{red:(x} {blue:+ 1)}{red:(2x} {blue:+ 3)}", "🚫 {red:x}{blue:(3) + 1}{red:(2x)} = 5x"}},
        {7,
         1,
         3,
         2,
         1,
         {"{red:(x} {blue:+ 3)}{red:(2x} {blue:+ 1)}", "😀 {red:x}{blue:(1) + 3}{red:(2x)} = 7x"}},
        {1,
         1,
         -1,
         2,
         3,
         {"{red:(x} {blue:− 1)}{red:(2x} {blue:+ 3)}", "😀 {red:x}{blue:(3) − 1}{red:(2x)} = x"}},
        {13, 1, 1, 6, 6, {"{red:(x} {blue:+ 1)}{red:(6x} {blue:+ 6)}", "🚫 second factor factorizes"}},
        {13, 2, 6, 3, 1, {"{red:(2x} {blue:+ 6)}{red:(3x} {blue:+ 1)}", "🚫 first factor factorizes"}},
        {13, 2, 2, 3, 3, {"{red:(2x} {blue:+ 2)}{red:(3x} {blue:+ 3)}", "🚫 both factors factorize"}},
        {5,
         1,
         1,
         1,
         -1,
         {"{red:(x} {blue:+ 1)}{red:(x} {blue:− 1)}", "🚫 {red:x}{blue:(-1) + 1}{red:(x)} = 0"}},
        {5,
         1,
         -1,
         2,
         1,
         {"{red:(x} {blue:− 1)}{red:(2x} {blue:+ 1)}", "🚫 {red:x}{blue:(1) − 1}{red:(2x)} = -x"}},
        {5,
         1,
         2,
         1,
         -1,
         {"{red:(x} {blue:+ 2)}{red:(x} {blue:− 1)}", "🚫 {red:x}{blue:(-1) + 2}{red:(x)} = x"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            support::flattenStep(Model::candidateCheck({.b = c.b, .p = c.p, .q = c.q, .r = c.r, .s = c.s})),
            c.lines)
            << c.b << " " << c.p << " " << c.q << " " << c.r << " " << c.s;
    }
    // The optional colour pair replaces red for the x parts and blue for the constants.
    EXPECT_EQ(support::flattenStep(Model::candidateCheck({.b = 7, .p = 1, .q = 3, .r = 2, .s = 1},
                                                         {algebra::Color::green, algebra::Color::cyan})),
              (Lines{"{green:(x} {cyan:+ 3)}{green:(2x} {cyan:+ 1)}",
                     "😀 {green:x}{cyan:(1) + 3}{green:(2x)} = 7x"}));
}

} // namespace
