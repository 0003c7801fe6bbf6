#include "pads/EntryRules.h"

#include <charconv>

namespace pads {

namespace {

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The text without its last code point (UTF-8 continuation bytes go with their lead byte).
std::string withoutLastCharacter(const std::string& text) {
    if (text.empty()) {
        return text;
    }
    std::size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return text.substr(0, end);
}

} // namespace

bool isDigitKey(const std::string& key) {
    return key.size() == 1 && key[0] >= '0' && key[0] <= '9';
}

std::optional<std::int64_t> tagAfter(const std::string& title, std::size_t prefixLength) {
    if (title.size() <= prefixLength) {
        return std::nullopt;
    }
    const char* first = title.data() + prefixLength;
    const char* last = title.data() + title.size();
    if (*first < '0' || *first > '9') {
        return std::nullopt; // tags are written without a sign
    }
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return value;
}

std::int64_t characterCount(const std::string& text) {
    std::int64_t count = 0;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

std::optional<std::string>
integerDigitRule(const std::string& text, const std::string& digit,
                 const std::function<std::optional<std::int64_t>()>& maximumEntryLength) {
    if (text == "0") {
        return digit;
    }
    if (text == "-0") {
        return "-" + digit;
    }
    const auto limit = maximumEntryLength();
    if (!limit) {
        return std::nullopt;
    }
    // The sign does not count: a negative value may hold one character more. Compared without
    // adding to the answer, so that no answer can overflow.
    const std::int64_t counted = characterCount(text) - (startsWith(text, "-") ? 1 : 0);
    if (counted < *limit) {
        return text + digit;
    }
    return std::nullopt;
}

std::optional<std::string> realDigitRule(const std::string& text, const std::string& digit,
                                         std::int64_t maximumEntryLength) {
    // Characters that do not count against the limit: the sign, the point and a leading zero.
    std::int64_t uncounted = 0;
    if (startsWith(text, "-")) {
        uncounted += 1;
        if (startsWith(text, "-0")) {
            uncounted += 1;
        }
        if (text == "-0") {
            return "-" + digit;
        }
    } else {
        if (startsWith(text, "0")) {
            uncounted += 1;
        }
        if (text == "0") {
            return digit;
        }
    }
    if (text.find('.') != std::string::npos) {
        uncounted += 1;
    }
    if (characterCount(text) - uncounted < maximumEntryLength) {
        return text + digit;
    }
    return std::nullopt;
}

std::optional<std::string> pointRule(const std::string& text) {
    if (text.find('.') != std::string::npos) {
        return std::nullopt;
    }
    return text + ".";
}

std::string deleteRule(const std::string& text) {
    const std::int64_t count = characterCount(text);
    std::string shorter;
    if (startsWith(text, "-")) {
        shorter = count == 2 ? std::string("-0") : withoutLastCharacter(text);
    } else {
        shorter = count == 1 ? std::string("0") : withoutLastCharacter(text);
    }
    // Only a text that the keys never make ("-" alone, or nothing) could come out empty.
    return shorter.empty() ? std::string("0") : shorter;
}

std::string signRule(const std::string& text) {
    return startsWith(text, "-") ? text.substr(1) : "-" + text;
}

std::string withoutNegativeZero(const std::string& text) {
    return text == "-0" ? std::string("0") : text;
}

} // namespace pads
