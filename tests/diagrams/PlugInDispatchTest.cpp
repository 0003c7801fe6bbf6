// The hand-over from the step engine's passes to the diagrams: kinds, readers, and what a node
// outside the format gives (no room, nothing drawn, no fault).

#include "PlugInTestSupport.h"

#include "diagrams/GridMultiply.h"
#include "diagrams/LatticeMultiply.h"
#include "diagrams/PlugInDispatch.h"
#include "diagrams/PlugInReaders.h"
#include "display/ItemBuilders.h"

#include <gtest/gtest.h>

#include <random>

namespace diagrams::testing {
namespace {

using display::DisplayItem;

// plugInKind matches only the exact spelling of a kind. The rejected words show that case is not
// folded, a trailing space is not trimmed, a prefix such as "grid" does not match, and the empty
// string and the row name "plug_in" give an empty optional rather than a default kind.
TEST(PlugInDispatchTest, KindsAreTheEightNamesExactly) {
    const std::vector<std::pair<std::string, PlugInKind>> known{
        {"lattice_multiply", PlugInKind::lattice_multiply},
        {"grid_multiply", PlugInKind::grid_multiply},
        {"tableau_op", PlugInKind::tableau_op},
        {"divide_partial_op", PlugInKind::divide_partial_op},
        {"divide_op", PlugInKind::divide_op},
        {"add_column", PlugInKind::add_column},
        {"count_op", PlugInKind::count_op},
        {"prime_tree", PlugInKind::prime_tree},
    };
    // Each name is streamed into the failure message, so a mismatch tells which kind broke.
    for (const auto& [name, kind] : known) {
        EXPECT_EQ(plugInKind(name), kind) << name;
    }
    for (const char* other : {"", "Lattice_multiply", "lattice_multiply ", "grid", "plug_in"}) {
        EXPECT_FALSE(plugInKind(other).has_value()) << other;
    }
}

// Counts are read with the items' one number grammar (display::parseItemInteger): a "+" is not
// part of it, so a lattice whose count is written "+1" is not read.
TEST(PlugInDispatchTest, CountsAreItemNumbers) {
    // Apart from the "+1" count, this item is the same as the one the next test reads
    // successfully, so the refusal can only come from that count.
    const DisplayItem item = latticeMultiplyItem("+1", "1", {"7", "8"}, {"red", "blue", "white", "gray"},
                                                 {"5", "6"}, {"green", "cyan", "brown", "magenta"},
                                                 {"5", "6"}, {"red", "clear", "blue", "light gray"}, "t");
    // The second argument is the index of the item's row that names the kind, here the "plug_in"
    // row right after "start".
    EXPECT_FALSE(readLatticeMultiply(item, 1).has_value());
}

// Values 1 and 2 of the text rows, values 1 to 4 of each colour row.
TEST(PlugInDispatchTest, OneByOneLatticeReadsItsCells) {
    // Each text row holds the two values of a 1×1 lattice, and each colour row holds four values.
    const DisplayItem item = latticeMultiplyItem("1", "1", {"7", "8"}, {"red", "blue", "white", "gray"},
                                                 {"5", "6"}, {"green", "cyan", "brown", "magenta"},
                                                 {"5", "6"}, {"red", "clear", "blue", "light gray"}, "t");
    const std::optional<LatticeMultiplyInput> input = readLatticeMultiply(item, 1);
    ASSERT_TRUE(input.has_value());
    EXPECT_EQ(input->m, 1);
    EXPECT_EQ(input->n, 1);
    const LatticeMultiplyCells& cells = input->cells;
    // Cells are text, foreground, background. Text k takes colours k and k + 2 of its row: "7"
    // gets "red" and "white", "8" gets "blue" and "gray". So the first half of a colour row holds
    // foregrounds and the second half holds backgrounds.
    EXPECT_EQ(cells.top, (CellRow{{"7", "red", "white"}}));
    EXPECT_EQ(cells.right, (CellRow{{"8", "blue", "gray"}}));
    EXPECT_EQ(cells.leftProducts, (CellRow{{"5", "green", "brown"}}));
    EXPECT_EQ(cells.bottomProducts, (CellRow{{"6", "cyan", "magenta"}}));
    // Upper and lower are grids of m rows by n columns, so a 1×1 lattice gives one row of one cell
    // each.
    EXPECT_EQ(cells.upper, (CellGrid{{{"5", "red", "clear"}}}));
    EXPECT_EQ(cells.lower, (CellGrid{{{"6", "blue", "light gray"}}}));
}

// For 1203 × 45 the zero tens of 1203 gives no header, so n is 3 ("1000", "200", "3") and m is 2
// ("40", "5").
TEST(PlugInDispatchTest, GridReadsItsCellsRowByRowAndSizesFromTheFirstHeaders) {
    const std::optional<GridMultiplyInput> input = readGridMultiply(gridOf(1203, 45), 1);
    ASSERT_TRUE(input.has_value());
    EXPECT_EQ(input->m, 2);
    EXPECT_EQ(input->n, 3);
    // The widths come from the first headers: c1 is 4, the length of "1000", and c2 is 2, the
    // length of "40".
    EXPECT_EQ(input->c1, 4);
    EXPECT_EQ(input->c2, 2);
    EXPECT_EQ(input->cells.top,
              (CellRow{{"1000", "blue", "clear"}, {"200", "blue", "clear"}, {"3", "blue", "clear"}}));
    EXPECT_EQ(input->cells.side, (CellRow{{"40", "blue", "clear"}, {"5", "blue", "clear"}}));
    ASSERT_EQ(input->cells.cells.size(), 2u);
    // Cells are indexed [row][column]. Row 1 is side "5" and column 0 is top "1000", giving
    // "5000"; row 0 and column 2 give 40 × 3 = "120".
    EXPECT_EQ(input->cells.cells[1][0], (DiagramCell{"5000", "black", "clear"}));
    EXPECT_EQ(input->cells.cells[0][2], (DiagramCell{"120", "black", "clear"}));
}

// The texts of coded cells, row by row.
TextGrid cellTexts(const CodedCells& cells) {
    // Only the texts are kept, so whole grids can be compared with EXPECT_EQ while the shown,
    // struck and background flags are checked one cell at a time.
    TextGrid texts;
    for (const auto& row : cells) {
        // emplace_back returns a reference to the new empty row, which the inner loop fills.
        Texts& line = texts.emplace_back();
        for (const CodedCell& cell : row) {
            line.push_back(cell.text);
        }
    }
    return texts;
}

TEST(PlugInDispatchTest, TableauCellsComeFromTheFirstLocalAndTheSecondGlobal) {
    const TextGrid tableau{{"1", "2", "3"}, {"4", "5", "6"}};
    // Traced through the expectations below: the first letter of a code decides shown ("NNN" hides
    // cell [0][2]), the second decides struck ("YYG"), and the third picks the background, G
    // giving gray and R light gray.
    const TextGrid codes{{"YNN", "YNN", "NNN"}, {"YNN", "YYG", "YNR"}};
    const std::optional<TableauOpInput> input =
        readTableauOp(tableauOpItem("t", "v", tableau, codes, {"4", "3", "1", "false"}, {"2", "true"}), 1);
    ASSERT_TRUE(input.has_value());
    EXPECT_EQ(input->value, "v");
    const TableauShape& shape = input->shape;
    // The column count is the second global (3) and the row count is the first local (2). The
    // first and third globals give t = 4 and g = 1.
    EXPECT_EQ((std::vector<std::int64_t>{shape.t, shape.c, shape.g, shape.r}),
              (std::vector<std::int64_t>{4, 3, 1, 2}));
    // plus is read true from the "true" local, and shortForm stays false.
    EXPECT_TRUE(shape.plus);
    EXPECT_FALSE(shape.shortForm);
    EXPECT_EQ(cellTexts(input->cells), tableau);
    EXPECT_FALSE(input->cells[0][2].shown);
    EXPECT_TRUE(input->cells[1][1].struck);
    EXPECT_EQ(input->cells[1][1].background, platform::Color::grayColor());
    EXPECT_EQ(input->cells[1][2].background, platform::Color::lightGrayColor());

    // No rows: no cells; values beyond R·C are ignored. Too few values, no columns, a missing count, a
    // count that is not a number and a negative count refuse the node.
    const struct {
        // Each case pairs globals and locals with the grid that is expected, or with nullopt when
        // the reader must refuse the node.
        Texts globals;
        Texts locals;
        std::optional<TextGrid> cells;
    } cases[] = {
        {{"4", "3", "0", "false"}, {"0", "false"}, TextGrid{}},
        {{"4", "2", "0", "false"}, {"2", "false"}, TextGrid{{"1", "2"}, {"3", "4"}}},
        {{"4", "3", "0", "false"}, {"3", "false"}, std::nullopt},
        {{"4", "0", "0", "false"}, {"2", "false"}, std::nullopt},
        {{"4"}, {"2", "false"}, std::nullopt},
        {{"4", "3", "0", "false"}, {"one", "false"}, std::nullopt},
        {{"4", "-1", "0", "false"}, {"2", "false"}, std::nullopt},
    };
    // The six tableau values are read flat, row by row. With two columns and two rows, only the
    // first four are taken, giving {1, 2} and {3, 4}. Three rows of three would need nine values,
    // so that case is refused.
    for (const auto& c : cases) {
        const std::optional<TableauOpInput> read =
            readTableauOp(tableauOpItem("t", "v", tableau, codes, c.globals, c.locals), 1);
        ASSERT_EQ(read.has_value(), c.cells.has_value()) << c.globals[1] << " × " << c.locals[0];
        // Texts are compared only when a read succeeded, because the assertion above already
        // matched success against the expectation.
        if (read) {
            EXPECT_EQ(cellTexts(read->cells), *c.cells);
        }
    }
}

TEST(PlugInDispatchTest, AddColumnCellsComeFromTheKindRow) {
    // Two-letter codes: the first letter is shown ("NN" hides cell [1][0]) and the second picks
    // the background, G gray and R light gray.
    const DisplayItem item =
        addColumnItem("t", "v", 2, {{"1", "2"}, {"3", "4"}}, {{"YN", "YG"}, {"NN", "YR"}});
    const std::optional<AddColumnInput> input = readAddColumn(item, 1);
    ASSERT_TRUE(input.has_value());
    EXPECT_EQ(input->value, "v");
    EXPECT_EQ(input->n, 2);
    EXPECT_EQ(input->columns, 2);
    EXPECT_EQ(cellTexts(input->cells), (TextGrid{{"1", "2"}, {"3", "4"}}));
    EXPECT_FALSE(input->cells[1][0].shown);
    EXPECT_EQ(input->cells[0][1].background, platform::Color::grayColor());
    EXPECT_EQ(input->cells[1][1].background, platform::Color::lightGrayColor());
    // An empty tableau has no columns to lay out.
    EXPECT_FALSE(readAddColumn(addColumnItem("t", "v", 0, {}, {}), 1).has_value());
}

// The values are taken in pairs and an odd last value ("7") is dropped, so two values make one
// pair. Each kept value needs a colour that parses.
TEST(PlugInDispatchTest, PrimeTreePairsAreHalfTheValuesAndNeedAColourEach) {
    DisplayItem item{{"start", "1"},
                     {"plug_in", "prime_tree", "4"},
                     {"prime_tree_pairs", "2", "30", "7"},
                     {"prime_tree_colors", "red", "black"},
                     {"prime_tree_tag", "t"}};
    const std::optional<PrimeTreeInput> odd = readPrimeTree(item, 1);
    ASSERT_TRUE(odd.has_value());
    EXPECT_EQ(odd->pairCount(), 1u);
    EXPECT_EQ(odd->values, (Texts{"2", "30"}));
    EXPECT_EQ(odd->colors, (std::vector<algebra::Color>{algebra::Color::red, algebra::Color::black}));
    // A single colour for the two kept values refuses the node.
    item[3] = {"prime_tree_colors", "red"};
    EXPECT_FALSE(readPrimeTree(item, 1));
    // Colour names are matched case-sensitively, so "Black" refuses the node.
    item[3] = {"prime_tree_colors", "red", "Black"};
    EXPECT_FALSE(readPrimeTree(item, 1));
    // A lone value makes no pair, and with the colours restored the node is still refused.
    item[2] = {"prime_tree_pairs", "2"};
    item[3] = {"prime_tree_colors", "red", "black"};
    EXPECT_FALSE(readPrimeTree(item, 1));
}

using PlugInPassTest = PlugInTest;

// Changing the plug_in row's third value, renaming the tag in the last row, or removing that third
// value leaves both the box and the recorded drawing equal to the unchanged item's.
TEST_F(PlugInPassTest, AWrongRowCountOrTagChangesNothing) {
    const DisplayItem right = latticeOf(12, 34);
    DisplayItem wrong = right;
    wrong[1][2] = "2";
    wrong.back()[1] = "another";
    DisplayItem missing = right;
    missing[1].pop_back();
    for (const DisplayItem& item : {wrong, missing}) {
        EXPECT_EQ(measure(item), measure(right));
        draw(item, 10, 200);
        const auto changed = recording.operations();
        // Clearing before redrawing the reference item keeps its record separate from the
        // variant's, so the two operation lists can be compared.
        recording.clear();
        draw(right, 10, 200);
        EXPECT_EQ(changed, recording.operations());
        recording.clear();
    }
    // Guards against the comparison passing only because both sides took no room and drew nothing.
    EXPECT_GT(measure(right).width, 0);
}

// The column diagrams' lists are read into their steps, as many as the locals name; a missing row
// refuses the node.
TEST(PlugInDispatchTest, ColumnKindsReadTheirListsIntoSteps) {
    // The three lists are read as steps of from, jump and reached: 1+2=3 and 3+4=7. With the
    // locals naming 2 steps, the third list {"7"} is not read.
    const std::optional<CountOpInput> count =
        readCountOp(countOpItem("t", "3", {{"1", "2", "3"}, {"3", "4", "7"}, {"7"}},
                                {"COUNT UP", "1", "1", "6"}, {"STEP", "2"}, {"u"}),
                    1);
    ASSERT_TRUE(count.has_value());
    EXPECT_EQ(count->steps, 2);
    EXPECT_EQ(count->phase, CountPhase::step);
    EXPECT_EQ(count->work.sign, "+");
    EXPECT_EQ(count->work.from, (Texts{"1", "3"}));
    EXPECT_EQ(count->work.jumps, (Texts{"2", "4"}));
    EXPECT_EQ(count->work.reached, (Texts{"3", "7"}));
    EXPECT_EQ(count->work.countUps, (Texts{"u"}));
    EXPECT_FALSE(count->work.showsCountUps);

    // After the leading empty value, the list alternates product and difference (700/240, 210/30).
    // Two steps take two pairs and ignore "28", and the partials keep "100" and "30" and drop "4".
    const std::optional<DividePartialOpInput> partial =
        readDividePartialOp(dividePartialOpItem("t", "3", {"", "700", "240", "210", "30", "28"},
                                                {"940", "7", "134", "2"}, {"ADD", "2"}, {"100", "30", "4"}),
                            1);
    ASSERT_TRUE(partial.has_value());
    EXPECT_EQ(partial->steps, 2);
    EXPECT_EQ(partial->phase, PartialQuotientsPhase::add);
    EXPECT_EQ(partial->work.products, (Texts{"700", "210"}));
    EXPECT_EQ(partial->work.differences, (Texts{"240", "30"}));
    EXPECT_EQ(partial->work.partials, (Texts{"100", "30"}));
    EXPECT_FALSE(partial->work.roomBelow);

    // Each text row pairs its characters with the letters of its code row. The four numbers become
    // one rule (u, v, u2, v2), and the last quotient value "2" yields the remainder " R 2".
    const std::optional<DivideOpInput> division =
        readDivideOp(divideOpItem("t", "3", {"B13", "7940"}, {"NLN", "NNNND"}, {"0", "1.5", "-2", "1.5"},
                                  {"940", "7", "", "2"}, {"SUMMARY", "1"}),
                     1);
    ASSERT_TRUE(division.has_value());
    EXPECT_EQ(division->steps, 1);
    EXPECT_EQ(division->phase, LongDivisionPhase::summary);
    EXPECT_EQ(division->remainder, " R 2");
    ASSERT_EQ(division->rules.size(), 1u);
    EXPECT_EQ((std::vector<double>{division->rules[0].u, division->rules[0].v, division->rules[0].u2,
                                   division->rules[0].v2}),
              (std::vector<double>{0, 1.5, -2, 1.5}));
    ASSERT_EQ(division->grid.size(), 2u);
    ASSERT_EQ(division->grid[0].size(), 3u);
    EXPECT_EQ(division->grid[0][1].character, "1");
    EXPECT_EQ(division->grid[0][1].code, "L");
    // The second row has four cells for "7940" even though its code row has five letters, so the
    // text sets the row's length.
    EXPECT_EQ(division->grid[1].size(), 4u);

    // A count_op node whose list row holds only its name is refused.
    EXPECT_FALSE(readCountOp(DisplayItem{{"start", "1"}, {"plug_in", "count_op", "7"}, {"count_op"}}, 1));
}

// Nodes outside the format, one per limit: each takes no room and draws nothing.
TEST_F(PlugInPassTest, MalformedNodesTakeNoRoomAndDrawNothing) {
    const DisplayItem lattice = latticeOf(56, 78);
    const DisplayItem grid = gridOf(56, 78);
    std::vector<std::pair<std::string, DisplayItem>> cases;
    // The item is taken by value, so every case starts from the unchanged seed and carries exactly
    // one change.
    const auto mutated = [&](const std::string& what, DisplayItem item, auto change) {
        change(item);
        cases.emplace_back(what, std::move(item));
    };
    // In these items, row 1 holds the kind, row 2 the counts, and the later rows hold the texts
    // and colours checked by the cases below.
    mutated("unknown kind", lattice, [](DisplayItem& i) { i[1][1] = "lattice"; });
    mutated("empty kind", lattice, [](DisplayItem& i) { i[1][1] = ""; });
    mutated("no kind", lattice, [](DisplayItem& i) { i[1].resize(1); });
    mutated("m not a number", lattice, [](DisplayItem& i) { i[2][1] = "two"; });
    mutated("m zero", lattice, [](DisplayItem& i) { i[2][1] = "0"; });
    mutated("n negative", lattice, [](DisplayItem& i) { i[2][2] = "-2"; });
    // A count far beyond any drawable size is refused like a negative count, rather than producing
    // a huge box.
    mutated("n huge", lattice, [](DisplayItem& i) { i[2][2] = "4611686018427387904"; });
    mutated("no n", lattice, [](DisplayItem& i) { i[2].resize(2); });
    mutated("short factors", lattice, [](DisplayItem& i) { i[3].pop_back(); });
    mutated("short factor colours", lattice, [](DisplayItem& i) { i[4].pop_back(); });
    mutated("short partials", lattice, [](DisplayItem& i) { i[7].pop_back(); });
    mutated("short partial colours", lattice, [](DisplayItem& i) { i[8].pop_back(); });
    mutated("unknown colour", lattice, [](DisplayItem& i) { i[8][3] = "purple"; });
    // Resizing drops the trailing rows, so the node lacks rows its kind reads.
    mutated("rows cut off", lattice, [](DisplayItem& i) { i.resize(6); });
    mutated("grid m zero", grid, [](DisplayItem& i) { i[2][1] = "0"; });
    mutated("grid short partials", grid, [](DisplayItem& i) { i[5].pop_back(); });
    mutated("grid short colours", grid, [](DisplayItem& i) { i[6].pop_back(); });
    mutated("grid unknown colour", grid, [](DisplayItem& i) { i[4][1] = "Red"; });
    mutated("grid rows cut off", grid, [](DisplayItem& i) { i.resize(5); });
    // A prime tree with no pairs has nothing to lay out.
    cases.emplace_back("empty tree", primeTreeItem("t", {}));
    for (const auto& [what, item] : cases) {
        // A refused node measures as an all-zero box, so it takes no room beside other items.
        EXPECT_EQ(measure(item), (engine::ItemBox{0, 0, 0})) << what;
        draw(item, 10, 100);
        EXPECT_TRUE(recording.operations().empty()) << what << "\n" << recording.dump();
        recording.clear();
    }
}

TEST_F(PlugInPassTest, DrawersCalledDirectlyWithEmptyListsDrawNothing) {
    // The recording is made current, so anything drawn here would be recorded. An empty record
    // therefore shows the inputs drew nothing, not that a context was missing.
    platform::ScopedCurrentContext current(recording);
    drawLatticeMultiply(0, 100, 30, LatticeMultiplyCells{});
    drawGridMultiply(0, 100, 30, GridMultiplyCells{});
    // The cases are grids with no top headers, no side headers, or a background name that is not a
    // colour.
    drawGridMultiply(0, 100, 30, GridMultiplyCells{{}, {{"5", "black", "clear"}}, {}});
    drawGridMultiply(0, 100, 30, GridMultiplyCells{{{"5", "black", "clear"}}, {}, {}});
    drawGridMultiply(0, 100, 30, GridMultiplyCells{{{"5", "black", "clear"}}, {{"5", "black", "nope"}}, {}});
    EXPECT_TRUE(recording.operations().empty()) << recording.dump();
    // A zero count or a negative argument measures as the default, empty metrics.
    EXPECT_EQ(measureLatticeMultiply(30, 0, 3), DiagramMetrics{});
    EXPECT_EQ(measureGridMultiply(30, 1, 1, -1, 1), DiagramMetrics{});
}

// Random and mutated rows for every kind, read, measured and drawn: whatever comes out, nothing
// faults (the sanitizers watch) and a node either takes room or draws nothing.
TEST_F(PlugInPassTest, RandomAndMutatedRowsNeverFault) {
    // A fixed seed makes every run apply the same mutations, so a failure repeats.
    std::mt19937 random(20261212);
    // The words mix valid and invalid numbers, signs, colour names, kind and row names, values too
    // large for the counts, and non-ASCII text.
    const std::vector<std::string> words{"",
                                         "0",
                                         "1",
                                         "2",
                                         "-1",
                                         "+2",
                                         "3",
                                         "10",
                                         "red",
                                         "clear",
                                         "black",
                                         "blue",
                                         "light gray",
                                         "x",
                                         "plug_in",
                                         "start",
                                         "join",
                                         "999999999999",
                                         "-9223372036854775808",
                                         "lattice_multiply",
                                         "grid_multiply",
                                         "prime_tree",
                                         "tableau_op",
                                         "add_column",
                                         "count_op",
                                         "divide_op",
                                         "divide_partial_op",
                                         "٣",
                                         "⁸"};
    // The modulo picks a word with only a small bias, which is enough for variety.
    const auto word = [&] { return words[random() % words.size()]; };
    // There is one well-formed item per kind, plus a joined item whose lattice does not start at
    // row 1.
    std::vector<DisplayItem> seeds{
        latticeOf(123, 45),
        gridOf(607, 38),
        primeTreeItem("t", {{{2, algebra::Color::red}, {30, algebra::Color::black}},
                            {{2, algebra::Color::red}, {15, algebra::Color::black}}}),
        tableauOpItem("t", "v", {{"1", "2"}, {"3", "4"}}, {{"G", "R"}, {"", ""}}, {"1", "2"}, {"2"}),
        addColumnItem("t", "v", 2, {{"1", "2"}, {"3", "4"}}, {{"G", "R"}, {"", ""}}),
        countOpItem("t", "v", {{"1", "2"}}, {"1"}, {"2"}, {"3"}),
        divideOpItem("t", "v", {"1"}, {"2"}, {"3"}, {"4"}, {"5"}),
        dividePartialOpItem("t", "v", {"1"}, {"2"}, {"3"}, {"4"}),
        display::joinItems("🖇", display::messageItem("so"), latticeOf(9, 9)),
    };
    for (int round = 0; round < 400; ++round) {
        DisplayItem item = seeds[random() % seeds.size()];
        const int mutations = 1 + static_cast<int>(random() % 4);
        for (int k = 0; k < mutations; ++k) {
            // The row is picked before the switch. The item is never empty here, because deleting
            // the last row puts a start row back.
            const std::size_t r = random() % item.size();
            // There are six mutations: replace a value, drop the last value, append a value,
            // delete the row, insert a three-word row before it, or empty it.
            switch (random() % 6) {
            case 0:
                if (!item[r].empty()) {
                    item[r][random() % item[r].size()] = word();
                }
                break;
            case 1:
                if (!item[r].empty()) {
                    item[r].pop_back();
                }
                break;
            case 2:
                item[r].push_back(word());
                break;
            case 3:
                item.erase(item.begin() + static_cast<std::ptrdiff_t>(r));
                if (item.empty()) {
                    item.push_back({"start", "1"});
                }
                break;
            case 4:
                item.insert(item.begin() + static_cast<std::ptrdiff_t>(r), {word(), word(), word()});
                break;
            default:
                item[r] = {};
                break;
            }
        }
        // Only rows after the first are left malformed; a first row shorter than two values is
        // reset to a start row.
        if (item[0].size() < 2) {
            item[0] = {"start", "1"};
        }
        const engine::ItemBox box = measure(item);
        // Whatever the rows hold, the box must be finite, never NaN or infinite.
        EXPECT_TRUE(std::isfinite(box.width) && std::isfinite(box.height) && std::isfinite(box.ascent));
        draw(item, 5, 150);
        // Clearing keeps the record from growing across the 400 rounds; only faults matter for the
        // drawing here.
        recording.clear();
        // Every row index is offered to every reader, including rows that are not plug_in rows,
        // and the results are ignored.
        for (std::size_t h = 0; h < item.size(); ++h) {
            // The cast discards the measured box on purpose; only the absence of faults is
            // checked.
            static_cast<void>(measurePlugIn(item, h, 30));
            readLatticeMultiply(item, h);
            readGridMultiply(item, h);
            readTableauOp(item, h);
            readAddColumn(item, h);
            readCountOp(item, h);
            readDivideOp(item, h);
            readDividePartialOp(item, h);
            readPrimeTree(item, h);
        }
        // Recolouring works on a copy with one-value lists and a random background name. Short or
        // unknown values must not fault.
        DisplayItem recoloured = item;
        recolorLatticeMultiply(recoloured, {"1"}, {"red"}, {"red"}, {"red"}, "t");
        recolorGridMultiply(recoloured, {"red"}, {"red"}, word());
    }
}

} // namespace
} // namespace diagrams::testing
