#pragma once

#include "algebra/Enumerations.h"
#include "algebra/Equations.h"
#include "display/Items.h"
#include "solvers/StepWriter.h"
#include "solvers/WriterOptions.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The frame the three quadratic writers share: the opening steps that tidy the equation and bring it to
// descending powers with 0 on the right, the hand-over of an equation without a square term to the
// linear step engine, and the closing step with the classification and the solutions. A writer adds its
// method steps (and the formula and completing-the-square writers their "simplify" step) through a
// QuadraticMethod; the frame runs them in order.
namespace solvers {

// The options of every quadratic writer. technique and method are consulted by no writer (the hand-over
// always transposes, smartly); clearFractions only reaches the linear step engine; highlight and style
// are read as each writer says.
using QuadraticOptions = WriterOptions;

// The steps of one writer's call (StepWriter.h, in the call's style) with its working state: the
// letter, the opening and working equations.
//
// The step convention: a step that turns the working equation E into E′ shows the running lines, the
// row of E and the row of E′ (and any further rows of that step); afterwards the row of E joins the
// running lines and E′ becomes the working equation. A step that shows several forms F1 … Fk shows the
// running lines, one row per form and its further rows; afterwards the rows of F1 … Fk−1 join the
// running lines and Fk becomes the working equation. Rows are written in the call's style.
class QuadraticFrame : public StepWriter {
public:
    QuadraticFrame(const QuadraticOptions& options, const algebra::PolyEquation& posed);

    const QuadraticOptions& options() const { return options_; }
    // The letter of the first term with a non-zero numerator and a positive exponent, left side first,
    // in the equation as posed; x when there is none.
    char letter() const { return letter_; }
    const algebra::PolyEquation& posed() const { return posed_; }
    // The posed equation with its zero terms dropped and every term black.
    const algebra::PolyEquation& opening() const { return opening_; }
    const display::DisplayItem& openingRow() const { return openingRow_; }
    const algebra::PolyEquation& working() const { return working_; }
    void setWorking(algebra::PolyEquation equation) { working_ = std::move(equation); }

    // The working equation turned into after, by the step convention.
    void workingStep(algebra::PolyEquation after, std::string title);

private:
    QuadraticOptions options_;
    algebra::PolyEquation posed_;
    char letter_;
    algebra::PolyEquation opening_;
    display::DisplayItem openingRow_;
    algebra::PolyEquation working_;
};

// What one writer adds to the frame.
struct QuadraticMethod {
    // Runs after "🤔", before like terms are combined: "simplify" (simplifyStep) for the formula and
    // completing the square, the clearing of fractions for factorisation.
    std::function<void(QuadraticFrame&)> preparation = {};
    // The method steps. They start from a working equation in descending powers on the left, 0 on the
    // right, its first term the square term and no term of exponent above 2.
    std::function<void(QuadraticFrame&)> methodSteps = {};
    // A line the writer adds at the end of its closing step for a status; nothing when absent or empty.
    std::function<std::optional<std::string>(algebra::Quadratic_status)> closingNote = {};
};

// "simplify": every coefficient brought to lowest terms, when one is not.
void simplifyStep(QuadraticFrame& frame);

// One writer's call: the opening, then the hand-over or the method's steps and the closing step.
//
// Input the steps cannot work with is answered by one step titled "oops" under the posed equation's row
// and two BLANK rows: "division by zero" and "please correct" for a zero denominator (the only step,
// embedded or not); "numbers too large to work with" for a number that does not fit in 64 bits (the
// only step); "higher degree polynomial" in place of the method and closing steps when the equation the
// method would start from holds a power above 2 or no square term; "please correct" in place of them
// when its square terms have no single coefficient, or when the relation is not "=" (an inequality
// whose square terms do not cancel: the methods find roots); "please correct" in place of every step
// after the opening when terms of the posed equation name a second letter (OneUnknown.h).
display::StepData writeQuadraticSteps(const QuadraticOptions& options, const algebra::PolyEquation& equation,
                                      const QuadraticMethod& method);

} // namespace solvers
