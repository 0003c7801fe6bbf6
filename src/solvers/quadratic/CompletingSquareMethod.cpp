#include "display/AlgebraItems.h"
#include "display/ItemBuilders.h"
#include "solvers/EquationOperations.h"
#include "solvers/EquationRows.h"
#include "solvers/linear/BracketedDisplay.h"
#include "solvers/linear/BracketedEquation.h"
#include "solvers/quadratic/CompletingSquareBuilders.h"
#include "solvers/quadratic/QuadraticArrangement.h"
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

PolyEquation inBlack(const PolyEquation& equation) {
    return colouringCoefficients(equation, kBlack, kBlack, kBlack);
}

// "divide by coefficient of v²", unless the square coefficient is already 1.
void divideBySquareCoefficient(QuadraticFrame& frame) {
    auto division = completingSquareDivideStep(frame.working());
    if (!division)
        return;
    const Style style = frame.style();
    StepItems own{displayRow(style, division->before), displayRow(style, division->bracketForm),
                  displayRow(style, division->after)};
    appendAll(own, std::move(division->notes));
    frame.addStep(frame.withRunningLines(std::move(own)),
                  std::string("divide by coefficient of ") + frame.letter() + "²");
    frame.appendRunningLine(displayRow(style, inBlack(division->before)));
    frame.appendRunningLine(displayRow(style, recoloured(division->bracketForm, kBlack, kBlack, kBlack)));
    frame.setWorking(inBlack(division->after));
}

// "constant term to right hand side", when the left side ends in a constant.
void constantToRight(QuadraticFrame& frame) {
    const auto forms = movingConstantRight(frame.working());
    if (!forms)
        return;
    const Style style = frame.style();
    StepItems own;
    for (const PolyEquation& form : *forms)
        own = appendingEquationRow(std::move(own), form, style);
    display::appendBlankItems(own, 1);
    frame.addStep(frame.withRunningLines(std::move(own)), "constant term to right hand side");
    StepItems kept;
    for (const PolyEquation& form : *forms)
        kept = appendingBlackEquationRow(std::move(kept), form, style);
    kept.pop_back();
    for (display::DisplayItem& line : kept)
        frame.appendRunningLine(std::move(line));
    frame.setWorking(inBlack(forms->back()));
}

// "complete the square", when there is an x term; its notes are always written in fractions.
void completeTheSquare(QuadraticFrame& frame) {
    auto completed = completingSquareStep(Style::fraction, frame.working());
    if (!completed) {
        frame.appendRunningLine(frame.row(frame.working()));
        return;
    }
    const Style style = frame.style();
    StepItems own;
    for (const PolyEquation& form : completed->rows)
        own = appendingEquationRow(std::move(own), form, style);
    own.push_back(display::displayItem(completed->square, style));
    appendAll(own, std::move(completed->notes));
    frame.addStep(frame.withRunningLines(std::move(own)), "complete the square");
    for (const PolyEquation& form : completed->rows)
        frame.appendRunningLine(displayRow(style, inBlack(form)));
    frame.appendRunningLine(display::displayItem(completed->square.recoloured(kBlack), style));
    // The square root is taken from the equation before the square was added.
    frame.setWorking(inBlack(completed->rows.front()));
}

void completingSquareSteps(QuadraticFrame& frame) {
    divideBySquareCoefficient(frame);
    constantToRight(frame);
    completeTheSquare(frame);
    frame.addStep(frame.withRunningLines(squareRootSolveStep(frame.style(), frame.working())),
                  "square root and solve");
}

} // namespace

display::StepData quadraticByCompletingSquareSteps(algebra::Technique technique, bool highlight,
                                                   bool embedded, algebra::Style style,
                                                   algebra::Method method, bool clearFractions,
                                                   const algebra::PolyEquation& equation) {
    return writeQuadraticSteps(
        technique, highlight, embedded, style, method, clearFractions, equation,
        {.preparation = simplifyStep, .methodSteps = completingSquareSteps, .closingNote = {}});
}

} // namespace solvers
