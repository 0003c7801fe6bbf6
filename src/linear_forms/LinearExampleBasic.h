#pragma once

#include "linear_forms/ExampleFrame.h"

#include <cstdint>
#include <string>

namespace linear_forms {

// A random practice equation or inequality with whole-number coefficients (or a unit fraction of
// x), drawn through algebra::randomSource(). Levels 0 and 1: one operation on x, on the left or the
// right of the relation; levels 2 and 3: a coefficient of x and a constant on that side; every
// other level (negative ones included): x and a constant on both sides, never cancelling. The
// relation text is written between the sides as given; the template keeps "?". The display text
// has no fraction spans.
Example linearExampleBasic(std::int64_t level, const std::string& relation);

} // namespace linear_forms
