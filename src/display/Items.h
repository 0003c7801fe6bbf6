#pragma once

#include <string>
#include <vector>

namespace display {

// One row of a display item: its key first, then its values, all text.
using ItemRow = std::vector<std::string>;
// A tree of nodes flattened into rows; row 0 is ["start", head index].
using DisplayItem = std::vector<ItemRow>;
// The lines of one step, drawn top to bottom.
using StepItems = std::vector<DisplayItem>;

// What every step writer hands to the steps screen: one StepItems and one list of
// title lines per step, and the writer's parameters.
struct StepData {
    std::vector<StepItems> detailSteps;
    std::vector<std::vector<std::string>> detailComments;
    std::vector<std::string> detailParameters;
};

} // namespace display
