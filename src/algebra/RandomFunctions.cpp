#include "algebra/RandomFunctions.h"

#include "algebra/RandomSource.h"

namespace algebra {

std::int64_t randomIntValueExcluding(std::int64_t lo, std::int64_t hi, const std::vector<std::int64_t>&) {
    return randomSource().uniformInt(lo, hi);
}
std::string randomIntExcluding(std::int64_t lo, std::int64_t hi, const std::vector<std::int64_t>& excluded) {
    return std::to_string(randomIntValueExcluding(lo, hi, excluded));
}
std::pair<std::int64_t, std::int64_t> randomIntPairValuesExcluding(std::int64_t lo1, std::int64_t hi1,
                                                                   const std::vector<std::int64_t>&,
                                                                   std::int64_t lo2, std::int64_t hi2,
                                                                   const std::vector<std::int64_t>&, bool,
                                                                   bool) {
    const std::int64_t x = randomSource().uniformInt(lo1, hi1);
    return {x, randomSource().uniformInt(lo2, hi2)};
}
std::pair<std::string, std::string> randomIntPairExcluding(std::int64_t lo1, std::int64_t hi1,
                                                           const std::vector<std::int64_t>& excluded1,
                                                           std::int64_t lo2, std::int64_t hi2,
                                                           const std::vector<std::int64_t>& excluded2,
                                                           bool coprime, bool distinct) {
    const auto [x, y] =
        randomIntPairValuesExcluding(lo1, hi1, excluded1, lo2, hi2, excluded2, coprime, distinct);
    return {std::to_string(x), std::to_string(y)};
}

} // namespace algebra
