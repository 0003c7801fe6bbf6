#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "algebra/Vocabulary.h"

namespace algebra {

// (prime, exponent) pairs, primes ascending, each once, exponents ≥ 1.
using PrimeFactorisation = std::vector<std::pair<std::int64_t, std::int64_t>>;
// ((prime, exponent), colour): one factor of a coloured factorisation.
using ColouredFactor = std::pair<std::pair<std::int64_t, std::int64_t>, Color>;
// A number with the colour it is drawn in.
using ColouredNumber = std::pair<std::int64_t, Color>;
// A row of a prime tree: (prime split off, what remains).
using PrimeTreeRow = std::pair<ColouredNumber, ColouredNumber>;
// (factorisation, distinct primes, primes with exponent ≥ k, primes whose exponent is a multiple of k).
using PrimeFactorCounts = std::tuple<PrimeFactorisation, std::int64_t, std::int64_t, std::int64_t>;

// Trial division; absent for n < 2. 360 → [(2, 3), (3, 2), (5, 1)].
std::optional<PrimeFactorisation> primeFactors(std::int64_t n);
// Absent for n < 2; power must not be 0 (std::invalid_argument).
std::optional<PrimeFactorCounts> primeFactorCounts(std::int64_t n, std::int64_t power);
// The rows of the prime tree of n: the root ((1, clear), (n, black)), then one row per prime split
// off; coloured alternates red and blue per distinct prime. factors must not be empty.
std::vector<PrimeTreeRow> primeTreePairs(std::int64_t n, const PrimeFactorisation& factors, bool coloured);

} // namespace algebra
