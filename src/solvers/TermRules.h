#pragma once

#include "algebra/Equations.h"
#include "algebra/Monomial.h"
#include "algebra/Polynomial.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Per-term rules the step builders hand to sorts, filters and searches, and the comment of the step
// that takes a common integer factor out of an equation.
namespace solvers {

// Sort order: a's exponent above b's.
bool byDescendingExponent(const algebra::Monomial& a, const algebra::Monomial& b);
// Filter: exponent other than 2.
bool isNotSquareTerm(const algebra::Monomial& term);

// The term rebuilt with its coefficient divided by that of the first term of the equation's left side
// (lowest terms, positive denominator, black). A left side without terms or whose first numerator is
// 0, or a zero denominator, throws std::invalid_argument.
algebra::Monomial dividedByLeadingCoefficient(const algebra::Monomial& term, const algebra::PolyEquation& of);

// A plain term of the term rebuilt with coefficient (numerator ÷ g)/1, truncating; the stored
// denominator is not read. g = 0 throws std::invalid_argument.
algebra::Term bracketTerm(const algebra::Monomial& term, std::int64_t dividedBy);

// A predicate for a first-match search that counts the terms passed over: true at a term of exponent
// 1; elsewhere counter is raised by one and the answer is false. After the search the counter holds
// the position of the first such term, or the number of terms when there is none.
bool isLinearTermCountingOthers(const algebra::Monomial& term, std::size_t& counter);

// The position of the first term of exponent 1 (0), or the number of terms: such a search run over a
// whole side.
std::size_t linearTermPosition(const algebra::Polynomial& side);
std::size_t constantTermPosition(const algebra::Polynomial& side);

// The comment of the step that takes the common factor g out of both sides. g = −1:
// " \nfactor out  -1\ndivide both sides by  -1"; otherwise "\n|g| is greatest common divisor\n\nfactor
// out  g\ndivide both sides by  g".
std::string gcdStepText(std::int64_t g);

} // namespace solvers
