#pragma once

// Tables of an enumeration's cases and their raw strings, read both ways. Used by the sources
// that define the raw values of the algebra's enumerations.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace algebra::detail {

template <typename E, std::size_t N> using RawValueTable = std::array<std::pair<E, std::string_view>, N>;

// The case whose raw string is `raw`, or nullopt.
template <typename E, std::size_t N>
std::optional<E> lookUp(const RawValueTable<E, N>& table, std::string_view raw) {
    for (const auto& [value, text] : table) {
        if (text == raw)
            return value;
    }
    return std::nullopt;
}

// The raw string of `value`, or "" for a value outside the table.
template <typename E, std::size_t N> std::string nameOf(const RawValueTable<E, N>& table, E value) {
    for (const auto& [candidate, text] : table) {
        if (candidate == value)
            return std::string(text);
    }
    return {};
}

} // namespace algebra::detail
