#pragma once

// What the solver targets share: colours and exact coefficients drawn from the fuzzer's bytes, and
// the check that a worked solution is complete.

#include "FuzzSupport.h"

#include "algebra/Rational.h"
#include "algebra/Vocabulary.h"
#include "display/Items.h"

#include <string>
#include <vector>

namespace fuzz {

inline algebra::Color colour(ByteReader& in) {
    return static_cast<algebra::Color>(in.byte() % (static_cast<int>(algebra::Color::magenta) + 1));
}

// Mostly a small whole number, sometimes one near the ends of the 64-bit range; over 1, a small
// denominator (0 and negative ones included), any denominator or 0.
inline algebra::Rational smallCoefficient(ByteReader& in) {
    const std::uint8_t choice = in.byte();
    const std::int64_t numerator =
        choice < 200 ? static_cast<std::int64_t>(in.byte() % 41) - 20 : in.interestingInt64();
    switch (in.byte() % 8) {
    case 0:
        return algebra::Rational(numerator, in.interestingInt64(), colour(in), colour(in), colour(in));
    case 1:
        return algebra::Rational(numerator, 0);
    case 2:
        return algebra::Rational(numerator, static_cast<std::int64_t>(in.byte() % 21) - 10);
    default:
        return algebra::Rational(numerator, 1, colour(in));
    }
}

// At least one step (none may do for steps shown inside another derivation), a title list with a
// title for every step, every line with a row, and the parameters expected.
inline void checkWorkedSolution(const display::StepData& solution, const std::vector<std::string>& parameters,
                                bool mayBeEmpty = false) {
    FUZZ_CHECK(mayBeEmpty || !solution.detailSteps.empty());
    FUZZ_CHECK(solution.detailSteps.size() == solution.detailComments.size());
    for (std::size_t i = 0; i < solution.detailSteps.size(); ++i) {
        FUZZ_CHECK(!solution.detailSteps[i].empty());
        FUZZ_CHECK(!solution.detailComments[i].empty());
        for (const auto& line : solution.detailSteps[i]) {
            FUZZ_CHECK(!line.empty());
        }
    }
    FUZZ_CHECK(solution.detailParameters == parameters);
}

} // namespace fuzz
