#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Random practice trinomials by level, and the empty option list of the practice pads.
namespace model {

// 1 followed by the 25 primes below 100; the practice levels draw from the first nine.
struct kPrime {
    static const std::array<std::int64_t, 26>& primes();
};

// A practice example: the text shown to the learner (one line, plain: the pad gives it its attributes) and
// the pad's entry row [[[A, B, C, marker]]], A B C being the coefficients in the order written and the
// marker "➘" (descending powers) or "➚" (ascending).
struct PracticeExample {
    std::vector<std::string> text;
    std::vector<std::vector<std::vector<std::string>>> entry;
};

// Draws one trinomial through the current random source (algebra::randomSource()). monic false:
// levels 0 to 4 for the product-sum and guess-and-check practice; monic true: levels 0 to 2 for
// inspection, whose bracket left after the common factor always has the leading coefficient 1.
// Levels beyond the offered ones (or below 0) draw as the highest level.
PracticeExample randomTrinomial(std::int64_t level, bool monic);

// No options for the practice pads.
std::vector<std::vector<std::string>> noFlushOptions();

} // namespace model
