// The rewrites of a bracketed expression, written as groups (top level last, a bracket as its multiplier
// followed by ·[i]).

#include "solvers/linear/BracketRewriting.h"
#include "BracketTestSupport.h"
#include "algebra/Checked.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>

namespace solvers::testing {
namespace {

using algebra::Color;
using algebra::Ext_polynomial;
using algebra::Rational;
using algebra::Term;

// The text of an optional rewrite, "absent" for none.
std::string text(const std::optional<Ext_polynomial>& expression) {
    // Lets a missing rewrite compare as the string "absent" inside the same table as the present
    // ones.
    return expression ? groupsText(*expression) : "absent";
}

// An ExpressionStep holds the expression before the rewrite in first and after it in second. Only
// the after side is printed here.
std::string afterText(const std::optional<ExpressionStep>& step) {
    return step ? groupsText(step->second) : "absent";
}

struct RewriteCase {
    const char* given;
    const char* expected;
};

// Parses each given text with groups, applies the rewrite and compares its text. The given text is
// streamed so that a failure names its case.
void expectRewrites(const std::function<std::string(const Ext_polynomial&)>& rewrite,
                    std::initializer_list<RewriteCase> cases) {
    for (const RewriteCase& c : cases)
        EXPECT_EQ(rewrite(groups(c.given)), c.expected) << c.given;
}

// A bracket is multiplied out only when both its multiplier and its single inner term are
// constants. The product replaces the bracket term and the inner group becomes [0]. For example,
// 4/6 · -3/5 = -12/30, which reduces to -2/5.
TEST(BracketRewritingTest, MultiplyingOutSingleTermBrackets) {
    expectRewrites([](const Ext_polynomial& e) { return text(multiplyingOutOneSingleTermBracket(e)); },
                   {
                       {"[2], [3·[0]]", "[0], [6]"},
                       {"[2x], [3·[0]]", "absent"},
                       {"[2], [3x·[0]]", "absent"},
                       {"[2, 1], [3·[0]]", "absent"},
                       {"[4/6], [-3/5·[0], x]", "[0], [-2/5, x]"},
                       // The first found is the innermost: group 1 is scanned before group 2.
                       {"[5], [2·[0]], [3·[1]]", "[0], [10], [3·[1]]"},
                       // A bracket holding only a bracket keeps it: the inner one has variable terms.
                       {"[x, 1], [2·[0]], [3·[1]]", "absent"},
                   });
    // The plural form repeats until no bracket qualifies: 2·5 = 10 is folded in first, then 3·10 =
    // 30. A bracket over a variable group, like [x, 1], stays.
    expectRewrites([](const Ext_polynomial& e) { return text(multiplyingOutSingleTermBrackets(e)); },
                   {
                       {"[5], [2·[0]], [3·[1]]", "[0], [0], [30]"},
                       {"[2], [x, 1], [3·[0], 2·[1]]", "[0], [x, 1], [6, 2·[1]]"},
                       {"[x], [3·[0]]", "absent"},
                   });
}

// A unit bracket has a constant multiplier of value 1, including the unreduced 2/2. Its inner
// terms replace it at its position and its group becomes [0]. -1 and 1x are not unit.
TEST(BracketRewritingTest, UnitBrackets) {
    expectRewrites([](const Ext_polynomial& e) { return text(removingOneUnitBracket(e)); },
                   {
                       {"[x, 2], [1·[0], 3]", "[0], [x, 2, 3]"},
                       {"[x, 2], [2/2·[0], 3]", "[0], [x, 2, 3]"},
                       {"[x, 2], [3, -1·[0]]", "absent"},
                       {"[x, 2], [1x·[0]]", "absent"},
                       // The inner terms come in unchanged, their own brackets included.
                       {"[x], [1, 5·[0]], [4, 1·[1], 7]", "[x], [0], [4, 1, 5·[0], 7]"},
                   });
    // Repeats until none is left: group 1 is spliced into group 2 first, then group 0 follows
    // through the chain.
    EXPECT_EQ(groupsText(removingUnitBrackets(groups("[x], [1·[0], 2], [1·[1]]"))), "[0], [0], [x, 2]");
    // Returns an expression, not an optional, so with no unit bracket the input comes back as it
    // was.
    EXPECT_EQ(groupsText(removingUnitBrackets(groups("[x], [2·[0]]"))), "[x], [2·[0]]");
}

// Zero terms, zero-multiplier brackets and brackets over a zero group are dropped, and each
// emptied group is left as [0].
TEST(BracketRewritingTest, Normalising) {
    expectRewrites([](const Ext_polynomial& e) { return groupsText(normalisingBrackets(e, true)); },
                   {
                       {"[x, 1], [0·[0], 4]", "[x, 1], [4]"},
                       {"[0], [3·[0], x]", "[0], [x]"},
                       {"[x, 0, 1], [2·[0], 0]", "[x, 1], [2·[0]]"},
                   });
    Ext_polynomial red = groups("[x, 1], [2·[0], 3]");
    red.terms[1][0].monomial = red.terms[1][0].monomial.recoloured(Color::red);
    red.terms[1][0].sub_exp_parenthesis_color = Color::red;
    // The boolean decides whether colours are reset: false keeps the red parenthesis, true turns
    // both the parenthesis and the coefficient black.
    EXPECT_EQ(normalisingBrackets(red, false).terms[1][0].sub_exp_parenthesis_color, Color::red);
    const Term black = normalisingBrackets(red, true).terms[1][0];
    EXPECT_EQ(black.sub_exp_parenthesis_color, Color::black);
    EXPECT_EQ(black.monomial.coefficient.numerator_color, Color::black);
}

// Reduction also moves a sign out of the denominator, as in 3/-6 → -1/2. An expression that is
// already fully reduced gives no step.
TEST(BracketRewritingTest, ReducingCoefficients) {
    expectRewrites([](const Ext_polynomial& e) { return afterText(reducingCoefficients(e)); },
                   {
                       {"[4/6x, 3/-6]", "[2/3x, -1/2]"},
                       {"[2/3x, -1/2]", "absent"},
                       {"[x, 2/4], [3·[0], 6/3]", "[x, 1/2], [3·[0], 2]"},
                       // A multiplier reduced to 1 loses its bracket.
                       {"[x, 2], [3/3·[0], 5]", "[0], [x, 2, 5]"},
                   });
    const Ext_polynomial given = groups("[4/6x, 2/3]");
    Ext_polynomial red = given;
    for (Term& term : red.terms[0])
        term.monomial = term.monomial.recoloured(Color::red);
    const std::optional<ExpressionStep> step = reducingCoefficients(red);
    ASSERT_TRUE(step);
    // The before side keeps the given colours. Only the terms that changed turn black, so the
    // untouched 2/3 stays red.
    EXPECT_EQ(step->first.terms[0][0].monomial.coefficient.numerator_color, Color::red) << "before as given";
    EXPECT_EQ(step->second.terms[0][0].monomial.coefficient.numerator_color, Color::black) << "reduced";
    EXPECT_EQ(step->second.terms[0][1].monomial.coefficient.numerator_color, Color::red) << "already reduced";
}

TEST(BracketRewritingTest, CombiningLikeTerms) {
    // With true, only whole coefficients are combined: 1/2x is left beside 5x, and an unreduced
    // 2/2 is not treated as whole. The sum takes the position of the first like term, as in 3·[0],
    // 7, 2x. A y^0 term is a constant. Two terms that are not alike, like 2x and 0, give no step.
    expectRewrites([](const Ext_polynomial& e) { return afterText(combiningSimpleLikeTerms(e, true)); },
                   {
                       {"[2x, 1/2x, 3x]", "[5x, 1/2x]"},
                       {"[x, -x]", "[0]"},
                       {"[2x, 0]", "absent"},
                       {"[2x, 0, 3]", "[2x, 3]"},
                       {"[x], [2·[0], 5, 3]", "[x], [2·[0], 8]"},
                       {"[x], [3·[0], 5, x, x, 2]", "[x], [3·[0], 7, 2x]"},
                       {"[2y, 3x]", "absent"},
                       {"[2, 3y^0]", "[5]"},
                       {"[x, 1], [x, 2x, 2], [5, 4·[1]]", "[x, 1], [3x, 2], [5, 4·[1]]"},
                       {"[2/2, 3]", "absent"},
                   });
    // With false, fractions join in: 2 + 1/2 + 3 = 11/2 x, and 1/3 + 2/3 = 1.
    expectRewrites([](const Ext_polynomial& e) { return afterText(combiningSimpleLikeTerms(e, false)); },
                   {
                       {"[2x, 1/2x, 3x]", "[11/2x]"},
                       {"[2/2, 3]", "[4]"},
                       {"[1/2x, 1/3, 1/2x, 2/3]", "[x, 1]"},
                   });
    // A term nothing is added to keeps its colours; a sum is black.
    Ext_polynomial red = groups("[2x, 3, 4x]");
    for (Term& term : red.terms[0])
        term.monomial = term.monomial.recoloured(Color::red);
    const std::optional<ExpressionStep> step = combiningSimpleLikeTerms(red, true);
    ASSERT_TRUE(step);
    // The summed 2x and 4x turn black in both numerator and variable. The lone 3 stays red, and
    // the before side keeps red.
    EXPECT_EQ(step->second.terms[0][0].monomial.coefficient.numerator_color, Color::black);
    EXPECT_EQ(step->second.terms[0][0].monomial.variable_color, Color::black);
    EXPECT_EQ(step->second.terms[0][1].monomial.coefficient.numerator_color, Color::red);
    EXPECT_EQ(step->first.terms[0][0].monomial.coefficient.numerator_color, Color::red);
}

TEST(BracketRewritingTest, DistributingOneBracket) {
    // The multiplier times each inner term replaces the bracket, and the inner group becomes [0].
    // Variables multiply too, so x·x = x^2. A zero multiplier leaves 0x and 0 in place without
    // cleaning them up. The bracket over the lowest group is taken first, so 4·[1] waits.
    expectRewrites([](const Ext_polynomial& e) { return afterText(distributingOneBracket(e, false)); },
                   {
                       {"[x, 3], [2·[0], 1]", "[0], [2x, 6, 1]"},
                       {"[x, 1], [x, 2·[0]], [5, 4·[1]]", "[0], [x, 2x, 2], [5, 4·[1]]"},
                       {"[x, 1/2], [-2/3·[0]]", "[0], [-2/3x, -1/3]"},
                       {"[x, 1], [x·[0]]", "[0], [x^2, x]"},
                       {"[x, 1], [0·[0], 2]", "[0], [0x, 0, 2]"},
                       {"[x, 1], [3, 2]", "absent"},
                   });
}

TEST(BracketRewritingTest, DistributingMarksTheBracketAndItsProducts) {
    // With marking on, the before side shows the bracket's whole multiplier, its parenthesis and
    // the inner terms' coefficients and variables in red, while the inner parentheses stay black.
    // The after side reddens only the products, and the trailing 1 stays black.
    const std::optional<ExpressionStep> step = distributingOneBracket(groups("[x, 3], [2·[0], 1]"), true);
    ASSERT_TRUE(step);
    const auto& [before, after] = *step;
    const Term& bracket = before.terms[1][0];
    EXPECT_EQ(bracket.monomial.coefficient.numerator_color, Color::red);
    EXPECT_EQ(bracket.monomial.coefficient.denominator_color, Color::red);
    EXPECT_EQ(bracket.monomial.coefficient.bar_color, Color::red);
    EXPECT_EQ(bracket.monomial.variable_color, Color::red);
    EXPECT_EQ(bracket.sub_exp_parenthesis_color, Color::red);
    for (const Term& inner : before.terms[0]) {
        EXPECT_EQ(inner.monomial.coefficient.numerator_color, Color::red);
        EXPECT_EQ(inner.monomial.variable_color, Color::red);
        EXPECT_EQ(inner.sub_exp_parenthesis_color, Color::black);
    }
    EXPECT_EQ(before.terms[1][1].monomial.coefficient.numerator_color, Color::black) << "the 1 stays black";
    EXPECT_EQ(after.terms[1][0].monomial.coefficient.numerator_color, Color::red);
    EXPECT_EQ(after.terms[1][1].monomial.variable_color, Color::red);
    EXPECT_EQ(after.terms[1][0].sub_exp_parenthesis_color, Color::black);
    EXPECT_EQ(after.terms[1][2].monomial.coefficient.numerator_color, Color::black);

    // Without marking, before equals the given text and everything stays black.
    const std::optional<ExpressionStep> plain = distributingOneBracket(groups("[x, 3], [2·[0], 1]"), false);
    ASSERT_TRUE(plain);
    EXPECT_EQ(groupsText(plain->first), "[x, 3], [2·[0], 1]");
    EXPECT_EQ(plain->first.terms[1][0].sub_exp_parenthesis_color, Color::black);
    EXPECT_EQ(plain->second.terms[1][0].monomial.coefficient.numerator_color, Color::black);
}

TEST(BracketRewritingTest, QueriesAndFlattening) {
    // Every group is checked for a zero denominator, while 0/5, a zero numerator, does not count.
    EXPECT_TRUE(hasZeroDenominator(groups("[1/0], [2, x]"))) << "an unreferenced group counts";
    EXPECT_FALSE(hasZeroDenominator(groups("[0/5], [2, x]")));
    // Only the last, top-level group is flattened into a Polynomial, giving 2x, 6 and 1 in order.
    const algebra::Polynomial flat = flattened(groups("[x, 1], [2x, 6, 1]"));
    ASSERT_EQ(flat.terms.size(), 3u);
    EXPECT_EQ(flat.terms[0], algebra::Monomial(Rational(2, 1), 1));
    EXPECT_EQ(flat.terms[2], algebra::Monomial(Rational(1, 1), 0));
}

TEST(BracketRewritingTest, Recolouring) {
    Ext_polynomial given = groups("[x, 1], [2·[0], 3y]");
    // Every colour of every term in every group, nested ones included, becomes blue.
    const Ext_polynomial blue = recoloured(given, Color::blue);
    for (const auto& group : blue.terms)
        for (const Term& term : group) {
            EXPECT_EQ(term.monomial.coefficient.bar_color, Color::blue);
            EXPECT_EQ(term.monomial.variable_color, Color::blue);
            EXPECT_EQ(term.sub_exp_parenthesis_color, Color::blue);
        }
    // Only the coefficient takes the new colour. The variable and parenthesis go back to black,
    // and the printed text is unchanged.
    const Ext_polynomial coefficients = colouringCoefficients(blue, Color::red);
    EXPECT_EQ(groupsText(coefficients), groupsText(given));
    for (const auto& group : coefficients.terms)
        for (const Term& term : group) {
            EXPECT_EQ(term.monomial.coefficient.denominator_color, Color::red);
            EXPECT_EQ(term.monomial.variable_color, Color::black);
            EXPECT_EQ(term.sub_exp_parenthesis_color, Color::black);
        }
}

TEST(BracketRewritingTest, TermsForClearingFractions) {
    const Term term = groups("[-5/6x]").terms[0][0];
    // lcm(4, 6) = 12 for -5/6x. A whole constant with a start of 1 stays 1.
    EXPECT_EQ(denominatorLcm(4, term), 12);
    EXPECT_EQ(denominatorLcm(1, groups("[3]").terms[0][0]), 1);
    const Term marked =
        denominatorHighlighted(algebra::Term(term.monomial.recoloured(Color::blue), {true, 0}), true);
    EXPECT_EQ(marked.monomial.coefficient.denominator_color, Color::red);
    EXPECT_EQ(marked.monomial.coefficient.numerator_color, Color::black);
    EXPECT_EQ(marked.monomial.variable_color, Color::black);
    EXPECT_TRUE(marked.sub_exp.first);
    EXPECT_EQ(denominatorHighlighted(term, false).monomial.coefficient.denominator_color, Color::black);
    // -5/6 · 12 = -60/6 = -10. With 4 the product is -20/6, which is not whole, so it throws
    // invalid_argument.
    const Term scaled = scaledToWholeCoefficient(term, 12);
    EXPECT_EQ(scaled.monomial.coefficient.numerator, -10);
    EXPECT_EQ(scaled.monomial.coefficient.denominator, 1);
    EXPECT_THROW(scaledToWholeCoefficient(term, 4), std::invalid_argument);
}

// Outside the layer's invariants every rewrite leaves the expression alone.
TEST(BracketRewritingTest, ExpressionsThatBreakTheInvariantsAreLeftUnchanged) {
    // The bracket indices here point past the end, at their own group, at a later group, or twice
    // at one group.
    for (const char* given : {"[x, 1], [2·[5], 1]", "[x, 1], [2·[1], 1]", "[2·[1]], [x, 1]",
                              "[x], [1·[0], 1·[0]]", "[1], [x], [3·[0], 2·[0]]"}) {
        const Ext_polynomial e = groups(given);
        EXPECT_FALSE(isWellFormed(e)) << given;
        EXPECT_EQ(groupsText(normalisingBrackets(e, true)), given);
        EXPECT_EQ(groupsText(removingUnitBrackets(e)), given);
        EXPECT_FALSE(multiplyingOutSingleTermBrackets(e)) << given;
        EXPECT_FALSE(reducingCoefficients(e)) << given;
        EXPECT_FALSE(combiningSimpleLikeTerms(e, false)) << given;
        EXPECT_FALSE(distributingOneBracket(e, true)) << given;
    }
    // The smallest well-formed case is one inner group that the top level refers to once. An
    // expression with no groups is not well-formed.
    EXPECT_TRUE(isWellFormed(groups("[x, 1], [2·[0], 1]")));
    EXPECT_FALSE(isWellFormed(Ext_polynomial()));
}

TEST(BracketRewritingTest, ArithmeticOnAZeroDenominatorOrPastSixtyFourBits) {
    // Arithmetic with a zero denominator throws invalid_argument, rather than yielding no step.
    EXPECT_THROW(combiningSimpleLikeTerms(groups("[1/0, 2]"), false), std::invalid_argument);
    EXPECT_THROW(distributingOneBracket(groups("[1/0], [2·[0]]"), false), std::invalid_argument);
    EXPECT_THROW(multiplyingOutSingleTermBrackets(groups("[2], [3/0·[0]]")), std::invalid_argument);
    const std::int64_t big = std::numeric_limits<std::int64_t>::max();
    Ext_polynomial large = groups("[x], [2·[0]]");
    large.terms[0][0].monomial.coefficient = Rational(big, 1);
    // INT64_MAX · 2 overflows when the bracket is distributed.
    EXPECT_THROW(distributingOneBracket(large, false), algebra::OverflowError);
    // A single group with two copies of INT64_MAX x overflows when they are added.
    EXPECT_THROW(combiningSimpleLikeTerms(
                     algebra::Ext_polynomial(Groups{{large.terms[0][0], large.terms[0][0]}}), false),
                 algebra::OverflowError);
}

// Every rewrite keeps the value of the expression: a sweep over a(bx + c) + d and a(bx + c(ex + f)) + d
// with small whole and fractional coefficients, zeros included, checked at exact sample points.
TEST(BracketRewritingTest, RewritesKeepTheValue) {
    // The list holds zero, negatives, a fraction, the unreduced 4/6 and 3/-3, which equals -1 with
    // its sign in the denominator.
    const Rational numbers[] = {Rational(0, 1),  Rational(1, 1), Rational(-1, 1), Rational(2, 1),
                                Rational(-3, 2), Rational(4, 6), Rational(3, -3)};
    const Rational points[] = {Rational(0, 1), Rational(1, 1), Rational(-2, 1), Rational(1, 3),
                               Rational(7, 2)};
    // A term defaults to a plain term, and {true, i} makes it a bracket over group i.
    const auto term = [](const Rational& c, std::uint64_t e,
                         std::pair<bool, std::uint64_t> sub = {false, 0}) {
        return Term(algebra::Monomial(c, e), sub);
    };
    std::vector<Ext_polynomial> expressions;
    // 7·7·7·2 = 686 combinations, each giving two expressions, for 1372 in all.
    for (const Rational& a : numbers)
        for (const Rational& b : numbers)
            for (const Rational& c : numbers)
                for (const Rational& d : {Rational(0, 1), Rational(5, 2)}) {
                    expressions.push_back(Ext_polynomial(
                        {{term(b, 1), term(c, 0)}, {term(a, 0, {true, 0}), term(d, 0), term(b, 1)}}));
                    // The second shape nests three groups, with group 2's bracket over group 1,
                    // which itself holds a bracket over group 0.
                    expressions.push_back(Ext_polynomial({{term(c, 1), term(a, 0)},
                                                          {term(b, 1), term(c, 0, {true, 0})},
                                                          {term(d, 0), term(a, 0, {true, 1})}}));
                }
    // Compares the exact rational values at all five sample points, fractions included.
    const auto sameValue = [&](const Ext_polynomial& x, const Ext_polynomial& y) {
        for (const Rational& p : points)
            if (!(valueAt(x, p) == valueAt(y, p)))
                return false;
        return true;
    };
    int count = 0;
    for (const Ext_polynomial& e : expressions) {
        // The rewrites take the normalised form as their input, while normalising itself is
        // checked against the original.
        const Ext_polynomial normal = normalisingBrackets(e, true);
        ASSERT_TRUE(sameValue(e, normal)) << groupsText(e);
        ASSERT_TRUE(sameValue(e, removingUnitBrackets(e))) << groupsText(e);
        if (auto m = multiplyingOutSingleTermBrackets(normal)) {
            ASSERT_TRUE(sameValue(e, *m)) << groupsText(normal);
        }
        for (auto step : {reducingCoefficients(normal), combiningSimpleLikeTerms(normal, true),
                          combiningSimpleLikeTerms(normal, false), distributingOneBracket(normal, true)})
            if (step) {
                ASSERT_TRUE(sameValue(step->first, step->second)) << groupsText(step->first);
                // Only present steps are counted, so the final bound shows that the sweep really
                // did rewrite.
                ++count;
            }
        // Distributing until nothing is left flattens the expression with its value kept.
        Ext_polynomial current = normal;
        // The loop ends only when no bracket is left to distribute, and the result must keep the
        // original value.
        while (auto step = distributingOneBracket(current, false))
            current = step->second;
        EXPECT_FALSE(hasBrackets(current));
        ASSERT_TRUE(sameValue(e, current)) << groupsText(e);
    }
    // Guards against the sweep passing vacuously because every rewrite returned nothing.
    EXPECT_GT(count, 1000);
}

} // namespace
} // namespace solvers::testing
