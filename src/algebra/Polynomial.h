#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "algebra/Monomial.h"
#include "algebra/Polynomial_XL.h"
#include "algebra/Vocabulary.h"

namespace algebra {

// A plain sum of monomials. Its equality belongs to the equation solvers.
struct Polynomial {
    std::vector<Monomial> terms;

    Polynomial() = default;
    explicit Polynomial(std::vector<Monomial> terms);

    // One group, each monomial in order as a term without factors.
    Polynomial_XL toXL() const;
    // Two forms writing the polynomial with −x put for x: a·(−x)^e, and a·(−x^e) or a·(x^e).
    std::vector<Polynomial_XL> toXLPair() const;
};

// A term of a bracketed linear expression: sub_exp (true, i) multiplies group i; (false, 0) is plain.
// Its equality belongs to the equation solvers.
struct Term {
    Monomial monomial{};
    std::pair<bool, std::uint64_t> sub_exp{false, 0};
    Color sub_exp_parenthesis_color = Color::black;

    Term() = default;
    Term(const Monomial& monomial, std::pair<bool, std::uint64_t> sub_exp);
};

// A bracketed linear expression: the last group is the top level, the others are the bracketed
// groups its terms multiply.
struct Ext_polynomial {
    std::vector<std::vector<Term>> terms;

    Ext_polynomial() = default;
    explicit Ext_polynomial(std::vector<std::vector<Term>> terms);
};

} // namespace algebra
