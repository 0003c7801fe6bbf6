#pragma once

// Tests read steps through the same flattening the hosts print (see display/ItemFlatten.h for the
// notation).
#include "display/ItemFlatten.h"

namespace support {

inline std::string flatten(const display::DisplayItem& item) { return display::flattenItem(item); }

inline std::vector<std::string> flattenStep(const display::StepItems& items) {
    return display::flattenStep(items);
}

} // namespace support
