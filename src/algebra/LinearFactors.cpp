/*
 * Finds and splits off linear factors of a one-group Polynomial_XL, reading only the numerators of
 * its coefficients. It also builds the coloured before-and-after pair that shows a last bracket
 * being factorised. rationalRootFactor searches the rational-root candidates for one linear
 * factor, dividedByLinearFactor divides it out by synthetic division, and linearFactors repeats
 * the two until no root is left. factorisingLastGroup puts those factors in place of the last
 * bracket, and orderedFactorisation may then swap the first two new brackets. canFactorFurther
 * asks the same root question of the last bracket alone.
 */
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "algebra/Checked.h"
#include "algebra/Integers.h"
#include "algebra/PolynomialShape.h"
#include "algebra/Polynomial_XL.h"

namespace algebra {

using shape::Group;

namespace {

// p^n·f(±q/p) = Σ a·(±q)^e·p^(n−e) over the non-zero terms, in exact integer arithmetic.
std::int64_t scaledValueAt(const Group& group, std::uint64_t n, std::int64_t q, std::int64_t p) {
    // For example, 2x² − 3x + 1 with n = 2, q = 1, p = 2 gives 2·1·1 + (−3)·1·2 + 1·1·4 = 0, so x
    // = 1/2 is a root. Every exponent must be at most n, because n − e is unsigned.
    std::int64_t sum = 0;
    for (const Term_XL& term : group) {
        const std::int64_t a = term.monomial.coefficient.numerator;
        if (a == 0)
            continue;
        const std::uint64_t e = term.monomial.exponent;
        sum = checkedAdd(sum, checkedMul(a, checkedMul(power(q, e), power(p, n - e))));
    }
    return sum;
}

// Null when every term is zero. rationalRootFactor takes the first non-zero coefficient as the
// leading one and the last as the constant.
const Term_XL* firstNonZero(const Group& group) {
    const auto it = std::find_if(group.begin(), group.end(),
                                 [](const Term_XL& t) { return t.monomial.coefficient.numerator != 0; });
    return it == group.end() ? nullptr : &*it;
}

const Term_XL* lastNonZero(const Group& group) {
    const auto it = std::find_if(group.rbegin(), group.rend(),
                                 [](const Term_XL& t) { return t.monomial.coefficient.numerator != 0; });
    return it == group.rend() ? nullptr : &*it;
}

} // namespace

std::optional<Polynomial_XL> Polynomial_XL::rationalRootFactor() const {
    const auto n = degree();
    if (!n)
        return std::nullopt;
    const Group& group = terms.front();
    const char variable = group.front().monomial.variable;
    // Candidate roots ±q/p with p dividing the leading coefficient and q the last one. Zero terms
    // are passed over (they change no value), and a negative leading coefficient is searched
    // through its absolute value: the candidates are the same.
    const std::int64_t leading = absoluteValue(firstNonZero(group)->monomial.coefficient.numerator);
    const std::int64_t constant = absoluteValue(lastNonZero(group)->monomial.coefficient.numerator);
    const std::vector<std::int64_t> constantDivisors = divisors(constant);
    // Divisors come in ascending order, so the factor returned has the smallest p, then the
    // smallest q, and the negative root −q/p is tried before q/p. Pairs with a common divisor are
    // skipped, since the reduced pair already tested that value. For 2x² − 3x + 1, p = 1 and q = 1
    // give f(−1) = 6 and then f(1) = 0, so the factor is x − 1.
    for (std::int64_t p : divisors(leading)) {
        for (std::int64_t q : constantDivisors) {
            if (gcd(p, q) != 1)
                continue;
            if (scaledValueAt(group, *n, -q, p) == 0) {
                // A root −q/p gives the bracket p x + q, and a root q/p gives p x − q. With gcd(p,
                // q) = 1 the bracket is primitive, so dividing it out of an integer polynomial
                // leaves integer coefficients.
                return singleGroup({shape::plainTerm(p, 1, variable), shape::plainTerm(q, 0, variable)});
            }
            if (scaledValueAt(group, *n, q, p) == 0) {
                return singleGroup({shape::plainTerm(p, 1, variable), shape::plainTerm(-q, 0, variable)});
            }
        }
    }
    return std::nullopt;
}

Polynomial_XL Polynomial_XL::dividedByLinearFactor(const Polynomial_XL& factor) const {
    const auto n = degree();
    if (!n || factor.terms.empty() || factor.terms.front().empty()) {
        throw std::invalid_argument(
            "dividedByLinearFactor needs a polynomial of one group and a linear factor");
    }
    const Group& group = terms.front();
    const char variable = group.front().monomial.variable;
    // The factor is read as p x + q from its first and last terms, with the sign kept in q, which
    // is the shape rationalRootFactor builds.
    const std::int64_t p = factor.terms.front().front().monomial.coefficient.numerator;
    const std::int64_t q = factor.terms.front().back().monomial.coefficient.numerator;

    // entries holds the coefficients densely by falling power: index 0 is xⁿ and index n is the
    // constant. Terms of the same exponent add up, and missing powers stay 0.
    std::vector<std::int64_t> entries(static_cast<std::size_t>(*n) + 1, 0);
    for (const Term_XL& term : group) {
        if (term.monomial.coefficient.numerator == 0)
            continue;
        auto& entry = entries[static_cast<std::size_t>(*n - term.monomial.exponent)];
        entry = checkedAdd(entry, term.monomial.coefficient.numerator);
    }
    Group quotient;
    // This is synthetic division: each quotient coefficient is the carry divided by p, and the
    // next carry is the next entry minus c·q. For 2x² − 3x + 1 divided by x − 1 (p = 1, q = −1),
    // the steps give 2x with carry −1, then −1 with carry 0, so the quotient is 2x − 1. The last
    // carry is the remainder and is dropped, and zero quotient terms are left out.
    std::int64_t carry = entries[0];
    for (std::uint64_t i = 1; i <= *n; ++i) {
        const std::int64_t c = checkedDiv(carry, p);
        if (c != 0)
            quotient.push_back(shape::plainTerm(c, *n - i, variable));
        carry = checkedSub(entries[static_cast<std::size_t>(i)], checkedMul(c, q));
    }
    return singleGroup(std::move(quotient));
}

std::optional<std::vector<Polynomial_XL>> Polynomial_XL::linearFactors() const {
    const auto n = degree();
    // Needs a degree of at least 2 and at least two terms in the first group.
    if (!n || *n < 2 || terms.front().size() < 2)
        return std::nullopt;
    Polynomial_XL rest = *this;
    std::vector<Polynomial_XL> found;
    // At most n − 1 factors are peeled off, so rest keeps degree at least 1 and becomes the last
    // element; 2x² − 3x + 1 gives [x − 1, 2x − 1]. If a later search fails, the list ends with the
    // unfactored rest, and only a failure on the first search returns nothing.
    for (std::uint64_t i = 0; i + 1 < *n; ++i) {
        auto factor = rest.rationalRootFactor();
        if (!factor) {
            if (found.empty())
                return std::nullopt;
            break;
        }
        rest = rest.dividedByLinearFactor(*factor);
        found.push_back(std::move(*factor));
    }
    found.push_back(std::move(rest));
    return found;
}

bool Polynomial_XL::canFactorFurther() const {
    const auto index = shape::lastBracketIndex(*this);
    if (!index)
        return false;
    const Group& bracket = terms[*index];
    // A bracket of one term, or one led by a power below 2, is not split further. Otherwise the
    // answer is whether the bracket has a rational root.
    if (bracket.size() < 2 || bracket.front().monomial.exponent < 2)
        return false;
    return singleGroup(bracket).rationalRootFactor().has_value();
}

std::vector<Polynomial_XL> Polynomial_XL::factorisingLastGroup(Color color) const {
    const std::size_t k = shape::requireLastBracket(*this, "factorisingLastGroup");
    const Group& bracket = terms[k];

    // before is the original with the bracket coloured. When there are further groups, the last
    // factor of the last group's first term also gets the colour on its parenthesis and exponent.
    Polynomial_XL before = *this;
    for (Term_XL& term : before.terms[k])
        term = term.coloured(color);
    if (terms.size() > 1) {
        Factor& pointer = before.terms.back().front().factors.back();
        pointer.parenthesis_color = color;
        pointer.exponent_color = color;
    }

    auto factors = singleGroup(bracket).linearFactors();
    if (!factors)
        throw std::invalid_argument("factorisingLastGroup: the last bracket has no linear factor");

    // The bracket being split is the group just before the product group (or the only group).
    const std::size_t kept = terms.size() > 2 ? terms.size() - 2 : 0;
    std::vector<Group> groups;
    groups.reserve(kept + factors->size() + 1);
    // Groups in front of the bracket are copied unchanged. Then each linear factor is coloured and
    // appended in the order linearFactors found them.
    groups.assign(terms.begin(), terms.begin() + static_cast<std::ptrdiff_t>(kept));
    for (Polynomial_XL& linear : *factors) {
        Group& factor = linear.terms.front();
        for (Term_XL& term : factor)
            term = term.coloured(color);
        groups.push_back(std::move(factor));
    }

    std::vector<Factor> productFactors;
    productFactors.reserve(groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // The new product term refers to every group by its index, and indices below the bracket
        // index k stay uncoloured.
        productFactors.push_back(i < k ? Factor(i, 1) : Factor(i, 1, color, color));
    }
    const char variable = bracket.empty() ? 'x' : bracket.front().monomial.variable;
    Monomial product(Rational(1, 1), 0, variable);
    // With more than one group, the old product term's numerator and exponent are kept and its
    // denominator is reset to 1. A lone bracket gets the coefficient 1 and exponent 0 instead.
    if (terms.size() > 1) {
        const Monomial& old = terms.back().front().monomial;
        product = Monomial(Rational(old.coefficient.numerator, 1), old.exponent, variable);
    }
    groups.push_back({Term_XL(product, std::move(productFactors))});
    return shape::formPair(std::move(before), Polynomial_XL(std::move(groups)));
}

std::vector<Polynomial_XL> Polynomial_XL::orderedFactorisation(Color color, TrinomialMethod method) const {
    std::vector<Polynomial_XL> result = factorisingLastGroup(color);
    // guess_and_check keeps the split as linearFactors ordered it; every other method may swap the
    // first two brackets.
    switch (method) {
    case TrinomialMethod::guess_and_check:
        return result;
    case TrinomialMethod::grid_or_box:
    case TrinomialMethod::group:
    case TrinomialMethod::inspection:
        break;
    }

    // The two brackets are the first two groups of the split (after any groups kept in front).
    const std::size_t first = terms.size() > 2 ? terms.size() - 2 : 0;
    auto& groups = result[1].terms;
    // The order is left as it is when there are fewer than two brackets before the product group,
    // or when either bracket has only one term.
    if (first + 1 >= groups.size() - 1)
        return result;
    const Group& left = groups[first];
    const Group& right = groups[first + 1];
    if (left.size() < 2 || right.size() < 2)
        return result;
    const std::int64_t p = left[0].monomial.coefficient.numerator;
    const std::int64_t q = left[1].monomial.coefficient.numerator;
    const std::int64_t r = right[0].monomial.coefficient.numerator;
    const std::int64_t s = right[1].monomial.coefficient.numerator;
    // Keep first the bracket whose x-coefficient divides a = pr together with the larger part of the
    // split middle term, and whose constant divides c = qs together with the smaller part.
    const std::int64_t ps = absoluteValue(checkedMul(p, s));
    const std::int64_t qr = absoluteValue(checkedMul(q, r));
    // For example, (x − 1)(2x − 1) has p = 1, q = −1, r = 2, s = −1, so ps = 1 and qr = 2. Since
    // gcd(2, 2) = 2 is not |p| = 1, the brackets swap to (2x − 1)(x − 1), which does pass the
    // test. The swap happens once and is not checked again.
    const bool keep = gcd(checkedMul(p, r), std::max(ps, qr)) == absoluteValue(p) &&
                      gcd(checkedMul(q, s), std::min(ps, qr)) == absoluteValue(q);
    if (!keep)
        std::swap(groups[first], groups[first + 1]);
    return result;
}

} // namespace algebra
