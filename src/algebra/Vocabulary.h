#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

// The presentation vocabulary that algebra values and display items share: colours, relations,
// font names, the view-tag bases of the entry pads, font metrics, layout constants and
// superscript digits. Colours travel inside display items as their raw strings.
namespace algebra {

// Turns a raw value back into an enumeration case; absent for any raw value that no case has.
// Specialised for every enumeration with raw values (here and in Enumerations.h).
template <typename E> std::optional<E> fromRawValue(std::string_view raw);
template <typename E> std::optional<E> fromRawValue(std::int64_t raw);

// Thirteen colours, in declaration order. Black is the default of every colour field.
// invisible differs from clear only where a reader tests for it by name.
enum class Color {
    invisible,
    white,
    clear,
    black,
    light_gray,
    gray,
    dark_gray,
    red,
    blue,
    green,
    cyan,
    brown,
    magenta,
};

// "invisible", "white", "clear", "black", "light gray", "gray", "dark gray", "red", "blue",
// "green", "cyan", "brown", "magenta" (note the blanks, not underscores).
std::string rawValue(Color color);
template <> std::optional<Color> fromRawValue<Color>(std::string_view raw);

enum class Relation {
    equal_to,
    less_than,
    greater_than,
    less_than_or_equal_to,
    greater_than_or_equal_to,
};

// "=", "<", ">", "≤", "≥".
std::string rawValue(Relation relation);
template <> std::optional<Relation> fromRawValue<Relation>(std::string_view raw);
// The relation that holds when the two sides are exchanged.
Relation flipped(Relation relation);
// The logical complement; equal_to stays equal_to (there is no case for inequality).
Relation negated(Relation relation);

// Font families of display items: "system", "monospaced system", "monospaced_digit_system".
enum class Font {
    system,
    monospaced_system,
    monospaced_digit_system,
};

std::string rawValue(Font font);
template <> std::optional<Font> fromRawValue<Font>(std::string_view raw);

// View-tag bases of the pads' elements, 1024 apart.
enum class Tag : std::int64_t {
    input = 1,
    polynomial = 1025,
    fraction = 2049,
    multi_line = 3073,
    option = 4097,
    level = 5121,
    example = 6145,
};

std::int64_t rawValue(Tag tag);
// Only the seven bases convert; a full view tag is decoded by viewTagIndices.
template <> std::optional<Tag> fromRawValue<Tag>(std::int64_t raw);

// base + 64·i + 8·j + k. Unique and invertible while 0 ≤ k < 8, 0 ≤ j < 8, 0 ≤ i < 16.
std::int64_t viewTag(std::int64_t i, std::int64_t j, std::int64_t k, Tag tag);
// The inverse of viewTag for a known base: (q / 64, (q mod 64) / 8, q mod 8), q = v − base.
std::tuple<std::int64_t, std::int64_t, std::int64_t> viewTagIndices(std::int64_t viewTag, Tag tag);

// The fonts of one base size, as the steps view measures them; built with designated initialisers.
struct Metric {
    double size = 0;
    double wholeCapHeight = 0;
    double wholeHalfCapHeight = 0;
    double wholeAscender = 0;
    double wholeLineHeight = 0;
    double wholeXHeight = 0;
    double wholeHalfXHeight = 0;
    double fracCapHeight = 0;
    double fracAscender = 0;
    double fracHeight = 0;
    double fracPointSize = 0;
    double barSpace = 0;
    double halfBarSpace = 0;
};

// Layout constants of the steps view and the screens.
struct kLayOut {
    static constexpr double stepAreaFraction = 0.85;   // step area, share of the usable height
    static constexpr double titleBandFraction = 0.05;  // title band, same measure
    static constexpr double navigatorFraction = 0.1;   // navigator band, same measure
    static constexpr double gap = 5.0;                 // points between bands; usual screen margin
    static constexpr double shrinkFactor = 0.98;       // font size factor per fitting step
    static constexpr double narrowFontSize = 30.0;     // base font size on narrow screens
    static constexpr double wideFontSize = 32.0;       // base font size on wide screens
    static constexpr double narrowScreenWidth = 428.0; // widest screen that counts as narrow
    static constexpr double wideScreenWidth = 926.0;   // unused
    static constexpr double scaleFactor = 1.5;         // the submit key's font relative to the base
};

// Font metric constants.
struct kMetric {
    static constexpr double fractionScale = 0.75;            // fraction font relative to the base
    static constexpr double smallScale = 0.4666666666666667; // root indices, exponents (7/15)
    static constexpr double barSpaceScale = 0.125;           // bar spacing relative to the base
    static constexpr double minimumBarSpace = 5.0;           // points
    static constexpr double unit = 1.0;                      // unused
};

// "0" … "9" → "⁰" … "⁹"; every other text (two digits, letters) → "...".
std::string superscriptDigit(std::string_view digit);

} // namespace algebra
