#include "solvers/OopsStep.h"

#include "algebra/Checked.h"
#include "display/ItemBuilders.h"

namespace solvers {

display::StepData oopsStep(const std::function<display::DisplayItem()>& row,
                           const std::vector<std::string>& messages) {
    display::StepItems items;
    try {
        items.push_back(row());
    } catch (const algebra::OverflowError&) {
        // Nothing to draw the equation with; the messages say what is wrong.
    }
    display::appendBlankItems(items, 2);
    for (const std::string& message : messages)
        items.push_back(display::messageItem(message));
    return display::StepData{{std::move(items)}, {{"oops"}}, {}};
}

} // namespace solvers
