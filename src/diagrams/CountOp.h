#pragma once

#include "diagrams/DiagramConventions.h"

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
// D digit columns of the count-ups, the total]; locals: [phase word, K steps]. A node with short
// globals or locals, counts that do not parse, C outside 1 … kMaximumPlaceColumns, K outside 0 …
// kMaximumRowCount, or in "COUNT" and "SUMMARY" D outside 1 … kMaximumPlaceColumns measures (0, 0, 0) and
// draws nothing; the drawer also draws nothing when the tableau holds fewer than 3K entries.
namespace diagrams {

// (width, height, ascent = height / 2).
DiagramMetrics measureCountOp(double size, const std::string& value, const std::vector<std::string>& globals,
                              const std::vector<std::string>& locals);

// True when the drawer can lay the node out: globals and locals read and the tableau holds K steps.
// The measure pass measures only such nodes.
bool isWellFormedCountOp(const std::vector<std::string>& tableau, const std::vector<std::string>& globals,
                         const std::vector<std::string>& locals);

void drawCountOp(double x, double y, double size, const std::string& value,
                 const std::vector<std::string>& tableau, const std::vector<std::string>& countUps,
                 const std::vector<std::string>& globals, const std::vector<std::string>& locals);

} // namespace diagrams
