/*
 * Tests a step-by-step engine that solves linear equations and inequalities, by running equations
 * built with the support helpers and comparing the step titles and every display row of every step
 * against exact strings. A run yields one step per title. An ordinary run has an opening title,
 * one title per stage and a closing title, while an embedded run keeps only the stage titles. Any
 * error collapses the run into a single "oops" step. Options go in as designated initializers for
 * style, technique, clearFractions, embedded and highlight. Expected rows carry {red:...} markup
 * around highlighted parts, and failure messages are tagged with stored(e) or the style's raw
 * value so a failing case can be identified.
 */
#include "LinearEngineTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace solvertest;
using algebra::Relation;
using algebra::Style;
using algebra::Technique;
using Titles = std::vector<std::string>;
using Steps = std::vector<std::vector<std::string>>;

// One table row for the worked examples: an equation, the run options, the expected titles, and
// the expected rows for each step, with one inner list per title in the same order.
struct EngineCase {
    algebra::PolyEquation e;
    // An empty brace list means the default options. Those defaults produce red markup and clear
    // fractions, as the first cases show.
    EngineRun o;
    Titles titles;
    Steps steps;
};

// Runs the engine once and checks titles and steps as separate expectations, so a failure shows
// which of the two differs; stored(c.e) is appended to each message to name the equation.
void expectRun(const EngineCase& c) {
    const auto data = run(c.e, c.o);
    EXPECT_EQ(titles(data), c.titles) << stored(c.e);
    EXPECT_EQ(steps(data), c.steps) << stored(c.e);
}

// Worked examples, each written out whole: the early endings, the preparatory stages and the solve
// step in its whole-number, reciprocal and single-term forms.
TEST(LinearStepEngine, WorkedExamples) {
    // The closing step in each case repeats the first row and the final answer row. A note is
    // always written after two empty rows, and fraction glyphs use "⁄" while red markup marks what
    // the next row acts on. For example, 2/3x = 4 is multiplied by the red reciprocal 3/2, giving
    // 12/2 and then 6.
    const EngineCase cases[] = {
        // 1x ; = ; 3
        {eq({xTerm(1)}, {term(3)}),
         {},
         {"🤔", "solve", "😎"},
         {
             {"x = 3"},
             {"x = 3"},
             {"x = 3"},
         }},
        // 1x ; = ; 6/4
        {eq({xTerm(1)}, {term(6, 4)}),
         {},
         {"🤔", "solve", "😎"},
         {
             {"x = 6⁄4"},
             {"x = 6⁄4", "x = 3⁄2"},
             {"x = 6⁄4", "x = 3⁄2"},
         }},
        // 1x ; = ; 6/4
        {eq({xTerm(1)}, {term(6, 4)}),
         {.style = algebra::Style::decimal},
         {"🤔", "solve", "😎"},
         {
             {"x = 1.5"},
             {"x = 1.5"},
             {"x = 1.5"},
         }},
        // -1x ; = ; 3
        {eq({xTerm(-1)}, {term(3)}),
         {},
         {"🤔", "solve", "😎"},
         {
             {"-x = 3"},
             {"-x = 3", "x = -3", "", "",
              "notice  -x  to  x  conversion\nmultiplication of both sides\nby (-1)"},
             {"-x = 3", "x = -3"},
         }},
        // 3 ; < ; -1x
        {eq({term(3)}, {xTerm(-1)}, Relation::less_than),
         {},
         {"🤔", "solve", "😎"},
         {
             {"3 < -x"},
             {"3 < -x", "-3 {red:>} x", "x {red:<} -3", "", "",
              "notice  -x  to  x  conversion\nmultiplication of both sides\nby (-1)"},
             {"3 < -x", "x < -3"},
         }},
        // 5 ; = ; 1x
        {eq({term(5)}, {xTerm(1)}),
         {},
         {"🤔", "solve", "😎"},
         {
             {"5 = x"},
             {"5 = x", "x = 5"},
             {"5 = x", "x = 5"},
         }},
        // 3 ; = ; 3
        {eq({term(3)}, {term(3)}),
         {},
         {"🤔", "solve", "😎"},
         {
             {"3 = 3"},
             {"3 = 3", "TRUE, solution is all values of variable"},
             {"3 = 3", "TRUE, solution is all values of variable"},
         }},
        // 1/2x, 1/3 ; = ; 1
        {eq({xTerm(1, 2), term(1, 3)}, {term(1)}),
         {},
         {"🤔", "clear fractions", "constant terms opposite to x", "solve for x", "😎"},
         {
             {"1⁄2x + 1⁄3 = 1"},
             {"1⁄{red:2}x + 1⁄{red:3} = 1", "{red:6}(1⁄2x + 1⁄3) = {red:6}(1)", "3x + 2 = 6", "", "",
              "6 is LCM of denominators\n\nwe can use any multiple of the\ndenominators to clear fractions"},
             {"1⁄2x + 1⁄3 = 1", "6(1⁄2x + 1⁄3) = 6(1)", "3x {red:+ 2} = 6", "3x + 2 {red:− 2} = 6 {red:− 2}",
              "3x = 4"},
             {"1⁄2x + 1⁄3 = 1", "6(1⁄2x + 1⁄3) = 6(1)", "3x + 2 = 6", "3x + 2 − 2 = 6 − 2", "{red:3}x = 4",
              "3x{red:/3} = 4{red:/3}", "x = 4⁄3"},
             {"1⁄2x + 1⁄3 = 1", "x = 4⁄3"},
         }},
        // 2x, 3x ; = ; 10
        {eq({xTerm(2), xTerm(3)}, {term(10)}),
         {},
         {"🤔", "combine simple like terms", "solve for x", "😎"},
         {
             {"2x + 3x = 10"},
             {"2x + 3x = 10", "5x = 10"},
             {"2x + 3x = 10", "{red:5}x = 10", "5x{red:/5} = 10{red:/5}", "x = 2"},
             {"2x + 3x = 10", "x = 2"},
         }},
        // 1/2x, 1/3x ; = ; 5
        {eq({xTerm(1, 2), xTerm(1, 3)}, {term(5)}),
         {.clearFractions = false},
         {"🤔", "combine like terms", "solve for x", "😎"},
         {
             {"1⁄2x + 1⁄3x = 5"},
             {"1⁄2x + 1⁄3x = 5", "5⁄6x = 5"},
             {"1⁄2x + 1⁄3x = 5", "{red:5⁄6}x = 5", "{red:6⁄5}(5⁄6x) = {red:6⁄5}(5⁄1)", "x = 30⁄5", "x = 6"},
             {"1⁄2x + 1⁄3x = 5", "x = 6"},
         }},
        // 2x ; = ; 6
        {eq({xTerm(2)}, {term(6)}),
         {},
         {"🤔", "solve for x", "😎"},
         {
             {"2x = 6"},
             {"{red:2}x = 6", "2x{red:/2} = 6{red:/2}", "x = 3"},
             {"2x = 6", "x = 3"},
         }},
        // -2x ; < ; 6
        {eq({xTerm(-2)}, {term(6)}, Relation::less_than),
         {},
         {"🤔", "solve for x", "😎"},
         {
             {"-2x < 6"},
             {"{red:-2}x < 6", "-2x{red:/-2 >} 6{red:/-2}", "x > -3"},
             {"-2x < 6", "x > -3"},
         }},
        // 2/3x ; = ; 4
        {eq({xTerm(2, 3)}, {term(4)}),
         {},
         {"🤔", "solve for x", "😎"},
         {
             {"2⁄3x = 4"},
             {"{red:2⁄3}x = 4", "{red:3⁄2}(2⁄3x) = {red:3⁄2}(4⁄1)", "x = 12⁄2", "x = 6"},
             {"2⁄3x = 4", "x = 6"},
         }},
        // 1/3x ; = ; 2
        {eq({xTerm(1, 3)}, {term(2)}),
         {},
         {"🤔", "solve for x", "😎"},
         {
             {"1⁄3x = 2"},
             {"{red:1⁄3}x = 2", "{red:3}(1⁄3x) = {red:3}(2)", "x = 6"},
             {"1⁄3x = 2", "x = 6"},
         }},
        // 6 ; = ; 3x
        {eq({term(6)}, {xTerm(3)}),
         {},
         {"🤔", "solve for x", "😎"},
         {
             {"6 = 3x"},
             {"6 = {red:3}x", "6{red:/3} = 3x{red:/3}", "2 = x", "x = 2"},
             {"6 = 3x", "x = 2"},
         }},
        // -1x, 3 ; = ; 8
        {eq({xTerm(-1), term(3)}, {term(8)}),
         {},
         {"🤔", "constant terms opposite to x", "solve for x", "😎"},
         {
             {"-x + 3 = 8"},
             {"-x {red:+ 3} = 8", "-x + 3 {red:− 3} = 8 {red:− 3}", "-x = 5"},
             {"-x + 3 = 8", "-x + 3 − 3 = 8 − 3", "-x = 5", "x = -5", "", "",
              "notice  -x  to  x  conversion\nmultiplication of both sides\nby (-1)"},
             {"-x + 3 = 8", "x = -5"},
         }},
        // 2x, 1 ; = ; 2x, 3
        {eq({xTerm(2), term(1)}, {xTerm(2), term(3)}),
         {},
         {"🤔", "x terms to one side", "solve", "😎"},
         {
             {"2x + 1 = 2x + 3"},
             {"2x + 1 = {red:2x} + 3", "2x {red:− 2x} + 1 = 2x {red:− 2x} + 3", "1 = 3", ""},
             {"2x + 1 = 2x + 3", "2x − 2x + 1 = 2x − 2x + 3", "1 = 3", "FALSE, no solution"},
             {"2x + 1 = 2x + 3", "FALSE, no solution"},
         }},
        // 2x, 1 ; = ; 3x
        {eq({xTerm(2), term(1)}, {xTerm(3)}),
         {.embedded = true},
         {"x terms to one side", "solve for x"},
         {
             {"{red:2x} + 1 = 3x", "2x {red:− 2x} + 1 = 3x {red:− 2x}", "1 = x", ""},
             {"2x + 1 = 3x", "2x − 2x + 1 = 3x − 2x", "1 = x", "x = 1"},
         }},
        // 1/100x, 3/10 ; = ; 1
        {eq({xTerm(1, 100), term(3, 10)}, {term(1)}),
         {.style = algebra::Style::decimal},
         {"🤔", "clear decimals", "constant terms opposite to x", "solve for x", "😎"},
         {
             {"0.01x + 0.3 = 1"},
             {"0.01x + 0.3 = 1", "{red:100}(0.01x + 0.3) = {red:100}(1)", "x + 30 = 100", "", "",
              "\nhighest decimal place count\nis 2, multiply both sides\nby 10² = 100"},
             {"0.01x + 0.3 = 1", "100(0.01x + 0.3) = 100(1)", "x {red:+ 30} = 100",
              "x + 30 {red:− 30} = 100 {red:− 30}", "x = 70"},
             {"0.01x + 0.3 = 1", "100(0.01x + 0.3) = 100(1)", "x + 30 = 100", "x + 30 − 30 = 100 − 30",
              "x = 70", "x = 70"},
             {"0.01x + 0.3 = 1", "x = 70"},
         }},
        // 1/3x, 1/2 ; = ; 1
        {eq({xTerm(1, 3), term(1, 2)}, {term(1)}),
         {.style = algebra::Style::decimal},
         {"🤔", "clear decimals", "constant terms opposite to x", "solve for x", "😎"},
         {
             {"0.33333333x + 0.5 = 1"},
             {"0.33333333x + 0.5 = 1", "{red:6}(0.33333333x + 0.5) = {red:6}(1)", "2x + 3 = 6", "", "",
              "6 is LCM of denominators\n\nwe can use any multiple of the\ndenominators to clear fractions"},
             {"0.33333333x + 0.5 = 1", "6(0.33333333x + 0.5) = 6(1)", "2x {red:+ 3} = 6",
              "2x + 3 {red:− 3} = 6 {red:− 3}", "2x = 3"},
             {"0.33333333x + 0.5 = 1", "6(0.33333333x + 0.5) = 6(1)", "2x + 3 = 6", "2x + 3 − 3 = 6 − 3",
              "{red:2}x = 3", "2x{red:/2} = 3{red:/2}", "x = 3⁄2"},
             {"0.33333333x + 0.5 = 1", "x = 1.5"},
         }},
    };
    // Every case is checked even after an earlier one fails, since expectRun uses EXPECT rather
    // than ASSERT.
    for (const auto& c : cases)
        expectRun(c);
}

} // namespace

namespace {

using namespace solvertest;
using algebra::Relation;
using algebra::Style;
using algebra::Technique;
using Titles = std::vector<std::string>;
using Steps = std::vector<std::vector<std::string>>;

// The note expected, after two empty rows, whenever a step turns -x into x by multiplying both
// sides by -1.
const std::string kNotice = "notice  -x  to  x  conversion\nmultiplication of both sides\nby (-1)";

// In embedded mode the opening and closing titles are gone, and the sign notice and the empty rows
// before it are dropped too. The equation 2x + 1 = 7 shows that the stage titles themselves stay.
TEST(LinearStepEngine, EmbeddedRunsWriteNoOpeningClosingOrNotice) {
    // -x = 3 as an embedded run: only the solve title, with the equation and its answer as the two
    // rows.
    const auto negative = run(eq({xTerm(-1)}, {term(3)}), {.embedded = true});
    EXPECT_EQ(titles(negative), Titles{"solve"});
    EXPECT_EQ(steps(negative), (Steps{{"-x = 3", "x = -3"}}));
    const auto solved = run(eq({xTerm(1)}, {term(3)}), {.embedded = true});
    EXPECT_EQ(titles(solved), Titles{"solve"});
    EXPECT_EQ(steps(solved), (Steps{{"x = 3"}}));
    // 3 < 3 is false, so its single step ends in "FALSE, no solution" instead of the all-values
    // message that 3 = 3 gets.
    const auto constants = run(eq({term(3)}, {term(3)}, Relation::less_than), {.embedded = true});
    EXPECT_EQ(steps(constants), (Steps{{"3 < 3", "FALSE, no solution"}}));
    const auto stages = run(eq({xTerm(2), term(1)}, {term(7)}), {.embedded = true});
    EXPECT_EQ(titles(stages), (Titles{"constant terms opposite to x", "solve for x"}));
}

// The same equation 3 R -x is run with the highlight flag on and off. Only an inequality with
// highlighting on gets red exchanged relations; with = there is no red even when highlighting,
// because the relation does not change.
TEST(LinearStepEngine, ExchangedRelationsAreRedOnlyForHighlightedInequalities) {
    const struct {
        Relation relation;
        bool highlight;
        std::vector<std::string> solve;
    } cases[] = {
        {Relation::less_than, true, {"3 < -x", "-3 {red:>} x", "x {red:<} -3", "", "", kNotice}},
        {Relation::less_than, false, {"3 < -x", "-3 > x", "x < -3", "", "", kNotice}},
        {Relation::equal_to, true, {"3 = -x", "-3 = x", "x = -3", "", "", kNotice}},
    };
    for (const auto& c : cases) {
        // Index 1 is the solve step, which comes right after the opening step because this
        // equation needs no preparatory stage.
        const auto data = run(eq({term(3)}, {xTerm(-1)}, c.relation), {.highlight = c.highlight});
        EXPECT_EQ(steps(data).at(1), c.solve);
    }
}

// A zero denominator ends the run at once. Both embedded and ordinary runs produce one "oops"
// step, holding the equation, two empty rows, the message and a request to correct it.
TEST(LinearStepEngine, ZeroDenominatorGivesOneOopsStep) {
    for (const bool embedded : {false, true}) {
        const auto data = run(eq({xTerm(1, 0)}, {term(2)}), {.embedded = embedded});
        EXPECT_EQ(titles(data), Titles{"oops"});
        // ASSERT stops here when the step count is wrong, so the [0] index below never reads past
        // the end.
        ASSERT_EQ(data.detailSteps.size(), 1u);
        EXPECT_EQ(steps(data)[0],
                  (std::vector<std::string>{"1⁄0x = 2", "", "", "division by zero", "please correct"}));
    }
}

TEST(LinearStepEngine, NumbersTooLargeGiveOneOopsStep) {
    // big is the largest int64_t. The denominators big-1 and big are consecutive and so share no
    // factor, so any common denominator for them is a multiple of their product, far beyond
    // int64_t. The run is expected to refuse instead of producing a wrong value.
    const std::int64_t big = std::numeric_limits<std::int64_t>::max();
    for (const bool embedded : {false, true}) {
        const auto data = run(eq({xTerm(1, big - 1), term(1, big)}, {term(1)}), {.embedded = embedded});
        EXPECT_EQ(titles(data), Titles{"oops"});
        ASSERT_EQ(data.detailSteps.size(), 1u);
        const auto lines = steps(data)[0];
        // The four rows are the equation, two empty rows and the message, so lines[3] is the
        // message.
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[3], "numbers too large to work with");
    }
    // An equation that cannot even be drawn is left out of the step.
    const auto undrawable =
        run(eq({xTerm(1), term(std::numeric_limits<std::int64_t>::min())}, {term(1)}), {});
    // Here the equation row is gone, leaving only the two empty rows and the message.
    EXPECT_EQ(steps(undrawable), (Steps{{"", "", "numbers too large to work with"}}));
}

// The solve step multiplies the constant by the reciprocal of the variable's coefficient. Written
// unreduced, 25977594427⁄250000000 × 500000000⁄61275128989 is
// 12988797213500000000⁄15318782247250000000, past 2⁶³; in lowest terms it is 51955188854⁄61275128989,
// which fits. The step forms the product with wide intermediates and reduces it first, so the equation is
// answered in every style and technique, clearing fractions or not, and the unreduced row that cannot be
// written is left out. Only an answer that does not fit even in lowest terms is refused.
TEST(LinearStepEngine, AQuotientThatFitsOnlyInLowestTermsIsAnswered) {
    // In lowest terms the answer is b/250000000 × 500000000/a = 2b/a, and 2 × 25977594427 =
    // 51955188854, which is the numerator of every expected answer below.
    const std::int64_t a = 61275128989;
    const std::int64_t b = 25977594427;
    // Each case gives the equation and its expected final row, once for the two fraction styles
    // and once for the decimal style.
    const struct {
        const char* name;
        algebra::PolyEquation e;
        const char* fraction; // the closing row in the fraction styles
        const char* decimal;  // and in the decimal style
    } cases[] = {
        {"the variable on the left",
         eq({xTerm(a, 500000000)}, {term(b, 250000000)}, Relation::greater_than_or_equal_to),
         "x ≥ 51955188854⁄61275128989", "x ≥ 0.84790011"},
        {"the variable on the right",
         eq({term(b, 250000000)}, {xTerm(a, 500000000)}, Relation::less_than_or_equal_to),
         "x ≥ 51955188854⁄61275128989", "x ≥ 0.84790011"},
        {"a negative coefficient turns the relation",
         eq({xTerm(-a, 500000000)}, {term(b, 250000000)}, Relation::less_than),
         "x > -51955188854⁄61275128989", "x > -0.84790011"},
        {"constants on both sides moved first",
         eq({xTerm(a, 500000000), term(3, 1000)}, {term(b, 250000000), term(3, 1000)}),
         "x = 51955188854⁄61275128989", "x = 0.84790011"},
    };
    // Each case runs 2 techniques × 3 styles × 2 clearFractions settings, which is 12 runs, and 48
    // runs over the four cases.
    for (const auto& c : cases) {
        for (const Technique technique : {Technique::balance, Technique::transpose})
            for (const Style style : {Style::fraction, Style::rational_fraction, Style::decimal})
                for (const bool clearFractions : {false, true}) {
                    const auto data =
                        run(c.e, {.technique = technique, .style = style, .clearFractions = clearFractions});
                    // A readable label for the combination under test, added to each failure
                    // message so the failing run can be told apart from the other 47.
                    const std::string name = std::string(c.name) + " " + algebra::rawValue(style) +
                                             (technique == Technique::balance ? " balance" : " transpose") +
                                             (clearFractions ? " clearing" : "");
                    // Guards the back() calls below, which would be undefined on an empty step
                    // list.
                    ASSERT_FALSE(data.detailSteps.empty()) << name;
                    EXPECT_EQ(titles(data).back(), "😎") << name;
                    // The last row of the closing step holds the answer. In the second case the
                    // sides are swapped, so ≤ becomes ≥. In the third, dividing by a negative
                    // coefficient turns < into >.
                    EXPECT_EQ(steps(data).back().back(), style == Style::decimal ? c.decimal : c.fraction)
                        << name;
                }
    }

    // The solve step that overflowed when written unreduced: the reciprocal, then the value in lowest terms.
    const algebra::PolyEquation e = cases[0].e;
    // With the default technique and no fraction clearing, the reciprocal multiplies both sides.
    // The answer row in lowest terms follows directly, with no unreduced product row in between.
    const auto balanced = run(e, {.clearFractions = false});
    ASSERT_EQ(titles(balanced), (Titles{"🤔", "solve for x", "😎"}));
    EXPECT_EQ(steps(balanced)[1],
              (std::vector<std::string>{"{red:61275128989⁄500000000}x ≥ 25977594427⁄250000000",
                                        "{red:500000000⁄61275128989}(61275128989⁄500000000x) ≥ "
                                        "{red:500000000⁄61275128989}(25977594427⁄250000000)",
                                        "x ≥ 51955188854⁄61275128989"}));
    // The transpose technique writes the reciprocal only on the constant's side, leaving x alone
    // on the left.
    const auto transposed = run(e, {.technique = Technique::transpose, .clearFractions = false});
    ASSERT_EQ(titles(transposed), (Titles{"🤔", "solve for x", "😎"}));
    EXPECT_EQ(steps(transposed)[1],
              (std::vector<std::string>{"{red:61275128989⁄500000000}x ≥ 25977594427⁄250000000",
                                        "x ≥ {red:500000000⁄61275128989}(25977594427⁄250000000)",
                                        "x ≥ 51955188854⁄61275128989"}));
    // A product that fits unreduced is still written first, then reduced.
    EXPECT_EQ(steps(run(eq({xTerm(2, 3)}, {term(4)}), {.clearFractions = false}))[1],
              (std::vector<std::string>{"{red:2⁄3}x = 4", "{red:3⁄2}(2⁄3x) = {red:3⁄2}(4⁄1)", "x = 12⁄2",
                                        "x = 6"}));

    // 4294967299⁄3 ÷ 2⁄4294967297 is 18446744090889420803⁄6 in lowest terms: past 2⁶³, refused in every
    // style and technique.
    const algebra::PolyEquation tooLarge =
        eq({xTerm(2, 4294967297)}, {term(4294967299, 3)}, Relation::greater_than_or_equal_to);
    // The same 12 option combinations as above, each expected to produce the single "oops" step
    // whose last row reports the size problem.
    for (const Technique technique : {Technique::balance, Technique::transpose})
        for (const Style style : {Style::fraction, Style::rational_fraction, Style::decimal})
            for (const bool clearFractions : {false, true}) {
                const auto data =
                    run(tooLarge, {.technique = technique, .style = style, .clearFractions = clearFractions});
                EXPECT_EQ(titles(data), Titles{"oops"}) << algebra::rawValue(style);
                // ASSERT keeps [0] below within bounds if the run produced no step at all.
                ASSERT_EQ(data.detailSteps.size(), 1u);
                EXPECT_EQ(steps(data)[0].back(), "numbers too large to work with")
                    << algebra::rawValue(style);
            }
}

// The letter in the "solve for" title comes from the first variable term with a non-zero
// coefficient. With 3y first, the title is "solve for y". When y has coefficient 0 it is skipped,
// and z is used.
TEST(LinearStepEngine, LetterComesFromTheFirstNonZeroVariableTerm) {
    EXPECT_EQ(titles(run(eq({xTerm(3, 1, 'y'), xTerm(0)}, {term(5)}))).at(1), "solve for y");
    EXPECT_EQ(titles(run(eq({xTerm(0, 1, 'y'), xTerm(2, 1, 'z')}, {term(5)}))).at(1), "solve for z");
    // Every exponent-1 term has numerator 0: the letter is x and the constants decide.
    const auto data = run(eq({xTerm(0, 1, 'y'), term(2)}, {term(5)}));
    EXPECT_EQ(titles(data), (Titles{"🤔", "solve", "😎"}));
}

TEST(LinearStepEngine, TransposeWritesTheUnitVariableSide) {
    // Transpose divides only the constant side: 2x = 6 becomes x = 6/2, then x = 3. The balance
    // technique divides both sides instead.
    const auto data = run(eq({xTerm(2)}, {term(6)}), {.technique = Technique::transpose});
    EXPECT_EQ(steps(data).at(1), (std::vector<std::string>{"{red:2}x = 6", "x = 6{red:/2}", "x = 3"}));
    // With a fractional coefficient, transpose writes x = (3/2)(4/1), then the unreduced 12/2,
    // then 6.
    const auto reciprocal = run(eq({xTerm(2, 3)}, {term(4)}), {.technique = Technique::transpose});
    EXPECT_EQ(steps(reciprocal).at(1),
              (std::vector<std::string>{"{red:2⁄3}x = 4", "x = {red:3⁄2}(4⁄1)", "x = 12⁄2", "x = 6"}));
}

TEST(LinearStepEngine, ClearFractionsOffNeverClears) {
    // Without the option, 1/2x + 1/3 = 1 would open with a "clear fractions" stage, as in the
    // worked examples. With it off, no title may name that stage.
    const auto data = run(eq({xTerm(1, 2), term(1, 3)}, {term(1)}), {.clearFractions = false});
    for (const auto& title : titles(data))
        EXPECT_NE(title, "clear fractions");
}

TEST(LinearStepEngine, DecimalCommentNamesThePowerOfTen) {
    // An lcm of eleven digits: the exponent has no single superscript digit.
    const std::int64_t n = 10000000000;
    // The decimal style turns fraction clearing into a "clear decimals" stage, whose last row is
    // the note about the power of ten.
    const auto data = run(eq({xTerm(1, n), term(3, 10)}, {term(1)}), {.style = Style::decimal});
    ASSERT_EQ(titles(data).at(1), "clear decimals");
    EXPECT_EQ(steps(data)[1].back(),
              "\nhighest decimal place count\nis 10, multiply both sides\nby 10... = 10000000000");
}

TEST(LinearStepEngine, SidesOutsideTheLinearShapesStillGetSteps) {
    // A side without terms stands for 0; a power above 1 has no linear steps and is refused.
    const auto empty = run(eq({}, {xTerm(2), term(4)}));
    EXPECT_EQ(titles(empty).front(), "🤔");
    EXPECT_EQ(steps(empty).back(), (std::vector<std::string>{"0 = 2x + 4", "x = -2"}));
    // Each of these equations has a term whose third helper argument is 2. In every case the
    // engine stops with one "oops" step whose last row says the polynomial is of higher degree.
    for (const algebra::PolyEquation& e :
         {eq({term(0)}, {term(1, 2, 2), xTerm(3)}), eq({term(1, 1, 2)}, {term(3, 2)}),
          eq({term(0)}, {term(2, 3, 2)})}) {
        const auto data = run(e);
        EXPECT_EQ(titles(data), (std::vector<std::string>{"oops"})) << stored(e);
        EXPECT_EQ(steps(data).back().back(), "higher degree polynomial") << stored(e);
    }
}

} // namespace

namespace {

using namespace solvertest;
using algebra::Relation;
using algebra::Style;
using Titles = std::vector<std::string>;
using Steps = std::vector<std::vector<std::string>>;

const std::string kSignNotice = "notice  -x  to  x  conversion\nmultiplication of both sides\nby (-1)";
const std::string kAllValues = "TRUE, solution is all values of variable";

// The early endings whose constant is not in lowest terms: the reduced row (left out in the decimal
// style) comes before the value rows. Each run is "🤔", "solve", "😎"; the steps listed are the last two.
TEST(LinearStepEngine, EarlyEndingsWithAnUnreducedConstant) {
    // Each case pairs an equation and style with the rows expected in the solve step and in the
    // closing step.
    const struct {
        algebra::PolyEquation e;
        Style style;
        std::vector<std::string> solve;
        std::vector<std::string> closing;
    } cases[] = {
        // constant = constant
        {eq({term(2, 4)}, {term(1, 2)}),
         Style::fraction,
         {"2⁄4 = 1⁄2", "1⁄2 = 1⁄2", kAllValues},
         {"2⁄4 = 1⁄2", kAllValues}},
        {eq({term(2, 4)}, {term(1, 2)}),
         Style::decimal,
         {"0.5 = 0.5", kAllValues},
         {"0.5 = 0.5", kAllValues}},
        {eq({term(4, 2)}, {term(3)}, Relation::less_than),
         Style::rational_fraction,
         {"4/2 < 3", "2 < 3", kAllValues},
         {"4/2 < 3", kAllValues}},
        // −x = constant
        {eq({xTerm(-1)}, {term(6, 4)}),
         Style::fraction,
         {"-x = 6⁄4", "-x = 3⁄2", "x = -3⁄2", "", "", kSignNotice},
         {"-x = 6⁄4", "x = -3⁄2"}},
        {eq({xTerm(-1)}, {term(6, 4)}),
         Style::decimal,
         {"-x = 1.5", "x = -1.5", "", "", kSignNotice},
         {"-x = 1.5", "x = -1.5"}},
        // constant = −x, an inequality: the exchanged relations are red
        {eq({term(6, 4)}, {xTerm(-1)}, Relation::less_than),
         Style::fraction,
         {"6⁄4 < -x", "3⁄2 < -x", "-3⁄2 {red:>} x", "x {red:<} -3⁄2", "", "", kSignNotice},
         {"6⁄4 < -x", "x < -3⁄2"}},
        // constant = x
        {eq({term(6, 4)}, {xTerm(1)}),
         Style::fraction,
         {"6⁄4 = x", "3⁄2 = x", "x = 3⁄2"},
         {"6⁄4 = x", "x = 3⁄2"}},
        {eq({term(6, 4)}, {xTerm(1)}, Relation::greater_than_or_equal_to),
         Style::decimal,
         {"1.5 ≥ x", "x {red:≤} 1.5"},
         {"1.5 ≥ x", "x ≤ 1.5"}},
        // x = constant: the reduced row is written in the fraction style whatever the style
        {eq({xTerm(1)}, {term(3, -6)}),
         Style::rational_fraction,
         {"x = 3/-6", "x = -1⁄2"},
         {"x = 3/-6", "x = -1⁄2"}},
    };
    // Each equation is run twice. The ordinary run is checked step by step, and the embedded run
    // must keep only the "solve" title.
    for (const auto& c : cases) {
        const auto data = run(c.e, {.style = c.style});
        EXPECT_EQ(titles(data), (Titles{"🤔", "solve", "😎"})) << stored(c.e);
        // ASSERT keeps the [1] and [2] indexes below in range.
        ASSERT_EQ(data.detailSteps.size(), 3u) << stored(c.e);
        EXPECT_EQ(steps(data)[1], c.solve) << stored(c.e);
        EXPECT_EQ(steps(data)[2], c.closing) << stored(c.e);
        const auto embedded = run(c.e, {.embedded = true, .style = c.style});
        EXPECT_EQ(titles(embedded), Titles{"solve"}) << stored(c.e);
    }
}

// An equation already solved shows itself alone in every step, in every style: the closing step of the
// rational_fraction style repeats no value row.
TEST(LinearStepEngine, AnEquationAlreadySolvedIsShownAloneInEveryStyle) {
    // Whatever the style, x = 3 is already solved, so each of the three steps holds the single row
    // x = 3 and nothing else.
    for (const Style style : {Style::fraction, Style::rational_fraction, Style::decimal}) {
        const auto data = run(eq({xTerm(1)}, {term(3)}), {.style = style});
        EXPECT_EQ(titles(data), (Titles{"🤔", "solve", "😎"}));
        EXPECT_EQ(steps(data), (Steps{{"x = 3"}, {"x = 3"}, {"x = 3"}})) << algebra::rawValue(style);
    }
}

TEST(LinearStepEngine, ConstantsThatDoNotRelate) {
    // 3 < 3 is false, so both the solve step and the closing step end in "FALSE, no solution".
    const auto data = run(eq({term(3)}, {term(3)}, Relation::less_than));
    EXPECT_EQ(titles(data), (Titles{"🤔", "solve", "😎"}));
    EXPECT_EQ(steps(data),
              (Steps{{"3 < 3"}, {"3 < 3", "FALSE, no solution"}, {"3 < 3", "FALSE, no solution"}}));
}

// The variable alone on the right with the coefficient 1 gets its own solve step, like the other
// single-term shapes, embedded or not.
TEST(LinearStepEngine, TheVariableAloneOnTheRightIsSolvedToo) {
    // With transpose, 3 = x + 2 moves the 2 across to give 3 − 2 = x and then 1 = x. The solve
    // step then swaps the sides to x = 1, even though the coefficient is 1.
    const auto data = run(eq({term(3)}, {xTerm(1), term(2)}), {.technique = algebra::Technique::transpose});
    EXPECT_EQ(titles(data), (Titles{"🤔", "constant terms opposite to x", "solve for x", "😎"}));
    EXPECT_EQ(steps(data)[2], (std::vector<std::string>{"3 = x + 2", "3 − 2 = x", "1 = x", "x = 1"}));
    // As in every run, the closing step keeps only the original equation and the final answer.
    EXPECT_EQ(steps(data)[3], (std::vector<std::string>{"3 = x + 2", "x = 1"}));
}

} // namespace
