#include "solvers/linear/LinearStepEngine.h"

#include "algebra/Checked.h"
#include "display/AlgebraItems.h"
#include "display/ItemBuilders.h"
#include "solvers/Defined.h"
#include "solvers/EquationOperations.h"
#include "solvers/EquationRows.h"
#include "solvers/OneUnknown.h"
#include "solvers/OopsStep.h"
#include "solvers/PolynomialOperations.h"
#include "solvers/StepWriter.h"
#include "solvers/linear/LinearOutcome.h"
#include "solvers/linear/StepExclusions.h"
#include "solvers/linear/TransposingConstants.h"
#include "solvers/linear/TranspositionAdvice.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace solvers {

using algebra::Color;
using algebra::Monomial;
using algebra::PolyEquation;
using algebra::Polynomial;
using algebra::Rational;
using algebra::Relation;
using algebra::Style;
using display::DisplayItem;
using display::StepData;
using display::StepItems;

namespace {

const char kOpening[] = "🤔";
const char kClosing[] = "😎";
const char kSolve[] = "solve";

// A constant term of the given value.
Polynomial constantSide(const Rational& value) {
    return Polynomial({Monomial(value, 0)});
}

// b·r as the solve step first writes it: unreduced, only the sign of the denominator moved to the top
// (Rational::multiplied without reduction). nullopt when that numerator or denominator does not fit in 64
// bits although the product in lowest terms may: the step then shows the value in lowest terms alone.
std::optional<Rational> writtenProduct(const Rational& b, const Rational& r) {
    try {
        return b.multiplied(r, false);
    } catch (const algebra::OverflowError&) {
        return std::nullopt;
    }
}

// The letter of the first exponent-1 term with a non-zero numerator, left side first; x when none.
// Only exponent 1 counts: the engine solves for the letter of its variable term, where the quadratic
// writers' equationLetter names the letter of a square term too.
char variableLetter(const PolyEquation& equation) {
    for (const Polynomial* side : {&equation.LHS, &equation.RHS})
        for (const Monomial& term : side->terms)
            if (term.exponent == 1 && term.coefficient.numerator != 0)
                return term.variable;
    return algebra::rawValue(algebra::Var::x);
}

// An equation already (next to) solved: one term on each side, both constants, or v or −v alone on one
// side and a constant on the other.
struct EarlyShape {
    enum class Sides { constants, variableLeft, variableRight };
    Sides sides = Sides::constants;
    // The variable term is −v.
    bool negated = false;
    // The constant (both, for two constants) in lowest terms with a positive denominator.
    bool reduced = false;
};

std::optional<EarlyShape> earlyShape(const PolyEquation& equation) {
    using Sides = EarlyShape::Sides;
    const auto constant = [](const Polynomial& side) { return isSingleConstant(side, false); };
    const auto reduced = [](const Polynomial& side) { return isSingleConstant(side, true); };
    // Whether the side is −v, when it is v or −v.
    const auto unit = [](const Polynomial& side) -> std::optional<bool> {
        if (isSingleVariableTerm(side, false))
            return false;
        if (isSingleVariableTerm(side, true))
            return true;
        return std::nullopt;
    };
    const Polynomial& left = equation.LHS;
    const Polynomial& right = equation.RHS;
    if (constant(left) && constant(right))
        return EarlyShape{
            .sides = Sides::constants, .negated = false, .reduced = reduced(left) && reduced(right)};
    if (const std::optional<bool> negated = unit(left); negated && constant(right))
        return EarlyShape{.sides = Sides::variableLeft, .negated = *negated, .reduced = reduced(right)};
    if (const std::optional<bool> negated = unit(right); negated && constant(left))
        return EarlyShape{.sides = Sides::variableRight, .negated = *negated, .reduced = reduced(left)};
    return std::nullopt;
}

// One run of the engine: the working values and the steps written so far.
class LinearRun {
public:
    LinearRun(const WriterOptions& options, const PolyEquation& given)
        : o_(options), given_(given), v_(variableLetter(given)), unit_(Rational(1, 1), 1, v_),
          negatedUnit_(Rational(-1, 1), 1, v_), solveForTitle_(std::string("solve for ") + v_),
          c_(options.highlight ? Color::red : Color::black),
          exchangeColour_(given.relation == Relation::equal_to || !options.highlight ? Color::black
                                                                                     : Color::red),
          endStyle_(options.style == Style::decimal ? Style::decimal : Style::fraction),
          steps_(options.style) {}

    StepData write();

private:
    DisplayItem row(const PolyEquation& e) const { return steps_.row(e); }
    DisplayItem row(const PolyEquation& e, Style style) const { return displayRow(style, e); }
    // v relation value, and value flipped-relation v, with the relation in the colour given.
    PolyEquation valueEquation(Color relationColour) const {
        return PolyEquation(Polynomial({unit_}), constantSide(outcome_.value), outcome_.relation,
                            relationColour);
    }
    PolyEquation flippedValueEquation(Color relationColour) const {
        return PolyEquation(constantSide(outcome_.value), Polynomial({unit_}),
                            algebra::flipped(outcome_.relation), relationColour);
    }
    // The rows of the value equations as the last rows of a solution show them: the relation red where
    // a highlighted inequality was turned round.
    DisplayItem valueRow(Style style) const { return row(valueEquation(exchangeColour_), style); }
    DisplayItem flippedValueRow(Style style) const {
        return row(flippedValueEquation(exchangeColour_), style);
    }
    DisplayItem signNotice() const {
        return display::messageItem(std::string("notice  -") + v_ + "  to  " + v_ +
                                    "  conversion\nmultiplication of both sides\nby (-1)");
    }
    StepItems noticeRows() const;

    void computeStart();
    bool earlyEnding();
    // The ending step of a shape, reduced the equation with its coefficients in lowest terms.
    StepItems earlyEndingRows(const EarlyShape& shape, const PolyEquation& reduced) const;
    void endEarly(StepItems ending, StepItems closing);
    void simplify();
    // "combine simple like terms" (simple) or "combine like terms".
    void combine(bool simple);
    void clearFractions();
    void variableTermsToOneSide();
    void constantTermsOpposite();
    void solve();
    void solveUnitForm(const Monomial& varTerm, bool leftIsVar);
    void solveByWholeDivision(bool leftIsVar);
    void solveByReciprocal(const Rational& a, const Rational& b, bool leftIsVar);

    WriterOptions o_;
    PolyEquation given_;
    char v_;
    Monomial unit_;
    Monomial negatedUnit_;
    std::string solveForTitle_;
    Color c_;
    Color exchangeColour_;
    Style endStyle_;

    PolyEquation start_;
    algebra::Step_exclusions startExclusions_ = algebra::Step_exclusions::none;
    LinearOutcome outcome_;
    DisplayItem openingRow_;
    StepItems closingRows_;
    StepItems closingStep_;
    PolyEquation current_;
    StepWriter steps_;
};

StepItems LinearRun::noticeRows() const {
    if (o_.embedded)
        return {};
    StepItems rows = display::blankItems(2);
    rows.push_back(signNotice());
    return rows;
}

void LinearRun::computeStart() {
    start_ = droppingZeroTerms(given_, true);
    startExclusions_ = stepExclusions(start_, o_.style);
    outcome_ = linearStatus(start_);
    openingRow_ = row(start_);
    if (outcome_.status != algebra::Status::unique || !isSolvedForm(start_, o_.style == Style::decimal) ||
        o_.style == Style::rational_fraction)
        closingRows_.push_back(linearAnswerRow(v_, o_.style, outcome_));
    closingStep_ = {openingRow_};
    appendAll(closingStep_, closingRows_);
    current_ = start_;
}

StepData LinearRun::write() {
    if (hasZeroDenominator(given_))
        return oopsStep([this] { return row(given_); }, kZeroDenominatorMessages);
    if (const std::optional<std::string> refusal = linearRefusal(given_))
        return oopsStep([this] { return row(given_); }, {*refusal});
    computeStart();
    if (!o_.embedded)
        steps_.addStep({openingRow_}, kOpening);
    if (earlyEnding())
        return steps_.finished();
    simplify();
    combine(true);
    clearFractions();
    combine(false);
    variableTermsToOneSide();
    constantTermsOpposite();
    solve();
    if (!o_.embedded)
        steps_.addStep(closingStep_, kClosing);
    return steps_.finished();
}

// The ending step "solve", then (not embedded) the closing step. Embedded, no step was written before.
void LinearRun::endEarly(StepItems ending, StepItems closing) {
    steps_.addStep(std::move(ending), kSolve);
    if (!o_.embedded)
        steps_.addStep(std::move(closing), kClosing);
}

bool LinearRun::earlyEnding() {
    const PolyEquation reduced = reducedCoefficients(start_);
    const std::optional<EarlyShape> shape = earlyShape(start_);
    if (!shape)
        return false;
    if (shape->sides == EarlyShape::Sides::constants && shape->reduced) {
        // The outcome text is all there is to show, in both steps.
        endEarly(closingStep_, closingStep_);
    } else if (shape->sides == EarlyShape::Sides::variableLeft && !shape->negated && shape->reduced) {
        // Already solved: every step shows the equation alone, the closing one too (in the
        // rational_fraction style the closing rows would repeat it as a value row).
        endEarly({openingRow_}, {openingRow_});
    } else {
        endEarly(earlyEndingRows(*shape, reduced), closingStep_);
    }
    return true;
}

StepItems LinearRun::earlyEndingRows(const EarlyShape& shape, const PolyEquation& reduced) const {
    const bool decimal = o_.style == Style::decimal;
    StepItems rows{openingRow_};
    // Two constants show their reduced row in the call's style, the other shapes in fractions.
    if (!shape.reduced && !decimal)
        rows.push_back(shape.sides == EarlyShape::Sides::constants ? row(reduced)
                                                                   : row(reduced, Style::fraction));
    switch (shape.sides) {
    case EarlyShape::Sides::constants:
        appendAll(rows, closingRows_);
        return rows;
    case EarlyShape::Sides::variableLeft:
        if (shape.negated) {
            rows.push_back(valueRow(endStyle_));
            appendAll(rows, noticeRows());
        }
        return rows;
    case EarlyShape::Sides::variableRight:
        break;
    }
    if (shape.negated) {
        rows.push_back(flippedValueRow(endStyle_));
        rows.push_back(valueRow(endStyle_));
        appendAll(rows, noticeRows());
        return rows;
    }
    // The sides exchanged, the given relation turned round.
    const Polynomial& left = shape.reduced || decimal ? start_.LHS : reduced.LHS;
    rows.push_back(
        row(PolyEquation(start_.RHS, left, algebra::flipped(given_.relation), exchangeColour_), endStyle_));
    return rows;
}

void LinearRun::simplify() {
    using algebra::Step_exclusions;
    if (startExclusions_ == Step_exclusions::reduce ||
        startExclusions_ == Step_exclusions::reduce_and_clear || !hasUnreducedCoefficient(start_))
        return;
    PolyEquation reduced = reducedCoefficients(start_);
    steps_.takeStep(start_, reduced, "simplify");
    current_ = std::move(reduced);
}

void LinearRun::combine(bool simple) {
    auto [next, changed] = combiningLikeTerms(current_, simple);
    if (!changed)
        return;
    steps_.takeStep(current_, next, simple ? "combine simple like terms" : "combine like terms");
    current_ = std::move(next);
}

void LinearRun::clearFractions() {
    using algebra::Step_exclusions;
    const Step_exclusions exclusions = stepExclusions(current_, o_.style);
    if (!o_.clearFractions || exclusions == Step_exclusions::clear ||
        exclusions == Step_exclusions::reduce_and_clear || !hasFractionalCoefficient(current_))
        return;
    current_ = steps_.clearingStep(o_.highlight, current_);
}

void LinearRun::variableTermsToOneSide() {
    const auto advice = transpositionAdvice(o_.technique, o_.highlight, o_.method, current_);
    if (!advice)
        return;
    const auto black = [](const PolyEquation& form) { return colouringCoefficients(form); };
    steps_.formsStep(advice->forms, {display::messageItem(advice->advice)},
                     std::string(1, v_) + " terms to one side", black);
    current_ = black(advice->forms.back());
}

void LinearRun::constantTermsOpposite() {
    const ConstantTransposition move = transposingConstants(o_.technique, o_.highlight, current_);
    if (!move.didMove)
        return;
    PolyEquation combined = combiningLikeTerms(move.movedPlain, false).first;
    steps_.step({row(move.marked), row(move.moved), row(combined)},
                std::string("constant terms opposite to ") + v_, {row(current_), row(move.movedPlain)});
    current_ = std::move(combined);
}

void LinearRun::solve() {
    if (current_.LHS.terms.empty() || current_.RHS.terms.empty())
        throw std::logic_error("the linear engine reached a side without terms");
    Monomial varTerm = current_.LHS.terms.front();
    Monomial constTerm = current_.RHS.terms.front();
    bool leftIsVar = true;
    if (varTerm.exponent == 0 && constTerm.exponent == 1) {
        std::swap(varTerm, constTerm);
        leftIsVar = false;
    }
    if (varTerm == unit_ || varTerm == negatedUnit_) {
        solveUnitForm(varTerm, leftIsVar);
        return;
    }
    // A variable coefficient of 0 can only stand first when a side holds terms of other exponents;
    // there is nothing to divide by, so the outcome is stated as for two constants.
    if ((varTerm.exponent == 0 && constTerm.exponent == 0) || varTerm.coefficient.numerator == 0) {
        steps_.step({row(current_), display::messageItem(algebra::rawValue(outcome_.status))}, kSolve);
        return;
    }
    Rational a = varTerm.coefficient;
    const Rational b = constTerm.coefficient;
    varTerm.coefficient = a.coloured(c_);
    DisplayItem varItem = display::coefficientItem(varTerm, o_.style);
    DisplayItem constItem = display::coefficientItem(constTerm, o_.style);
    steps_.keep(display::joinItems(algebra::rawValue(current_.relation),
                                   leftIsVar ? std::move(varItem) : std::move(constItem),
                                   leftIsVar ? std::move(constItem) : std::move(varItem)));
    if (a.denominator == 1 && b.denominator == 1)
        solveByWholeDivision(leftIsVar);
    else
        solveByReciprocal(a, b, leftIsVar);
}

void LinearRun::solveUnitForm(const Monomial& varTerm, bool leftIsVar) {
    const bool negative = varTerm == negatedUnit_;
    StepItems own;
    if (leftIsVar || !negative) {
        // v alone on the right is written like the other single-term shapes: the equation, then the
        // value equation.
        own = {row(current_), valueRow(o_.style)};
    } else {
        own = {row(current_), flippedValueRow(o_.style), valueRow(o_.style)};
    }
    if (negative)
        appendAll(own, noticeRows());
    steps_.step(std::move(own), solveForTitle_);
}

void LinearRun::solveByWholeDivision(bool leftIsVar) {
    Monomial w = current_.LHS.terms.front();
    Monomial k = current_.RHS.terms.front();
    if (!leftIsVar)
        std::swap(w, k);
    const std::int64_t n = w.coefficient.numerator;
    for (Monomial* term : {&w, &k}) {
        term->coefficient.denominator = n;
        if (o_.highlight) {
            term->coefficient.denominator_color = Color::red;
            term->coefficient.bar_color = Color::red;
        }
    }
    DisplayItem varItem = display::coefficientItem(o_.technique == algebra::Technique::balance ? w : unit_,
                                                   Style::rational_fraction);
    DisplayItem constItem = display::coefficientItem(k, Style::rational_fraction);
    const Relation rel = n < 1 ? algebra::flipped(current_.relation) : current_.relation;
    const Color rc =
        given_.relation == Relation::equal_to || n > 0 || !o_.highlight ? Color::black : Color::red;
    StepItems own{display::joinItems(algebra::rawValue(rel),
                                     leftIsVar ? std::move(varItem) : std::move(constItem),
                                     leftIsVar ? std::move(constItem) : std::move(varItem), rc)};
    if (leftIsVar) {
        own.push_back(row(valueEquation(Color::black), Style::fraction));
    } else {
        own.push_back(row(flippedValueEquation(Color::black), Style::fraction));
        own.push_back(valueRow(Style::fraction));
    }
    steps_.step(std::move(own), solveForTitle_);
}

void LinearRun::solveByReciprocal(const Rational& a, const Rational& b, bool leftIsVar) {
    const bool whole = !(a.numerator == 1 && b.denominator == 1);
    const bool negative = definedOrThrow(a.isNegative(), "the sign of the variable coefficient");
    const Relation rel = negative ? algebra::flipped(current_.relation) : current_.relation;
    const Rational reciprocal = definedOrThrow(a.reciprocal(), "the reciprocal of the variable coefficient");
    const Rational r = reciprocal.coloured(c_);

    const Monomial& variableFirst = leftIsVar ? current_.LHS.terms.front() : current_.RHS.terms.front();
    DisplayItem varSide =
        o_.technique == algebra::Technique::balance
            ? display::joinItems("🖇", display::displayItem(r, whole, o_.style),
                                 display::unaryItem("()", display::coefficientItem(variableFirst, o_.style)),
                                 c_)
            : display::coefficientItem(unit_, o_.style);
    DisplayItem constSide =
        display::joinItems("🖇", display::displayItem(r, whole, o_.style),
                           display::unaryItem("()", display::displayItem(b, whole, o_.style)));
    const Color rc =
        given_.relation == Relation::equal_to || !negative || !o_.highlight ? Color::black : Color::red;
    StepItems own{display::joinItems(algebra::rawValue(rel),
                                     leftIsVar ? std::move(varSide) : std::move(constSide),
                                     leftIsVar ? std::move(constSide) : std::move(varSide), rc)};

    // The product in lowest terms is formed with wide intermediates, so only a value that does not fit
    // refuses the step; the product as first written, unreduced, is shown before it only when it fits.
    const Rational value = definedOrThrow(b.multiplied(reciprocal, true), "the value of the variable");
    const std::optional<Rational> written = writtenProduct(b, reciprocal);
    const auto valueRowOf = [&](const Rational& x) {
        return leftIsVar ? row(PolyEquation(Polynomial({unit_}), constantSide(x), rel), Style::fraction)
                         : row(PolyEquation(constantSide(x), Polynomial({unit_}), rel), Style::fraction);
    };
    if (written)
        own.push_back(valueRowOf(*written));
    if (!written || definedOrThrow(written->canBeSimplified(), "the value of the variable"))
        own.push_back(valueRowOf(value));
    if (!leftIsVar)
        own.push_back(valueRow(Style::fraction));
    steps_.step(std::move(own), solveForTitle_);
}

} // namespace

StepData linearStepEngine(algebra::Technique technique, bool highlight, bool embedded, Style style,
                          algebra::Method method, bool clearFractions, const PolyEquation& equation) {
    return linearStepEngine(writerOptions(technique, highlight, embedded, style, method, clearFractions),
                            equation);
}

StepData linearStepEngine(const WriterOptions& options, const PolyEquation& equation) {
    try {
        return linearStepEngineThrowing(options, equation);
    } catch (const algebra::OverflowError&) {
        return oopsStep([&] { return displayRow(options.style, equation); }, kTooLargeMessages);
    }
}

StepData linearStepEngineThrowing(const WriterOptions& options, const PolyEquation& equation) {
    return LinearRun(options, equation).write();
}

} // namespace solvers
