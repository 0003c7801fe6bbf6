/*
 * Converts plain polynomials to Polynomial_XL groups and holds the bracketed-term types. toXLPair
 * builds two factor forms of p(−x) whose groups line up index by index, so a factor pointing at
 * group i means the same power of −x in both.
 */
#include "algebra/Polynomial.h"

#include "algebra/PolynomialShape.h"

#include <utility>

namespace algebra {

Polynomial::Polynomial(std::vector<Monomial> terms) : terms(std::move(terms)) {}

Polynomial_XL Polynomial::toXL() const {
    std::vector<Term_XL> group;
    group.reserve(terms.size());
    for (const Monomial& monomial : terms)
        group.emplace_back(monomial, std::vector<Factor>{});
    return singleGroup(std::move(group));
}

std::vector<Polynomial_XL> Polynomial::toXLPair() const {
    // Odd powers of −x are drawn blue, even ones red.
    const auto colourOf = [](std::uint64_t e) { return e % 2 == 1 ? Color::blue : Color::red; };
    std::vector<std::vector<Term_XL>> powered; // a·(−x)^e
    std::vector<std::vector<Term_XL>> negated; // a·(−x^e) or a·(x^e)
    std::vector<Term_XL> poweredRoot;
    std::vector<Term_XL> negatedRoot;
    for (const Monomial& monomial : terms) {
        // A constant goes straight into both roots and takes no group, so group indices count only
        // the terms that hold a power of x.
        if (monomial.exponent == 0) {
            poweredRoot.emplace_back(monomial, std::vector<Factor>{});
            negatedRoot.emplace_back(monomial, std::vector<Factor>{});
            continue;
        }
        const std::uint64_t e = monomial.exponent;
        const Color c = colourOf(e);
        // Both lists grow together, so index names the matching group in powered and in negated.
        const std::uint64_t index = powered.size();
        powered.push_back({Term_XL(Monomial(Rational(-1, 1, c), 1, monomial.variable, c), {})});
        // Example: 3x² − 2x + 5 gives groups [−x], [−x] with root 3·F(0,2) − 2·F(1,1) + 5, read
        // 3(−x)² − 2(−x) + 5. It also gives groups [x²], [−x] with root 3·F(0,1) − 2·F(1,1) + 5.
        negated.push_back(
            {Term_XL(Monomial(Rational(e % 2 == 1 ? -1 : 1, 1, c), e, monomial.variable, c), {})});
        const Monomial outer(monomial.coefficient, 0, monomial.variable, c);
        poweredRoot.emplace_back(outer, std::vector<Factor>{Factor(index, e, c, c)});
        negatedRoot.emplace_back(outer, std::vector<Factor>{Factor(index, 1, c, c)});
    }
    powered.push_back(std::move(poweredRoot));
    negated.push_back(std::move(negatedRoot));
    return shape::formPair(Polynomial_XL(std::move(powered)), Polynomial_XL(std::move(negated)));
}

bool operator==(const Polynomial& lhs, const Polynomial& rhs) {
    return lhs.terms == rhs.terms;
}

Term::Term(const Monomial& monomial, std::pair<bool, std::uint64_t> sub_exp)
    : monomial(monomial), sub_exp(std::move(sub_exp)) {}

Term::Term(const Monomial& monomial, std::pair<bool, std::uint64_t> sub_exp, Color sub_exp_parenthesis_color)
    : monomial(monomial), sub_exp(std::move(sub_exp)), sub_exp_parenthesis_color(sub_exp_parenthesis_color) {}

bool operator==(const Term& lhs, const Term& rhs) {
    return !lhs.sub_exp.first && !rhs.sub_exp.first && lhs.monomial == rhs.monomial;
}

Ext_polynomial::Ext_polynomial(std::vector<std::vector<Term>> terms) : terms(std::move(terms)) {}

} // namespace algebra
