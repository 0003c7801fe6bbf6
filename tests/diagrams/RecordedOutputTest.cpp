// The rows the diagram writers make, recorded (see support/Recorded.h): recorded_output.txt holds the
// rows and the flattened form of chosen items of every kind; the digests cover sweeps of products,
// divisions, counts and prime trees.

#include "ColumnDiagramExamples.h"
#include "DiagramExamples.h"

#include "algebra/PrimeFactors.h"
#include "diagrams/PlugInItems.h"
#include "support/Recorded.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace examples = diagrams::testing;
using algebra::Color;
using diagrams::Texts;
using display::DisplayItem;

// Splits n into primes and lays the factors out as tree rows, coloured or plain. value() needs the
// factorization to exist, and every n used in this file is at least 2.
DisplayItem primeTreeOf(std::int64_t n, bool coloured) {
    return diagrams::primeTreeItem("tree",
                                   algebra::primeTreePairs(n, algebra::primeFactors(n).value(), coloured));
}

// A lattice recoloured as a step producer marks one partial product.
DisplayItem recolouredLattice() {
    // The empty partials, factor colours and product colours keep their rows. Only the partial
    // colours are offered, all black except for red at 0 and 4.
    DisplayItem item = examples::latticeOf(47, 6);
    Texts partialColors(8, "black");
    partialColors[0] = "red";
    partialColors[4] = "red";
    diagrams::recolorLatticeMultiply(item, {}, {}, {}, partialColors, "lattice");
    return item;
}

DisplayItem recolouredGrid() {
    DisplayItem item = examples::gridOf(34, 12);
    // Offers eight red factor colours and no partial colours to the grid of 34 × 12, with the tag
    // "grid".
    diagrams::recolorGridMultiply(item, Texts(8, "red"), {}, "grid");
    return item;
}

// Each row as its values between bars, then the item flattened as a reader sees it.
std::string recordOf(const DisplayItem& item) {
    // Prints each row on its own indented line in brackets with its values joined by " | ", so an
    // empty row prints as []. The flattened form follows.
    std::ostringstream out;
    for (const auto& row : item) {
        out << "    [";
        for (std::size_t i = 0; i < row.size(); ++i)
            out << (i ? " | " : "") << row[i];
        out << "]\n";
    }
    out << "  flattened: " << support::flatten(item) << "\n";
    return out.str();
}

// Each section name with its maker. The names head the sections of recorded_output.txt, and the
// order of the entries is the order of the file.
const struct {
    const char* name;
    std::function<DisplayItem()> make;
} kItems[] = {
    {"lattice 47 × 6", [] { return examples::latticeOf(47, 6); }},
    {"lattice 123 × 45", [] { return examples::latticeOf(123, 45); }},
    {"lattice recoloured", recolouredLattice},
    {"grid 34 × 12", [] { return examples::gridOf(34, 12); }},
    {"grid 305 × 7", [] { return examples::gridOf(305, 7); }},
    {"grid recoloured", recolouredGrid},
    {"grid of one cell",
     [] {
         // A single cell: two factors with four factor colours, one partial with two partial
         // colours, all passed as given.
         return diagrams::gridMultiplyItem("1", "1", {"3", "4"}, {"red", "blue", "clear", "clear"}, {"12"},
                                           {"black", "yellow"}, "one");
     }},
    {"tableau: subtraction", examples::subtractionItem},
    {"tableau: multiplication", examples::multiplicationItem},
    {"tableau: empty",
     [] {
         // An empty tableau whose globals and locals hold zero counts.
         return diagrams::tableauOpItem("empty", "+", {}, {}, {"0", "0", "0", "false"}, {"0", "false"});
     }},
    {"add column", examples::additionItem},
    {"add column: empty", [] { return diagrams::addColumnItem("none", "+", 0, {}, {}); }},
    {"divide: PROBLEM", [] { return examples::longDivisionItem("PROBLEM", 0); }},
    {"divide: MULTIPLY", [] { return examples::longDivisionItem("MULTIPLY", 1); }},
    {"divide: SUBTRACT", [] { return examples::longDivisionItem("SUBTRACT", 1); }},
    {"divide: SOLUTION", [] { return examples::longDivisionItem("SOLUTION", 3); }},
    {"divide partial: STEP", [] { return examples::partialDivisionItem("STEP", 1); }},
    {"divide partial: SUMMARY", [] { return examples::partialDivisionItem("SUMMARY", 3); }},
    {"count: COUNT", [] { return examples::countItem(38, 254, "COUNT"); }},
    {"count: SUMMARY", [] { return examples::countItem(38, 254, "SUMMARY"); }},
    {"count down: SHOW", [] { return examples::countItem(254, 38, "SHOW"); }},
    {"prime tree 360", [] { return primeTreeOf(360, true); }},
    {"prime tree 97, plain", [] { return primeTreeOf(97, false); }},
    {"prime tree given pairs",
     [] {
         return diagrams::primeTreeItem(
             "t", {{{2, Color::red}, {30, Color::black}}, {{7, Color::blue}, {11, Color::green}}});
     }},
    {"prime tree empty", [] { return diagrams::primeTreeItem("t", {}); }},
};

std::string recordOfEveryItem() {
    std::ostringstream out;
    for (const auto& item : kItems)
        out << "== " << item.name << "\n" << recordOf(item.make()) << "\n";
    return out.str();
}

TEST(RecordedOutput, RowsOfChosenDiagrams) {
    support::expectMatchesRecord("tests/diagrams/recorded_output.txt", recordOfEveryItem());
}

// A sweep's name and the two digests it must give: one over the flattened forms and one over the
// row records.
struct DigestRun {
    const char* name;
    std::uint64_t flattened, rows;
};

// Lattices and grids of a × b for a in 1..120 and b in 1..40; long divisions and divisions by partial
// quotients of d in 10..400 by 3..9, each finished; counts from s to t, both in
// 1..300 by steps of 7 and 11; prime trees of 2..2000, coloured and plain.
void addItem(support::StepDigests& digests, const DisplayItem& item) {
    // Both digests take each item in turn, so the order in which a sweep adds its items is part of
    // what is checked.
    digests.flattened.add(support::flatten(item));
    digests.rows.add(recordOf(item));
}

// Picks the sweep by the run's name. Any name other than the first three runs the prime trees.
support::StepDigests digestsOf(const DigestRun& run) {
    support::StepDigests digests;
    const std::string name = run.name;
    if (name == "products") {
        // 120 × 40 = 4800 products, each added as a lattice and as a grid, which makes 9600 items.
        for (std::int64_t a = 1; a <= 120; ++a)
            for (std::int64_t b = 1; b <= 40; ++b) {
                addItem(digests, examples::latticeOf(a, b));
                addItem(digests, examples::gridOf(a, b));
            }
    } else if (name == "divisions") {
        // 391 dividends by 7 divisors make 2737 divisions, each added as a long division and as
        // partial quotients.
        for (std::int64_t d = 10; d <= 400; ++d)
            for (std::int64_t v = 3; v <= 9; ++v) {
                const examples::LongDivision full = examples::writeLongDivision(d, v);
                // The long division's globals are the dividend, divisor, quotient and remainder,
                // and its locals put it at SOLUTION after all its steps.
                addItem(digests, diagrams::divideOpItem("d", "", full.tableau, full.background, full.lines,
                                                        {std::to_string(d), std::to_string(v),
                                                         std::to_string(full.quotient),
                                                         std::to_string(full.remainder)},
                                                        {"SOLUTION", std::to_string(full.steps)}));
                const examples::PartialDivision partial = examples::writePartialDivision(d, v);
                // The partial-quotients item is shown at SUMMARY with every partial, and its
                // locals count them.
                addItem(digests, diagrams::dividePartialOpItem(
                                     "p", "", partial.tableau, partial.globals,
                                     {"SUMMARY", std::to_string(partial.partials.size())}, partial.partials));
            }
    } else if (name == "counts") {
        // s runs 1, 8, …, 295 (43 values) and t runs 1, 12, …, 298 (28 values), giving 1204
        // counts, each at COUNT.
        for (std::int64_t s = 1; s <= 300; s += 7)
            for (std::int64_t t = 1; t <= 300; t += 11)
                addItem(digests, examples::countItem(s, t, "COUNT"));
    } else {
        // 1999 numbers, each added coloured and plain.
        for (std::int64_t n = 2; n <= 2000; ++n) {
            addItem(digests, primeTreeOf(n, true));
            addItem(digests, primeTreeOf(n, false));
        }
    }
    return digests;
}

// The digests the sweeps must reproduce. Any change to a writer or to the examples that alters a
// sweep's rows changes them.
const DigestRun kRuns[] = {
    {"products", 0x53181cc88a8330a5, 0x29c97ae6909c8db4},
    {"divisions", 0x3bfbce0e6247afef, 0x3c7640084a6b9d44},
    {"counts", 0xdee1541fe6cb4761, 0x129b0378d69972b4},
    {"prime_trees", 0x551f9a6c3872ff11, 0x402594e42586c6a7},
};

// Makes gtest print a run by its name alone.
void PrintTo(const DigestRun& run, std::ostream* out) {
    *out << run.name;
}

class RecordedDigest : public testing::TestWithParam<DigestRun> {};

TEST_P(RecordedDigest, RowsOfTheSweep) {
    const auto& run = GetParam();
    // Checks both digests of the sweep against the run's expected pair.
    support::expectDigests(digestsOf(run), run.flattened, run.rows);
}

// Runs one test for each entry of kRuns, each named by support::RunName.
INSTANTIATE_TEST_SUITE_P(Sets, RecordedDigest, testing::ValuesIn(kRuns), support::RunName{});

} // namespace
