#pragma once

#include "diagrams/DiagramConventions.h"

#include <string>
#include <vector>

// The "tableau_op" diagram: a written column operation. Under rotated place-value labels stand G
// small rows (carries and regroupings), two operand rows with the operator left of the second, a
// rule, and the rows of the working. Optional marks: a "+" and two more rules (A), and the short
// form (B) that puts them under the first row below the rule. Each cell has a code of three
// letters: the first "Y" shows it, the second "Y" strikes it through, the third picks its
// background ("G" gray, "R" light gray, other clear); a cell whose text is "Z" is never shown.
//
// globals: [T, C, G, "true" for the short form]; locals: [R, "true" for the plus sign and its
// rules]. A node whose counts do not parse, whose C lies outside 1 … kMaximumPlaceColumns, whose G
// or R lies outside 0 … kMaximumRowCount, or whose globals or locals are short measures (0, 0, 0) and draws
// nothing; the drawer also draws nothing for attributes smaller than the tableau or a code of fewer than
// three characters, found before anything is drawn.
namespace diagrams {

// (width, height, ascent = height / 2). The operator column is measured as a "+" whatever the value.
DiagramMetrics measureTableauOp(double size, const std::string& value,
                                const std::vector<std::string>& globals,
                                const std::vector<std::string>& locals);

// True when the drawer can lay the node out: the layout numbers read and every cell of the tableau
// has a code of at least three characters. The measure pass measures only such nodes.
bool isWellFormedTableauOp(const std::vector<std::vector<std::string>>& tableau,
                           const std::vector<std::vector<std::string>>& attributes,
                           const std::vector<std::string>& globals, const std::vector<std::string>& locals);

void drawTableauOp(double x, double y, double size, const std::string& value,
                   const std::vector<std::vector<std::string>>& tableau,
                   const std::vector<std::vector<std::string>>& attributes,
                   const std::vector<std::string>& globals, const std::vector<std::string>& locals);

} // namespace diagrams
