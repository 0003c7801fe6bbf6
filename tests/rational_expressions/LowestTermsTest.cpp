// The whole simplification ends in lowest terms: what the two sides share, whatever its shape, is
// cancelled through steps that each keep the value.

#include "DrawnForm.h"
#include "RationalTestSupport.h"
#include "algebra/Checked.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <string>

namespace ratexpr_test {
namespace {

using Lines = std::vector<std::string>;

// Builds a side of one flat group from (coefficient, exponent) pairs in the order given, so that a
// side can carry fractional coefficients such as 1/2.
Polynomial_XL fractions(std::vector<std::pair<Rational, std::uint64_t>> terms) {
    Group group;
    for (const auto& [c, e] : terms)
        group.push_back(term(c, e));
    return side({group});
}

// The closing line of the steps, or the message of a refusal.
std::string result(const display::StepData& data) {
    // Takes the last line of the last step, which is the closing "= …" line or the refusal
    // message. Callers must have checked that detailSteps is non-empty, because back() on an empty
    // vector is undefined.
    return support::flattenStep(data.detailSteps.back()).back();
}

// The quotient's problem, every step's before and after, and the result all have one value.
void expectEveryStepKeepsTheValue(const Rational_Expression& e) {
    const auto steps = e.simplification();
    // ASSERT_* may only be used in a function returning void. On failure it returns from this
    // helper, but the calling test goes on.
    ASSERT_TRUE(steps);
    for (const auto& step : *steps) {
        // valueMismatch answers "" when the two agree. The step's title is streamed so that a
        // failure names the step that changed the value.
        EXPECT_EQ(valueMismatch(e, step.before), "") << step.title;
        EXPECT_EQ(valueMismatch(e, step.after), "") << step.title;
    }
}

// −(x + 3)(2x − 5)⁴(3x² + 3)³ multiplied out: degree 11, numbers far below 10⁹.
Polynomial_XL degreeElevenSide() {
    // Its degree is 1 + 4 + 3·2 = 11. The expected result below also shows 3³ = 27 taken out of
    // (3x² + 3)³ and a leading 2⁴ = 16 from (2x − 5)⁴.
    const Polynomial_XL product = side({{term(1, 1), term(3, 0)},
                                        {term(2, 1), term(-5, 0)},
                                        {term(3, 2), term(3, 0)},
                                        {term(-1, 0, {F(0), F(1, 4), F(2, 3)})}});
    Group expanded;
    // Each entry's first is the exponent and second the coefficient, which is why term receives
    // them swapped.
    const auto expansion = algebra_test::expand(product);
    // Walking the expansion backwards lists the powers highest first, the order the expected
    // closing line shows.
    for (auto it = expansion.rbegin(); it != expansion.rend(); ++it)
        expanded.push_back(term(it->second, it->first));
    // The side is one flat group with no factors, so the shared bracket x + 3 has to be found by
    // the simplification itself.
    return side({expanded});
}

// Each case must close with 😎, end on the expected line, keep its value through every step and
// leave nothing shared between the two sides.
TEST(LowestTerms, WhatTheSidesShareEndsCancelled) {
    struct Case {
        const char* name;
        Rational_Expression expression;
        // The closing line exactly as drawn, including brackets, colour marks and the "..." that
        // shortens a long term.
        std::string result;
    };
    // For example, "fractions below" is (x² − 1) over (x + 1)/2. Cancelling x + 1 leaves (x −
    // 1)·2, drawn as 2(x − 1).
    const std::vector<Case> cases{
        {"a bracket turned round inside a product",
         quotient(single({{2, 1}, {-5, 0}}), side({{term(-2, 1), term(5, 0)}, {term(1, 0, {F(0)})}})),
         "= -1"},
        {"turned round beside a number",
         quotient(side({{term(1, 1), term(1, 0)}, {term(2, 1), term(-5, 0)}, {term(1, 0, {F(0), F(1)})}}),
                  side({{term(-2, 1), term(5, 0)}, {term(3, 0, {F(0)})}})),
         "= -(x + 1)/3"},
        {"turned round on both sides",
         quotient(side({{term(1, 1), term(-3, 0)}, {term(1, 1), term(2, 0)}, {term(1, 0, {F(0), F(1)})}}),
                  side({{term(-1, 1), term(3, 0)}, {term(1, 1), term(5, 0)}, {term(1, 0, {F(0), F(1)})}})),
         "= -(x + 2)/⟨x + 5⟩"},
        {"whole numbers inside brackets on both sides",
         quotient(side({{term(-2, 1), term(5, 0)},
                        {term(-2, 1), term(-2, 0)},
                        {term(3, 1), term(-4, 0)},
                        {term(1, 0, {F(0), F(1), F(2)})}}),
                  side({{term(-1, 1), term(-2, 0)}, {term(20, 2, {F(0, 2)})}})),
         "= (2x − 5)(x + 1)(3x − 4)/10x²(x + 2)^2"},
        {"a whole number inside one bracket",
         quotient(side({{term(1, 1), term(-2, 0)}, {term(3, 1, {F(0)})}}),
                  side({{term(2, 1), term(-4, 0)}, {term(1, 1), term(1, 0)}, {term(1, 0, {F(0), F(1)})}})),
         "= 3x/2(x + 1)"},
        {"a bracket hiding a linear factor",
         quotient(side({{term(1, 2), term(-4, 0)}, {term(1, 1), term(1, 0)}, {term(1, 0, {F(0), F(1)})}}),
                  side({{term(1, 1), term(2, 0)}, {term(1, 1), term(-1, 0)}, {term(1, 0, {F(0), F(1)})}})),
         "= (x − 2)(x + 1)/⟨x − 1⟩"},
        {"a common factor with no rational root",
         quotient(single({{1, 2}, {1, 1}, {1, 0}}), single({{1, 4}, {1, 3}, {2, 2}, {1, 1}, {1, 0}})),
         "= 1/⟨x² + 1⟩"},
        {"fractions above",
         quotient(fractions({{Rational(1, 2), 2}, {Rational(-1, 2), 0}}), single({{1, 1}, {1, 0}})),
         "= ⟨x − 1⟩/2"},
        {"fractions below",
         quotient(single({{1, 2}, {-1, 0}}), fractions({{Rational(1, 2), 1}, {Rational(1, 2), 0}})),
         "= 2(x − 1)"},
        {"fractions with nothing shared",
         quotient(fractions({{Rational(1, 1), 2}, {Rational(-1, 4), 0}}), single({{1, 0}})), "= ⟨4x² − 1⟩/4"},
        {"repeated brackets",
         quotient(
             single({{1, 0}}),
             side({{term(1, 1), term(3, 0)}, {term(1, 1), term(3, 0)}, {term(1, 0, {F(0, 3), F(1, 3)})}})),
         "= 1/(x + 3)^6"},
        {"degree eleven within reach", quotient(single({{1, 1}, {3, 0}}), degreeElevenSide()),
         "= -1/27(16x... − 160x⁹ + 648x⁸ − 1480x⁷ + 2473x⁶ − 3480x⁵ + 3691x⁴ − 3160x³ + 2475x² − 1000x + "
         "625)"},
        {"brackets inside brackets",
         quotient(side({{term(1, 1), term(1, 0)},
                        {term(1, 0, {F(0)})},
                        {term(1, 0, {F(1)})},
                        {term(2, 0, {F(2)})}}),
                  single({{1, 2}, {-1, 0}})),
         "= 2/⟨x − 1⟩"},
    };
    for (const Case& c : cases) {
        // Tags every failure inside this iteration with the case's name.
        SCOPED_TRACE(c.name);
        const auto data = c.expression.simplificationSteps();
        // This guards result(), which reads detailSteps.back().
        ASSERT_FALSE(data.detailSteps.empty());
        EXPECT_EQ(data.detailComments.back(), (Lines{"😎"}));
        EXPECT_EQ(result(data), c.result);
        // This check goes through simplification() rather than the display data, so the value test
        // and the drawing test use two separate entry points.
        expectEveryStepKeepsTheValue(c.expression);
        const auto steps = c.expression.simplification();
        ASSERT_TRUE(steps);
        // sharedFactor answers "" when the final quotient's sides have no factor in common, which
        // is what lowest terms means here.
        EXPECT_EQ(sharedFactor(steps->back().after), "");
    }
}

// Like terms, in a sum or inside a bracket of a product, above or below, are added before anything
// else: the step marks the terms it adds and the terms they make, and the quotient closes with every
// group tidy. (2x² + 3x + x)/x closes as (2x² + 4x)/x does, the common factor taken out.
TEST(LowestTerms, LikeTermsAreCombinedBeforeTheQuotientCloses) {
    struct Case {
        const char* name;
        Rational_Expression expression;
        // The before and after lines of the combining step, with {red:…} marking terms above the
        // bar and {blue:…} terms below.
        Lines combining;
        std::string result;
    };
    // This bracket is reused as a factor inside products and as a whole side.
    const Group xPlusOne{term(1, 1), term(1, 0)};
    // For example, "two of the middle power": 3x + x becomes 4x, then (2x² + 4x)/x = 2x + 4 = 2(x
    // + 2). In "a bracket hiding a shared one", 3(2x + 2) is 6(x + 1), so the quotient closes as
    // 6.
    const std::vector<Case> cases{
        {"two equal squares",
         quotient(single({{1, 2}, {1, 2}}), single({{1, 1}})),
         {"⟨{red:x² + x²}⟩/x", "= {red:2x²}/x"},
         "= 2x"},
        {"two of the middle power",
         quotient(single({{2, 2}, {3, 1}, {1, 1}}), single({{1, 1}})),
         {"⟨2x² {red:+ 3x + x}⟩/x", "= ⟨2x² {red:+ 4x}⟩/x"},
         "= 2(x + 2)"},
        {"over 1",
         quotient(single({{1, 1}, {1, 1}, {1, 0}}), single({{1, 0}})),
         {"{red:x + x} + 1", "= {red:2x} + 1"},
         "= 2x + 1"},
        {"a bracket of like terms beside a shared one",
         quotient(side({{term(1, 1), term(1, 1)}, xPlusOne, {term(1, 0, {F(0), F(1)})}}), side({xPlusOne})),
         {"({red:x + x})(x + 1)/⟨x + 1⟩", "= ({red:2x})(x + 1)/⟨x + 1⟩"},
         "= 2x"},
        {"a bracket hiding a shared one",
         quotient(side({{term(1, 1), term(2, 0), term(1, 1)}, {term(3, 0, {F(0)})}}), side({xPlusOne})),
         {"3({red:x} + 2 {red:+ x})/⟨x + 1⟩", "= 3({red:2x} + 2)/⟨x + 1⟩"},
         "= 6"},
        {"in a bracket below",
         quotient(side({xPlusOne}), side({{term(2, 1), term(1, 0), term(-1, 1)},
                                          {term(1, 1), term(3, 0)},
                                          {term(1, 0, {F(0), F(1)})}})),
         {"⟨x + 1⟩/({blue:2x} + 1 {blue:− x})(x + 3)", "= ⟨x + 1⟩/({blue:x} + 1)(x + 3)"},
         "= 1/⟨x + 3⟩"},
        {"below, hiding a common factor",
         quotient(single({{1, 2}, {-1, 0}}), single({{3, 1}, {-1, 1}, {-2, 0}})),
         {"⟨x² − 1⟩/⟨{blue:3x − x} − 2⟩", "= ⟨x² − 1⟩/⟨{blue:2x} − 2⟩"},
         "= ⟨x + 1⟩/2"},
        {"constants repeated on both sides",
         quotient(single({{1, 1}, {3, 0}, {-1, 0}}), single({{2, 0}, {1, 1}, {2, 0}, {-2, 0}})),
         {"⟨x {red:+ 3 − 1}⟩/⟨{blue:2} + x {blue:+ 2 − 2}⟩", "= ⟨x {red:+ 2}⟩/⟨{blue:2} + x⟩"},
         "= 1"},
        {"powers of the letter",
         quotient(single({{1, 3}, {2, 2}, {-1, 3}, {1, 2}}), single({{1, 1}})),
         {"⟨{red:x³ + 2x² − x³ + x²}⟩/x", "= {red:3x²}/x"},
         "= 3x"},
        {"fractions",
         quotient(side({{term(Rational(1, 2), 1), term(Rational(1, 2), 1), term(1, 0)}}), side({xPlusOne})),
         {"⟨{red:x/2 + x/2} + 1⟩/⟨x + 1⟩", "= ⟨{red:x} + 1⟩/⟨x + 1⟩"},
         "= 1"},
        {"terms with factors are not added",
         quotient(side({xPlusOne, {term(2, 0, {F(0)}), term(3, 0, {F(0)}), term(1, 1), term(1, 1)}}),
                  side({xPlusOne})),
         {"⟨2(x + 1) + 3(x + 1) {red:+ x + x}⟩/⟨x + 1⟩", "= ⟨2(x + 1) + 3(x + 1) {red:+ 2x}⟩/⟨x + 1⟩"},
         "= ⟨7x + 5⟩/⟨x + 1⟩"},
        // Terms that cancel leave the group; a side left with nothing is 0, and so is a product of a
        // bracket left with nothing.
        {"a pair that cancels",
         quotient(single({{1, 1}, {-1, 1}, {1, 0}}), side({xPlusOne})),
         {"⟨{red:x − x} + 1⟩/⟨x + 1⟩", "= 1/⟨x + 1⟩"},
         "= 1/⟨x + 1⟩"},
        {"a numerator that cancels",
         quotient(single({{1, 1}, {-1, 1}}), side({xPlusOne})),
         {"⟨{red:x − x}⟩/⟨x + 1⟩", "= {red:0}/⟨x + 1⟩"},
         "= 0"},
        {"a bracket that cancels",
         quotient(side({{term(1, 1), term(-1, 1)}, {term(1, 1), term(2, 0)}, {term(1, 0, {F(0), F(1)})}}),
                  side({xPlusOne})),
         {"({red:x − x})(x + 2)/⟨x + 1⟩", "= {red:0}/⟨x + 1⟩"},
         "= 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = c.expression.simplificationSteps();
        // At least three steps are needed: the problem, the combining step at index 1, and the
        // closing one. With fewer, index 1 could also be the last step.
        ASSERT_GE(data.detailSteps.size(), 3u);
        // Combining has to be the first step after the problem, before any factor is taken out.
        EXPECT_EQ(data.detailComments[1], (Lines{"combine like terms"}));
        EXPECT_EQ(support::flattenStep(data.detailSteps[1]), c.combining);
        EXPECT_EQ(data.detailComments.back(), (Lines{"😎"}));
        EXPECT_EQ(result(data), c.result);
        expectEveryStepKeepsTheValue(c.expression);
        const auto steps = c.expression.simplification();
        ASSERT_TRUE(steps);
        // Like terms are combined in exactly one step, never again later, so the first pass must
        // catch every group on both sides.
        EXPECT_EQ(std::count_if(steps->begin(), steps->end(),
                                [](const auto& step) { return step.title == "combine like terms"; }),
                  1);
        // likeTermsLeft answers "" when no group in the final quotient still holds two terms of
        // one power.
        EXPECT_EQ(likeTermsLeft(steps->back().after), "");
        EXPECT_EQ(sharedFactor(steps->back().after), "");
    }
}

// Like terms that leave a denominator 0 are a division by zero, also where the denominator is too
// long to multiply out; sums past 64 bits are refused, not wrapped.
TEST(LowestTerms, LikeTermsThatCannotBeCombinedSoundlyAreRefused) {
    struct Case {
        const char* name;
        Rational_Expression expression;
        // The whole text of the refusal, which result() reads as the last line.
        std::string message;
    };
    const Group xPlusOne{term(1, 1), term(1, 0)};
    // In the second case, the bracket x⁶⁰⁰ + 1 is far too long to multiply out, so the zero has to
    // be found without expanding it.
    const std::vector<Case> cases{
        {"a bracket below that cancels",
         quotient(side({xPlusOne}),
                  side({{term(1, 1), term(-1, 1)}, {term(1, 1), term(2, 0)}, {term(1, 0, {F(0), F(1)})}})),
         "division by zero"},
        {"a bracket below that cancels, beside one too long to multiply out",
         quotient(
             side({xPlusOne}),
             side({{term(1, 1), term(-1, 1)}, {term(1, 600), term(1, 0)}, {term(1, 0, {F(0), F(1, 2)})}})),
         "division by zero"},
        {"a sum past 64 bits",
         quotient(side({{term(Rational(1, 999'999'937), 1), term(Rational(1, 999'999'929), 1),
                         term(Rational(1, 999'999'893), 1)}}),
                  side({xPlusOne})),
         "numbers too large to work with"},
    };
    // A refusal must replace the steps entirely rather than appear after some of them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = c.expression.simplificationSteps();
        // Exactly one step, commented 😯, is expected. The last line of that step is the message.
        EXPECT_EQ(data.detailComments, (std::vector<Lines>{{"😯"}}));
        // For the 64-bit case, the sum's denominator is built from three numbers near 10⁹ whose
        // product is about 10²⁷. That is far past the roughly 9.2·10¹⁸ a signed 64-bit integer
        // holds.
        EXPECT_EQ(result(data), c.message);
    }
}

// The steps a learner follows: a bracket turned round inside a product, then cancelled.
TEST(LowestTerms, TurningABracketRoundIsAStepOfItsOwn) {
    // This is the same quotient as the first case of WhatTheSidesShareEndsCancelled, but here
    // every step is checked, not only the close.
    const auto data =
        quotient(single({{2, 1}, {-5, 0}}), side({{term(-2, 1), term(5, 0)}, {term(1, 0, {F(0)})}}))
            .simplificationSteps();
    std::vector<Lines> lines;
    for (const auto& step : data.detailSteps)
        lines.push_back(support::flattenStep(step));
    // The expected steps, in order, are the problem, turning the denominator round into −(2x − 5),
    // cancelling the matching brackets to leave −1, and finally the problem restated with its
    // result.
    EXPECT_EQ(lines, (std::vector<Lines>{
                         {"⟨2x − 5⟩/⟨-2x + 5⟩"},
                         {"⟨2x − 5⟩/⟨{blue:-2x + 5}⟩", "= ⟨2x − 5⟩/{blue:-(2x − 5)}"},
                         {"⟨{red:2x − 5}⟩/-{blue:(2x − 5)}", "= -1"},
                         {"⟨2x − 5⟩/⟨-2x + 5⟩", "= -1"},
                     }));
}

} // namespace
} // namespace ratexpr_test
