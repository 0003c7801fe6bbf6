// The bracketed solver on long and deep input: brackets side by side, 1(x + 1) + 2(x + 1) + … = 5,
// brackets nested, 2(2(…(x + 1)…) + 1) + 1 = 5, brackets over zero and single-term brackets nested 1,000
// deep, and the row of a bracket nested 1,000 deep drawn alone. Each is answered or refused; the peak
// resident size of the whole run is reported at the end.

#include "algebra/Equations.h"
#include "solvers/linear/BracketedDisplay.h"
#include "solvers/linear/LinearBracketedSolver.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <vector>

namespace {

using algebra::Ext_polyEquation;
using algebra::Ext_polynomial;
using algebra::Monomial;
using algebra::Rational;
using algebra::Term;

using Groups = std::vector<std::vector<Term>>;

Term plain(std::int64_t c, std::uint64_t e = 0) {
    return Term(Monomial(Rational(c, 1), e), {false, 0});
}

Term bracket(std::int64_t c, std::size_t group) {
    return Term(Monomial(Rational(c, 1), 0), {true, group});
}

Ext_polyEquation withRightSide(Groups left, std::int64_t right) {
    return Ext_polyEquation(Ext_polynomial(std::move(left)), Ext_polynomial({{plain(right)}}),
                            algebra::Relation::equal_to);
}

// 1(x + 1) + 2(x + 1) + … + n(x + 1) = 5
Ext_polyEquation sideBySide(std::size_t n) {
    Groups groups;
    std::vector<Term> top;
    for (std::size_t i = 0; i < n; ++i) {
        groups.push_back({plain(1, 1), plain(1)});
        top.push_back(bracket(static_cast<std::int64_t>(i + 1), i));
    }
    groups.push_back(std::move(top));
    return withRightSide(std::move(groups), 5);
}

// 2(2(…2(x + 1)… + 1) + 1) + 1 = 5, depth brackets.
Ext_polyEquation nested(std::size_t depth) {
    Groups groups{{plain(1, 1), plain(1)}};
    for (std::size_t i = 0; i < depth; ++i)
        groups.push_back({bracket(2, i), plain(1)});
    return withRightSide(std::move(groups), 5);
}

// The innermost group `inner`, then depth brackets of `multiplier` each holding the one below, then x.
Ext_polyEquation singleTerms(std::size_t depth, std::vector<Term> inner, std::int64_t multiplier) {
    Groups groups{std::move(inner)};
    for (std::size_t i = 1; i < depth; ++i)
        groups.push_back({bracket(multiplier, i - 1)});
    groups.push_back({bracket(multiplier, depth - 1), plain(1, 1)});
    return withRightSide(std::move(groups), 1);
}

void solve(benchmark::State& state, const Ext_polyEquation& equation) {
    std::size_t steps = 0;
    for (auto _ : state) {
        const display::StepData data = solvers::solveLinearBracketed(
            algebra::Technique::transpose, true, false, algebra::Style::fraction, algebra::Method::smart,
            true, true, equation);
        steps = data.detailSteps.size();
        benchmark::DoNotOptimize(data);
    }
    state.counters["steps"] = static_cast<double>(steps);
}

void sideBySideBrackets(benchmark::State& state) {
    solve(state, sideBySide(static_cast<std::size_t>(state.range(0))));
}

void nestedBrackets(benchmark::State& state) {
    solve(state, nested(static_cast<std::size_t>(state.range(0))));
}

void bracketsOverZero(benchmark::State& state) {
    solve(state, singleTerms(static_cast<std::size_t>(state.range(0)), {plain(0)}, 3));
}

void singleTermBrackets(benchmark::State& state) {
    solve(state, singleTerms(static_cast<std::size_t>(state.range(0)), {plain(3)}, -1));
}

void silentSideBySide(benchmark::State& state) {
    const Ext_polyEquation equation = sideBySide(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(solvers::solveLinearBracketedSilently(equation));
}

void nestedRow(benchmark::State& state) {
    const Ext_polyEquation equation = nested(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(solvers::displayRow(algebra::Style::rational_fraction, equation));
}

BENCHMARK(sideBySideBrackets)
    ->Arg(10)
    ->Arg(20)
    ->Arg(30)
    ->Arg(100)
    ->Arg(200)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(nestedBrackets)
    ->Arg(10)
    ->Arg(20)
    ->Arg(30)
    ->Arg(50)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(bracketsOverZero)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(singleTermBrackets)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(silentSideBySide)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(nestedRow)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident size: %ld MB\n", usage.ru_maxrss / 1024);
    return 0;
}
