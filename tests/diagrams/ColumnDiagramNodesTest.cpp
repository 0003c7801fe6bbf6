// The five column diagrams as the step engine's passes meet them: a well-formed node measures and
// draws exactly as its measurer and drawer called directly; a node outside the format, one per limit,
// takes no room and draws nothing; and random, mutated rows never fault.

#include "ColumnDiagramTestSupport.h"

#include "diagrams/AddColumn.h"
#include "diagrams/CountOp.h"
#include "diagrams/DivideOp.h"
#include "diagrams/DividePartialOp.h"
#include "diagrams/TableauOp.h"

#include <functional>
#include <random>

namespace diagrams::testing {
namespace {

using display::DisplayItem;
using Grid = std::vector<Texts>;

using ColumnDiagramNodesTest = ColumnDiagramTest;

// One well-formed node of each kind, with its measurer and drawer called directly on the same inputs.
struct Example {
    // Names the kind in failure messages, and the malformed-node test picks its seed item by
    // matching this string.
    std::string kind;
    // Built by the item helpers from the same rows that the two lambdas below capture, so the
    // passes and the direct calls see identical data.
    DisplayItem item;
    // Calls the kind's measurer directly at a font size; its DiagramMetrics are compared field by
    // field with the ItemBox the measure pass returns.
    std::function<DiagramMetrics(double)> measure;
    std::function<void(double, double, double)> draw;
};

// Every lambda captures by value with [=], so the rows outlive this function inside the returned
// std::function objects.
std::vector<Example> examples() {
    const Grid addition = {{"4", "5", "6"}, {"3", "7", "8"}, {"8", "3", "4"}};
    // One two-letter code per cell, three cells per row, matching the three-by-three addition
    // grid.
    const Grid additionCodes = {{"YN", "YG", "YN"}, {"YN", "YR", "YN"}, {"YN", "YN", "YN"}};
    const Grid subtraction = {{"Z", "4", "10"}, {"5", "0", "3"}, {"2", "7", "8"}, {"2", "2", "5"}};
    const Grid subtractionCodes = {
        {"NNN", "YNR", "YNG"}, {"YNN", "YYN", "YYN"}, {"YNN", "YNN", "YNN"}, {"YNN", "YNN", "YNG"}};
    // Read in order as T, the column count and G, as the malformed cases below address them: "4.0"
    // for T, "0" columns and a negative or empty G are each rejected.
    const Texts tableauGlobals = {"4", "3", "1", "false"};
    const Texts tableauLocals = {"4", "false"};
    // These are the rows writeLongDivision(940, 7) produces: with a one-digit divisor each product
    // and difference is padded with 'B' so its last digit sits under the dividend digit it came
    // from, e.g. 24 − 21 = 3, then 0 is brought down to give "BB30".
    const Texts divideTableau = {"B134", "7940", "B7", "B24", "B21", "BB30", "BB28", "BBB2"};
    // One code per character, each string as long as its tableau row ("NL" for "B7"); shortening
    // one is a malformed case.
    const Texts divideBackground = {"NNNN", "NNNN", "NL", "NNN", "NNN", "NNNN", "NNDD", "NNNL"};
    // Four numbers per step, as writeLongDivision computes them: start column, row 2r+3, end
    // column, same row; step 0 (product 7 at p = 0) gives 0, 3, 1, 3.
    const Texts divideLines = {"0", "3", "1", "3", "0", "5", "2", "5", "1", "7", "3", "7"};
    const Texts divideGlobals = {"940", "7", "134", "2"};
    // Three steps done in SOLUTION needs three rules; switching the phase to SUBTRACT asks for a
    // fourth rule, which the twelve numbers above do not hold.
    const Texts divideLocals = {"SOLUTION", "3"};
    // The rows of writePartialDivision(940, 7) after its leading empty row: 940 − 700 = 240 (100
    // sevens), 240 − 210 = 30 (30 sevens), 30 − 28 = 2 (4 sevens).
    const Texts partialTableau = {"", "700", "240", "210", "30", "28", "2"};
    const Texts partials = {"100", "30", "4"};
    const Texts partialLocals = {"ADD", "3"};
    // 347 up to 602 in jumps of 200, 50 and 5; the globals carry 3 columns, the 3 digits of 255
    // and the total 255.
    const Grid countTableau = {{"347", "200", "547"}, {"547", "50", "597"}, {"597", "5", "602"}};
    // The same rows flattened, because the drawer takes one list in triples while the item helper
    // takes a grid.
    const Texts countFlat = {"347", "200", "547", "547", "50", "597", "597", "5", "602"};
    const Texts countUps = {"200", "50", "5"};
    const Texts countGlobals = {"COUNT UP", "3", "3", "255"};
    const Texts countLocals = {"COUNT", "3"};
    return {
        {"add_column", addColumnItem("t", "+", 3, addition, additionCodes),
         [=](double size) { return measureAddColumn(size, "+", 3, 3, 3); },
         [=](double x, double y, double size) {
             drawAddColumn(x, y, size, "+", 3, 3, 3, addition, additionCodes);
         }},
        {"tableau_op", tableauOpItem("t", "-", subtraction, subtractionCodes, tableauGlobals, tableauLocals),
         [=](double size) { return measureTableauOp(size, "-", tableauGlobals, tableauLocals); },
         [=](double x, double y, double size) {
             drawTableauOp(x, y, size, "-", subtraction, subtractionCodes, tableauGlobals, tableauLocals);
         }},
        {"divide_op",
         divideOpItem("t", "", divideTableau, divideBackground, divideLines, divideGlobals, divideLocals),
         [=](double size) { return measureDivideOp(size, "", divideGlobals, divideLocals); },
         [=](double x, double y, double size) {
             drawDivideOp(x, y, size, "", divideTableau, divideBackground, divideLines, divideGlobals,
                          divideLocals);
         }},
        {"divide_partial_op",
         dividePartialOpItem("t", "", partialTableau, divideGlobals, partialLocals, partials),
         [=](double size) { return measureDividePartialOp(size, "", divideGlobals, partialLocals); },
         [=](double x, double y, double size) {
             drawDividePartialOp(x, y, size, "", partialTableau, partials, divideGlobals, partialLocals);
         }},
        {"count_op", countOpItem("t", "", countTableau, countGlobals, countLocals, countUps),
         [=](double size) { return measureCountOp(size, "", countGlobals, countLocals); },
         [=](double x, double y, double size) {
             drawCountOp(x, y, size, "", countFlat, countUps, countGlobals, countLocals);
         }},
    };
}

// Each kind at two sizes: the measure pass must equal the direct measurer and the draw pass must
// record exactly the direct drawer's operations.
TEST_F(ColumnDiagramNodesTest, ThePassesHandTheRowsToTheMeasurersAndDrawers) {
    for (const Example& example : examples()) {
        for (const double size : {30.0, 60.0}) {
            const DiagramMetrics direct = example.measure(size);
            EXPECT_GT(direct.width, 0) << example.kind;
            // Holds for every kind at both sizes, so the ascent is always half the height.
            EXPECT_EQ(direct.ascent, direct.height / 2) << example.kind;
            EXPECT_EQ(measure(example.item, size),
                      (engine::ItemBox{direct.width, direct.height, direct.ascent}))
                << example.kind;
            // Cleared first, so the captured list holds only what the draw pass did.
            recording.clear();
            draw(example.item, 10, 200, size);
            const auto passed = recording.operations();
            recording.clear();
            // The direct call is recorded from a cleared log, so the two lists compare one for
            // one.
            drawn([&] { example.draw(10, 200, size); });
            EXPECT_EQ(passed, recording.operations()) << example.kind;
            // Rules out two equal but empty lists passing the check above.
            EXPECT_FALSE(passed.empty()) << example.kind;
        }
    }
}

// Every node outside the format, one limit at a time: no room, nothing drawn.
TEST_F(ColumnDiagramNodesTest, MalformedNodesTakeNoRoomAndDrawNothing) {
    // Kept alive so that seed can return copies of the stored items.
    const std::vector<Example> seeds = examples();
    const auto seed = [&](const std::string& kind) {
        for (const Example& example : seeds) {
            if (example.kind == kind) {
                return example.item;
            }
        }
        // Reached only for an unknown kind; every case below names one of the five kinds.
        return DisplayItem{};
    };
    // One limit broken on a copy of a seed; what labels the failure message.
    struct Case {
        std::string kind;
        std::string what;
        std::function<void(DisplayItem&)> change;
    };
    // Rows from the head (row 1): the kind row is row 2, the data rows follow.
    const Case cases[] = {
        {"add_column", "no columns", [](DisplayItem& i) { i[2][4] = "0"; }},
        {"add_column", "negative columns", [](DisplayItem& i) { i[2][4] = "-3"; }},
        {"add_column", "more columns than a label can be long", [](DisplayItem& i) { i[2][4] = "1001"; }},
        {"add_column", "negative n", [](DisplayItem& i) { i[2][2] = "-1"; }},
        {"add_column", "more rows than any page holds", [](DisplayItem& i) { i[2][2] = "10001"; }},
        {"add_column", "n not a number", [](DisplayItem& i) { i[2][2] = "three"; }},
        {"add_column", "a one-letter code", [](DisplayItem& i) { i[4][5] = "Y"; }},
        {"add_column", "a hidden cell's short code", [](DisplayItem& i) { i[4][1] = "N"; }},
        {"add_column", "codes short of the tableau", [](DisplayItem& i) { i[4].pop_back(); }},
        {"tableau_op", "globals short", [](DisplayItem& i) { i[5].pop_back(); }},
        {"tableau_op", "locals short", [](DisplayItem& i) { i[6].pop_back(); }},
        {"tableau_op", "T not a number", [](DisplayItem& i) { i[5][1] = "4.0"; }},
        {"tableau_op", "no columns", [](DisplayItem& i) { i[5][2] = "0"; }},
        {"tableau_op", "negative G", [](DisplayItem& i) { i[5][3] = "-1"; }},
        {"tableau_op", "G not a number", [](DisplayItem& i) { i[5][3] = ""; }},
        {"tableau_op", "more small rows than any page holds",
         [](DisplayItem& i) { i[5][3] = "1000000000000"; }},
        {"tableau_op", "a two-letter code", [](DisplayItem& i) { i[4][1] = "YN"; }},
        {"tableau_op", "codes short of the tableau", [](DisplayItem& i) { i[4].pop_back(); }},
        {"divide_op", "globals short", [](DisplayItem& i) { i[6].pop_back(); }},
        {"divide_op", "locals short", [](DisplayItem& i) { i[7].pop_back(); }},
        {"divide_op", "negative k", [](DisplayItem& i) { i[7][2] = "-1"; }},
        {"divide_op", "k fractional", [](DisplayItem& i) { i[7][2] = "1.5"; }},
        {"divide_op", "a row of codes shorter than its row", [](DisplayItem& i) { i[4][3] = "N"; }},
        {"divide_op", "a row of codes missing", [](DisplayItem& i) { i[4].pop_back(); }},
        {"divide_op", "rule numbers short", [](DisplayItem& i) { i[5].pop_back(); }},
        {"divide_op", "a rule number with a comma", [](DisplayItem& i) { i[5][2] = "3,5"; }},
        {"divide_op", "a rule number that is infinite", [](DisplayItem& i) { i[5][3] = "inf"; }},
        {"divide_op", "a rule number with an exponent", [](DisplayItem& i) { i[5][3] = "1e2"; }},
        {"divide_op", "a rule number of digits too many",
         [](DisplayItem& i) { i[5][3] = std::string(400, '9'); }},
        {"divide_op", "one more step than rules", [](DisplayItem& i) { i[7][1] = "SUBTRACT"; }},
        {"divide_partial_op", "globals short", [](DisplayItem& i) { i[5].pop_back(); }},
        {"divide_partial_op", "locals short", [](DisplayItem& i) { i[6].pop_back(); }},
        {"divide_partial_op", "negative n", [](DisplayItem& i) { i[6][2] = "-2"; }},
        {"divide_partial_op", "n not a number", [](DisplayItem& i) { i[6][2] = "3 "; }},
        {"divide_partial_op", "tableau short", [](DisplayItem& i) { i[3].pop_back(); }},
        {"divide_partial_op", "partials short", [](DisplayItem& i) { i[4].pop_back(); }},
        {"divide_partial_op", "n past every list", [](DisplayItem& i) { i[6][2] = "9223372036854775807"; }},
        {"count_op", "globals short", [](DisplayItem& i) { i[5].pop_back(); }},
        {"count_op", "locals short", [](DisplayItem& i) { i[6].pop_back(); }},
        {"count_op", "no columns", [](DisplayItem& i) { i[5][2] = "0"; }},
        {"count_op", "no count-up columns while counting", [](DisplayItem& i) { i[5][3] = "0"; }},
        {"count_op", "no count-up columns in the summary",
         [](DisplayItem& i) {
             // A negative D is rejected in SUMMARY too, one of the phases that reads D.
             i[5][3] = "-1";
             i[6][1] = "SUMMARY";
         }},
        {"count_op", "D not a number",
         [](DisplayItem& i) {
             // A non-numeric D is rejected in STEP, the other phase that reads it.
             i[5][3] = "x";
             i[6][1] = "STEP";
         }},
        {"count_op", "negative K", [](DisplayItem& i) { i[6][2] = "-1"; }},
        {"count_op", "tableau short", [](DisplayItem& i) { i[3].pop_back(); }},
    };
    // Each case starts from a fresh copy of its seed, so exactly one limit is broken at a time.
    for (const Case& c : cases) {
        DisplayItem item = seed(c.kind);
        c.change(item);
        // Measured at the fixture's default size; a rejected node must report a zero box.
        EXPECT_EQ(measure(item), (engine::ItemBox{0, 0, 0})) << c.kind << ": " << c.what;
        draw(item, 10, 100);
        // The recording's dump is printed on failure to show what a rejected node still drew.
        EXPECT_TRUE(recording.operations().empty()) << c.kind << ": " << c.what << "\n" << recording.dump();
        recording.clear();
    }
    // D is read only by the two phases that draw the count-up column.
    DisplayItem step = seed("count_op");
    // Zero count-up columns in STEP still measures wider than zero, unlike the COUNT-phase case
    // above with the same D.
    step[5][3] = "0";
    step[6][1] = "STEP";
    EXPECT_GT(measure(step).width, 0);
}

TEST_F(ColumnDiagramNodesTest, WithoutAContextTheDrawersSkipTheirRulesAndLabels) {
    // No context is current: the rules, strokes and rotated labels are left out, the texts go to the
    // text layer, which draws nothing; no drawer reaches for a missing context.
    ASSERT_EQ(platform::currentContext(), nullptr);
    for (const Example& example : examples()) {
        // The log is not cleared between the direct call and the pass, so the non-empty check
        // below covers their operations together.
        example.draw(10, 200, 30);
        draw(example.item, 10, 200);
        EXPECT_FALSE(recording.operations().empty()) << example.kind;
        recording.clear();
    }
}

// Zero, negative, NaN and infinite sizes must give default metrics and draw nothing.
TEST_F(ColumnDiagramNodesTest, UnusableSizesMeasureNothing) {
    for (const Example& example : examples()) {
        for (const double size : {0.0, -30.0, std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity()}) {
            EXPECT_EQ(example.measure(size), DiagramMetrics{}) << example.kind;
            // The log is never cleared in this loop, so an operation drawn at any earlier size
            // also fails every later check.
            drawn([&] { example.draw(0, 100, size); });
            EXPECT_TRUE(recording.operations().empty()) << example.kind;
        }
    }
}

// Random and mutated rows of the five kinds, measured and drawn through the passes: nothing faults
// (the sanitizers watch), and a node that takes no room draws nothing.
TEST_F(ColumnDiagramNodesTest, RandomAndMutatedRowsNeverFault) {
    // A fixed seed repeats the same 1500 rounds on every run, so a failure can be reproduced.
    std::mt19937 random(19);
    // Edge numbers, including the 64-bit minimum, codes of every length, every phase name,
    // fractions, and non-ASCII text; each replaces or extends a cell.
    const Texts words{"",
                      "0",
                      "1",
                      "2",
                      "3",
                      "-1",
                      "+2",
                      "1001",
                      "1000",
                      "999999999999",
                      "-9223372036854775808",
                      "Y",
                      "YY",
                      "YYY",
                      "YG",
                      "NNN",
                      "Z",
                      "B",
                      "BB",
                      "L",
                      "D",
                      "1.5",
                      "-0.5",
                      ".",
                      "true",
                      "false",
                      "SOLUTION",
                      "SUBTRACT",
                      "MULTIPLY",
                      "SUMMARY",
                      "COUNT",
                      "COUNT DOWN",
                      "STEP",
                      "SHOW",
                      "ADD",
                      "CHOICE",
                      "GRAB",
                      "−",
                      "٣",
                      "🤔",
                      "10"};
    const auto word = [&] { return words[random() % words.size()]; };
    const std::vector<Example> seeds = examples();
    int drawnNodes = 0;
    for (int round = 0; round < 1500; ++round) {
        // A copy of a random seed, so mutations never reach the stored examples.
        DisplayItem item = seeds[random() % seeds.size()].item;
        const int mutations = 1 + static_cast<int>(random() % 4);
        for (int k = 0; k < mutations; ++k) {
            // Mutate the data rows mostly; now and then the kind row or the head.
            const std::size_t r =
                random() % 8 == 0 ? random() % item.size() : 2 + random() % (item.size() - 3);
            // Two in five replace a cell, the rest drop the last cell, append a word, or cut the
            // row to one cell.
            switch (random() % 5) {
            case 0:
            case 1:
                if (item[r].size() > 1) {
                    // Cell 0 is never replaced, and the size > 1 checks on pop and resize mean no
                    // row loses it.
                    item[r][1 + random() % (item[r].size() - 1)] = word();
                }
                break;
            case 2:
                if (item[r].size() > 1) {
                    item[r].pop_back();
                }
                break;
            case 3:
                item[r].push_back(word());
                break;
            default:
                if (item[r].size() > 1) {
                    item[r].resize(1);
                }
                break;
            }
        }
        // The box is taken before clearing, so the checks below see drawing operations only.
        const engine::ItemBox box = measure(item);
        recording.clear();
        draw(item, 5, 150);
        // A zero box means the node was rejected, and a rejected node must draw nothing.
        if (box == engine::ItemBox{0, 0, 0}) {
            EXPECT_TRUE(recording.operations().empty()) << recording.dump();
        } else {
            ++drawnNodes;
            // Any drawable node, however mutated, keeps its ascent at half its height.
            EXPECT_EQ(box.ascent, box.height / 2);
        }
    }
    // The mutations leave a fair share of nodes drawable, so the drawers are exercised too.
    EXPECT_GT(drawnNodes, 100);
}

} // namespace
} // namespace diagrams::testing
