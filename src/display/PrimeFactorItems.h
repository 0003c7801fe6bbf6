#pragma once

#include "algebra/PrimeFactors.h"
#include "algebra/Vocabulary.h"
#include "display/Items.h"

#include <vector>

namespace display {

// A prime factorisation written as powers joined by "∙" (U+2219), such as 2^3 ∙ 3 ∙ 5^2: each factor
// is its prime, raised ("^" join in the factor's colour) to its exponent when that is not 1, all in
// the factor's colour; the "∙" joins are black. Tags are "anon". An empty list, which has nothing to
// write, gives an empty message item.

DisplayItem colouredFactorsItem(const std::vector<algebra::ColouredFactor>& factors);

// Every factor in one colour.
DisplayItem primeFactorsItem(const algebra::PrimeFactorisation& factors, algebra::Color color);

// The factors alternately in the two colours, starting with the first.
DisplayItem primeFactorsItem(const algebra::PrimeFactorisation& factors, algebra::Color alternating,
                             algebra::Color with);

} // namespace display
