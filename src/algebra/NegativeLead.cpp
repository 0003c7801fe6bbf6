#include "algebra/Polynomial_XL.h"

namespace algebra {

bool Polynomial_XL::canAbsorbNegativeLead() const {
    return false;
}
std::array<std::optional<Polynomial_XL>, 3> Polynomial_XL::negatedBracketForms() const {
    return {};
}
std::optional<Polynomial_XL> Polynomial_XL::absorbingNegativeLead(Color) const {
    return std::nullopt;
}

} // namespace algebra
