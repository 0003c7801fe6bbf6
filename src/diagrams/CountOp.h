#pragma once

#include "diagrams/DiagramConventions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The "count_op" diagram: counting on (or down) by place values. Under rotated place-value labels
// each step stacks the number counted from, the jump with the sign of the counting at its left, a
// rule and the number reached; one step's number reached shares its line with the next step's
// number counted from. In "COUNT" and "SUMMARY" a second column lists the count-ups with a "+"
// beside the last, a rule and their total, as in a column addition. The phase word picks which
// numbers stand on gray and whether the total is red.
//
// tableau: entries 3k, 3k + 1, 3k + 2 the number counted from, the jump and the number reached of
// step k; globals: [mode word ("COUNT DOWN" counts down with "−"), C digit columns of the steps,
// D digit columns of the count-ups, the total]; locals: [phase word, K steps]. The reading refuses a
// node with short globals or locals, counts that do not parse, C outside 1 … kMaximumPlaceColumns,
// K outside 0 … kMaximumRowCount, in "COUNT" and "SUMMARY" D outside 1 … kMaximumPlaceColumns, or a
// tableau of fewer than 3K entries.
namespace diagrams {

// The texts and numbers of a count: the sign of the counting, C digit columns of the steps, D of the
// count-ups, the total, each step's number counted from, jump and number reached, the count-ups, and
// whether the count-up column is drawn.
struct CountWork {
    std::string sign;
    std::int64_t c = 0;
    std::int64_t d = 0;
    std::string total;
    std::vector<std::string> from;
    std::vector<std::string> jumps;
    std::vector<std::string> reached;
    std::vector<std::string> countUps;
    bool showsCountUps = false;
};

// What the phase word names; any other word is `other`.
enum class CountPhase { count, step, show, summary, summaryShort, other };

// A count as its node gives it: the texts of its K steps, its phase and K. The box depends on the
// numbers, the phase and K alone, not on the steps' texts.
struct CountOpInput {
    CountWork work;
    CountPhase phase = CountPhase::other;
    std::int64_t steps = 0;
};

// The count the texts describe; absent for a node the diagram cannot lay out (see above), so that
// such a node takes no room and draws nothing.
std::optional<CountOpInput> readCountOp(const std::vector<std::string>& tableau,
                                        const std::vector<std::string>& countUps,
                                        const std::vector<std::string>& globals,
                                        const std::vector<std::string>& locals);

// (width, height, ascent = height / 2); (0, 0, 0) at an unusable size.
DiagramMetrics measureCountOp(double size, const CountOpInput& count);
void drawCountOp(double x, double y, double size, const CountOpInput& count);

// The same from the texts: the box from globals and locals alone.
DiagramMetrics measureCountOp(double size, const std::string& value, const std::vector<std::string>& globals,
                              const std::vector<std::string>& locals);

void drawCountOp(double x, double y, double size, const std::string& value,
                 const std::vector<std::string>& tableau, const std::vector<std::string>& countUps,
                 const std::vector<std::string>& globals, const std::vector<std::string>& locals);

// Where one step stands: the number counted from, the jump with the sign at signLeft on its line, the
// rule under the jump and the number reached, each right-aligned in the digit columns.
struct CountStepLayout {
    double fromLeft = 0, fromTop = 0;
    double jumpLeft = 0, jumpTop = 0;
    double rule = 0;
    double reachedLeft = 0, reachedTop = 0;
};

// Where every part of a count stands, drawn with its left edge at x and centred on the baseline y.
struct CountLayout {
    double signLeft = 0;
    double columnsLeft = 0; // the steps' digit columns and their rules span columnsLeft … columnsRight
    double columnsRight = 0;
    double digitWidth = 0;      // one column's width
    double labelDigitWidth = 0; // of "0" in the labels' font
    double labelsBottom = 0;    // both rows of place-value labels stand on it
    std::vector<CountStepLayout> steps;
    // The count-up column, when drawn: its "+" beside the last count-up, its rule and the total.
    double plusLeft = 0, plusTop = 0;
    double countUpsLeft = 0; // the total starts there; the rule spans countUpsLeft … countUpsRight
    double countUpsRight = 0;
    std::vector<double> countUpLefts, countUpTops;
    double sumRule = 0;
    double totalTop = 0;
};

// The layout of the count at size `size` (usable), from the fonts' metrics.
CountLayout countLayout(const CountWork& work, double x, double y, double size);

} // namespace diagrams
