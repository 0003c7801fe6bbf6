/*
 * Checks how a quadratic solution, built from a rational part, a root coefficient and a radicand,
 * is turned into display items in the fraction, rational-fraction and decimal styles. The table
 * test compares text() in each style with item trees built by hand, and also confirms that the
 * fraction style is used when no style is given. A second test compares the flattened text a
 * learner reads. A third shows that the rational-fraction style throws when its scaled numerator
 * overflows, while the fraction style does not.
 */
#include "solvers/quadratic/SolutionText.h"
#include "algebra/Checked.h"
#include "display/ItemBuilders.h"
#include "support/Flatten.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using algebra::Quadratic_solution;
using algebra::Rational;
using algebra::Style;
using display::joinItems;
using display::messageItem;
using display::signedRationalItem;
using display::unaryItem;
using solvers::text;

// The leaf item for every number and sign in the expected trees.
display::DisplayItem M(const std::string& t) {
    return messageItem(t);
}
// A square root drawn over its radicand, which is given as plain text.
display::DisplayItem root(const std::string& c) {
    return unaryItem("√", M(c));
}

// Each value in the three styles, compared row for row with the items built by hand.
struct Case {
    Quadratic_solution value;
    display::DisplayItem fraction;
    display::DisplayItem rationalFraction;
    // Held as text because the loop wraps it with M, so the decimal style must give one message
    // item.
    std::string decimal;
};

TEST(SolutionText, EachValueInEachStyle) {
    // With a zero root coefficient, the first two rows expect a bare rational and no root part.
    const Rational zero(0, 1);
    // Traced for the row -1 − ½√6: the fraction style joins the parts with "−" and keeps the root
    // coefficient positive. The rational-fraction style scales -1 to -2/2, giving (-2 − √6)/2. The
    // decimal -2.2247449 is (-2 − 2.4494897)/2. "🖇" joins a coefficient to its root. With a zero
    // rational part, a -1 coefficient becomes a unary "-", while -2/3 keeps its sign in the
    // coefficient.
    const Case cases[] = {
        {{Rational(-1, 2), zero, 0}, signedRationalItem(-1, 2), joinItems("/", M("-1"), M("2")), "-0.5"},
        {{Rational(-2, 1), zero, 0}, M("-2"), M("-2"), "-2"},
        {{Rational(-1, 2), Rational(-1, 2), 5},
         joinItems("−", signedRationalItem(-1, 2), joinItems("🖇", signedRationalItem(1, 2), root("5"))),
         joinItems("/", joinItems("−", M("-1"), root("5")), M("2")),
         "-1.618034"},
        {{Rational(-1, 2), Rational(1, 2), 5},
         joinItems("+", signedRationalItem(-1, 2), joinItems("🖇", signedRationalItem(1, 2), root("5"))),
         joinItems("/", joinItems("+", M("-1"), root("5")), M("2")),
         "0.61803399"},
        {{Rational(1, 1), Rational(-2, 1), 2},
         joinItems("−", M("1"), joinItems("🖇", M("2"), root("2"))),
         joinItems("−", M("1"), joinItems("🖇", M("2"), root("2"))),
         "-1.8284271"},
        {{zero, Rational(-1, 1), 2}, unaryItem("-", root("2")), unaryItem("-", root("2")), "-1.4142136"},
        {{zero, Rational(1, 1), 2}, root("2"), root("2"), "1.4142136"},
        {{Rational(-1, 1), Rational(-1, 2), 6},
         joinItems("−", M("-1"), joinItems("🖇", signedRationalItem(1, 2), root("6"))),
         joinItems("/", joinItems("−", M("-2"), root("6")), M("2")),
         "-2.2247449"},
        {{zero, Rational(-2, 3), 2},
         joinItems("🖇", signedRationalItem(-2, 3), root("2")),
         joinItems("/", joinItems("🖇", M("-2"), root("2")), M("3")),
         "-0.94280904"},
        // A root coefficient of ±1 beside a rational part; 2/2 counts as 1 in the fraction style.
        {{Rational(3, 1), Rational(1, 1), 7},
         joinItems("+", M("3"), root("7")),
         joinItems("+", M("3"), root("7")),
         "5.6457513"},
        {{Rational(3, 1), Rational(2, 2), 7},
         joinItems("+", M("3"), root("7")),
         joinItems("/", joinItems("+", M("6"), joinItems("🖇", M("2"), root("7"))), M("2")),
         "5.6457513"},
        {{Rational(1, 2), Rational(-1, 1), 3},
         joinItems("−", signedRationalItem(1, 2), root("3")),
         joinItems("/", joinItems("−", M("1"), joinItems("🖇", M("2"), root("3"))), M("2")),
         "-1.2320508"},
        // The radicand is written as it is held, never tested.
        {{Rational(1, 1), Rational(1, 1), 1},
         joinItems("+", M("1"), root("1")),
         joinItems("+", M("1"), root("1")),
         "2"},
    };
    // Failures are labelled with the fraction-style text, flattened.
    for (const Case& c : cases) {
        const std::string label = support::flatten(text(c.value, Style::fraction));
        EXPECT_EQ(text(c.value, Style::fraction), c.fraction) << label;
        EXPECT_EQ(text(c.value, Style::rational_fraction), c.rationalFraction) << label;
        EXPECT_EQ(text(c.value, Style::decimal), M(c.decimal)) << label;
        EXPECT_EQ(text(c.value), c.fraction) << "the fraction style is the default: " << label;
    }
}

// The flattened text shows a fraction with "⁄" and wraps grouped contents in ⟨⟩. Both the radicand
// and the rational-fraction numerator are wrapped this way.
TEST(SolutionText, ReadsAsALearnerSeesIt) {
    EXPECT_EQ(support::flatten(text({Rational(-1, 2), Rational(1, 2), 5})), "-1⁄2 + 1⁄2√⟨5⟩");
    EXPECT_EQ(support::flatten(text({Rational(-1, 2), Rational(1, 2), 5}, Style::rational_fraction)),
              "⟨-1 + √⟨5⟩⟩/2");
}

TEST(SolutionText, ScaledNumeratorsThatDoNotFitThrow) {
    // INT64_MAX/3 beside 1/2 needs the common denominator 6, so the rational numerator would
    // become INT64_MAX·2, which is past 64 bits. The fraction style prints each part as held, so
    // it returns normally.
    const Quadratic_solution huge{Rational(INT64_MAX, 3), Rational(1, 2), 5};
    EXPECT_THROW(text(huge, Style::rational_fraction), algebra::OverflowError);
    EXPECT_NO_THROW(text(huge, Style::fraction));
}

} // namespace
