/*
 * Shape helpers shared by the algebra sources: finding the last bracket, folding a gcd or least
 * exponent over a group, and building plain terms and pairs of forms. requireLastBracket wraps
 * lastBracketIndex for callers that treat a missing bracket as an error.
 */
#include "algebra/PolynomialShape.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "algebra/Integers.h"

namespace algebra::shape {

std::optional<std::size_t> lastBracketIndex(const Polynomial_XL& polynomial) {
    const auto& groups = polynomial.terms;
    if (groups.empty())
        return std::nullopt;
    if (groups.size() == 1)
        return 0;
    const Group& root = groups.back();
    if (root.empty() || root.front().factors.empty())
        return std::nullopt;
    const std::uint64_t pointer = root.front().factors.back().pointer;
    // The bound admits the root's own index, so a factor pointing at the last group is still
    // accepted.
    if (pointer >= groups.size())
        return std::nullopt;
    return static_cast<std::size_t>(pointer);
}

std::size_t requireLastBracket(const Polynomial_XL& polynomial, const char* operation) {
    const auto index = lastBracketIndex(polynomial);
    if (!index) {
        // The caller's operation name leads the message, so the failing step can be told apart.
        throw std::invalid_argument(std::string(operation) +
                                    ": the polynomial is neither one group nor a product whose first term "
                                    "points at a bracket");
    }
    return *index;
}

std::int64_t gcdOfNumerators(const Group& group) {
    std::int64_t g = 0;
    for (const Term_XL& term : group)
        g = gcd(g, term.monomial.coefficient.numerator);
    return g;
}

std::uint64_t leastExponent(const Group& group) {
    if (group.empty())
        return 0;
    const auto least = std::min_element(group.begin(), group.end(), [](const Term_XL& a, const Term_XL& b) {
        return a.monomial.exponent < b.monomial.exponent;
    });
    return least->monomial.exponent;
}

std::vector<Polynomial_XL> formPair(Polynomial_XL first, Polynomial_XL second) {
    std::vector<Polynomial_XL> forms;
    forms.reserve(2);
    forms.push_back(std::move(first));
    forms.push_back(std::move(second));
    return forms;
}

Term_XL plainTerm(std::int64_t coefficient, std::uint64_t exponent, char variable) {
    return Term_XL(Monomial(Rational(coefficient, 1), exponent, variable), {});
}

} // namespace algebra::shape
