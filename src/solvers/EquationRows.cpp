/*
 * Builds display items for sides and equations. A side goes through the group renderer by way of
 * toXL, and a clearing row wraps each side in brackets after the factor. An equation joins its two
 * side rows under the relation. Both equation overloads draw each side with the Polynomial
 * overload.
 */
#include "solvers/EquationRows.h"

#include "display/AlgebraItems.h"
#include "display/ItemBuilders.h"
#include "solvers/PolynomialOperations.h"

#include <iterator>
#include <string>

namespace solvers {

using algebra::Color;
using display::DisplayItem;

DisplayItem displayRow(algebra::Style style, const algebra::Polynomial& polynomial) {
    // An empty side is drawn as the zero term rather than handed to the group renderer.
    if (polynomial.terms.empty())
        return display::coefficientItem(zeroMonomial(), style);
    // A side is a polynomial of one group without factors: the group renderer writes exactly these
    // operators, magnitudes and colours.
    return display::displayItem(polynomial.toXL(), style);
}

DisplayItem displayRow(algebra::Style style, const algebra::PolyEquation::PolyEquationClear& clear) {
    // The factor is written in decimal; clearing 1/2x = 1/3 gives the row 6(…) = 6(…).
    const std::string factor = std::to_string(clear.factor);
    // One builder serves both sides, so they share the factor text and its colour and differ only
    // in the bracketed side.
    const auto multiplied = [&](const algebra::Polynomial& side) {
        return display::joinItems("🖇", display::messageItem(factor, clear.factor_color),
                                  display::unaryItem("()", displayRow(style, side), Color::black),
                                  Color::black);
    };
    return display::joinItems(algebra::rawValue(clear.equation.relation), multiplied(clear.equation.LHS),
                              multiplied(clear.equation.RHS), Color::black);
}

DisplayItem displayRow(algebra::Style style, const algebra::PolyEquation& equation) {
    return display::joinItems(algebra::rawValue(equation.relation), displayRow(style, equation.LHS),
                              displayRow(style, equation.RHS), equation.relation_color);
}

// more is taken by value so that its items can be moved rather than copied.
void appendAll(display::StepItems& items, display::StepItems more) {
    items.insert(items.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

} // namespace solvers
