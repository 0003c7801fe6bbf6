#include "algebra/Polynomial_XL.h"

namespace algebra {

std::optional<Monomial> Polynomial_XL::commonFactorTerm() const {
    return std::nullopt;
}
bool Polynomial_XL::hasCommonFactor() const {
    return false;
}
std::vector<Polynomial_XL> Polynomial_XL::extractingCommonFactor(bool, Color) const {
    return {*this, *this};
}
std::optional<Monomial> Polynomial_XL::leadingMonomial() const {
    return std::nullopt;
}
std::optional<Monomial> Polynomial_XL::greatestCommonMonomial() const {
    return std::nullopt;
}
Polynomial_XL Polynomial_XL::extractingGCF() const {
    return *this;
}
Term_XL commonFactorQuotient(const Term_XL& term, std::int64_t, std::uint64_t) {
    return term;
}
Term_XL commonFactorQuotient(const Term_XL& term, std::int64_t, std::uint64_t, Color) {
    return term;
}

} // namespace algebra
