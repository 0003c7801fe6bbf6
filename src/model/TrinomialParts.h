#pragma once

#include "algebra/Polynomial_XL.h"
#include "model/StepLines.h"
#include "model/Zavontile_Quadratic_Model.h"

#include <cstdint>
#include <vector>

// What the trinomial methods share: the numbers they read from the bracket left to factor and from its
// product form, the trinomial line in the colours of a step, and the lines of the sign reasoning.
namespace model {

// The bracket left to factor, a x² + b x + c, with its coefficients as stored.
struct TrinomialCoefficients {
    algebra::Rational aValue, bValue, cValue;
    std::int64_t a = 0, b = 0, c = 0;
};

// The two brackets (px + q)(rx + s) of the product form.
struct Brackets {
    std::int64_t p = 0, q = 0, r = 0, s = 0;
};

// One group of three plain terms x², x, constant in this order, with integer coefficients within range
// and a positive leading one.
bool isMethodTrinomial(const algebra::Polynomial_XL& trinomial);
// Groups 0 and 1 are brackets of two plain terms with integer coefficients within range.
bool hasTwoBrackets(const algebra::Polynomial_XL& factorised);

// The divisors i = 1 … ⌊√|n|⌋ of |n|, ascending; none for 0. Each stands for the pair i, |n| / i.
std::vector<std::int64_t> smallDivisors(std::int64_t n);

TrinomialCoefficients trinomialCoefficients(const algebra::Polynomial_XL& trinomial);
Brackets brackets(const algebra::Polynomial_XL& factorised);

// The trinomial rebuilt in descending order with the colours of its coefficients and variables.
DisplayItem trinomialLine(const TrinomialCoefficients& t, const algebra::QuadraticColors& colors);

// "− of (-6) means opposite signs", "− of (-5) means the one further", "from zero is negative" (or
// "means same signs" and "means both negative" / "means both positive").
StepItems signReasoningLines(std::int64_t b, std::int64_t c);
// "(m)(n) = ac" and "(m) + (n) = b".
StepItems productAndSumLines(std::int64_t m, std::int64_t n, std::int64_t product, std::int64_t b);
// The optional step that tabulates the factor pairs of ac, shared by inspection and the product-sum
// methods.
StepItems tabulateStep(const Zavontile_Quadratic_Model& model, const TrinomialCoefficients& t, std::int64_t m,
                       std::int64_t n);

} // namespace model
