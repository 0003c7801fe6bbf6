#include "algebra/Polynomial_XL.h"
#include "model/Zavontile_Quadratic_Model.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// One worked solution per method, on trinomials that exercise the whole method: a common factor and
// a reordering before grid or box, a rejected candidate before guess and check succeeds.
struct Problem {
    const char* name;
    std::int64_t a, b, c;
    const char* order;
    const char* method;
};

constexpr Problem kProblems[] = {
    {"grid_or_box", 6, 5, -6, "➚", "grid or box"},
    {"group", 6, -5, -6, "➘", "group"},
    {"guess_and_check", 6, 13, 6, "➘", "guess and check"},
    {"inspection", 2, -10, 12, "➘", "inspection"},
};

void solveProblem(benchmark::State& state, const Problem& problem) {
    using algebra::Color;
    using algebra::Rational;
    model::Zavontile_Quadratic_Model model;
    const Color k = Color::black;
    model.polynomial = algebra::makeQuadratic(Rational(problem.a, 1), Rational(problem.b, 1),
                                              Rational(problem.c, 1), problem.order, k, k, k, k, k, k);
    model.method = problem.method;
    for (auto _ : state) {
        auto data = model.detailedSolution();
        benchmark::DoNotOptimize(data);
    }
    state.SetItemsProcessed(state.iterations());
}

const bool registered = [] {
    for (const auto& problem : kProblems) {
        benchmark::RegisterBenchmark((std::string("detailedSolution/") + problem.name).c_str(),
                                     [&problem](benchmark::State& state) { solveProblem(state, problem); })
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
