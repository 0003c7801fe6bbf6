/*
 * Splits UTF-8 text into user-perceived characters and builds padded strings, powers of ten and
 * place-value words. decode reads one code point at a time. characters groups code points into
 * characters by absorbing combining code points, joiner sequences, flag pairs and CRLF.
 * characterTexts, textLengths and hasSingleNonZeroDigit all count through that grouping, so their
 * lengths are in characters rather than bytes. The padding helpers repeat a string count times,
 * and a count of zero or less adds nothing.
 */
#include "algebra/TextFunctions.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "algebra/Checked.h"

namespace algebra {

namespace {

// One code point decoded from UTF-8; a malformed byte counts as one code point of its own.
std::pair<char32_t, std::size_t> decode(std::string_view s, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    // The high bits of the lead byte give the UTF-8 sequence length: 0xxxxxxx is 1, 110xxxxx is 2,
    // 1110xxxx is 3 and 11110xxx is 4. A continuation byte or any other lead gets no length.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    // A sequence cut off by the end of the text falls back to the single lead byte.
    if (length == 0 || at + length > s.size())
        return {lead, 1};
    char32_t cp = length == 1   ? lead
                  : length == 2 ? (lead & 0x1F)
                  : length == 3 ? (lead & 0x0F)
                                : (lead & 0x07);
    for (std::size_t i = 1; i < length; ++i) {
        // Each following byte must have the form 10xxxxxx, and its low six bits are appended to
        // the code point.
        if ((byte(at + i) & 0xC0) != 0x80)
            return {lead, 1};
        cp = (cp << 6) | (byte(at + i) & 0x3F);
    }
    return {cp, length};
}

bool in(char32_t cp, char32_t lo, char32_t hi) {
    return cp >= lo && cp <= hi;
}

// Code points that never start a character of their own: combining marks, variation selectors,
// emoji skin tones, tag characters, the zero-width joiner and the enclosing keycap.
bool extendsCharacter(char32_t cp) {
    return in(cp, 0x0300, 0x036F) || in(cp, 0x1AB0, 0x1AFF) || in(cp, 0x1DC0, 0x1DFF) ||
           in(cp, 0x20D0, 0x20FF) || in(cp, 0xFE20, 0xFE2F) || in(cp, 0xFE00, 0xFE0F) ||
           in(cp, 0xE0100, 0xE01EF) || in(cp, 0x1F3FB, 0x1F3FF) || in(cp, 0xE0020, 0xE007F) || cp == 0x200D;
}

bool isRegionalIndicator(char32_t cp) {
    return in(cp, 0x1F1E6, 0x1F1FF);
}

// The user-perceived characters of s, each as its bytes.
std::vector<std::string_view> characters(std::string_view s) {
    std::vector<std::string_view> result;
    std::size_t at = 0;
    while (at < s.size()) {
        const std::size_t start = at;
        auto [cp, length] = decode(s, at);
        at += length;
        bool joined = false; // the previous code point was a zero-width joiner
        std::size_t regionalCount = isRegionalIndicator(cp) ? 1 : 0;
        // A CR directly followed by LF counts as one character.
        if (cp == U'\r' && at < s.size() && s[at] == '\n')
            ++at;
        while (at < s.size()) {
            const auto [next, nextLength] = decode(s, at);
            // A regional indicator absorbs at most one more, so four in a row give two characters
            // of two code points each.
            const bool pairsFlag = regionalCount == 1 && isRegionalIndicator(next);
            if (!joined && !extendsCharacter(next) && !pairsFlag)
                break;
            if (pairsFlag)
                regionalCount = 2;
            // After a joiner the next code point is absorbed whatever it is, so a joiner between
            // two emoji keeps them in one character.
            joined = next == 0x200D;
            at += nextLength;
        }
        result.push_back(s.substr(start, at - start));
    }
    return result;
}

std::string repeated(std::string_view c, std::int64_t count) {
    std::string result;
    for (std::int64_t i = 0; i < count; ++i)
        result += c;
    return result;
}

} // namespace

bool haveSameSign(std::int64_t a, std::int64_t b) {
    // Zero counts as sharing a sign with anything: (0, −3) and (0, 5) are both true.
    return (a <= 0 && b <= 0) || (a >= 0 && b >= 0);
}

std::string paddedBothSides(std::string_view s, std::int64_t m, std::string_view c, std::int64_t k,
                            std::string_view d) {
    return repeated(c, m) + std::string(s) + repeated(d, k);
}

std::string paddedLeft(std::string_view s, std::int64_t n, std::string_view c) {
    return repeated(c, n) + std::string(s);
}

std::string paddedRight(std::string_view s, std::int64_t n, std::string_view c) {
    return std::string(s) + repeated(c, n);
}

std::vector<std::string> leftPaddedList(const std::vector<std::string>& a, const std::vector<std::string>& b,
                                        const std::string& p) {
    // When a is already at least as long as b, it is returned unchanged. Otherwise p fills the
    // front: a of 2 and b of 5 give p, p, p, a[0], a[1].
    if (b.size() <= a.size())
        return a;
    std::vector<std::string> result(b.size() - a.size(), p);
    result.insert(result.end(), a.begin(), a.end());
    return result;
}

std::vector<std::string> characterTexts(std::string_view s) {
    std::vector<std::string> result;
    for (std::string_view character : characters(s))
        result.emplace_back(character);
    return result;
}

std::int64_t powerOfTen(std::int64_t n) {
    if (n < 0)
        throw std::invalid_argument("powerOfTen needs n ≥ 0");
    std::int64_t result = 1;
    for (std::int64_t i = 0; i < n; ++i)
        result = checkedMul(result, 10);
    return result;
}

std::string powerOfTenText(std::int64_t n) {
    if (n < 0)
        throw std::invalid_argument("powerOfTenText needs n ≥ 0");
    // Built as text, so there is no size limit: 3 gives "1000".
    return "1" + std::string(static_cast<std::size_t>(n), '0');
}

std::tuple<std::int64_t, std::int64_t, std::int64_t> textLengths(std::string_view s1, std::string_view s2) {
    const auto n1 = static_cast<std::int64_t>(characters(s1).size());
    const auto n2 = static_cast<std::int64_t>(characters(s2).size());
    return {n1, n2, std::max(n1, n2)};
}

bool hasSingleNonZeroDigit(std::string_view s) {
    std::string rest(s);
    // Only the '0' bytes are removed, and the rest is counted as characters. "3000" leaves "3" and
    // passes, "120" leaves "12" and fails, and "000" leaves nothing and fails.
    rest.erase(std::remove(rest.begin(), rest.end(), '0'), rest.end());
    return characters(rest).size() == 1;
}

bool isZeroText(std::string_view s) {
    return s == "0";
}

bool isPowerOfTenText(std::string_view s) {
    // Example: "100" passes, while "200" has one non-zero digit but fails the leading-1 test.
    return hasSingleNonZeroDigit(s) && s.starts_with("1");
}

std::string placeValueWord(std::int64_t k, bool plural) {
    static constexpr std::array<std::string_view, 8> words{
        "one", "ten", "hundred", "thousand", "ten thousand", "hundred thousand", "million", "ten million"};
    // Outside 0…7 the word is a placeholder.
    if (k < 0 || k >= static_cast<std::int64_t>(words.size()))
        return "...?";
    std::string word(words[static_cast<std::size_t>(k)]);
    if (plural)
        word += "s";
    return word;
}

std::int64_t digitValue(std::string_view ofCodePoint) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> codePoints{{
        {"2070", "30"},
        {"B9", "31"},
        {"B2", "32"},
        {"B3", "33"},
        {"2074", "34"},
        {"2075", "35"},
        {"2076", "36"},
        {"2077", "37"},
        {"2078", "38"},
        {"2079", "39"},
    }};
    for (std::size_t value = 0; value < codePoints.size(); ++value) {
        // Either column of an entry matches, and the entry's index is the digit value. Text that
        // matches no entry gives 0.
        if (ofCodePoint == codePoints[value].first || ofCodePoint == codePoints[value].second) {
            return static_cast<std::int64_t>(value);
        }
    }
    return 0;
}

} // namespace algebra
