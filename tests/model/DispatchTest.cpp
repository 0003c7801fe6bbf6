/*
 * Checks how the model picks a solution path. It covers the default state, the three-step trivial
 * solution for constants and monomials, the dropping of zero-coefficient terms before
 * classification, the refusal of degrees above two, and the routing of trinomials to the method
 * named in the model. Each test gets its steps from detailedSolution, directly or through solve,
 * and compares the titles and lines.
 */
#include "ModelTestSupport.h"

#include "algebra/Enumerations.h"

#include <gtest/gtest.h>

using namespace modeltest;
using Lines = std::vector<std::string>;
using Titles = std::vector<std::string>;

namespace {

// The title set for any input with nothing to work out: problem, 😯, answer.
const Titles kThreeStep{"🤔", "😯", "😎"};

// A default-built model holds one zero term 0/1 · x⁰ with no factors, uses the "grid or box"
// method and fraction style.
TEST(ModelDefaults, DefaultModelIsOneZeroTermGridOrBoxFraction) {
    const model::Zavontile_Quadratic_Model model;
    ASSERT_EQ(model.polynomial.terms.size(), 1u);
    ASSERT_EQ(model.polynomial.terms[0].size(), 1u);
    const auto& term = model.polynomial.terms[0][0];
    EXPECT_EQ(term.monomial.coefficient.numerator, 0);
    EXPECT_EQ(term.monomial.coefficient.denominator, 1);
    EXPECT_EQ(term.monomial.exponent, 0u);
    EXPECT_EQ(term.monomial.variable, 'x');
    EXPECT_TRUE(term.factors.empty());
    EXPECT_EQ(model.method, "grid or box");
    EXPECT_EQ(model.style, algebra::Style::fraction);
}

// With the default zero polynomial, each of the three steps shows just "0".
TEST(ModelDefaults, DefaultModelGivesTheTrivialSolutionOfZero) {
    const auto data = model::Zavontile_Quadratic_Model().detailedSolution();
    EXPECT_EQ(titles(data), kThreeStep);
    for (std::size_t step = 0; step < 3; ++step)
        EXPECT_EQ(lines(data, step), Lines{"0"});
    EXPECT_EQ(data.detailParameters, std::vector<std::string>{"NA"});
}

// Constants and monomials have nothing to factor: the entry is shown three times.
TEST(Dispatch, ConstantsAndMonomialsGetTheTrivialSolution) {
    // The last two rows show zero terms being removed first: 0x² − 4x + 0 becomes the monomial
    // −4x, and an all-zero input becomes "0".
    const struct {
        algebra::Polynomial_XL p;
        std::string shown;
    } cases[] = {
        {polynomial({{7, 0}}), "7"},
        {polynomial({{3, 1}}), "3x"},
        {polynomial({{5, 2}}), "5x²"},
        {polynomial({{0, 2}, {-4, 1}, {0, 0}}), "-4x"},
        {polynomial({{0, 2}, {0, 1}, {0, 0}}), "0"},
    };
    for (const auto& c : cases) {
        const auto data = solve(c.p);
        EXPECT_EQ(titles(data), kThreeStep) << c.shown;
        for (std::size_t step = 0; step < 3; ++step)
            EXPECT_EQ(lines(data, step), Lines{c.shown});
        EXPECT_EQ(data.detailParameters, std::vector<std::string>{"NA"});
    }
}

// Zero coefficients are dropped before the polynomial is classified.
TEST(Dispatch, ZeroTermsAreDroppedBeforeDispatch) {
    // Each input becomes a different shape once its zero term is removed: 3x + 6 takes the
    // common-factor path, 2x² − 8 takes the difference-of-squares path with 2 taken out, and 2x² −
    // 6x takes the common-factor path with 2x taken out.
    const auto linear = solve(polynomial({{0, 2}, {3, 1}, {6, 0}}));
    EXPECT_EQ(titles(linear), (Titles{"🤔", "common factor", "😎"}));
    EXPECT_EQ(lines(linear, 0), Lines{"3x + 6"});
    EXPECT_EQ(lines(linear, 2), (Lines{"3x + 6", "= 3(x + 2)"}));

    const auto squares = solve(polynomial({{2, 2}, {0, 1}, {-8, 0}}));
    EXPECT_EQ(titles(squares), (Titles{"🤔", "factorize", "😎"}));
    EXPECT_EQ(lines(squares, 2), (Lines{"2x² − 8", "= 2(x + 2)(x − 2)"}));

    const auto ab = solve(polynomial({{2, 2}, {-6, 1}, {0, 0}}));
    EXPECT_EQ(titles(ab), (Titles{"🤔", "common factor", "😎"}));
    EXPECT_EQ(lines(ab, 2), (Lines{"2x² − 6x", "= 2x(x − 3)"}));
}

TEST(Dispatch, HigherDegreeIsRefused) {
    // The refusal repeats the input, then two blank lines and the message, and it appears
    // unchanged in both step 1 and step 2.
    const auto data = solve(polynomial({{1, 3}, {-6, 1}, {2, 0}}));
    EXPECT_EQ(titles(data), kThreeStep);
    EXPECT_EQ(lines(data, 0), Lines{"x³ − 6x + 2"});
    const Lines refusal{"x³ − 6x + 2", "", "", "higher degree polynomial"};
    EXPECT_EQ(lines(data, 1), refusal);
    EXPECT_EQ(lines(data, 2), refusal);
    EXPECT_EQ(data.detailParameters, std::vector<std::string>{"NA"});
}

// Method names are matched exactly. The padded " grid or box " and the empty string both fall back
// to the same titles as "inspection". Every method must end with the same answer for x² − 5x + 6.
TEST(Dispatch, TrinomialsGoToTheChosenMethod) {
    const struct {
        std::string method;
        Titles titles;
    } cases[] = {
        {"grid or box",
         {"🤔", "draw the box", "product and sum", "tabulate (optional)", "complete the box",
          "factor columns and rows", "read off the factors", "😎"}},
        {"group",
         {"🤔", "product and sum", "tabulate (optional)", "rewrite the x term", "group and factor",
          "factor out common factor", "😎"}},
        {"guess and check", {"🤔", "products and signs", "build tables", "check", "check", "😎"}},
        {"inspection", {"🤔", "product and sum", "tabulate (optional)", "factorize", "😎"}},
        {" grid or box ", {"🤔", "product and sum", "tabulate (optional)", "factorize", "😎"}},
        {"", {"🤔", "product and sum", "tabulate (optional)", "factorize", "😎"}},
    };
    for (const auto& c : cases) {
        const auto data = solve(typed(1, -5, 6), c.method);
        EXPECT_EQ(titles(data), c.titles) << "method \"" << c.method << "\"";
        // The answer is read from the last step, because each method yields a different number of
        // steps.
        EXPECT_EQ(lines(data, data.detailSteps.size() - 1), (Lines{"x² − 5x + 6", "= (x − 2)(x − 3)"}));
    }
}

// Two calls on one unchanged model must give equal steps, comments and parameters, so
// detailedSolution keeps no state between calls that alters its output.
TEST(Dispatch, TheSameModelAlwaysGivesTheSameTriple) {
    model::Zavontile_Quadratic_Model model;
    model.polynomial = typed(6, -5, -6, "➚");
    model.method = "guess and check";
    const auto first = model.detailedSolution();
    const auto second = model.detailedSolution();
    EXPECT_EQ(first.detailSteps, second.detailSteps);
    EXPECT_EQ(first.detailComments, second.detailComments);
    EXPECT_EQ(first.detailParameters, second.detailParameters);
}

} // namespace
