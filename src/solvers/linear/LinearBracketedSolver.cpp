#include "solvers/linear/LinearBracketedSolver.h"

#include "algebra/Checked.h"
#include "display/ItemBuilders.h"
#include "solvers/EquationRows.h"
#include "solvers/OneUnknown.h"
#include "solvers/OopsStep.h"
#include "solvers/StepWriter.h"
#include "solvers/WriterOptions.h"
#include "solvers/linear/BracketPhase.h"
#include "solvers/linear/BracketRules.h"
#include "solvers/linear/BracketedDisplay.h"
#include "solvers/linear/BracketedEquation.h"
#include "solvers/linear/LinearOutcome.h"
#include "solvers/linear/LinearStepEngine.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace solvers {

using algebra::Ext_polyEquation;
using algebra::PolyEquation;
using algebra::Style;
using display::DisplayItem;
using display::messageItem;
using display::StepData;
using display::StepItems;

namespace {

// Every step of the bracket phase shows each earlier equation again, so the written solution grows with
// the square of the number of rewrites times the length of a line. Past this many terms written in all
// (about half a kilobyte of rows each), the solution is too long to write or to read, and the input is
// refused before a line is drawn.
constexpr std::size_t kMostTermsWritten = 50'000;
// The engine's steps that follow the phase each repeat the running lines too.
constexpr std::size_t kEngineStepsAllowed = 12;

struct TooLong {};

std::size_t termsOf(const Ext_polyEquation& equation) {
    std::size_t n = 0;
    for (const algebra::Ext_polynomial* side : {&equation.LHS, &equation.RHS})
        for (const Group& group : side->terms)
            n += group.size();
    return n;
}

// The length of what the phase's rewrites will write, counted in terms as they arrive; throws TooLong as
// soon as it passes the limit, so that a long input is refused after a few cheap rewrites.
class WrittenLength {
public:
    explicit WrittenLength(const Ext_polyEquation& start) : running_(termsOf(start)), total_(running_) {}

    void add(const BracketRewrite& rewrite) {
        if (!rewrite.title.empty()) {
            std::size_t step = running_;
            for (const Ext_polyEquation& form : rewrite.shown)
                step += termsOf(form);
            grow(step);
        }
        for (const Ext_polyEquation& equation : rewrite.leftBehind)
            running_ += termsOf(equation);
    }

    // The engine's steps, each below the running lines.
    void end() { grow(kEngineStepsAllowed * running_); }

private:
    void grow(std::size_t terms) {
        total_ += terms;
        if (total_ > kMostTermsWritten)
            throw TooLong{};
    }

    std::size_t running_;
    std::size_t total_;
};

// The rewrites of the phase and where it ended, the phase refused when it would write too much.
struct MeasuredPhase {
    std::vector<BracketRewrite> rewrites;
    BracketPhaseEnd end;
};

MeasuredPhase measuredPhase(const Ext_polyEquation& start, const WriterOptions& options, bool keep) {
    WrittenLength length(start);
    MeasuredPhase phase;
    phase.end = bracketPhase(start, options, [&](BracketRewrite rewrite) {
        length.add(rewrite);
        if (keep)
            phase.rewrites.push_back(std::move(rewrite));
    });
    length.end();
    return phase;
}

// The letter of the closing row: the first term of exponent 1, left side first, groups in their order,
// a term of numerator 0 only when every such term has one (0y + 2x = 4 is solved for x); "x" when there
// is none.
char variableLetter(const Ext_polyEquation& equation) {
    for (const bool zeroCounts : {false, true})
        for (const algebra::Ext_polynomial* side : {&equation.LHS, &equation.RHS})
            for (const Group& group : side->terms)
                for (const algebra::Term& term : group)
                    if (term.monomial.exponent == 1 &&
                        (zeroCounts || term.monomial.coefficient.numerator != 0))
                        return term.monomial.variable;
    return algebra::rawValue(algebra::Var::x);
}

// The written solution: the bracket phase's rewrites shown one per step, the engine's steps under the
// lines they left behind, and the closing step.
class BracketedWriter {
public:
    BracketedWriter(const WriterOptions& options, char variable)
        : options_(options), variable_(variable), steps_(options.style) {}

    StepData write(const Ext_polyEquation& given) {
        const Ext_polyEquation start = bracketNormalForm(given);
        if (!hasBrackets(start))
            return linearStepEngine(options_, flattened(start));
        MeasuredPhase phase = measuredPhase(start, options_, true);
        const DisplayItem openingRow = steps_.row(start);
        if (!options_.embedded)
            steps_.addStep({openingRow}, "🤔");
        for (BracketRewrite& rewrite : phase.rewrites)
            show(std::move(rewrite));
        const PolyEquation& plain = phase.end.plain;
        if (phase.end.singleTermsOnly || !isSolvedForm(plain, options_.style == Style::decimal)) {
            // Numbers too large for the engine are answered for the whole derivation, not by an "oops"
            // step between the bracket phase and the closing step.
            WriterOptions embedded = options_;
            embedded.embedded = true;
            steps_.appendUnderRunningLines(linearStepEngineThrowing(embedded, plain));
        }
        if (!options_.embedded)
            steps_.addStep({openingRow, linearAnswerRow(variable_, options_.style, linearStatus(plain))},
                           "😎");
        return steps_.finished();
    }

private:
    // A shown rewrite below the running lines; the equations it leaves behind join them.
    void show(BracketRewrite rewrite) {
        StepItems leftBehind;
        for (const Ext_polyEquation& equation : rewrite.leftBehind)
            leftBehind.push_back(steps_.row(equation));
        if (rewrite.title.empty()) {
            steps_.keep(std::move(leftBehind));
            return;
        }
        StepItems own;
        for (const Ext_polyEquation& form : rewrite.shown)
            own.push_back(steps_.row(form));
        if (!rewrite.note.empty())
            own.push_back(messageItem(std::move(rewrite.note)));
        steps_.step(std::move(own), std::move(rewrite.title), std::move(leftBehind));
    }

    WriterOptions options_;
    char variable_;
    StepWriter steps_;
};

// The bracket phase without steps: the equation left when no bracket remains. The phase is measured as
// the writer measures it, so that the same input is refused.
PolyEquation silentlyFlattened(const Ext_polyEquation& given) {
    const Ext_polyEquation start = bracketNormalForm(given);
    if (!hasBrackets(start))
        return flattened(start);
    return measuredPhase(start, {.highlight = true, .clearBracketFractions = true}, false).end.plain;
}

} // namespace

StepData solveLinearBracketed(const WriterOptions& options, const Ext_polyEquation& equation) {
    const auto row = [&] { return displayRow(options.style, equation); };
    if (hasZeroDenominator(equation))
        return oopsStep(row, kZeroDenominatorMessages);
    if (!isWellFormed(equation))
        return oopsStep(row, {kPleaseCorrectMessage}); // the row itself reads "unexpected error"
    if (const std::optional<std::string> refusal = linearRefusal(equation))
        return oopsStep(row, {*refusal});
    try {
        return BracketedWriter(options, variableLetter(equation)).write(equation);
    } catch (const algebra::OverflowError&) {
        return oopsStep(row, kTooLargeMessages);
    } catch (const TooLong&) {
        return oopsStep(row, kTooLongMessages);
    }
}

StepData solveLinearBracketed(algebra::Technique technique, bool highlight, bool embedded, Style style,
                              algebra::Method method, bool clearBracketFractions, bool clearFractions,
                              const Ext_polyEquation& equation) {
    return solveLinearBracketed({.technique = technique,
                                 .highlight = highlight,
                                 .embedded = embedded,
                                 .style = style,
                                 .method = method,
                                 .clearFractions = clearFractions,
                                 .clearBracketFractions = clearBracketFractions},
                                equation);
}

std::optional<LinearOutcome> solveLinearBracketedSilently(const Ext_polyEquation& equation) {
    if (hasZeroDenominator(equation) || !isWellFormed(equation) || linearRefusal(equation))
        return std::nullopt;
    try {
        return linearStatus(silentlyFlattened(equation));
    } catch (const algebra::OverflowError&) {
        return std::nullopt;
    } catch (const TooLong&) {
        return std::nullopt;
    }
}

} // namespace solvers
