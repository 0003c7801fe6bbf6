/*
 * Builds the single "substitute in formula and solve" step of the quadratic formula writer.
 * formulaDisplay reads a, b and c off the working equation's left side into Coefficients,
 * colouring them when highlighting is on. It then stacks the rows: the equation redrawn from those
 * coefficients, the general formula, the values line, the formula with the values put in, and the
 * solutions from solveQuadratic. quadraticByFormulaSteps hands writeQuadraticSteps simplifyStep as
 * preparation and formulaStep as the method step, so the frame supplies the opening, arrangement
 * and closing steps around it.
 */
#include "solvers/quadratic/FormulaMethod.h"

#include "display/AlgebraItems.h"
#include "display/ItemBuilders.h"
#include "solvers/EquationRows.h"
#include "solvers/MonomialPredicates.h"
#include "solvers/PolynomialOperations.h"
#include "solvers/quadratic/QuadraticDrivers.h"
#include "solvers/quadratic/QuadraticFrame.h"
#include "solvers/quadratic/QuadraticSolutions.h"
#include "solvers/quadratic/SolutionText.h"

#include <algorithm>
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
using display::joinItems;
using display::messageItem;
using display::StepItems;
using display::unaryItem;

namespace {

const char kTitle[] = "substitute in formula and solve";

// The three coefficients as the step shows them, each in its one colour.
struct Coefficients {
    char v = 'x';
    Rational a;
    Rational b;
    Rational c;
    // The two flags let equationRow redraw b·v and c only when the left side had them, while b and
    // c still hold 0 for the values and substitution lines.
    bool hasLinearTerm = false;
    bool hasConstantTerm = false;
    Color aColor = Color::black;
    Color bColor = Color::black;
    Color cColor = Color::black;
};

// The left side's first term must already be the square term, as the frame arranges before the
// method step. b and c come from the first terms matching isLinearTerm and isConstantTerm. When no
// term matches, 0 is used in that slot's colour, so the later lines always show all three values.
Coefficients readCoefficients(bool highlight, const Polynomial& left) {
    // Checked before front() is read, so an empty side throws instead of reading past the end.
    if (left.terms.empty())
        throw std::invalid_argument("the formula needs an equation with a square term");
    Coefficients k;
    // With highlight off every slot is black, so coloured() leaves the values looking plain.
    k.aColor = highlight ? Color::red : Color::black;
    k.bColor = highlight ? Color::blue : Color::black;
    k.cColor = highlight ? Color::gray : Color::black;
    k.v = left.terms.front().variable;
    k.a = left.terms.front().coefficient.coloured(k.aColor);
    const auto linear = std::ranges::find_if(left.terms, isLinearTerm);
    const auto constant = std::ranges::find_if(left.terms, isConstantTerm);
    k.hasLinearTerm = linear != left.terms.end();
    k.hasConstantTerm = constant != left.terms.end();
    k.b = (k.hasLinearTerm ? linear->coefficient : Rational(0, 1)).coloured(k.bColor);
    k.c = (k.hasConstantTerm ? constant->coefficient : Rational(0, 1)).coloured(k.cColor);
    return k;
}

// A whole number plainly, any other value as a signed fraction, in the value's colours.
DisplayItem valueItem(const Rational& value) {
    return display::displayItem(value, false, Style::fraction);
}

DisplayItem bracketed(const Rational& value) {
    return unaryItem("()", valueItem(value));
}

DisplayItem letterItem(char v) {
    return messageItem(std::string(1, v));
}

// a·v² + b·v + c = 0, b·v and c only where the left side has them.
DisplayItem equationRow(const Coefficients& k, algebra::Relation relation) {
    // The left side is rebuilt from the coloured coefficients rather than copied, so the redrawn
    // equation carries the highlight colours. The right side is a lone zero constant and the
    // relation is kept.
    Polynomial left({Monomial(k.a, 2, k.v)});
    if (k.hasLinearTerm)
        left.terms.push_back(Monomial(k.b, 1, k.v));
    if (k.hasConstantTerm)
        left.terms.push_back(Monomial(k.c, 0, k.v));
    return displayRow(Style::fraction,
                      PolyEquation(std::move(left), Polynomial({Monomial(Rational(0, 1), 0)}), relation));
}

DisplayItem generalFormula(char v) {
    DisplayItem numerator = joinItems("±", messageItem("-b"), unaryItem("√", messageItem("b² − 4ac")));
    return joinItems("=", letterItem(v), joinItems("/", std::move(numerator), messageItem("2a")));
}

DisplayItem valuesLine(const Coefficients& k) {
    // Each label and its value share the slot's colour; the comma and " and " separators stay
    // black.
    return display::joinedItems({joinItems("=", messageItem("a", k.aColor), valueItem(k.a), k.aColor),
                                 joinItems("=", messageItem(" , b", k.bColor), valueItem(k.b), k.bColor),
                                 messageItem(" and "),
                                 joinItems("=", messageItem("c", k.cColor), valueItem(k.c), k.cColor)});
}

DisplayItem substitution(const Coefficients& k) {
    // −b is shown as follows: a negative b is bracketed, so b = −3 gives −(−3); a zero b shows 0
    // with no sign; a positive b gets a leading minus, so b = 5 gives −5.
    DisplayItem minusB = k.b.numerator < 0    ? unaryItem("-", bracketed(k.b))
                         : k.b.numerator == 0 ? valueItem(k.b)
                                              : unaryItem("-", valueItem(k.b));
    // b is bracketed before squaring when it is negative or not whole, giving (−3)² and (1/2)²
    // rather than −3². A whole non-negative b such as 5 shows as 5².
    DisplayItem base = k.b.numerator < 0 || k.b.denominator != 1 ? bracketed(k.b) : valueItem(k.b);
    DisplayItem bSquared = joinItems("^", std::move(base), messageItem("2"));
    // a and c are always bracketed in 4(a)(c), whatever their sign.
    DisplayItem fourAC = display::joinedItems({messageItem("4"), bracketed(k.a), bracketed(k.c)});
    DisplayItem root = unaryItem("√", joinItems("−", std::move(bSquared), std::move(fourAC)));
    DisplayItem numerator = joinItems("±", std::move(minusB), std::move(root));
    DisplayItem denominator = display::joinedItems({messageItem("2"), bracketed(k.a)});
    return joinItems("=", letterItem(k.v), joinItems("/", std::move(numerator), std::move(denominator)));
}

void appendClosingLines(StepItems& lines, char v, const QuadraticSolutions& solutions) {
    // When solutionsRow gives no row, the status's raw text takes its place and the "from
    // calculator" line is not added.
    std::optional<DisplayItem> solved = solutionsRow(v, solutions, Style::rational_fraction);
    if (!solved) {
        lines.push_back(messageItem(algebra::rawValue(solutions.status)));
        return;
    }
    lines.push_back(std::move(*solved));
    lines.push_back(messageItem("from calculator"));
}

void formulaStep(QuadraticFrame& frame) {
    // Uses the working equation, which the frame has already brought to descending powers with 0
    // on the right.
    frame.step(formulaDisplay(frame.options().highlight, frame.working()), kTitle);
}

} // namespace

StepItems formulaDisplay(bool highlight, const PolyEquation& equation) {
    const Coefficients k = readCoefficients(highlight, equation.LHS);
    // The coefficients are read first, so an empty left side throws before solveQuadratic is
    // reached.
    const QuadraticSolutions solutions = solveQuadratic(equation);
    StepItems lines{equationRow(k, equation.relation)};
    display::appendBlankItems(lines, 2);
    lines.push_back(messageItem(std::string("for  a") + k.v + "² + b" + k.v + " + c = 0 ,  a ≠ 0"));
    lines.push_back(generalFormula(k.v));
    display::appendBlankItems(lines, 3);
    lines.push_back(valuesLine(k));
    lines.push_back(substitution(k));
    display::appendBlankItems(lines, 3);
    appendClosingLines(lines, k.v, solutions);
    return lines;
}

display::StepData quadraticByFormulaSteps(const WriterOptions& options, const PolyEquation& equation) {
    // No closingNote is given, so the frame's closing step adds no method-specific line.
    return writeQuadraticSteps(options, equation, {.preparation = simplifyStep, .methodSteps = formulaStep});
}

display::StepData quadraticByFormulaSteps(algebra::Technique technique, bool highlight, bool embedded,
                                          Style style, algebra::Method method, bool clearFractions,
                                          const PolyEquation& equation) {
    // Packs the separate flags into WriterOptions and reuses the overload above.
    return quadraticByFormulaSteps(
        writerOptions(technique, highlight, embedded, style, method, clearFractions), equation);
}

} // namespace solvers
