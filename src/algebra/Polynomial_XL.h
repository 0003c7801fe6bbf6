#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "algebra/Enumerations.h"
#include "algebra/Monomial.h"
#include "algebra/Rational.h"
#include "algebra/Vocabulary.h"

namespace algebra {

// A reference from a Term_XL to a group of its Polynomial_XL (index pointer), raised to exponent.
// Factors have no equality.
struct Factor {
    std::uint64_t pointer = 0;
    std::uint64_t exponent = 0;
    Color parenthesis_color = Color::black;
    Color exponent_color = Color::black;

    Factor() = default;
    Factor(std::uint64_t pointer, std::uint64_t exponent);
    Factor(std::uint64_t pointer, std::uint64_t exponent, Color parenthesis_color, Color exponent_color);

    Factor recoloured(Color color) const;
};

// A term of a Polynomial_XL: its monomial times each group its factors point at.
struct Term_XL {
    Monomial monomial{};
    std::vector<Factor> factors;

    Term_XL() = default;
    Term_XL(const Monomial& monomial, std::vector<Factor> factors);

    Term_XL recoloured(Color color) const;
    // Every colour of the term (coefficient, variable, each factor's brackets and exponent) set to c.
    Term_XL coloured(Color color) const;

    // Monomials equal and both factor lists empty: a term with factors equals no term, itself
    // included.
    friend bool operator==(const Term_XL& lhs, const Term_XL& rhs);
};

// A possibly factorised polynomial held as groups of terms.
//
// The value of a group is the sum of its terms; the value of a term is its monomial times, for
// each factor, the group at the factor's pointer raised to the factor's exponent. The last group
// is the root: its value is the polynomial's value and it is the group that is drawn. A single
// group is an expanded sum; only that form is classified (degree, categories, factorability).
// Rewrites of a product form keep every group in place so that pointers stay valid. For example
// [2x, 1], [x, −3], [1·F(0,1)·F(1,1)] denotes (2x + 1)(x − 3). Polynomial_XL has no equality.
//
// "The last bracket" is group 0 of a single-group polynomial, otherwise the group the last factor
// of the first term of the last group points at.
struct Polynomial_XL {
    std::vector<std::vector<Term_XL>> terms;

    Polynomial_XL() = default;
    explicit Polynomial_XL(std::vector<std::vector<Term_XL>> terms);

    Polynomial_XL recoloured(Color color = Color::black) const;

    // --- Normal forms and classification ---
    // Zero terms dropped from every group, and, repeatedly, the terms multiplied by a group that
    // has become zero; every group is kept (an emptied group becomes the single zero term).
    Polynomial_XL droppingZeroTerms(bool recolour = true) const;
    // Highest exponent of a non-zero term of a single non-empty group; absent otherwise (the zero
    // polynomial has no degree).
    std::optional<std::uint64_t> degree() const;
    std::optional<Linear_Category> linearCategory() const;
    std::optional<Quadratic_Category> quadraticCategory() const;
    std::optional<Quadratic_Factorabilty> factorability() const;
    bool isDescending() const;
    Polynomial_XL sortedDescending() const;
    Polynomial_XL sortedAscending() const;
    bool hasZeroDenominator() const;
    bool equalsConstant(std::int64_t n) const;
    bool equalsRational(const Rational& value) const;
    bool hasSameTerms(const Polynomial_XL& as) const;
    bool leadingIsNegative() const;
    Polynomial_XL negated() const;
    // (−1)·(−P): groups [−1], [−P], [1·F(0,1)·F(1,1)].
    Polynomial_XL extractingMinusOne() const;
    // One simplification step of a product form, optionally changing the sign; absent when there
    // is nothing to do. A one-term group is taken in raised to its factor's exponent.
    std::optional<Polynomial_XL> simplifiedProduct(bool negate) const;

    // --- Common factor ---
    // The common factor of group 0, sign of the first term included; absent when it is 1 or the
    // group has fewer than two terms.
    std::optional<Monomial> commonFactorTerm() const;
    bool hasCommonFactor() const;
    // [before, after]. A bracket whose numerators are all 0 has no common divisor to divide by:
    // it is answered as a bracket without a common factor (g = 1, m = 0).
    std::vector<Polynomial_XL> extractingCommonFactor(bool includingSign, Color color) const;
    std::optional<Monomial> leadingMonomial() const;
    std::optional<Monomial> greatestCommonMonomial() const;
    Polynomial_XL extractingGCF() const;

    // --- Linear factors by rational roots ---
    // (px + q) or (px − q) for the first rational root −q/p or q/p found; absent when none.
    std::optional<Polynomial_XL> rationalRootFactor() const;
    // Synthetic division by px + q; the quotient as one group.
    Polynomial_XL dividedByLinearFactor(const Polynomial_XL& factor) const;
    std::optional<std::vector<Polynomial_XL>> linearFactors() const;
    bool canFactorFurther() const;
    // [before, after]: the last bracket split into linear factors.
    std::vector<Polynomial_XL> factorisingLastGroup(Color color) const;
    // As factorisingLastGroup, with the two brackets in the order of the split middle term
    // (kept as found for "guess and check").
    std::vector<Polynomial_XL> orderedFactorisation(Color color, TrinomialMethod method) const;

    // --- Negative leading coefficient ---
    bool canAbsorbNegativeLead() const;
    // The bracket with the negative constant, that bracket reversed, and its reversal negated
    // under a minus sign; all absent unless canAbsorbNegativeLead().
    std::array<std::optional<Polynomial_XL>, 3> negatedBracketForms() const;
    std::optional<Polynomial_XL> absorbingNegativeLead(Color color) const;
};

// The polynomial of the one group given.
Polynomial_XL singleGroup(std::vector<Term_XL> group);

// The term divided by g·x^m: (numerator / g, truncating)/denominator, exponent − m, black, no factors.
Term_XL commonFactorQuotient(const Term_XL& term, std::int64_t g, std::uint64_t m);
// The same quotient with its coefficient colours and variable colour set to color.
Term_XL commonFactorQuotient(const Term_XL& term, std::int64_t g, std::uint64_t m, Color color);

// The six colours of a trinomial built by makeQuadratic: of each coefficient and of its variable, named
// after the coefficient (a, b, c in typed order).
struct QuadraticColors {
    Color a = Color::black;
    Color aVariable = Color::black;
    Color b = Color::black;
    Color bVariable = Color::black;
    Color c = Color::black;
    Color cVariable = Color::black;
};

// One group of three terms from a, b, c in typed order: a x² + b x + c descending, a + b x + c x²
// ascending. Each colour lands on its own part; zero terms stay.
Polynomial_XL makeQuadratic(const Rational& a, const Rational& b, const Rational& c, TermOrder order,
                            const QuadraticColors& colors = {});

} // namespace algebra
