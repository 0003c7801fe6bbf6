// Every step of one bracketed equation with fractions, drawn by the steps screen with the real fonts into
// PNG files under the build folder, for a person to look at (docs/bracketed-solver holds a copy).

#include "solvers/linear/LinearBracketedSolver.h"
#include "support/RenderedSteps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace solvers::testing {
namespace {

using algebra::Monomial;
using algebra::Rational;
using algebra::Term;

const std::filesystem::path outputFolder =
    std::filesystem::path(ZAVONTILE_BINARY_DIR) / "bracketed-solver-steps";

TEST(RenderedBracketedStepsTest, EveryStepOfOneEquationWithFractions) {
    // (1/2)(x + 3) = 2x − 1/3
    const algebra::Ext_polynomial lhs(
        {{Term(Monomial(Rational(1, 1), 1), {false, 0}), Term(Monomial(Rational(3, 1), 0), {false, 0})},
         {Term(Monomial(Rational(1, 2), 0), {true, 0})}});
    const algebra::Ext_polynomial rhs(
        {{Term(Monomial(Rational(2, 1), 1), {false, 0}), Term(Monomial(Rational(-1, 3), 0), {false, 0})}});
    const display::StepData data =
        solveLinearBracketed(algebra::Technique::balance, true, false, algebra::Style::rational_fraction,
                             algebra::Method::standard, true, true,
                             algebra::Ext_polyEquation(lhs, rhs, algebra::Relation::equal_to));
    std::vector<std::string> titles;
    for (const auto& title : data.detailComments)
        titles.push_back(title.front());
    EXPECT_EQ(titles, (std::vector<std::string>{"🤔", "clear fractions", "distribute to remove (  )",
                                                "x terms to one side", "constant terms opposite to x",
                                                "solve for x", "😎"}));

    support::renderEveryStep(data, outputFolder, "half-x-plus-3");
}

} // namespace
} // namespace solvers::testing
