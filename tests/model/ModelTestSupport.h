#pragma once

#include "algebra/Polynomial_XL.h"
#include "display/Items.h"
#include "model/Zavontile_Quadratic_Model.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Helpers of the model's tests: problems built the way the screens build them, steps read back as
// text, and the value of a drawn answer.
namespace modeltest {

// One group of terms (coefficient, exponent) in the order given, every colour black.
algebra::Polynomial_XL polynomial(const std::vector<std::pair<std::int64_t, std::uint64_t>>& terms);

// The trinomial a screen builds from typed a, b, c: "➘" gives a x² + b x + c, "➚" a + b x + c x².
algebra::Polynomial_XL typed(std::int64_t a, std::int64_t b, std::int64_t c, const std::string& order = "➘");

display::StepData solve(const algebra::Polynomial_XL& p, const std::string& method = "grid or box");

// The one title of each step.
std::vector<std::string> titles(const display::StepData& data);

// The lines of one step, flattened.
std::vector<std::string> lines(const display::StepData& data, std::size_t step);

// Every step flattened, for failure messages.
std::string dump(const display::StepData& data);

// A drawn line read as a function of x, the way the steps view lays it out: juxtaposition multiplies,
// "^" raises, "/" divides, "+" and "−" add and subtract, brackets group, "√" takes the root, a prefix
// "-" negates and "= " is dropped. A message is a number, "x", "x²", "-" (−1) or nothing (1), and a
// lone superscript digit raises the factor just before it. Absent when the line is not such a form, or
// x is not one of the points -2, -1, 0, 1, 2 at which lines are read.
std::optional<double> valueAt(const display::DisplayItem& line, double x);

// The value of the entry a x² + b x + c (any group of terms) at x.
double polynomialValueAt(const algebra::Polynomial_XL& p, double x);

// Whether the line draws the same polynomial as p: equal values at five points (two polynomials of
// degree at most 4 that agree at five points are equal; the entries have degree at most 2 and no drawn
// form of a step has a higher degree than 4).
bool drawsSamePolynomial(const display::DisplayItem& line, const algebra::Polynomial_XL& p);

} // namespace modeltest
