#include "display/AlgebraItems.h"

#include "support/Flatten.h"

#include <gtest/gtest.h>

namespace display {
namespace {

using algebra::Color;
using algebra::Monomial;
using algebra::Rational;
using algebra::Style;
using algebra::Term;

Term term(std::int64_t n, std::int64_t d, std::uint64_t e, Color numerator = Color::black,
          Color variable = Color::black) {
    return Term(Monomial(Rational(n, d, numerator, Color::blue, Color::green), e, 'x', variable), {true, 3});
}

// The compact monomial text of bracketed rows: sign, magnitude, letter and power as separate texts
// over the stored denominator; the bracket flag and index are not read.
TEST(RationalFractionText, CompactMonomials) {
    const struct {
        Term t;
        std::string text;
    } cases[] = {
        {term(-1, 3, 2), "-x²/{blue:3}"},
        {term(1, 1, 0), "1"},
        {term(-1, 1, 0), "-1"},
        {term(0, 1, 1), "0x"},
        {term(5, 1, 1), "5x"},
        {term(3, 1, 1), "3x"},
        {term(3, -4, 1), "3x/{blue:-4}"},
        {term(2, 1, 12), "2x..."},
        {term(-7, 2, 1, Color::red, Color::gray), "{red:-7}{gray:x}{red:/}{blue:2}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(support::flatten(rationalFractionText(c.t, Style::rational_fraction)), c.text);
    // -x²/3 is four texts: "-", "x", "²" and the denominator.
    const DisplayItem item = rationalFractionText(term(-1, 3, 2), Style::rational_fraction);
    int messages = 0;
    for (const ItemRow& row : item)
        messages += row.front() == "message";
    EXPECT_EQ(messages, 4);
}

TEST(RationalFractionText, OtherStylesAreTheGeneralRenderer) {
    for (const Style style : {Style::fraction, Style::decimal})
        for (const Term& t : {term(-1, 3, 2), term(4, 1, 1), term(5, 2, 0)})
            EXPECT_EQ(rationalFractionText(t, style), coefficientItem(t.monomial, style));
}

} // namespace
} // namespace display
