#include "rational_expressions/FinishingSteps.h"
#include "rational_expressions/HostileQuotients.h"
#include "rational_expressions/Rational_Expression.h"
#include "rational_expressions/SideShape.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>
#include <vector>

// Every allocation of the process is counted, so that a benchmark can say how many one run makes.
namespace {
std::atomic<std::uint64_t> allocationCount{0};
} // namespace

void* operator new(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
// GCC takes the free below, once inlined where a new of the standard library was, for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

// The allocations a run of body makes, averaged over the benchmark's iterations, as its counter.
template <typename Body> void countingAllocations(benchmark::State& state, Body body) {
    const std::uint64_t before = allocationCount.load(std::memory_order_relaxed);
    for (auto _ : state)
        body();
    const std::uint64_t made = allocationCount.load(std::memory_order_relaxed) - before;
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
}

// The names and the term builder (plain) of the tests' hostile quotients.
using namespace ratexpr_hostile;

// One expanded group from (coefficient, exponent) pairs.
Polynomial_XL expanded(std::vector<std::pair<std::int64_t, std::uint64_t>> terms) {
    Group group;
    for (const auto& [c, e] : terms)
        group.push_back(plain(c, e));
    return algebra::singleGroup(std::move(group));
}

struct Problem {
    std::string name;
    Rational_Expression quotient;
};

// The simplification from the quotient to its simplest form, one benchmark per quotient (its counter
// the allocations a run makes): two monomials, two trinomials that factorise and share a bracket, a
// long chain through −1, common factors and monomials, and products with a squared bracket on both
// sides.
const std::vector<Problem>& problems() {
    static const std::vector<Problem> all = {
        {"6x3_over_4x", Rational_Expression(expanded({{6, 3}}), expanded({{4, 1}}))},
        {"x2+3x+2_over_x2-1",
         Rational_Expression(expanded({{1, 2}, {3, 1}, {2, 0}}), expanded({{1, 2}, {-1, 0}}))},
        {"4x2-8x_over_-6x+12",
         Rational_Expression(expanded({{4, 2}, {-8, 1}}), expanded({{-6, 1}, {12, 0}}))},
        {"(x+1)^2(x+2)_over_(x+1)^3",
         Rational_Expression(Polynomial_XL({{plain(1, 1), plain(1, 0)},
                                            {plain(1, 1), plain(2, 0)},
                                            {plain(1, 0, {Factor(0, 2), Factor(1, 1)})}}),
                             Polynomial_XL({{plain(1, 1), plain(1, 0)}, {plain(1, 0, {Factor(0, 3)})}}))},
    };
    return all;
}

void simplificationSteps(benchmark::State& state) {
    const Rational_Expression& quotient = problems()[static_cast<std::size_t>(state.range(0))].quotient;
    countingAllocations(state, [&] { benchmark::DoNotOptimize(quotient.simplificationSteps()); });
}

// Two questions the driver asks at every step (like terms to combine; too deep or too long to draw),
// of a quotient where they find nothing: neither allocates.
void nothingToDo(benchmark::State& state) {
    const Rational_Expression quotient(expanded({{1, 2}, {5, 1}, {6, 0}}),
                                       expanded({{1, 2}, {3, 1}, {2, 0}}));
    countingAllocations(state, [&] {
        benchmark::DoNotOptimize(rational_expressions::finishing::combineLikeTerms(quotient));
        benchmark::DoNotOptimize(rational_expressions::side::isTooLongToDraw(quotient));
    });
}

// The hostile sizes of the tests: sums of 1,000 terms, 1,000 brackets side by side, brackets nested
// 100 deep, to the nesting limit, one past it and 30,000 deep; each answered or refused.
void hostile(benchmark::State& state) {
    static const std::vector<Hostile> all = hostileQuotients();
    const Rational_Expression& quotient = all[static_cast<std::size_t>(state.range(0))].quotient;
    for (auto _ : state)
        benchmark::DoNotOptimize(quotient.simplificationSteps());
}

// The same quotients through simplification() alone, which draws nothing and so refuses nothing for
// its drawing: shared brackets read once per group, not once per path.
void hostileSimplification(benchmark::State& state) {
    static const std::vector<Hostile> all = hostileQuotients();
    const Rational_Expression& quotient = all[static_cast<std::size_t>(state.range(0))].quotient;
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(quotient.simplification());
        } catch (const std::exception& refusal) {
            // A refusal (too long, numbers too large, too deep a shape) is an answer too.
            benchmark::DoNotOptimize(refusal.what());
        }
    }
}

const bool registered = [] {
    const std::vector<Hostile> hostiles = hostileQuotients();
    for (std::size_t i = 0; i < hostiles.size(); ++i) {
        benchmark::RegisterBenchmark((std::string("hostile/") + hostiles[i].name).c_str(), hostile)
            ->Arg(static_cast<std::int64_t>(i))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("hostileSimplification/") + hostiles[i].name).c_str(),
                                     hostileSimplification)
            ->Arg(static_cast<std::int64_t>(i))
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("nothingToCombine", nothingToDo)->Unit(benchmark::kMicrosecond);
    for (std::size_t i = 0; i < problems().size(); ++i) {
        benchmark::RegisterBenchmark(("simplificationSteps/" + problems()[i].name).c_str(),
                                     simplificationSteps)
            ->Arg(static_cast<std::int64_t>(i))
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
