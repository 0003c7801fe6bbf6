// The quadratic solver's three writers on arbitrary equations: sides of any length, any exponents
// and letters, fractions, zero denominators and coefficients at the ends of the 64-bit range, under
// every option. Whatever the equation, each writer answers a complete worked solution: at least one
// step unless embedded, a title list for every step, every line with a row, and no parameters.

#include "SolverInput.h"

#include "solvers/quadratic/QuadraticDrivers.h"

namespace {

// At most five terms a side; exponents mostly 0 to 3, sometimes far beyond.
algebra::Polynomial side(fuzz::ByteReader& in) {
    std::vector<algebra::Monomial> terms(in.byte() % 6);
    for (auto& term : terms) {
        const char variable = in.byte() % 16 == 0 ? static_cast<char>(in.byte()) : 'x';
        const std::uint8_t e = in.byte();
        const std::uint64_t exponent = e < 240 ? e % 4 : (e % 2 ? UINT64_MAX : 1u << (e % 8));
        term = algebra::Monomial(fuzz::smallCoefficient(in), exponent, variable, fuzz::colour(in));
    }
    return algebra::Polynomial(std::move(terms));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteReader in(data, size);
    const auto method = static_cast<algebra::Quadratic_method>(in.byte() % 3);
    const auto technique = static_cast<algebra::Technique>(in.byte() % 2);
    const bool highlight = in.byte() % 2;
    const bool embedded = in.byte() % 2;
    const auto style = static_cast<algebra::Style>(in.byte() % 3);
    const auto stepMethod = static_cast<algebra::Method>(in.byte() % 2);
    const bool clearFractions = in.byte() % 2;
    const auto relation = static_cast<algebra::Relation>(in.byte() % 5);
    algebra::Polynomial left = side(in);
    algebra::Polynomial right = side(in);
    const algebra::PolyEquation equation(std::move(left), std::move(right), relation, fuzz::colour(in));

    const display::StepData solution = solvers::solveQuadraticSteps(
        method, technique, highlight, embedded, style, stepMethod, clearFractions, equation);
    // Inside another derivation an equation that is already solved needs no step at all.
    fuzz::checkWorkedSolution(solution, {}, embedded);
    return 0;
}
