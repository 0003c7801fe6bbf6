/*
 * Flattens 3 × 3 grids of monomials and rows × columns tables of integers into leaf items. Each
 * item is a start row pointing at row 1, a head row with span 4, a row of texts, a row of colours
 * and a tag row. cellText writes each grid cell and colorRow writes the colour row. boxTableItem
 * checks the entry count before it builds anything.
 */
#include "display/TableItems.h"

#include "display/ItemBuilders.h"
#include "display/ItemText.h"

namespace display {

namespace {

std::string cellText(std::size_t position, const algebra::Monomial& cell) {
    const std::int64_t n = cell.coefficient.numerator;
    const std::string v(1, cell.variable);
    const std::uint64_t e = cell.exponent;
    // For constants, a positive value gets an explicit "+" and zero and negatives are written as
    // decimalText gives them: 5 → "+5", 0 → "0", -3 → "-3".
    if (e == 0) {
        return n > 0 ? "+" + decimalText(n) : decimalText(n);
    }
    // Linear terms in positions 5 and 7 keep a coefficient of 1 and its sign: with variable x, 1 →
    // "+1x" and -2 → "-2x".
    if (e == 1 && (position == 5 || position == 7)) {
        return (n > 0 ? "+" : "") + decimalText(n) + v;
    }
    std::string text;
    if (n == 1) {
        text = v;
    } else if (n == -1) {
        text = "-" + v;
    } else {
        text = decimalText(n) + v;
    }
    // e is at least 1 here, so an exponent of 1 adds nothing. From 2 upward, the text
    // superscriptDigit gives for the exponent's decimal digits is appended.
    if (e >= 2) {
        text += algebra::superscriptDigit(std::to_string(e));
    }
    return text;
}

// A row of colours after its key.
ItemRow colorRow(const char* key, const std::vector<algebra::Color>& colors) {
    ItemRow row;
    row.reserve(colors.size() + 1);
    row.emplace_back(key);
    for (algebra::Color color : colors) {
        row.push_back(colorText(color));
    }
    return row;
}

} // namespace

DisplayItem boxGridItem(const std::vector<algebra::Monomial>& cells,
                        const std::vector<algebra::Color>& colors, const std::string& tag) {
    ItemRow terms;
    terms.reserve(cells.size() + 1);
    terms.emplace_back("box_grid_terms");
    for (std::size_t k = 0; k < cells.size(); ++k) {
        terms.push_back(cellText(k, cells[k]));
    }
    DisplayItem item;
    item.reserve(5);
    appendRow(item, "start", "1");
    appendRow(item, "box_grid", "4");
    item.push_back(std::move(terms));
    item.push_back(colorRow("box_grid_colors", colors));
    appendRow(item, "box_grid_tag", tag);
    return item;
}

DisplayItem boxTableItem(std::uint64_t rows, std::uint64_t columns, const std::vector<std::int64_t>& entries,
                         const std::vector<algebra::Color>& colors, const std::string& tag) {
    std::uint64_t cells = 0;
    // The product is computed with an overflow check, so a product that wraps past 2^64 can never
    // match the entry count by chance. For example, 2 × 3 needs exactly 6 entries.
    const bool fits = !__builtin_mul_overflow(rows, columns, &cells);
    if (entries.empty() || !fits || cells != entries.size()) {
        return messageItem("system error in table", algebra::Color::black, defaultItemTag);
    }
    ItemRow entryRow;
    entryRow.reserve(entries.size() + 1);
    entryRow.emplace_back("box_table_entries");
    for (std::int64_t entry : entries) {
        entryRow.push_back(decimalText(entry));
    }
    DisplayItem item;
    item.reserve(5);
    appendRow(item, "start", "1");
    appendRow(item, "box_table", "4", std::to_string(rows), std::to_string(columns));
    item.push_back(std::move(entryRow));
    item.push_back(colorRow("box_table_colors", colors));
    appendRow(item, "box_table_tag", tag);
    return item;
}

} // namespace display
