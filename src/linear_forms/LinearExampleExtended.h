#pragma once

#include "linear_forms/ExampleFrame.h"

#include <cstdint>
#include <string>

namespace linear_forms {

// A random practice equation or inequality of the harder kinds, drawn through algebra::randomSource():
// level 0 brackets with whole numbers, level 1 decimals, level 2 proper fractions on both sides, every
// other level (negative ones included) a fraction times a bracket. The relation text is written
// between the sides as given; the template keeps "?" (the decimal templates end in " !"). Levels 0
// and 1 have no fraction spans; from level 2 on each fraction, and nothing else, is a fraction span.
Example linearExampleExtended(std::int64_t level, const std::string& relation);

// A numerator for a decimal over 10: 1…49 in size, never a multiple of 10, negative one time in
// four. Three draws: the tens (0…4), the units (1…9), the sign (one of -1, 1, 1, 1).
std::int64_t randomDecimalNumerator();

} // namespace linear_forms
