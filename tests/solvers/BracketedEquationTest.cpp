// The rewrites of a bracketed expression applied to both sides of an equation.

#include "solvers/linear/BracketedEquation.h"
#include "BracketTestSupport.h"
#include "algebra/Enumerations.h"
#include "solvers/linear/BracketedDisplay.h"
#include "support/Flatten.h"

#include <gtest/gtest.h>

namespace solvers::testing {
namespace {

using algebra::Color;
using algebra::Ext_polyEquation;
using algebra::Ext_polynomial;
using algebra::Relation;
using algebra::Style;

// Takes the equation by value, so the caller's copy is untouched. The red relation lets each test
// see whether a step keeps the given colour or rebuilds it black.
Ext_polyEquation redRelation(Ext_polyEquation e) {
    e.relation_color = Color::red;
    return e;
}

// Writes a step as its before and after equations joined by an arrow, or "absent" when the step
// has nothing to do.
std::string stepText(const std::optional<EquationStep>& step) {
    return step ? equationText(step->first) + " → " + equationText(step->second) : "absent";
}

// simplifyingStep reduces 4/6x to 2/3x and leaves the blue-lettered 2x as it was. The step's first
// equation is the input as received, colours included.
TEST(BracketedEquationTest, StepsStartFromTheEquationAsGiven) {
    Ext_polyEquation given = redRelation(equation("[4/6x, 2x]", Relation::less_than, "[x], [3·[0], 2, 5]"));
    given.LHS.terms[0][1].monomial = given.LHS.terms[0][1].monomial.recoloured(Color::blue);
    const std::optional<EquationStep> simplified = simplifyingStep(given);
    ASSERT_TRUE(simplified);
    EXPECT_EQ(stepText(simplified), "[4/6x, 2x] < [x], [3·[0], 2, 5] → [2/3x, 2x] < [x], [3·[0], 2, 5]");
    EXPECT_EQ(simplified->first.LHS.terms[0][1].monomial.variable_color, Color::blue) << "before as received";
    EXPECT_EQ(simplified->second.LHS.terms[0][1].monomial.variable_color, Color::blue) << "unchanged term";
    EXPECT_EQ(simplified->first.relation_color, Color::red);
    EXPECT_EQ(simplified->second.relation_color, Color::red);

    // With true, only the right side's constants 2 and 5 join into 7, and the left side stays.
    // With false, the left side's x terms combine too: 4/6 + 2 = 16/6 = 8/3.
    const std::optional<EquationStep> combined = combiningSimpleLikeTermsStep(given, true);
    EXPECT_EQ(stepText(combined), "[4/6x, 2x] < [x], [3·[0], 2, 5] → [4/6x, 2x] < [x], [3·[0], 7]");
    EXPECT_EQ(combined->second.relation_color, Color::red);
    EXPECT_EQ(stepText(combiningSimpleLikeTermsStep(given, false)),
              "[4/6x, 2x] < [x], [3·[0], 2, 5] → [8/3x] < [x], [3·[0], 7]");
    // x = 1/2 has nothing to reduce, so there is no step.
    EXPECT_EQ(stepText(simplifyingStep(equation("[x]", Relation::equal_to, "[1/2]"))), "absent");
}

TEST(BracketedEquationTest, DistributionTakesTheLeftSideFirst) {
    Ext_polyEquation e =
        redRelation(equation("[x, 1], [2·[0]]", Relation::greater_than, "[x, 2], [3·[0], 1]"));
    // With both sides bracketed, the first call expands only the left: 2(x + 1) becomes 2x + 2,
    // and group 0 is left as [0]. Feeding the result back expands the right, where 3(x + 2) + 1
    // gives 3x + 6 + 1.
    const std::optional<EquationStep> first = distributingStep(e, false);
    EXPECT_EQ(stepText(first), "[x, 1], [2·[0]] > [x, 2], [3·[0], 1] → [0], [2x, 2] > [x, 2], [3·[0], 1]");
    EXPECT_EQ(first->second.relation_color, Color::red);
    const std::optional<EquationStep> second = distributingStep(first->second, true);
    EXPECT_EQ(stepText(second), "[0], [2x, 2] > [x, 2], [3·[0], 1] → [0], [2x, 2] > [0], [3x, 6, 1]");
    // With true, the step marks in red the bracket's parentheses in the before form and the
    // distributed coefficient in the after form.
    EXPECT_EQ(second->first.RHS.terms[1][0].sub_exp_parenthesis_color, Color::red);
    EXPECT_EQ(second->second.RHS.terms[1][0].monomial.coefficient.numerator_color, Color::red);
    // Once no bracket remains, the step returns nothing.
    EXPECT_FALSE(distributingStep(second->second, true));
}

TEST(BracketedEquationTest, RebuiltEquationsHaveABlackRelation) {
    const Ext_polyEquation e =
        redRelation(equation("[0], [3·[0], x]", Relation::less_than_or_equal_to, "[2], [1·[0], 4·[0]]"));
    // Each of these rebuilds the equation, so the red relation comes back black.
    for (const Ext_polyEquation& rebuilt : {normalisingBrackets(e, false), removingUnitBrackets(e),
                                            colouringCoefficients(e, Color::red, Color::blue)})
        EXPECT_EQ(rebuilt.relation_color, Color::black);
    // On the left, the bracket over a group holding only 0 is dropped, leaving x; the right side's
    // brackets are kept.
    EXPECT_EQ(equationText(normalisingBrackets(e, true)), "[0], [x] ≤ [2], [1·[0], 4·[0]]");
    const Ext_polyEquation products = redRelation(equation("[2], [3·[0], x]", Relation::equal_to, "[1]"));
    // 3·[2] multiplies out to 6. An equation without brackets gives no result.
    const std::optional<Ext_polyEquation> multiplied = multiplyingOutSingleTermBrackets(products);
    ASSERT_TRUE(multiplied);
    EXPECT_EQ(equationText(*multiplied), "[0], [6, x] = [1]");
    EXPECT_EQ(multiplied->relation_color, Color::black);
    EXPECT_FALSE(multiplyingOutSingleTermBrackets(equation("[x]", Relation::equal_to, "[1]")));
    // flattened keeps the three top-level terms 2x, 6 and 1 and the relation, but not the red
    // colour.
    const algebra::PolyEquation flat =
        flattened(redRelation(equation("[x, 1], [2x, 6, 1]", Relation::less_than, "[4]")));
    EXPECT_EQ(flat.LHS.terms.size(), 3u);
    EXPECT_EQ(flat.RHS.terms.size(), 1u);
    EXPECT_EQ(flat.relation, Relation::less_than);
    EXPECT_EQ(flat.relation_color, Color::black);
    // The three colours, in argument order, go to parentheses, letters and the relation, as the
    // checks after it show.
    const Ext_polyEquation coloured = recoloured(e, Color::red, Color::blue, Color::green);
    EXPECT_EQ(coloured.relation_color, Color::green);
    EXPECT_EQ(coloured.LHS.terms[1][0].sub_exp_parenthesis_color, Color::red);
    EXPECT_EQ(coloured.RHS.terms[0][0].monomial.variable_color, Color::blue);
    // Colouring coefficients sets the bar colour and resets parentheses and letters to black.
    const Ext_polyEquation coefficients = colouringCoefficients(coloured, Color::gray, Color::blue);
    EXPECT_EQ(coefficients.LHS.terms[1][0].monomial.coefficient.bar_color, Color::gray);
    EXPECT_EQ(coefficients.LHS.terms[1][0].sub_exp_parenthesis_color, Color::black);
    EXPECT_EQ(coefficients.RHS.terms[0][0].monomial.variable_color, Color::black);
}

TEST(BracketedEquationTest, TestsAskEitherSide) {
    // A bracket on either side counts. In the second equation the only bracket term lies in group
    // 0, not in the top-level group, and is expected not to count.
    EXPECT_TRUE(hasBrackets(equation("[x]", Relation::equal_to, "[x], [2·[0]]")));
    EXPECT_FALSE(hasBrackets(equation("[2·[1]], [x]", Relation::equal_to, "[1]")));
    // A zero denominator on either side counts, here in the right side's first group; a zero
    // numerator does not.
    EXPECT_TRUE(hasZeroDenominator(equation("[x]", Relation::equal_to, "[3/0], [1]")));
    EXPECT_FALSE(hasZeroDenominator(equation("[x]", Relation::equal_to, "[0/3]")));
}

TEST(BracketedEquationTest, ClearingTopLevelFractions) {
    // Example: 1/2x + 1/3 = 5 clears with 6 to 3x + 2 = 30. In the last case the denominators 4, 6
    // and -4 give 12: 12·1/4(x + 1) = 3(x + 1), 12·1/6 = 2, and 12·3/-4 = -9.
    const struct {
        const char* lhs;
        const char* rhs;
        std::int64_t factor; // 0: no clearing
        const char* marked;
        const char* bracketed;
        const char* cleared;
    } cases[] = {
        {"[1/2x, 1/3]", "[5]", 6, "x/{red:2} + 1/{red:3} = 5", "{red:6}(x/2 + 1/3) = {red:6}(5)",
         "3x + 2 = 30"},
        // 2(x/3 + 1) = 5: denominators inside a bracket take no part.
        {"[1/3x, 1], [2·[0]]", "[5]", 0, "", "", ""},
        {"[x, 1], [1/2·[0]]", "[3]", 2, "⟨x + 1⟩/{red:2} = 3", "{red:2}(⟨x + 1⟩/2) = {red:2}(3)",
         "x + 1 = 6"},
        {"[x, 1], [1/4·[0], 1/6]", "[3/-4]", 12, "", "", "3(x + 1) + 2 = -9"},
    };
    for (const auto& c : cases) {
        const Ext_polyEquation e = redRelation(equation(c.lhs, Relation::equal_to, c.rhs));
        const std::optional<FractionClearing> clearing = clearingFractions(e, true);
        if (c.factor == 0) {
            EXPECT_FALSE(clearing) << c.lhs;
            continue;
        }
        ASSERT_TRUE(clearing) << c.lhs;
        EXPECT_EQ(clearing->factor, c.factor) << c.lhs;
        const auto line = [](const Ext_polyEquation& q) {
            return support::flatten(displayRow(Style::rational_fraction, q));
        };
        // *c.marked tests the first character, so an empty string skips the checks of the marked
        // and bracketed forms.
        if (*c.marked) {
            EXPECT_EQ(line(clearing->marked), c.marked) << c.lhs;
            EXPECT_EQ(line(clearing->multipliedAsBracket), c.bracketed) << c.lhs;
        }
        EXPECT_EQ(line(clearing->cleared), c.cleared) << c.lhs;
        // Every form the clearing builds has a black relation, though the input's relation was
        // red.
        for (const Ext_polyEquation* q :
             {&clearing->marked, &clearing->multipliedAsBracket, &clearing->cleared})
            EXPECT_EQ(q->relation_color, Color::black) << c.lhs;
    }
    // With false, the forms carry no red marking: the multiplier and the denominators show
    // plainly.
    const std::optional<FractionClearing> plain =
        clearingFractions(equation("[1/2x]", Relation::equal_to, "[3]"), false);
    ASSERT_TRUE(plain);
    EXPECT_EQ(support::flatten(displayRow(Style::rational_fraction, plain->multipliedAsBracket)),
              "2(x/2) = 2(3)");
    EXPECT_EQ(support::flatten(displayRow(Style::rational_fraction, plain->marked)), "x/2 = 3");
    EXPECT_FALSE(clearingFractions(equation("[x, 2]", Relation::equal_to, "[4/2·[0]]"), true))
        << "not well formed";
}

// Clearing multiplies both sides by N: every form it shows has the value of N times the side it came
// from, at exact sample points, over top-level fractions, fractional multipliers and fractions inside
// brackets.
TEST(BracketedEquationTest, ClearingMultipliesBothSidesByTheFactor) {
    // The sides have top-level fractions, fractional multipliers, brackets nested two deep and a
    // negative denominator.
    const char* const sides[] = {"[1/2x, 1/3]", "[x, 1/4], [2/3·[0], -5/6]",
                                 "[x, 1], [x, 1/2·[0]], [3/4·[1], x]", "[3/-4, 2x]", "[1/5x], [-1/2·[0], 7]"};
    const algebra::Rational points[] = {algebra::Rational(0, 1), algebra::Rational(1, 1),
                                        algebra::Rational(-5, 3)};
    // Each of the 25 ordered pairs is cleared, and every one must succeed.
    for (const char* lhs : sides)
        for (const char* rhs : sides) {
            const Ext_polyEquation e = equation(lhs, Relation::less_than, rhs);
            const std::optional<FractionClearing> clearing = clearingFractions(e, true);
            ASSERT_TRUE(clearing) << lhs << " / " << rhs;
            // The bracketed and cleared forms must equal N times the original side at each sample
            // point. The marked form must keep the original left side's value.
            const algebra::Rational n(clearing->factor, 1);
            for (const algebra::Rational& x : points) {
                for (const Ext_polyEquation* form : {&clearing->multipliedAsBracket, &clearing->cleared}) {
                    EXPECT_EQ(valueAt(form->LHS, x), *valueAt(e.LHS, x).multiplied(n)) << lhs << " / " << rhs;
                    EXPECT_EQ(valueAt(form->RHS, x), *valueAt(e.RHS, x).multiplied(n)) << lhs << " / " << rhs;
                }
                EXPECT_EQ(valueAt(clearing->marked.LHS, x), valueAt(e.LHS, x));
            }
            // After clearing, no top-level term on either side keeps a denominator other than 1.
            for (const Ext_polynomial* side : {&clearing->cleared.LHS, &clearing->cleared.RHS})
                for (const algebra::Term& term : side->terms.back())
                    EXPECT_EQ(term.monomial.coefficient.denominator, 1) << lhs << " / " << rhs;
        }
}

TEST(BracketedEquationTest, ValueOperationsOfTheAlgebra) {
    // An empty monomial list gives a polynomial with no terms; each Var's raw value is its letter.
    EXPECT_TRUE(algebra::Polynomial(std::vector<algebra::Monomial>{}).terms.empty());
    EXPECT_EQ(algebra::rawValue(algebra::Var::x), 'x');
    EXPECT_EQ(algebra::rawValue(algebra::Var::y), 'y');
    EXPECT_EQ(algebra::rawValue(algebra::Var::z), 'z');
}

} // namespace
} // namespace solvers::testing
