#include "algebra/Equations.h"
#include "algebra/Integers.h"
#include "solvers/quadratic/QuadraticDrivers.h"
#include "solvers/quadratic/QuadraticSolutions.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using algebra::Monomial;
using algebra::Polynomial;
using algebra::Rational;

algebra::PolyEquation trinomial(std::int64_t a, std::int64_t b, std::int64_t c) {
    return algebra::PolyEquation(
        Polynomial({Monomial(Rational(a, 1), 2), Monomial(Rational(b, 1), 1), Monomial(Rational(c, 1), 0)}),
        Polynomial({Monomial(Rational(0, 1), 0)}), algebra::Relation::equal_to);
}

// Discriminants far up the 64-bit range, where the square factor of the surd is searched for:
// 8p² (p = 2³⁰ − 35, a prime: the square factor (2p)² lies just below D) and q·r for the primes
// q = 2³¹ − 1 and r = 2147483587 (no square factor at all: the whole range is searched).
constexpr std::int64_t p = 1073741789;
constexpr std::int64_t q = 2147483647;
constexpr std::int64_t r = 2147483587;

void solveQuadraticNearTheTop(benchmark::State& state) {
    // x² − 2p² = 0 has D = 8p²; x² + x + c with c = (1 − q·r)/4 has D = 1 − 4c = q·r.
    const std::vector<algebra::PolyEquation> equations = {
        trinomial(1, 0, -2 * p * p),
        trinomial(1, 1, (1 - q * r) / 4),
    };
    const auto& equation = equations[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(solvers::solveQuadratic(equation));
}
BENCHMARK(solveQuadraticNearTheTop)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void simplifiedSurdNearTheTop(benchmark::State& state) {
    const std::int64_t values[] = {8 * p * p, q * r, INT64_MAX};
    const std::int64_t n = values[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(algebra::simplifiedSurd(n));
}
BENCHMARK(simplifiedSurdNearTheTop)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The formula writer from the opening to the closing step, one benchmark per problem: already arranged
// with two rational solutions, terms on both sides with fractions and surds, no real solution, and an
// equation whose square terms cancel so that the linear step engine takes over.
struct FormulaProblem {
    std::string name;
    algebra::PolyEquation equation;
};

const std::vector<FormulaProblem>& formulaProblems() {
    static const std::vector<FormulaProblem> all = {
        {"2x2-3x-5", trinomial(2, -3, -5)},
        {"half-x2+x=third-x2+2",
         algebra::PolyEquation(Polynomial({Monomial(Rational(1, 2), 2), Monomial(Rational(1, 1), 1)}),
                               Polynomial({Monomial(Rational(1, 3), 2), Monomial(Rational(2, 1), 0)}),
                               algebra::Relation::equal_to)},
        {"x2+x+1", trinomial(1, 1, 1)},
        {"x2+2x=x2+4",
         algebra::PolyEquation(Polynomial({Monomial(Rational(1, 1), 2), Monomial(Rational(2, 1), 1)}),
                               Polynomial({Monomial(Rational(1, 1), 2), Monomial(Rational(4, 1), 0)}),
                               algebra::Relation::equal_to)},
    };
    return all;
}

void solveQuadraticStepsByFormula(benchmark::State& state) {
    const FormulaProblem& problem = formulaProblems()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(problem.name);
    for (auto _ : state)
        benchmark::DoNotOptimize(solvers::solveQuadraticSteps(
            algebra::Quadratic_method::formula, algebra::Technique::transpose, true, false,
            algebra::Style::fraction, algebra::Method::smart, true, problem.equation));
}
BENCHMARK(solveQuadraticStepsByFormula)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

} // namespace
