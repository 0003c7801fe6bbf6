#include "display/AlgebraItems.h"
#include "display/ItemBuilders.h"
#include "solvers/EquationOperations.h"
#include "solvers/EquationRows.h"
#include "solvers/linear/BracketedDisplay.h"
#include "solvers/linear/BracketedEquation.h"
#include "solvers/quadratic/FactorisationBuilders.h"
#include "solvers/quadratic/QuadraticDrivers.h"
#include "solvers/quadratic/QuadraticFrame.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace solvers {

using algebra::Color;
using algebra::PolyEquation;
using algebra::Quadratic_status;
using algebra::Style;
using display::DisplayItem;
using display::StepItems;

namespace {

constexpr Color kBlack = Color::black;

Color highlightColour(const QuadraticFrame& frame) {
    return frame.options().highlight ? Color::red : kBlack;
}

// "clear fractions" (or "clear decimals") in place of "simplify": the factors are built from whole
// coefficients, so this step does not wait for the clearFractions option.
void clearFractionsFirst(QuadraticFrame& frame) {
    if (hasFractionalCoefficient(frame.working()))
        frame.setWorking(frame.clearingStep(frame.options().highlight, frame.working()));
}

// "simplify the equation": the common factor (with the sign of the first term) taken out and divided away.
void takeOutCommonFactor(QuadraticFrame& frame) {
    const auto factorised = factorisedEquationDisplay(frame.working());
    if (!factorised)
        return;
    StepItems further =
        factorised->note ? StepItems{display::messageItem(*factorised->note)} : display::blankItems(0);
    frame.formsStep(
        factorised->forms, std::move(further), "simplify the equation",
        [](const algebra::Ext_polyEquation& form) { return recoloured(form, kBlack, kBlack, kBlack); });
    frame.setWorking(flattened(factorised->forms.back()));
}

// "complete the factorization": the polynomial as a product of linear factors, under the equation.
void productOfFactors(QuadraticFrame& frame) {
    frame.keep(frame.row(frame.working()));
    const auto product = linearFactorsOfSolutions(frame.working());
    if (!product)
        return;
    frame.keep(display::displayItem(*product, frame.style()));
    frame.step({}, "complete the factorization");
}

// "zero-product rule", or the builder's message under its title ("no solution", "no integer factors"). The
// equations are written as fractions in every style: a solution such as 1/3 has no exact decimal.
void zeroProductRule(QuadraticFrame& frame) {
    const ZeroProductOutcome outcome = zeroProductOutcome(frame.options().highlight, frame.working());
    const auto row = [](const PolyEquation& e) { return displayRow(Style::fraction, e); };
    StepItems own = display::blankItems(2);
    if (outcome.first && outcome.second) {
        own.push_back(display::joinedItems({row(outcome.first->front()),
                                            display::messageItem(" or ", highlightColour(frame)),
                                            row(outcome.second->front())}));
        own.push_back(display::joinedItems(
            {row(outcome.first->back()), display::messageItem(" or "), row(outcome.second->back())}));
    } else if (outcome.first) {
        own.push_back(row(outcome.first->front()));
        own.push_back(row(outcome.first->back()));
    } else if (outcome.message) {
        own.push_back(display::messageItem(*outcome.message));
        frame.step(std::move(own), outcome.messageTitle);
        return;
    } else {
        return;
    }
    frame.step(std::move(own), "zero-product rule");
}

void factorisationSteps(QuadraticFrame& frame) {
    takeOutCommonFactor(frame);
    productOfFactors(frame);
    zeroProductRule(frame);
}

// The solutions of the closing step come in number-line order, not in the order of the factors.
std::optional<std::string> orderNote(Quadratic_status status) {
    switch (status) {
    case Quadratic_status::rational_distinct:
        return "(number line order)";
    case Quadratic_status::irrational_repeated:
    case Quadratic_status::irrational_distinct:
        return "(number line order)\n\nshown for convenience";
    case Quadratic_status::rational_repeated:
    case Quadratic_status::none:
        break;
    }
    return std::nullopt;
}

} // namespace

display::StepData quadraticByFactorisationSteps(const WriterOptions& options, const PolyEquation& equation) {
    return writeQuadraticSteps(
        options, equation,
        {.preparation = clearFractionsFirst, .methodSteps = factorisationSteps, .closingNote = orderNote});
}

display::StepData quadraticByFactorisationSteps(algebra::Technique technique, bool highlight, bool embedded,
                                                Style style, algebra::Method method, bool clearFractions,
                                                const PolyEquation& equation) {
    return quadraticByFactorisationSteps(
        writerOptions(technique, highlight, embedded, style, method, clearFractions), equation);
}

} // namespace solvers
