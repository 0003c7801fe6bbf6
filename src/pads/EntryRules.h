#pragma once

// The text rules of an entry value, shared by the integer and the real-number pad.
//
// An entry value is shown by a label and the label's text is the value itself: "0" (cleared),
// "-0", or an optional "-" followed by digits (and, on the real-number pad, at most one ".").
// Every rule takes the current text and answers the new one, or nothing when the key leaves the
// text as it is.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace pads {

// True for exactly one of the keys "0" to "9".
bool isDigitKey(const std::string& key);

// The decimal number that follows the first `prefixLength` bytes of a key title ("P1025" with 1,
// "P_option1028" with 8). Nothing when the rest is not a plain decimal number (digits only, no
// sign) or does not fit an int64.
std::optional<std::int64_t> tagAfter(const std::string& title, std::size_t prefixLength);

// Integer pad: a digit replaces "0" (and the zero of "-0"); otherwise it is appended while the
// value holds fewer than maximumEntryLength characters, a leading "-" not counted. The length is
// asked only when it decides, and an absent answer refuses the digit.
std::optional<std::string>
integerDigitRule(const std::string& text, const std::string& digit,
                 const std::function<std::optional<std::int64_t>()>& maximumEntryLength);

// Real-number pad: as the integer rule, but neither the sign, the decimal point nor a leading
// zero counts against the limit `maximumEntryLength`.
std::optional<std::string> realDigitRule(const std::string& text, const std::string& digit,
                                         std::int64_t maximumEntryLength);

// Real-number pad: "." is appended when the text holds none yet.
std::optional<std::string> pointRule(const std::string& text);

// "DEL": the last character goes, but a value never becomes empty: a one-character value becomes
// "0" and a two-character negative one "-0", so the sign survives.
std::string deleteRule(const std::string& text);

// "+/-": a leading "-" is removed, or one is put in front ("0" <-> "-0").
std::string signRule(const std::string& text);

// What a submission sends for a value that reads "-0".
std::string withoutNegativeZero(const std::string& text);

// The number of characters (code points) of a UTF-8 text.
std::int64_t characterCount(const std::string& text);

} // namespace pads
