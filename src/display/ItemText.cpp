#include "display/ItemText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace display {

std::string decimalText(std::int64_t value) {
    return std::to_string(value);
}

std::string magnitudeText(std::int64_t value) {
    std::uint64_t magnitude = static_cast<std::uint64_t>(value);
    if (value < 0) {
        magnitude = ~magnitude + 1; // two's complement magnitude, no signed negation
    }
    return std::to_string(magnitude);
}

std::string colorText(algebra::Color color) {
    return std::string(algebra::rawValue(color));
}

std::string decimalStyleText(double value, int significantDigits) {
    // std::to_chars with the general format and a precision is specified to match printf's "%.*g"
    // in the C locale, and never consults the process locale.
    std::array<char, 64> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, significantDigits);
    if (error != std::errc{}) {
        return "nan";
    }
    return std::string(buffer.data(), end);
}

} // namespace display
