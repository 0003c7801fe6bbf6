// Solving a model: the answer to a zero denominator, the hand-over to the bracketed
// solver, and sweeps of every form and of the basic examples checked by substitution.

#include "LinearFormsTestSupport.h"

#include "algebra/RandomSource.h"
#include "linear_forms/LinearEquationModel.h"
#include "linear_forms/LinearExampleBasic.h"
#include "linear_forms/Linear_equation.h"
#include "linear_forms/ModelEquation.h"
#include "solvers/linear/LinearBracketedSolver.h"
#include "support/Flatten.h"

#include <gtest/gtest.h>

namespace {

using algebra::Method;
using algebra::Rational;
using algebra::Relation;
using algebra::Style;
using algebra::Technique;
using display::StepData;
using linear_forms::LinearEquationModel;
using linear_forms::SideCoefficients;

using formstest::model;

std::vector<std::vector<std::string>> flatSteps(const StepData& data) {
    std::vector<std::vector<std::string>> steps;
    for (const auto& step : data.detailSteps)
        steps.push_back(support::flattenStep(step));
    return steps;
}

const SideCoefficients bracketLeft{{'a', Rational(2, 1)}, {'b', Rational(3, 1)}, {'c', Rational(-1, 1)}};
const SideCoefficients bracketRight{{'d', Rational(5, 1)}};

TEST(ModelSolveTest, AZeroDenominatorReachesTheSolversOopsStep) {
    SideCoefficients left = bracketLeft;
    left['c'] = Rational(4, 0);
    const StepData data = model(" a(bx + c) ? d ", left, bracketRight).solve();
    ASSERT_EQ(data.detailComments, (std::vector<std::vector<std::string>>{{"oops"}}));
    const auto lines = support::flattenStep(data.detailSteps.front());
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "division by zero");
    EXPECT_EQ(lines.back(), "please correct");
    EXPECT_EQ(data.detailParameters, std::vector<std::string>{"?"});
}

// The model hands its equation and choices to the bracketed solver with changes highlighted, opening
// and closing steps, and fractions cleared inside and outside brackets, and returns its steps as they
// are; the spaced and compact templates give the same steps.
TEST(ModelSolveTest, TheStepsAreTheBracketedSolversWithTheModelsChoices) {
    const SideCoefficients left{{'a', Rational(1, 2)}, {'b', Rational(3, 1)}, {'c', Rational(-1, 3)}};
    const SideCoefficients right{{'d', Rational(2, 1)}, {'e', Rational(5, 4)}};
    for (const Technique technique : {Technique::balance, Technique::transpose}) {
        for (const Style style : {Style::fraction, Style::rational_fraction, Style::decimal}) {
            for (const Method method : {Method::standard, Method::smart}) {
                const LinearEquationModel spaced(" a(bx + c) ? dx + e ", left, right, Relation::less_than,
                                                 technique, style, method);
                LinearEquationModel compact = spaced;
                compact.format = "a(bx+c)?dx+e";
                // The smart method sometimes offers to exchange the sides, by a draw: each solving
                // starts from the same seed.
                const auto seeded = [](auto solving) {
                    algebra::SeededRandomSource source(5);
                    algebra::ScopedRandomSource scope(source);
                    return solving();
                };
                const StepData data = seeded([&] { return spaced.solve(); });
                const StepData direct = seeded([&] {
                    return solvers::solveLinearBracketed(technique, true, false, style, method, true, true,
                                                         *linear_forms::modelEquation(spaced));
                });
                EXPECT_EQ(data.detailSteps, direct.detailSteps);
                EXPECT_EQ(data.detailComments, direct.detailComments);
                EXPECT_EQ(data.detailParameters, std::vector<std::string>{"?"});
                const StepData fromCompact = seeded([&] { return compact.solve(); });
                EXPECT_EQ(flatSteps(fromCompact), flatSteps(data));
                EXPECT_EQ(fromCompact.detailComments, data.detailComments);
            }
        }
    }
}

// Every form of the catalogue, with whole coefficients from -9 to 9 (zero included, so that x-terms
// and brackets can vanish) and now and then a fraction, under every relation.
TEST(ModelSolveTest, EveryFormSolvesRightBySubstitution) {
    algebra::SeededRandomSource seeded(29);
    algebra::ScopedRandomSource scope(seeded);
    algebra::RandomSource& random = algebra::randomSource();
    const auto coefficient = [&random]() {
        const std::int64_t numerator = random.uniformInt(-9, 9);
        const std::int64_t denominator = random.uniformInt(0, 3) == 0 ? random.uniformInt(2, 9) : 1;
        return Rational(numerator, denominator);
    };
    formstest::SolvedCounts counts;
    std::size_t round = 0;
    for (const auto& [key, entry] : linear_forms::Linear_equation::formats()) {
        for (int n = 0; n < 60; ++n, ++round) {
            SideCoefficients left;
            SideCoefficients right;
            for (const auto* groups : {&entry.left, &entry.right}) {
                for (const auto& group : *groups) {
                    for (const auto& text : group)
                        (groups == &entry.left ? left : right)[text[0]] = coefficient();
                }
            }
            const LinearEquationModel m(key, left, right, static_cast<Relation>(round % 5),
                                        round % 2 ? Technique::balance : Technique::transpose,
                                        static_cast<Style>(round % 3),
                                        round % 7 ? Method::standard : Method::smart);
            formstest::expectSolvedBySubstitution(m, counts);
            if (HasFailure())
                return;
        }
    }
    EXPECT_GT(counts.unique, 0u);
    EXPECT_GT(counts.infinite, 0u);
    EXPECT_GT(counts.none, 0u);
}

// The same forms with x-terms made to cancel: every value or none, by the constants.
TEST(ModelSolveTest, CancellingXTermsGiveEveryValueOrNone) {
    struct Case {
        std::string format;
        SideCoefficients left;
        SideCoefficients right;
        Relation relation;
        algebra::Status status;
    };
    const auto r = [](std::int64_t n, std::int64_t d = 1) { return Rational(n, d); };
    const std::vector<Case> cases{
        {"ax+b?cx+d",
         {{'a', r(3)}, {'b', r(1)}},
         {{'c', r(3)}, {'d', r(1)}},
         Relation::equal_to,
         algebra::Status::infinite},
        {"ax+b?cx+d",
         {{'a', r(3)}, {'b', r(1)}},
         {{'c', r(3)}, {'d', r(2)}},
         Relation::equal_to,
         algebra::Status::none},
        {"a(bx+c)?dx+e",
         {{'a', r(1, 2)}, {'b', r(4)}, {'c', r(6)}},
         {{'d', r(2)}, {'e', r(3)}},
         Relation::less_than_or_equal_to,
         algebra::Status::infinite},
        {"a(bx+c)?dx+e",
         {{'a', r(1, 2)}, {'b', r(4)}, {'c', r(6)}},
         {{'d', r(2)}, {'e', r(3)}},
         Relation::less_than,
         algebra::Status::none},
        {"a+b(cx+d(ex+f))?g",
         {{'a', r(1)}, {'b', r(2)}, {'c', r(3)}, {'d', r(-3)}, {'e', r(1)}, {'f', r(1)}},
         {{'g', r(-5)}},
         Relation::greater_than_or_equal_to,
         algebra::Status::infinite},
    };
    formstest::SolvedCounts counts;
    for (const auto& c : cases) {
        const LinearEquationModel m = model(c.format, c.left, c.right, c.relation);
        formstest::expectSolvedBySubstitution(m, counts);
        EXPECT_EQ(solvers::solveLinearBracketedSilently(*linear_forms::modelEquation(m))->status, c.status)
            << c.format;
    }
}

// Each basic example, filled into a model from its flat list, poses an equation the solver gets right.
TEST(ModelSolveTest, BasicExamplesFilledIntoModelsSolve) {
    algebra::SeededRandomSource seeded(2026);
    algebra::ScopedRandomSource scope(seeded);
    formstest::SolvedCounts counts;
    for (const std::int64_t level : {-1, 0, 1, 2, 3, 4, 100}) {
        for (const std::string relation : {"=", "≥"}) {
            for (int n = 0; n < 40; ++n) {
                const auto example = linear_forms::linearExampleBasic(level, relation);
                formstest::expectSolvedBySubstitution(
                    formstest::fillModel(formstest::flatList(example), relation), counts);
                if (HasFailure())
                    return;
            }
        }
    }
    EXPECT_GT(counts.unique, 0u);
}

} // namespace
