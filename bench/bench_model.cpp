#include "algebra/Polynomial_XL.h"
#include "model/Zavontile_Quadratic_Model.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <string>

// Every allocation of the program is counted, so that each benchmark can report how many one worked
// solution makes: allocations are where the time of a solution goes.
namespace {
thread_local std::size_t allocationCount = 0;
} // namespace

void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// One worked solution per method, on trinomials that exercise the whole method: a common factor and
// a reordering before grid or box, a rejected candidate before guess and check succeeds; and the
// plainest trinomial, x² + 5x + 6 by grid or box.
struct Problem {
    const char* name;
    std::int64_t a, b, c;
    algebra::TermOrder order;
    const char* method;
};

constexpr Problem kProblems[] = {
    {"grid_or_box", 6, 5, -6, algebra::TermOrder::ascending, "grid or box"},
    {"group", 6, -5, -6, algebra::TermOrder::descending, "group"},
    {"guess_and_check", 6, 13, 6, algebra::TermOrder::descending, "guess and check"},
    {"inspection", 2, -10, 12, algebra::TermOrder::descending, "inspection"},
    {"x2_5x_6", 1, 5, 6, algebra::TermOrder::descending, "grid or box"},
};

// The rows of a worked solution, and the blocks of memory it holds: the allocations no builder can
// avoid, to set the allocation count against.
std::size_t rowCount(const display::StepData& data) {
    std::size_t rows = 0;
    for (const auto& step : data.detailSteps)
        for (const auto& line : step)
            rows += line.size();
    return rows;
}

std::size_t heldBlocks(const display::StepData& data) {
    const auto text = [](const std::string& s) { return s.capacity() > 15 ? 1u : 0u; };
    std::size_t blocks = 3 + data.detailComments.size();
    for (const auto& title : data.detailComments)
        for (const auto& s : title)
            blocks += text(s);
    for (const auto& s : data.detailParameters)
        blocks += text(s);
    for (const auto& step : data.detailSteps) {
        blocks += 1;
        for (const auto& line : step) {
            blocks += 1;
            for (const auto& row : line) {
                blocks += 1;
                for (const auto& s : row)
                    blocks += text(s);
            }
        }
    }
    return blocks;
}

// The problem as a method screen hands it over.
model::Zavontile_Quadratic_Model modelFor(const Problem& problem) {
    using algebra::Rational;
    model::Zavontile_Quadratic_Model model;
    model.polynomial = algebra::makeQuadratic(Rational(problem.a, 1), Rational(problem.b, 1),
                                              Rational(problem.c, 1), problem.order);
    model.method = problem.method;
    return model;
}

void solveProblem(benchmark::State& state, const Problem& problem) {
    const model::Zavontile_Quadratic_Model model = modelFor(problem);
    const std::size_t before = allocationCount;
    const display::StepData sample = model.detailedSolution();
    const std::size_t allocations = allocationCount - before;
    for (auto _ : state) {
        auto data = model.detailedSolution();
        benchmark::DoNotOptimize(data);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs"] = static_cast<double>(allocations);
    state.counters["held"] = static_cast<double>(heldBlocks(sample));
    state.counters["rows"] = static_cast<double>(rowCount(sample));
}

// A copy of the same worked solution: what allocating and freeing its rows costs by itself, the floor
// for any writer of these rows.
void copySolution(benchmark::State& state, const Problem& problem) {
    const model::Zavontile_Quadratic_Model model = modelFor(problem);
    const display::StepData solution = model.detailedSolution();
    for (auto _ : state) {
        display::StepData copy = solution;
        benchmark::DoNotOptimize(copy);
    }
    state.SetItemsProcessed(state.iterations());
}

const bool registered = [] {
    for (const auto& problem : kProblems) {
        benchmark::RegisterBenchmark((std::string("detailedSolution/") + problem.name).c_str(),
                                     [&problem](benchmark::State& state) { solveProblem(state, problem); })
            ->Unit(benchmark::kMicrosecond);
    }
    for (const auto& problem : kProblems) {
        benchmark::RegisterBenchmark((std::string("copyOfSolution/") + problem.name).c_str(),
                                     [&problem](benchmark::State& state) { copySolution(state, problem); })
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
