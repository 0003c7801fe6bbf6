#pragma once

#include "display/Items.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// How the steps view pulls the steps it draws from its screen, at every drawing.
class UniversalEngineViewDataSource {
public:
    virtual ~UniversalEngineViewDataSource() = default;

    // The number of steps; an absent answer makes the view draw nothing.
    virtual std::optional<std::int64_t> numberOfSteps() = 0;
    // The display items of one step, one per line. The view reads them while it draws and keeps
    // nothing, so the source answers with what it holds.
    virtual const display::StepItems& items(std::int64_t forStep) = 0;
    // The title lines of one step.
    virtual const std::vector<std::string>& comments(std::int64_t forStep) = 0;
    // The problem's parameters; the steps view never asks for them.
    virtual std::vector<std::string> parameters() = 0;
};

} // namespace engine
