#pragma once

#include "display/Items.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace display {

// Safe reading of items. Every reader in this folder goes through these helpers, so that a missing
// row or value, or a number that is not decimal text, gives an absent answer instead of a read out of
// range or an exception. Items made by the builders always read in full.

// Value k of row r (k = 0 is the row's key); nullptr when the item has no such row or value.
const std::string* itemString(const DisplayItem& item, std::size_t row, std::size_t k);

// The key of row r; empty when the row is missing or has no strings.
std::string_view itemKey(const DisplayItem& item, std::size_t row);

// A whole decimal number: an optional "-" and digits, nothing before or after. Absent for any other
// text and for numbers that do not fit in 64 bits.
std::optional<std::int64_t> parseItemInteger(std::string_view text);

// Value k of row r read as the index of a row of the same item; absent when the value is missing, is
// not decimal text, or lies outside the item.
std::optional<std::size_t> itemRowIndex(const DisplayItem& item, std::size_t row, std::size_t k);

// The head index written in row 0: absent unless row 0 has the key "start" and value 1 names a row
// of the item other than row 0 itself.
std::optional<std::size_t> itemHead(const DisplayItem& item);

// The number of rows the node whose head is row i spans, for walks that step over whole nodes: one
// for "start", "block" and "BLANK", four for "unary", "join", "box_grid" and "box_table", the row
// count its head row gives for "plug_in" (one when that count is not a positive number, at most the
// item's row count), three for every other kind. Always at least one, so a walk always ends.
std::size_t itemNodeSpan(const DisplayItem& item, std::size_t i);

} // namespace display
