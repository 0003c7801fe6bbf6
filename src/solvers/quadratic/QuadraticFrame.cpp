#include "solvers/quadratic/QuadraticFrame.h"

#include "algebra/Checked.h"
#include "display/ItemBuilders.h"
#include "solvers/EquationOperations.h"
#include "solvers/EquationRows.h"
#include "solvers/MonomialPredicates.h"
#include "solvers/OneUnknown.h"
#include "solvers/OopsStep.h"
#include "solvers/linear/LinearOutcome.h"
#include "solvers/linear/LinearStepEngine.h"
#include "solvers/quadratic/QuadraticArrangement.h"
#include "solvers/quadratic/QuadraticSolutions.h"
#include "solvers/quadratic/SolutionText.h"

#include <string>
#include <utility>
#include <vector>

namespace solvers {

using algebra::Monomial;
using algebra::PolyEquation;
using algebra::Polynomial;
using algebra::Quadratic_status;
using algebra::Style;
using display::DisplayItem;
using display::messageItem;
using display::StepData;
using display::StepItems;

namespace {

const char kOpening[] = "🤔";
const char kClosing[] = "😎";

// The shared "oops" step, with the equation drawn as the posed style writes it.
StepData equationOopsStep(Style style, const PolyEquation& equation,
                          const std::vector<std::string>& messages) {
    return solvers::oopsStep([&] { return displayRow(style, equation); }, messages);
}

std::int64_t squareTermCount(const PolyEquation& equation) {
    std::int64_t count = 0;
    for (const Polynomial* side : {&equation.LHS, &equation.RHS})
        for (const Monomial& term : side->terms)
            count = countSquareTerms(count, term);
    return count;
}

// One run of a writer: the frame's steps around the method's.
class QuadraticRun {
public:
    QuadraticRun(const QuadraticOptions& options, const PolyEquation& posed, const QuadraticMethod& method)
        : frame_(options, posed), method_(method) {}

    StepData write() {
        if (!frame_.options().embedded)
            frame_.addStep({frame_.openingRow()}, kOpening);
        // The tidying steps would treat the letters alike (x² + 1 = y² + 3 cancels its squares).
        if (hasSecondLetter(frame_.posed()))
            return refused(kPleaseCorrectMessage);
        if (method_.preparation)
            method_.preparation(frame_);
        combineLikeTerms();
        if (std::optional<PolyEquation> cancelled = cancellingSquareTerms(frame_.working()))
            frame_.workingStep(std::move(*cancelled), "same square term on both sides");
        if (squareTermCount(frame_.working()) == 0) {
            handOver();
            return frame_.finished();
        }
        // Every step so far holds for an inequality, and the hand-over solves a linear one; the
        // arrangement exchanges sides without turning the relation round and the methods find roots.
        if (frame_.working().relation != algebra::Relation::equal_to)
            return refused(kPleaseCorrectMessage);
        arrange();
        if (const char* refusal = refusalOfMethodStart())
            return refused(refusal);
        if (method_.methodSteps)
            method_.methodSteps(frame_);
        if (!frame_.options().embedded)
            close();
        return frame_.finished();
    }

private:
    // The shared "oops" step, after the steps so far.
    StepData refused(const std::string& message) {
        StepData oops = equationOopsStep(frame_.style(), frame_.posed(), {message});
        frame_.addStep(std::move(oops.detailSteps.front()), oops.detailComments.front().front());
        return frame_.finished();
    }

    void combineLikeTerms() {
        auto [combined, changed] = combiningLikeTerms(frame_.working(), false);
        if (changed)
            frame_.workingStep(std::move(combined), "combine like terms");
    }

    void arrange() {
        std::optional<DescendingPowers> arranged = arrangedByDescendingPowers(frame_.working());
        if (!arranged)
            return;
        StepItems further = arranged->note ? StepItems{messageItem(*arranged->note)} : display::blankItems(0);
        frame_.formsStep(arranged->forms, std::move(further),
                         std::string("descending powers of ") + frame_.letter());
        frame_.setWorking(arranged->forms.back());
    }

    // The method steps need a square term first and no higher power; a posed x³ + x = 0 or x³ + x² = 0
    // would otherwise be solved as a quadratic. Square terms in several letters have no one square
    // coefficient to put into the method.
    const char* refusalOfMethodStart() const {
        const PolyEquation& working = frame_.working();
        std::int64_t squares = 0;
        for (const Polynomial* side : {&working.LHS, &working.RHS})
            for (const Monomial& term : side->terms) {
                if (term.exponent > 2)
                    return kHigherDegreeMessage;
                if (isSquareTerm(term))
                    ++squares;
            }
        if (squares == 0)
            return kHigherDegreeMessage;
        if (squares > 1 || working.LHS.terms.empty() || !isSquareTerm(working.LHS.terms.front()))
            return kPleaseCorrectMessage;
        return nullptr;
    }

    // No square term is left: the linear step engine writes the rest under the lines so far. A number
    // too large for the engine is thrown on, so that one "oops" answers the whole derivation.
    void handOver() {
        const QuadraticOptions& o = frame_.options();
        const PolyEquation& working = frame_.working();
        if (!isSolvedForm(working, o.style == Style::decimal))
            frame_.appendUnderRunningLines(
                linearStepEngineThrowing({.technique = algebra::Technique::transpose,
                                          .highlight = false,
                                          .embedded = true,
                                          .style = o.style,
                                          .method = algebra::Method::smart,
                                          .clearFractions = o.clearFractions},
                                         working));
        if (!o.embedded)
            frame_.addStep(
                {frame_.openingRow(), linearAnswerRow(frame_.letter(), o.style, linearStatus(working))},
                kClosing);
    }

    // The classification and the solutions of the opening equation.
    void close() {
        const QuadraticSolutions solutions = solveQuadratic(frame_.opening());
        const Quadratic_status status = solutions.status;
        StepItems rows{frame_.openingRow()};
        display::appendBlankItems(rows, 2);
        if (std::optional<DisplayItem> solved =
                solutionsRow(frame_.letter(), solutions, irrationalTextStyle()))
            rows.push_back(std::move(*solved));
        rows.push_back(messageItem(algebra::rawValue(status)));
        if (method_.closingNote)
            if (std::optional<std::string> note = method_.closingNote(status); note && !note->empty())
                rows.push_back(messageItem(std::move(*note)));
        frame_.addStep(std::move(rows), kClosing);
    }

    Style irrationalTextStyle() const {
        return frame_.style() == Style::fraction ? Style::rational_fraction : frame_.style();
    }

    QuadraticFrame frame_;
    const QuadraticMethod& method_;
};

} // namespace

QuadraticFrame::QuadraticFrame(const QuadraticOptions& options, const PolyEquation& posed)
    : StepWriter(options.style), options_(options), posed_(posed), letter_(equationLetter(posed)),
      opening_(droppingZeroTerms(posed, true)), openingRow_(displayRow(options.style, opening_)),
      working_(opening_) {}

void QuadraticFrame::workingStep(PolyEquation after, std::string title) {
    takeStep(working_, after, std::move(title));
    working_ = std::move(after);
}

void simplifyStep(QuadraticFrame& frame) {
    if (hasUnreducedCoefficient(frame.working()))
        frame.workingStep(reducedCoefficients(frame.working()), "simplify");
}

StepData writeQuadraticSteps(const QuadraticOptions& options, const PolyEquation& equation,
                             const QuadraticMethod& method) {
    if (hasZeroDenominator(equation))
        return equationOopsStep(options.style, equation, kZeroDenominatorMessages);
    try {
        return QuadraticRun(options, equation, method).write();
    } catch (const algebra::OverflowError&) {
        return equationOopsStep(options.style, equation, kTooLargeMessages);
    }
}

} // namespace solvers
