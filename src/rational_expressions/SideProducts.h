#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "algebra/Polynomial_XL.h"
#include "rational_expressions/DensePolynomial.h"
#include "rational_expressions/Rational_Expression.h"

// A side read as what a learner sees of it, a monomial times brackets, and the reading of a whole
// quotient that tells whether anything is still left to cancel (not part of the library's interface).
namespace rational_expressions::products {

// A bracket a side shows: the group and the power it is raised to.
struct Bracket {
    std::size_t group = 0;
    std::uint64_t power = 1;
};

// A side whose root is one plain sum (own 1, that sum its one bracket), or one term whose factors each
// point at a plain group (own the term's monomial, the brackets in the factors' order). A plain group
// holds at least one term and no term of it has factors. Any other side has no such reading.
struct ProductView {
    algebra::Monomial own;
    std::vector<Bracket> brackets;
    bool sumRoot = false;
};
std::optional<ProductView> productView(const algebra::Polynomial_XL& side);

// The one letter of the quotient's terms of positive degree ('x' when there is none); absent when two
// letters appear. The dense readings below take every term as a power of that letter.
std::optional<char> letterOf(const Rational_Expression& expression);

// The terms of a plain group as a dense polynomial.
dense::RationalPolynomial denseGroup(const Group& group);

// The side's value multiplied out; absent when its degree would pass maxDegree.
inline constexpr std::uint64_t maxDegree = 1024;
std::optional<dense::RationalPolynomial> expansion(const algebra::Polynomial_XL& side);

// A quotient too long to be told finished: a side that is not a product of plain brackets whose
// value would pass maxDegree once multiplied out.
class TooLongError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// True when each side multiplied out has whole coefficients, the two sides share no factor of
// positive degree, no power of the letter and no whole number, and no side shows one bracket twice
// with a power above 1 on either; false when one of these is left; absent when two letters appear.
// Throws TooLongError for a side past maxDegree, and algebra::OverflowError when the numbers pass
// 64 bits: a quotient whose value cannot be read cannot be told finished.
std::optional<bool> isInLowestTerms(const Rational_Expression& expression);

} // namespace rational_expressions::products
