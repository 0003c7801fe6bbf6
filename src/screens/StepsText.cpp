/*
 * Renders the steps view's current step as lines of plain text, asking the view's data source for
 * the step count, the titles and the items.
 */
#include "screens/StepsText.h"

#include "display/ItemFlatten.h"

namespace screens {

std::vector<std::string> stepsViewTexts(engine::UniversalEngineView& view) {
    std::vector<std::string> lines;
    engine::UniversalEngineViewDataSource* source = view.dataSource();
    const std::int64_t count = source ? source->numberOfSteps().value_or(0) : 0;
    const std::int64_t step = view.step();
    // The view's step is zero-based while the line counts from one: step 2 of a five-step solution
    // reads "step 3 of 5".
    lines.push_back("step " + std::to_string(step + 1) + " of " + std::to_string(count));
    // The range check guards the calls below, so they are only asked for a step the source holds.
    if (!source || step < 0 || step >= count) {
        return lines;
    }
    for (const auto& title : source->comments(step)) {
        lines.push_back("title: " + title);
    }
    for (const auto& line : display::flattenStep(source->items(step))) {
        lines.push_back("  " + line);
    }
    return lines;
}

} // namespace screens
