#include "algebra/Polynomial_XL.h"

namespace algebra {

std::optional<Polynomial_XL> Polynomial_XL::rationalRootFactor() const {
    return std::nullopt;
}
Polynomial_XL Polynomial_XL::dividedByLinearFactor(const Polynomial_XL&) const {
    return *this;
}
std::optional<std::vector<Polynomial_XL>> Polynomial_XL::linearFactors() const {
    return std::nullopt;
}
bool Polynomial_XL::canFactorFurther() const {
    return false;
}
std::vector<Polynomial_XL> Polynomial_XL::factorisingLastGroup(Color) const {
    return {*this, *this};
}
std::vector<Polynomial_XL> Polynomial_XL::orderedFactorisation(Color, const std::string&) const {
    return {*this, *this};
}

} // namespace algebra
