// What the doubles drawings and the written-column diagrams draw, recorded operation by operation to
// the last bit (support/RecordedDrawing.h) in the fixed-metrics font: recorded_drawings.txt. Reshaping
// how a drawing works out its layout must leave every line of it as it is.

#include "ColumnDiagramExamples.h"
#include "PlugInTestSupport.h"

#include "diagrams/BrickTowers.h"
#include "support/Recorded.h"
#include "support/RecordedDrawing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace diagrams::testing {
namespace {

using display::DisplayItem;
using DoublesDrawer = void (*)(platform::GraphicsContext&, std::int64_t, bool, double, double);

// Each doubles drawer, with the name that heads its sections of the record. A drawer draws into
// the given context for a number, a flag choosing the asked or the worked form, and the area's
// width and height.
const struct {
    const char* name;
    DoublesDrawer draw;
} kDoubles[] = {
    {"double", drawDouble},
    {"double plus one", drawDoublePlusOne},
    {"double minus one", drawDoubleMinusOne},
    {"make a double", drawMakeADouble},
};

// The phone upright, the phone on its side, a narrow area that limits the bricks by its width, and
// towers too tall to show.
const struct {
    // The number drawn and the width and height of the area it is laid out in.
    std::int64_t n;
    double width, height;
} kDoublesAreas[] = {{3, 390, 844}, {8, 844, 390}, {5, 120, 700}, {1001, 390, 844}};

// Writes the division of dividend by divisor in partial quotients and shows it at the given phase
// with every partial written. The locals are the phase and the number of partials, and the value
// is empty.
DisplayItem partialDivision(std::int64_t dividend, std::int64_t divisor, const std::string& phase) {
    const PartialDivision division = writePartialDivision(dividend, divisor);
    return dividePartialOpItem("partial", "", division.tableau, division.globals,
                               {phase, std::to_string(division.partials.size())}, division.partials);
}

const struct {
    const char* name;
    std::function<DisplayItem()> make;
} kColumnItems[] = {
    {"tableau: subtraction with regrouping", subtractionItem},
    {"tableau: long multiplication", multiplicationItem},
    {"tableau: short form",
     [] {
         // Three tableau rows of two digits, with one attribute text per row; the globals and
         // locals are passed as they stand.
         return tableauOpItem("short", "+", {{"4", "7"}, {"3", "6"}, {"8", "3"}}, {3, Texts(2, "YNN")},
                              {"3", "2", "0", "true"}, {"3", "false"});
     }},
    {"tableau: short form with the plus sign",
     [] {
         // Differs from the short form above only in the attribute text and in the last local
         // value.
         return tableauOpItem("short", "+", {{"4", "7"}, {"3", "6"}, {"8", "3"}}, {3, Texts(2, "YNG")},
                              {"3", "2", "0", "true"}, {"3", "true"});
     }},
    {"partial quotients: PROBLEM, no step", [] { return partialDivisionItem("PROBLEM", 0); }},
    {"partial quotients: GRAB", [] { return partialDivisionItem("GRAB", 1); }},
    {"partial quotients: GRAB AND CHOOSE", [] { return partialDivisionItem("GRAB AND CHOOSE", 2); }},
    {"partial quotients: CHOOSE", [] { return partialDivisionItem("CHOOSE", 2); }},
    {"partial quotients: CHOICE", [] { return partialDivisionItem("CHOICE", 3); }},
    {"partial quotients: ADD", [] { return partialDivisionItem("ADD", 3); }},
    {"partial quotients: SOLUTION", [] { return partialDivisionItem("SOLUTION", 3); }},
    {"partial quotients: SUMMARY", [] { return partialDivisionItem("SUMMARY", 3); }},
    {"partial quotients: SOLUTION, no remainder", [] { return partialDivision(945, 7, "SOLUTION"); }},
    {"count up: COUNT", [] { return countItem(27, 315, "COUNT"); }},
    {"count up: STEP", [] { return countItem(27, 315, "STEP"); }},
    {"count up: SHOW", [] { return countItem(27, 315, "SHOW"); }},
    {"count up: SUMMARY", [] { return countItem(27, 315, "SUMMARY"); }},
    {"count up: SUMMARY SHORT", [] { return countItem(27, 315, "SUMMARY SHORT"); }},
    {"count down: COUNT", [] { return countItem(315, 27, "COUNT"); }},
};

using RecordedDrawingTest = PlugInTest;

TEST_F(RecordedDrawingTest, DrawingsMatchTheRecord) {
    std::string record;
    // Every drawer meets every area in both forms, giving 4 × 4 × 2 = 32 sections, each headed by
    // name, number, form and area.
    for (const auto& doubles : kDoubles) {
        for (const auto& area : kDoublesAreas) {
            for (const bool question : {true, false}) {
                // Clearing before each drawing keeps one section's operations out of the next.
                recording.clear();
                doubles.draw(recording, area.n, question, area.width, area.height);
                record += "== " + std::string(doubles.name) + " " + std::to_string(area.n) +
                          (question ? " asked" : " worked") + " in " + support::exactNumber(area.width) +
                          " × " + support::exactNumber(area.height) + "\n" +
                          support::exactRecordOf(recording);
            }
        }
    }
    for (const auto& item : kColumnItems) {
        recording.clear();
        // Each column item is drawn by the fixture's draw at (10, 200) in size 30, as its heading
        // states.
        draw(item.make(), 10, 200);
        record +=
            "== " + std::string(item.name) + " at (10, 200), size 30\n" + support::exactRecordOf(recording);
    }
    // The whole record is compared at once, so adding, removing or reordering an entry in any
    // table changes the file it must match.
    support::expectMatchesRecord("tests/diagrams/recorded_drawings.txt", record);
}

} // namespace
} // namespace diagrams::testing
