/*
 * Reads one side of a quotient either as a monomial times plain brackets or, when it has no such
 * shape, as its whole value multiplied out into a dense polynomial. From either reading, factored
 * feeds each piece through include, which splits the piece into a power of the letter, a rational
 * content and a primitive base, and collects them in one Factored record per side. isInLowestTerms
 * asks letterOf first, since every dense reading takes each term as a power of one letter. It then
 * compares the two records: the letter powers, the scalars, the bases across the bar and repeated
 * bases within a side.
 */
#include "rational_expressions/SideProducts.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "algebra/Checked.h"
#include "algebra/Integers.h"
#include "rational_expressions/SideShape.h"

namespace rational_expressions::products {

using algebra::Monomial;
using algebra::Polynomial_XL;
using algebra::Rational;
using algebra::Term_XL;
using dense::IntPolynomial;
using dense::RationalPolynomial;

namespace {

// isPlain holds on a group with no terms, so the empty group is ruled out here first.
bool isPlainGroup(const Group& group) {
    return !group.empty() && side::isPlain(group);
}

// The coefficient goes at index exponent of a zero vector, so 3x^2 becomes [0, 0, 3]; a zero
// coefficient is trimmed away, leaving the empty zero polynomial.
RationalPolynomial monomialPolynomial(const Monomial& m) {
    RationalPolynomial p(static_cast<std::size_t>(m.exponent) + 1, Rational(0, 1));
    p.back() = dense::reduced(m.coefficient);
    dense::trim(p);
    return p;
}

// Starts from the constant 1, so exponent 0 gives [1]. The loop stops once the result is empty,
// because every further product of the zero polynomial stays zero.
RationalPolynomial power(const RationalPolynomial& p, std::uint64_t exponent) {
    RationalPolynomial result{Rational(1, 1)};
    for (std::uint64_t i = 0; i < exponent && !result.empty(); ++i)
        result = dense::multiply(result, p);
    return result;
}

// A side as scalar · letter^xPower · Π base^power, each base primitive with a positive leading
// coefficient, a constant term and a positive degree.
struct Factored {
    // Product of every piece's content raised to its power; set to 0 as soon as one piece is zero.
    Rational scalar{1, 1};
    // Sum over the pieces of each split shift times the piece's exponent.
    std::uint64_t xPower = 0;
    // Each base with the power it is raised to. Two brackets holding the same base leave two
    // entries.
    std::vector<std::pair<IntPolynomial, std::uint64_t>> bases;
};

// Folds p^exponent into side. For example, a split shift of 1 with exponent 3 adds 3 to xPower,
// and the content is raised to 3 before it multiplies the scalar.
void include(Factored& side, const RationalPolynomial& p, std::uint64_t exponent) {
    // A zero piece makes the whole side zero, and nothing else about it matters.
    if (p.empty()) {
        side.scalar = Rational(0, 1);
        return;
    }
    dense::Split parts = dense::split(p);
    // The checked helpers keep the product and the sum within 64 bits instead of letting them
    // wrap.
    side.xPower = static_cast<std::uint64_t>(algebra::checkedAdd(
        algebra::checkedSigned(side.xPower),
        algebra::checkedMul(algebra::checkedSigned(parts.shift), algebra::checkedSigned(exponent))));
    // The content of a split is a defined value, and so is its power.
    side.scalar = dense::multiply(side.scalar, *algebra::rationalPower(parts.content, exponent));
    // Only a primitive part of positive degree becomes a base, so a constant part adds nothing to
    // the comparisons.
    if (parts.primitive.size() > 1)
        side.bases.emplace_back(std::move(parts.primitive), exponent);
}

// The product reading keeps each bracket as its own base with its power, without multiplying out.
// A side without that reading is expanded and enters as one piece of power 1.
Factored factored(const Polynomial_XL& side) {
    Factored result;
    if (const std::optional<ProductView> view = productView(side)) {
        include(result, monomialPolynomial(view->own), 1);
        for (const Bracket& bracket : view->brackets)
            include(result, denseGroup(side.terms[bracket.group]), bracket.power);
        return result;
    }
    const std::optional<RationalPolynomial> whole = expansion(side);
    // expansion is absent only when the degree bound passes maxDegree.
    if (!whole)
        throw TooLongError("a side past the largest degree once multiplied out");
    include(result, *whole, 1);
    return result;
}

} // namespace

std::optional<ProductView> productView(const Polynomial_XL& side) {
    if (side.terms.empty() || side.terms.back().empty())
        return std::nullopt;
    const Group& root = side.terms.back();
    // A root of several terms must be plain. It is read as 1 times that sum, with the root as its
    // only bracket and the letter taken from its first term.
    if (root.size() > 1) {
        if (!side::isPlain(root))
            return std::nullopt;
        return ProductView{
            Monomial(Rational(1, 1), 0, root.front().monomial.variable), {{side.terms.size() - 1, 1}}, true};
    }
    // A one-term root with no factors gives a view with no brackets, just the monomial.
    ProductView view{root.front().monomial, {}, false};
    for (const algebra::Factor& factor : root.front().factors) {
        const auto group = static_cast<std::size_t>(factor.pointer);
        // group + 1 >= size rejects a factor at the root or beyond, so each bracket is an earlier
        // group, and that group must be non-empty and plain.
        if (group + 1 >= side.terms.size() || !isPlainGroup(side.terms[group]))
            return std::nullopt;
        view.brackets.push_back({group, factor.exponent});
    }
    return view;
}

std::optional<char> letterOf(const Rational_Expression& expression) {
    std::optional<char> letter;
    for (const Polynomial_XL* side : {&expression.poly_N, &expression.poly_D}) {
        for (const Group& group : side->terms) {
            for (const Term_XL& term : group) {
                // Constants and zero terms carry no letter. The first letter seen is kept and any
                // other ends the search, so 3y over x is absent.
                if (term.monomial.exponent == 0 || term.monomial.coefficient.numerator == 0)
                    continue;
                if (letter && *letter != term.monomial.variable)
                    return std::nullopt;
                letter = term.monomial.variable;
            }
        }
    }
    return letter.value_or('x');
}

// Coefficients of equal exponents add into one slot, and the vector grows as higher exponents
// appear. For example, 2x + 3 + x gives [3, 3], and x − x trims to empty.
RationalPolynomial denseGroup(const Group& group) {
    RationalPolynomial sum;
    for (const Term_XL& term : group) {
        const std::size_t e = static_cast<std::size_t>(term.monomial.exponent);
        if (sum.size() <= e)
            sum.resize(e + 1, Rational(0, 1));
        sum[e] = dense::add(sum[e], dense::reduced(term.monomial.coefficient));
    }
    dense::trim(sum);
    return sum;
}

std::optional<RationalPolynomial> expansion(const Polynomial_XL& side) {
    // Besides throwing for a malformed side, this guarantees that every factor points at an
    // earlier group. Both passes below depend on that.
    side::requireWellFormed(side, "expansion");
    const std::size_t root = side.terms.size() - 1;
    // Pointers only point backwards: one pass from the root down finds what it reaches, one pass up
    // multiplies each reached group out once.
    const std::vector<bool> reached = side::drawnGroups(side);
    // Upper bounds: a cancellation can only make the true degree smaller.
    std::vector<std::uint64_t> degrees(side.terms.size(), 0);
    for (std::size_t g = 0; g <= root; ++g) {
        if (!reached[g])
            continue;
        std::uint64_t highest = 0;
        for (const Term_XL& term : side.terms[g]) {
            std::uint64_t d = term.monomial.exponent;
            for (const algebra::Factor& factor : term.factors) {
                const std::uint64_t inner = degrees[static_cast<std::size_t>(factor.pointer)];
                // The product is tested by division so that it cannot overflow. For example, with
                // group 0 = x + 1 (degree 1) and root 2x·F(0,3), d = 1, inner = 1 and 3 <= 1023,
                // so d becomes 4.
                if (inner != 0 && factor.exponent > (maxDegree - std::min(d, maxDegree)) / inner)
                    return std::nullopt;
                d += inner * factor.exponent;
            }
            if (d > maxDegree)
                return std::nullopt;
            highest = std::max(highest, d);
        }
        degrees[g] = highest;
    }
    // The degrees are known to fit before any number is multiplied.
    std::vector<RationalPolynomial> values(side.terms.size());
    // A reached group only points at reached, earlier groups, so their values are ready when they
    // are needed.
    for (std::size_t g = 0; g <= root; ++g) {
        if (!reached[g])
            continue;
        RationalPolynomial sum;
        for (const Term_XL& term : side.terms[g]) {
            RationalPolynomial product = monomialPolynomial(term.monomial);
            for (const algebra::Factor& factor : term.factors)
                product = dense::multiply(
                    product, power(values[static_cast<std::size_t>(factor.pointer)], factor.exponent));
            if (sum.size() < product.size())
                sum.resize(product.size(), Rational(0, 1));
            for (std::size_t i = 0; i < product.size(); ++i)
                sum[i] = dense::add(sum[i], product[i]);
        }
        dense::trim(sum);
        values[g] = std::move(sum);
    }
    // An empty result is the zero polynomial.
    return values[root];
}

std::optional<bool> isInLowestTerms(const Rational_Expression& expression) {
    if (!letterOf(expression))
        return std::nullopt;
    const Factored n = factored(expression.poly_N);
    const Factored d = factored(expression.poly_D);
    // A zero side has nothing left to cancel.
    if (n.scalar.numerator == 0 || d.scalar.numerator == 0)
        return true;
    // Both sides still hold a power of the letter.
    if (n.xPower > 0 && d.xPower > 0)
        return false;
    // Fractions inside a side are a quotient inside the quotient: cleared, then compared (the scalars
    // are reduced, so a whole one has the denominator 1).
    if (n.scalar.denominator != 1 || d.scalar.denominator != 1 ||
        algebra::gcd(n.scalar.numerator, d.scalar.numerator) > 1)
        return false;
    // A common divisor of size above 1 has positive degree and could be cancelled across the bar.
    for (const auto& [above, p] : n.bases) {
        for (const auto& [below, q] : d.bases) {
            if (dense::greatestCommonDivisor(above, below).size() > 1)
                return false;
        }
    }
    // Within one side, an equal base with a power above 1 on either entry is rejected:
    // (x+1)^2·(x+1) gives false, while (x+1)·(x+1) passes this test.
    for (const Factored* side : {&n, &d}) {
        for (std::size_t i = 0; i < side->bases.size(); ++i) {
            for (std::size_t j = i + 1; j < side->bases.size(); ++j) {
                const auto& [a, k] = side->bases[i];
                const auto& [b, l] = side->bases[j];
                if (a == b && (k > 1 || l > 1))
                    return false;
            }
        }
    }
    return true;
}

} // namespace rational_expressions::products
