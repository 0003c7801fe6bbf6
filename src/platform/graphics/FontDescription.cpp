/*
 * Formats a font description as its family, point size, weight and each switched-on feature, in
 * that order.
 */
#include "platform/graphics/FontDescription.h"

#include <sstream>

namespace platform {

std::string FontDescription::description() const {
    std::ostringstream out;
    switch (family) {
    case FontFamily::system:
        out << "system";
        break;
    case FontFamily::monospaced:
        out << "monospaced";
        break;
    case FontFamily::monospacedDigit:
        out << "monospacedDigit";
        break;
    case FontFamily::named:
        out << "named(" << name << ")";
        break;
    }
    // A system face at 12 points, weight 0, with "tnum" gives "system 12 w0 +tnum".
    out << ' ' << pointSize << " w" << weight;
    for (const auto& feature : features) {
        out << " +" << feature;
    }
    return out.str();
}

} // namespace platform
