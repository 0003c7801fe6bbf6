/*
 * Tests for box table and box grid items. boxTableItem writes a head row with the two sizes, then
 * entry, colour and tag rows after the start row. It returns an error message instead when the
 * entry count differs from rows × columns. boxGridItem writes each cell's monomial as a text whose
 * sign and coefficient depend on the cell's position, and support::flatten lays both out.
 */
#include "display/TableItems.h"

#include "display/ItemBuilders.h"
#include "support/Flatten.h"

#include <gtest/gtest.h>

namespace display {
namespace {

using algebra::Color;
using algebra::Monomial;
using algebra::Rational;

// The coefficient is n/d with exponent e, and d defaults to 1.
Monomial term(std::int64_t n, std::uint64_t e, std::int64_t d = 1) {
    return Monomial(Rational(n, d), e);
}

TEST(BoxTable, RowsOfAFactorPairTable) {
    const std::vector<Color> colors(6, Color::black);
    EXPECT_EQ(boxTableItem(3, 2, {1, -12, 2, -6, 3, -4}, colors, "anon"),
              (DisplayItem{{"start", "1"},
                           {"box_table", "4", "3", "2"},
                           {"box_table_entries", "1", "-12", "2", "-6", "3", "-4"},
                           {"box_table_colors", "black", "black", "black", "black", "black", "black"},
                           {"box_table_tag", "anon"}}));
}

TEST(BoxTable, SizesThatDisagreeGiveTheErrorMessage) {
    const DisplayItem error = messageItem("system error in table", Color::black, "anon");
    // A 3×2 table needs six entries and gets five, a 0×0 table is an error even with no entries,
    // and 1×7 needs seven but gets six.
    EXPECT_EQ(boxTableItem(3, 2, {1, 2, 3, 4, 5}, std::vector<Color>(5, Color::red), "t"), error);
    EXPECT_EQ(boxTableItem(0, 0, {}, {}, "t"), error);
    EXPECT_EQ(boxTableItem(1, 7, {1, 2, 3, 4, 5, 6}, {}, "t"), error);
    // A product that does not fit is no size at all.
    EXPECT_EQ(boxTableItem(UINT64_MAX, 2, {1, 2}, {}, "t"), error);
    EXPECT_EQ(support::flatten(error), "system error in table");
}

TEST(BoxTable, ColourCountIsNotTested) {
    const DisplayItem table =
        boxTableItem(3, 2, {1, -12, 2, -6, 3, -4}, std::vector<Color>(4, Color::blue), "t");
    // Four colours for six entries are accepted and written as given. flatten shows the entries
    // past the last colour under "?".
    EXPECT_EQ(table[3], (ItemRow{"box_table_colors", "blue", "blue", "blue", "blue"}));
    EXPECT_EQ(support::flatten(table), "box_table 3×2[{blue:1, -12; 2, -6}; {?:3, -4}]");
}

TEST(BoxGrid, CellTextsByPositionAndExponent) {
    struct Case {
        std::size_t position;
        Monomial cell;
        std::string text;
    };
    // In these cases cells 0 and 8 always carry a sign, cells 1 and 3 drop a coefficient of 1, and
    // cells 5 and 7 keep a written 1 with its "+". The centre cell 4 has no plus sign. The 3/2 in
    // cell 0 shows as "+3", and exponent 10 becomes "2x...".
    const Case cases[] = {
        {0, term(7, 0), "+7"},    {8, term(-7, 0), "-7"},    {4, term(0, 0), "0"},    {1, term(1, 1), "x"},
        {5, term(1, 1), "+1x"},   {3, term(-1, 1), "-x"},    {7, term(-1, 1), "-1x"}, {7, term(6, 1), "+6x"},
        {2, term(-3, 1), "-3x"},  {4, term(2, 2), "2x²"},    {4, term(1, 2), "x²"},   {4, term(-1, 2), "-x²"},
        {0, term(3, 0, 2), "+3"}, {4, term(2, 10), "2x..."}, {5, term(0, 1), "0x"},
    };
    for (const Case& c : cases) {
        std::vector<Monomial> cells(9, term(0, 0));
        cells[c.position] = c.cell;
        const DisplayItem grid = boxGridItem(cells, std::vector<Color>(9, Color::black), "g");
        // The terms row is its key plus one text per cell, so position p is read at p + 1.
        ASSERT_EQ(grid[2].size(), 10u);
        EXPECT_EQ(grid[2][c.position + 1], c.text) << "cell " << c.position;
    }
}

TEST(BoxGrid, WritesWhatItIsGiven) {
    const DisplayItem grid = boxGridItem({term(1, 1), term(2, 0)}, {Color::red}, "g");
    // Two terms and one colour are written without a size check. The constant in the second cell
    // is written "+2".
    EXPECT_EQ(grid, (DisplayItem{{"start", "1"},
                                 {"box_grid", "4"},
                                 {"box_grid_terms", "x", "+2"},
                                 {"box_grid_colors", "red"},
                                 {"box_grid_tag", "g"}}));
}

TEST(BoxGrid, FlattensInRowsOfThree) {
    std::vector<Monomial> cells{term(0, 0), term(1, 1), term(2, 0), term(1, 1), term(1, 2),
                                term(2, 1), term(3, 0), term(3, 1), term(6, 0)};
    std::vector<Color> colors(9, Color::black);
    colors[4] = Color::red;
    // flatten splits the nine cells into three rows with ";" and marks the red centre cell.
    EXPECT_EQ(support::flatten(boxGridItem(cells, colors, "anon")),
              "box_grid[0, x, +2; x, {red:x²}, +2x; +3, +3x, +6]");
}

} // namespace
} // namespace display
