/*
 * Runs the rewrites of a bracketed equation in a fixed order and reports each one through
 * onRewrite before trying the next. The order is: single-term brackets multiplied out, one
 * simplify, an optional top-level fraction clearing, then rounds of combining and distributing
 * until no distribution is left. Each shown rewrite leaves the form it started from as a running
 * line. The phase then continues from that rewrite's after form redrawn black, so one step's red
 * never reaches the next.
 */
#include "solvers/linear/BracketPhase.h"

#include "display/ItemBuilders.h"
#include "solvers/linear/BracketedEquation.h"

#include <optional>
#include <string>
#include <utility>

namespace solvers {

using algebra::Ext_polyEquation;

namespace {

Ext_polyEquation black(const Ext_polyEquation& equation) {
    return recoloured(equation, display::defaultItemColor, display::defaultItemColor,
                      display::defaultItemColor);
}

// A rewrite shown as its before and after forms: the current equation is left behind, and the after
// form, black, becomes the current one.
Ext_polyEquation shownStep(const std::function<void(BracketRewrite)>& onRewrite, std::string title,
                           const Ext_polyEquation& current, EquationStep step) {
    // Taken before step.second is moved into the rewrite below.
    Ext_polyEquation next = black(step.second);
    onRewrite({.title = std::move(title),
               .shown = {std::move(step.first), std::move(step.second)},
               .note = {},
               .leftBehind = {current}});
    return next;
}

} // namespace

Ext_polyEquation bracketNormalForm(const Ext_polyEquation& equation) {
    return removingUnitBrackets(normalisingBrackets(equation, true));
}

BracketPhaseEnd bracketPhase(const Ext_polyEquation& start, const WriterOptions& options,
                             const std::function<void(BracketRewrite)>& onRewrite) {
    Ext_polyEquation current = start;
    if (std::optional<Ext_polyEquation> multiplied = multiplyingOutSingleTermBrackets(start)) {
        // No title and no shown forms: start only joins the running lines.
        onRewrite({.title = {}, .shown = {}, .note = {}, .leftBehind = {start}});
        if (!hasBrackets(*multiplied))
            return {flattened(*multiplied), true};
        current = std::move(*multiplied);
    }
    if (std::optional<EquationStep> step = simplifyingStep(current))
        current = shownStep(onRewrite, "simplify", current, std::move(*step));
    if (options.clearBracketFractions) {
        if (std::optional<FractionClearing> clearing = clearingFractions(current, options.highlight)) {
            Ext_polyEquation next = black(clearing->cleared);
            // Copied black before the move below empties the clearing, so it can be left behind
            // after current.
            Ext_polyEquation multipliedBlack = black(clearing->multipliedAsBracket);
            onRewrite({.title = "clear fractions",
                       .shown = {std::move(clearing->marked), std::move(clearing->multipliedAsBracket),
                                 std::move(clearing->cleared)},
                       .note = "\n" + std::to_string(clearing->factor) +
                               " is LCM of denominators\n\nwe can use any multiple of the\n"
                               "denominators to clear fractions",
                       .leftBehind = {current, std::move(multipliedBlack)}});
            current = std::move(next);
        }
    }
    // One round per distribution step, with like terms combined first when there are any; the loop
    // leaves only when distribution finds nothing.
    while (true) {
        if (std::optional<EquationStep> combined = combiningSimpleLikeTermsStep(current, true))
            current = shownStep(onRewrite, "combine simple like terms", current, std::move(*combined));
        std::optional<EquationStep> distributed = distributingStep(current, options.highlight);
        if (!distributed)
            return {flattened(current), false};
        current = shownStep(onRewrite, "distribute to remove (  )", current, std::move(*distributed));
    }
}

} // namespace solvers
