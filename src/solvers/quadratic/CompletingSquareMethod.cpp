/*
 * Writes the completing-the-square method for a quadratic by running four step functions in a
 * fixed order over one QuadraticFrame: divide by the square coefficient, move the constant right,
 * complete the square, then take the square root and solve. Each step reads frame.working(), shows
 * its coloured forms, and passes black copies of them as the kept rows. It then stores a black
 * working equation for the next step. When a builder returns nothing, the step leaves the working
 * equation as it was. The public entry points hand these steps, with simplifyStep as preparation,
 * to writeQuadraticSteps.
 */
#include "display/AlgebraItems.h"
#include "display/ItemBuilders.h"
#include "solvers/EquationOperations.h"
#include "solvers/EquationRows.h"
#include "solvers/linear/BracketedDisplay.h"
#include "solvers/linear/BracketedEquation.h"
#include "solvers/quadratic/CompletingSquareBuilders.h"
#include "solvers/quadratic/QuadraticDrivers.h"
#include "solvers/quadratic/QuadraticFrame.h"

#include <string>
#include <utility>

namespace solvers {

using algebra::Color;
using algebra::PolyEquation;
using algebra::Style;
using display::StepItems;

namespace {

constexpr Color kBlack = Color::black;

// Every step stores its working equation through this, so red or blue marks from one step never
// reach the next step's forms.
PolyEquation inBlack(const PolyEquation& equation) {
    return colouringCoefficients(equation, kBlack, kBlack, kBlack);
}

// "divide by coefficient of v²", unless the square coefficient is already 1.
void divideBySquareCoefficient(QuadraticFrame& frame) {
    auto division = completingSquareDivideStep(frame.working());
    if (!division)
        return;
    // The coloured rows and the builder's notes make up the step itself; the third argument holds
    // the before and bracket forms again, recoloured black.
    StepItems own{frame.row(division->before), frame.row(division->bracketForm), frame.row(division->after)};
    appendAll(own, std::move(division->notes));
    frame.step(std::move(own), std::string("divide by coefficient of ") + frame.letter() + "²",
               {frame.row(inBlack(division->before)),
                frame.row(recoloured(division->bracketForm, kBlack, kBlack, kBlack))});
    // For example, 2x² + 4x − 6 = 0 is divided by 2, and x² + 2x − 3 = 0 becomes the working
    // equation.
    frame.setWorking(inBlack(division->after));
}

// "constant term to right hand side", when the left side ends in a constant.
void constantToRight(QuadraticFrame& frame) {
    const auto forms = movingConstantRight(frame.working());
    if (!forms)
        return;
    // Continuing the example, x² + 2x − 3 = 0 becomes x² + 2x = 3; the last form is the moved one,
    // so it becomes the next working equation.
    frame.formsStep(*forms, display::blankItems(1), "constant term to right hand side", inBlack);
    frame.setWorking(inBlack(forms->back()));
}

// "complete the square", when there is an x term; its notes are always written in fractions.
void completeTheSquare(QuadraticFrame& frame) {
    // The builder's notes are always in fractions, but the completed square row below is drawn in
    // the frame's own style.
    auto completed = completingSquareStep(Style::fraction, frame.working());
    if (!completed) {
        // With no x term (v² = q), there is nothing to complete: the equation is only kept as a
        // row, and the square root step reads it unchanged.
        frame.keep(frame.row(frame.working()));
        return;
    }
    const Style style = frame.style();
    StepItems own;
    StepItems kept;
    for (const PolyEquation& form : completed->rows) {
        own.push_back(frame.row(form));
        kept.push_back(frame.row(inBlack(form)));
    }
    own.push_back(display::displayItem(completed->square, style));
    appendAll(own, std::move(completed->notes));
    kept.push_back(display::displayItem(completed->square.recoloured(kBlack), style));
    frame.step(std::move(own), "complete the square", std::move(kept));
    // The square root is taken from the equation before the square was added.
    frame.setWorking(inBlack(completed->rows.front()));
}

// The order matters: the square step expects v² + p·v = q, which needs the coefficient 1 from the
// division and the constant already on the right.
void completingSquareSteps(QuadraticFrame& frame) {
    divideBySquareCoefficient(frame);
    constantToRight(frame);
    completeTheSquare(frame);
    frame.step(squareRootSolveStep(frame.style(), frame.working()), "square root and solve");
}

} // namespace

display::StepData quadraticByCompletingSquareSteps(const WriterOptions& options,
                                                   const PolyEquation& equation) {
    return writeQuadraticSteps(
        options, equation,
        {.preparation = simplifyStep, .methodSteps = completingSquareSteps, .closingNote = {}});
}

// A flag-based overload that packs its arguments into WriterOptions and forwards to the overload
// above.
display::StepData quadraticByCompletingSquareSteps(algebra::Technique technique, bool highlight,
                                                   bool embedded, Style style, algebra::Method method,
                                                   bool clearFractions, const PolyEquation& equation) {
    return quadraticByCompletingSquareSteps(
        writerOptions(technique, highlight, embedded, style, method, clearFractions), equation);
}

} // namespace solvers
