#pragma once

#include "engine/UniversalEngineView.h"

#include <string>
#include <vector>

namespace screens {

// What the steps view shows, as text: a line "step i of n", the step's title lines each
// after "title: ", and each line of the step flattened to text with its colours marked
// ({red:−7x}), as the hosts print it. Nothing but the step line when the view has no data
// source or the step is not held.
std::vector<std::string> stepsViewTexts(engine::UniversalEngineView& view);

} // namespace screens
