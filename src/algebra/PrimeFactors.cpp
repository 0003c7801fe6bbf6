#include "algebra/PrimeFactors.h"

namespace algebra {

std::optional<PrimeFactorisation> primeFactors(std::int64_t) {
    return std::nullopt;
}
std::optional<PrimeFactorCounts> primeFactorCounts(std::int64_t, std::int64_t) {
    return std::nullopt;
}
std::vector<PrimeTreeRow> primeTreePairs(std::int64_t, const PrimeFactorisation&, bool) {
    return {};
}

} // namespace algebra
