#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// Integer functions the algebra stands on. Every product and square is checked: a result that
// does not fit in 64 bits throws OverflowError (Checked.h), as does |INT64_MIN|.
namespace algebra {

// Non-negative greatest common divisor (Euclid on absolute values); gcd(0, 0) = 0, gcd(0, n) = |n|.
std::int64_t gcd(std::int64_t a, std::int64_t b);
// 0 when a or b is 0; otherwise |a × (b / gcd(a, b))|.
std::int64_t lcm(std::int64_t a, std::int64_t b);
// The positive divisors of n ≥ 1, ascending, each once. n < 1 throws std::invalid_argument.
std::vector<std::int64_t> divisors(std::int64_t n);
std::int64_t absoluteValue(std::int64_t n);
// base multiplied exponent times into 1 (0⁰ = 1).
std::int64_t power(std::int64_t base, std::uint64_t exponent);
// r with r² = n; absent for negative n and non-squares.
std::optional<std::int64_t> exactSquareRoot(std::int64_t n);
// The largest r with r² ≤ n; absent for n ≤ 0.
std::optional<std::int64_t> floorSquareRoot(std::int64_t n);
// (a, b) with √n = a·√b and a as large as possible; 0 → (0, 1), 1 → (1, 1); absent for n < 0.
std::optional<std::pair<std::int64_t, std::int64_t>> simplifiedSurd(std::int64_t n);

template <typename T> void swapValues(T& a, T& b) {
    using std::swap;
    swap(a, b);
}

} // namespace algebra
