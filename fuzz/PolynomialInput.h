#pragma once

// Polynomials and model problems drawn from the fuzzer's bytes: any number of groups and terms,
// coefficients over the whole int64 range, fractions, zero denominators, empty groups, and
// factors pointing anywhere with any exponent.

#include "SolverInput.h"

#include "algebra/Polynomial_XL.h"
#include "model/Zavontile_Quadratic_Model.h"

#include <array>
#include <string>

namespace fuzz {

inline std::uint64_t smallOrAny(ByteReader& in, std::uint8_t small) {
    const std::uint8_t choice = in.byte();
    return choice < 224 ? choice % small : in.bits64();
}

inline algebra::Rational coefficient(ByteReader& in) {
    const std::int64_t numerator = in.interestingInt64();
    switch (in.byte() % 4) {
    case 0:
        return algebra::Rational(numerator, in.interestingInt64(), colour(in), colour(in), colour(in));
    case 1:
        return algebra::Rational(numerator, 0);
    default:
        return algebra::Rational(numerator, 1, colour(in));
    }
}

inline algebra::Polynomial_XL polynomial(ByteReader& in) {
    std::vector<std::vector<algebra::Term_XL>> groups(in.byte() % 5);
    for (auto& group : groups) {
        group.resize(in.byte() % 5);
        for (auto& term : group) {
            const char variable = in.byte() % 8 == 0 ? static_cast<char>(in.byte()) : 'x';
            term.monomial = algebra::Monomial(coefficient(in), smallOrAny(in, 4), variable, colour(in));
            term.factors.resize(in.byte() % 4);
            for (auto& factor : term.factors) {
                factor = algebra::Factor(smallOrAny(in, 6), smallOrAny(in, 3), colour(in), colour(in));
            }
        }
    }
    return algebra::Polynomial_XL(std::move(groups));
}

// A plain trinomial a x² + b x + c (or c + b x + a x²) with small whole coefficients: the problems
// the screens send.
inline algebra::Polynomial_XL smallTrinomial(ByteReader& in) {
    std::vector<algebra::Term_XL> group;
    for (std::uint64_t exponent : {2, 1, 0}) {
        const algebra::Rational value(static_cast<std::int64_t>(in.byte() % 41) - 20, 1, colour(in));
        group.push_back(algebra::Term_XL(algebra::Monomial(value, exponent, 'x', colour(in)), {}));
    }
    if (in.byte() % 2) {
        std::swap(group[0], group[2]);
    }
    return algebra::singleGroup(std::move(group));
}

inline model::Zavontile_Quadratic_Model problem(ByteReader& in, algebra::Polynomial_XL polynomial) {
    static const std::array<std::string, 5> methods{"grid or box", "group", "guess and check", "inspection",
                                                    ""};
    model::Zavontile_Quadratic_Model model;
    model.polynomial = std::move(polynomial);
    model.method = methods[in.byte() % methods.size()];
    model.style = static_cast<algebra::Style>(in.byte() % 3);
    return model;
}

} // namespace fuzz
