#include "rational_expressions/HostileQuotients.h"
#include "rational_expressions/Rational_Expression.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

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

// The simplification from the quotient to its simplest form, one benchmark per quotient: two
// monomials, two trinomials that factorise and share a bracket, a long chain through −1, common
// factors and monomials, and products with a squared bracket on both sides.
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
    for (auto _ : state)
        benchmark::DoNotOptimize(quotient.simplificationSteps());
}

// The hostile sizes of the tests: sums of 1,000 terms, 1,000 brackets side by side, brackets nested
// 100 deep, to the nesting limit, one past it and 30,000 deep; each answered or refused.
void hostile(benchmark::State& state) {
    static const std::vector<Hostile> all = hostileQuotients();
    const Rational_Expression& quotient = all[static_cast<std::size_t>(state.range(0))].quotient;
    for (auto _ : state)
        benchmark::DoNotOptimize(quotient.simplificationSteps());
}

const bool registered = [] {
    const std::vector<Hostile> hostiles = hostileQuotients();
    for (std::size_t i = 0; i < hostiles.size(); ++i) {
        benchmark::RegisterBenchmark((std::string("hostile/") + hostiles[i].name).c_str(), hostile)
            ->Arg(static_cast<std::int64_t>(i))
            ->Unit(benchmark::kMillisecond);
    }
    for (std::size_t i = 0; i < problems().size(); ++i) {
        benchmark::RegisterBenchmark(("simplificationSteps/" + problems()[i].name).c_str(),
                                     simplificationSteps)
            ->Arg(static_cast<std::int64_t>(i))
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
