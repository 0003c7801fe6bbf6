// The writers of plug-in items and the two recolourers.

#include "PlugInTestSupport.h"

#include "diagrams/PlugInItems.h"
#include "display/ItemBuilders.h"
#include "display/TableItems.h"

#include <gtest/gtest.h>

namespace diagrams::testing {
namespace {

using display::DisplayItem;
using display::ItemRow;
using Texts = std::vector<std::string>;

// Builds prefix1 through prefixcount, numbering from one; a count of zero gives an empty list. For
// example, numbered("f", 5) is f1, f2, f3, f4, f5.
Texts numbered(const std::string& prefix, std::size_t count) {
    Texts texts;
    for (std::size_t k = 1; k <= count; ++k) {
        texts.push_back(prefix + std::to_string(k));
    }
    return texts;
}

// Makes the row a writer writes for a list: its key first, then the values in order, so an empty
// list gives a row holding the key alone.
ItemRow keyed(const std::string& key, const Texts& values) {
    ItemRow row{key};
    row.insert(row.end(), values.begin(), values.end());
    return row;
}

TEST(PlugInItemsTest, LatticeOfTwoRowsAndThreeColumnsWritesTenRows) {
    const Texts factors = numbered("f", 5);
    const Texts factorColors = repeated(10, "red");
    const Texts products = numbered("p", 5);
    const Texts productColors = repeated(10, "blue");
    const Texts partials = numbered("q", 12);
    const Texts partialColors = repeated(24, "green");
    // The writer copies each list as it is given, and here the lists are not sized from the two
    // dimensions: a 2 × 3 lattice gets five factors and ten factor colours.
    const DisplayItem item = latticeMultiplyItem("2", "3", factors, factorColors, products, productColors,
                                                 partials, partialColors, "T");
    // The count in the plug_in row is the number of rows after the start row, the plug_in row
    // included, so ten rows give "9". The kind row holds the two sizes, and the six lists follow
    // in the order the writer takes them.
    const DisplayItem expected{
        {"start", "1"},
        {"plug_in", "lattice_multiply", "9"},
        {"lattice_multiply", "2", "3"},
        keyed("lattice_multiply_factors", factors),
        keyed("lattice_multiply_factor_colors", factorColors),
        keyed("lattice_multiply_products", products),
        keyed("lattice_multiply_product_colors", productColors),
        keyed("lattice_multiply_partials", partials),
        keyed("lattice_multiply_partial_colors", partialColors),
        {"lattice_multiply_tag", "T"},
    };
    EXPECT_EQ(item, expected);
}

TEST(PlugInItemsTest, GridWritesItsFourListsBetweenKindAndTag) {
    const DisplayItem item = gridMultiplyItem("2", "2", {"20", "3", "40", "5"}, repeated(8, "black"),
                                              {"800", "120", "100", "15"}, repeated(8, "clear"), "g");
    // Eight rows: start, plug_in, kind, the four lists and the tag. The colour rows at 4 and 6 are
    // not checked here.
    ASSERT_EQ(item.size(), 8u);
    EXPECT_EQ(item[1], (ItemRow{"plug_in", "grid_multiply", "7"}));
    EXPECT_EQ(item[2], (ItemRow{"grid_multiply", "2", "2"}));
    EXPECT_EQ(item[3], (ItemRow{"grid_multiply_factors", "20", "3", "40", "5"}));
    EXPECT_EQ(item[5], (ItemRow{"grid_multiply_partials", "800", "120", "100", "15"}));
    EXPECT_EQ(item[7], (ItemRow{"grid_multiply_tag", "g"}));
}

TEST(PlugInItemsTest, PrimeTreeOfSixtyHasNoKindRow) {
    using algebra::Color;
    // Each inner list is one row of the tree, a pair of number and colour for its left and right.
    // The pairs of all rows are flattened into one row of numbers and one row of colour names, in
    // the same order.
    const DisplayItem item = primeTreeItem("tree", {{{2, Color::red}, {30, Color::black}},
                                                    {{2, Color::red}, {15, Color::black}},
                                                    {{3, Color::red}, {5, Color::red}}});
    const DisplayItem expected{
        {"start", "1"},
        {"plug_in", "prime_tree", "4"},
        {"prime_tree_pairs", "2", "30", "2", "15", "3", "5"},
        {"prime_tree_colors", "red", "black", "red", "black", "red", "red"},
        {"prime_tree_tag", "tree"},
    };
    EXPECT_EQ(item, expected);
}

TEST(PlugInItemsTest, PrimeTreeWritesNegativeNumbersAndAnEmptyListAsKeysOnly) {
    using algebra::Color;
    // Numbers keep their minus sign, and light_gray is written with a space as "light gray".
    EXPECT_EQ(primeTreeItem("t", {{{-1, Color::clear}, {-12, Color::light_gray}}})[2],
              (ItemRow{"prime_tree_pairs", "-1", "-12"}));
    EXPECT_EQ(primeTreeItem("t", {{{-1, Color::clear}, {-12, Color::light_gray}}})[3],
              (ItemRow{"prime_tree_colors", "clear", "light gray"}));
    // With no pairs the item still has both list rows, each holding only its key, so indexes 2 and
    // 3 exist.
    const DisplayItem empty = primeTreeItem("t", {});
    EXPECT_EQ(empty[2], (ItemRow{"prime_tree_pairs"}));
    EXPECT_EQ(empty[3], (ItemRow{"prime_tree_colors"}));
}

TEST(PlugInItemsTest, AddColumnWritesItsCountsAndFlattensItsTableau) {
    const std::vector<Texts> tableau{numbered("a", 4), numbered("b", 4), numbered("c", 4)};
    const std::vector<Texts> attributes{repeated(4, "G"), repeated(4, "R"), repeated(4, "")};
    // The tableau is three rows of four cells, and the attributes match it cell for cell. "v" and
    // 2 are passed through as they stand.
    const DisplayItem item = addColumnItem("tag", "v", 2, tableau, attributes);
    ASSERT_EQ(item.size(), 6u);
    EXPECT_EQ(item[1], (ItemRow{"plug_in", "add_column", "5"}));
    // The kind row carries the value and the count 2, then the tableau's row and column counts, 3
    // and 4, taken from its shape.
    EXPECT_EQ(item[2], (ItemRow{"add_column", "v", "2", "3", "4"}));
    // The tableau is flattened row by row after its key. Twelve cells plus the key make 13, so a1
    // is at 1, b1 at 1 + 4 = 5, and c4 at 12.
    ASSERT_EQ(item[3].size(), 13u);
    EXPECT_EQ(item[3][1], "a1");
    EXPECT_EQ(item[3][5], "b1");
    EXPECT_EQ(item[3][12], "c4");
    // The attributes are flattened the same way, so index 5 is the first cell of the second row,
    // "R".
    EXPECT_EQ(item[4][5], "R");
    EXPECT_EQ(item[5], (ItemRow{"add_column_tag", "tag"}));
}

TEST(PlugInItemsTest, AddColumnOfAnEmptyTableauCountsNoRowsAndNoColumns) {
    const DisplayItem item = addColumnItem("tag", "v", 1, {}, {});
    // An empty tableau counts no rows and no columns, and its list row holds only its key.
    EXPECT_EQ(item[2], (ItemRow{"add_column", "v", "1", "0", "0"}));
    EXPECT_EQ(item[3], (ItemRow{"add_column_tableau"}));
}

// Three writers take their lists in another order than they write them, or take the tag first.
TEST(PlugInItemsTest, ColumnWritersPutTheirRowsInTheFixedOrder) {
    // One writer's item, paired with the keys its rows must carry from start to tag.
    struct Case {
        DisplayItem item;
        std::vector<std::string> keys;
    };
    const std::vector<Case> cases{
        {countOpItem("t", "v", {{"1", "2"}, {"3", "4"}}, {"g"}, {"l"}, {"u"}),
         {"start", "plug_in", "count_op", "count_op_tableau", "count_op_count_ups", "count_op_globals",
          "count_op_locals", "count_op_tag"}},
        {dividePartialOpItem("t", "v", {"T"}, {"g"}, {"l"}, {"p"}),
         {"start", "plug_in", "divide_partial_op", "divide_partial_op_tableau", "divide_partial_op_partials",
          "divide_partial_op_globals", "divide_partial_op_locals", "divide_partial_op_tag"}},
        {divideOpItem("t", "v", {"T"}, {"B"}, {"L"}, {"g"}, {"l"}),
         {"start", "plug_in", "divide_op", "divide_op_tableau", "divide_op_background_tableau",
          "divide_op_lines", "divide_op_globals", "divide_op_locals", "divide_op_tag"}},
        {tableauOpItem("t", "v", {{"1", "2"}}, {{"a", "b"}}, {"g"}, {"l"}),
         {"start", "plug_in", "tableau_op", "tableau_op_tableau", "tableau_op_attributes",
          "tableau_op_globals", "tableau_op_locals", "tableau_op_tag"}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.item.size(), c.keys.size());
        for (std::size_t r = 0; r < c.keys.size(); ++r) {
            EXPECT_EQ(c.item[r][0], c.keys[r]) << r;
        }
        // For each writer the plug_in count is the item's row count less the start row.
        EXPECT_EQ(c.item[1][2], std::to_string(c.item.size() - 1));
        // For these writers the kind row holds only its key and the value, with no sizes.
        EXPECT_EQ(c.item[2], (ItemRow{c.item[2][0], "v"}));
        EXPECT_EQ(c.item.back(), (ItemRow{c.item.back()[0], "t"}));
    }
    const DisplayItem count = countOpItem("t", "v", {{"1", "2"}, {"3", "4"}}, {"g"}, {"l"}, {"u"});
    // The tableau's two rows are flattened into one row. The count-ups come right after it, though
    // the writer takes them last.
    EXPECT_EQ(count[3], (ItemRow{"count_op_tableau", "1", "2", "3", "4"}));
    EXPECT_EQ(count[4], (ItemRow{"count_op_count_ups", "u"}));
    EXPECT_EQ(dividePartialOpItem("t", "v", {"T"}, {"g"}, {"l"}, {"p"})[4],
              (ItemRow{"divide_partial_op_partials", "p"}));
}

// --- recolouring ---------------------------------------------------------------------------------

DisplayItem smallLattice(const std::string& tag) {
    // A 1 × 1 lattice of ten rows with four colours in each colour list; only its tag varies
    // between uses.
    return latticeMultiplyItem("1", "1", {"3", "4"}, repeated(4, "black"), {"1", "2"}, repeated(4, "black"),
                               {"1", "2"}, repeated(4, "black"), tag);
}

TEST(PlugInItemsTest, RecolourFindsALatticeJoinedToAMessage) {
    // joinItems keeps one start row for the whole item, places the message's rows and then the
    // lattice's rows after it, and adds its own four rows at the end.
    DisplayItem item = display::joinItems("🖇", display::messageItem("so"), smallLattice("L"));
    // start, the message's three rows, the lattice's nine, the join's four.
    ASSERT_EQ(item.size(), 17u);
    ASSERT_EQ(item[4][0], "plug_in");
    const DisplayItem before = item;
    // The lists replace, in this order, the partials, factor colours, product colours and partial
    // colours, and an empty list leaves its row alone. The lattice's plug_in row is at 4, so its
    // partials are at row 10 and its factor colours at row 7.
    recolorLatticeMultiply(item, {"0", "8"}, {"red", "red", "clear", "clear"}, {}, repeated(4, "blue"), "L");
    EXPECT_EQ(item[10], (ItemRow{"lattice_multiply_partials", "0", "8"}));
    EXPECT_EQ(item[7], (ItemRow{"lattice_multiply_factor_colors", "red", "red", "clear", "clear"}));
    EXPECT_EQ(item[9], before[9]) << "an empty list keeps its row";
    EXPECT_EQ(item[11], keyed("lattice_multiply_partial_colors", repeated(4, "blue")));
    // Every row that no list replaces is left as it was, the factors and products among them.
    for (std::size_t r : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 8u, 12u, 13u, 14u, 15u, 16u}) {
        EXPECT_EQ(item[r], before[r]) << r;
    }
}

TEST(PlugInItemsTest, RecolourSkipsALatticeWithAnotherTagByItsRowCount) {
    // The first lattice spans rows 1 to 9 and the second spans rows 10 to 18, with the join's rows
    // after them.
    DisplayItem item = display::joinItems("🖇", smallLattice("first"), smallLattice("second"));
    // A first node whose tag row held "second" in a partial would still be skipped whole.
    item[6][1] = "second";
    recolorLatticeMultiply(item, {}, {}, {}, repeated(4, "red"), "second");
    // The first lattice's partial colours stay black, because the recolourer steps over all nine
    // of its rows by the count in its plug_in row.
    EXPECT_EQ(item[8], keyed("lattice_multiply_partial_colors", repeated(4, "black")));
    // The second lattice matches by tag, and its partial colours at 10 + 7 = 17 turn red.
    EXPECT_EQ(item[17], keyed("lattice_multiply_partial_colors", repeated(4, "red")));
}

TEST(PlugInItemsTest, RecolourGridWithAnEmptyFactorColourListChangesOnlyThePartialColours) {
    DisplayItem item = gridOf(23, 45, "G");
    const DisplayItem before = item;
    // The two lists are the factor colours and then the partial colours. The empty first list
    // leaves the factor-colour row as it was.
    recolorGridMultiply(item, {}, repeated(8, "magenta"), "G");
    for (std::size_t r = 0; r < item.size(); ++r) {
        // In a grid that stands alone, row 6 holds the partial colours.
        if (r == 6) {
            EXPECT_EQ(item[r], keyed("grid_multiply_partial_colors", repeated(8, "magenta")));
        } else {
            EXPECT_EQ(item[r], before[r]) << r;
        }
    }
}

// Leaves of one and four rows are stepped over by the rows they really span.
TEST(PlugInItemsTest, RecolourFindsADiagramAfterABlankAndAfterABoxTable) {
    const std::vector<DisplayItem> leaders{
        display::blankItems(1)[0],
        display::boxTableItem(2, 2, {1, 2, 3, 4}, std::vector<algebra::Color>(4, algebra::Color::black))};
    // The grid's rows come after the leader's rows, so the test searches the whole item for the
    // recoloured row instead of fixing its index.
    for (const DisplayItem& leader : leaders) {
        DisplayItem item = display::joinItems("🖇", leader, gridOf(12, 3, "G"));
        recolorGridMultiply(item, repeated(6, "red"), {}, "G");
        bool found = false;
        for (const ItemRow& row : item) {
            found = found || row == keyed("grid_multiply_factor_colors", repeated(6, "red"));
        }
        // leader[1][0] is the key of the leader's second row, and it names which leader failed.
        EXPECT_TRUE(found) << leader[1][0];
    }
}

TEST(PlugInItemsTest, RecolourWithoutAMatchOrOnABrokenItemChangesNothing) {
    // None of these items holds a lattice tagged "nothing" whose rows all carry their keys, so
    // each must come out exactly as it went in, the empty item included.
    const std::vector<DisplayItem> items{
        smallLattice("L"),
        gridOf(12, 3, "L"), // a grid with the tag is not a lattice
        {{"start", "1"}, {"plug_in", "lattice_multiply", "-3"}, {"lattice_multiply_tag", "L"}},
        {{"start", "1"}, {"plug_in", "lattice_multiply", "9"}, {"lattice_multiply", "1"}},
        // The tag in the right place but the rows before it missing their keys.
        {{"start", "1"},
         {"plug_in", "lattice_multiply", "9"},
         {},
         {},
         {},
         {},
         {},
         {},
         {},
         {"lattice_multiply_tag", "nothing"}},
        {{"start", "1"}, {"plug_in"}, {}, {"join"}},
        {},
    };
    for (const DisplayItem& original : items) {
        DisplayItem item = original;
        // Every list is non-empty, so any row the recolourer changed would make the item differ
        // from the original.
        recolorLatticeMultiply(item, {"x"}, {"red"}, {"red"}, {"red"}, "nothing");
        EXPECT_EQ(item, original);
    }
}

} // namespace
} // namespace diagrams::testing
