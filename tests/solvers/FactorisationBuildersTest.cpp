// The contents of the factorisation steps: the common factor taken out, the product of linear factors
// and the zero-product rule, read as flattened text with their colours.

#include "QuadraticTestSupport.h"
#include "SolverTestSupport.h"

#include "algebra/Checked.h"
#include "display/AlgebraItems.h"
#include "solvers/EquationRows.h"
#include "solvers/linear/BracketedDisplay.h"
#include "solvers/linear/BracketedEquation.h"
#include "solvers/quadratic/FactorisationBuilders.h"
#include "support/Flatten.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using algebra::Color;
using algebra::PolyEquation;
using algebra::Style;
using quadratictest::equation;
using quadratictest::fracTerm;
using quadratictest::term;
using quadratictest::trinomialEquation;
using Lines = std::vector<std::string>;
using solvertest::rowText;

// Checks the quadratic factorisation builders one at a time by turning their results into
// flattened text, where a coloured part reads as "{colour:text}". factorisedEquationDisplay gives
// the common-factor forms and their note. flattened turns the last form back into an equation for
// the next builders. linearFactorsOfSolutions gives the product of linear factors,
// zeroProductOutcome gives the zero-product lists, and isNonZeroLinearTerm classifies one term.
// The helpers rowText, product and outcome each reduce a result to one string, so a table case
// compares with a single EXPECT_EQ and streams its name into any failure. The last tests check
// which input each builder refuses with invalid_argument or OverflowError.
std::string rowText(const algebra::Ext_polyEquation& e) {
    return support::flatten(solvers::displayRow(Style::fraction, e));
}

// Reads a missing product as the text "absent", so table cases without factors can still be
// compared as strings.
std::string product(const PolyEquation& e) {
    const auto p = solvers::linearFactorsOfSolutions(e);
    return p ? support::flatten(display::displayItem(*p, Style::fraction)) : "absent";
}

// The outcome as one text: "first rows | second rows", each list's equations apart by ", ", or the
// message alone.
std::string outcome(const solvers::ZeroProductOutcome& o) {
    const auto list = [](const std::optional<std::vector<PolyEquation>>& rows) {
        std::string text;
        for (const PolyEquation& e : *rows)
            text += (text.empty() ? "" : ", ") + rowText(e);
        return text;
    };
    // A message and row lists exclude each other; the EXPECT_FALSE records a breach of that rule
    // but still returns the message text.
    if (o.message) {
        EXPECT_FALSE(o.first || o.second);
        return "message: " + *o.message;
    }
    if (!o.first)
        return "nothing";
    // Only two distinct solutions give a second list. A repeated solution such as x² − 2x + 1
    // yields the single list "{red:x − 1 = 0}, x = 1", with no " | ".
    return o.second ? list(o.first) + " | " + list(o.second) : list(o.first);
}

// 2x² − 10x + 12 = 0: the common factor 2, then (x − 2)(x − 3) = 0 and the two factors set to 0.
TEST(FactorisationBuilders, WorkedExampleTwoXSquaredMinusTenXPlusTwelve) {
    // 2x² − 10x + 12 has greatest common divisor 2, so a common-factor step exists.
    const auto factorised = solvers::factorisedEquationDisplay(trinomialEquation(2, -10, 12));
    ASSERT_TRUE(factorised);
    // There are three forms: the original with its coefficients marked, the factored-out form and
    // the divided form.
    ASSERT_EQ(factorised->forms.size(), 3u);
    EXPECT_EQ(rowText(factorised->forms[0]), "{red:2}x² {red:− 10}x {red:+ 12} = 0");
    EXPECT_EQ(rowText(factorised->forms[1]), "{red:2}(x² − 5x + 6) = 0");
    EXPECT_EQ(rowText(factorised->forms[2]), "x² − 5x + 6 = 0");
    EXPECT_EQ(factorised->note, "\n2 is greatest common divisor\n\nfactor out  2\ndivide both sides by  2");
    // Only the coefficients and the common factor turn red; the relation sign stays black in every
    // form.
    for (const auto& form : factorised->forms)
        EXPECT_EQ(form.relation_color, Color::black);

    // The divided form is turned back into a plain equation, so the product and the zero-product
    // rule work on the quotient x² − 5x + 6 and not on the original.
    const PolyEquation divided = solvers::flattened(factorised->forms[2]);
    EXPECT_EQ(product(divided), "(x − 2)(x − 3) = 0");
    EXPECT_EQ(outcome(solvers::zeroProductOutcome(true, divided)),
              "{red:x − 2 = 0}, x = 2 | {red:x − 3 = 0}, x = 3");
}

// An empty forms list means the builder must return nothing, and in that case the note is never
// compared.
struct CommonFactorCase {
    const char* name;
    PolyEquation given;
    Lines forms; // empty: absent
    std::string note;
};

TEST(FactorisationBuilders, CommonFactorCases) {
    // Worked numbers: −x² + 4 has gcd 1, but its negative first term still gives g = −1, written
    // "-", and a note with no gcd sentence. −3x² + 6x − 9 has gcd 3 and takes the sign, so g = −3.
    // The last three cases give no result: both sides non-zero, no constant term, and gcd 1 with a
    // positive first term.
    const CommonFactorCase cases[] = {
        {"a negative first term alone is enough: g = −1",
         trinomialEquation(-1, 0, 4),
         {"{red:-}x² {red:+ 4} = 0", "{red:-}(x² − 4) = 0", "x² − 4 = 0"},
         " \nfactor out  -1\ndivide both sides by  -1"},
        {"the sign joins the common factor: g = −3",
         trinomialEquation(-3, 6, -9),
         {"{red:-3}x² {red:+ 6}x {red:− 9} = 0", "{red:-3}(x² − 2x + 3) = 0", "x² − 2x + 3 = 0"},
         "\n3 is greatest common divisor\n\nfactor out  -3\ndivide both sides by  -3"},
        {"the polynomial on the right stays there",
         equation({term(0, 0)}, {term(2, 2), term(4, 1), term(6, 0)}),
         {"0 = {red:2}x² {red:+ 4}x {red:+ 6}", "0 = {red:2}(x² + 2x + 3)", "0 = x² + 2x + 3"},
         "\n2 is greatest common divisor\n\nfactor out  2\ndivide both sides by  2"},
        {"letter y",
         trinomialEquation(5, 0, -20, 'y'),
         {"{red:5}y² {red:− 20} = 0", "{red:5}(y² − 4) = 0", "y² − 4 = 0"},
         "\n5 is greatest common divisor\n\nfactor out  5\ndivide both sides by  5"},
        {"an inequality keeps its relation",
         equation({term(4, 2), term(-8, 0)}, {term(0, 0)}, algebra::Relation::less_than),
         {"{red:4}x² {red:− 8} < 0", "{red:4}(x² − 2) < 0", "x² − 2 < 0"},
         "\n4 is greatest common divisor\n\nfactor out  4\ndivide both sides by  4"},
        {"both sides non-zero", equation({term(2, 2), term(4, 0)}, {term(6, 1)}), {}, ""},
        {"no constant term, whatever the common factor", trinomialEquation(2, 4, 0), {}, ""},
        {"no common factor and a positive first term", trinomialEquation(4, 0, -9), {}, ""},
    };
    for (const CommonFactorCase& c : cases) {
        const auto factorised = solvers::factorisedEquationDisplay(c.given);
        // Cases expecting no result only check absence and skip the comparison of forms and note.
        if (c.forms.empty()) {
            EXPECT_FALSE(factorised) << c.name;
            continue;
        }
        // ASSERT ends the test at the first wrongly absent result, because the next lines
        // dereference it.
        ASSERT_TRUE(factorised) << c.name;
        Lines forms;
        for (const auto& form : factorised->forms)
            forms.push_back(rowText(form));
        EXPECT_EQ(forms, c.forms) << c.name;
        EXPECT_EQ(factorised->note, c.note) << c.name;
    }
}

// The product's own structure: groups [x − 2], [x − 3] and a root term 1 whose factors point at them.
TEST(FactorisationBuilders, ProductPointsAtItsFactorsInSolutionOrder) {
    // 4x² − 9 gives a left side of three terms: the groups [2x + 3] and [2x − 3], then the root
    // term that multiplies them.
    const auto p = solvers::linearFactorsOfSolutions(trinomialEquation(4, 0, -9));
    ASSERT_TRUE(p);
    ASSERT_EQ(p->LHS.terms.size(), 3u);
    // The root term is a single product whose monomial is the constant 1, so the product carries
    // no outer coefficient here.
    const auto& root = p->LHS.terms[2];
    ASSERT_EQ(root.size(), 1u);
    EXPECT_EQ(root[0].monomial, term(1, 0));
    ASSERT_EQ(root[0].factors.size(), 2u);
    // The solver reports −3/2 then 3/2; equal keys keep that order, so the factors point 0 then 1.
    EXPECT_EQ(root[0].factors[0].pointer, 0u);
    EXPECT_EQ(root[0].factors[1].pointer, 1u);
    // Each factor appears once: a pointer to a group plus exponent 1, even where one factor would
    // repeat.
    EXPECT_EQ(root[0].factors[0].exponent, 1u);
    // 9x² + 3x − 2: solutions −2/3 and 1/3, equal denominators, the smaller magnitude first: pointers 1, 0.
    const auto q = solvers::linearFactorsOfSolutions(trinomialEquation(9, 3, -2));
    ASSERT_TRUE(q);
    EXPECT_EQ(q->LHS.terms[2][0].factors[0].pointer, 1u);
    EXPECT_EQ(q->LHS.terms[2][0].factors[1].pointer, 0u);
}

// product is "absent" when no factors are built, and outcome uses the format of outcome() above.
struct FactorCase {
    const char* name;
    PolyEquation given;
    std::string product;
    std::string outcome;
};

// Products and zero-product lists side by side, highlight on.
TEST(FactorisationBuilders, ProductsAndZeroProductLists) {
    // These cases go straight to the builders with no common-factor step. So 2x² + 4x keeps its 2
    // as k in "2x(x + 2)", and −x² + 2x shows k = −1 as "-x". A root 0 becomes the lone factor x,
    // written first. x² = 0 builds no product, and its second row is drawn with the clear colour.
    const FactorCase cases[] = {
        {"two integer solutions", trinomialEquation(1, -5, 6), "(x − 2)(x − 3) = 0",
         "{red:x − 2 = 0}, x = 2 | {red:x − 3 = 0}, x = 3"},
        {"a zero solution reported second comes first", trinomialEquation(2, 4, 0), "2x(x + 2) = 0",
         "{red:x = 0}, x = 0 | {red:x + 2 = 0}, x = -2"},
        {"a zero solution reported first", trinomialEquation(1, -3, 0), "x(x − 3) = 0",
         "{red:x = 0}, x = 0 | {red:x − 3 = 0}, x = 3"},
        {"k = 3 ÷ (1 · 3) = 1", trinomialEquation(3, -2, 0), "x(3x − 2) = 0",
         "{red:x = 0}, x = 0 | {red:3x − 2 = 0}, x = 2⁄3"},
        {"k carries the sign", trinomialEquation(-1, 2, 0), "-x(x − 2) = 0",
         "{red:x = 0}, x = 0 | {red:x − 2 = 0}, x = 2"},
        {"k carries the common factor", trinomialEquation(6, -4, 0), "2x(3x − 2) = 0",
         "{red:x = 0}, x = 0 | {red:3x − 2 = 0}, x = 2⁄3"},
        {"difference of squares: the negative solution first", trinomialEquation(4, 0, -9),
         "(2x + 3)(2x − 3) = 0", "{red:2x + 3 = 0}, x = -3⁄2 | {red:2x − 3 = 0}, x = 3⁄2"},
        {"smaller denominator first", trinomialEquation(2, 1, -1), "(x + 1)(2x − 1) = 0",
         "{red:x + 1 = 0}, x = -1 | {red:2x − 1 = 0}, x = 1⁄2"},
        {"a·(x − p)(x − q) after the common factor", trinomialEquation(1, 1, -6), "(x − 2)(x + 3) = 0",
         "{red:x − 2 = 0}, x = 2 | {red:x + 3 = 0}, x = -3"},
        {"perfect square: the same factor twice", trinomialEquation(1, -2, 1), "(x − 1)(x − 1) = 0",
         "{red:x − 1 = 0}, x = 1"},
        {"repeated solution 0: the second row clear", equation({term(1, 2)}, {term(0, 0)}), "absent",
         "{red:x = 0}, {clear:x = 0}"},
        {"no real solution", trinomialEquation(1, 2, 3), "absent", "message: no solution"},
        {"irrational solutions", trinomialEquation(1, 0, -2), "absent",
         "message: factors but not over integers"},
        {"not factorable over the integers", trinomialEquation(1, 3, 1), "absent",
         "message: factors but not over integers"},
        {"the polynomial on the right", equation({term(0, 0)}, {term(1, 2), term(-5, 1), term(6, 0)}),
         "0 = (x − 2)(x − 3)", "{red:x − 2 = 0}, x = 2 | {red:x − 3 = 0}, x = 3"},
        {"y² − 5y + 6 = 0", trinomialEquation(1, -5, 6, 'y'), "(y − 2)(y − 3) = 0",
         "{red:y − 2 = 0}, y = 2 | {red:y − 3 = 0}, y = 3"},
        // Without a term of exponent 1 the letter still comes from the equation: y, not x.
        {"y² − 4 = 0", trinomialEquation(1, 0, -4, 'y'), "(y + 2)(y − 2) = 0",
         "{red:y + 2 = 0}, y = -2 | {red:y − 2 = 0}, y = 2"},
        {"y² = 0", equation({term(1, 2, 'y')}, {term(0, 0)}), "absent", "{red:y = 0}, {clear:y = 0}"},
    };
    // Both builders get the same given equation, so their factors and lists must agree case by
    // case.
    for (const FactorCase& c : cases) {
        EXPECT_EQ(product(c.given), c.product) << c.name;
        EXPECT_EQ(outcome(solvers::zeroProductOutcome(true, c.given)), c.outcome) << c.name;
    }
}

TEST(FactorisationBuilders, HighlightOffLeavesTheMarkedRowsBlack) {
    // With highlight off no row is red, yet the repeated-zero second row keeps its clear colour,
    // since that marking does not depend on the option.
    EXPECT_EQ(outcome(solvers::zeroProductOutcome(false, trinomialEquation(1, -5, 6))),
              "x − 2 = 0, x = 2 | x − 3 = 0, x = 3");
    const auto repeatedZero = solvers::zeroProductOutcome(false, equation({term(1, 2)}, {term(0, 0)}));
    EXPECT_EQ(outcome(repeatedZero), "x = 0, {clear:x = 0}");
    // Marked means every part: coefficients, letters and the relation.
    const auto marked = solvers::zeroProductOutcome(true, trinomialEquation(1, -5, 6));
    EXPECT_EQ(marked.first->front().relation_color, Color::red);
    EXPECT_EQ(marked.first->front().LHS.terms.front().variable_color, Color::red);
    EXPECT_EQ(marked.first->back().relation_color, Color::black);
}

// Only exponent 1 with a non-zero coefficient qualifies. A fractional coefficient and the letter y
// are allowed; coefficient 0, exponent 2 and exponent 0 are not.
TEST(FactorisationBuilders, NonZeroLinearTerm) {
    EXPECT_TRUE(solvers::isNonZeroLinearTerm(term(3, 1)));
    EXPECT_TRUE(solvers::isNonZeroLinearTerm(fracTerm(-1, 2, 1, 'y')));
    EXPECT_FALSE(solvers::isNonZeroLinearTerm(term(0, 1)));
    EXPECT_FALSE(solvers::isNonZeroLinearTerm(term(3, 2)));
    EXPECT_FALSE(solvers::isNonZeroLinearTerm(term(3, 0)));
}

TEST(FactorisationBuilders, BadInputIsRefused) {
    // Fractions were to be cleared before these steps.
    const PolyEquation fractional = equation({term(1, 2), fracTerm(1, 2, 0)}, {term(0, 0)});
    // The common-factor builder and the product builder both refuse a fractional coefficient with
    // invalid_argument.
    EXPECT_THROW(solvers::factorisedEquationDisplay(fractional), std::invalid_argument);
    EXPECT_THROW(solvers::linearFactorsOfSolutions(fractional), std::invalid_argument);
    // Only zero numerators: nothing to divide by.
    EXPECT_THROW(solvers::factorisedEquationDisplay(equation({term(0, 2), term(0, 0)}, {term(0, 0)})),
                 std::invalid_argument);
    // No square term: there are no two solutions to build factors from.
    const PolyEquation linear = equation({term(2, 1), term(-4, 0)}, {term(0, 0)});
    // The refusal of an equation with no square term comes from linearFactorsOfSolutions and also
    // from zeroProductOutcome.
    EXPECT_THROW(solvers::linearFactorsOfSolutions(linear), std::invalid_argument);
    EXPECT_THROW(solvers::zeroProductOutcome(true, linear), std::invalid_argument);
    // A product needs a side that is 0.
    EXPECT_THROW(solvers::linearFactorsOfSolutions(equation({term(1, 2)}, {term(4, 0)})),
                 std::invalid_argument);
}

TEST(FactorisationBuilders, NumbersPastSixtyFourBitsThrowOverflow) {
    constexpr std::int64_t smallest = std::numeric_limits<std::int64_t>::min();
    // The common factor 2⁶³ has no sign change that fits.
    EXPECT_THROW(
        solvers::factorisedEquationDisplay(equation({term(smallest, 2), term(smallest, 0)}, {term(0, 0)})),
        algebra::OverflowError);
    // The discriminant of huge coefficients does not fit.
    const PolyEquation huge = trinomialEquation(std::int64_t{1} << 40, std::int64_t{1} << 40, 1);
    // With a = b = 2⁴⁰, b² alone is 2⁸⁰, past the int64 limit of about 2⁶³, so both builders that
    // need the discriminant throw OverflowError.
    EXPECT_THROW(solvers::linearFactorsOfSolutions(huge), algebra::OverflowError);
    EXPECT_THROW(solvers::zeroProductOutcome(true, huge), algebra::OverflowError);
}

} // namespace
