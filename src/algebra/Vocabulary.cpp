/*
 * Converts the colour, relation and font enumerations to and from their raw strings through
 * constexpr pair tables handed to the shared nameOf and lookUp helpers. It also gives Tag its
 * integer raw value, turns relations around, and packs pad indices into view tags and back, with
 * each step going through the checked helpers. The remaining helper maps single ASCII digits to
 * superscripts. The text tables and the Tag list are the only record of which cases have raw
 * values, so a new enumerator needs an entry in the matching one.
 */
#include "algebra/Vocabulary.h"

#include "algebra/RawValueTable.h"

#include "algebra/Checked.h"

#include <array>
#include <utility>

namespace algebra {

namespace {

using detail::lookUp;
using detail::nameOf;

// One pair per Color case; adding a case needs a row here with the array size raised to match.
constexpr std::array<std::pair<Color, std::string_view>, 13> colorNames{{
    {Color::invisible, "invisible"},
    {Color::white, "white"},
    {Color::clear, "clear"},
    {Color::black, "black"},
    {Color::light_gray, "light gray"},
    {Color::gray, "gray"},
    {Color::dark_gray, "dark gray"},
    {Color::red, "red"},
    {Color::blue, "blue"},
    {Color::green, "green"},
    {Color::cyan, "cyan"},
    {Color::brown, "brown"},
    {Color::magenta, "magenta"},
}};

// The last two symbols are multi-byte UTF-8, so fromRawValue matches them only as those exact
// bytes.
constexpr std::array<std::pair<Relation, std::string_view>, 5> relationNames{{
    {Relation::equal_to, "="},
    {Relation::less_than, "<"},
    {Relation::greater_than, ">"},
    {Relation::less_than_or_equal_to, "≤"},
    {Relation::greater_than_or_equal_to, "≥"},
}};

constexpr std::array<std::pair<Font, std::string_view>, 3> fontNames{{
    {Font::system, "system"},
    {Font::monospaced_system, "monospaced system"},
    {Font::monospaced_digit_system, "monospaced_digit_system"},
}};

} // namespace

std::string rawValue(Color color) {
    return nameOf(colorNames, color);
}

template <> std::optional<Color> fromRawValue<Color>(std::string_view raw) {
    return lookUp(colorNames, raw);
}

std::string rawValue(Relation relation) {
    return nameOf(relationNames, relation);
}

template <> std::optional<Relation> fromRawValue<Relation>(std::string_view raw) {
    return lookUp(relationNames, raw);
}

// equal_to leaves the switch and reaches the final return, so each case has a result; for example
// a < b read from the other side is b > a.
Relation flipped(Relation relation) {
    switch (relation) {
    case Relation::less_than:
        return Relation::greater_than;
    case Relation::greater_than:
        return Relation::less_than;
    case Relation::less_than_or_equal_to:
        return Relation::greater_than_or_equal_to;
    case Relation::greater_than_or_equal_to:
        return Relation::less_than_or_equal_to;
    case Relation::equal_to:
        break;
    }
    return Relation::equal_to;
}

// Strict and non-strict relations trade places: not (a < b) is a ≥ b, and not (a ≤ b) is a > b.
Relation negated(Relation relation) {
    switch (relation) {
    case Relation::less_than:
        return Relation::greater_than_or_equal_to;
    case Relation::greater_than:
        return Relation::less_than_or_equal_to;
    case Relation::less_than_or_equal_to:
        return Relation::greater_than;
    case Relation::greater_than_or_equal_to:
        return Relation::less_than;
    case Relation::equal_to:
        break;
    }
    return Relation::equal_to;
}

std::string rawValue(Font font) {
    return nameOf(fontNames, font);
}

template <> std::optional<Font> fromRawValue<Font>(std::string_view raw) {
    return lookUp(fontNames, raw);
}

std::int64_t rawValue(Tag tag) {
    return static_cast<std::int64_t>(tag);
}

// Only the listed bases convert back, so this list must name every Tag case; a full view tag such
// as 2206 gives nullopt.
template <> std::optional<Tag> fromRawValue<Tag>(std::int64_t raw) {
    for (Tag tag : {Tag::input, Tag::polynomial, Tag::fraction, Tag::multi_line, Tag::option, Tag::level,
                    Tag::example}) {
        if (rawValue(tag) == raw)
            return tag;
    }
    return std::nullopt;
}

std::int64_t viewTag(std::int64_t i, std::int64_t j, std::int64_t k, Tag tag) {
    // For i = 2, j = 3, k = 5 and Tag::fraction (2049): 8·2 + 3 = 19, 19·8 = 152, then 2049 + 152
    // + 5 = 2206.
    return checkedAdd(checkedAdd(rawValue(tag), checkedMul(8, checkedAdd(checkedMul(8, i), j))), k);
}

std::tuple<std::int64_t, std::int64_t, std::int64_t> viewTagIndices(std::int64_t viewTag, Tag tag) {
    // Tracing 2206 with Tag::fraction: q = 157, so 157 / 64 = 2, (157 % 64) / 8 = 29 / 8 = 3, and
    // 157 % 8 = 5. A tag below the base gives negative pieces because C++ division truncates
    // toward zero.
    const std::int64_t q = checkedSub(viewTag, rawValue(tag));
    return {q / 64, (q % 64) / 8, q % 8};
}

std::string superscriptDigit(std::string_view digit) {
    static constexpr std::array<std::string_view, 10> superscripts{"⁰", "¹", "²", "³", "⁴",
                                                                   "⁵", "⁶", "⁷", "⁸", "⁹"};
    // Only a one-byte text in '0'…'9' is accepted, so digit[0] − '0' is always an index from 0 to
    // 9.
    if (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9') {
        return std::string(superscripts[static_cast<std::size_t>(digit[0] - '0')]);
    }
    return "...";
}

} // namespace algebra
