// Cancelling a common monomial: the monomial picked on each side, and each side rewritten as the
// common part times the rest.

#include "RationalTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ratexpr_test {
namespace {

using rational_expressions::MonomialPosition;
using Texts = std::vector<std::string>;

const Polynomial_XL xPlusOne = single({{1, 1}, {1, 0}});

Polynomial_XL monomialSide(const Rational& c, std::uint64_t e) {
    return Polynomial_XL({{term(c, e)}});
}

using Case = DerivationCase;

class CancelMonomials : public ::testing::TestWithParam<Case> {};

TEST_P(CancelMonomials, Answers) {
    const Case& c = GetParam();
    const Derivation d = c.expression.cancelMonomialSteps();
    EXPECT_EQ(texts(d), c.expected);
    if (!d)
        return;
    for (const Rational_Expression& entry : *d) {
        EXPECT_EQ(entry.color, Color::black);
        EXPECT_EQ(valueMismatch(c.expression, entry), "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CancelMonomials,
    ::testing::Values(
        Case{"6x³ over 4x",
             quotient(single({{6, 3}}), single({{4, 1}})),
             {"{red:6x³}/{blue:4x}", "{red:2x(3x²)}/{blue:2x(2)}"}},
        // A side that already is the common monomial stays as its marked copy.
        Case{"2x over 4x²",
             quotient(single({{2, 1}}), single({{4, 2}})),
             {"{red:2x}/{blue:4x²}", "{red:2x}/{blue:2x(2x)}"}},
        Case{"x over x²",
             quotient(single({{1, 1}}), single({{1, 2}})),
             {"{red:x}/{blue:x²}", "{red:x}/{blue:x(x)}"}},
        Case{"3 over 5", quotient(single({{3, 0}}), single({{5, 0}})), {"absent"}},
        Case{"3x over 5", quotient(single({{3, 1}}), single({{5, 0}})), {"absent"}},
        Case{"3 over 5x", quotient(single({{3, 0}}), single({{5, 1}})), {"absent"}},
        // Equal monomials are left to the bracket step.
        Case{"2x over 2x", quotient(single({{2, 1}}), single({{2, 1}})), {"absent"}},
        Case{"2/2 x over x", quotient(monomialSide(Rational(2, 2), 1), single({{1, 1}})), {"absent"}},
        Case{"1 over 2x", quotient(single({{1, 0}}), single({{2, 1}})), {"absent"}},
        Case{"-1 over 2x", quotient(single({{-1, 0}}), single({{2, 1}})), {"absent"}},
        Case{"x + 1 over 2x", quotient(xPlusOne, single({{2, 1}})), {"absent"}},
        // A bracket of two terms is passed over for the root's own monomial.
        Case{"2x(x + 1) over 4",
             quotient(side({xPlusOne.terms[0], {term(2, 1, {F(0)})}}), single({{4, 0}})),
             {"{red:2x}(x + 1)/{blue:4}", "{red:2(x)}(x + 1)/{blue:2(2)}"}},
        // −1 is passed over; 2x is reached through the root's second factor.
        Case{"(-1)(2x) over 4",
             quotient(side({mono(-1), mono(2, 1), {term(1, 0, {F(0), F(1)})}}), single({{4, 0}})),
             {"(-1){red:(2x)}/{blue:4}", "(-1){red:(2)(x)}/{blue:2(2)}"}},
        Case{"3/2 x over 9/4",
             quotient(monomialSide(Rational(3, 2), 1), monomialSide(Rational(9, 4), 0)),
             {"⟨{red:3x/2}⟩/⟨{blue:9/4}⟩", "{red:3(x/2)}/{blue:3(3/4)}"}},
        // The factor's exponent plays no part in the pick, and the split keeps it.
        Case{"(2x)² over 4",
             quotient(side({mono(2, 1), {term(1, 0, {F(0, 2)})}}), single({{4, 0}})),
             {"{red:(2x)^2}/{blue:4}", "{red:(2)^2(x)^2}/{blue:2(2)}"}},
        // 3 · (2x) would become 4x² over 4: the picked group splits in place, the root's 3 stays.
        Case{"3(2x) over 4",
             quotient(side({mono(2, 1), {term(3, 0, {F(0)})}}), single({{4, 0}})),
             {"3{red:(2x)}/{blue:4}", "3{red:(2)(x)}/{blue:2(2)}"}},
        // The pick, 3 against 4, shares nothing; the root's own 2x does.
        Case{"2x(x + 1)(3) over 4",
             quotient(side({xPlusOne.terms[0], mono(3), {term(2, 1, {F(0), F(1)})}}), single({{4, 0}})),
             {"{red:2x}(x + 1)(3)/{blue:4}", "{red:2(x)}(x + 1)(3)/{blue:2(2)}"}},
        // Nothing to divide by, or nothing defined to divide.
        Case{"0x² over 0x", quotient(single({{0, 2}}), single({{0, 1}})), {"absent"}},
        Case{"3/0 x over 6", quotient(monomialSide(Rational(3, 0), 1), single({{6, 0}})), {"absent"}},
        // The rest keeps the side's variable.
        Case{"6y² over 4y",
             quotient(Polynomial_XL({{Term_XL(algebra::Monomial(Rational(6, 1), 2, 'y'), {})}}),
                      Polynomial_XL({{Term_XL(algebra::Monomial(Rational(4, 1), 1, 'y'), {})}})),
             {"{red:6y²}/{blue:4y}", "{red:2y(3y)}/{blue:2y(2)}"}}));

TEST(CancelMonomialsShape, TheMinusOneFormSplitsIntoThePartsLayout) {
    const Derivation d = quotient(side({mono(-1), mono(2, 1), {term(1, 0, {F(0), F(1)})}}), single({{4, 0}}))
                             .cancelMonomialSteps();
    ASSERT_TRUE(d);
    EXPECT_EQ(structure((*d)[1]), "[-1] [2] [x] [1·F(0,1)·F(1,1)·F(2,1)] / [2] [2·F(0,1)]");
    // Case A: the rest first, every old group one higher.
    const Derivation a =
        quotient(side({xPlusOne.terms[0], {term(2, 1, {F(0)})}}), single({{4, 0}})).cancelMonomialSteps();
    ASSERT_TRUE(a);
    EXPECT_EQ(structure((*a)[1]), "[x] [x, 1] [2·F(0,1)·F(1,1)] / [2] [2·F(0,1)]");
}

TEST(CancellableMonomial, Positions) {
    using Position = std::optional<MonomialPosition>;
    EXPECT_EQ(Rational_Expression::cancellableMonomial(single({{6, 3}})), (Position{{0, 0, std::nullopt}}));
    EXPECT_EQ(
        Rational_Expression::cancellableMonomial(side({mono(-1), mono(2, 1), {term(1, 0, {F(0), F(1)})}})),
        (Position{{1, 2, 1}}));
    EXPECT_EQ(Rational_Expression::cancellableMonomial(side({xPlusOne.terms[0], {term(2, 1, {F(0)})}})),
              (Position{{1, 0, std::nullopt}}));
    EXPECT_EQ(Rational_Expression::cancellableMonomial(side({xPlusOne.terms[0], {term(1, 0, {F(0)})}})),
              std::nullopt);
    EXPECT_EQ(Rational_Expression::cancellableMonomial(xPlusOne), std::nullopt);
    // A one-term group that is itself a product is no monomial to split.
    EXPECT_EQ(
        Rational_Expression::cancellableMonomial(side({mono(3), {term(2, 1, {F(0)})}, {term(1, 0, {F(1)})}})),
        std::nullopt);
    EXPECT_THROW(Rational_Expression::cancellableMonomial(Polynomial_XL()), std::invalid_argument);
}

TEST(SplitCommonMonomial, RefusesWhatItCannotSplit) {
    const auto split = [](const Polynomial_XL& p, std::size_t at, std::int64_t g, std::uint64_t e) {
        return Rational_Expression::splitCommonMonomial(p.terms, at, g, e, Color::red);
    };
    EXPECT_THROW(split(single({{6, 3}}), 0, 0, 1), std::invalid_argument);
    EXPECT_THROW(split(single({{6, 3}}), 0, 2, 4), std::invalid_argument);
    EXPECT_THROW(split(single({{6, 3}}), 5, 2, 1), std::invalid_argument);
    EXPECT_THROW(split(xPlusOne, 0, 2, 1), std::invalid_argument);
    EXPECT_THROW(split(side({mono(2), mono(3), {term(1, 0, {F(1)})}}), 0, 2, 0), std::invalid_argument);
    EXPECT_THROW(split(Polynomial_XL(), 0, 2, 0), std::invalid_argument);
    // A group other factors also reach stays for them; the parts stand after it.
    const Polynomial_XL twice = side({mono(2, 1), {term(1, 0, {F(0), F(0)})}});
    const Polynomial_XL after(split(twice, 0, 2, 0));
    EXPECT_EQ(describe(after), "[2x] [2] [x] [1·F(1,1)·F(2,1)·F(0,1)]");
    EXPECT_EQ(valueMismatch(quotient(twice, single({{1, 0}})), quotient(after, single({{1, 0}}))), "");
}

} // namespace
} // namespace ratexpr_test
