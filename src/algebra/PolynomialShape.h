#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "algebra/Polynomial_XL.h"

// Shared readings of a polynomial's shape for the algebra sources and the engines that rewrite
// brackets in place (not part of the public API).
namespace algebra::shape {

using Group = std::vector<Term_XL>;

// Index of the last bracket: 0 for one group; otherwise the pointer of the last factor of the
// first term of the last group. Absent for a shape that has none (no groups, an empty last
// group, a product term without factors, a pointer that is not a group).
std::optional<std::size_t> lastBracketIndex(const Polynomial_XL& polynomial);
// The same, throwing std::invalid_argument with a clear message for a malformed shape.
std::size_t requireLastBracket(const Polynomial_XL& polynomial, const char* operation);

// gcd of the numerators folded from 0 (0 only when every numerator is 0).
std::int64_t gcdOfNumerators(const Group& group);
// The least exponent of the group (0 for an empty group).
std::uint64_t leastExponent(const Group& group);

// Two forms as a list.
std::vector<Polynomial_XL> formPair(Polynomial_XL first, Polynomial_XL second);

// The monomial c·v^e as a term without factors, colours black.
Term_XL plainTerm(std::int64_t coefficient, std::uint64_t exponent, char variable = 'x');

} // namespace algebra::shape
