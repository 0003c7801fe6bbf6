/*
 * Tests how LinearEquationModel turns a catalogue template's term texts and letter coefficients
 * into Ext_polynomial sides, through sidePolynomial and modelEquation. termText and sideText
 * render a side as nested strings, so a whole side can be compared in one expectation. The tests
 * also cover how catalogueKey strips blanks, and which templates, missing letters and malformed
 * term texts yield no equation, a message-only solve or an invalid_argument.
 */
#include "LinearFormsTestSupport.h"

#include "display/ItemBuilders.h"
#include "linear_forms/LinearEquationModel.h"
#include "linear_forms/ModelEquation.h"
#include "support/Flatten.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using algebra::Color;
using algebra::Rational;
using algebra::Relation;
using linear_forms::LinearEquationModel;
using linear_forms::SideCoefficients;
using linear_forms::TermGroups;

using formstest::model;

// One term as "coefficient·x^e" or "coefficient·[group]" text, for comparing whole sides.
std::string termText(const algebra::Term& term) {
    const Rational& k = term.monomial.coefficient;
    // The fraction is printed unreduced and with its own sign, so Rational(2, 4) gives "2/4" and
    // Rational(6, -4) gives "6/-4".
    std::string text = std::to_string(k.numerator) + "/" + std::to_string(k.denominator);
    // The letter is added only for exponent 1, so a bracket term, which keeps exponent 0, shows no
    // letter even though it carries one.
    if (term.monomial.exponent == 1)
        text += std::string(1, term.monomial.variable);
    // sub_exp.second is the index of the earlier group the term multiplies, e.g. b times group 1
    // prints "3/1[1]".
    if (term.sub_exp.first)
        text += "[" + std::to_string(term.sub_exp.second) + "]";
    return text;
}

std::vector<std::vector<std::string>> sideText(const algebra::Ext_polynomial& side) {
    std::vector<std::vector<std::string>> groups;
    for (const auto& group : side.terms) {
        auto& texts = groups.emplace_back();
        for (const auto& term : group)
            texts.push_back(termText(term));
    }
    return groups;
}

const SideCoefficients letters{{'a', Rational(2, 1)}, {'b', Rational(3, 1)}, {'c', Rational(-5, 1)},
                               {'d', Rational(7, 1)}, {'e', Rational(1, 2)}, {'f', Rational(-1, 3)},
                               {'g', Rational(4, 1)}};

TEST(ModelTest, SidesFollowTheCatalogueGroupByGroup) {
    const LinearEquationModel m = model("a+b(cx+d(ex+f))?g", letters, {{'g', Rational(4, 1)}});
    // Groups come innermost first: "d[0]" multiplies group 0 (ex + f), and "b[1]" multiplies group
    // 1 (cx + d·group 0).
    const auto left =
        m.sidePolynomial({{"ex", "f"}, {"cx", "d[0]"}, {"a", "b[1]"}}, letters, algebra::Var::x);
    // With e = 1/2, f = -1/3, c = -5, d = 7, a = 2, b = 3, each text is replaced by its letter's
    // value, and the x and [index] marks are kept.
    EXPECT_EQ(sideText(left), (std::vector<std::vector<std::string>>{
                                  {"1/2x", "-1/3"}, {"-5/1x", "7/1[0]"}, {"2/1", "3/1[1]"}}));
    const auto equation = linear_forms::modelEquation(m);
    ASSERT_TRUE(equation.has_value());
    // modelEquation must build the same left side from the catalogue's own groups for this form as
    // sidePolynomial built from the groups given above.
    EXPECT_EQ(sideText(equation->LHS), sideText(left));
    EXPECT_EQ(sideText(equation->RHS), (std::vector<std::vector<std::string>>{{"4/1"}}));

    // A bracket term keeps exponent 0 and still carries the variable letter; every term is black.
    const auto& bracketTerm = left.terms[2][1];
    EXPECT_EQ(bracketTerm.monomial.exponent, 0u);
    EXPECT_EQ(bracketTerm.monomial.variable, 'x');
    EXPECT_EQ(bracketTerm.sub_exp_parenthesis_color, Color::black);
    EXPECT_EQ(bracketTerm.monomial.variable_color, Color::black);
}

TEST(ModelTest, TermTextsOfEveryKindAndTheRequestedVariable) {
    const LinearEquationModel m = model("a?bx", {}, {});
    const SideCoefficients k{
        {'a', Rational(2, 1)}, {'b', Rational(3, 1)}, {'c', Rational(5, 1)}, {'d', Rational(7, 1)}};
    // Var::y is requested, so the x in "bx" and "dx[0]" is written as y.
    const auto side = m.sidePolynomial({{"a", "bx"}, {"c[0]", "dx[0]"}}, k, algebra::Var::y);
    EXPECT_EQ(sideText(side),
              (std::vector<std::vector<std::string>>{{"2/1", "3/1y"}, {"5/1[0]", "7/1y[0]"}}));
    // Even the constant and bracket terms carry the requested letter, not only the x-terms.
    for (const auto& group : side.terms) {
        for (const auto& term : group)
            EXPECT_EQ(term.monomial.variable, 'y');
    }
}

TEST(ModelTest, CoefficientsTravelExactlyAsGiven) {
    // The unreduced 2/4 with three distinct colours shows whether modelEquation reduces or
    // recolours a coefficient.
    const Rational unreduced(2, 4, Color::red, Color::blue, Color::green);
    const LinearEquationModel m = model("ax?b", {{'a', unreduced}}, {{'b', Rational(6, -4)}});
    const auto equation = linear_forms::modelEquation(m);
    ASSERT_TRUE(equation.has_value());
    const Rational& a = equation->LHS.terms[0][0].monomial.coefficient;
    EXPECT_EQ(a.numerator, 2);
    EXPECT_EQ(a.denominator, 4);
    EXPECT_EQ(a.numerator_color, Color::red);
    EXPECT_EQ(a.denominator_color, Color::blue);
    EXPECT_EQ(a.bar_color, Color::green);
    // The negative denominator is kept as given, not moved to the numerator.
    EXPECT_EQ(equation->RHS.terms[0][0].monomial.coefficient.denominator, -4);
}

TEST(ModelTest, SpacedAndCompactTemplatesPoseTheSameEquationAndTheRelationComesFromItsField) {
    const SideCoefficients left{{'a', Rational(2, 1)}, {'b', Rational(3, 1)}, {'c', Rational(-1, 1)}};
    const SideCoefficients right{{'d', Rational(5, 1)}, {'z', Rational(9, 1)}}; // an unused letter is ignored
    const auto spaced =
        linear_forms::modelEquation(model(" a(bx + c) ? d ", left, right, Relation::less_than));
    const auto compact = linear_forms::modelEquation(model("a(bx+c)?d", left, right, Relation::less_than));
    ASSERT_TRUE(spaced && compact);
    EXPECT_EQ(sideText(spaced->LHS), sideText(compact->LHS));
    // With a = 2, b = 3, c = -1, the bracket content 3x − 1 is group 0, and the outer factor 2
    // applied to it forms group 1.
    EXPECT_EQ(sideText(spaced->LHS), (std::vector<std::vector<std::string>>{{"3/1x", "-1/1"}, {"2/1[0]"}}));
    EXPECT_EQ(sideText(spaced->RHS), (std::vector<std::vector<std::string>>{{"5/1"}}));
    EXPECT_EQ(spaced->relation, Relation::less_than);
    // The relation is drawn in black whatever the relation chosen.
    EXPECT_EQ(spaced->relation_color, Color::black);
    // The template always has '?', so the relation comes only from the model's field.
    for (const Relation relation : {Relation::equal_to, Relation::greater_than_or_equal_to})
        EXPECT_EQ(linear_forms::modelEquation(model("a(bx+c)?d", left, right, relation))->relation, relation);
}

TEST(ModelTest, OnlyBlanksAreDroppedFromTheKey) {
    EXPECT_EQ(linear_forms::catalogueKey(" a(bx + c) ? d "), "a(bx+c)?d");
    // Only plain spaces are dropped: a tab or a no-break space stays in the key. That is why the
    // tab and no-break space templates below find no catalogue entry.
    EXPECT_EQ(linear_forms::catalogueKey("a\t?bx"), "a\t?bx");
    EXPECT_EQ(linear_forms::catalogueKey("a\u00A0?bx"), "a\u00A0?bx");
}

TEST(ModelTest, UnknownTemplatesAndMissingLettersPoseNoEquationAndSolveToTheMessageTriple) {
    const SideCoefficients left{{'a', Rational(2, 1)}, {'b', Rational(3, 1)}, {'c', Rational(1, 1)}};
    const SideCoefficients right{{'d', Rational(5, 1)}};
    struct Case {
        std::string format;
        SideCoefficients left;
        SideCoefficients right;
    };
    // The first six cases miss the catalogue: tab, no-break space, a trailing '!', '=' in place of
    // '?', capitals, and an empty text. The last three match it but lack a letter on the side that
    // uses it.
    const std::vector<Case> cases{
        {"a(bx+c)\t?d", left, right},
        {"a(bx+c)\u00A0?d", left, right},
        {" a(bx + c) ? d !", left, right},
        {"a(bx+c)=d", left, right},
        {"A(BX+C)?D", left, right},
        {"", left, right},
        {"a(bx+c)?d", {{'a', Rational(2, 1)}, {'c', Rational(1, 1)}}, right}, // b missing
        {"a(bx+c)?d", left, {}},                                              // d missing
        {"a(bx+c)?d", left, {{'a', Rational(5, 1)}}},                         // d given on the wrong side
    };
    // solve() answers each with the message triple: one black "unexpected error" tagged "anon", titled
    // "database issue", parameters ["?"].
    const display::StepItems message{display::messageItem("unexpected error", Color::black, "anon")};
    for (const auto& c : cases) {
        const LinearEquationModel m = model(c.format, c.left, c.right);
        // Each case yields an empty optional rather than an exception, and solve() turns that into
        // the fixed message.
        EXPECT_FALSE(linear_forms::modelEquation(m).has_value()) << c.format;
        const display::StepData data = m.solve();
        EXPECT_EQ(data.detailSteps, std::vector<display::StepItems>{message}) << c.format;
        EXPECT_EQ(data.detailComments, (std::vector<std::vector<std::string>>{{"database issue"}}))
            << c.format;
        EXPECT_EQ(data.detailParameters, std::vector<std::string>{"?"}) << c.format;
    }
}

TEST(ModelTest, MalformedTermTextsAreRefusedInsteadOfReadOutOfRange) {
    const LinearEquationModel m = model("a?bx", {}, {});
    const SideCoefficients k{{'a', Rational(2, 1)}, {'b', Rational(3, 1)}};
    // An index must be plain decimal digits, closed by ']' with nothing after it, and must name an
    // earlier group than its own. The letter must have a coefficient, and only the requested
    // variable may follow it.
    const std::vector<TermGroups> refused{
        {{"c"}},                                 // no coefficient for c
        {{""}},                                  // empty text
        {{"a[0]"}},                              // points at itself
        {{"a"}, {"b[1]"}},                       // points at itself
        {{"a"}, {"b[2]"}},                       // points further on
        {{"a"}, {"b[]"}},                        // no index
        {{"a"}, {"b[x]"}},                       // not a number
        {{"a"}, {"b[0"}},                        // unclosed
        {{"a"}, {"bx[0]y"}},                     // something after the bracket
        {{"ay"}},                                // another variable
        {{"a"}, {"b[-1]"}},                      // a sign
        {{"a"}, {"b[99999999999999999999999]"}}, // past every group
    };
    for (const auto& groups : refused)
        EXPECT_THROW(m.sidePolynomial(groups, k, algebra::Var::x), std::invalid_argument)
            << groups.back().back();
    // An x-term may also multiply an earlier group, so "bx[0]" is accepted.
    EXPECT_NO_THROW(m.sidePolynomial({{"a"}, {"bx[0]"}}, k, algebra::Var::x));
}

} // namespace
