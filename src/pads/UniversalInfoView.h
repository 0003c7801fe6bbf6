#pragma once

#include "platform/ui/View.h"

#include <string>
#include <vector>

namespace pads {

// The band of prompt lines at the top of a pad: one white, centred, single-line label per text,
// top to bottom, sharing the view's height equally with no gaps. Built once; keeps nothing.
class UniversalInfoView : public platform::View {
public:
    UniversalInfoView(const std::vector<std::string>& texts, platform::Rect frame);

    // A prompt view is always made from its lines.
    UniversalInfoView() = delete;
    explicit UniversalInfoView(platform::Rect frame) = delete;
};

} // namespace pads
