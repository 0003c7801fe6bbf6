#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "algebra/Monomial.h"
#include "algebra/Polynomial_XL.h"
#include "algebra/Vocabulary.h"

namespace algebra {

// A plain sum of monomials.
struct Polynomial {
    std::vector<Monomial> terms;

    Polynomial() = default;
    explicit Polynomial(std::vector<Monomial> terms);

    // One group, each monomial in order as a term without factors.
    Polynomial_XL toXL() const;
    // Two forms writing the polynomial with −x put for x: a·(−x)^e, and a·(−x^e) or a·(x^e).
    std::vector<Polynomial_XL> toXLPair() const;

    // Same number of terms, equal pairwise under Monomial == in their stored order: nothing is sorted
    // or merged, so x + 1 differs from 1 + x and 2x from x + x. Two polynomials without terms are equal.
    friend bool operator==(const Polynomial& lhs, const Polynomial& rhs);
};

// A term of a bracketed linear expression: sub_exp (true, i) multiplies group i; (false, 0) is plain.
struct Term {
    Monomial monomial{};
    std::pair<bool, std::uint64_t> sub_exp{false, 0};
    Color sub_exp_parenthesis_color = Color::black;

    Term() = default;
    Term(const Monomial& monomial, std::pair<bool, std::uint64_t> sub_exp);
    Term(const Monomial& monomial, std::pair<bool, std::uint64_t> sub_exp, Color sub_exp_parenthesis_color);

    // Plain terms with equal monomials (Monomial ==). A bracket term stands for a product whose group
    // the term cannot see, so it equals no term, not even itself; index and bracket colour are never
    // compared.
    friend bool operator==(const Term& lhs, const Term& rhs);
};

// A bracketed linear expression: the last group is the top level, the others are the bracketed
// groups its terms multiply.
struct Ext_polynomial {
    std::vector<std::vector<Term>> terms;

    Ext_polynomial() = default;
    explicit Ext_polynomial(std::vector<std::vector<Term>> terms);
};

} // namespace algebra
