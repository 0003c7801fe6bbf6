// The quotient itself: its display item, predicates, recolourings, and what it answers for a side of
// the wrong shape.

#include "HostileQuotients.h"
#include "RationalTestSupport.h"

#include "algebra/Checked.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ratexpr_test {
namespace {

const Polynomial_XL xPlusOne = single({{1, 1}, {1, 0}});

TEST(RationalExpression, DefaultsAndInitialisers) {
    const Rational_Expression none;
    EXPECT_TRUE(none.isConstant(0));
    EXPECT_EQ(none.color, Color::black);
    EXPECT_EQ(quotient(xPlusOne, single({{2, 0}})).color, Color::black);
    const Rational_Expression green(xPlusOne, single({{2, 0}}), Color::green);
    EXPECT_EQ(green.color, Color::green);
    EXPECT_EQ(structure(green), "[x, 1] / [2]");
}

TEST(RationalExpression, ShowsTheBarOnlyWhenNeeded) {
    EXPECT_EQ(support::flatten(quotient(xPlusOne, single({{1, 0}})).displayItem(false)), "x + 1");
    EXPECT_EQ(support::flatten(quotient(xPlusOne, single({{1, 0}})).displayItem(true)), "⟨x + 1⟩/1");
    EXPECT_EQ(support::flatten(quotient(xPlusOne, single({{2, 0}})).displayItem(false)), "⟨x + 1⟩/2");
    // The bar is drawn in the expression's colour.
    EXPECT_EQ(
        support::flatten(Rational_Expression(xPlusOne, single({{2, 0}}), Color::green).displayItem(false)),
        "⟨x + 1⟩{green:/}2");
    // 2/2 counts as 1; a root term with a factor never does.
    const Polynomial_XL twoHalves({{term(Rational(2, 2), 0)}});
    EXPECT_EQ(support::flatten(quotient(xPlusOne, twoHalves).displayItem(false)), "x + 1");
    const Polynomial_XL oneTimesGroup = side({mono(3), {term(1, 0, {F(0)})}});
    EXPECT_EQ(support::flatten(quotient(xPlusOne, oneTimesGroup).displayItem(false)), "⟨x + 1⟩/3");
}

// A quotient whose item is either drawn (it shows its x + 1) or written as the message alone.
struct DrawnOrRefused {
    const char* name;
    Rational_Expression expression;
    bool drawn;
};

void expectDrawnOrRefused(const std::vector<DrawnOrRefused>& cases) {
    for (const auto& c : cases) {
        for (const bool fraction : {false, true}) {
            const std::string drawn = support::flatten(c.expression.displayItem(fraction));
            if (c.drawn)
                EXPECT_NE(drawn.find("x + 1"), std::string::npos) << c.name;
            else
                EXPECT_EQ(drawn, "too long to work with") << c.name;
        }
    }
}

// The item is built by a walk that recurses once per level of nesting: a side nested past
// deepestNesting is written as the message "too long to work with" instead, at once. The nesting is
// the longest chain of factors, not the number of brackets; a chain through factors pointing forward
// (a malformed side, which the item still reads) counts as long as the side has groups.
TEST(RationalExpression, DisplayItemRefusesNestingPastTheLimit) {
    using ratexpr_hostile::bracketsSideBySide;
    using ratexpr_hostile::nestedProducts;
    using ratexpr_hostile::nestedSums;
    const std::size_t limit = rational_expressions::deepestNesting;
    // Group i points at group i + 1, the last holds x + 1, and the root points at group 0.
    const auto forwardChain = [](std::size_t groups) {
        std::vector<Group> chain;
        for (std::size_t i = 0; i + 2 < groups; ++i)
            chain.push_back({term(1, 0, {F(i + 1)})});
        chain.push_back(xPlusOne.terms[0]);
        chain.push_back({term(1, 0, {F(0)})});
        return side(std::move(chain));
    };
    const std::vector<DrawnOrRefused> cases{
        {"1·(1·(…)) at the limit", quotient(nestedProducts(limit, 1), xPlusOne), true},
        {"1·(1·(…)) past the limit", quotient(nestedProducts(limit + 1, 1), xPlusOne), false},
        {"sums at the limit", quotient(nestedSums(limit), xPlusOne), true},
        {"sums past the limit", quotient(nestedSums(limit + 1), xPlusOne), false},
        {"below the bar past the limit", quotient(xPlusOne, nestedProducts(limit + 1, -1)), false},
        {"30,000 deep", quotient(nestedProducts(30'000, 1), xPlusOne), false},
        {"1,000 brackets side by side, 1 deep", quotient(bracketsSideBySide(1000), xPlusOne), true},
        {"forward pointers, as many groups as the limit", quotient(forwardChain(limit), xPlusOne), true},
        {"forward pointers, one group more", quotient(forwardChain(limit + 1), xPlusOne), false},
        {"forward pointers, 30,000 groups", quotient(forwardChain(30'000), xPlusOne), false},
    };
    expectDrawnOrRefused(cases);
    EXPECT_EQ(support::flatten(quotient(forwardChain(4), xPlusOne).displayItem(true)), "⟨x + 1⟩/⟨x + 1⟩");
}

// A bracket that two factors share is drawn twice: a side that would draw more than largestDrawing
// terms is written as the message "too long to work with". A side whose factors point forward (which
// the item still reads) is measured too, its drawing bounded pass by pass.
TEST(RationalExpression, DisplayItemRefusesSharedBracketsPastTheLargestDrawing) {
    using ratexpr_hostile::sharedProducts;
    // Group i points twice at group i + 1, the last but one holds x + 1, and the root points at group
    // 0: drawn with 3·2^levels terms.
    const auto forwardShared = [](std::size_t levels) {
        std::vector<Group> chain;
        for (std::size_t i = 0; i < levels; ++i)
            chain.push_back({term(1, 0, {F(i + 1), F(i + 1)})});
        chain.push_back(xPlusOne.terms[0]);
        chain.push_back({term(1, 0, {F(0)})});
        return side(std::move(chain));
    };
    const std::vector<DrawnOrRefused> cases{
        {"1·g·g 11 deep (4,095 terms)", quotient(sharedProducts(11), xPlusOne), true},
        {"1·g·g 12 deep (8,191 terms)", quotient(sharedProducts(12), xPlusOne), false},
        {"1·g·g 12 deep below the bar", quotient(xPlusOne, sharedProducts(12)), false},
        {"1·g·g 500 deep", quotient(sharedProducts(500), xPlusOne), false},
        {"forward pointers, 10 shared levels (3,072 terms)", quotient(forwardShared(10), xPlusOne), true},
        {"forward pointers, 11 shared levels (6,144 terms)", quotient(forwardShared(11), xPlusOne), false},
    };
    expectDrawnOrRefused(cases);
}

TEST(RationalExpression, IsConstant) {
    EXPECT_TRUE(quotient(single({{0, 0}}), single({{1, 0}})).isConstant(0));
    EXPECT_FALSE(quotient(single({{0, 0}}), single({{5, 0}})).isConstant(0));
    EXPECT_TRUE(quotient(Polynomial_XL({{term(Rational(4, 2), 0)}}), single({{1, 0}})).isConstant(2));
    EXPECT_FALSE(quotient(single({{2, 1}}), single({{1, 0}})).isConstant(2));
}

TEST(RationalExpression, Recolourings) {
    const Rational_Expression green(xPlusOne, single({{2, 0}}), Color::green);
    const Rational_Expression marked = green.recoloured(Color::red, Color::blue);
    EXPECT_EQ(marked.color, Color::green);
    EXPECT_EQ(text(marked), "⟨{red:x + 1}⟩{green:/}{blue:2}");
    const Rational_Expression red = green.recoloured(Color::red);
    EXPECT_EQ(red.color, Color::red);
    EXPECT_EQ(text(red), "⟨{red:x + 1⟩/2}");
    // Factors are recoloured too, brackets and all.
    EXPECT_EQ(text(quotient(side({xPlusOne.terms[0], {term(2, 0, {F(0)})}}), single({{3, 0}}))
                       .recoloured(Color::blue, Color::black)),
              "{blue:2(x + 1)}/3");
}

TEST(RationalExpression, DroppingZeroTermsKeepsColoursAndBlackensTheBar) {
    const Rational_Expression red(single({{1, 1}, {0, 0}}), single({{0, 2}, {2, 0}}).recoloured(Color::blue),
                                  Color::red);
    const Rational_Expression dropped = red.droppingZeroTerms();
    EXPECT_EQ(dropped.color, Color::black);
    EXPECT_EQ(text(dropped), "x/{blue:2}");
}

TEST(RationalExpression, ZeroDenominators) {
    EXPECT_TRUE(quotient(xPlusOne, Polynomial_XL({{term(Rational(3, 0), 0)}})).hasZeroDenominator());
    EXPECT_TRUE(quotient(Polynomial_XL({{term(Rational(1, 0), 1)}}), xPlusOne).hasZeroDenominator());
    EXPECT_FALSE(quotient(xPlusOne, single({{0, 0}})).hasZeroDenominator());
}

// Every operation that reads a side's structure refuses a malformed one with a message, never reading
// out of range or looping.
TEST(RationalExpression, MalformedSidesThrowInvalidArgument) {
    using Operation = std::function<void(const Rational_Expression&)>;
    const std::vector<std::pair<const char*, Operation>> operations{
        {"droppingZeroTerms", [](const Rational_Expression& e) { e.droppingZeroTerms(); }},
        {"isDescending", [](const Rational_Expression& e) { e.isDescending(); }},
        {"leadingIsNegative", [](const Rational_Expression& e) { e.leadingIsNegative(); }},
        {"hasCommonFactor", [](const Rational_Expression& e) { e.hasCommonFactor(); }},
        {"canFactorFurther", [](const Rational_Expression& e) { e.canFactorFurther(); }},
        {"orderingSteps", [](const Rational_Expression& e) { e.orderingSteps(); }},
        {"minusOneSteps", [](const Rational_Expression& e) { e.minusOneSteps(); }},
        {"commonFactorSteps", [](const Rational_Expression& e) { e.commonFactorSteps(); }},
        {"factorisationSteps", [](const Rational_Expression& e) { e.factorisationSteps(); }},
        {"finalSteps", [](const Rational_Expression& e) { e.finalSteps(); }},
    };
    const std::vector<std::pair<const char*, Polynomial_XL>> sides{
        {"no groups", Polynomial_XL()},
        {"empty root", side({xPlusOne.terms[0], {}})},
        {"pointer outside", side({xPlusOne.terms[0], {term(1, 0, {F(7)})}})},
        {"pointer at itself", side({{term(1, 0, {F(0)})}})},
        {"pointer at a later group", side({{term(1, 1, {F(1)})}, {term(1, 0, {F(0)})}})},
    };
    for (const auto& [name, operation] : operations) {
        for (const auto& [shape, bad] : sides) {
            EXPECT_THROW(operation(quotient(bad, xPlusOne)), std::invalid_argument) << name << ", " << shape;
            EXPECT_THROW(operation(quotient(xPlusOne, bad)), std::invalid_argument) << name << ", " << shape;
        }
    }
    // Reading a malformed side is harmless: the item says so, the predicates answer.
    const Rational_Expression malformed(side({{term(1, 0, {F(7)})}}), Polynomial_XL());
    EXPECT_EQ(text(malformed), "unexpected error/unexpected error");
    EXPECT_FALSE(malformed.isConstant(1));
    EXPECT_FALSE(malformed.hasZeroDenominator());
}

TEST(RationalExpression, OverflowThrowsOverflowError) {
    const std::int64_t smallest = std::numeric_limits<std::int64_t>::min();
    // Taking out −1 negates the smallest integer.
    EXPECT_THROW(quotient(single({{smallest, 1}, {1, 0}}), single({{1, 0}})).minusOneSteps(),
                 algebra::OverflowError);
    // The closing step negates it to move a sign out of the denominator.
    EXPECT_THROW(quotient(single({{smallest, 0}}), single({{-3, 0}})).finalSteps(), algebra::OverflowError);
}

} // namespace
} // namespace ratexpr_test
