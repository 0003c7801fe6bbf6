#include "display/ItemAccess.h"

#include <charconv>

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

std::optional<std::int64_t> parseItemInteger(std::string_view text) {
    if (text.empty() || text.front() == '+') {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::size_t> itemRowIndex(const DisplayItem& item, std::size_t row, std::size_t k) {
    const std::string* text = itemString(item, row, k);
    if (text == nullptr) {
        return std::nullopt;
    }
    std::optional<std::int64_t> value = parseItemInteger(*text);
    if (!value || *value < 0 || static_cast<std::uint64_t>(*value) >= item.size()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(*value);
}

std::optional<std::size_t> itemHead(const DisplayItem& item) {
    if (itemKey(item, 0) != "start") {
        return std::nullopt;
    }
    std::optional<std::size_t> head = itemRowIndex(item, 0, 1);
    if (!head || *head == 0) {
        return std::nullopt;
    }
    return head;
}

std::size_t itemNodeSpan(const DisplayItem& item, std::size_t i) {
    const std::string_view key = itemKey(item, i);
    if (key == "start" || key == "block" || key == "BLANK") {
        return 1;
    }
    if (key == "unary" || key == "join" || key == "box_grid" || key == "box_table") {
        return 4;
    }
    if (key == "plug_in") {
        const std::string* count = itemString(item, i, 2);
        std::optional<std::int64_t> n = count ? parseItemInteger(*count) : std::nullopt;
        if (!n || *n < 1) {
            return 1;
        }
        return static_cast<std::uint64_t>(*n) > item.size() ? item.size() : static_cast<std::size_t>(*n);
    }
    return 3;
}

} // namespace display
