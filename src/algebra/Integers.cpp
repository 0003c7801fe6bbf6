#include "algebra/Integers.h"

#include <cmath>
#include <stdexcept>

#include "algebra/Checked.h"

namespace algebra {

namespace {

// The nearest integer to the square root of n ≥ 0, from one double-precision root.
std::int64_t roundedRoot(std::int64_t n) {
    return static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)) + 0.5);
}

// r² for a candidate root; a candidate whose square does not fit is past any 64-bit n.
bool squareFits(std::int64_t r, std::int64_t& square) {
    const auto product = productIfFits(r, r);
    if (product)
        square = *product;
    return product.has_value();
}

} // namespace

std::int64_t gcd(std::int64_t a, std::int64_t b) {
    std::int64_t x = checkedAbs(a);
    std::int64_t y = checkedAbs(b);
    if (y < x)
        swapValues(x, y);
    if (x == 0)
        return y;
    while (true) {
        const std::int64_t r = y % x;
        if (r == 0)
            return x;
        y = x;
        x = r;
    }
}

std::int64_t lcm(std::int64_t a, std::int64_t b) {
    if (a == 0 || b == 0)
        return 0;
    return checkedAbs(checkedMul(a, b / gcd(a, b)));
}

std::vector<std::int64_t> divisors(std::int64_t n) {
    if (n < 1)
        throw std::invalid_argument("divisors needs a number of at least 1");
    // The divisors up to √n ascending, then their partners n / i, which descend as i ascends.
    std::vector<std::int64_t> result;
    const std::int64_t root = *floorSquareRoot(n);
    for (std::int64_t i = 1; i <= root; ++i) {
        if (n % i == 0)
            result.push_back(i);
    }
    const std::size_t small = result.size();
    result.reserve(2 * small);
    for (std::size_t k = small; k-- > 0;) {
        const std::int64_t partner = n / result[k];
        if (partner != result[k])
            result.push_back(partner);
    }
    return result;
}

std::int64_t absoluteValue(std::int64_t n) {
    return checkedAbs(n);
}

std::int64_t power(std::int64_t base, std::uint64_t exponent) {
    std::int64_t result = 1;
    for (std::uint64_t i = 0; i < exponent; ++i) {
        result = checkedMul(result, base);
        // Once the result is 0 or ±1 with base ±1 nothing changes any more.
        if (result == 0)
            return 0;
        if (base == 1)
            return result;
        if (base == -1)
            return (exponent - i - 1) % 2 == 0 ? result : -result;
    }
    return result;
}

std::optional<std::int64_t> exactSquareRoot(std::int64_t n) {
    if (n < 0)
        return std::nullopt;
    const std::int64_t r = roundedRoot(n);
    std::int64_t square;
    if (squareFits(r, square) && square == n)
        return r;
    return std::nullopt;
}

std::optional<std::int64_t> floorSquareRoot(std::int64_t n) {
    if (n <= 0)
        return std::nullopt;
    const std::int64_t r = roundedRoot(n);
    std::int64_t square;
    if (squareFits(r, square) && square <= n)
        return r;
    return r - 1;
}

std::optional<std::pair<std::int64_t, std::int64_t>> simplifiedSurd(std::int64_t n) {
    if (n < 0)
        return std::nullopt;
    if (n == 0)
        return std::pair<std::int64_t, std::int64_t>{0, 1};
    if (n < 4)
        return std::pair<std::int64_t, std::int64_t>{1, n};
    // The largest k with k² dividing n, found by trial division only up to the cube root of what is
    // left: once p³ exceeds the rest, the rest has no prime factor below p, so it is 1, a prime, a product
    // of two distinct primes or the square of a prime, and only the last adds to k. Near the top of the
    // 64-bit range this tries about a million divisors where counting down from √n tries billions; the
    // divisors are 2, 3 and then those beside a multiple of 6, and a divisor that does not divide costs
    // one remainder.
    std::int64_t k = 1;
    std::int64_t rest = n;
    const auto takeOut = [&](std::int64_t p) {
        bool odd = false;
        while (rest % p == 0) {
            rest /= p;
            odd = !odd;
            if (!odd)
                k *= p;
        }
    };
    takeOut(2);
    takeOut(3);
    for (std::int64_t p = 5, gap = 2; static_cast<WideInt>(p) * p * p <= rest; p += gap, gap = 6 - gap)
        if (rest % p == 0)
            takeOut(p);
    if (const auto root = exactSquareRoot(rest))
        k *= *root;
    return std::pair<std::int64_t, std::int64_t>{k, n / (k * k)};
}

} // namespace algebra
