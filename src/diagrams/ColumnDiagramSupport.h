#pragma once

// What the written-column diagrams (column addition, tableau, long division, partial quotients,
// counting) share beyond the common diagram conventions: place-value labels, the background a
// cell code names, the rules, the rule coordinates of a long division, and the checks that keep a
// malformed node from being laid out.

#include "platform/graphics/Color.h"
#include "platform/graphics/Geometry.h"
#include "platform/text/Font.h"
#include "platform/text/TextAttributes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace diagrams {

// The most digit columns a column diagram is laid out with. Each column costs a label of one more
// character and a rotated text; a count past this is no learner's sum but a damaged node, and
// would otherwise build labels of any length.
inline constexpr std::int64_t kMaximumPlaceColumns = 1000;

// True for 1 … kMaximumPlaceColumns.
bool isPlaceColumnCount(std::int64_t count);

// The most rows or steps a column diagram is laid out for. A count past it is no learner's working
// but a damaged node, whose measured box would run to absurd lengths.
inline constexpr std::int64_t kMaximumRowCount = 10000;

// True for 0 … kMaximumRowCount: the rows of a tableau or an addition, its small rows, and the
// steps of a division or a count.
bool isRowCount(std::int64_t count);

// A font size the diagrams can lay out with: finite and positive.
bool isUsableDiagramSize(double size);

// The place-value label of 10^exponent: "1" followed by exponent zeros, written as text.
std::string placeValueLabel(std::int64_t exponent);

// A row of place-value labels over digit columns, the highest place first.
struct PlaceValueLabels {
    std::int64_t columns = 0;
    // The left edge of the first column and the distance from one column to the next.
    double firstColumn = 0;
    double pitch = 0;
    // The width of "0" in the column's font and in the label's font: each label starts half a label
    // digit left of its column's middle.
    double digitWidth = 0;
    double labelDigitWidth = 0;
    // Each label turns by this angle (radians) about a point 5 above the labels' bottom.
    double bottom = 0;
    double angle = 0;
};

// Draws the labels 10^(columns − 1) … 1 in the attributes given (the label font); nothing without a
// current context.
void drawPlaceValueLabels(const PlaceValueLabels& labels, const platform::TextAttributes& attributes);

// The gaps of the written working: rows stand kRowGap apart, a row under a rule kRuleGap further, and
// a column of sums beside the working (the count-ups, the partial quotients) starts kColumnGap right
// of it.
inline constexpr double kRowGap = 5;
inline constexpr double kRuleGap = 10;
inline constexpr double kColumnGap = 30;

// A black rule of the main width (display::gridLineWidth) from `from` to `to` on the current context;
// nothing without one.
void drawRule(platform::Point from, platform::Point to);

// The fonts and digit measures the addition and the tableau are drawn with: the main font, the small
// font (0.7) of two-character cells, and the label font (0.5) of the place-value labels over
// `columns` digit columns.
struct ColumnFonts {
    double spacing = 0; // spacingUnit(size)
    platform::Font main;
    platform::Font small;
    platform::Font label;
    double lineHeight = 0;       // of the main font
    double digitWidth = 0;       // of "0" in the main font
    double labelDigitWidth = 0;  // of "0" in the label font
    double smallDigitHeight = 0; // of "0" in the small font
    // How far below the diagram's top the first row starts: the widest label, turned, and 5 under it.
    double labelsHeight = 0;
};
ColumnFonts columnFonts(double size, std::int64_t columns);

// The background a code letter asks for: "G" gray, "R" light gray, anything else clear. Letter case
// counts.
platform::Color codeBackground(std::string_view letter);

// One tableau cell as its code asks for it. A code is read by its first characters: the first "Y"
// shows the cell unless its text is "Z"; in a code of three, the second "Y" strikes it through; the
// last one read names its background (codeBackground).
struct CodedCell {
    std::string text;
    bool shown = false;
    bool struck = false;
    platform::Color background;
};
using CodedCells = std::vector<std::vector<CodedCell>>;

// The cells of a tableau beside their codes of `codeLength` characters (2 or 3; further characters
// are ignored). Nothing when a row of codes is missing or shorter than its row, or a code is shorter
// than codeLength: every code is read before any cell is drawn, so one short code rejects the node.
std::optional<CodedCells> readCodedCells(const std::vector<std::vector<std::string>>& tableau,
                                         const std::vector<std::vector<std::string>>& attributes,
                                         std::size_t codeLength);

// The phase or mode a word names in `table`, compared exactly (letter case and blanks count);
// `other` for any other word.
template <typename Word, std::size_t N>
Word wordIn(std::string_view word, const std::pair<std::string_view, Word> (&table)[N], Word other) {
    for (const auto& [text, named] : table) {
        if (word == text) {
            return named;
        }
    }
    return other;
}

// A decimal number of the rule coordinates: an optional sign, digits with at most one decimal
// point, at least one digit, nothing else. Absent for any other text and for values too large to
// be finite.
std::optional<double> parseDecimalNumber(std::string_view text);

} // namespace diagrams
