// Bracketed expressions and equations drawn as one line, read through the flattening helper.

#include "solvers/linear/BracketedDisplay.h"
#include "BracketTestSupport.h"
#include "support/Flatten.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace solvers::testing {
namespace {

using algebra::Color;
using algebra::Relation;
using algebra::Style;

// Draws lhs REL rhs through displayRow and flattens it to text. The default right side "[0]" with
// equal_to gives the "… = 0" lines the tables expect.
std::string row(Style style, const std::string& lhs, const std::string& rhs = "[0]",
                Relation relation = Relation::equal_to) {
    return support::flatten(displayRow(style, equation(lhs, relation, rhs)));
}

// One-letter names keep each table row to a single line.
constexpr Style F = Style::fraction;
constexpr Style R = Style::rational_fraction;
constexpr Style D = Style::decimal;

// The left-hand side of "… = 0" in a style, and the line it draws.
struct LineCase {
    Style style;
    const char* lhs;
    const char* expected;
};

// Checks every case instead of stopping at the first failure; the message names the input and the
// style by its raw value.
void expectLines(std::span<const LineCase> cases) {
    for (const LineCase& c : cases)
        EXPECT_EQ(row(c.style, c.lhs), c.expected) << c.lhs << " in " << algebra::rawValue(c.style);
}

TEST(BracketedDisplayTest, LinesInEachStyle) {
    // Example: in rational_fraction style, 2/3·[0] over x + 1 draws as 2(x + 1)/3, while fraction
    // style writes 2⁄3(x + 1). A unit multiplier drops its parentheses in rational_fraction and
    // decimal styles but keeps them in fraction style. A numerator 1 over a denominator wraps the
    // bracket in ⟨⟩.
    const LineCase cases[] = {
        {F, "[2x, -3]", "2x − 3 = 0"},
        {R, "[x, 3], [2·[0], 1]", "2(x + 3) + 1 = 0"},
        {F, "[x, 3], [2·[0], 1]", "2(x + 3) + 1 = 0"},
        {D, "[x, 3], [2·[0], 1]", "2(x + 3) + 1 = 0"},
        {F, "[x, 3], [-1·[0]]", "-(x + 3) = 0"},
        {R, "[x, 3], [-1·[0]]", "-(x + 3) = 0"},
        {F, "[x, 3], [5, -1·[0]]", "5 − (x + 3) = 0"},
        {R, "[x, 3], [5, -1·[0]]", "5 − (x + 3) = 0"},
        {F, "[x, 1], [2/3·[0]]", "2⁄3(x + 1) = 0"},
        {R, "[x, 1], [2/3·[0]]", "2(x + 1)/3 = 0"},
        {R, "[x, 1], [1/3·[0]]", "⟨x + 1⟩/3 = 0"},
        {F, "[x, 1], [1/3·[0]]", "1⁄3(x + 1) = 0"},
        {R, "[x, 1], [1·[0]]", "x + 1 = 0"},
        {D, "[x, 1], [1·[0]]", "x + 1 = 0"},
        {F, "[x, 1], [1·[0]]", "(x + 1) = 0"},
        {D, "[x, 1], [5, -3·[0]]", "5 − 3(x + 1) = 0"},
        {R, "[x, 1], [5, -3/4·[0]]", "5 − 3(x + 1)/4 = 0"},
        {R, "[x, 1], [5, -1/4·[0]]", "5 − ⟨x + 1⟩/4 = 0"},
        {R, "[x, 1], [5, 1·[0]]", "5 + (x + 1) = 0"},
        {F, "[x, 1], [5, -2/3·[0]]", "5 − 2⁄3(x + 1) = 0"},
        {R, "[x, 1], [1x·[0]]", "x(x + 1) = 0"},
        {D, "[x, 1], [1x·[0]]", "x(x + 1) = 0"},
        {D, "[x, 1], [1/4·[0]]", "⟨x + 1⟩/4 = 0"},
        {R, "[x, 1], [x, 2·[0]], [5, 4·[1]]", "5 + 4(x + 2(x + 1)) = 0"},
        {F, "[1/2x, -3/4]", "1⁄2x − 3⁄4 = 0"},
        {R, "[1/2x, -3/4]", "x/2 − 3/4 = 0"},
        {D, "[1/2x, -3/4]", "0.5x − 0.75 = 0"},
    };
    expectLines(cases);
}

// A coefficient stored over a negative denominator: the sign written before a later term or bracket is
// the sign of its value, and the term or multiplier is written as its magnitude.
TEST(BracketedDisplayTest, SignsFollowTheValueOverANegativeDenominator) {
    // Example: 1/-7x has the value -1/7, so it is written "− 1⁄7x" after the leading 1; -3/-2 is
    // positive and takes "+".
    const LineCase cases[] = {
        {F, "[1, 1/-7x]", "1 − 1⁄7x = 0"},
        {R, "[1, 1/-7x]", "1 − x/7 = 0"},
        {D, "[1, 1/-7x]", "1 − 0.14285714x = 0"},
        {F, "[1, -3/-2x]", "1 + 3⁄2x = 0"},
        {F, "[x, 1], [1, 2/-2·[0]]", "1 − (x + 1) = 0"},
        {R, "[x, 1], [1, 2/-2·[0]]", "1 − 2(x + 1)/2 = 0"},
        {D, "[x, 1], [1, 2/-2·[0]]", "1 − 2(x + 1)/2 = 0"},
        {F, "[x, 1], [1, -2/-2·[0]]", "1 + (x + 1) = 0"},
        {F, "[x, 1], [1, 3/-2·[0]]", "1 − 3⁄2(x + 1) = 0"},
        {R, "[x, 1], [1, 1/-3·[0]]", "1 − ⟨x + 1⟩/3 = 0"},
        {R, "[x, 1], [1, 1/-1·[0]]", "1 − (x + 1) = 0"},
        {D, "[x, 1], [1, 1/-2x·[0]]", "1 − x(x + 1)/2 = 0"},
        // A first term keeps its own sign, read from the value as it is stored.
        {F, "[x, 1], [2/-2·[0]]", "-(x + 1) = 0"},
        {F, "[x, 1], [-2/-2·[0], 1]", "(x + 1) + 1 = 0"},
    };
    expectLines(cases);
}

TEST(BracketedDisplayTest, ColoursOfSignsParenthesesAndRelation) {
    // The relation, the bracket's parentheses and the second term's numerator each get their own
    // colour. The flattened text marks a coloured piece as {colour:text}, so the minus sign
    // travels with the green numerator.
    algebra::Ext_polyEquation e = equation("[x, 3], [2·[0], -1]", Relation::less_than, "[7]");
    e.relation_color = Color::blue;
    e.LHS.terms[1][0].sub_exp_parenthesis_color = Color::red;
    e.LHS.terms[1][1].monomial.coefficient.numerator_color = Color::green;
    EXPECT_EQ(support::flatten(displayRow(Style::fraction, e)),
              "2{red:(}x + 3{red:)} {green:− 1} {blue:<} 7");
}

TEST(BracketedDisplayTest, WhatCannotBeDrawnReadsUnexpectedError) {
    // An equation whose left side has no groups at all.
    const algebra::Ext_polyEquation noGroups(algebra::Ext_polynomial(), groups("[1]"), Relation::equal_to);
    EXPECT_EQ(support::flatten(displayRow(Style::fraction, noGroups)), "unexpected error");
    // A bracket naming its own group, a group that does not exist, and a group later than itself
    // each draw as unexpected error.
    for (const char* lhs : {"[x], [2·[1]]", "[x], [2·[4]]", "[2·[1]], [x]"})
        EXPECT_EQ(row(Style::rational_fraction, lhs), "unexpected error") << lhs;
    // displayRows with 3 over a one-group expression also reads unexpected error, while 0 over a
    // single empty group yields no items.
    EXPECT_EQ(support::flatten(displayRows(3, Style::fraction, groups("[x]"))), "unexpected error");
    EXPECT_TRUE(
        displayRows(0, Style::fraction, algebra::Ext_polynomial(std::vector<std::vector<algebra::Term>>(1)))
            .empty())
        << "an empty group";
}

} // namespace
} // namespace solvers::testing
