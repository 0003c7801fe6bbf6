// The text-to-number paths of the algebra, each against a reference written here from its
// documented grammar rather than from its code: decimal numerals to Rational, code points to
// digit values, the number-text predicates and the raw values of the enumerations.

#include "FuzzSupport.h"

#include "algebra/Enumerations.h"
#include "algebra/Rational.h"
#include "algebra/TextFunctions.h"
#include "algebra/Vocabulary.h"

#include <optional>
#include <utility>

namespace {

using Fraction = std::pair<std::int64_t, std::int64_t>;

// [+-]? digits with at most one "." and at least one digit; the fraction's trailing zeros do not
// count; at most 18 decimals and a numerator within int64; anything else is 0/1.
Fraction referenceDecimal(std::string_view text) {
    constexpr Fraction nothing{0, 1};
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    auto allDigits = [](std::string_view part) {
        return part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!allDigits(whole) || !allDigits(fraction) || whole.size() + fraction.size() == 0) {
        return nothing;
    }
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.remove_suffix(1);
    }
    if (fraction.size() > 18) {
        return nothing;
    }
    // The magnitude in 128 bits, given up as soon as it passes 2^63.
    constexpr unsigned __int128 limit = static_cast<unsigned __int128>(1) << 63;
    unsigned __int128 magnitude = 0;
    for (std::string_view part : {whole, fraction}) {
        for (char digit : part) {
            magnitude = magnitude * 10 + static_cast<unsigned>(digit - '0');
            if (magnitude > limit) {
                return nothing;
            }
        }
    }
    if (magnitude == limit && !negative) {
        return nothing;
    }
    std::int64_t denominator = 1;
    for (std::size_t i = 0; i < fraction.size(); ++i) {
        denominator *= 10;
    }
    const auto numerator = negative ? static_cast<std::int64_t>(-static_cast<__int128>(magnitude))
                                    : static_cast<std::int64_t>(magnitude);
    return {numerator, denominator};
}

// The digit of an ASCII or superscript digit named by its upper-case hexadecimal code point,
// written without leading zeros; 0 for anything else.
std::int64_t referenceDigit(std::string_view text) {
    if (text.empty() || text.size() > 6 || text[0] == '0' ||
        text.find_first_not_of("0123456789ABCDEF") != std::string_view::npos) {
        return 0;
    }
    std::uint32_t codePoint = 0;
    for (char c : text) {
        codePoint = codePoint * 16 + static_cast<std::uint32_t>(c <= '9' ? c - '0' : c - 'A' + 10);
    }
    if (codePoint >= 0x30 && codePoint <= 0x39) {
        return codePoint - 0x30;
    }
    switch (codePoint) {
    case 0xB9:
        return 1;
    case 0xB2:
        return 2;
    case 0xB3:
        return 3;
    default:
        return codePoint == 0x2070 || (codePoint >= 0x2074 && codePoint <= 0x2079) ? codePoint - 0x2070 : 0;
    }
}

bool printableAscii(std::string_view text) {
    for (char c : text) {
        if (c < 0x20 || c > 0x7E) {
            return false;
        }
    }
    return true;
}

// A text that reads as a value writes back as the same text.
template <typename E> void checkRawValue(std::string_view text) {
    if (std::optional<E> value = algebra::fromRawValue<E>(text)) {
        FUZZ_CHECK(algebra::rawValue(*value) == text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const algebra::Rational value(text);
    FUZZ_CHECK((Fraction{value.numerator, value.denominator}) == referenceDecimal(text));

    FUZZ_CHECK(algebra::digitValue(text) == referenceDigit(text));

    FUZZ_CHECK(algebra::isZeroText(text) == (text == "0"));
    if (printableAscii(text)) {
        const bool powerOfTen =
            text.starts_with('1') && text.substr(1).find_first_not_of('0') == std::string_view::npos;
        FUZZ_CHECK(algebra::isPowerOfTenText(text) == powerOfTen);
        std::size_t nonZero = 0;
        for (char c : text) {
            nonZero += c != '0';
        }
        FUZZ_CHECK(algebra::hasSingleNonZeroDigit(text) == (nonZero == 1));
        const auto [first, second, larger] = algebra::textLengths(text, text.substr(text.size() / 2));
        FUZZ_CHECK(first == static_cast<std::int64_t>(text.size()));
        FUZZ_CHECK(second == static_cast<std::int64_t>(text.size() - text.size() / 2));
        FUZZ_CHECK(larger == first);
    }

    checkRawValue<algebra::Color>(text);
    checkRawValue<algebra::Relation>(text);
    checkRawValue<algebra::Font>(text);
    checkRawValue<algebra::Method>(text);
    checkRawValue<algebra::Style>(text);
    checkRawValue<algebra::Technique>(text);
    checkRawValue<algebra::Status>(text);
    checkRawValue<algebra::Quadratic_status>(text);
    checkRawValue<algebra::Quadratic_method>(text);
    return 0;
}
