#pragma once

// Whole lattice and grid items for a product a × b, filled in the way a step producer would: for the
// diagram tests and the benchmark of a drawn step. Free of the test framework.

#include "diagrams/PlugInItems.h"
#include "display/Items.h"

#include <cstdint>
#include <string>
#include <vector>

namespace diagrams::testing {

inline std::vector<std::string> repeated(std::size_t count, const std::string& text) {
    return std::vector<std::string>(count, text);
}

// The decimal digits of v, most significant first, padded with zeros to `width`.
inline std::vector<std::string> digits(std::int64_t v, std::size_t width) {
    std::string text = std::to_string(v);
    if (text.size() < width) {
        text.insert(0, width - text.size(), '0');
    }
    std::vector<std::string> result;
    for (char c : text) {
        result.emplace_back(1, c);
    }
    return result;
}

// The lattice of a × b: a's digits over the columns, b's beside the rows, each cell the two digits of
// its row digit times its column digit (tens upper left, units lower right), and the product's digits
// read off the diagonals, left of the rows then below the columns. Everything black on clear.
inline display::DisplayItem latticeOf(std::int64_t a, std::int64_t b, const std::string& tag = "lattice") {
    const std::vector<std::string> top = digits(a, 0);
    const std::vector<std::string> right = digits(b, 0);
    const std::size_t n = top.size();
    const std::size_t m = right.size();
    std::vector<std::string> factors = top;
    factors.insert(factors.end(), right.begin(), right.end());
    std::vector<std::string> upper;
    std::vector<std::string> lower;
    for (std::size_t i = 0; i < m; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            const int p = std::stoi(right[i]) * std::stoi(top[j]);
            upper.push_back(std::to_string(p / 10));
            lower.push_back(std::to_string(p % 10));
        }
    }
    std::vector<std::string> partials = upper;
    partials.insert(partials.end(), lower.begin(), lower.end());
    std::vector<std::string> colors = repeated(m + n, "black");
    std::vector<std::string> backgrounds = repeated(m + n, "clear");
    colors.insert(colors.end(), backgrounds.begin(), backgrounds.end());
    std::vector<std::string> partialColors;
    for (const char* name : {"black", "clear", "black", "clear"}) {
        const std::vector<std::string> part = repeated(m * n, name);
        partialColors.insert(partialColors.end(), part.begin(), part.end());
    }
    return latticeMultiplyItem(std::to_string(m), std::to_string(n), factors, colors, digits(a * b, m + n),
                               colors, partials, partialColors, tag);
}

// The place-value parts of v, largest first, zero parts left out (0 itself is the one part "0").
inline std::vector<std::int64_t> placeParts(std::int64_t v) {
    std::vector<std::int64_t> parts;
    std::int64_t place = 1;
    for (; place * 10 <= v; place *= 10) {
    }
    for (; place >= 1; place /= 10) {
        if (v / place % 10 != 0) {
            parts.push_back(v / place % 10 * place);
        }
    }
    return parts.empty() ? std::vector<std::int64_t>{0} : parts;
}

// The grid of a × b: a's parts over the columns, b's beside the rows, each cell their product.
inline display::DisplayItem gridOf(std::int64_t a, std::int64_t b, const std::string& tag = "grid") {
    const std::vector<std::int64_t> columns = placeParts(a);
    const std::vector<std::int64_t> rows = placeParts(b);
    std::vector<std::string> factors;
    for (std::int64_t part : columns) {
        factors.push_back(std::to_string(part));
    }
    for (std::int64_t part : rows) {
        factors.push_back(std::to_string(part));
    }
    std::vector<std::string> partials;
    for (std::int64_t row : rows) {
        for (std::int64_t column : columns) {
            partials.push_back(std::to_string(row * column));
        }
    }
    std::vector<std::string> factorColors = repeated(factors.size(), "blue");
    const std::vector<std::string> headerBackgrounds = repeated(factors.size(), "clear");
    factorColors.insert(factorColors.end(), headerBackgrounds.begin(), headerBackgrounds.end());
    std::vector<std::string> partialColors = repeated(partials.size(), "black");
    const std::vector<std::string> fills = repeated(partials.size(), "clear");
    partialColors.insert(partialColors.end(), fills.begin(), fills.end());
    return gridMultiplyItem(std::to_string(rows.size()), std::to_string(columns.size()), factors,
                            factorColors, partials, partialColors, tag);
}

} // namespace diagrams::testing
