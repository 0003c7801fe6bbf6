#pragma once

#include "diagrams/DiagramConventions.h"

#include <string>
#include <vector>

// The "divide_partial_op" diagram: a division by partial quotients. The divisor, the bracket and the
// dividend stand on the second line, the quotient with " R " and the remainder above the vinculum.
// Under the dividend each step subtracts a product (a minus sign at its left, a rule under it, the
// difference below) and writes its partial quotient in a column right of a vertical rule; when the
// partial quotients are added, a "+", a rule and their sum finish the column. The phase word picks
// which texts stand on light gray or gray, which keep their room without showing, and the height.
//
// tableau: entry 2i + 1 the product and 2i + 2 the difference of step i (entry 0 unused); partials:
// entry i the partial quotient of step i; globals: [dividend, divisor, quotient, remainder];
// locals: [phase word, n steps]. A node with short globals or locals, or an n that is not a whole
// number in 0 … kMaximumRowCount, measures (0, 0, 0) and draws nothing; the drawer also draws nothing when
// the tableau or the partials are too short for n steps.
namespace diagrams {

// (width, height, ascent = height / 2).
DiagramMetrics measureDividePartialOp(double size, const std::string& value,
                                      const std::vector<std::string>& globals,
                                      const std::vector<std::string>& locals);

// True when the drawer can lay the node out: globals and locals read, and the tableau and the
// partials hold n steps. The measure pass measures only such nodes.
bool isWellFormedDividePartialOp(const std::vector<std::string>& tableau,
                                 const std::vector<std::string>& partials,
                                 const std::vector<std::string>& globals,
                                 const std::vector<std::string>& locals);

void drawDividePartialOp(double x, double y, double size, const std::string& value,
                         const std::vector<std::string>& tableau, const std::vector<std::string>& partials,
                         const std::vector<std::string>& globals, const std::vector<std::string>& locals);

} // namespace diagrams
