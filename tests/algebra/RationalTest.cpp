/*
 * Checks the Rational value type. Constructors store the numerator, the denominator and three
 * colours exactly as given. The arithmetic, comparison, square-root and parsing methods all derive
 * their results from that raw pair. An undefined value (zero denominator) yields std::nullopt or
 * false rather than a number. Arithmetic results come back reduced and all black unless told
 * otherwise, and any result that does not fit in 64 bits throws OverflowError. The text helper
 * prints the stored pair unchanged, so each expectation shows whether a method reduced the value
 * or moved its sign.
 */
#include <gtest/gtest.h>

#include <climits>

#include "algebra/Checked.h"
#include "algebra/Rational.h"

using namespace algebra;

namespace {

// "n/d" of a value as stored, "absent" for nullopt.
std::string text(const std::optional<Rational>& r) {
    // An undefined result prints as "absent", which cannot be mistaken for any stored n/d text.
    if (!r)
        return "absent";
    // No reduction or sign moving happens here: 6/-4 prints as "6/-4", so an expectation sees
    // exactly what a method returned.
    return std::to_string(r->numerator) + "/" + std::to_string(r->denominator);
}

// True only when all three colour fields are black; used to check that results and parsed values
// drop the colours of their operands.
bool allBlack(const Rational& r) {
    return r.numerator_color == Color::black && r.denominator_color == Color::black &&
           r.bar_color == Color::black;
}

} // namespace

TEST(Rational, ConstructorsStoreExactlyWhatTheyAreGiven) {
    // The constructor neither reduces nor moves the sign to the numerator, and it keeps a zero
    // denominator as well.
    const Rational r(6, -4);
    EXPECT_EQ(text(r), "6/-4");
    EXPECT_EQ(text(Rational(0, 7)), "0/7");
    EXPECT_EQ(text(Rational(3, 0)), "3/0");
    // With no arguments the value is 0/1.
    EXPECT_EQ(text(Rational()), "0/1");
    const Rational coloured(1, 2, Color::red, Color::blue, Color::green);
    EXPECT_EQ(coloured.numerator_color, Color::red);
    EXPECT_EQ(coloured.denominator_color, Color::blue);
    EXPECT_EQ(coloured.bar_color, Color::green);
    // With a single colour the bar takes that colour; only the bar is checked here.
    const Rational oneColour(1, 2, Color::cyan);
    EXPECT_EQ(oneColour.bar_color, Color::cyan);
    // Copying with a colour keeps the value 1/2 and replaces the source's numerator and
    // denominator colours.
    const Rational copy(coloured, Color::brown);
    EXPECT_EQ(text(copy), "1/2");
    EXPECT_EQ(copy.numerator_color, Color::brown);
    EXPECT_EQ(copy.denominator_color, Color::brown);
    EXPECT_EQ(coloured.coloured(Color::magenta).bar_color, Color::magenta);
    EXPECT_TRUE(allBlack(coloured.uncoloured()));
}

TEST(Rational, SixOverMinusFour) {
    const Rational r(6, -4);
    // Reducing divides both parts by their gcd, 2, giving 3/-2, then moves the sign to the
    // numerator: -3/2.
    EXPECT_EQ(text(r.reduced()), "-3/2");
    EXPECT_EQ(r.canBeSimplified(), true);
    EXPECT_EQ(r.isNegative(), true);
    EXPECT_EQ(r.isPositive(), false);
}

TEST(Rational, Zero) {
    // Zero always reduces to 0/1, so 0/5 can be simplified while 0/1 cannot; a negative
    // denominator on zero does not make the value negative.
    EXPECT_EQ(text(Rational(0, 5).reduced()), "0/1");
    EXPECT_EQ(Rational(0, 5).canBeSimplified(), true);
    EXPECT_EQ(Rational(0, 1).canBeSimplified(), false);
    EXPECT_EQ(Rational(0, 5).isNegative(), false);
    EXPECT_EQ(Rational(0, 5).isPositive(), false);
    EXPECT_EQ(Rational(0, -5).isNegative(), false);
}

TEST(Rational, UndefinedValuesGiveAbsentResults) {
    // A zero denominator makes every query absent or false. This holds even when only the other
    // operand of an operation is undefined.
    const Rational undefined(3, 0);
    EXPECT_EQ(undefined.isNegative(), std::nullopt);
    EXPECT_EQ(undefined.isPositive(), std::nullopt);
    EXPECT_EQ(undefined.canBeSimplified(), std::nullopt);
    EXPECT_EQ(text(undefined.reduced()), "absent");
    EXPECT_EQ(text(undefined.negated()), "absent");
    EXPECT_EQ(text(undefined.reciprocal()), "absent");
    EXPECT_EQ(text(undefined.adding(Rational(1, 2))), "absent");
    EXPECT_EQ(text(Rational(1, 2).subtracting(undefined)), "absent");
    EXPECT_EQ(text(undefined.multiplied(Rational(1, 2))), "absent");
    EXPECT_FALSE(undefined.isInteger(true));
    EXPECT_FALSE(undefined.isInteger(false));
    EXPECT_FALSE(undefined.hasRationalSquareRoot());
}

TEST(Rational, Arithmetic) {
    struct Case {
        std::string name;
        std::optional<Rational> result;
        std::string expected;
    };
    // Results reduce by default. Passing false skips the gcd step, but the sign still moves to the
    // numerator: 1/2 ÷ −3/4 is 4/−6 before the move, so it gives -4/6. Dividing by zero, by an
    // undefined value or from an undefined value is absent.
    const std::vector<Case> cases{
        {"2/3 × 3/4", Rational(2, 3).multiplied(Rational(3, 4)), "1/2"},
        {"2/3 × 3/4 unreduced", Rational(2, 3).multiplied(Rational(3, 4), false), "6/12"},
        {"1/2 × 1/−3 unreduced", Rational(1, 2).multiplied(Rational(1, -3), false), "-1/6"},
        {"1/2 + −1/2", Rational(1, 2).adding(Rational(-1, 2)), "0/1"},
        {"1/2 − 1/3", Rational(1, 2).subtracting(Rational(1, 3)), "1/6"},
        {"1/−2 + 1/−2", Rational(1, -2).adding(Rational(1, -2)), "-1/1"},
        {"reciprocal of −2/4", Rational(-2, 4).reciprocal(), "-2/1"},
        {"negative reciprocal of −2/4", Rational(-2, 4).negativeReciprocal(), "2/1"},
        {"reciprocal of 0/3", Rational(0, 3).reciprocal(), "absent"},
        {"reciprocal of 3/−6", Rational(3, -6).reciprocal(), "-2/1"},
        {"1/2 ÷ 0/3", Rational(1, 2).divided(Rational(0, 3)), "absent"},
        {"1/2 ÷ 3/0", Rational(1, 2).divided(Rational(3, 0)), "absent"},
        {"1/0 ÷ 2/3", Rational(1, 0).divided(Rational(2, 3)), "absent"},
        {"1/2 ÷ 3/4", Rational(1, 2).divided(Rational(3, 4)), "2/3"},
        {"1/2 ÷ −3/4 unreduced", Rational(1, 2).divided(Rational(-3, 4), false), "-4/6"},
        {"−(6/−4)", Rational(6, -4).negated(), "3/2"},
        {"−(0/−4)", Rational(0, -4).negated(), "0/1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(c.result), c.expected) << c.name;
}

TEST(Rational, ResultsAreBlackWhateverTheOperandColours) {
    const Rational a(1, 2, Color::red);
    const Rational b(1, 3, Color::blue);
    // Every operation, reducing or not, returns black colours even though a is red and b is blue.
    for (const auto& r : {a.adding(b), a.subtracting(b), a.multiplied(b), a.multiplied(b, false),
                          a.divided(b), a.negated(), a.reduced(), a.reciprocal(), a.negativeReciprocal()}) {
        ASSERT_TRUE(r.has_value());
        EXPECT_TRUE(allBlack(*r));
    }
}

// operator== compares n1·d2 with n2·d1. Any two values with zero denominators therefore match (1·0
// = 2·0), and 0/0 matches everything. isEqual refuses a zero denominator, and with its strict flag
// it also requires the stored pairs to be identical. Both ignore colours.
TEST(Rational, EqualityIsCrossMultiplicationOnPurpose) {
    EXPECT_TRUE(Rational(1, 2) == Rational(2, 4));
    EXPECT_TRUE(Rational(1, 0) == Rational(2, 0));
    EXPECT_TRUE(Rational(0, 0) == Rational(3, 4));
    EXPECT_TRUE(Rational(1, 2, Color::red) == Rational(1, 2));
    EXPECT_FALSE(Rational(1, 2) == Rational(1, 3));
    EXPECT_TRUE(Rational(1, 2) != Rational(1, 3));
    EXPECT_FALSE(Rational(1, 0).isEqual(Rational(2, 0)));
    EXPECT_FALSE(Rational(0, 0).isEqual(Rational(3, 4)));
    EXPECT_TRUE(Rational(1, 2).isEqual(Rational(2, 4)));
    EXPECT_FALSE(Rational(1, 2).isEqual(Rational(2, 4), true));
    EXPECT_TRUE(Rational(1, 2).isEqual(Rational(1, 2), true));
    // Cross products that do not fit in 64 bits are still compared exactly.
    EXPECT_TRUE(Rational(INT64_MAX, INT64_MAX) == Rational(INT64_MIN, INT64_MIN));
    // These values differ, and the products INT64_MAX·1 and INT64_MIN·1 are compared in full.
    EXPECT_FALSE(Rational(INT64_MAX, 1) == Rational(INT64_MIN, 1));
}

TEST(Rational, Ordering) {
    EXPECT_TRUE(Rational(-1, 2) < Rational(1, 3));
    EXPECT_TRUE(Rational(1, -2) < Rational(1, 3));
    // A value with a zero denominator is neither less nor greater than a defined value, so both
    // orders come out false.
    EXPECT_FALSE(Rational(1, 0) < Rational(5, 1));
    EXPECT_FALSE(Rational(5, 1) < Rational(1, 0));
    EXPECT_TRUE(Rational(1, 3) > Rational(1, -2));
    EXPECT_TRUE(Rational(1, 2) <= Rational(2, 4));
    EXPECT_TRUE(Rational(1, 2) >= Rational(2, 4));
    EXPECT_FALSE(Rational(1, 2) < Rational(2, 4));
    // -1/3 < -1/4: a negative denominator is treated as a sign and not compared raw.
    EXPECT_TRUE(Rational(1, -3) < Rational(1, -4));
    EXPECT_TRUE(Rational(INT64_MIN, 1) < Rational(INT64_MAX, 1));
    // INT64_MAX/INT64_MIN is just above -1 and INT64_MIN/INT64_MIN is 1. The ordering holds even
    // though neither denominator can be negated in 64 bits.
    EXPECT_TRUE(Rational(INT64_MAX, INT64_MIN) < Rational(INT64_MIN, INT64_MIN));
}

TEST(Rational, SquareRootAndIntegerTests) {
    // 8/18 reduces to 4/9 = (2/3)², so the check works on the reduced value. A negative value
    // never qualifies, while -4/-9 counts as 4/9.
    EXPECT_TRUE(Rational(8, 18).hasRationalSquareRoot());
    EXPECT_TRUE(Rational(0, 1).hasRationalSquareRoot());
    EXPECT_FALSE(Rational(4, -9).hasRationalSquareRoot());
    EXPECT_FALSE(Rational(2, 1).hasRationalSquareRoot());
    EXPECT_TRUE(Rational(-4, -9).hasRationalSquareRoot());
    // With true the value is reduced first, so 4/2 becomes 2/1 and passes, and -4/-1 passes once
    // its signs cancel. With false only a stored denominator of 1 counts.
    EXPECT_TRUE(Rational(4, 2).isInteger(true));
    EXPECT_FALSE(Rational(4, 2).isInteger(false));
    EXPECT_TRUE(Rational(4, 1).isInteger(false));
    EXPECT_TRUE(Rational(-4, -1).isInteger(true));
}

TEST(Rational, DecimalNumerals) {
    // The digits after the point become a power-of-ten denominator with trailing zeros dropped and
    // no reduction: 2.50 gives 25/10 and 3.0 gives 3/1. At most 18 fractional digits fit, since
    // 10^18 is the largest power of ten in 64 bits. Any text that is not a plain decimal numeral
    // gives 0/1, the same as a written zero. That includes whitespace, exponents, named infinities
    // and values beyond 64 bits.
    const std::vector<std::pair<std::string, std::string>> table{
        {"2.50", "25/10"},
        {"-0.125", "-125/1000"},
        {"3.0", "3/1"},
        {"100.00", "100/1"},
        {"100", "100/1"},
        {"-05", "-5/1"},
        {"+7", "7/1"},
        {"0.0", "0/1"},
        {".5", "5/10"},
        {"5.", "5/1"},
        {"9223372036854775807", "9223372036854775807/1"},
        {"-9223372036854775808", "-9223372036854775808/1"},
        {"0.123456789012345678", "123456789012345678/1000000000000000000"},
        // Not plain decimal numerals: the answer for a text that is not a number.
        {"abc", "0/1"},
        {"", "0/1"},
        {"-", "0/1"},
        {".", "0/1"},
        {"1.2.3", "0/1"},
        {"1e5", "0/1"},
        {"2.5E-3", "0/1"},
        {"inf", "0/1"},
        {"-infinity", "0/1"},
        {"nan", "0/1"},
        {"0x1A", "0/1"},
        {" 12", "0/1"},
        {"12 ", "0/1"},
        {"0.1234567890123456789", "0/1"},
        {"9223372036854775808", "0/1"},
        {"99999999999999999999.5", "0/1"},
    };
    for (const auto& [numeral, expected] : table) {
        const Rational r(numeral);
        EXPECT_EQ(text(r), expected) << '"' << numeral << '"';
        // Parsed values are black whatever the text.
        EXPECT_TRUE(allBlack(r));
    }
}

// An operation whose result does not fit fails with OverflowError, never with undefined behaviour.
TEST(Rational, OverflowIsReported) {
    // INT64_MIN has no positive counterpart in 64 bits, so negating it, inverting it or
    // multiplying it by -1 must throw.
    const Rational smallest(INT64_MIN, 1);
    EXPECT_THROW(static_cast<void>(smallest.negated()), OverflowError);
    // Reducing 1/INT64_MIN moves the sign into the numerator, which needs -INT64_MIN.
    EXPECT_THROW(static_cast<void>(Rational(1, INT64_MIN).reduced()), OverflowError);
    EXPECT_THROW(static_cast<void>(smallest.multiplied(Rational(-1, 1))), OverflowError);
    EXPECT_THROW(static_cast<void>(smallest.multiplied(Rational(2, 1), false)), OverflowError);
    EXPECT_THROW(static_cast<void>(smallest.subtracting(Rational(1, 1))), OverflowError);
    // INT64_MAX + 1 does not fit.
    EXPECT_THROW(static_cast<void>(Rational(INT64_MAX, 1).adding(Rational(1, 1))), OverflowError);
    // 1/2 + 1/INT64_MAX has denominator 2·INT64_MAX with no common factor, so even the reduced
    // result overflows.
    EXPECT_THROW(static_cast<void>(Rational(1, 2).adding(Rational(1, INT64_MAX))), OverflowError);
    EXPECT_THROW(static_cast<void>(smallest.reciprocal()), OverflowError);
    EXPECT_THROW(static_cast<void>(Rational(1, INT64_MIN).negativeReciprocal()), OverflowError);
    // Even this query throws, because finding a common factor needs the magnitude of INT64_MIN.
    EXPECT_THROW(static_cast<void>(Rational(INT64_MIN, 3).canBeSimplified()), OverflowError);
    // Intermediates that do not fit while the result does are fine.
    EXPECT_EQ(text(Rational(INT64_MAX, 2).multiplied(Rational(2, INT64_MAX))), "1/1");
    EXPECT_EQ(text(smallest.adding(Rational(1, 1))), "-9223372036854775807/1");
    EXPECT_EQ(text(smallest.subtracting(smallest)), "0/1");
    // INT64_MIN/2 is exactly -4611686018427387904.
    EXPECT_EQ(text(smallest.multiplied(Rational(1, 2))), "-4611686018427387904/1");
}
