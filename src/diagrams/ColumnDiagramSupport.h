#pragma once

// What the written-column diagrams (column addition, tableau, long division, partial quotients,
// counting) share beyond the common diagram conventions: place-value labels, the background a
// cell code names, the rule coordinates of a long division, and the checks that keep a malformed
// node from being laid out.

#include "platform/graphics/Color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace diagrams {

// The most digit columns a column diagram is laid out with. Each column costs a label of one more
// character and a rotated text; a count past this is no learner's sum but a damaged node, and
// would otherwise build labels of any length.
inline constexpr std::int64_t kMaximumPlaceColumns = 1000;

// True for 1 … kMaximumPlaceColumns.
bool isPlaceColumnCount(std::int64_t count);

// A font size the diagrams can lay out with: finite and positive.
bool isUsableDiagramSize(double size);

// The place-value label of 10^exponent: "1" followed by exponent zeros, written as text.
std::string placeValueLabel(std::int64_t exponent);

// The background a code letter asks for: "G" gray, "R" light gray, anything else clear. Letter case
// counts.
platform::Color codeBackground(std::string_view letter);

// A decimal number of the rule coordinates: an optional sign, digits with at most one decimal
// point, at least one digit, nothing else. Absent for any other text and for values too large to
// be finite.
std::optional<double> parseDecimalNumber(std::string_view text);

} // namespace diagrams
