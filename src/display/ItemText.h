#pragma once

#include "algebra/Vocabulary.h"

#include <cstdint>
#include <string>

namespace display {

// The texts that items carry for numbers and colours, written the same way by every builder.

// Decimal text of an integer, "-" before a negative one.
std::string decimalText(std::int64_t value);

// Decimal text of the absolute value of an integer; defined for every value, the most negative
// included (its magnitude is written without ever being negated as a signed number).
std::string magnitudeText(std::int64_t value);

// The raw string of a colour, as items carry it.
std::string colorText(algebra::Color color);

// A real number in the "%.8g" conversion of the C locale (or "%.<significantDigits>g"), whatever the
// process locale is: at most that many significant digits, no trailing zeros, exponent notation for
// very large or small values.
std::string decimalStyleText(double value, int significantDigits = 8);

} // namespace display
