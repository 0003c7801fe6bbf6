#include "algebra/RandomFunctions.h"

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>

#include "algebra/Checked.h"
#include "algebra/RandomSource.h"

namespace algebra {

namespace {

using Excluded = std::set<std::int64_t>;

WideInt rangeSize(std::int64_t lo, std::int64_t hi) {
    return static_cast<WideInt>(hi) - lo + 1;
}

void requireRange(std::int64_t lo, std::int64_t hi) {
    if (lo > hi)
        throw std::invalid_argument("a random range needs lo ≤ hi");
}

// Whether lo…hi holds a value that is not excluded.
bool hasFreeValue(std::int64_t lo, std::int64_t hi, const Excluded& excluded) {
    const auto first = excluded.lower_bound(lo);
    const auto last = excluded.upper_bound(hi);
    return static_cast<WideInt>(std::distance(first, last)) < rangeSize(lo, hi);
}

// The acceptance test of a pair. With zeroIsCoprime (the text form) a pair holding a zero passes
// the coprime test; otherwise only gcd(x, y) = 1 passes.
struct PairRules {
    const Excluded& excluded1;
    const Excluded& excluded2;
    bool coprime;
    bool distinct;
    bool zeroIsCoprime;

    bool coprimeOk(std::int64_t x, std::int64_t y) const {
        if (!coprime)
            return true;
        if (zeroIsCoprime && (x == 0 || y == 0))
            return true;
        // Wide, so that the smallest int64 (which has no 64-bit absolute value) is tested too.
        return wideGcd(x, y) == 1;
    }

    bool accepts(std::int64_t x, std::int64_t y) const {
        if (excluded1.count(x) != 0 || excluded2.count(y) != 0)
            return false;
        if (!coprimeOk(x, y))
            return false;
        return !(distinct && x == y);
    }
};

// Searches for one acceptable pair, scanning the smaller range on the outside. For a fixed
// non-zero outer value a coprime partner turns up within a few steps of any run of consecutive
// integers, so the scan is short unless the ranges are small; a generous budget keeps it bounded
// in any case (past it, the request is taken to be satisfiable).
bool hasAcceptablePair(std::int64_t lo1, std::int64_t hi1, std::int64_t lo2, std::int64_t hi2,
                       const PairRules& rules) {
    const bool firstOutside = rangeSize(lo1, hi1) <= rangeSize(lo2, hi2);
    const std::int64_t outerLo = firstOutside ? lo1 : lo2;
    const std::int64_t outerHi = firstOutside ? hi1 : hi2;
    const std::int64_t innerLo = firstOutside ? lo2 : lo1;
    const std::int64_t innerHi = firstOutside ? hi2 : hi1;
    const auto accepts = [&](std::int64_t outer, std::int64_t inner) {
        return firstOutside ? rules.accepts(outer, inner) : rules.accepts(inner, outer);
    };
    long budget = 20'000'000;
    for (std::int64_t a = outerLo;; ++a) {
        if (rules.coprime && !rules.zeroIsCoprime && a == 0) {
            // Only ±1 is coprime to 0.
            for (std::int64_t b : {std::int64_t{-1}, std::int64_t{1}}) {
                if (b >= innerLo && b <= innerHi && accepts(a, b))
                    return true;
            }
        } else {
            for (std::int64_t b = innerLo;; ++b) {
                if (accepts(a, b))
                    return true;
                if (--budget == 0)
                    return true;
                if (b == innerHi)
                    break;
            }
        }
        if (--budget == 0)
            return true;
        if (a == outerHi)
            break;
    }
    return false;
}

std::pair<std::int64_t, std::int64_t> drawPair(std::int64_t lo1, std::int64_t hi1, std::int64_t lo2,
                                               std::int64_t hi2, const PairRules& rules) {
    requireRange(lo1, hi1);
    requireRange(lo2, hi2);
    if (!hasAcceptablePair(lo1, hi1, lo2, hi2, rules)) {
        throw std::invalid_argument("no pair in these ranges passes the exclusions and tests");
    }
    while (true) {
        const std::int64_t x = randomSource().uniformInt(lo1, hi1);
        const std::int64_t y = randomSource().uniformInt(lo2, hi2);
        if (rules.accepts(x, y))
            return {x, y};
    }
}

} // namespace

std::int64_t randomIntValueExcluding(std::int64_t lo, std::int64_t hi,
                                     const std::vector<std::int64_t>& excluded) {
    requireRange(lo, hi);
    const Excluded excludedSet(excluded.begin(), excluded.end());
    if (!hasFreeValue(lo, hi, excludedSet)) {
        throw std::invalid_argument("every value of the range is excluded");
    }
    std::int64_t r = randomSource().uniformInt(lo, hi);
    while (excludedSet.count(r) != 0)
        r = randomSource().uniformInt(lo, hi);
    return r;
}

std::string randomIntExcluding(std::int64_t lo, std::int64_t hi, const std::vector<std::int64_t>& excluded) {
    return std::to_string(randomIntValueExcluding(lo, hi, excluded));
}

std::pair<std::int64_t, std::int64_t> randomIntPairValuesExcluding(std::int64_t lo1, std::int64_t hi1,
                                                                   const std::vector<std::int64_t>& excluded1,
                                                                   std::int64_t lo2, std::int64_t hi2,
                                                                   const std::vector<std::int64_t>& excluded2,
                                                                   bool coprime, bool distinct) {
    const Excluded set1(excluded1.begin(), excluded1.end());
    const Excluded set2(excluded2.begin(), excluded2.end());
    return drawPair(lo1, hi1, lo2, hi2, PairRules{set1, set2, coprime, distinct, false});
}

std::pair<std::string, std::string> randomIntPairExcluding(std::int64_t lo1, std::int64_t hi1,
                                                           const std::vector<std::int64_t>& excluded1,
                                                           std::int64_t lo2, std::int64_t hi2,
                                                           const std::vector<std::int64_t>& excluded2,
                                                           bool coprime, bool distinct) {
    const Excluded set1(excluded1.begin(), excluded1.end());
    const Excluded set2(excluded2.begin(), excluded2.end());
    const auto [x, y] = drawPair(lo1, hi1, lo2, hi2, PairRules{set1, set2, coprime, distinct, true});
    return {std::to_string(x), std::to_string(y)};
}

} // namespace algebra
