// Every closing is in the simplest form a learner would write (Rational_Expression::isInSimplestForm),
// keeps the quotient's value, and is reached without a derivation undoing the step before it.

#include "DrawnForm.h"
#include "RationalTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ratexpr_test {
namespace {

using Lines = std::vector<std::string>;

const Group xPlusOne{term(1, 1), term(1, 0)};

// The base as group 0, then depth groups of −1 times the one before: −(−(…(base)…)).
Polynomial_XL minusOnes(Group base, std::size_t depth) {
    std::vector<Group> groups{std::move(base)};
    for (std::size_t i = 1; i <= depth; ++i)
        groups.push_back({term(-1, 0, {F(i - 1)})});
    return side(std::move(groups));
}

std::string closingOf(const display::StepData& data) {
    return support::flattenStep(data.detailSteps.back()).back();
}

// The steps end "😎" with the result given, in the simplest form, the value kept at every step.
void expectClosesAs(const Rational_Expression& e, const std::string& result) {
    const auto data = e.simplificationSteps();
    ASSERT_FALSE(data.detailComments.empty());
    EXPECT_EQ(data.detailComments.back(), (Lines{"😎"}));
    EXPECT_EQ(closingOf(data), result);
    const auto steps = e.simplification();
    ASSERT_TRUE(steps);
    const char* fault = steps->back().after.simplestFormFault();
    EXPECT_EQ(fault ? fault : "", std::string()) << structure(steps->back().after);
    for (const auto& step : *steps) {
        EXPECT_EQ(valueMismatch(e, step.before), "") << step.title;
        EXPECT_EQ(valueMismatch(e, step.after), "") << step.title;
    }
}

struct Case {
    const char* name;
    Rational_Expression expression;
    std::string result;
};

// −1 brackets inside −1 brackets: the sign moved out of a bracket that the tidy-up cannot open went
// back in at the next step, round and round to the step limit ("unexpected error").
TEST(SimplestForm, NestedMinusOneBracketsAreAnswered) {
    const std::vector<Case> cases{
        {"2/−(−(x + 1))", quotient(single({{2, 0}}), minusOnes(xPlusOne, 2)), "= 2/⟨x + 1⟩"},
        {"2/−(−x)", quotient(single({{2, 0}}), minusOnes({term(1, 1)}, 2)), "= 2/x"},
        {"−(x + 1)/−(−(x + 1))", quotient(minusOnes(xPlusOne, 1), minusOnes(xPlusOne, 2)), "= -1"},
        {"3/−(−(−(x + 1)))", quotient(single({{3, 0}}), minusOnes(xPlusOne, 3)), "= -3/⟨x + 1⟩"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectClosesAs(c.expression, c.result);
    }
}

TEST(SimplestForm, EveryDepthOfMinusOneBracketsBelowTheBarIsAnswered) {
    for (std::size_t depth = 2; depth <= rational_expressions::deepestNesting; depth += depth < 12 ? 1 : 61) {
        SCOPED_TRACE(depth);
        const auto data = quotient(single({{2, 0}}), minusOnes(xPlusOne, depth)).simplificationSteps();
        ASSERT_EQ(data.detailComments.back(), (Lines{"😎"}));
        EXPECT_EQ(closingOf(data), depth % 2 == 0 ? "= 2/⟨x + 1⟩" : "= -2/⟨x + 1⟩");
    }
}

// simplification() itself reads sides of any depth in loops (simplificationSteps refuses to draw them):
// a step back to a quotient already drawn is found without recursing once per level.
TEST(SimplestForm, MinusOneBracketsFarPastTheDrawingLimitAreSimplified) {
    const auto steps = quotient(single({{2, 0}}), minusOnes(xPlusOne, 30'000)).simplification();
    ASSERT_TRUE(steps);
    EXPECT_EQ(text(steps->back().after), "2/⟨x + 1⟩");
}

// Closings that kept a bracket inside a sum, a bracket of one term, a −(−…) or a zero worth of terms.
TEST(SimplestForm, ClosingsAreWrittenAsALearnerWouldWriteThem) {
    const std::vector<Case> cases{
        {"x(x − (x))/(x + 2): worth 0",
         quotient(side({{term(1, 1)}, {term(1, 1), term(-1, 0, {F(0)})}, {term(1, 1, {F(1)})}}),
                  single({{1, 1}, {2, 0}})),
         "= 0"},
        {"x(x + 1 + x)/(x + 1): a bracket inside a sum, alike a term beside it",
         quotient(side({xPlusOne, {term(1, 0, {F(0)}), term(1, 1)}, {term(1, 1, {F(1)})}}), side({xPlusOne})),
         "= x(2x + 1)/⟨x + 1⟩"},
        {"(2x² + 1 − x² + 5)(1 + 4)/5x(x + 2)",
         quotient(side({{term(2, 2), term(1, 0), term(-1, 2)},
                        {term(1, 0, {F(0)}), term(5, 0)},
                        {term(1, 0), term(4, 0)},
                        {term(1, 0, {F(1), F(2)})}}),
                  side({{term(1, 1), term(2, 0)}, {term(5, 1, {F(0)})}})),
         "= ⟨x² + 6⟩/x(x + 2)"},
        {"x⁴/3x(4x − 5x + 3)(8x − 6x)²(1 + 2): brackets of one term",
         quotient(single({{1, 4}}), side({{term(4, 1), term(-5, 1), term(3, 0)},
                                          {term(8, 1), term(-6, 1)},
                                          {term(1, 0), term(2, 0)},
                                          {term(3, 1, {F(0), F(1, 2), F(2)})}})),
         "= -x/36(x − 3)"},
        {"x/(x + 3)(1 + 2): a constant bracket",
         quotient(single({{1, 1}}),
                  side({{term(1, 1), term(3, 0)}, {term(1, 0), term(2, 0)}, {term(1, 0, {F(0), F(1)})}})),
         "= x/3(x + 3)"},
        {"−(−(x + 1))", quotient(minusOnes(xPlusOne, 2), single({{1, 0}})), "= x + 1"},
        {"(x + 1 + 1)/−1", quotient(side({xPlusOne, {term(1, 0, {F(0)}), term(1, 0)}}), single({{-1, 0}})),
         "= -(x + 2)"},
        {"(−(x + 1) + 1)/−1",
         quotient(side({xPlusOne, {term(-1, 0, {F(0)}), term(1, 0)}}), single({{-1, 0}})), "= x"},
        {"3(2x − 20)⁰/−20: a bracket to the power 0",
         quotient(side({{term(2, 1), term(-20, 0)}, {term(3, 0, {F(0, 0)})}}), single({{-20, 0}})),
         "= -3/20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectClosesAs(c.expression, c.result);
    }
}

// The form is read as the quotient is drawn: 1 times one bracket is drawn as what the bracket holds,
// so a denominator held so is read with the sign of its sum, and closes as the same sum held plainly
// does.
TEST(SimplestForm, ADenominatorDrawnWithAMinusSignTakesItOut) {
    const std::vector<Case> cases{
        {"1 over 1·(−x − 2)",
         quotient(single({{1, 0}}), side({{term(-1, 1), term(-2, 0)}, {term(1, 0, {F(0)})}})),
         "= -1/⟨x + 2⟩"},
        {"(2x² + 2)/(x² + 1)(−x − 2)",
         quotient(single({{2, 2}, {2, 0}}),
                  side({{term(1, 2), term(1, 0)}, {term(-1, 1), term(-2, 0)}, {term(1, 0, {F(0), F(1)})}})),
         "= -2/⟨x + 2⟩"},
        {"6x(−(−2 + x)(x))/(−2 + x)²",
         quotient(side({{term(-2, 0), term(1, 1)},
                        {term(1, 1)},
                        {term(-1, 0, {F(0), F(1)})},
                        {term(6, 1, {F(2)})}}),
                  side({{term(-2, 0), term(1, 1)}, {term(1, 0, {F(0, 2)})}})),
         "= -6x²/⟨x − 2⟩"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectClosesAs(c.expression, c.result);
    }
    // The same drawing held as a plain sum closes alike.
    const auto plain = quotient(single({{1, 0}}), single({{-1, 1}, {-2, 0}})).simplificationSteps();
    EXPECT_EQ(closingOf(plain), "= -1/⟨x + 2⟩");
}

// A fraction before brackets that hold whole numbers is no form a learner writes: the number the
// brackets share with it is taken out. Coefficients close in lowest terms, through a step of their own.
TEST(SimplestForm, CoefficientsCloseWholeBeforeBracketsAndInLowestTerms) {
    const std::vector<Case> cases{
        {"5/2·(2x − 4)(x + 1) over x",
         quotient(side({{term(2, 1), term(-4, 0)}, xPlusOne, {term(Rational(5, 2), 0, {F(0), F(1)})}}),
                  single({{1, 1}})),
         "= 5(x − 2)(x + 1)/x"},
        {"1 over 3/2·(2x + 4)(x + 1)",
         quotient(single({{1, 0}}),
                  side({{term(2, 1), term(4, 0)}, xPlusOne, {term(Rational(3, 2), 0, {F(0), F(1)})}})),
         "= 1/3(x + 2)(x + 1)"},
        {"4/2", quotient(side({{term(Rational(4, 2), 0)}}), single({{1, 0}})), "= 2"},
        {"4x/2 over x + 1", quotient(side({{term(Rational(4, 2), 1)}}), side({xPlusOne})), "= 2x/⟨x + 1⟩"},
        {"(−2x/−4 + 6/4)/(x + 1)",
         quotient(side({{term(Rational(-2, -4), 1), term(Rational(6, 4), 0)}}), side({xPlusOne})),
         "= ⟨x + 3⟩/2(x + 1)"},
        {"(x + 1)/(6x/4)", quotient(side({xPlusOne}), side({{term(Rational(6, 4), 1)}})), "= 2(x + 1)/3x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectClosesAs(c.expression, c.result);
    }
    const auto data = quotient(side({{term(Rational(4, 2), 1)}}), side({xPlusOne})).simplificationSteps();
    ASSERT_EQ(data.detailSteps.size(), 3u);
    EXPECT_EQ(data.detailComments[1], (Lines{"simplify"}));
    EXPECT_EQ(support::flattenStep(data.detailSteps[1]),
              (Lines{"⟨{red:4x/2}⟩/⟨x + 1⟩", "= {red:2x}/⟨x + 1⟩"}));
}

// A rewrite is made without a step only when the quotient draws byte for byte as before: every step
// starts from the row shown before it. A denominator 1·(1) is drawn "/1", and 1 is not drawn at all:
// taking it in is a step a learner sees.
TEST(SimplestForm, EveryStepStartsFromTheRowBeforeIt) {
    const std::vector<Case> cases{
        {"(3x + 3)/1·(1)", quotient(single({{3, 1}, {3, 0}}), side({mono(1), {term(1, 0, {F(0)})}})),
         "= 3(x + 1)"},
        {"(−1 + 3)(−x)/1·(4 − 3)",
         quotient(side({{term(-1, 0), term(3, 0)}, {term(-1, 1)}, {term(1, 0, {F(0), F(1)})}}),
                  side({{term(4, 0), term(-3, 0)}, {term(1, 0, {F(0)})}})),
         "= -2x"},
        {"−(−(−4 + 5))/1·(−4 + 5)",
         quotient(side({{term(-4, 0), term(5, 0)}, {term(-1, 0, {F(0)})}, {term(-1, 0, {F(1)})}}),
                  side({{term(-4, 0), term(5, 0)}, {term(1, 0, {F(0)})}})),
         "= 1"},
        {"x/1·(x)", quotient(single({{1, 1}}), side({{term(1, 1)}, {term(1, 0, {F(0)})}})), "= 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectClosesAs(c.expression, c.result);
        const auto data = c.expression.simplificationSteps();
        std::vector<Lines> rows;
        for (const auto& step : data.detailSteps)
            rows.push_back(support::flattenStep(step));
        EXPECT_EQ(stepChainFault(rows), "");
        // The "/1" goes in a step of its own.
        EXPECT_GE(rows.size(), 3u);
    }
}

// Quotients whose simplification could not be shown whole are refused with the reason, not as an
// unexpected error: powers that pass 1024 on the way, and more steps than a simplification may take.
TEST(SimplestForm, SimplificationsPastTheLimitsOnTheWayAreRefused) {
    const Group nineteenXPlusFour{term(19, 1), term(4, 0)};
    const std::string tooLarge = "numbers too large to work with";
    const std::vector<std::pair<Rational_Expression, std::string>> cases{
        // (19x + 4)(19x + 4)^1024 would be written once to the power 1025.
        {quotient(side({nineteenXPlusFour, {term(12, 0, {F(0), F(0, 1024)})}}), single({{19, 1}})), tooLarge},
        // (19x³ − 20x³)^1025 combines to (−x³)^1025, a monomial of degree 3075.
        {quotient(side({{term(19, 3), term(-20, 3)}, {term(12, 0, {F(0), F(0, 1024)})}}),
                  side({{term(1, 1), term(-19, 0)}, {term(-20, 1, {F(0, 3)})}})),
         tooLarge},
        // (x − 2x³)^1026 over 19x⁶³: x cancelled one power at a time, two steps a power.
        {quotient(side({{term(1, 1), term(-2, 3)}, {term(1, 0, {F(0, 2), F(0, 1024)})}}), single({{19, 63}})),
         "too long to work with"},
    };
    for (const auto& [e, refusal] : cases) {
        SCOPED_TRACE(structure(e));
        const auto data = e.simplificationSteps();
        EXPECT_EQ(data.detailComments, (std::vector<Lines>{{"😯"}}));
        EXPECT_EQ(closingOf(data), refusal);
    }
}

// What the form asks, rule by rule: each quotient breaks one.
TEST(SimplestForm, TheFormNamesTheRuleBroken) {
    struct FormCase {
        const char* name;
        Rational_Expression expression;
        const char* fault;
    };
    const std::vector<FormCase> cases{
        {"a sum over a product", quotient(single({{1, 1}, {2, 0}}), side({xPlusOne, {term(3, 1, {F(0)})}})),
         nullptr},
        {"0", quotient(single({{0, 0}}), single({{1, 0}})), nullptr},
        {"a bracket inside a sum",
         quotient(side({xPlusOne, {term(1, 0, {F(0)}), term(1, 1)}}), single({{1, 0}})),
         "a sum holding a bracket or a product"},
        {"a bracket inside a bracket", quotient(minusOnes(xPlusOne, 2), single({{1, 0}})),
         "a bracket inside a bracket"},
        {"a constant bracket", quotient(side({mono(3), {term(1, 1, {F(0)})}}), single({{2, 0}})),
         "a bracket of one term"},
        {"like terms", quotient(single({{1, 1}, {1, 1}}), single({{3, 0}})), "like terms not combined"},
        {"a zero term", quotient(single({{1, 1}, {0, 0}}), single({{3, 0}})), "a term 0 in a sum"},
        {"0 over a sum", quotient(single({{0, 0}}), side({xPlusOne})), "a numerator 0 over a denominator"},
        {"a denominator −1", quotient(side({xPlusOne}), single({{-1, 0}})),
         "a denominator read with a minus sign"},
        {"a common bracket", quotient(side({xPlusOne}), side({xPlusOne})), "not in lowest terms"},
        {"1·(−x − 2) below",
         quotient(single({{1, 0}}), side({{term(-1, 1), term(-2, 0)}, {term(1, 0, {F(0)})}})),
         "a denominator read with a minus sign"},
        {"1·(x + 1) below", quotient(single({{1, 0}}), side({xPlusOne, {term(1, 0, {F(0)})}})), nullptr},
        {"1·(1) below", quotient(single({{1, 1}}), side({mono(1), {term(1, 0, {F(0)})}})),
         "a denominator 1 drawn"},
        {"2/2 below, not drawn", quotient(single({{1, 1}}), side({{term(Rational(2, 2), 0)}})), nullptr},
        {"4x/2", quotient(side({{term(Rational(4, 2), 1)}}), single({{1, 0}})),
         "a coefficient not in lowest terms"},
        {"x/−2", quotient(side({{term(Rational(1, -2), 1)}}), single({{1, 0}})),
         "a coefficient not in lowest terms"},
        {"0/5", quotient(side({{term(Rational(0, 5), 0)}}), single({{1, 0}})),
         "a coefficient not in lowest terms"},
        {"5/2·(2x − 4)",
         quotient(side({{term(2, 1), term(-4, 0)}, {term(Rational(5, 2), 0, {F(0)})}}), single({{1, 1}})),
         "a fraction before brackets"},
        {"1/2·(x/2 + 1)",
         quotient(side({{term(Rational(1, 2), 1), term(1, 0)}, {term(Rational(1, 2), 0, {F(0)})}}),
                  single({{1, 1}})),
         "a fraction inside a bracket"},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        const char* fault = c.expression.simplestFormFault();
        EXPECT_EQ(std::string(fault ? fault : "none"), std::string(c.fault ? c.fault : "none"));
        EXPECT_EQ(c.expression.isInSimplestForm(), c.fault == nullptr);
    }
}

} // namespace
} // namespace ratexpr_test
