/*
 * Helpers that read a Rational_Expression for tests: its drawn text, its structure, its exact
 * value at a rational x, and what still keeps it from lowest terms or from having its like terms
 * combined. A side's value comes from walking its groups from the root, which is the last group,
 * down through factor pointers, using exact Rational arithmetic in which any failure becomes an
 * absent value. sharedFactor multiplies both sides out, scales them to whole coefficients and runs
 * Euclid's algorithm modulo several primes. valueMismatch compares two expressions at fixed sample
 * points and then by cross-multiplying their expansions.
 */
#include "RationalTestSupport.h"

#include <algorithm>
#include <map>
#include <set>

#include "algebra/Checked.h"
#include "algebra/Integers.h"

namespace ratexpr_test {

namespace {

// Sums the group's terms. Each term is its reduced coefficient, times x to its exponent, times
// each pointed-to group's value to that factor's exponent; any absent partial value makes the
// whole sum absent.
std::optional<Rational> groupValue(const Polynomial_XL& side, std::size_t index, const Rational& x,
                                   int depth) {
    // A factor pointing back at its own group would recurse for ever; the depth cap ends it after
    // 65 levels with an absent value, as does an index outside the side.
    if (depth > 64 || index >= side.terms.size())
        return std::nullopt;
    std::optional<Rational> sum = Rational(0, 1);
    for (const Term_XL& t : side.terms[index]) {
        std::optional<Rational> value = t.monomial.coefficient.reduced();
        // With exponent 0 the coefficient is left as it is; the loop stops as soon as value
        // becomes absent.
        for (std::uint64_t i = 0; value && i < t.monomial.exponent; ++i)
            value = value->multiplied(x);
        for (const Factor& f : t.factors) {
            // The inner value is found even for exponent 0, but it is only used inside the loop,
            // so with exponent 0 an absent inner leaves value unchanged.
            const auto inner = groupValue(side, static_cast<std::size_t>(f.pointer), x, depth + 1);
            for (std::uint64_t i = 0; value && i < f.exponent; ++i)
                value = inner ? value->multiplied(*inner) : std::nullopt;
        }
        // Once the sum or a term is absent, the sum stays absent for the rest of the group.
        sum = value && sum ? sum->adding(*value) : std::nullopt;
    }
    return sum;
}

// Whole coefficients of an expansion times the least common denominator, lowest power first; numbers
// past 64 bits throw algebra::OverflowError.
std::vector<std::int64_t> wholeCoefficients(const std::map<std::uint64_t, Rational>& expansion) {
    // Example: {0: 1/2, 1: 1/3} gives common = 6 and result [3, 2].
    std::int64_t common = 1;
    for (const auto& [e, c] : expansion)
        common = algebra::lcm(common, c.denominator);
    // There is one slot per power up to the highest key, and powers missing from the map stay 0;
    // an empty expansion gives an empty vector.
    std::vector<std::int64_t> result(expansion.empty() ? 0 : expansion.rbegin()->first + 1, 0);
    for (const auto& [e, c] : expansion)
        result[e] = algebra::checkedMul(c.numerator, algebra::checkedDiv(common, c.denominator));
    return result;
}

// The degree of the greatest common divisor modulo p (p < 2³², so products fit in 64 bits).
std::size_t gcdDegreeModulo(const std::vector<std::int64_t>& a, const std::vector<std::int64_t>& b,
                            std::uint64_t p) {
    // C++ % keeps the sign of c, so p is added back to land in 0..p−1. Trailing zeros are dropped
    // so that size − 1 is the degree and the zero polynomial is empty.
    const auto reduce = [p](const std::vector<std::int64_t>& v) {
        std::vector<std::uint64_t> r;
        for (std::int64_t c : v)
            r.push_back(static_cast<std::uint64_t>(
                ((c % static_cast<std::int64_t>(p)) + static_cast<std::int64_t>(p)) %
                static_cast<std::int64_t>(p)));
        while (!r.empty() && r.back() == 0)
            r.pop_back();
        return r;
    };
    // Computes the inverse as a^(p−2) mod p by square-and-multiply (Fermat's little theorem). This
    // needs p prime and a nonzero mod p, which holds for a trimmed leading coefficient.
    const auto inverse = [p](std::uint64_t a) {
        std::uint64_t result = 1;
        for (std::uint64_t e = p - 2; e > 0; e >>= 1, a = a * a % p) {
            if (e & 1)
                result = result * a % p;
        }
        return result;
    };
    std::vector<std::uint64_t> x = reduce(a), y = reduce(b);
    // Euclid's algorithm: x becomes x mod y, then the pair swaps until the remainder is empty,
    // leaving the gcd in x. Example: x² − 1 mod x + 1 is empty after two subtractions, so x = x +
    // 1 and the degree is 1.
    while (!y.empty()) {
        const std::uint64_t lead = inverse(y.back());
        while (x.size() >= y.size()) {
            const std::uint64_t q = x.back() * lead % p;
            const std::size_t shift = x.size() - y.size();
            for (std::size_t i = 0; i < y.size(); ++i)
                x[shift + i] = (x[shift + i] + p - q * y[i] % p) % p;
            while (!x.empty() && x.back() == 0)
                x.pop_back();
        }
        std::swap(x, y);
    }
    // Two zero polynomials leave x empty, which counts as degree 0.
    return x.empty() ? 0 : x.size() - 1;
}

} // namespace

std::string sharedFactor(const Rational_Expression& expression) {
    const auto n = algebra_test::expand(expression.poly_N);
    const auto d = algebra_test::expand(expression.poly_D);
    // A side that expands to no terms ends the check with no finding.
    if (n.empty() || d.empty())
        return "";
    const std::vector<std::int64_t> above = wholeCoefficients(n);
    const std::vector<std::int64_t> below = wholeCoefficients(d);
    // A shared factor of positive degree is only possible when both sides have degree at least 1.
    if (above.size() > 1 && below.size() > 1) {
        std::size_t least = above.size();
        // Taking the least degree over several primes discards a prime that happens to create a
        // common factor by itself. A prime dividing the numerator's leading coefficient is
        // skipped, because reducing by it would lower that side's degree.
        for (std::uint64_t p : {2147483647ULL, 4294967291ULL, 1000000007ULL}) {
            if (above.back() % static_cast<std::int64_t>(p) != 0)
                least = std::min(least, gcdDegreeModulo(above, below, p));
        }
        if (least > 0)
            return "common factor of degree " + std::to_string(least);
    }
    const auto whole = [](const std::map<std::uint64_t, Rational>& expansion) {
        return std::all_of(expansion.begin(), expansion.end(),
                           [](const auto& entry) { return entry.second.denominator == 1; });
    };
    // Fractions are reported only after no shared factor of positive degree was found.
    if (!whole(n) || !whole(d))
        return "fractions inside a side";
    {
        // gcd starting from 0 takes the first numerator as it is. Example: 3x + 6 over 9x + 3
        // gives g = 3.
        std::int64_t g = 0;
        for (const auto* expansion : {&n, &d}) {
            for (const auto& [e, c] : *expansion)
                g = algebra::gcd(g, c.numerator);
        }
        if (g > 1)
            return "common whole number " + std::to_string(g);
    }
    return "";
}

std::string likeTermsLeft(const Rational_Expression& expression) {
    const auto& e = expression;
    // The numerator's groups are checked before the denominator's, and the first duplicate found
    // is the one reported.
    for (const auto& [name, side] : {std::pair{"above", &e.poly_N}, std::pair{"below", &e.poly_D}}) {
        for (std::size_t g = 0; g < side->terms.size(); ++g) {
            std::set<std::pair<std::uint64_t, char>> powers;
            for (const Term_XL& t : side->terms[g]) {
                const algebra::Monomial& m = t.monomial;
                // All constants share the key (0, '1') whatever their variable field. Terms with
                // factors are left out. A failed insert means a second term of that power: for the
                // group {x, 2, x}, it fails on the second x.
                if (t.factors.empty() &&
                    !powers.insert({m.exponent, m.exponent == 0 ? '1' : m.variable}).second)
                    return std::string(name) + ", group " + std::to_string(g) + ": two terms of power " +
                           std::to_string(m.exponent);
            }
        }
    }
    return "";
}

const std::vector<NamedDerivation>& everyDerivation() {
    // Built once, on the first call; each name is the spelling of its member for test output.
    static const std::vector<NamedDerivation> all{
        {"orderingSteps", &Rational_Expression::orderingSteps},
        {"minusOneSteps", &Rational_Expression::minusOneSteps},
        {"commonFactorSteps", &Rational_Expression::commonFactorSteps},
        {"factorisationSteps", &Rational_Expression::factorisationSteps},
        {"finalSteps", &Rational_Expression::finalSteps},
        {"cancelMonomialSteps", &Rational_Expression::cancelMonomialSteps},
        {"cancelBracketsSteps", &Rational_Expression::cancelBracketsSteps},
    };
    return all;
}

std::string text(const Rational_Expression& expression) {
    return support::flatten(expression.displayItem(true));
}

std::vector<std::string> texts(const Derivation& derivation) {
    if (!derivation)
        return {"absent"};
    std::vector<std::string> result;
    for (const Rational_Expression& e : *derivation)
        result.push_back(text(e));
    return result;
}

std::string structure(const Rational_Expression& expression) {
    return describe(expression.poly_N) + " / " + describe(expression.poly_D);
}

std::optional<Rational> valueAt(const Polynomial_XL& side, const Rational& x) {
    if (side.terms.empty())
        return std::nullopt;
    // The root is the last group, so evaluation starts there at depth 0.
    return groupValue(side, side.terms.size() - 1, x, 0);
}

std::optional<Rational> valueAt(const Rational_Expression& expression, const Rational& x) {
    const auto n = valueAt(expression.poly_N, x);
    const auto d = valueAt(expression.poly_D, x);
    // A zero denominator gives an absent value instead of a division by zero.
    if (!n || !d || d->numerator == 0)
        return std::nullopt;
    return n->divided(*d);
}

std::string valueMismatch(const Rational_Expression& before, const Rational_Expression& after) {
    static const std::vector<Rational> points{Rational(-7, 3), Rational(-2, 1), Rational(1, 2),
                                              Rational(3, 1),  Rational(5, 7),  Rational(11, 1),
                                              Rational(-13, 5)};
    // Counts the points where both values exist; if none exist, that is itself reported as a
    // mismatch.
    int compared = 0;
    // A point where either value passes 64 bits (high powers of 11 or of thirds) is not compared: the
    // cross products below still compare the whole values.
    const auto fitting = [](const Rational_Expression& e, const Rational& x) -> std::optional<Rational> {
        try {
            return valueAt(e, x);
        } catch (const algebra::OverflowError&) {
            return std::nullopt;
        }
    };
    for (const Rational& x : points) {
        const auto b = fitting(before, x);
        const auto a = fitting(after, x);
        if (!b || !a)
            continue;
        ++compared;
        // The first point that differs is reported along with both structures, and later points
        // are not tried.
        if (!(*b == *a)) {
            return "at x = " + std::to_string(x.numerator) + "/" + std::to_string(x.denominator) + ": " +
                   structure(before) + " against " + structure(after);
        }
    }
    if (compared == 0)
        return "no sample point where both are defined: " + structure(before);
    // Checks N₁·D₂ = N₂·D₁ as polynomials, which catches differences that the sample points
    // skipped for overflow can miss.
    const auto left =
        algebra_test::multiply(algebra_test::expand(before.poly_N), algebra_test::expand(after.poly_D));
    const auto right =
        algebra_test::multiply(algebra_test::expand(after.poly_N), algebra_test::expand(before.poly_D));
    if (left != right)
        return "cross products differ: " + structure(before) + " against " + structure(after);
    return "";
}

} // namespace ratexpr_test
