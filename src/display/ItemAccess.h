#pragma once

#include "display/ItemReader.h"
#include "display/Items.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace display {

// Safe reading of single values, for the scans that look at rows by their keys (the colour setters)
// rather than at nodes; nodes are read with readItemNode (ItemReader.h), and numbers with its
// grammar, parseItemInteger. A missing row or value gives an absent answer, never a read out of
// range or an exception.

// Value k of row r (k = 0 is the row's key); nullptr when the item has no such row or value.
const std::string* itemString(const DisplayItem& item, std::size_t row, std::size_t k);

// The key of row r; empty when the row is missing or has no strings.
std::string_view itemKey(const DisplayItem& item, std::size_t row);

// Value k of row r read as the index of a row of the same item; absent when the value is missing, is
// not decimal text, or lies outside the item.
std::optional<std::size_t> itemRowIndex(const DisplayItem& item, std::size_t row, std::size_t k);

} // namespace display
