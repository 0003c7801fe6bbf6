#include "solvers/linear/LinearBracketedSolver.h"

#include "algebra/Checked.h"
#include "display/ItemBuilders.h"
#include "solvers/EquationRows.h"
#include "solvers/OneUnknown.h"
#include "solvers/OopsStep.h"
#include "solvers/linear/BracketRewriting.h"
#include "solvers/linear/BracketedDisplay.h"
#include "solvers/linear/BracketedEquation.h"
#include "solvers/linear/LinearOutcome.h"
#include "solvers/linear/LinearStepEngine.h"

#include <string>
#include <utility>
#include <vector>

namespace solvers {

using algebra::Color;
using algebra::Ext_polyEquation;
using algebra::Monomial;
using algebra::PolyEquation;
using algebra::Rational;
using algebra::Style;
using display::DisplayItem;
using display::messageItem;
using display::StepData;
using display::StepItems;

namespace {

// The choices of one run, as the caller gave them.
struct BracketedOptions {
    algebra::Technique technique = algebra::Technique::balance;
    bool highlight = false;
    bool embedded = false;
    Style style = Style::fraction;
    algebra::Method method = algebra::Method::standard;
    bool clearBracketFractions = false;
    bool clearFractions = false;
};

Ext_polyEquation black(const Ext_polyEquation& equation) {
    return recoloured(equation, display::defaultItemColor, display::defaultItemColor,
                      display::defaultItemColor);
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

// The written solution as it grows: steps, titles and the rows of the equations left behind.
class BracketedWriter {
public:
    BracketedWriter(const BracketedOptions& options, char variable)
        : options_(options), variable_(variable) {}

    StepData write(const Ext_polyEquation& given) {
        const Ext_polyEquation start = removingUnitBrackets(normalisingBrackets(given, true));
        if (!hasBrackets(start))
            return linearStepEngine(options_.technique, options_.highlight, options_.embedded, options_.style,
                                    options_.method, options_.clearFractions, flattened(start));
        openingRow_ = row(start);
        if (!options_.embedded)
            addStep({openingRow_}, "🤔");

        Ext_polyEquation current = start;
        if (std::optional<Ext_polyEquation> multiplied = multiplyingOutSingleTermBrackets(start)) {
            if (!hasBrackets(*multiplied)) {
                const PolyEquation plain = flattened(*multiplied);
                handOver(plain, {openingRow_});
                close(plain);
                return std::move(data_);
            }
            running_.push_back(openingRow_);
            current = std::move(*multiplied);
        }
        current = simplify(current);
        if (options_.clearBracketFractions)
            current = clearFractions(current);
        current = combineAndDistribute(current);

        const PolyEquation plain = flattened(current);
        if (!isSolvedForm(plain, options_.style == Style::decimal))
            handOver(plain, running_);
        close(plain);
        return std::move(data_);
    }

private:
    DisplayItem row(const Ext_polyEquation& equation) const { return displayRow(options_.style, equation); }

    void addStep(StepItems items, const std::string& title) {
        data_.detailSteps.push_back(std::move(items));
        data_.detailComments.push_back({title});
    }

    // The running lines, then the rows of the forms a step shows.
    void addStepAfterRunningLines(const std::vector<DisplayItem>& rows, const std::string& title) {
        StepItems items = running_;
        items.insert(items.end(), rows.begin(), rows.end());
        addStep(std::move(items), title);
    }

    // A shown step of before and after: the current equation joins the running lines, and the after form
    // becomes the current equation, black.
    Ext_polyEquation takeStep(const Ext_polyEquation& current, const EquationStep& step,
                              const std::string& title) {
        addStepAfterRunningLines({row(step.first), row(step.second)}, title);
        running_.push_back(row(current));
        return black(step.second);
    }

    Ext_polyEquation simplify(const Ext_polyEquation& current) {
        const std::optional<EquationStep> step = simplifyingStep(current);
        return step ? takeStep(current, *step, "simplify") : current;
    }

    Ext_polyEquation clearFractions(const Ext_polyEquation& current) {
        const std::optional<FractionClearing> clearing = clearingFractions(current, options_.highlight);
        if (!clearing)
            return current;
        addStepAfterRunningLines({row(clearing->marked), row(clearing->multipliedAsBracket),
                                  row(clearing->cleared),
                                  messageItem("\n" + std::to_string(clearing->factor) +
                                              " is LCM of denominators\n\nwe can use any multiple of the\n"
                                              "denominators to clear fractions")},
                                 "clear fractions");
        running_.push_back(row(current));
        running_.push_back(row(black(clearing->multipliedAsBracket)));
        return black(clearing->cleared);
    }

    Ext_polyEquation combineAndDistribute(Ext_polyEquation current) {
        while (true) {
            if (std::optional<EquationStep> combined = combiningSimpleLikeTermsStep(current, true))
                current = takeStep(current, *combined, "combine simple like terms");
            const std::optional<EquationStep> distributed = distributingStep(current, options_.highlight);
            if (!distributed)
                return current;
            current = takeStep(current, *distributed, "distribute to remove (  )");
        }
    }

    // The engine finishes the plain equation; each of its steps shows the lines so far above its own.
    void handOver(const PolyEquation& plain, const StepItems& prefix) {
        // Numbers too large for the engine are answered for the whole derivation, not by an "oops" step
        // between the bracket phase and the closing step.
        const StepData engine = linearStepEngineThrowing({.technique = options_.technique,
                                                          .highlight = options_.highlight,
                                                          .embedded = true,
                                                          .style = options_.style,
                                                          .method = options_.method,
                                                          .clearFractions = options_.clearFractions},
                                                         plain);
        for (std::size_t i = 0; i < engine.detailSteps.size(); ++i) {
            StepItems items = prefix;
            items.insert(items.end(), engine.detailSteps[i].begin(), engine.detailSteps[i].end());
            data_.detailSteps.push_back(std::move(items));
            data_.detailComments.push_back(i < engine.detailComments.size() ? engine.detailComments[i]
                                                                            : std::vector<std::string>{});
        }
    }

    // The normal form and its outcome: the value of the variable, or the status text.
    void close(const PolyEquation& plain) {
        if (options_.embedded)
            return;
        const auto [value, relation, status] = linearStatus(plain);
        DisplayItem result;
        if (status == algebra::Status::unique) {
            const PolyEquation answer(algebra::Polynomial({Monomial(Rational(1, 1), 1, variable_)}),
                                      algebra::Polynomial({Monomial(value, 0)}), relation);
            result = displayRow(options_.style == Style::decimal ? Style::decimal : Style::fraction, answer);
        } else {
            result = messageItem(algebra::rawValue(status));
        }
        addStep({openingRow_, std::move(result)}, "😎");
    }

    BracketedOptions options_;
    char variable_;
    DisplayItem openingRow_;
    StepItems running_;
    StepData data_;
};

// The bracket phase without steps: the equation left when no bracket remains.
PolyEquation silentlyFlattened(const Ext_polyEquation& given) {
    const Ext_polyEquation start = removingUnitBrackets(normalisingBrackets(given, true));
    if (!hasBrackets(start))
        return flattened(start);
    Ext_polyEquation current = start;
    if (std::optional<Ext_polyEquation> multiplied = multiplyingOutSingleTermBrackets(start)) {
        if (!hasBrackets(*multiplied))
            return flattened(*multiplied);
        current = std::move(*multiplied);
    }
    if (std::optional<EquationStep> step = simplifyingStep(current))
        current = black(step->second);
    if (std::optional<FractionClearing> clearing = clearingFractions(current, true))
        current = black(clearing->cleared);
    while (true) {
        if (std::optional<EquationStep> combined = combiningSimpleLikeTermsStep(current, true))
            current = black(combined->second);
        const std::optional<EquationStep> distributed = distributingStep(current, true);
        if (!distributed)
            return flattened(current);
        current = black(distributed->second);
    }
}

} // namespace

StepData solveLinearBracketed(algebra::Technique technique, bool highlight, bool embedded, Style style,
                              algebra::Method method, bool clearBracketFractions, bool clearFractions,
                              const Ext_polyEquation& equation) {
    const auto row = [&] { return displayRow(style, equation); };
    if (hasZeroDenominator(equation))
        return oopsStep(row, kZeroDenominatorMessages);
    if (!isWellFormed(equation))
        return oopsStep(row, {kPleaseCorrectMessage}); // the row itself reads "unexpected error"
    if (const std::optional<std::string> refusal = linearRefusal(equation))
        return oopsStep(row, {*refusal});
    const BracketedOptions options{.technique = technique,
                                   .highlight = highlight,
                                   .embedded = embedded,
                                   .style = style,
                                   .method = method,
                                   .clearBracketFractions = clearBracketFractions,
                                   .clearFractions = clearFractions};
    try {
        return BracketedWriter(options, variableLetter(equation)).write(equation);
    } catch (const algebra::OverflowError&) {
        return oopsStep(row, kTooLargeMessages);
    }
}

std::optional<LinearOutcome> solveLinearBracketedSilently(const Ext_polyEquation& equation) {
    if (hasZeroDenominator(equation) || !isWellFormed(equation) || linearRefusal(equation))
        return std::nullopt;
    try {
        return linearStatus(silentlyFlattened(equation));
    } catch (const algebra::OverflowError&) {
        return std::nullopt;
    }
}

} // namespace solvers
