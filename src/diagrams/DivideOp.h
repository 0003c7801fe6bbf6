#pragma once

#include "diagrams/DiagramConventions.h"

#include <cstdint>
#include <optional>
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
// The reading refuses a node with short globals or locals, a k that is not a whole number in 0 …
// kMaximumRowCount, background codes shorter than their rows, or rule numbers missing or not decimal.
namespace diagrams {

// What the phase word names; any other word is `other`.
enum class LongDivisionPhase { solution, summary, subtract, multiply, other };

// One subtraction rule, from (u, v) to (u2, v2): u in digit widths right of the dividend's left edge,
// v in lines below the top.
struct LongDivisionRule {
    double u = 0, v = 0, u2 = 0, v2 = 0;
};

// One character of the working beside its background code.
struct LongDivisionCell {
    std::string character;
    std::string code;
};

// A long division as its node gives it: the operands, " R " and the remainder (empty for a remainder
// of "0"), the phase, k, the rules the phase draws and the rows of the working. The box depends on
// the operands, the remainder, the phase and k alone.
struct DivideOpInput {
    std::string dividend;
    std::string divisor;
    std::string remainder;
    LongDivisionPhase phase = LongDivisionPhase::other;
    std::int64_t steps = 0;
    std::vector<LongDivisionRule> rules;
    std::vector<std::vector<LongDivisionCell>> grid;
};

// The division the texts describe; absent for a node the diagram cannot lay out (see above), so that
// such a node takes no room and draws nothing.
std::optional<DivideOpInput> readDivideOp(const std::vector<std::string>& tableau,
                                          const std::vector<std::string>& background,
                                          const std::vector<std::string>& lines,
                                          const std::vector<std::string>& globals,
                                          const std::vector<std::string>& locals);

// (width, height, ascent = height / 2); (0, 0, 0) at an unusable size.
DiagramMetrics measureDivideOp(double size, const DivideOpInput& division);
void drawDivideOp(double x, double y, double size, const DivideOpInput& division);

// The same from the texts: the box from globals and locals alone.
DiagramMetrics measureDivideOp(double size, const std::string& value, const std::vector<std::string>& globals,
                               const std::vector<std::string>& locals);

void drawDivideOp(double x, double y, double size, const std::string& value,
                  const std::vector<std::string>& tableau, const std::vector<std::string>& background,
                  const std::vector<std::string>& lines, const std::vector<std::string>& globals,
                  const std::vector<std::string>& locals);

} // namespace diagrams
