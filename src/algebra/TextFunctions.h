#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// Small text and number helpers of the number-teaching parts. A "character" is one
// user-perceived character of UTF-8 text (a base character with its combining marks, variation
// selectors, emoji modifiers and joined sequences).
namespace algebra {

// Zero has the same sign as every number.
bool haveSameSign(std::int64_t a, std::int64_t b);
// c repeated m times, then s, then d repeated k times. Negative counts count as 0.
std::string paddedBothSides(std::string_view s, std::int64_t m, std::string_view c, std::int64_t k,
                            std::string_view d);
std::string paddedLeft(std::string_view s, std::int64_t n, std::string_view c);
std::string paddedRight(std::string_view s, std::int64_t n, std::string_view c);
// b.size() − a.size() copies of p, then a, when b is longer; otherwise a.
std::vector<std::string> leftPaddedList(const std::vector<std::string>& a, const std::vector<std::string>& b,
                                        const std::string& p);
// Each character of s as a text of its own.
std::vector<std::string> characterTexts(std::string_view s);
// 10^n for 0 ≤ n ≤ 18; other n throw (std::invalid_argument below 0, OverflowError above 18).
std::int64_t powerOfTen(std::int64_t n);
// "1" followed by n zeros; n < 0 throws std::invalid_argument.
std::string powerOfTenText(std::int64_t n);
// (characters of s1, characters of s2, the larger of the two).
std::tuple<std::int64_t, std::int64_t, std::int64_t> textLengths(std::string_view s1, std::string_view s2);
bool hasSingleNonZeroDigit(std::string_view s);
bool isZeroText(std::string_view s);
bool isPowerOfTenText(std::string_view s);
// "one", "ten", "hundred", "thousand", "ten thousand", "hundred thousand", "million",
// "ten million" for k = 0…7 ("s" appended when plural); "...?" for any other k.
std::string placeValueWord(std::int64_t k, bool plural);
// The digit of an ASCII or superscript digit given as its upper-case hexadecimal code point
// ("32" → 2, "B2" → 2, "2074" → 4); 0 for any other text.
std::int64_t digitValue(std::string_view ofCodePoint);

} // namespace algebra
