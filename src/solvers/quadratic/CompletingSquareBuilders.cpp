/*
 * Builds the rows and notes of completing the square: dividing by the square coefficient, moving
 * the constant right, adding the square of half the linear coefficient, and taking square roots.
 * The builders share no state. Each reads fixed positions: the first left term as the square
 * coefficient, the last left term as the linear or constant term, and the first right term as q.
 * Read in sequence, they suit a left side ax² + px + c over a single constant. Red marks what is
 * worked on and blue what is added to both sides; malformed input throws std::invalid_argument.
 */
#include "solvers/quadratic/CompletingSquareBuilders.h"

#include "algebra/Integers.h"
#include "display/AlgebraItems.h"
#include "display/ItemBuilders.h"
#include "solvers/Defined.h"
#include "solvers/EquationOperations.h"
#include "solvers/EquationRows.h"
#include "solvers/PolynomialOperations.h"
#include "solvers/TermRules.h"
#include "solvers/quadratic/QuadraticSolutions.h"
#include "solvers/quadratic/SolutionText.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace solvers {

using algebra::Color;
using algebra::Monomial;
using algebra::PolyEquation;
using algebra::Polynomial;
using algebra::Rational;
using algebra::Style;
using display::DisplayItem;
using display::StepItems;

namespace {

// The number being worked on, and what is added to both sides.
constexpr Color kWorkedOn = Color::red;
constexpr Color kAdded = Color::blue;

// These constants are compared against and multiplied by, and kOne also serves as the coefficient
// of a bare variable term.
const Rational kHalf(1, 2);
const Rational kZero(0, 1);
const Rational kOne(1, 1);

// Every builder reads a term of each side; an equation that lacks one was not arranged by the writer.
void requireBothSides(const PolyEquation& equation) {
    // Empty sides and zero denominators are refused before any term is read, so the later front()
    // and back() calls are in range.
    if (equation.LHS.terms.empty() || equation.RHS.terms.empty())
        throw std::invalid_argument("completing the square needs a term on each side");
    if (hasZeroDenominator(equation))
        throw std::invalid_argument("completing the square cannot work with a zero denominator");
}

Rational times(const Rational& a, const Rational& b) {
    // definedOrThrow turns an undefined product into an exception naming what was being computed.
    return definedOrThrow(a.multiplied(b, true), "a product in completing the square");
}

// A number as it stands in a note: a whole number plainly, anything else as a signed fraction, wholly in
// the note's colour.
DisplayItem numberItem(const Rational& value, Color color, Style style) {
    return display::displayItem(value.coloured(color), false, style);
}

DisplayItem message(const std::string& text, Color color = Color::black) {
    return display::messageItem(text, color);
}

// A side written as plain terms under a multiplier: group 0 the terms, group 1 the multiplier times it.
algebra::Ext_polynomial multipliedSide(const Polynomial& side, const Monomial& multiplier) {
    std::vector<algebra::Term> terms;
    terms.reserve(side.terms.size());
    for (const Monomial& term : side.terms)
        terms.emplace_back(term, std::pair<bool, std::uint64_t>{false, 0});
    return algebra::Ext_polynomial({std::move(terms), {algebra::Term(multiplier, {true, 0})}});
}

Monomial constantIn(char v, const Rational& value) {
    return Monomial(value, 0, v);
}

Monomial unitTerm(char v) {
    return Monomial(kOne, 1, v);
}

// v + h, or v alone when h is 0.
Polynomial shiftedVariable(char v, const Rational& h) {
    if (h == kZero)
        return Polynomial({unitTerm(v)});
    return Polynomial({unitTerm(v), constantIn(v, h)});
}

Polynomial appending(Polynomial side, const Monomial& term) {
    side.terms.push_back(term);
    return side;
}

// The integer square roots of a reduced non-negative value; a value that is not a square of a rational
// cannot be written as ±r.
Rational rationalSquareRoot(const Rational& value) {
    // Example: 9/4 gives 3/2, while 8/9 throws because 8 has no integer square root.
    const auto n = algebra::exactSquareRoot(value.numerator);
    const auto d = algebra::exactSquareRoot(value.denominator);
    if (!n || !d)
        throw std::invalid_argument("rational roots need a constant that is the square of a rational");
    return Rational(*n, *d);
}

} // namespace

std::optional<SquareCoefficientDivision> completingSquareDivideStep(const PolyEquation& equation) {
    requireBothSides(equation);
    const Monomial& first = equation.LHS.terms.front();
    const Rational& a = first.coefficient;
    // A zero square coefficient throws, while an exact 1 returns nothing because there is nothing
    // to divide by.
    if (a.numerator == 0)
        throw std::invalid_argument("the square coefficient is 0: there is nothing to divide by");
    if (a == kOne)
        return std::nullopt;

    SquareCoefficientDivision division;
    // Example, 2x² + 4x = 6: before shows 2x² in red, bracketForm puts each side under a red 1/2,
    // and the notes read divide by 2 or multiply by 1/2.
    division.before =
        PolyEquation(colouringFirstTerm(equation.LHS, kWorkedOn), equation.RHS, equation.relation);
    const Rational reciprocal = definedOrThrow(a.reciprocal(), "the reciprocal of the square coefficient");
    const Monomial multiplier(reciprocal.coloured(kWorkedOn), 0, first.variable);
    division.bracketForm =
        algebra::Ext_polyEquation(multipliedSide(equation.LHS, multiplier),
                                  multipliedSide(equation.RHS, multiplier), equation.relation);
    std::vector<Monomial> divided;
    divided.reserve(equation.LHS.terms.size());
    for (const Monomial& term : equation.LHS.terms)
        divided.push_back(dividedByLeadingCoefficient(term, equation));
    division.after = PolyEquation(Polynomial(std::move(divided)), equation.RHS, equation.relation);
    // The notes stay in fractions whatever the style of the rows: 1/3 reads better than 0.33333333.
    for (const auto& [text, value] :
         {std::pair{"divide both sides by  ", a}, std::pair{"or multiply by  ", reciprocal}})
        division.notes.push_back(display::joinItems("🖇", message(text, kWorkedOn),
                                                    numberItem(value, kWorkedOn, Style::fraction)));
    return division;
}

std::optional<std::vector<PolyEquation>> movingConstantRight(const PolyEquation& equation) {
    if (equation.LHS.terms.empty())
        throw std::invalid_argument("there is no left side to move a constant from");
    const Monomial& last = equation.LHS.terms.back();
    // Only a constant as the last left term is moved; otherwise nothing is returned.
    if (last.exponent != 0)
        return std::nullopt;
    const PolyEquation marked(colouringLastTerm(equation.LHS, kWorkedOn), equation.RHS, equation.relation);
    Polynomial rest(std::vector<Monomial>(equation.LHS.terms.begin(), equation.LHS.terms.end() - 1));
    // For example, x² + 4x + 3 = 0 becomes x² + 4x = −3 with −3 in red. A left side of just 5 is
    // left as 0, so the side is never empty.
    if (rest.terms.empty())
        rest = Polynomial({constantIn(last.variable, kZero)});
    const Polynomial moved(
        {constantIn(last.variable, definedOrThrow(last.coefficient.negated(), "the constant moved right"))});
    return std::vector<PolyEquation>{
        marked, PolyEquation(std::move(rest), colouringFirstTerm(moved, kWorkedOn), equation.relation)};
}

std::optional<CompletedSquare> completingSquareStep(Style style, const PolyEquation& equation) {
    requireBothSides(equation);
    const Monomial& t = equation.LHS.terms.back();
    // Without a linear last term there is no square to complete, and nothing is returned.
    if (t.exponent != 1)
        return std::nullopt;
    const Rational& p = t.coefficient;
    const char v = t.variable;
    const Rational& q = equation.RHS.terms.front().coefficient;
    // Example, x² + 6x = −5: p = 6, h = 3, s = 9 and k = −5 + 9 = 4. The rows show 6x in red and
    // then 9 in blue added to both sides. The squared form carries a red 3 with 4 on the right.
    const Rational h = times(p, kHalf);
    const Rational s = times(h, h);
    const Rational k = definedOrThrow(q.adding(s), "the constant of the completed square");

    CompletedSquare completed;
    const Monomial added(s.coloured(kAdded), 0, v);
    completed.rows = {
        PolyEquation(colouringLastTerm(equation.LHS, kWorkedOn), equation.RHS, equation.relation),
        PolyEquation(appending(equation.LHS, added), appending(equation.RHS, added), equation.relation)};

    using algebra::Term_XL;
    // Unlike shiftedVariable, the bracket keeps h even when h is 0.
    const algebra::Polynomial_XL bracketSquared(
        {{Term_XL(unitTerm(v), {}), Term_XL(constantIn(v, h.coloured(kWorkedOn)), {})},
         {Term_XL(constantIn(v, kOne), {algebra::Factor(0, 2)})}});
    completed.square = algebra::Polynomial_Equation_XL(
        bracketSquared, algebra::singleGroup({Term_XL(constantIn(v, k), {})}), equation.relation);

    // These notes write numbers in the rows' style, unlike the division notes.
    completed.notes = {
        display::joinedItems({message(std::string("halve ") + v + " coefficient from ", kWorkedOn),
                              numberItem(p, kWorkedOn, style), message(" to ", kWorkedOn),
                              numberItem(h, kWorkedOn, style)}),
        display::joinedItems({message("square to ", kAdded), numberItem(s, kAdded, style),
                              message(" , add to both sides", kAdded)}),
        message("complete the square")};
    return completed;
}

StepItems squareRootSolveStep(Style style, const PolyEquation& equation) {
    requireBothSides(equation);
    const Monomial& t = equation.LHS.terms.back();
    const char v = t.variable;
    // A left side with no linear last term, such as x² = 9, is treated as p = 0, so h = 0 and k =
    // q.
    const Rational vCoefficient = t.exponent == 1 ? t.coefficient : kZero;
    const Rational& q = equation.RHS.terms.front().coefficient;
    const Rational h = times(vCoefficient, kHalf);
    const Rational k = definedOrThrow(times(h, h).adding(q), "the constant of the completed square");
    // k is built here only for the rows; which branch runs is decided by the status that
    // solveQuadratic returns.
    const QuadraticSolutions solutions = solveQuadratic(equation);

    using algebra::Quadratic_status;
    if (solutions.status == Quadratic_status::none)
        return {message("negative RHS, no solution")};
    const Polynomial zero({constantIn(v, kZero)});
    if (solutions.status == Quadratic_status::rational_repeated) {
        StepItems lines;
        // Example, a repeated status with h = 3 gives the rows x + 3 = 0 and x = −3; with h = 0
        // only x = 0 is written.
        if (h != kZero)
            lines.push_back(displayRow(style, PolyEquation(shiftedVariable(v, h), zero, equation.relation)));
        lines.push_back(displayRow(
            style,
            PolyEquation(Polynomial({unitTerm(v)}),
                         Polynomial({constantIn(v, definedOrThrow(h.negated(), "half the x coefficient"))}),
                         equation.relation)));
        return lines;
    }

    StepItems lines;
    // The first row, v + h = ±√k, is wholly red, for example x + 3 = ±√4.
    const DisplayItem root = display::unaryItem(
        "±",
        display::unaryItem(
            "√", displayRow(style, colouringCoefficients(Polynomial({constantIn(v, k)}), kWorkedOn)),
            kWorkedOn),
        kWorkedOn);
    lines.push_back(display::joinItems(
        "=", displayRow(style, colouringCoefficients(shiftedVariable(v, h), kWorkedOn)), root, kWorkedOn));
    const bool rational = solutions.status == Quadratic_status::rational_distinct;
    // The middle row −h ± r appears only for rational roots with h not 0. For the example it reads
    // x = −3 ± 2, since rationalSquareRoot(4) is 2.
    if (rational && h != kZero) {
        const DisplayItem plusMinus = display::joinItems(
            "±", display::displayItem(definedOrThrow(h.negated(), "half the x coefficient"), false, style),
            display::displayItem(rationalSquareRoot(k), false, style));
        lines.push_back(display::joinItems("=", displayRow(style, Polynomial({unitTerm(v)})), plusMinus));
    }
    // Past the none and repeated branches, both solution values are needed, and a missing one is a
    // logic_error rather than bad input.
    if (!solutions.first || !solutions.second)
        throw std::logic_error("solutions missing for a status that has them");
    // Rational solutions read as fractions in every style; irrational ones in the style of the rows.
    lines.push_back(solutionRow(v, *solutions.first, solutions.second, rational ? Style::fraction : style));
    return lines;
}

StepItems appendingBlackEquationRow(StepItems rows, const PolyEquation& form, Style style) {
    // Takes the rows by value and appends the form with all three colour arguments black, so marks
    // carried from earlier steps do not show.
    rows.push_back(displayRow(style, colouringCoefficients(form, Color::black, Color::black, Color::black)));
    return rows;
}

} // namespace solvers
