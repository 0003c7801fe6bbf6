// The bracketed solver and the linear step engine over a fixed set of equations, one benchmark per
// equation: plain, fractions, decimals, one bracket level and two.

#include "algebra/Equations.h"
#include "solvers/linear/BracketedEquation.h"
#include "solvers/linear/LinearBracketedSolver.h"
#include "solvers/linear/LinearStepEngine.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using algebra::Ext_polyEquation;
using algebra::Ext_polynomial;
using algebra::Monomial;
using algebra::Rational;
using algebra::Relation;
using algebra::Style;
using algebra::Term;

// A term that is not a bracket: the monomial c·x^e, marked {false, 0}.
Term plain(const Rational& c, std::uint64_t e) {
    return Term(Monomial(c, e), {false, 0});
}

// A bracket term is a constant coefficient marked {true, group}, where group indexes an earlier
// group on the same side that holds the bracket's contents. In "2(x + 3) - 4" the groups are {x,
// 3} at index 0 and {bracket(2, 0), -4}, and the last group is the side itself.
Term bracket(const Rational& c, std::uint64_t group) {
    return Term(Monomial(c, 0), {true, group});
}

struct Case {
    std::string name;
    Ext_polyEquation equation;
    // The display style handed to both the solver and the engine for this case.
    Style style;
};

const std::vector<Case>& cases() {
    // The static vector is built on first use and shared by both benchmarks. Its five entries
    // match the indices 0 to 4 that DenseRange(0, 4) passes.
    static const std::vector<Case> all = {
        {"plain 3x + 5 = 2x - 7",
         Ext_polyEquation(Ext_polynomial({{plain(Rational(3, 1), 1), plain(Rational(5, 1), 0)}}),
                          Ext_polynomial({{plain(Rational(2, 1), 1), plain(Rational(-7, 1), 0)}}),
                          Relation::equal_to),
         Style::fraction},
        {"fractions x/2 + 1/3 < 5/6 - x/4",
         Ext_polyEquation(Ext_polynomial({{plain(Rational(1, 2), 1), plain(Rational(1, 3), 0)}}),
                          Ext_polynomial({{plain(Rational(5, 6), 0), plain(Rational(-1, 4), 1)}}),
                          Relation::less_than),
         Style::rational_fraction},
        {"decimals 2.5x - 1.25 = 0.75x + 3",
         Ext_polyEquation(Ext_polynomial({{plain(Rational("2.5"), 1), plain(Rational("-1.25"), 0)}}),
                          Ext_polynomial({{plain(Rational("0.75"), 1), plain(Rational(3, 1), 0)}}),
                          Relation::equal_to),
         Style::decimal},
        {"one level 2(x + 3) - 4 = 3(2x - 1) + 1/2",
         Ext_polyEquation(Ext_polynomial({{plain(Rational(1, 1), 1), plain(Rational(3, 1), 0)},
                                          {bracket(Rational(2, 1), 0), plain(Rational(-4, 1), 0)}}),
                          Ext_polynomial({{plain(Rational(2, 1), 1), plain(Rational(-1, 1), 0)},
                                          {bracket(Rational(3, 1), 0), plain(Rational(1, 2), 0)}}),
                          Relation::equal_to),
         Style::rational_fraction},
        {"two levels 5 + 4(x + 2(x - 1/3)) >= (1/2)(x + 6)",
         Ext_polyEquation(Ext_polynomial({{plain(Rational(1, 1), 1), plain(Rational(-1, 3), 0)},
                                          {plain(Rational(1, 1), 1), bracket(Rational(2, 1), 0)},
                                          {plain(Rational(5, 1), 0), bracket(Rational(4, 1), 1)}}),
                          Ext_polynomial({{plain(Rational(1, 1), 1), plain(Rational(6, 1), 0)},
                                          {bracket(Rational(1, 2), 0)}}),
                          Relation::greater_than_or_equal_to),
         Style::fraction},
    };
    return all;
}

// The plain equation the bracket phase hands to the engine: every bracket distributed, like terms combined.
algebra::PolyEquation plainOf(const Ext_polyEquation& given) {
    // Normalise first, then distribute until distributingStep returns nothing, then combine like
    // terms once. Each step's second member is the equation after that step, and flattened turns
    // the bracket-free result into a plain PolyEquation.
    Ext_polyEquation current = solvers::normalisingBrackets(given, true);
    while (auto step = solvers::distributingStep(current, false))
        current = step->second;
    if (auto step = solvers::combiningSimpleLikeTermsStep(current, false))
        current = step->second;
    return solvers::flattened(current);
}

void solveLinearBracketed(benchmark::State& state) {
    // at() throws when the index is out of range, so the DenseRange bounds must stay within the
    // size of cases().
    const Case& c = cases().at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(c.name);
    for (auto _ : state)
        benchmark::DoNotOptimize(solvers::solveLinearBracketed(algebra::Technique::balance, true, false,
                                                               c.style, algebra::Method::standard, true, true,
                                                               c.equation));
}

void linearStepEngine(benchmark::State& state) {
    const Case& c = cases().at(static_cast<std::size_t>(state.range(0)));
    // The plain equation is prepared outside the timed loop, so only the engine is measured. The
    // gap to solveLinearBracketed on the same case then shows roughly what the bracket phase
    // costs.
    const algebra::PolyEquation plain = plainOf(c.equation);
    state.SetLabel(c.name);
    for (auto _ : state)
        benchmark::DoNotOptimize(solvers::linearStepEngine(algebra::Technique::balance, true, false, c.style,
                                                           algebra::Method::standard, true, plain));
}

// No unit is set here, so these report in the library's default of nanoseconds.
BENCHMARK(solveLinearBracketed)->DenseRange(0, 4);
BENCHMARK(linearStepEngine)->DenseRange(0, 4);

} // namespace
