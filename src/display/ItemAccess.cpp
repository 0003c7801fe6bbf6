/*
 * Bounds-checked reads of row values: itemString checks row and value indices, and itemKey and
 * itemRowIndex build on it, so a missing value becomes an empty key or an absent index.
 */
#include "display/ItemAccess.h"

namespace display {

const std::string* itemString(const DisplayItem& item, std::size_t row, std::size_t k) {
    if (row >= item.size() || k >= item[row].size()) {
        return nullptr;
    }
    return &item[row][k];
}

std::string_view itemKey(const DisplayItem& item, std::size_t row) {
    const std::string* key = itemString(item, row, 0);
    return key == nullptr ? std::string_view{} : std::string_view{*key};
}

std::optional<std::size_t> itemRowIndex(const DisplayItem& item, std::size_t row, std::size_t k) {
    const std::string* text = itemString(item, row, k);
    if (text == nullptr) {
        return std::nullopt;
    }
    std::optional<std::int64_t> value = parseItemInteger(*text);
    // The sign check runs before the unsigned cast, so -1 never becomes a huge index.
    if (!value || *value < 0 || static_cast<std::uint64_t>(*value) >= item.size()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(*value);
}

} // namespace display
