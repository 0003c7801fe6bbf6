#pragma once

#include <string>

namespace diagrams {

// One text of a lattice or grid multiplication as the draw pass hands it over: the text, the name of
// its text colour and the name of its background (for a header or product) or fill (for a cell or
// triangle) colour. Names are raw colour names; the drawers turn them into colours.
struct DiagramCell {
    std::string value;
    std::string foreground;
    std::string background;
    friend bool operator==(const DiagramCell&, const DiagramCell&) = default;
};

} // namespace diagrams
