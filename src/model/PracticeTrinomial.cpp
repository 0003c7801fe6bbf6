/*
 * Draws random practice trinomials by level from the shared random source. The low levels build a
 * monic x² + (q + s)x + qs from two signed integers. The higher non-monic levels multiply out
 * brackets and redraw until the coefficients share no factor. The top levels scale by a common
 * factor in 1…5 and may present the trinomial in ascending order. Both the displayed text and the
 * entry row come from the same final coefficients.
 */
#include "model/PracticeTrinomial.h"

#include "algebra/Integers.h"
#include "algebra/RandomSource.h"

#include <cstdlib>

namespace model {

namespace {

// +1 when the drawn Boolean is true, −1 otherwise.
std::int64_t randomSign(algebra::RandomSource& random) {
    return random.uniformBool() ? 1 : -1;
}

std::int64_t randomInt(algebra::RandomSource& random, std::int64_t lo, std::int64_t hi) {
    return random.uniformInt(lo, hi);
}

// A magnitude drawn first, then its sign.
std::int64_t signedInt(algebra::RandomSource& random, std::int64_t lo, std::int64_t hi) {
    const std::int64_t magnitude = randomInt(random, lo, hi);
    // With lo ≥ 1, as in every call here, the result is never zero.
    return magnitude * randomSign(random);
}

// A prime of the table drawn by its index, then its sign.
std::int64_t signedPrime(algebra::RandomSource& random, std::int64_t lo, std::int64_t hi) {
    // The index must lie in 0…25; index 0 holds 1, so signedPrime(random, 0, 8) can return ±1.
    const std::int64_t prime = kPrime::primes()[static_cast<std::size_t>(randomInt(random, lo, hi))];
    return prime * randomSign(random);
}

struct Coefficients {
    std::int64_t a = 0, b = 0, c = 0;
};

bool isPrimitive(const Coefficients& k) {
    return algebra::gcd(algebra::gcd(k.a, k.b), k.c) == 1;
}

// (px + q)(rx + s) with p, r in 1…6 and q, s in ±(1…6), drawn until the coefficients have no common
// factor.
Coefficients primitiveProduct(algebra::RandomSource& random) {
    for (;;) {
        const std::int64_t p = randomInt(random, 1, 6);
        const std::int64_t r = randomInt(random, 1, 6);
        const std::int64_t q = signedInt(random, 1, 6);
        const std::int64_t s = signedInt(random, 1, 6);
        // Example: p = 2, r = 3, q = 1, s = −2 gives a = 6, b = 3 − 4 = −1, c = −2, kept; p = r =
        // q = s = 2 gives 4, 8, 4, rejected.
        const Coefficients k{p * r, r * q + p * s, q * s};
        if (isPrimitive(k))
            return k;
    }
}

std::string text(std::int64_t value) {
    return std::to_string(value);
}

std::string signText(std::int64_t value) {
    return value >= 0 ? " + " : " - ";
}

// The magnitude of a coefficient of x or x², nothing for 1.
std::string coefficientText(std::int64_t value) {
    // Used for b and for the x² coefficient of the ascending form, where ±1 prints only the sign
    // given by signText.
    return std::llabs(value) == 1 ? "" : text(std::llabs(value));
}

std::string displayText(const Coefficients& k, bool descending) {
    const std::string middle = k.b != 0 ? signText(k.b) + coefficientText(k.b) + "x" : "";
    if (descending) {
        const std::string leading = k.a == 1 ? "" : k.a == -1 ? "-" : text(k.a);
        return leading + "x²" + middle + signText(k.c) + text(std::llabs(k.c));
    }
    // Ascending form: {5, −3, −2} prints "5 - 3x - 2x²"; a is printed without its sign because
    // reversal makes it −c with c < 0.
    return text(std::llabs(k.a)) + middle + signText(k.c) + coefficientText(k.c) + "x²";
}

} // namespace

const std::array<std::int64_t, 26>& kPrime::primes() {
    static const std::array<std::int64_t, 26> table{1,  2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37,
                                                    41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97};
    return table;
}

PracticeExample randomTrinomial(std::int64_t level, bool monic) {
    algebra::RandomSource& random = algebra::randomSource();
    const auto& primes = kPrime::primes();
    Coefficients k;
    bool mayReverse = false;
    if (level == 0) {
        const std::int64_t q = randomSign(random);
        const std::int64_t i = randomInt(random, 0, 8);
        // Level 0: q is ±1 and s is ± one of the first nine table values (1 to 19); q = −1, s = 7
        // gives x² + 6x − 7.
        const std::int64_t s = randomSign(random) * primes[static_cast<std::size_t>(i)];
        k = {1, q + s, q * s};
    } else if (level == 1) {
        const std::int64_t q = signedInt(random, 2, 6);
        const std::int64_t s = signedInt(random, 2, 6);
        k = {1, q + s, q * s};
    } else if (!monic && level == 2) {
        do {
            // Level 2: r is a prime from 2 to 19, q is ±1 and s is ± a table value; r = 3, q = 1,
            // s = 3 gives {3, 6, 3}, which is redrawn.
            const std::int64_t r = primes[static_cast<std::size_t>(randomInt(random, 1, 8))];
            const std::int64_t q = randomSign(random);
            const std::int64_t s = signedPrime(random, 0, 8);
            k = {r, r * q + s, q * s};
        } while (!isPrimitive(k));
    } else if (!monic && level == 3) {
        k = primitiveProduct(random);
    } else if (!monic) {
        k = primitiveProduct(random);
        const std::int64_t factor = randomInt(random, 1, 5);
        k = {k.a * factor, k.b * factor, k.c * factor};
        mayReverse = true;
    } else {
        const std::int64_t q = signedInt(random, 1, 6);
        const std::int64_t s = signedInt(random, 1, 6);
        const std::int64_t factor = randomInt(random, 1, 5);
        k = {factor, factor * (q + s), factor * q * s};
        mayReverse = true;
    }

    bool descending = true;
    // Presented from the constant up, negated, so that the first coefficient is positive.
    if (mayReverse && random.uniformBool() && k.c < 0) {
        k = {-k.c, -k.b, -k.a};
        descending = false;
    }
    PracticeExample example;
    example.text.emplace_back(displayText(k, descending));
    // The coefficients appear in written order, so after reversal A is the constant term.
    example.entry = {{{text(k.a), text(k.b), text(k.c), descending ? "➘" : "➚"}}};
    return example;
}

std::vector<std::vector<std::string>> noFlushOptions() {
    return {};
}

} // namespace model
