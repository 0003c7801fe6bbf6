#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Random integers from closed ranges, avoiding listed values, drawn through randomSource().
// A request that no value (or pair) can ever satisfy, or a range with lo > hi, throws
// std::invalid_argument instead of drawing for ever.
namespace algebra {

std::int64_t randomIntValueExcluding(std::int64_t lo, std::int64_t hi,
                                     const std::vector<std::int64_t>& excluded);
std::string randomIntExcluding(std::int64_t lo, std::int64_t hi, const std::vector<std::int64_t>& excluded);

// x from lo1…hi1, then y from lo2…hi2, drawn again until neither is excluded, (when coprime) x and
// y have no common divisor but 1, and (when distinct) x ≠ y. Here a pair with a zero counts as
// coprime only when the other number is ±1.
std::pair<std::int64_t, std::int64_t> randomIntPairValuesExcluding(std::int64_t lo1, std::int64_t hi1,
                                                                   const std::vector<std::int64_t>& excluded1,
                                                                   std::int64_t lo2, std::int64_t hi2,
                                                                   const std::vector<std::int64_t>& excluded2,
                                                                   bool coprime, bool distinct);
// The same, as decimal texts; here the coprime test passes every pair with a zero in it.
std::pair<std::string, std::string> randomIntPairExcluding(std::int64_t lo1, std::int64_t hi1,
                                                           const std::vector<std::int64_t>& excluded1,
                                                           std::int64_t lo2, std::int64_t hi2,
                                                           const std::vector<std::int64_t>& excluded2,
                                                           bool coprime, bool distinct);

} // namespace algebra
