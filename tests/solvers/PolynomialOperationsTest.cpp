/*
 * Tests the polynomial rewrites, predicates, coefficient folds and term rules the solvers use, on
 * terms built by term(numerator, denominator, exponent, letter) and xTerm(numerator, denominator,
 * letter). Results are compared through stored, which lists each term's stored coefficient, letter
 * and exponent separated by commas, and through colours, which gives one space-separated group per
 * term. Most rewrites read stored coefficients as they are, not reduced. Arithmetic on a zero
 * denominator throws invalid_argument, and int64 overflow throws algebra::OverflowError.
 */
#include "solvers/PolynomialOperations.h"
#include "solvers/EquationOperations.h"
#include "solvers/MonomialPredicates.h"
#include "solvers/TermRules.h"

#include "SolverTestSupport.h"

#include "algebra/Checked.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace {

using namespace solvers;
using namespace solvertest;
using algebra::Color;
using algebra::Monomial;
using algebra::Polynomial;
using algebra::Rational;

// combiningLikeTerms returns the polynomial with like terms added into the position of the first
// one, plus a merged flag. For example, 1/2x + 2x + 1/2x gives 3x. In simple mode the fractional
// 1/2x terms stay apart, though 3x and 2x still merge into 5x. Dropping a zero term such as 0x is
// not a merge, and an empty or all-zero side becomes "0". In the last row x² and 2x² merge into
// 3x² ahead of x.
TEST(CombiningLikeTerms, AddsIntoTheFirstLikeTerm) {
    const struct {
        Polynomial given;
        bool simple;
        std::string expected;
        bool merged;
    } cases[] = {
        {poly({xTerm(1, 2), xTerm(2), xTerm(1, 2)}), false, "3x", true},
        {poly({xTerm(1, 2), xTerm(2), xTerm(1, 2)}), true, "1/2x, 2x, 1/2x", false},
        {poly({xTerm(1, 2), xTerm(3), xTerm(2)}), true, "1/2x, 5x", true},
        {poly({term(3), xTerm(2), term(-3)}), false, "2x", true},
        {poly({xTerm(0), term(3)}), false, "3", false},
        {poly({}), false, "0", false},
        {poly({xTerm(0)}), true, "0", false},
        // Constants are alike whatever their letters; the first one's letter stays.
        {poly({term(2, 1, 0, 'y'), term(5, 1, 0, 'x')}), false, "7", true},
        {poly({xTerm(2), xTerm(5, 1, 'y')}), false, "2x, 5y", false},
        {poly({xTerm(2), term(1), xTerm(-2)}), false, "1", true},
        {poly({term(1, 1, 2), xTerm(1), term(2, 1, 2), term(4)}), false, "3x^2, 1x, 4", true},
    };
    for (const auto& c : cases) {
        const auto [result, merged] = combiningLikeTerms(c.given, c.simple);
        EXPECT_EQ(stored(result), c.expected) << stored(c.given) << " simple " << c.simple;
        EXPECT_EQ(merged, c.merged) << stored(c.given) << " simple " << c.simple;
    }
    // The letter of the first constant.
    EXPECT_EQ(combiningLikeTerms(poly({term(2, 1, 0, 'y'), term(5)}), false).first.terms[0].variable, 'y');
}

// The unmerged 2/4x keeps its unreduced stored coefficient and its red coefficient colour, but its
// variable colour returns to black. The constants 3 + 1 merge into a black 4.
TEST(CombiningLikeTerms, UnmergedTermKeepsItsStoredCoefficientAndColourButNotItsVariableColour) {
    Monomial half = xTerm(2, 4);
    half.coefficient = half.coefficient.coloured(Color::red);
    half.variable_color = Color::red;
    const auto [result, merged] = combiningLikeTerms(poly({half, term(3), term(1)}), false);
    EXPECT_TRUE(merged);
    EXPECT_EQ(stored(result), "2/4x, 4");
    EXPECT_EQ(colours(result), "rrr. ....");
}

// An all-zero side keeps a single "0", and an empty one equals zeroPolynomial(). The flag chooses
// whether the remaining terms are recoloured to black (true) or keep their red (false). In both
// cases the 0/5 term is dropped.
TEST(DroppingZeroTerms, LeavesTheZeroTermAndRecoloursOnRequest) {
    EXPECT_EQ(stored(droppingZeroTerms(poly({term(0), xTerm(0)}), true)), "0");
    EXPECT_EQ(droppingZeroTerms(poly({}), false), zeroPolynomial());
    const Polynomial red = poly({coloured(xTerm(3), Color::red), term(0, 5)});
    EXPECT_EQ(colours(droppingZeroTerms(red, true)), "....");
    EXPECT_EQ(colours(droppingZeroTerms(red, false)), "rrrr");
    EXPECT_EQ(stored(droppingZeroTerms(red, false)), "3x");
}

// Both predicates read the stored pair. 0/5, 3/−1 and 4/2 count as unreduced and fractional. 2/3
// is fractional but reduced. Any stored denominator of 1, even with INT64_MIN as numerator, is
// neither.
TEST(PolynomialTests, ReadTheStoredValues) {
    const struct {
        Monomial t;
        bool unreduced, fractional;
    } cases[] = {
        {term(0, 5), true, true},
        {term(3, -1), true, true},
        {term(2, 4), true, true},
        {term(0, 1), false, false},
        {term(3, 1), false, false},
        {term(4, 2), true, true},
        {term(-3, -1), true, true},
        {term(2, 3), false, true},
        {term(std::numeric_limits<std::int64_t>::min(), 1), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hasUnreducedCoefficient(poly({c.t})), c.unreduced) << stored(poly({c.t}));
        EXPECT_EQ(hasFractionalCoefficient(poly({c.t})), c.fractional) << stored(poly({c.t}));
    }
    // A zero denominator in any term is detected. isConstant is true for an empty side and ignores
    // the letters of constant terms.
    EXPECT_TRUE(hasZeroDenominator(poly({xTerm(1), term(3, 0)})));
    EXPECT_FALSE(hasZeroDenominator(poly({})));
    EXPECT_TRUE(isConstant(poly({})));
    EXPECT_TRUE(isConstant(poly({term(2), term(3, 1, 0, 'y')})));
    EXPECT_FALSE(isConstant(poly({term(2), xTerm(1)})));
}

// Only a single constant term passes. Plain mode accepts any stored value that divides out to an
// integer, such as 4/2 and INT64_MIN/−1. Strict mode also needs a stored denominator of 1.
TEST(PolynomialTests, IntegerConstant) {
    const struct {
        Polynomial p;
        bool plain, strict;
    } cases[] = {
        {poly({term(4, 2)}), true, false},
        {poly({term(3, 2)}), false, false},
        {poly({xTerm(3)}), false, false},
        {poly({term(3)}), true, true},
        {poly({term(3, 0)}), false, false},
        {poly({term(3), term(1)}), false, false},
        {poly({}), false, false},
        {poly({term(std::numeric_limits<std::int64_t>::min(), -1)}), true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isIntegerConstant(c.p, false), c.plain) << stored(c.p);
        EXPECT_EQ(isIntegerConstant(c.p, true), c.strict) << stored(c.p);
    }
}

TEST(PolynomialValues, LcmOfDenominatorsAndGcdOfNumerators) {
    // 1/4 and 1/6 give lcm 12, and a negative denominator counts by its magnitude. An empty side
    // gives 1, while any zero denominator makes the result 0. For the gcd, 6, −9 and 0 give 3
    // because zero numerators are skipped, and all-zero or empty sides give 0.
    EXPECT_EQ(lcmOfDenominators(poly({xTerm(1, 4), term(1, 6)})), 12);
    EXPECT_EQ(lcmOfDenominators(poly({term(1, -4)})), 4);
    EXPECT_EQ(lcmOfDenominators(poly({})), 1);
    EXPECT_EQ(lcmOfDenominators(poly({xTerm(1, 2), term(1, 0)})), 0);
    EXPECT_EQ(gcdOfNumerators(poly({term(6, 1, 2), xTerm(-9), term(0)})), 3);
    EXPECT_EQ(gcdOfNumerators(poly({term(0)})), 0);
    EXPECT_EQ(gcdOfNumerators(poly({})), 0);
}

TEST(PolynomialRewrites, ReduceNegateScale) {
    // Both rewrites reduce and clear colours. 4/−6 becomes −2/3 and 0/5 becomes 0, and negating
    // 4/−6 x gives 2/3x. scaledByLcm multiplies by the lcm of the denominators: by 12, 1/4x + 1/6
    // becomes 3x + 2, and by 4, 3/−4 becomes −3.
    EXPECT_EQ(stored(reducedCoefficients(poly({term(4, -6), term(0, 5)}))), "-2/3, 0");
    EXPECT_EQ(stored(negated(poly({xTerm(4, -6)}))), "2/3x");
    EXPECT_EQ(colours(negated(poly({coloured(xTerm(4, -6), Color::red)}))), "....");
    EXPECT_EQ(colours(reducedCoefficients(poly({coloured(xTerm(1, 2), Color::red)}))), "....");
    EXPECT_EQ(stored(scaledByLcm(poly({xTerm(1, 4), term(1, 6)}))), "3x, 2");
    EXPECT_EQ(stored(scaledByLcm(poly({term(3, -4)}))), "-3");
}

TEST(PolynomialRewrites, Colouring) {
    const Polynomial p = poly({xTerm(1, 2), term(3), term(5, 4)});
    EXPECT_EQ(colours(colouringCoefficients(p, Color::blue)), "bbbb bbbb bbbb");
    // Only the fractional terms 1/2x and 5/4 have a denominator to colour; the integer 3 is left
    // as it is.
    EXPECT_EQ(colours(colouringDenominators(p, Color::red)), ".r.. .... .r..");
    const Polynomial red = poly({coloured(xTerm(1), Color::red), coloured(xTerm(2), Color::red)});
    EXPECT_EQ(colours(colouringFirstTerm(red, Color::blue)), "bbb. rrrr");
    EXPECT_EQ(colours(colouringLastTerm(red, Color::blue)), "rrrr bbb.");
    // On an empty side the first- and last-term recolourings return it unchanged instead of
    // failing.
    EXPECT_EQ(colouringFirstTerm(poly({}), Color::blue).terms.size(), 0u);
    EXPECT_EQ(colouringLastTerm(poly({}), Color::blue).terms.size(), 0u);
}

TEST(PolynomialRewrites, SortingByDegreeIsStable) {
    EXPECT_TRUE(isSortedByDegree(poly({term(1, 1, 2), xTerm(3), xTerm(1), term(5)})));
    EXPECT_TRUE(isSortedByDegree(poly({})));
    EXPECT_FALSE(isSortedByDegree(poly({xTerm(1), term(1, 1, 2)})));
    const Polynomial p = poly({term(2), term(1, 1, 2), xTerm(3), xTerm(1)});
    // Terms go in descending exponent order, and equal exponents keep their input order, so 3x
    // stays ahead of 1x.
    EXPECT_EQ(stored(sortedByDegree(p)), "1x^2, 3x, 1x, 2");
    EXPECT_EQ(stored(*sortedByDegreeIfNeeded(p)), "1x^2, 3x, 1x, 2");
    // sortedByDegreeIfNeeded returns nullopt for a side that is already sorted.
    EXPECT_FALSE(sortedByDegreeIfNeeded(sortedByDegree(p)).has_value());
}

// Rows: 1/4x + 1/6 becomes 3/12x + 2/12 over 12. Terms already sharing 1/2 count as over a
// denominator but are not rewritten. Integer coefficients give no denominator and an empty
// polynomial. 2/4x + 1/2 puts both terms over 4, keeping 2/4 unreduced. 1/−2 is rewritten as −1/2.
TEST(PolynomialRewrites, OverCommonDenominator) {
    const struct {
        Polynomial p;
        std::string expected;
        bool over, rewritten;
    } cases[] = {
        {poly({xTerm(1, 4), term(1, 6)}), "3/12x, 2/12", true, true},
        {poly({xTerm(1, 2), term(1, 2)}), "1/2x, 1/2", true, false},
        {poly({xTerm(2), term(3)}), "[]", false, false},
        {poly({xTerm(2, 4), term(1, 2)}), "2/4x, 2/4", true, true},
        {poly({xTerm(1, -2)}), "-1/2x", true, true},
    };
    for (const auto& c : cases) {
        const CommonDenominatorForm form = overCommonDenominator(c.p);
        EXPECT_EQ(stored(form.polynomial), c.expected) << stored(c.p);
        EXPECT_EQ(form.overDenominator, c.over) << stored(c.p);
        EXPECT_EQ(form.rewritten, c.rewritten) << stored(c.p);
    }
    // Colours travel with the rewritten terms.
    EXPECT_EQ(
        colours(overCommonDenominator(poly({coloured(xTerm(1, 4), Color::red), term(1, 6)})).polynomial),
        "rrrr ....");
}

TEST(PolynomialRewrites, Extended) {
    // extended wraps the side as one group holding one Term per monomial, none with a
    // sub-expression. An empty side becomes one empty group.
    const algebra::Ext_polynomial e = extended(poly({xTerm(2), term(3)}));
    ASSERT_EQ(e.terms.size(), 1u);
    ASSERT_EQ(e.terms[0].size(), 2u);
    EXPECT_EQ(e.terms[0][0].monomial, xTerm(2));
    EXPECT_FALSE(e.terms[0][1].sub_exp.first);
    EXPECT_EQ(extended(poly({})).terms, (std::vector<std::vector<algebra::Term>>{{}}));
}

TEST(PolynomialRewrites, ZeroDenominatorAndOverflowAreRefused) {
    const Polynomial zero = poly({xTerm(1, 0)});
    // Every arithmetic rewrite refuses a zero denominator, including combining like terms.
    EXPECT_THROW(reducedCoefficients(zero), std::invalid_argument);
    EXPECT_THROW(negated(zero), std::invalid_argument);
    EXPECT_THROW(scaledByLcm(zero), std::invalid_argument);
    EXPECT_THROW(overCommonDenominator(zero), std::invalid_argument);
    EXPECT_THROW(combiningLikeTerms(poly({xTerm(1, 0), xTerm(1)}), false), std::invalid_argument);
    // The tests and recolourings take it.
    EXPECT_EQ(stored(droppingZeroTerms(zero, true)), "1/0x");
    const std::int64_t big = std::numeric_limits<std::int64_t>::max();
    // Negating INT64_MIN, adding 1 to INT64_MAX, and scaling big/2 + 1/3 by the lcm 6 each
    // overflow int64.
    EXPECT_THROW(negated(poly({term(std::numeric_limits<std::int64_t>::min())})), algebra::OverflowError);
    EXPECT_THROW(combiningLikeTerms(poly({term(big), term(1)}), false), algebra::OverflowError);
    EXPECT_THROW(scaledByLcm(poly({term(big, 2), term(1, 3)})), algebra::OverflowError);
}

TEST(MonomialPredicates, ReadTheStoredCoefficient) {
    // The predicates read the stored fields. 4/2 counts as fractional. 0/7 counts as zero.
    // Exponent 2 makes a square term and 3 does not. The letter does not matter. A linear term
    // with coefficient 0 is still linear.
    EXPECT_TRUE(isFractionalTerm(term(4, 2)));
    EXPECT_TRUE(isFractionalTerm(term(3, -1)));
    EXPECT_FALSE(isFractionalTerm(term(-3, 1)));
    EXPECT_TRUE(isZeroMonomial(term(0, 7)));
    EXPECT_FALSE(isNonZeroMonomial(term(0, 7)));
    EXPECT_TRUE(isNonZeroMonomial(xTerm(-1)));
    EXPECT_FALSE(isSquareTerm(term(1, 1, 3)));
    EXPECT_TRUE(isSquareTerm(term(1, 1, 2)));
    EXPECT_TRUE(isConstantTerm(term(1, 1, 0, 'y')));
    EXPECT_TRUE(isLinearTerm(xTerm(0, 1, 'z')));
    EXPECT_FALSE(isLinearTerm(term(1)));
}

TEST(CoefficientFolds, AddInLowestTermsAndBlack) {
    // The fold adds in lowest terms: 1/2 + 1/2 is stored as 1/1. An empty range returns the 0/1
    // seed unchanged.
    const std::vector<Monomial> halves{xTerm(1, 2), xTerm(1, 2)};
    const Rational sum =
        std::accumulate(halves.begin(), halves.end(), Rational(0, 1), addLinearTermCoefficient);
    EXPECT_EQ(sum.numerator, 1);
    EXPECT_EQ(sum.denominator, 1);
    const std::vector<Monomial> none;
    const Rational empty =
        std::accumulate(none.begin(), none.end(), Rational(0, 1), addSquareTermCoefficient);
    EXPECT_TRUE(empty.isEqual(Rational(0, 1), true));
    // A red 2/4 folds to 1/2 with its numerator and bar colours black.
    const Rational red = addConstantCoefficient(Rational(0, 1), coloured(term(2, 4), Color::red));
    EXPECT_TRUE(red.isEqual(Rational(1, 2), true));
    EXPECT_EQ(red.numerator_color, Color::black);
    EXPECT_EQ(red.bar_color, Color::black);
    EXPECT_THROW(addLinearCoefficient(Rational(0, 1), xTerm(1, 0)), std::invalid_argument);
}

// Each fold, under the name its caller uses, sums the terms that caller picks: here of the side
// x² + 1/2x + 3 + 1/2x + 2x² − 1/3, and as the side's sum of those coefficients does.
TEST(CoefficientFolds, EachNameSumsThePickedTermsOfASide) {
    // On this side, the square coefficients are 1 + 2 = 3, the linear ones 1/2 + 1/2 = 1, and the
    // constants 3 − 1/3 = 8/3. The equality with sumOfCoefficients uses ==, not isEqual, so each
    // fold must match that sum exactly.
    const Polynomial side =
        poly({term(1, 1, 2), xTerm(1, 2), term(3), xTerm(1, 2), term(2, 1, 2), term(-1, 3)});
    const struct {
        const char* name;
        bool (*picks)(const Monomial&);
        Rational (*fold)(const Rational&, const Monomial&);
        Rational expected;
    } folds[] = {
        {"addSquareTermCoefficient", isSquareTerm, addSquareTermCoefficient, Rational(3, 1)},
        {"addLinearTermCoefficient", isLinearTerm, addLinearTermCoefficient, Rational(1, 1)},
        {"addConstantTermCoefficient", isConstantTerm, addConstantTermCoefficient, Rational(8, 3)},
        {"addLinearCoefficient", isLinearTerm, addLinearCoefficient, Rational(1, 1)},
        {"addConstantCoefficient", isConstantTerm, addConstantCoefficient, Rational(8, 3)},
    };
    for (const auto& f : folds) {
        std::vector<Monomial> picked;
        std::copy_if(side.terms.begin(), side.terms.end(), std::back_inserter(picked), f.picks);
        const Rational sum = std::accumulate(picked.begin(), picked.end(), Rational(0, 1), f.fold);
        EXPECT_TRUE(sum.isEqual(f.expected, true)) << f.name;
        EXPECT_EQ(sum, sumOfCoefficients(side, f.picks)) << f.name;
    }
}

// isLinearTermCountingOthers adds one to counter for each non-linear term it is shown. find_if
// stops at index 2, the first linear term, after counting the two terms before it. With no linear
// term, linearTermPosition returns the side's size, here 2. constantTermPosition on an empty side
// is 0.
TEST(TermRules, SearchesCountThePassedTerms) {
    const Polynomial p = poly({term(3), term(1, 1, 2), xTerm(4), term(5)});
    std::size_t counter = 0;
    const auto it = std::find_if(p.terms.begin(), p.terms.end(),
                                 [&](const Monomial& m) { return isLinearTermCountingOthers(m, counter); });
    EXPECT_EQ(it - p.terms.begin(), 2);
    EXPECT_EQ(counter, 2u);
    EXPECT_EQ(linearTermPosition(p), 2u);
    EXPECT_EQ(constantTermPosition(p), 0u);
    EXPECT_EQ(linearTermPosition(poly({term(1), term(2)})), 2u);
    EXPECT_EQ(constantTermPosition(poly({})), 0u);
}

TEST(TermRules, DividingAndBracketing) {
    // Divides by the coefficient of the first left-hand term, 6 from 6x²: (3/4)/6 gives 1/8x in
    // black, and 3/(−2) gives −3/2. A zero leading coefficient, an empty left side, or a zero
    // denominator in the term each throw.
    const Monomial q = dividedByLeadingCoefficient(coloured(xTerm(3, 4), Color::red),
                                                   eq({term(6, 1, 2), xTerm(1)}, {term(0)}));
    EXPECT_EQ(stored(poly({q})), "1/8x");
    EXPECT_EQ(colours(poly({q})), "....");
    EXPECT_EQ(stored(poly({dividedByLeadingCoefficient(term(3), eq({term(-2, 1, 2)}, {term(0)}))})), "-3/2");
    EXPECT_THROW(dividedByLeadingCoefficient(term(3), eq({term(0, 1, 2)}, {term(1)})), std::invalid_argument);
    EXPECT_THROW(dividedByLeadingCoefficient(term(3), eq({}, {term(1)})), std::invalid_argument);
    EXPECT_THROW(dividedByLeadingCoefficient(term(3, 0), eq({xTerm(2)}, {term(1)})), std::invalid_argument);

    const algebra::Term t = bracketTerm(term(-7, 5, 2), 2);
    EXPECT_EQ(stored(poly({t.monomial})), "-3x^2");
    EXPECT_FALSE(t.sub_exp.first);
    // A second argument of 0 is refused, and INT64_MIN with −1 overflows.
    EXPECT_THROW(bracketTerm(term(3), 0), std::invalid_argument);
    EXPECT_THROW(bracketTerm(term(std::numeric_limits<std::int64_t>::min()), -1), algebra::OverflowError);
    // byDescendingExponent is true when the first term has the higher exponent.
    EXPECT_TRUE(byDescendingExponent(term(1, 1, 2), xTerm(1)));
    EXPECT_FALSE(byDescendingExponent(xTerm(1), xTerm(2)));
    EXPECT_TRUE(isNotSquareTerm(xTerm(1)));
    EXPECT_FALSE(isNotSquareTerm(term(1, 1, 2)));
}

TEST(TermRules, GcdStepText) {
    // The first line holds the magnitude and the factor lines the signed value, so −6 is named 6
    // but factored as −6. For −1 the divisor line is left out and the text opens with a space.
    EXPECT_EQ(gcdStepText(4), "\n4 is greatest common divisor\n\nfactor out  4\ndivide both sides by  4");
    EXPECT_EQ(gcdStepText(-6), "\n6 is greatest common divisor\n\nfactor out  -6\ndivide both sides by  -6");
    EXPECT_EQ(gcdStepText(-1), " \nfactor out  -1\ndivide both sides by  -1");
}

} // namespace
