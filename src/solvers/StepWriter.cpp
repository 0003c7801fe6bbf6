/*
 * Builds one derivation as two parallel lists in data_: the items of each step, and that step's
 * comment lines. runningLines_ is the prefix that step, clearingStep and appendUnderRunningLines
 * copy above each new step's own rows. Every path that writes a step pushes one entry to each
 * list, so the two lists stay the same length. finished moves data_ out, so it is read once, at
 * the end.
 */
#include "solvers/StepWriter.h"

#include "solvers/ClearingStep.h"

#include <utility>

namespace solvers {

using display::DisplayItem;
using display::StepData;
using display::StepItems;

DisplayItem StepWriter::row(const algebra::PolyEquation& equation) const {
    return displayRow(style_, equation);
}

DisplayItem StepWriter::row(const algebra::Ext_polyEquation& equation) const {
    return displayRow(style_, equation);
}

void StepWriter::keep(DisplayItem line) {
    runningLines_.push_back(std::move(line));
}

void StepWriter::keep(StepItems lines) {
    appendAll(runningLines_, std::move(lines));
}

void StepWriter::addStep(StepItems items, std::string title) {
    data_.detailSteps.push_back(std::move(items));
    data_.detailComments.push_back({std::move(title)});
}

void StepWriter::step(StepItems own, std::string title, StepItems kept) {
    // Copied, not moved, because later steps repeat these lines.
    StepItems items = runningLines_;
    appendAll(items, std::move(own));
    addStep(std::move(items), std::move(title));
    // The kept rows join only after the step is written, so this step does not show them twice.
    keep(std::move(kept));
}

algebra::PolyEquation StepWriter::clearingStep(bool highlight, const algebra::PolyEquation& equation) {
    ClearingStep clearing = solvers::clearingStep(style_, highlight, equation);
    step(std::move(clearing.rows), std::move(clearing.title), std::move(clearing.runningLines));
    return std::move(clearing.cleared);
}

void StepWriter::appendUnderRunningLines(StepData derivation) {
    for (std::size_t i = 0; i < derivation.detailSteps.size(); ++i) {
        StepItems items = runningLines_;
        appendAll(items, std::move(derivation.detailSteps[i]));
        data_.detailSteps.push_back(std::move(items));
        // A derivation with fewer comments than steps gets empty comments for the rest.
        data_.detailComments.push_back(i < derivation.detailComments.size()
                                           ? std::move(derivation.detailComments[i])
                                           : std::vector<std::string>{});
    }
}

StepData StepWriter::finished() {
    return std::move(data_);
}

} // namespace solvers
