#include "algebra/Polynomial_XL.h"

namespace algebra {

Polynomial_XL Polynomial_XL::droppingZeroTerms(bool) const {
    return *this;
}
std::optional<std::uint64_t> Polynomial_XL::degree() const {
    return std::nullopt;
}
std::optional<Linear_Category> Polynomial_XL::linearCategory() const {
    return std::nullopt;
}
std::optional<Quadratic_Category> Polynomial_XL::quadraticCategory() const {
    return std::nullopt;
}
std::optional<Quadratic_Factorabilty> Polynomial_XL::factorability() const {
    return std::nullopt;
}
bool Polynomial_XL::isDescending() const {
    return false;
}
Polynomial_XL Polynomial_XL::sortedDescending() const {
    return *this;
}
Polynomial_XL Polynomial_XL::sortedAscending() const {
    return *this;
}
bool Polynomial_XL::hasZeroDenominator() const {
    return false;
}
bool Polynomial_XL::equalsConstant(std::int64_t) const {
    return false;
}
bool Polynomial_XL::equalsRational(const Rational&) const {
    return false;
}
bool Polynomial_XL::hasSameTerms(const Polynomial_XL&) const {
    return false;
}
bool Polynomial_XL::leadingIsNegative() const {
    return false;
}
Polynomial_XL Polynomial_XL::negated() const {
    return *this;
}
Polynomial_XL Polynomial_XL::extractingMinusOne() const {
    return *this;
}
std::optional<Polynomial_XL> Polynomial_XL::simplifiedProduct(bool) const {
    return std::nullopt;
}

} // namespace algebra
