/*
 * Dense one-variable polynomials with exact integer and fraction arithmetic, used to compare sides
 * by value. split turns fraction coefficients into a content, a power of x and an integer
 * primitive part; greatestCommonDivisor works modulo a fixed list of primes with 128-bit products,
 * lifts the monic result to integers by symmetric residues and accepts it only after it divides
 * both inputs exactly.
 */
#include "rational_expressions/DensePolynomial.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "algebra/Checked.h"
#include "algebra/Integers.h"

namespace rational_expressions::dense {

using algebra::Rational;

namespace {

// An absent result here means a denominator 0.
Rational defined(std::optional<Rational> value) {
    if (!value)
        throw std::invalid_argument("a coefficient has the denominator 0");
    return *value;
}

// Arithmetic modulo a prime below 2⁶³, products formed in 128 bits.
using Residues = std::vector<std::uint64_t>;
__extension__ typedef unsigned __int128 WideUnsigned;

std::uint64_t mulMod(std::uint64_t a, std::uint64_t b, std::uint64_t p) {
    return static_cast<std::uint64_t>(static_cast<WideUnsigned>(a) * b % p);
}

// Needs a and b below p; adding p − b keeps the unsigned value from wrapping.
std::uint64_t subMod(std::uint64_t a, std::uint64_t b, std::uint64_t p) {
    return a >= b ? a - b : a + (p - b);
}

// Square-and-multiply: 3⁵ mod 7 is 3 · (3⁴ mod 7 = 4) = 12, which reduces to 5.
std::uint64_t powMod(std::uint64_t base, std::uint64_t exponent, std::uint64_t p) {
    std::uint64_t result = 1;
    for (; exponent > 0; exponent >>= 1) {
        if (exponent & 1)
            result = mulMod(result, base, p);
        base = mulMod(base, base, p);
    }
    return result;
}

// The % operator keeps the sign of c, so a negative remainder is lifted by p: residue(−3, 7) is −3
// + 7 = 4.
std::uint64_t residue(std::int64_t c, std::uint64_t p) {
    const algebra::WideInt r = static_cast<algebra::WideInt>(c) % static_cast<algebra::WideInt>(p);
    return static_cast<std::uint64_t>(r < 0 ? r + static_cast<algebra::WideInt>(p) : r);
}

void trimResidues(Residues& r) {
    while (!r.empty() && r.back() == 0)
        r.pop_back();
}

Residues reduce(const IntPolynomial& a, std::uint64_t p) {
    Residues r;
    r.reserve(a.size());
    for (std::int64_t c : a)
        r.push_back(residue(c, p));
    trimResidues(r);
    return r;
}

// a mod b for a non-zero b, in place.
void remainder(Residues& a, const Residues& b, std::uint64_t p) {
    // p is prime, so the inverse of b's non-zero top coefficient is its (p − 2)th power; each pass
    // clears a's top coefficient and trims, so a shrinks until it is shorter than b.
    const std::uint64_t inverse = powMod(b.back(), p - 2, p);
    while (a.size() >= b.size()) {
        const std::uint64_t q = mulMod(a.back(), inverse, p);
        const std::size_t shift = a.size() - b.size();
        for (std::size_t i = 0; i < b.size(); ++i)
            a[shift + i] = subMod(a[shift + i], mulMod(q, b[i], p), p);
        trimResidues(a);
    }
}

// The monic greatest common divisor modulo p.
Residues gcdModulo(Residues a, Residues b, std::uint64_t p) {
    // Euclid: take the remainder and swap until the remainder is zero, then make the last non-zero
    // one monic.
    while (!b.empty()) {
        remainder(a, b, p);
        std::swap(a, b);
    }
    const std::uint64_t inverse = powMod(a.back(), p - 2, p);
    for (std::uint64_t& c : a)
        c = mulMod(c, inverse, p);
    return a;
}

// {−4, 6, −2} has g = 2 and unit −2, giving {2, −3, 1}; the sign of the leading coefficient picks
// the sign of unit. p must be non-zero, or g is 0.
IntPolynomial primitiveOf(IntPolynomial p) {
    std::int64_t g = 0;
    for (std::int64_t c : p)
        g = algebra::gcd(g, c);
    const std::int64_t unit = p.back() < 0 ? -g : g;
    for (std::int64_t& c : p)
        c = algebra::checkedDiv(c, unit);
    return p;
}

// Primes below 2⁶³: the first one serves almost always; the others answer an unlucky choice.
constexpr std::array<std::uint64_t, 4> primes{2305843009213693951ULL, 2147483647ULL, 1000000007ULL,
                                              998244353ULL};

} // namespace

void trim(IntPolynomial& p) {
    while (!p.empty() && p.back() == 0)
        p.pop_back();
}

void trim(RationalPolynomial& p) {
    while (!p.empty() && p.back().numerator == 0)
        p.pop_back();
}

Rational reduced(const Rational& a) {
    return defined(a.reduced());
}

Rational add(const Rational& a, const Rational& b) {
    return defined(a.adding(b));
}

Rational multiply(const Rational& a, const Rational& b) {
    return defined(a.multiplied(b));
}

RationalPolynomial multiply(const RationalPolynomial& a, const RationalPolynomial& b) {
    if (a.empty() || b.empty())
        return {};
    // {1, 1}·{1, −1} has size 2 + 2 − 1 = 3 and gives {1, 0, −1}; zero coefficients of a are
    // skipped.
    RationalPolynomial product(a.size() + b.size() - 1, Rational(0, 1));
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].numerator == 0)
            continue;
        for (std::size_t j = 0; j < b.size(); ++j)
            product[i + j] = add(product[i + j], multiply(a[i], b[j]));
    }
    trim(product);
    return product;
}

Split split(const RationalPolynomial& p) {
    if (p.empty())
        throw std::invalid_argument("split: the zero polynomial has no primitive part");
    // For {0, 1/2, 3/4}: common is 4, whole is {0, 2, 3}, unit is 1, shift is 1, primitive is {2,
    // 3} and content is 1/4, so p = 1/4 · x · (2 + 3x).
    std::int64_t common = 1;
    for (const Rational& c : p)
        common = algebra::lcm(common, reduced(c).denominator);
    IntPolynomial whole;
    whole.reserve(p.size());
    for (const Rational& c : p) {
        const Rational r = reduced(c);
        whole.push_back(algebra::checkedMul(r.numerator, algebra::checkedDiv(common, r.denominator)));
    }
    IntPolynomial primitive = primitiveOf(whole);
    // p = (whole / common) and whole = unit · primitive: the content is unit / common.
    const std::int64_t unit = algebra::checkedDiv(whole.back(), primitive.back());
    // Leading zeros become the shift, so the constant term of the primitive part is non-zero.
    const auto first =
        std::find_if(primitive.begin(), primitive.end(), [](std::int64_t c) { return c != 0; });
    const auto shift = static_cast<std::uint64_t>(first - primitive.begin());
    primitive.erase(primitive.begin(), first);
    return {reduced(Rational(unit, common)), shift, std::move(primitive)};
}

std::optional<IntPolynomial> exactQuotient(const IntPolynomial& a, const IntPolynomial& b) {
    if (b.empty())
        throw std::invalid_argument("exactQuotient: division by the zero polynomial");
    if (a.empty())
        return IntPolynomial{};
    if (a.size() < b.size())
        return std::nullopt;
    // Long division from the top; a top coefficient that b's leading one does not divide means b
    // is no integer factor. {−1, 0, 1} by {1, 1} gives q = 1 and then q = −1, so the quotient is
    // {−1, 1}.
    try {
        IntPolynomial rest = a;
        IntPolynomial quotient(a.size() - b.size() + 1, 0);
        for (std::size_t shift = quotient.size(); shift-- > 0;) {
            const std::int64_t top = rest[shift + b.size() - 1];
            if (algebra::checkedMod(top, b.back()) != 0)
                return std::nullopt;
            const std::int64_t q = algebra::checkedDiv(top, b.back());
            quotient[shift] = q;
            for (std::size_t i = 0; i < b.size(); ++i)
                rest[shift + i] = algebra::checkedSub(rest[shift + i], algebra::checkedMul(q, b[i]));
        }
        trim(rest);
        if (!rest.empty())
            return std::nullopt;
        return quotient;
    } catch (const algebra::OverflowError&) {
        // A quotient past 64 bits is no factor this system can show.
        return std::nullopt;
    }
}

IntPolynomial greatestCommonDivisor(const IntPolynomial& a, const IntPolynomial& b) {
    if (a.empty() || b.empty())
        throw std::invalid_argument("greatestCommonDivisor: a polynomial is zero");
    // For primitive inputs a constant is 1, so nothing non-constant is shared.
    if (a.size() == 1 || b.size() == 1)
        return {1};
    // The common factor's leading coefficient divides both leading coefficients.
    const std::int64_t lead = algebra::gcd(a.back(), b.back());
    for (std::uint64_t p : primes) {
        // A prime dividing both leading coefficients could lose the common factor's degree.
        if (residue(a.back(), p) == 0 && residue(b.back(), p) == 0)
            continue;
        const Residues g = gcdModulo(reduce(a, p), reduce(b, p), p);
        // Modulo a prime the common factor can only grow: none there is none here.
        if (g.size() <= 1)
            return {1};
        IntPolynomial candidate;
        candidate.reserve(g.size());
        // Scaling the monic gcd by lead gives, modulo p, the common factor times an integer
        // constant, so the coefficients are integers; primitiveOf then removes that constant.
        const std::uint64_t scale = residue(lead, p);
        for (std::uint64_t c : g) {
            const std::uint64_t r = mulMod(c, scale, p);
            // The symmetric residue: the coefficients of the scaled factor when they are below p/2.
            candidate.push_back(r > p / 2 ? -static_cast<std::int64_t>(p - r) : static_cast<std::int64_t>(r));
        }
        trim(candidate);
        // A candidate that lifts to a constant tells nothing at this prime.
        if (candidate.size() <= 1)
            continue;
        candidate = primitiveOf(std::move(candidate));
        // The candidate is accepted only when it divides both inputs exactly; otherwise the next
        // prime is tried.
        if (exactQuotient(a, candidate) && exactQuotient(b, candidate))
            return candidate;
    }
    // No prime gave a divisor that checks out, and that is reported as an overflow.
    algebra::throwOverflow("greatest common divisor of two polynomials");
}

} // namespace rational_expressions::dense
