// The rules the bracket passes apply to one group or one term.

#include "solvers/linear/BracketRules.h"
#include "BracketTestSupport.h"
#include "algebra/Checked.h"
#include "solvers/linear/BracketRewriting.h"

#include <gtest/gtest.h>

#include <limits>

namespace solvers::testing {
namespace {

using algebra::Color;
using algebra::Monomial;
using algebra::Rational;
using algebra::Term;

Group firstGroup(const std::string& text) {
    // Parses the text and returns its first group.
    return groups(text).terms.front();
}

std::string text(const Group& group) {
    // Wraps one group as an expression so that it prints like the others.
    return groupsText(algebra::Ext_polynomial({group}));
}

// Reddens the monomial and the parenthesis, so a test can see which rules reset colours to black.
Term red(const Term& term) {
    Term coloured = term;
    coloured.monomial = term.monomial.recoloured(Color::red);
    coloured.sub_exp_parenthesis_color = Color::red;
    return coloured;
}

bool allBlack(const Term& term) {
    const Rational& c = term.monomial.coefficient;
    return c.numerator_color == Color::black && c.denominator_color == Color::black &&
           c.bar_color == Color::black && term.monomial.variable_color == Color::black &&
           term.sub_exp_parenthesis_color == Color::black;
}

TEST(BracketRulesTest, ZeroTermsLeaveTheZeroTermWhenNothingIsLeft) {
    const struct {
        const char* group;
        const char* expected;
    } cases[] = {
        {"[0, 0/5, 0x]", "[0]"},          {"[0, x]", "[x]"}, {"[0·[0], 3]", "[3]"}, {"[2, 0·[0]]", "[2]"},
        {"[x, -1/2, 3]", "[x, -1/2, 3]"}, {"[]", "[0]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(withoutZeroTerms(firstGroup(c.group))), c.expected) << c.group;
    const Term zero = withoutZeroTerms({}).front();
    // The filler zero is a black plain term in x.
    EXPECT_TRUE(allBlack(zero));
    EXPECT_EQ(zero.monomial.variable, 'x');
    EXPECT_EQ(zero.sub_exp, (std::pair<bool, std::uint64_t>{false, 0}));
}

TEST(BracketRulesTest, ABracketOverTheSingleTermZeroIsRecognisedByValue) {
    const Term bracket(Monomial(Rational(3, 1), 0), {true, 0});
    const struct {
        const char* inner;
        bool kept;
    } cases[] = {
        {"[0]", false},   {"[0/7]", false}, {"[0x]", false}, {"[0/0]", true},
        {"[0, x]", true}, {"[2]", true},    {"[x]", true},
    };
    for (const auto& c : cases) {
        const Groups sweep = {firstGroup(c.inner), {bracket}};
        EXPECT_EQ(isNotBracketOverZero(bracket, sweep), c.kept) << c.inner;
    }
    // A plain term is never a bracket over zero.
    EXPECT_TRUE(isNotBracketOverZero(firstGroup("[5]").front(), {firstGroup("[0]")})) << "a plain term";
    // Outside the layer's invariants: an index that names no group keeps its bracket.
    const Term stray(Monomial(Rational(3, 1), 0), {true, 7});
    EXPECT_TRUE(isNotBracketOverZero(stray, {firstGroup("[0]")}));
    EXPECT_TRUE(isNotBracketOverZero(stray, {}));
}

TEST(BracketRulesTest, OnlyAnEmptiedGroupSetsTheSweepFlag) {
    // Group 3 has a single bracket over the zero group 0. Group 2 also has 3·[1] over [x, 1],
    // which stays.
    const Groups sweep = groups("[0], [x, 1], [2·[0], 3·[1]], [4·[0]]").terms;
    bool changed = false;
    EXPECT_EQ(text(withoutZeroBrackets(sweep[2], sweep, changed)), "[3·[1]]");
    EXPECT_FALSE(changed) << "removing some terms of a group";
    EXPECT_EQ(text(withoutZeroBrackets(sweep[1], sweep, changed)), "[x, 1]");
    EXPECT_FALSE(changed);
    EXPECT_EQ(text(withoutZeroBrackets(sweep[3], sweep, changed)), "[0]");
    EXPECT_TRUE(changed) << "the group was emptied";
    changed = true;
    withoutZeroBrackets(sweep[1], sweep, changed);
    // The flag only ever goes from false to true, so one flag can gather the results of a whole
    // sweep.
    EXPECT_TRUE(changed) << "the rule never clears the flag";
}

TEST(BracketRulesTest, SweepsRunUntilOneEmptiesNoGroup) {
    const struct {
        const char* given;
        const char* expected;
    } cases[] = {
        // Group 1 is emptied by the first sweep, which makes 5·[1] a bracket over zero for the second.
        {"[0], [2·[0]], [5·[1], x]", "[0], [0], [x]"},
        // A chain three deep needs three sweeps.
        {"[0], [2·[0]], [3·[1]], [4·[2], 1]", "[0], [0], [0], [1]"},
        {"[x, 1], [0], [2·[1], 3]", "[x, 1], [0], [3]"},
        // 0/0 has the numerator 0, so the first step drops it before any sweep looks at the bracket.
        {"[0/0], [3·[0], x]", "[0], [x]"},
        {"[0, 0], [3·[0], x]", "[0], [x]"},
    };
    // With false, colours are kept, and the output shows which brackets were swept away.
    for (const auto& c : cases)
        EXPECT_EQ(groupsText(normalisingBrackets(groups(c.given), false)), c.expected) << c.given;
}

TEST(BracketRulesTest, BracketTermsAreThoseWithTheFlagSet) {
    // Only the bracket flag in sub_exp decides this, whatever the coefficient or exponent.
    EXPECT_TRUE(isBracketTerm(Term(Monomial(Rational(2, 1), 0), {true, 0})));
    EXPECT_FALSE(isBracketTerm(Term(Monomial(Rational(2, 1), 1), {false, 0})));
    // The bracket sits in group 0, and the last group has no bracket.
    EXPECT_FALSE(hasBrackets(groups("[2·[1]], [x, 1]"))) << "only the top level counts";
    EXPECT_TRUE(hasBrackets(groups("[x, 1], [1, 2·[0]]")));
    EXPECT_FALSE(hasBrackets(algebra::Ext_polynomial()));
}

TEST(BracketRulesTest, ReducingACoefficient) {
    const struct {
        const char* term;
        const char* expected;
        bool changes;
    } cases[] = {
        {"4/6x", "2/3x", true},     {"3/-6", "-1/2", true}, {"0/5", "0", true},      {"-4/-2y", "2y", true},
        {"6/3·[0]", "2·[0]", true}, {"2/3", "2/3", false},  {"-2/3", "-2/3", false}, {"0/1", "0", false},
        {"0/0", "0/0", false},      {"5/0", "5/0", false},
    };
    for (const auto& c : cases) {
        const Term given = red(firstGroup(std::string("[") + c.term + "]").front());
        bool changed = false;
        const Term reduced = reducingCoefficient(given, changed);
        EXPECT_EQ(text({reduced}), std::string("[") + c.expected + "]") << c.term;
        EXPECT_EQ(changed, c.changes) << c.term;
        if (c.changes) {
            // A changed term turns all black but keeps its bracket index. An unchanged term keeps
            // the red given by the red helper.
            EXPECT_TRUE(allBlack(reduced)) << c.term;
            EXPECT_EQ(reduced.sub_exp, given.sub_exp) << c.term;
        } else {
            EXPECT_EQ(reduced.monomial.coefficient.numerator_color, Color::red) << c.term;
            EXPECT_EQ(reduced.sub_exp_parenthesis_color, Color::red) << c.term;
        }
    }
    bool changed = true;
    reducingCoefficient(firstGroup("[2/3]").front(), changed);
    EXPECT_TRUE(changed) << "the rule never clears the flag";

    // Moving the sign of INT64_MIN/-1 to the numerator would need -INT64_MIN, which overflows.
    const Term smallest(Monomial(Rational(std::numeric_limits<std::int64_t>::min(), -1), 0), {false, 0});
    bool unused = false;
    EXPECT_THROW(reducingCoefficient(smallest, unused), algebra::OverflowError);
}

TEST(BracketRulesTest, ReducingAGroupKeepsItsOrder) {
    bool changed = false;
    // Each term is reduced in place: 4/6 becomes 2/3 and -9/3 becomes -3, and the positions stay
    // the same.
    EXPECT_EQ(text(withReducedCoefficients(firstGroup("[2/3x, 4/6, -9/3·[0]]"), changed)),
              "[2/3x, 2/3, -3·[0]]");
    EXPECT_TRUE(changed);
    changed = false;
    EXPECT_EQ(text(withReducedCoefficients(firstGroup("[x, 1/2]"), changed)), "[x, 1/2]");
    EXPECT_FALSE(changed);
}

TEST(BracketRulesTest, LikeKeptTerms) {
    const struct {
        const char* kept;
        const char* current;
        bool simple;
        bool like;
    } cases[] = {
        {"1/2x", "x", true, false},   {"1/2x", "x", false, true}, {"x", "1/2x", true, false},
        {"2x", "3x", true, true},     {"2", "3y^0", true, true},  {"2y^0", "3", true, true},
        {"2y", "3", true, false},     {"2x", "3y", false, false}, {"2x^2", "3x", false, false},
        {"2·[0]", "3", false, false}, {"4/2", "3", true, false},  {"5z", "-z", true, true},
    };
    for (const auto& c : cases) {
        const Term kept = firstGroup(std::string("[") + c.kept + "]").front();
        const Term current = firstGroup(std::string("[") + c.current + "]").front();
        EXPECT_EQ(isLikeKeptTerm(kept, current, c.simple), c.like)
            << c.kept << " / " << c.current << (c.simple ? " simple" : "");
    }
}

TEST(BracketRulesTest, AnExpressionWithoutGroupsComesBackUnchanged) {
    // Every pass handles an expression with no groups without failing. The expression-returning
    // passes give it back empty, and the step-returning ones give nothing.
    const algebra::Ext_polynomial empty;
    EXPECT_TRUE(normalisingBrackets(empty, true).terms.empty());
    EXPECT_TRUE(removingUnitBrackets(empty).terms.empty());
    EXPECT_FALSE(reducingCoefficients(empty));
    EXPECT_FALSE(combiningSimpleLikeTerms(empty, true));
    EXPECT_FALSE(distributingOneBracket(empty, true));
    EXPECT_FALSE(multiplyingOutSingleTermBrackets(empty));
    EXPECT_TRUE(flattened(empty).terms.empty());
}

} // namespace
} // namespace solvers::testing
