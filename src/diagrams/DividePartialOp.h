#pragma once

#include "diagrams/DiagramConventions.h"

#include <cstdint>
#include <optional>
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
// locals: [phase word, n steps]. The reading refuses a node with short globals or locals, an n that
// is not a whole number in 0 … kMaximumRowCount, or a tableau or partials too short for n steps.
namespace diagrams {

// The texts of a division by partial quotients, one product, difference and partial quotient per step,
// and whether its phase keeps one more line of room below the working.
struct PartialQuotientsWork {
    std::string dividend;
    std::string divisor;
    std::string quotient;
    std::string remainder;
    std::vector<std::string> products;
    std::vector<std::string> differences;
    std::vector<std::string> partials;
    bool roomBelow = false;
};

// What the phase word names; any other word is `other`.
enum class PartialQuotientsPhase {
    problem,
    grab,
    grabAndChoose,
    choose,
    choice,
    add,
    solution,
    summary,
    other
};

// A division as its node gives it: the texts of its n steps, its phase and n. The box depends on
// the operands, the phase and n alone, not on the steps' texts.
struct DividePartialOpInput {
    PartialQuotientsWork work;
    PartialQuotientsPhase phase = PartialQuotientsPhase::other;
    std::int64_t steps = 0;
};

// The division the texts describe; absent for a node the diagram cannot lay out (see above), so that
// such a node takes no room and draws nothing.
std::optional<DividePartialOpInput> readDividePartialOp(const std::vector<std::string>& tableau,
                                                        const std::vector<std::string>& partials,
                                                        const std::vector<std::string>& globals,
                                                        const std::vector<std::string>& locals);

// (width, height, ascent = height / 2); (0, 0, 0) at an unusable size.
DiagramMetrics measureDividePartialOp(double size, const DividePartialOpInput& division);
void drawDividePartialOp(double x, double y, double size, const DividePartialOpInput& division);

// The same from the texts: the box from globals and locals alone.
DiagramMetrics measureDividePartialOp(double size, const std::string& value,
                                      const std::vector<std::string>& globals,
                                      const std::vector<std::string>& locals);

void drawDividePartialOp(double x, double y, double size, const std::string& value,
                         const std::vector<std::string>& tableau, const std::vector<std::string>& partials,
                         const std::vector<std::string>& globals, const std::vector<std::string>& locals);

// Where one step stands: the product right-aligned on the dividend with its minus sign left of it and
// its rule under it, the difference under the rule, the partial quotient right-aligned in its column.
struct PartialStepLayout {
    double top = 0;
    double productLeft = 0;
    double minusLeft = 0;
    double rule = 0;
    double differenceLeft = 0;
    double differenceTop = 0;
    double partialLeft = 0;
};

// Where every part of the division stands, drawn with its left edge at x and centred on the baseline y.
struct PartialQuotientsLayout {
    double top = 0;         // the quotient's row
    double bottom = 0;      // of the measured box
    double operandsTop = 0; // the divisor's and the dividend's row
    double divisorLeft = 0;
    double dividendLeft = 0;
    double dividendRight = 0; // products and differences end here
    double quotientLeft = 0;  // right-aligned on the dividend
    double bracket = 0;       // the bracket's x, from the vinculum down to bracketBottom
    double bracketBottom = 0;
    double vinculum = 0; // its y, from vinculumLeft to vinculumRight
    double vinculumLeft = 0;
    double vinculumRight = 0;
    double columnRule = 0;   // the x of the rule between the working and the partial quotients
    double plusLeft = 0;     // the "+" of the sum of the partial quotients
    double partialsLeft = 0; // the sum's rule spans partialsLeft … partialsRight
    double partialsRight = 0;
    double sumLeft = 0; // the sum, right-aligned on the partial quotients
    std::vector<PartialStepLayout> steps;
};

// The layout of the work at size `size` (usable), from the font's metrics.
PartialQuotientsLayout partialQuotientsLayout(const PartialQuotientsWork& work, double x, double y,
                                              double size);

} // namespace diagrams
