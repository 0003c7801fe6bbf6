#include "algebra/PrimeFactors.h"

#include <stdexcept>

#include "algebra/Checked.h"

namespace algebra {

namespace {

// Trial division by every d in turn; once d² passes what is left, what is left is prime, which
// gives the same list as dividing on up to it.
template <typename OnPrime> bool factorise(std::int64_t n, OnPrime onPrime) {
    if (n < 2)
        return false;
    std::int64_t m = n;
    for (std::int64_t d = 2; m != 1; ++d) {
        if (d > m / d) {
            onPrime(m, 1);
            break;
        }
        if (m % d != 0)
            continue;
        std::int64_t e = 0;
        while (m % d == 0) {
            ++e;
            m /= d;
        }
        onPrime(d, e);
    }
    return true;
}

} // namespace

std::optional<PrimeFactorisation> primeFactors(std::int64_t n) {
    PrimeFactorisation result;
    if (!factorise(n, [&result](std::int64_t p, std::int64_t e) { result.emplace_back(p, e); })) {
        return std::nullopt;
    }
    return result;
}

std::optional<PrimeFactorCounts> primeFactorCounts(std::int64_t n, std::int64_t power) {
    if (power == 0)
        throw std::invalid_argument("primeFactorCounts needs a power other than 0");
    PrimeFactorisation factors;
    std::int64_t distinct = 0;
    std::int64_t atLeast = 0;
    std::int64_t multiples = 0;
    const bool found = factorise(n, [&](std::int64_t p, std::int64_t e) {
        factors.emplace_back(p, e);
        ++distinct;
        if (e >= power)
            ++atLeast;
        if (e % power == 0)
            ++multiples;
    });
    if (!found)
        return std::nullopt;
    return PrimeFactorCounts{factors, distinct, atLeast, multiples};
}

std::vector<PrimeTreeRow> primeTreePairs(std::int64_t n, const PrimeFactorisation& factors, bool coloured) {
    std::vector<PrimeTreeRow> rows{{{1, Color::clear}, {n, Color::black}}};
    std::int64_t m = n;
    bool red = true;
    for (const auto& [p, e] : factors) {
        const Color colour = !coloured ? Color::black : red ? Color::red : Color::blue;
        for (std::int64_t i = 0; i < e; ++i) {
            m = checkedDiv(m, p);
            rows.push_back({{p, colour}, {m, Color::black}});
        }
        red = !red;
    }
    // The final quotient is the last prime itself: it takes that prime's colour, and the row
    // whose remainder is 1 goes.
    if (rows.size() >= 2) {
        rows[rows.size() - 2].second.second = rows.back().first.second;
        rows.pop_back();
    }
    return rows;
}

} // namespace algebra
