// The bracketed solver on long and deep input: brackets side by side, 1(x + 1) + 2(x + 1) + … = 5,
// brackets nested, 2(2(…(x + 1)…) + 1) + 1 = 5, brackets over zero and single-term brackets nested 1,000
// deep, and the row of a bracket nested 1,000 deep drawn alone. Each is answered or refused; the peak
// resident size of the whole run is reported at the end.

#include "solvers/HostileEquations.h"
#include "solvers/linear/BracketedDisplay.h"
#include "solvers/linear/LinearBracketedSolver.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <vector>

namespace {

using algebra::Ext_polyEquation;
using solvers_hostile::nested;
using solvers_hostile::plainTerm;
using solvers_hostile::sideBySide;
using solvers_hostile::singleTerms;

// Each iteration runs the whole bracketed solver with the same fixed options: transpose, fraction
// style and the smart method. The step count kept is the last iteration's, because each run
// overwrites it, and it is reported as the "steps" counter beside the time.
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
    // The argument is the bracket count passed through state.range(0), so the registrations below
    // set the input size.
    solve(state, sideBySide(static_cast<std::size_t>(state.range(0))));
}

void nestedBrackets(benchmark::State& state) {
    solve(state, nested(static_cast<std::size_t>(state.range(0))));
}

void bracketsOverZero(benchmark::State& state) {
    // This differs from singleTermBrackets only in the term it passes (plainTerm(0) against
    // plainTerm(3)) and in the last argument to singleTerms.
    solve(state, singleTerms(static_cast<std::size_t>(state.range(0)), {plainTerm(0)}, 3));
}

void singleTermBrackets(benchmark::State& state) {
    solve(state, singleTerms(static_cast<std::size_t>(state.range(0)), {plainTerm(3)}, -1));
}

void silentSideBySide(benchmark::State& state) {
    // The equation is built once, before timing starts. The loop times the silent solver alone, so
    // at 1000 it can be set against sideBySideBrackets at the same size.
    const Ext_polyEquation equation = sideBySide(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(solvers::solveLinearBracketedSilently(equation));
}

void nestedRow(benchmark::State& state) {
    // This benchmark draws only the row and never solves, so it can reach 10,000 levels where the
    // solver benchmarks stop at 1,000.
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
    // ru_maxrss is an integer in kilobytes on Linux, so the integer division truncates: 2047 KB
    // prints as 1 MB.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident size: %ld MB\n", usage.ru_maxrss / 1024);
    return 0;
}
