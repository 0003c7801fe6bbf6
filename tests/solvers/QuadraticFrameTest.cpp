// The frame of the quadratic writers: the entry, the opening steps, the square terms that cancel, the
// hand-over to the linear step engine, the arrangement in descending powers, the closing step, and the
// one-step answers to input the steps cannot work with.

#include "LinearEngineTestSupport.h"
#include "QuadraticTestSupport.h"

#include "solvers/EquationRows.h"
#include "solvers/quadratic/QuadraticArrangement.h"
#include "solvers/quadratic/QuadraticDrivers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

namespace {

using algebra::Quadratic_method;
using algebra::Relation;
using algebra::Style;
using quadratictest::equation;
using quadratictest::formulaSteps;
using quadratictest::fracTerm;
using quadratictest::solveSteps;
using quadratictest::term;
using quadratictest::trinomialEquation;
using quadratictest::WriterRun;
using Lines = std::vector<std::string>;

// Two runs count as the same only when both their rows and their comments match, so a writer with
// the right rows under other titles would still differ.
bool sameSteps(const display::StepData& a, const display::StepData& b) {
    return a.detailSteps == b.detailSteps && a.detailComments == b.detailComments;
}

TEST(QuadraticEntry, PicksTheWriterOfTheMethod) {
    // 2x² − 12x = −10, solved by each method both through the entry and by calling that method's
    // writer directly.
    const algebra::PolyEquation e = equation({term(2, 2), term(-12, 1)}, {term(-10, 0)});
    const WriterRun o{.highlight = true};
    using LongSignature = display::StepData (*)(algebra::Technique, bool, bool, algebra::Style,
                                                algebra::Method, bool, const algebra::PolyEquation&);
    // Calls a writer with every option of the run, in the order of the long signature, so the
    // direct call sees the same options as the entry.
    const auto writer = [&](LongSignature fn) {
        return fn(o.technique, o.highlight, o.embedded, o.style, o.method, o.clearFractions, e);
    };
    // Each method given to the entry must produce exactly what its own writer produces, rows and
    // comments alike.
    EXPECT_TRUE(
        sameSteps(solveSteps(Quadratic_method::formula, e, o), writer(solvers::quadraticByFormulaSteps)));
    EXPECT_TRUE(sameSteps(solveSteps(Quadratic_method::complete_the_square, e, o),
                          writer(solvers::quadraticByCompletingSquareSteps)));
    EXPECT_TRUE(sameSteps(solveSteps(Quadratic_method::factor, e, o),
                          writer(solvers::quadraticByFactorisationSteps)));
    // Only the formula writer writes the formula step.
    const auto hasFormulaStep = [](const display::StepData& data) {
        // Looks for the formula title among all step titles, wherever it falls.
        const Lines t = solvertest::titles(data);
        return std::find(t.begin(), t.end(), "substitute in formula and solve") != t.end();
    };
    // Equal results alone would not show which writer ran; the formula title tells the formula
    // writer apart from the other two.
    EXPECT_TRUE(hasFormulaStep(solveSteps(Quadratic_method::formula, e, o)));
    EXPECT_FALSE(hasFormulaStep(solveSteps(Quadratic_method::complete_the_square, e, o)));
    EXPECT_FALSE(hasFormulaStep(solveSteps(Quadratic_method::factor, e, o)));
}

TEST(QuadraticFrame, LetterOfTheEquation) {
    // 3y² = 12 in the letter y: the arrangement title names y, and the roots ±2 come from y² = 4.
    const display::StepData data = formulaSteps(equation({term(3, 2, 'y')}, {term(12, 0, 'y')}));
    EXPECT_EQ(solvertest::titles(data),
              (Lines{"🤔", "descending powers of y", "substitute in formula and solve", "😎"}));
    // The closing step writes the opening equation, two blank rows, the solutions in ascending
    // order and their kind.
    EXPECT_EQ(support::flattenStep(data.detailSteps.back()),
              (Lines{"3y² = 12", "", "", "y = -2 or y = 2", "distinct rational solutions"}));
    // A term with numerator 0 names no letter; the first one that is not 0 does, left side first.
    const display::StepData zeroFirst =
        formulaSteps(equation({term(0, 2, 'x'), term(1, 2, 'z'), term(-1, 0)}, {term(0, 0)}));
    // The formula step is the second title, so no arranging step comes between it and the opening.
    EXPECT_EQ(solvertest::titles(zeroFirst)[1], "substitute in formula and solve");
    // z² − 1 = 0 gives z = ±1, written in the letter of the first non-zero term.
    EXPECT_EQ(support::flattenStep(zeroFirst.detailSteps.back())[3], "z = -1 or z = 1");
}

TEST(QuadraticFrame, ZeroDenominatorGivesOneStepEmbeddedOrNot) {
    // x² + 3⁄0·x = 0: the coefficient 3⁄0 has a zero denominator.
    const algebra::PolyEquation e = equation({term(1, 2), fracTerm(3, 0, 1)}, {term(0, 0)});
    // Every method, embedded or not, answers with the same single step and no opening or closing.
    for (bool embedded : {false, true}) {
        for (Quadratic_method method :
             {Quadratic_method::formula, Quadratic_method::complete_the_square, Quadratic_method::factor}) {
            const display::StepData data = solveSteps(method, e, {.embedded = embedded});
            EXPECT_EQ(solvertest::titles(data), Lines{"oops"});
            ASSERT_EQ(data.detailSteps.size(), 1u);
            const Lines rows = support::flattenStep(data.detailSteps[0]);
            // Five rows; the first is left unchecked, and the other four are two blanks and the
            // two lines of the message.
            ASSERT_EQ(rows.size(), 5u);
            EXPECT_EQ(Lines(rows.begin() + 1, rows.end()),
                      (Lines{"", "", "division by zero", "please correct"}));
        }
    }
}

TEST(QuadraticFrame, EmbeddedLeavesOutOpeningAndClosing) {
    // 2x² = 3x + 5 embedded: only the arranging and formula titles remain.
    const display::StepData quadratic =
        formulaSteps(equation({term(2, 2)}, {term(3, 1), term(5, 0)}), {.embedded = true});
    EXPECT_EQ(solvertest::titles(quadratic),
              (Lines{"descending powers of x", "substitute in formula and solve"}));
    // The hand-over still writes the engine's steps, under the lines so far.
    const display::StepData linear =
        formulaSteps(equation({term(1, 2), term(2, 1)}, {term(1, 2), term(4, 0)}), {.embedded = true});
    // x² + 2x = x² + 4 embedded keeps the cancelling step and the engine's step, again with no
    // opening or closing.
    EXPECT_EQ(solvertest::titles(linear), (Lines{"same square term on both sides", "solve for x"}));
}

TEST(QuadraticFrame, SimplifyThenCombineLikeTerms) {
    // 2/4 x² + x² − 3/3 = 0: simplify shows the equation before and after; combine repeats both above
    // its result.
    const display::StepData data =
        formulaSteps(equation({fracTerm(2, 4, 2), term(1, 2), fracTerm(-3, 3, 0)}, {term(0, 0)}));
    // 2⁄4 reduces to 1⁄2 and 3⁄3 to 1; combining then gives 1⁄2 + 1 = 3⁄2 as the x² coefficient.
    EXPECT_EQ(solvertest::titles(data),
              (Lines{"🤔", "simplify", "combine like terms", "substitute in formula and solve", "😎"}));
    const auto steps = solvertest::steps(data);
    // Index 0 is the opening, so step 1 is the simplify step.
    EXPECT_EQ(steps[1], (Lines{"2⁄4x² + x² − 3⁄3 = 0", "1⁄2x² + x² − 1 = 0"}));
    EXPECT_EQ(steps[2], (Lines{"2⁄4x² + x² − 3⁄3 = 0", "1⁄2x² + x² − 1 = 0", "3⁄2x² − 1 = 0"}));
    // The formula step opens with the running lines, so its third row is the combined equation,
    // the last form reached.
    EXPECT_EQ(steps[3][2], "3⁄2x² − 1 = 0");
}

TEST(QuadraticFrame, SquareTermsCancelAndTheLinearEngineTakesOver) {
    // x² stands on both sides with the same coefficient and cancels, leaving 2x = 4 for the linear
    // engine, which gives x = 2.
    const display::StepData data = formulaSteps(equation({term(1, 2), term(2, 1)}, {term(1, 2), term(4, 0)}));
    EXPECT_EQ(solvertest::titles(data),
              (Lines{"🤔", "same square term on both sides", "solve for x", "😎"}));
    const auto steps = solvertest::steps(data);
    EXPECT_EQ(steps[1], (Lines{"x² + 2x = x² + 4", "2x = 4"}));
    // The engine's own step, with the equation it started from above it.
    EXPECT_EQ(steps[2], (Lines{"x² + 2x = x² + 4", "2x = 4", "x = 4/2", "x = 2"}));
    // The closing after a hand-over holds only the opening equation and the answer, with no blank
    // rows and no kind row as in a quadratic closing.
    EXPECT_EQ(steps[3], (Lines{"x² + 2x = x² + 4", "x = 2"}));
    // Every engine step comes unchanged after the running lines.
    const display::StepData engine =
        solvers::linearStepEngine(algebra::Technique::transpose, false, true, Style::fraction,
                                  algebra::Method::smart, true, equation({term(2, 1)}, {term(4, 0)}));
    ASSERT_EQ(engine.detailSteps.size(), 1u);
    // Only the opening equation precedes the engine's rows; 2x = 4 is the engine's own first row,
    // not a repeated running line.
    Lines expected{"x² + 2x = x² + 4"};
    for (const std::string& line : support::flattenStep(engine.detailSteps[0]))
        expected.push_back(line);
    EXPECT_EQ(steps[2], expected);
    // The engine's comment for its step is carried over unchanged as well.
    EXPECT_EQ(data.detailComments[2], engine.detailComments[0]);
}

TEST(QuadraticFrame, HandOverClosesInTheCallsStyle) {
    // 3/2 x + x² = x² + 1 in decimals: the value 2/3 as a decimal; an inequality with a negative
    // coefficient flips its relation.
    const auto closing = [](const algebra::PolyEquation& e, Style style) {
        // The rows of the last step in the given style; row 1 is the answer, since a hand-over
        // closing has no blank rows.
        return support::flattenStep(formulaSteps(e, {.style = style}).detailSteps.back());
    };
    const algebra::PolyEquation e = equation({fracTerm(3, 2, 1), term(1, 2)}, {term(1, 2), term(1, 0)});
    // 3⁄2·x = 1 gives x = 2⁄3, which the decimal style writes to eight significant digits.
    EXPECT_EQ(closing(e, Style::decimal)[1], "x = 0.66666667");
    // The rational-fraction style keeps the exact 2⁄3.
    EXPECT_EQ(closing(e, Style::rational_fraction)[1], "x = 2⁄3");
    // −2x + x² < x² + 4 cancels to −2x < 4; dividing by −2 turns < into >, so x > −2.
    EXPECT_EQ(closing(equation({term(-2, 1), term(1, 2)}, {term(1, 2), term(4, 0)}, Relation::less_than),
                      Style::fraction)[1],
              "x > -2");
}

TEST(QuadraticFrame, DifferentSquareCoefficientsStayQuadratic) {
    // 1⁄2x² + x = 1⁄3x² + 2: the square coefficients differ, so the frame arranges instead of
    // handing over.
    const display::StepData data =
        formulaSteps(equation({fracTerm(1, 2, 2), term(1, 1)}, {fracTerm(1, 3, 2), term(2, 0)}));
    EXPECT_EQ(solvertest::titles(data),
              (Lines{"🤔", "descending powers of x", "substitute in formula and solve", "😎"}));
    // Everything moves to the left: 1⁄2 − 1⁄3 = 1⁄6 for x², and the 2 becomes −2, with the note
    // naming the left hand side.
    EXPECT_EQ(solvertest::steps(data)[1],
              (Lines{"1⁄2x² + x = 1⁄3x² + 2", "1⁄6x² + x − 2 = 0", "left hand side for convenience"}));
}

TEST(QuadraticFrame, ArrangementStepShowsEveryForm) {
    // 0 = −4 + x²: the right side sorted, then the sides exchanged; the running lines of the next step
    // hold every form but the last.
    const display::StepData data = formulaSteps(equation({term(0, 0)}, {term(-4, 0), term(1, 2)}));
    const auto steps = solvertest::steps(data);
    // 0 = −4 + x² is first sorted on the right to 0 = x² − 4, then its sides are exchanged: three
    // forms, then the note.
    EXPECT_EQ(steps[1], (Lines{"0 = -4 + x²", "0 = x² − 4", "x² − 4 = 0", "exchange sides for convenience"}));
    EXPECT_EQ(Lines(steps[2].begin(), steps[2].begin() + 3),
              (Lines{"0 = -4 + x²", "0 = x² − 4", "x² − 4 = 0"}));
    // Sorting alone has no note: the step ends with one blank row.
    EXPECT_EQ(solvertest::steps(formulaSteps(equation({term(3, 0), term(1, 2)}, {term(0, 0)})))[1],
              (Lines{"3 + x² = 0", "x² + 3 = 0", ""}));
}

// The forms of the arrangement, flattened.
Lines arranged(const algebra::PolyEquation& e) {
    // Gives "absent" when the arrangement returns nothing; otherwise each form becomes one row in
    // the fraction style, followed by the note or "no note".
    const auto result = solvers::arrangedByDescendingPowers(e);
    if (!result)
        return {"absent"};
    // The rows are built by folding every form into a growing list that is moved into each call.
    Lines lines = support::flattenStep(
        std::accumulate(result->forms.begin(), result->forms.end(), display::StepItems{},
                        [](display::StepItems rows, const algebra::PolyEquation& form) {
                            return solvers::appendingEquationRow(std::move(rows), form, Style::fraction);
                        }));
    lines.push_back(result->note.value_or("no note"));
    return lines;
}

TEST(DescendingPowers, FourShapes) {
    // x² − 4 = 0 is already in descending powers with 0 on the right, so there is nothing to
    // arrange.
    EXPECT_EQ(arranged(trinomialEquation(1, 0, -4)), Lines{"absent"});
    // Zero on the left and an ordered right side: only the exchange, so two forms.
    EXPECT_EQ(arranged(equation({term(0, 0)}, {term(1, 2), term(-4, 0)})),
              (Lines{"0 = x² − 4", "x² − 4 = 0", "exchange sides for convenience"}));
    // Zero on the left and an unordered right side: sort, then exchange, so three forms.
    EXPECT_EQ(arranged(equation({term(0, 0)}, {term(-4, 0), term(1, 2)})),
              (Lines{"0 = -4 + x²", "0 = x² − 4", "x² − 4 = 0", "exchange sides for convenience"}));
    // Terms on both sides: one move to the left, where 3x − 3x cancels, leaving x² − 4.
    EXPECT_EQ(arranged(equation({term(1, 2), term(3, 1)}, {term(3, 1), term(4, 0)})),
              (Lines{"x² + 3x = 3x + 4", "x² − 4 = 0", "left hand side for convenience"}));
    // An unordered left side over 0 is only sorted, and sorting carries no note.
    EXPECT_EQ(arranged(equation({term(-4, 0), term(1, 2)}, {term(0, 0)})),
              (Lines{"-4 + x² = 0", "x² − 4 = 0", "no note"}));
    // Everything cancels: the left side is the zero term; the relation is never flipped.
    EXPECT_EQ(arranged(equation({term(1, 1), term(2, 0)}, {term(2, 0), term(1, 1)}, Relation::less_than)),
              (Lines{"x + 2 < 2 + x", "0 < 0", "left hand side for convenience"}));
}

TEST(DescendingPowers, FormsKeepTheRelationWithABlackColour) {
    // A red relation colour on the input stays on the first form, which is the input as written.
    algebra::PolyEquation e = equation({term(0, 0)}, {term(1, 2), term(-4, 0)}, Relation::greater_than);
    e.relation_color = algebra::Color::red;
    const auto result = solvers::arrangedByDescendingPowers(e);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->forms[0].relation_color, algebra::Color::red);
    // Later forms keep the relation but reset its colour to black.
    EXPECT_EQ(result->forms[1].relation, Relation::greater_than);
    EXPECT_EQ(result->forms[1].relation_color, algebra::Color::black);
}

TEST(CancellingSquareTerms, EqualValuesWhateverTheLetter) {
    // The equation after cancelling, written in the fraction style, or "absent" when no square
    // terms cancel.
    const auto cancelled = [](const algebra::PolyEquation& e) {
        const auto result = solvers::cancellingSquareTerms(e);
        return result ? support::flatten(solvers::displayRow(Style::fraction, *result)) : "absent";
    };
    // x² on both sides cancels to 2x = 4.
    EXPECT_EQ(cancelled(equation({term(1, 2), term(2, 1)}, {term(1, 2), term(4, 0)})), "2x = 4");
    // 2⁄4 and 1⁄2 are compared as values, so the unreduced square terms still cancel, leaving 1 =
    // 3x.
    EXPECT_EQ(cancelled(equation({fracTerm(2, 4, 2), term(1, 0)}, {fracTerm(1, 2, 2), term(3, 1)})),
              "1 = 3x");
    // y² and x² with equal coefficients cancel although their letters differ, leaving 1 = 2.
    EXPECT_EQ(cancelled(equation({term(1, 2, 'y'), term(1, 0)}, {term(1, 2), term(2, 0)})), "1 = 2");
    // A side that was the square term alone becomes 0.
    EXPECT_EQ(cancelled(equation({term(3, 2)}, {term(3, 2), term(-1, 1)})), "0 = -x");
    // 1⁄2 and 1⁄3 differ, so nothing cancels.
    EXPECT_EQ(cancelled(equation({fracTerm(1, 2, 2), term(1, 1)}, {fracTerm(1, 3, 2), term(2, 0)})),
              "absent");
    // A square term on one side only has nothing to cancel against.
    EXPECT_EQ(cancelled(equation({term(1, 2)}, {term(4, 0)})), "absent");
}

TEST(QuadraticFrame, SquareTermCountAndLetterPredicates) {
    // Takes the running count first and the term second: an x² or x³ term adds one, and an x term
    // adds nothing.
    EXPECT_EQ(solvers::countSquareTerms(0, term(1, 2)), 1);
    EXPECT_EQ(solvers::countSquareTerms(2, term(5, 3)), 3);
    EXPECT_EQ(solvers::countSquareTerms(2, term(5, 1)), 2);
    // Only a term with a non-zero numerator and a power above zero passes, so 0x² and the constant
    // 7 both fail.
    EXPECT_TRUE(solvers::isNonZeroVariableTerm(term(-1, 1)));
    EXPECT_FALSE(solvers::isNonZeroVariableTerm(term(0, 2)));
    EXPECT_FALSE(solvers::isNonZeroVariableTerm(term(7, 0)));
}

// One closing case: a name for the instance, the equation, the style, and the expected rows of the
// last step.
struct ClosingCase {
    const char* name;
    algebra::PolyEquation equation;
    Style style;
    Lines rows;
};

class QuadraticClosingCases : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(QuadraticClosingCases, RowsOfTheClosingStep) {
    const ClosingCase& c = GetParam();
    const display::StepData data = formulaSteps(c.equation, {.style = c.style});
    // In every case the last step's comment is the closing title alone.
    EXPECT_EQ(data.detailComments.back(), Lines{"😎"});
    EXPECT_EQ(support::flattenStep(data.detailSteps.back()), c.rows);
}

// Each kind of answer in each style: none, repeated, rational and irrational; rational answers
// stay fractions even in the decimal style, as 5⁄2 shows, while irrational ones are written to
// eight significant digits.
const ClosingCase closingCases[] = {
    {"none", trinomialEquation(1, 0, 1), Style::fraction, {"x² + 1 = 0", "", "", "no solution"}},
    {"repeated",
     trinomialEquation(1, -2, 1),
     Style::decimal,
     {"x² − 2x + 1 = 0", "", "", "x = 1", "repeated rational solution"}},
    {"rational_in_decimals",
     trinomialEquation(2, -3, -5),
     Style::decimal,
     {"2x² − 3x − 5 = 0", "", "", "x = -1 or x = 5⁄2", "distinct rational solutions"}},
    {"irrational_fraction",
     trinomialEquation(1, 1, -1),
     Style::fraction,
     {"x² + x − 1 = 0", "", "", "x = ⟨-1 − √⟨5⟩⟩/2 or x = ⟨-1 + √⟨5⟩⟩/2", "distinct irrational solutions"}},
    {"irrational_rational_fraction",
     trinomialEquation(1, 1, -1),
     Style::rational_fraction,
     {"x² + x − 1 = 0", "", "", "x = ⟨-1 − √⟨5⟩⟩/2 or x = ⟨-1 + √⟨5⟩⟩/2", "distinct irrational solutions"}},
    {"irrational_decimal",
     trinomialEquation(1, 1, -1),
     Style::decimal,
     {"x² + x − 1 = 0", "", "", "x = -1.618034 or x = 0.61803399", "distinct irrational solutions"}},
    // The closing step classifies the opening equation: its zero terms dropped, nothing else changed.
    {"opening_equation",
     equation({term(0, 1), term(1, 2)}, {term(9, 0)}),
     Style::fraction,
     {"x² = 9", "", "", "x = -3 or x = 3", "distinct rational solutions"}},
};

// Each instance is named after its case, so a failure names the kind of answer.
INSTANTIATE_TEST_SUITE_P(Quadratic, QuadraticClosingCases, ::testing::ValuesIn(closingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuadraticFrame, HigherDegreeIsRefusedBeforeTheMethodSteps) {
    // One refusal: the equation, the titles expected, and the equation's row at the head of the
    // last step.
    struct Case {
        algebra::PolyEquation equation;
        Lines titles;
        std::string row;
    };
    // In the first two cases the cube never cancels, so they are refused right after the opening.
    const Case cases[] = {
        {equation({term(1, 3), term(1, 1)}, {term(0, 0)}), {"🤔", "oops"}, "x³ + x = 0"},
        {equation({term(1, 3), term(1, 2)}, {term(0, 0)}), {"🤔", "oops"}, "x³ + x² = 0"},
        // The cube cancels in the arrangement and no square term is left.
        {equation({term(1, 3), term(1, 1)}, {term(1, 3)}),
         {"🤔", "descending powers of x", "oops"},
         "x³ + x = x³"},
    };
    for (const Case& c : cases) {
        for (Quadratic_method method :
             {Quadratic_method::formula, Quadratic_method::complete_the_square, Quadratic_method::factor}) {
            const display::StepData data = solveSteps(method, c.equation);
            // The row is printed with any failure to tell the cases apart.
            EXPECT_EQ(solvertest::titles(data), c.titles) << c.row;
            // The refusal step writes the equation, two blank rows and the message.
            EXPECT_EQ(support::flattenStep(data.detailSteps.back()),
                      (Lines{c.row, "", "", "higher degree polynomial"}));
        }
    }
    // Embedded, the refusal is the one step.
    EXPECT_EQ(solvertest::titles(formulaSteps(cases[0].equation, {.embedded = true})), Lines{"oops"});
}

TEST(QuadraticFrame, SquareTermsInTwoLettersAreRefused) {
    // x² − y² = 0 has square terms in both x and y and is refused after the opening.
    const display::StepData data = formulaSteps(equation({term(1, 2), term(-1, 2, 'y')}, {term(0, 0)}));
    EXPECT_EQ(solvertest::titles(data), (Lines{"🤔", "oops"}));
    EXPECT_EQ(support::flattenStep(data.detailSteps.back()),
              (Lines{"x² − y² = 0", "", "", "please correct"}));
}

TEST(QuadraticFrame, NumbersTooLargeGiveOneStep) {
    // big is half the largest Int, so big·big cannot fit in 64 bits.
    const std::int64_t big = std::numeric_limits<std::int64_t>::max() / 2;
    // B·B of the discriminant does not fit; nor does the sum of two like terms.
    const algebra::PolyEquation cases[] = {
        equation({term(1, 2), term(big, 1), term(1, 0)}, {term(0, 0)}),
        equation({term(1, 2), term(big, 1), term(big, 1), term(1, 0)}, {term(0, 0)}),
    };
    for (const algebra::PolyEquation& e : cases)
        for (Quadratic_method method :
             {Quadratic_method::formula, Quadratic_method::complete_the_square, Quadratic_method::factor}) {
            const display::StepData data = solveSteps(method, e);
            // Too-large numbers are answered by one step with no opening, whatever the method.
            EXPECT_EQ(solvertest::titles(data), Lines{"oops"});
            ASSERT_EQ(data.detailSteps.size(), 1u);
            const Lines rows = support::flattenStep(data.detailSteps[0]);
            EXPECT_EQ(rows.back(), "numbers too large to work with");
            // Four rows: the equation, two blanks and the message.
            EXPECT_EQ(rows.size(), 4u);
        }
    // A later term of the smallest Int has no magnitude to write: the message stands without the row.
    const display::StepData unwritable =
        formulaSteps(equation({term(1, 2), term(std::numeric_limits<std::int64_t>::min(), 1)}, {term(0, 0)}));
    EXPECT_EQ(solvertest::titles(unwritable), Lines{"oops"});
    // Three rows: with the equation row gone, only the two blanks and the message remain.
    EXPECT_EQ(support::flattenStep(unwritable.detailSteps[0]),
              (Lines{"", "", "numbers too large to work with"}));
}

// The square terms cancel and the linear engine's lcm of the two denominators does not fit: the whole
// derivation is answered by one step, not by an "oops" between the frame's steps and a closing step. The
// solution itself, 4294967297⁄4294967299, needs no such lcm.
TEST(QuadraticFrame, NumbersTooLargeForTheHandOverAnswerTheWholeDerivation) {
    // x² + 1⁄4294967297·x + 1⁄4294967299 = x² + 2⁄4294967299: the square terms cancel before any
    // lcm is taken.
    const algebra::PolyEquation e =
        equation({term(1, 2), fracTerm(1, 4294967297, 1), fracTerm(1, 4294967299, 0)},
                 {term(1, 2), fracTerm(2, 4294967299, 0)});
    // Embedded or not, and by every method, the one step is the same and writes the opening
    // equation in full.
    for (const bool embedded : {false, true})
        for (Quadratic_method method :
             {Quadratic_method::formula, Quadratic_method::complete_the_square, Quadratic_method::factor}) {
            const display::StepData data = solveSteps(method, e, {.embedded = embedded});
            EXPECT_EQ(solvertest::titles(data), Lines{"oops"}) << embedded;
            ASSERT_EQ(data.detailSteps.size(), 1u);
            EXPECT_EQ(support::flattenStep(data.detailSteps[0]),
                      (Lines{"x² + 1⁄4294967297x + 1⁄4294967299 = x² + 2⁄4294967299", "", "",
                             "numbers too large to work with"}));
        }
}

} // namespace
