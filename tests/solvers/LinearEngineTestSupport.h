/*
 * Calls the linear step engine with defaulted options and turns its output into plain strings that
 * tests can compare. run hands each EngineRun field to solvers::linearStepEngine in declaration
 * order, followed by the equation. titles reduces the detail comments to one string each, and
 * steps flattens each detail step.
 */
#pragma once

#include "solvers/linear/LinearStepEngine.h"

#include "SolverTestSupport.h"
#include "support/Flatten.h"

#include <string>
#include <vector>

// The linear engine's options with their usual values, and its steps read as flattened text.
namespace solvertest {

// Every field has a default, so callers can use designated initialisers such as {.embedded = e,
// .style = s} to override only the fields they name. Those initialisers must follow this
// declaration order.
struct EngineRun {
    algebra::Technique technique = algebra::Technique::balance;
    bool highlight = true;
    bool embedded = false;
    algebra::Style style = algebra::Style::fraction;
    algebra::Method method = algebra::Method::standard;
    bool clearFractions = true;
};

// With no second argument, o is {}, so the engine runs with every default above.
inline display::StepData run(const algebra::PolyEquation& e, EngineRun o = {}) {
    return solvers::linearStepEngine(o.technique, o.highlight, o.embedded, o.style, o.method,
                                     o.clearFractions, e);
}

inline std::vector<std::string> titles(const display::StepData& data) {
    std::vector<std::string> result;
    for (const auto& title : data.detailComments)
        result.push_back(title.size() == 1 ? title.front() : "⟦" + std::to_string(title.size()) + " lines⟧");
    return result;
}

// Yields one flattened line list per detail step, in the engine's order.
inline std::vector<std::vector<std::string>> steps(const display::StepData& data) {
    std::vector<std::vector<std::string>> result;
    for (const auto& step : data.detailSteps)
        result.push_back(support::flattenStep(step));
    return result;
}

} // namespace solvertest
