// The whole simplification written as steps, from the quotient to its simplest form.

#include "RationalTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace ratexpr_test {
namespace {

using Lines = std::vector<std::string>;
using Titles = std::vector<std::string>;

// Takes the first line of each step's comment as that step's title, or "" when the comment is
// empty, so a whole run can be compared as one vector with one entry per detailComments element.
Titles titles(const display::StepData& data) {
    Titles result;
    for (const auto& comment : data.detailComments)
        result.push_back(comment.empty() ? "" : comment.front());
    return result;
}

// Flattens each detail step into its drawn text lines through support::flattenStep, keeping the
// order in which the steps are shown.
std::vector<Lines> lines(const display::StepData& data) {
    std::vector<Lines> result;
    for (const auto& step : data.detailSteps)
        result.push_back(support::flattenStep(step));
    return result;
}

// x² + 3x + 2 over x² − 1 factors into (x + 1)(x + 2) over (x + 1)(x − 1), and one (x + 1) cancels
// from each side. The closing row draws the original quotient again above the result.
TEST(SimplificationSteps, FactoriseBothSidesAndCancel) {
    const auto data =
        quotient(single({{1, 2}, {3, 1}, {2, 0}}), single({{1, 2}, {-1, 0}})).simplificationSteps();
    EXPECT_EQ(titles(data), (Titles{"🤔", "factorize", "cancel brackets", "😎"}));
    EXPECT_EQ(lines(data),
              (std::vector<Lines>{
                  {"⟨x² + 3x + 2⟩/⟨x² − 1⟩"},
                  {"⟨{red:x² + 3x + 2}⟩/⟨{blue:x² − 1}⟩", "= {red:(x + 1)(x + 2)}/{blue:(x + 1)(x − 1)}"},
                  {"{red:(x + 1)}(x + 2)/{blue:(x + 1)}(x − 1)", "= ⟨x + 2⟩/⟨x − 1⟩"},
                  {"⟨x² + 3x + 2⟩/⟨x² − 1⟩", "= ⟨x + 2⟩/⟨x − 1⟩"},
              }));
    // Refusals also carry the single entry "NA" here.
    EXPECT_EQ(data.detailParameters, (Lines{"NA"}));
}

// Each case fixes the exact order of step titles, but checks only the last line of the closing
// step.
TEST(SimplificationSteps, WorkedQuotients) {
    struct Case {
        Rational_Expression expression;
        Titles titles;
        std::string result; // the last line of the closing step
    };
    // For example, 6x³/4x shares 2x on both sides, leaving 3x²/2, while −2x/4 first has its −1
    // taken out. A constant over a constant, or a sum already in order, is shown with no middle
    // steps.
    const std::vector<Case> cases{
        {quotient(single({{6, 3}}), single({{4, 1}})),
         {"🤔", "cancel common factors", "cancel brackets", "😎"},
         "= 3x²/2"},
        {quotient(single({{-2, 1}}), single({{4, 0}})),
         {"🤔", "take out −1", "cancel common factors", "cancel brackets", "😎"},
         "= -x/2"},
        // −1 is not taken out of a single term for its own sake.
        {quotient(single({{-3, 0}}), single({{2, 0}})), {"🤔", "😎"}, "= -3/2"},
        {quotient(single({{1, 0}, {1, 1}}), single({{2, 0}})),
         {"🤔", "order the terms", "😎"},
         "= ⟨x + 1⟩/2"},
        {quotient(single({{2, 1}, {4, 0}}), single({{1, 2}, {-1, 0}})),
         {"🤔", "common factor", "factorize", "😎"},
         "= 2(x + 2)/(x + 1)(x − 1)"},
        {quotient(single({{4, 2}, {-8, 1}}), single({{-6, 1}, {12, 0}})),
         {"🤔", "take out −1", "common factor", "cancel brackets", "take out −1", "cancel common factors",
          "cancel brackets", "😎"},
         "= -2x/3"},
        {quotient(single({{1, 2}, {-1, 0}}), single({{-1, 2}, {1, 0}})),
         {"🤔", "take out −1", "cancel brackets", "😎"},
         "= -1"},
        // Nothing to do but move the sign, or nothing at all.
        {quotient(single({{3, 0}}), single({{-2, 1}})), {"🤔", "😎"}, "= -3/2x"},
        {quotient(single({{1, 1}, {1, 0}}), single({{2, 0}})), {"🤔", "😎"}, "= ⟨x + 1⟩/2"},
        // A zero numerator.
        {quotient(single({{0, 0}}), single({{1, 1}, {1, 0}})), {"🤔", "😎"}, "= 0"},
        {quotient(single({{0, 2}, {0, 0}}), single({{5, 1}})), {"🤔", "😎"}, "= 0"},
        // A squared bracket on both sides cancels the smaller power.
        {quotient(side({{term(1, 1), term(1, 0)}, {term(1, 1), term(2, 0)}, {term(1, 0, {F(0, 2), F(1)})}}),
                  side({{term(1, 1), term(1, 0)}, {term(1, 0, {F(0, 3)})}})),
         {"🤔", "cancel brackets", "😎"},
         "= ⟨x + 2⟩/⟨x + 1⟩"},
        // A product the tidy-up takes in.
        {quotient(side({mono(3), {term(1, 1), term(1, 0)}, {term(1, 0, {F(0), F(1)})}}),
                  single({{1, 1}, {2, 0}})),
         {"🤔", "simplify", "😎"},
         "= 3(x + 1)/⟨x + 2⟩"},
    };
    // The expression's structure labels any failure, so a failing case can be found in the list.
    for (const Case& c : cases) {
        SCOPED_TRACE(structure(c.expression));
        const auto data = c.expression.simplificationSteps();
        EXPECT_EQ(titles(data), c.titles);
        // This guards back() on the next line against an empty list.
        ASSERT_FALSE(data.detailSteps.empty());
        EXPECT_EQ(support::flattenStep(data.detailSteps.back()).back(), c.result);
    }
}

// (4x² − 8x)/(−6x + 12) is 4x(x − 2) over −6(x − 2), which is −2x/3. Both sides of every step are
// checked against the original quotient, where an empty mismatch means the values agree.
TEST(SimplificationSteps, EveryStepKeepsTheValue) {
    const Rational_Expression e = quotient(single({{4, 2}, {-8, 1}}), single({{-6, 1}, {12, 0}}));
    const auto steps = e.simplification();
    ASSERT_TRUE(steps);
    for (const auto& step : *steps) {
        EXPECT_EQ(valueMismatch(e, step.before), "") << step.title;
        EXPECT_EQ(valueMismatch(e, step.after), "") << step.title;
    }
    EXPECT_EQ(steps->back().title, "😎");
}

// What a learner cannot be shown a simplification of is answered by one message step.
TEST(SimplificationSteps, Refusals) {
    // −huge − 1 is the smallest int64, the one value whose negation does not fit in int64.
    const std::int64_t huge = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* name;
        Rational_Expression expression;
        std::string message;
    };
    // The cases cover a zero denominator written four ways, quotients with broken structure that
    // close as "unexpected error", and numbers past what int64 holds.
    const std::vector<Case> cases{
        {"denominator 0", quotient(single({{1, 1}}), single({{0, 0}})), "division by zero"},
        {"denominator of zeros", quotient(single({{1, 1}}), single({{0, 2}, {0, 0}})), "division by zero"},
        {"zero times a bracket",
         quotient(single({{1, 1}}), side({{term(1, 1), term(1, 0)}, {term(0, 0, {F(0)})}})),
         "division by zero"},
        {"coefficient 3/0", quotient(Polynomial_XL({{term(Rational(3, 0), 1)}}), single({{2, 0}})),
         "division by zero"},
        {"no groups", quotient(Polynomial_XL(), single({{2, 0}})), "unexpected error"},
        {"empty root", quotient(single({{1, 0}}), side({{term(1, 1)}, {}})), "unexpected error"},
        {"pointer outside", quotient(side({{term(1, 0, {F(4)})}}), single({{2, 0}})), "unexpected error"},
        {"pointer at itself", quotient(side({{term(1, 1)}, {term(1, 0, {F(1)})}}), single({{2, 0}})),
         "unexpected error"},
        {"numbers too large", quotient(single({{-huge - 1, 1}, {1, 0}}), single({{3, 0}})),
         "numbers too large to work with"},
        {"denominators too large", quotient(Polynomial_XL({{term(Rational(1, huge), 1)}}), single({{3, 0}})),
         "numbers too large to work with"},
        // Numbers within reach whose products are not.
        {"products too large",
         quotient(side({mono(1'000'000'000),
                        mono(1'000'000'000),
                        mono(1'000'000'000),
                        {term(1, 0, {F(0), F(1), F(2)})}}),
                  single({{7, 0}})),
         "numbers too large to work with"},
        {"exponent above 1024", quotient(single({{1, 2000}}), single({{3, 0}})), "unexpected error"},
    };
    // Every refusal is exactly one step titled "😯" that holds only its message, with "NA" as the
    // parameters.
    for (const Case& c : cases) {
        const auto data = c.expression.simplificationSteps();
        EXPECT_EQ(titles(data), (Titles{"😯"})) << c.name;
        EXPECT_EQ(lines(data), (std::vector<Lines>{{c.message}})) << c.name;
        EXPECT_EQ(data.detailParameters, (Lines{"NA"})) << c.name;
    }
}

// 10⁹x² − 10⁹ is 10⁹(x + 1)(x − 1), and 5·10⁸x + 5·10⁸ is 5·10⁸(x + 1). Cancelling (x + 1) and the
// numbers leaves 2(x − 1), with every coefficient kept within int64.
TEST(SimplificationSteps, LargeCoefficientsWithinReach) {
    const std::int64_t big = 1'000'000'000;
    const auto data =
        quotient(single({{big, 2}, {-big, 0}}), single({{big / 2, 1}, {big / 2, 0}})).simplificationSteps();
    EXPECT_EQ(titles(data), (Titles{"🤔", "common factor", "factorize", "cancel brackets",
                                    "cancel common factors", "cancel brackets", "😎"}));
    EXPECT_EQ(support::flattenStep(data.detailSteps.back()).back(), "= 2(x − 1)");
}

} // namespace
} // namespace ratexpr_test
