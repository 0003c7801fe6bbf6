#include "solvers/linear/LinearStepEngine.h"

#include "algebra/Checked.h"
#include "display/AlgebraItems.h"
#include "display/ItemBuilders.h"
#include "solvers/ClearingStep.h"
#include "solvers/EquationOperations.h"
#include "solvers/EquationRows.h"
#include "solvers/OneUnknown.h"
#include "solvers/OopsStep.h"
#include "solvers/PolynomialOperations.h"
#include "solvers/WriterOptions.h"
#include "solvers/linear/LinearOutcome.h"
#include "solvers/linear/StepExclusions.h"
#include "solvers/linear/TransposingConstants.h"
#include "solvers/linear/TranspositionAdvice.h"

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

template <typename T> T required(std::optional<T> value) {
    if (!value)
        throw std::logic_error("a value the linear engine relies on is absent");
    return std::move(*value);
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

// One run of the engine: the working values and the steps written so far.
class LinearRun {
public:
    LinearRun(const WriterOptions& options, const PolyEquation& given)
        : o_(options), given_(given), v_(variableLetter(given)), unit_(Rational(1, 1), 1, v_),
          negatedUnit_(Rational(-1, 1), 1, v_), solveForTitle_(std::string("solve for ") + v_),
          c_(options.highlight ? Color::red : Color::black),
          exchangeColour_(given.relation == Relation::equal_to || !options.highlight ? Color::black
                                                                                     : Color::red),
          endStyle_(options.style == Style::decimal ? Style::decimal : Style::fraction) {}

    StepData write();

private:
    DisplayItem row(const PolyEquation& e) const { return displayRow(o_.style, e); }
    DisplayItem row(const PolyEquation& e, Style style) const { return displayRow(style, e); }
    DisplayItem signNotice() const {
        return display::messageItem(std::string("notice  -") + v_ + "  to  " + v_ +
                                    "  conversion\nmultiplication of both sides\nby (-1)");
    }
    void addStep(StepItems items, std::string title) {
        data_.detailSteps.push_back(std::move(items));
        data_.detailComments.push_back({std::move(title)});
    }
    // The running lines followed by the stage's own rows.
    StepItems withRunningLines(StepItems own) const {
        StepItems items = runningLines_;
        appendAll(items, std::move(own));
        return items;
    }
    StepItems noticeRows() const;

    void computeStart();
    bool earlyEnding();
    StepData earlyReturn(StepItems ending);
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
    PolyEquation valueEquation_;
    StepItems closingRows_;
    StepItems closingStep_;
    StepItems runningLines_;
    PolyEquation current_;
    StepData data_;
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
    valueEquation_ = PolyEquation(Polynomial({unit_}), constantSide(outcome_.value), outcome_.relation);
    if (outcome_.status == algebra::Status::unique) {
        if (!isSolvedForm(start_, o_.style == Style::decimal) || o_.style == Style::rational_fraction)
            closingRows_.push_back(row(valueEquation_, endStyle_));
    } else {
        closingRows_.push_back(display::messageItem(algebra::rawValue(outcome_.status)));
    }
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
        addStep({openingRow_}, kOpening);
    if (earlyEnding())
        return std::move(data_);
    simplify();
    combine(true);
    clearFractions();
    combine(false);
    variableTermsToOneSide();
    constantTermsOpposite();
    solve();
    if (!o_.embedded)
        addStep(closingStep_, kClosing);
    return std::move(data_);
}

StepData LinearRun::earlyReturn(StepItems ending) {
    if (o_.embedded) {
        StepData only;
        only.detailSteps.push_back(std::move(ending));
        only.detailComments.push_back({kSolve});
        return only;
    }
    addStep(std::move(ending), kSolve);
    addStep(closingStep_, kClosing);
    return std::move(data_);
}

bool LinearRun::earlyEnding() {
    const Polynomial& l = start_.LHS;
    const Polynomial& r = start_.RHS;
    const auto c = [](const Polynomial& p) { return isSingleConstant(p, false); };
    const auto cr = [](const Polynomial& p) { return isSingleConstant(p, true); };
    const auto vp = [](const Polynomial& p) { return isSingleVariableTerm(p, false); };
    const auto vn = [](const Polynomial& p) { return isSingleVariableTerm(p, true); };
    const bool decimal = o_.style == Style::decimal;
    const PolyEquation reduced = reducedCoefficients(start_);
    const auto reducedRow = [&]() -> StepItems {
        if (decimal)
            return {};
        return {row(reduced, Style::fraction)};
    };
    const DisplayItem valueRow = row(
        PolyEquation(Polynomial({unit_}), constantSide(outcome_.value), outcome_.relation, exchangeColour_),
        endStyle_);
    const auto flippedValueRow = [&] {
        return row(PolyEquation(constantSide(outcome_.value), Polynomial({unit_}),
                                algebra::flipped(outcome_.relation), exchangeColour_),
                   endStyle_);
    };
    const auto steps = [](std::initializer_list<StepItems> parts) {
        StepItems items;
        for (const StepItems& part : parts)
            appendAll(items, part);
        return items;
    };

    if (cr(l) && cr(r)) {
        data_ = earlyReturn(closingStep_);
        return true;
    }
    StepItems ending;
    if (c(l) && c(r)) {
        ending = steps({{openingRow_}, decimal ? StepItems{} : StepItems{row(reduced)}, closingRows_});
    } else if (vn(l) && cr(r)) {
        ending = steps({{openingRow_}, {valueRow}, noticeRows()});
    } else if (vn(l) && c(r)) {
        ending = steps({{openingRow_}, reducedRow(), {valueRow}, noticeRows()});
    } else if (vp(l) && cr(r)) {
        // Already solved: every step shows the equation alone, the closing one too (in the
        // rational_fraction style the closing rows would repeat it as a value row).
        if (o_.embedded) {
            data_ = earlyReturn({openingRow_});
        } else {
            addStep({openingRow_}, kSolve);
            addStep({openingRow_}, kClosing);
        }
        return true;
    } else if (vp(l) && c(r)) {
        ending = steps({{openingRow_}, reducedRow()});
    } else if (vn(r) && cr(l)) {
        ending = steps({{openingRow_}, {flippedValueRow()}, {valueRow}, noticeRows()});
    } else if (vn(r) && c(l)) {
        ending = steps({{openingRow_}, reducedRow(), {flippedValueRow()}, {valueRow}, noticeRows()});
    } else if (cr(l) && vp(r)) {
        ending =
            steps({{openingRow_},
                   {row(PolyEquation(r, l, algebra::flipped(given_.relation), exchangeColour_), endStyle_)}});
    } else if (c(l) && vp(r)) {
        const Polynomial& left = decimal ? l : reduced.LHS;
        ending = steps(
            {{openingRow_},
             reducedRow(),
             {row(PolyEquation(r, left, algebra::flipped(given_.relation), exchangeColour_), endStyle_)}});
    } else {
        return false;
    }
    data_ = earlyReturn(std::move(ending));
    return true;
}

void LinearRun::simplify() {
    using algebra::Step_exclusions;
    if (startExclusions_ == Step_exclusions::reduce ||
        startExclusions_ == Step_exclusions::reduce_and_clear || !hasUnreducedCoefficient(start_))
        return;
    const PolyEquation reduced = reducedCoefficients(start_);
    addStep(withRunningLines({row(start_), row(reduced)}), "simplify");
    runningLines_.push_back(row(start_));
    current_ = reduced;
}

void LinearRun::combine(bool simple) {
    auto [next, changed] = combiningLikeTerms(current_, simple);
    if (!changed)
        return;
    runningLines_.push_back(row(current_));
    addStep(withRunningLines({row(next)}), simple ? "combine simple like terms" : "combine like terms");
    current_ = std::move(next);
}

void LinearRun::clearFractions() {
    using algebra::Step_exclusions;
    const Step_exclusions exclusions = stepExclusions(current_, o_.style);
    if (!o_.clearFractions || exclusions == Step_exclusions::clear ||
        exclusions == Step_exclusions::reduce_and_clear || !hasFractionalCoefficient(current_))
        return;
    ClearingStep step = clearingStep(o_.style, o_.highlight, current_);
    addStep(withRunningLines(std::move(step.rows)), std::move(step.title));
    appendAll(runningLines_, std::move(step.runningLines));
    current_ = std::move(step.cleared);
}

void LinearRun::variableTermsToOneSide() {
    const auto advice = transpositionAdvice(o_.technique, o_.highlight, o_.method, current_);
    if (!advice)
        return;
    StepItems own;
    for (const PolyEquation& form : advice->forms)
        own.push_back(row(form));
    own.push_back(display::messageItem(advice->advice));
    addStep(withRunningLines(std::move(own)), std::string(1, v_) + " terms to one side");
    for (std::size_t i = 0; i + 1 < advice->forms.size(); ++i)
        runningLines_.push_back(row(colouringCoefficients(advice->forms[i])));
    current_ = colouringCoefficients(advice->forms.back());
}

void LinearRun::constantTermsOpposite() {
    const ConstantTransposition move = transposingConstants(o_.technique, o_.highlight, current_);
    if (!move.didMove)
        return;
    const PolyEquation combined = combiningLikeTerms(move.movedPlain, false).first;
    addStep(withRunningLines({row(move.marked), row(move.moved), row(combined)}),
            std::string("constant terms opposite to ") + v_);
    runningLines_.push_back(row(current_));
    runningLines_.push_back(row(move.movedPlain));
    current_ = combined;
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
        runningLines_.push_back(row(current_));
        addStep(withRunningLines({display::messageItem(algebra::rawValue(outcome_.status))}), kSolve);
        return;
    }
    Rational a = varTerm.coefficient;
    const Rational b = constTerm.coefficient;
    varTerm.coefficient = a.coloured(c_);
    DisplayItem varItem = display::coefficientItem(varTerm, o_.style);
    DisplayItem constItem = display::coefficientItem(constTerm, o_.style);
    runningLines_.push_back(display::joinItems(algebra::rawValue(current_.relation),
                                               leftIsVar ? std::move(varItem) : std::move(constItem),
                                               leftIsVar ? std::move(constItem) : std::move(varItem)));
    if (a.denominator == 1 && b.denominator == 1)
        solveByWholeDivision(leftIsVar);
    else
        solveByReciprocal(a, b, leftIsVar);
}

void LinearRun::solveUnitForm(const Monomial& varTerm, bool leftIsVar) {
    const DisplayItem valueRow =
        row(PolyEquation(valueEquation_.LHS, valueEquation_.RHS, valueEquation_.relation, exchangeColour_));
    const bool negative = varTerm == negatedUnit_;
    StepItems own;
    if (leftIsVar || !negative) {
        // v alone on the right is written like the other single-term shapes: the equation, then the
        // value equation.
        own = {row(current_), valueRow};
    } else {
        runningLines_.push_back(row(current_));
        runningLines_.push_back(row(PolyEquation(constantSide(outcome_.value), Polynomial({unit_}),
                                                 algebra::flipped(outcome_.relation), exchangeColour_)));
        own = {valueRow};
    }
    if (negative)
        appendAll(own, noticeRows());
    addStep(withRunningLines(std::move(own)), solveForTitle_);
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
    runningLines_.push_back(display::joinItems(algebra::rawValue(rel),
                                               leftIsVar ? std::move(varItem) : std::move(constItem),
                                               leftIsVar ? std::move(constItem) : std::move(varItem), rc));
    if (leftIsVar) {
        runningLines_.push_back(row(valueEquation_, Style::fraction));
    } else {
        runningLines_.push_back(row(PolyEquation(constantSide(outcome_.value), Polynomial({unit_}),
                                                 algebra::flipped(outcome_.relation)),
                                    Style::fraction));
        runningLines_.push_back(row(
            PolyEquation(valueEquation_.LHS, valueEquation_.RHS, valueEquation_.relation, exchangeColour_),
            Style::fraction));
    }
    addStep(runningLines_, solveForTitle_);
}

void LinearRun::solveByReciprocal(const Rational& a, const Rational& b, bool leftIsVar) {
    const bool whole = !(a.numerator == 1 && b.denominator == 1);
    const bool negative = required(a.isNegative());
    const Relation rel = negative ? algebra::flipped(current_.relation) : current_.relation;
    const Rational reciprocal = required(a.reciprocal());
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
    runningLines_.push_back(display::joinItems(algebra::rawValue(rel),
                                               leftIsVar ? std::move(varSide) : std::move(constSide),
                                               leftIsVar ? std::move(constSide) : std::move(varSide), rc));

    const Rational value = required(b.multiplied(reciprocal, false));
    const auto valueRow = [&](const Rational& x) {
        return leftIsVar ? row(PolyEquation(Polynomial({unit_}), constantSide(x), rel), Style::fraction)
                         : row(PolyEquation(constantSide(x), Polynomial({unit_}), rel), Style::fraction);
    };
    runningLines_.push_back(valueRow(value));
    if (required(value.canBeSimplified()))
        runningLines_.push_back(valueRow(required(value.reduced())));
    if (!leftIsVar)
        runningLines_.push_back(row(
            PolyEquation(valueEquation_.LHS, valueEquation_.RHS, valueEquation_.relation, exchangeColour_),
            Style::fraction));
    addStep(runningLines_, solveForTitle_);
}

} // namespace

StepData linearStepEngine(algebra::Technique technique, bool highlight, bool embedded, Style style,
                          algebra::Method method, bool clearFractions, const PolyEquation& equation) {
    try {
        return linearStepEngineThrowing(technique, highlight, embedded, style, method, clearFractions,
                                        equation);
    } catch (const algebra::OverflowError&) {
        return oopsStep([&] { return displayRow(style, equation); }, kTooLargeMessages);
    }
}

StepData linearStepEngineThrowing(algebra::Technique technique, bool highlight, bool embedded, Style style,
                                  algebra::Method method, bool clearFractions, const PolyEquation& equation) {
    const WriterOptions options{.technique = technique,
                                .highlight = highlight,
                                .embedded = embedded,
                                .style = style,
                                .method = method,
                                .clearFractions = clearFractions};
    return LinearRun(options, equation).write();
}

} // namespace solvers
