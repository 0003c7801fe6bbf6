#pragma once

#include "diagrams/DiagramConventions.h"

#include <string>
#include <vector>

// The "divide_op" diagram: a long division in the bracket layout. The writer hands the whole working
// as rows of characters, one per digit column (row 0 the quotient, row 1 the divisor then the
// dividend, rows 2r + 2 and 2r + 3 the product and difference of step r), a background code per
// character ("L" light gray, "D" gray), and four numbers per subtraction rule. A "B" leaves its
// column blank. The diagram lays the characters on a grid, draws the bracket, the rules with their
// minus signs and, in "SOLUTION" and "SUMMARY", " R " and the remainder after the quotient.
//
// globals: [dividend, divisor, (unused), remainder]; locals: [phase word, k completed steps].
// A node with short globals or locals, or a k that is not a whole number in 0 … kMaximumRowCount, measures
// (0, 0, 0) and draws nothing; the drawer also draws nothing for background codes shorter than their
// rows or rule numbers missing or not decimal, found before anything is drawn.
namespace diagrams {

// (width, height, ascent = height / 2).
DiagramMetrics measureDivideOp(double size, const std::string& value, const std::vector<std::string>& globals,
                               const std::vector<std::string>& locals);

// True when the drawer can lay the node out: globals and locals read, every row has its codes, and
// the rules the phase draws have four decimal numbers each. The measure pass measures only such nodes.
bool isWellFormedDivideOp(const std::vector<std::string>& tableau, const std::vector<std::string>& background,
                          const std::vector<std::string>& lines, const std::vector<std::string>& globals,
                          const std::vector<std::string>& locals);

void drawDivideOp(double x, double y, double size, const std::string& value,
                  const std::vector<std::string>& tableau, const std::vector<std::string>& background,
                  const std::vector<std::string>& lines, const std::vector<std::string>& globals,
                  const std::vector<std::string>& locals);

} // namespace diagrams
