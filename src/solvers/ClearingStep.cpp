#include "solvers/ClearingStep.h"

#include "display/ItemBuilders.h"
#include "solvers/EquationOperations.h"
#include "solvers/EquationRows.h"

#include <cstdint>
#include <stdexcept>

namespace solvers {

using algebra::Color;
using algebra::PolyEquation;
using algebra::Style;

namespace {

// The decimal note names a power of ten by its decimal places. Any other multiplier (denominators such
// as 3 or 12 in the decimal style) has no decimal places to name: "by 10¹ = 12" would be false, so it
// gets the note of the other styles.
std::string clearingNote(Style style, std::int64_t n) {
    const std::string digits = std::to_string(n);
    const bool powerOfTen = digits.front() == '1' && digits.find_first_not_of('0', 1) == std::string::npos;
    if (style == Style::decimal && powerOfTen) {
        const std::string k = std::to_string(digits.size() - 1);
        return "\nhighest decimal place count\nis " + k + ", multiply both sides\nby 10" +
               algebra::superscriptDigit(k) + " = " + digits;
    }
    return digits +
           " is LCM of denominators\n\nwe can use any multiple of the\ndenominators to clear fractions";
}

} // namespace

ClearingStep clearingStep(Style style, bool highlight, const PolyEquation& equation) {
    if (hasZeroDenominator(equation))
        throw std::invalid_argument("an equation with a zero denominator cannot be cleared");
    const Color mark = highlight ? Color::red : Color::black;
    const std::int64_t n = lcmOfDenominators(equation);
    ClearingStep step;
    step.cleared = clearingFractions(equation);
    step.title = style == Style::decimal ? "clear decimals" : "clear fractions";
    const display::DisplayItem given = displayRow(style, equation);
    if (n == 1) {
        step.rows = {given, displayRow(style, step.cleared)};
        step.runningLines = {given};
        return step;
    }
    step.rows = {displayRow(style, colouringDenominators(equation, mark)),
                 displayRow(style, PolyEquation::PolyEquationClear{n, equation, mark}),
                 displayRow(style, step.cleared)};
    display::appendBlankItems(step.rows, 2);
    step.rows.push_back(display::messageItem(clearingNote(style, n)));
    step.runningLines = {given,
                         displayRow(style, PolyEquation::PolyEquationClear{n, equation, Color::black})};
    return step;
}

} // namespace solvers
