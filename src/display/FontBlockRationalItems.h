#pragma once

#include "algebra/Checked.h"
#include "algebra/Vocabulary.h"
#include "display/ItemBuilders.h"
#include "display/Items.h"

#include <array>
#include <cstdint>
#include <string>

namespace display {

// Three further kinds and a compact writer of a quotient.
//
//   font      ["font", family]  ["font_locator", child]  ["font_tag", t]   the child drawn in that family
//   block     ["block", child]                                             a sum laid out in columns
//   rational  ["rational", num, den]  ["rational_color", c1, c2, c3, c4]  ["rational_tag", t]
//             (num drawn in c2, den in c3, bar in c4; c1 stands in the row but is not drawn)

// The item wrapped so that it and everything in it is drawn in the font family. The item's rows keep
// their places. A malformed item (no rows, or no head named in row 0) is taken as an empty message.
DisplayItem fontItem(algebra::Font font, const DisplayItem& item, const std::string& tag = defaultItemTag);

// The item wrapped as a block: its rows keep their places and a last row ["block", head] is added.
// A malformed item is taken as an empty message.
DisplayItem blockItem(const DisplayItem& item);

// A fraction in the terms given; a denominator <= 0 changes the sign of both terms (so 0 is written
// "0" with the numerator's sign changed). Throws algebra::OverflowError when a sign change does not
// fit (the most negative integer).
DisplayItem rationalItem(std::int64_t numerator, std::int64_t denominator,
                         algebra::Color c1 = defaultItemColor, algebra::Color c2 = defaultItemColor,
                         algebra::Color c3 = defaultItemColor, algebra::Color c4 = defaultItemColor,
                         const std::string& tag = defaultItemTag);

// An integer item when the denominator divides the numerator, otherwise a signed fraction, in lowest
// terms when reduce is set; black, tag "anon". A denominator of 0 has no exact division: the signed
// fraction is written as it comes, with "0" as its denominator. Throws algebra::OverflowError where the
// quotient does not fit (the most negative integer divided by -1).
DisplayItem rationalValueItem(std::int64_t numerator, std::int64_t denominator, bool reduce);

// The default four colours of a signed fraction: black four times.
std::array<algebra::Color, 4> defaultRationalColors();

} // namespace display
