/*
 * Builds and recolours the terms of a factorised polynomial. Recolouring goes down the tree: a
 * Polynomial_XL recolours each group, and a Term_XL its monomial and each Factor. A Factor
 * recolours both its bracket and exponent colours and keeps its pointer and exponent. singleGroup
 * and makeQuadratic wrap one group as a whole polynomial.
 */
#include "algebra/Polynomial_XL.h"

#include <utility>

namespace algebra {

Factor::Factor(std::uint64_t pointer, std::uint64_t exponent) : pointer(pointer), exponent(exponent) {}

Factor::Factor(std::uint64_t pointer, std::uint64_t exponent, Color parenthesis_color, Color exponent_color)
    : pointer(pointer), exponent(exponent), parenthesis_color(parenthesis_color),
      exponent_color(exponent_color) {}

Factor Factor::recoloured(Color color) const {
    return Factor(pointer, exponent, color, color);
}

Term_XL::Term_XL(const Monomial& monomial, std::vector<Factor> factors)
    : monomial(monomial), factors(std::move(factors)) {}

Term_XL Term_XL::recoloured(Color color) const {
    std::vector<Factor> recolouredFactors;
    recolouredFactors.reserve(factors.size());
    for (const Factor& factor : factors)
        recolouredFactors.push_back(factor.recoloured(color));
    return Term_XL(monomial.recoloured(color), std::move(recolouredFactors));
}

Term_XL Term_XL::coloured(Color color) const {
    // Forwards to recoloured, so both names give the same term.
    return recoloured(color);
}

bool operator==(const Term_XL& lhs, const Term_XL& rhs) {
    // Both factor lists must be empty, so pointers and factor exponents never take part.
    return lhs.monomial == rhs.monomial && lhs.factors.empty() && rhs.factors.empty();
}

Polynomial_XL::Polynomial_XL(std::vector<std::vector<Term_XL>> terms) : terms(std::move(terms)) {}

Polynomial_XL Polynomial_XL::recoloured(Color color) const {
    std::vector<std::vector<Term_XL>> groups;
    groups.reserve(terms.size());
    for (const auto& group : terms) {
        std::vector<Term_XL> recolouredGroup;
        recolouredGroup.reserve(group.size());
        for (const Term_XL& term : group)
            recolouredGroup.push_back(term.recoloured(color));
        groups.push_back(std::move(recolouredGroup));
    }
    return Polynomial_XL(std::move(groups));
}

Polynomial_XL singleGroup(std::vector<Term_XL> group) {
    std::vector<std::vector<Term_XL>> groups;
    groups.push_back(std::move(group));
    return Polynomial_XL(std::move(groups));
}

Polynomial_XL makeQuadratic(const Rational& a, const Rational& b, const Rational& c, TermOrder order,
                            const QuadraticColors& colors) {
    const bool descending = order == TermOrder::descending;
    // Ascending swaps only the exponents of a and c, so a always comes first. With a = 1, b = 2, c
    // = 3, descending gives 1x² + 2x + 3 and ascending gives 1 + 2x + 3x². The letter is always x.
    std::vector<Term_XL> group{
        Term_XL(Monomial(Rational(a, colors.a), descending ? 2 : 0, 'x', colors.aVariable), {}),
        Term_XL(Monomial(Rational(b, colors.b), 1, 'x', colors.bVariable), {}),
        Term_XL(Monomial(Rational(c, colors.c), descending ? 0 : 2, 'x', colors.cVariable), {}),
    };
    return singleGroup(std::move(group));
}

} // namespace algebra
