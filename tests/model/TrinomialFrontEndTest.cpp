/*
 * Pins the titles and drawn lines of the trinomial path from the entry to the answer. Steps run in
 * a fixed order: the entry, an optional reordering into descending powers, an optional common
 * factor, the chosen method's steps, an optional completion step, then the answer. lines(data, i)
 * flattens step i into strings, with coloured text written as {colour:text} and blank lines as
 * empty strings.
 */
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace modeltest;
using Lines = std::vector<std::string>;
using Titles = std::vector<std::string>;

namespace {

// The titles of the inspection method's own steps, expected between the front steps and the
// closing ones.
const Titles kInspection{"product and sum", "tabulate (optional)", "factorize"};

// Joins the title lists in the order given.
Titles concat(std::initializer_list<Titles> parts) {
    Titles all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(TrinomialFrontEnd, DescendingWithoutCommonFactor) {
    const auto data = solve(typed(1, 5, 6), "inspection");
    EXPECT_EQ(titles(data), concat({{"🤔"}, kInspection, {"😎"}}));
    EXPECT_EQ(lines(data, 0), Lines{"x² + 5x + 6"});
    // Step 4 is the answer: the entry, then the product on an "= " line.
    EXPECT_EQ(lines(data, 4), (Lines{"x² + 5x + 6", "= (x + 2)(x + 3)"}));
    EXPECT_EQ(data.detailParameters, std::vector<std::string>{"NA"});
}

TEST(TrinomialFrontEnd, AscendingIsReorderedFirstAndCompletedAfterTheMethod) {
    const auto data = solve(typed(6, 5, 1, "➚"), "inspection");
    EXPECT_EQ(titles(data), concat({{"🤔", "descending powers of variable"},
                                    kInspection,
                                    {"complete the factorization", "😎"}}));
    // Step 1 redraws the ascending entry in descending order in red, then names the trinomial the
    // method will factor.
    EXPECT_EQ(lines(data, 1),
              (Lines{"{red:6 + 5x + x²}", "= {red:x² + 5x + 6}", "", "", "", "", "now factor x² + 5x + 6"}));
    // The completion step chains the ascending entry, its reordering and the method's product,
    // with the product in red.
    EXPECT_EQ(lines(data, 5), (Lines{"6 + 5x + x²", "= x² + 5x + 6", "= {red:(x + 2)(x + 3)}"}));
    EXPECT_EQ(lines(data, 6), (Lines{"6 + 5x + x²", "= (x + 2)(x + 3)"}));
}

// Taking out 2 leaves x² + 2x + 3, which does not factor, so no method steps follow and the "now
// factor" line is drawn in clear.
TEST(TrinomialFrontEnd, CommonFactorThatLeavesNothingToFactor) {
    const auto data = solve(typed(2, 4, 6), "inspection");
    EXPECT_EQ(titles(data), (Titles{"🤔", "common factor", "😎"}));
    EXPECT_EQ(lines(data, 1), (Lines{"{red:2x² + 4x + 6}", "= {red:2(x² + 2x + 3)}", "", "", "", "",
                                     "{clear:now factor 2(x² + 2x + 3)}"}));
    EXPECT_EQ(lines(data, 2), (Lines{"2x² + 4x + 6", "= 2(x² + 2x + 3)", "", "", "does not factor further"}));
}

TEST(TrinomialFrontEnd, ReorderedOnlyThatDoesNotFactor) {
    const auto data = solve(typed(3, 1, 1, "➚"), "group");
    EXPECT_EQ(titles(data), (Titles{"🤔", "descending powers of variable", "😎"}));
    EXPECT_EQ(lines(data, 1), (Lines{"{red:3 + x + x²}", "= {red:x² + x + 3}", "", "", "", "",
                                     "{clear:now factor x² + x + 3}"}));
    EXPECT_EQ(lines(data, 2), (Lines{"3 + x + x²", "= x² + x + 3", "", "", "does not factor further"}));
}

// With no factorisation the second and third steps draw the same lines.
TEST(TrinomialFrontEnd, DoesNotFactor) {
    const auto data = solve(typed(1, 1, 1), "grid or box");
    EXPECT_EQ(titles(data), (Titles{"🤔", "😯", "😎"}));
    const Lines answer{"x² + x + 1", "", "", "does not factor"};
    EXPECT_EQ(lines(data, 1), answer);
    EXPECT_EQ(lines(data, 2), answer);
}

// The common factor −1 carries the sign of the leading term; the note says why it is negative.
TEST(TrinomialFrontEnd, NegativeLeadTakesOutMinusOne) {
    // After −1 is taken out, step 2 draws x² + 5x + 6 with b in brown and c in blue.
    const auto data = solve(typed(-1, -5, -6), "inspection");
    EXPECT_EQ(titles(data),
              concat({{"🤔", "common factor"}, kInspection, {"complete the factorization", "😎"}}));
    EXPECT_EQ(lines(data, 1),
              (Lines{"{red:-x² − 5x − 6}", "= {red:-(x² + 5x + 6)}", "", "", "(-1) as first term has a ",
                     "negative coefficient", "", "", "", "", "now factor x² + 5x + 6"}));
    EXPECT_EQ(lines(data, 2)[0], "x² {brown:+ 5}x {blue:+ 6}");
    EXPECT_EQ(lines(data, 5), (Lines{"-x² − 5x − 6", "= -(x² + 5x + 6)", "= {red:-(x + 2)(x + 3)}"}));
    EXPECT_EQ(lines(data, 6), (Lines{"-x² − 5x − 6", "= -(x + 2)(x + 3)"}));
}

// Here −(x + 2)(x − 3) is rewritten as (2 + x)(3 − x), using x − 3 = −(3 − x) to absorb the minus
// sign.
TEST(TrinomialFrontEnd, NegativeLeadIsAbsorbedIntoABracket) {
    const auto data = solve(typed(-1, 1, 6), "group");
    // The completion step is the last but one; the answer step comes after it.
    const auto last = data.detailSteps.size() - 1;
    EXPECT_EQ(data.detailComments[last - 1], std::vector<std::string>{"complete the factorization"});
    EXPECT_EQ(lines(data, last - 1),
              (Lines{"-x² + x + 6", "= -(x² − x − 6)", "= {red:-(x + 2)(x − 3)}", "= {red:(2 + x)(3 − x)}",
                     "\nfor optional final factorization\nrecall that :\n", "x − 3 = -3 + x = -(3 − x)"}));
    EXPECT_EQ(lines(data, last), (Lines{"-x² + x + 6", "= -(x + 2)(x − 3)", "= (2 + x)(3 − x)"}));
}

TEST(TrinomialFrontEnd, ReorderedWithCommonFactorAndAbsorbedLead) {
    // The reordering gives −6x² + 5x + 6, so −1 is then taken out as a common factor before the
    // grid steps, and the minus sign is absorbed into 2x − 3 at the end.
    const auto data = solve(typed(6, 5, -6, "➚"), "grid or box");
    EXPECT_EQ(titles(data),
              (Titles{"🤔", "descending powers of variable", "common factor", "draw the box",
                      "product and sum", "tabulate (optional)", "complete the box", "factor columns and rows",
                      "read off the factors", "complete the factorization", "😎"}));
    // The "now factor" line waits for the common-factor step.
    EXPECT_EQ(lines(data, 1).back(), "{clear:now factor 6x² − 5x − 6}");
    EXPECT_EQ(lines(data, 2), (Lines{"6 + 5x − 6x²", "= {red:-6x² + 5x + 6}", "= {red:-(6x² − 5x − 6)}", "",
                                     "", "(-1) as first term has a ", "negative coefficient", "", "", "", "",
                                     "now factor 6x² − 5x − 6"}));
    // The completion step chains every form so far, with the last two in red.
    EXPECT_EQ(lines(data, 9),
              (Lines{"6 + 5x − 6x²", "= -6x² + 5x + 6", "= -(6x² − 5x − 6)", "= {red:-(3x + 2)(2x − 3)}",
                     "= {red:(2 + 3x)(3 − 2x)}", "\nfor optional final factorization\nrecall that :\n",
                     "2x − 3 = -3 + 2x = -(3 − 2x)"}));
    EXPECT_EQ(lines(data, 10), (Lines{"6 + 5x − 6x²", "= -(3x + 2)(2x − 3)", "= (2 + 3x)(3 − 2x)"}));
}

TEST(TrinomialFrontEnd, MethodTextChoosesTheBracketOrder) {
    // 6x² + 5x + 1 splits as 6x² + 3x + 2x + 1 for the product-sum methods.
    const auto answer = [](const std::string& method) {
        const auto data = solve(typed(6, 5, 1), method);
        // The product is the last line of the last step.
        return lines(data, data.detailSteps.size() - 1).back();
    };
    // Grid and group write (3x + 1) first, and guess and check writes (2x + 1) first.
    EXPECT_EQ(answer("grid or box"), "= (3x + 1)(2x + 1)");
    EXPECT_EQ(answer("group"), "= (3x + 1)(2x + 1)");
    EXPECT_EQ(answer("guess and check"), "= (2x + 1)(3x + 1)");
}

} // namespace
