// The bracketed solver: its bracket phase written as flattened lines, the hand-over to the linear step
// engine, the closing step, the answers to input it cannot work with, and a sweep checked by substitution.

#include "solvers/linear/LinearBracketedSolver.h"
#include "BracketTestSupport.h"
#include "solvers/EquationRows.h"
#include "solvers/HostileEquations.h"
#include "solvers/linear/BracketedDisplay.h"
#include "solvers/linear/BracketedEquation.h"
#include "solvers/linear/LinearStepEngine.h"
#include "support/Flatten.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace solvers::testing {
namespace {

using algebra::Ext_polyEquation;
using algebra::Method;
using algebra::PolyEquation;
using algebra::Rational;
using algebra::Relation;
using algebra::Status;
using algebra::Style;
using algebra::Technique;
using display::StepData;

struct Options {
    Technique technique = Technique::balance;
    bool highlight = true;
    bool embedded = false;
    Style style = Style::rational_fraction;
    Method method = Method::standard;
    bool clearBracketFractions = true;
    bool clearFractions = true;
};

StepData solve(const Ext_polyEquation& e, const Options& o = {}) {
    return solveLinearBracketed(o.technique, o.highlight, o.embedded, o.style, o.method,
                                o.clearBracketFractions, o.clearFractions, e);
}

// The engine's own steps for the plain equation, run embedded as the solver runs it.
StepData engine(const PolyEquation& e, const Options& o = {}) {
    return linearStepEngine(o.technique, o.highlight, true, o.style, o.method, o.clearFractions, e);
}

std::vector<std::string> titles(const StepData& data) {
    std::vector<std::string> result;
    for (const auto& title : data.detailComments)
        result.push_back(title.size() == 1 ? title.front() : "⟦" + std::to_string(title.size()) + " lines⟧");
    return result;
}

std::vector<std::string> lines(const StepData& data, std::size_t step) {
    return support::flattenStep(data.detailSteps.at(step));
}

// Every step of `data` from `first` on is the prefix followed by the matching step of the engine.
void expectEngineSteps(const StepData& data, std::size_t first, const std::vector<std::string>& prefix,
                       const StepData& own) {
    ASSERT_GE(data.detailSteps.size(), first + own.detailSteps.size());
    for (std::size_t i = 0; i < own.detailSteps.size(); ++i) {
        std::vector<std::string> expected = prefix;
        for (const std::string& line : support::flattenStep(own.detailSteps[i]))
            expected.push_back(line);
        EXPECT_EQ(lines(data, first + i), expected) << "engine step " << i;
        EXPECT_EQ(data.detailComments[first + i], own.detailComments[i]);
    }
}

TEST(LinearBracketedSolverTest, AWholeWorkedExample) {
    const StepData data = solve(equation("[x, 3], [2·[0], 1]", Relation::equal_to, "[7]"));
    ASSERT_EQ(data.detailSteps.size(), data.detailComments.size());
    ASSERT_GE(data.detailSteps.size(), 4u);
    EXPECT_EQ(titles(data)[0], "🤔");
    EXPECT_EQ(lines(data, 0), (std::vector<std::string>{"2(x + 3) + 1 = 7"}));
    EXPECT_EQ(titles(data)[1], "distribute to remove (  )");
    EXPECT_EQ(lines(data, 1), (std::vector<std::string>{"{red:2(x + 3)} + 1 = 7", "{red:2x + 6} + 1 = 7"}));
    EXPECT_EQ(titles(data)[2], "combine simple like terms");
    EXPECT_EQ(lines(data, 2), (std::vector<std::string>{"2(x + 3) + 1 = 7", "2x + 6 + 1 = 7", "2x + 7 = 7"}));
    const StepData own = engine(flattened(equation("[2x, 7]", Relation::equal_to, "[7]")));
    expectEngineSteps(data, 3, {"2(x + 3) + 1 = 7", "2x + 6 + 1 = 7"}, own);
    EXPECT_EQ(titles(data).back(), "😎");
    EXPECT_EQ(lines(data, data.detailSteps.size() - 1),
              (std::vector<std::string>{"2(x + 3) + 1 = 7", "x = 0"}));
    EXPECT_EQ(data.detailSteps.size(), 4 + own.detailSteps.size());
}

TEST(LinearBracketedSolverTest, SimplifyAndClearFractionsComeFirst) {
    const Ext_polyEquation e =
        equation("[x, 1], [1/2·[0], 4/6]", Relation::greater_than_or_equal_to, "[x, -3], [3/4·[0]]");
    const StepData data = solve(e);
    const std::vector<std::string> written = titles(data);
    const std::vector<std::string> expectedTitles = {"🤔",
                                                     "simplify",
                                                     "clear fractions",
                                                     "distribute to remove (  )",
                                                     "combine simple like terms",
                                                     "distribute to remove (  )"};
    ASSERT_GE(written.size(), expectedTitles.size());
    EXPECT_EQ(std::vector<std::string>(written.begin(), written.begin() + 6), expectedTitles);
    EXPECT_EQ(lines(data, 1),
              (std::vector<std::string>{"⟨x + 1⟩/2 + 4/6 ≥ 3(x − 3)/4", "⟨x + 1⟩/2 + 2/3 ≥ 3(x − 3)/4"}));
    EXPECT_EQ(lines(data, 2),
              (std::vector<std::string>{
                  "⟨x + 1⟩/2 + 4/6 ≥ 3(x − 3)/4",
                  "⟨x + 1⟩/{red:2} + 2/{red:3} ≥ 3(x − 3)/{red:4}",
                  "{red:12}(⟨x + 1⟩/2 + 2/3) ≥ {red:12}(3(x − 3)/4)",
                  "6(x + 1) + 8 ≥ 9(x − 3)",
                  "\n12 is LCM of denominators\n\nwe can use any multiple of the\ndenominators to "
                  "clear fractions",
              }));
    // The history holds the bracketed form of the clearing in black.
    EXPECT_EQ(lines(data, 3), (std::vector<std::string>{
                                  "⟨x + 1⟩/2 + 4/6 ≥ 3(x − 3)/4",
                                  "⟨x + 1⟩/2 + 2/3 ≥ 3(x − 3)/4",
                                  "12(⟨x + 1⟩/2 + 2/3) ≥ 12(3(x − 3)/4)",
                                  "{red:6(x + 1)} + 8 ≥ 9(x − 3)",
                                  "{red:6x + 6} + 8 ≥ 9(x − 3)",
                              }));
    EXPECT_EQ(lines(data, data.detailSteps.size() - 1),
              (std::vector<std::string>{"⟨x + 1⟩/2 + 4/6 ≥ 3(x − 3)/4", "x ≤ 41⁄3"}));

    // Without the bracket phase's clearing, distribution follows the simplify step (the engine may still
    // clear the plain equation's fractions later).
    Options noClearing;
    noClearing.clearBracketFractions = false;
    EXPECT_EQ(titles(solve(e, noClearing))[2], "distribute to remove (  )");
    // Denominators inside brackets alone give no clearing step.
    EXPECT_EQ(titles(solve(equation("[1/3x, 1], [2·[0]]", Relation::equal_to, "[5]")))[1],
              "distribute to remove (  )");
}

TEST(LinearBracketedSolverTest, WithoutBracketsTheEngineAnswersAlone) {
    for (const bool embedded : {false, true}) {
        Options o;
        o.embedded = embedded;
        // Normalising drops the zero terms and dissolves the unit bracket first.
        const StepData data =
            solve(equation("[x, 0], [5], [1·[0], 0·[1], 3]", Relation::less_than, "[5]"), o);
        const StepData own =
            linearStepEngine(o.technique, o.highlight, embedded, o.style, o.method, o.clearFractions,
                             flattened(equation("[x, 3]", Relation::less_than, "[5]")));
        EXPECT_EQ(data.detailSteps, own.detailSteps);
        EXPECT_EQ(data.detailComments, own.detailComments);
    }
}

TEST(LinearBracketedSolverTest, SingleTermBracketsAlone) {
    const StepData data = solve(equation("[2], [3·[0], x]", Relation::equal_to, "[5]"));
    const StepData own = engine(flattened(equation("[6, x]", Relation::equal_to, "[5]")));
    EXPECT_EQ(titles(data).front(), "🤔");
    expectEngineSteps(data, 1, {"3(2) + x = 5"}, own);
    EXPECT_EQ(titles(data).back(), "😎");
    EXPECT_EQ(lines(data, data.detailSteps.size() - 1), (std::vector<std::string>{"3(2) + x = 5", "x = -1"}));
    EXPECT_EQ(data.detailSteps.size(), 2 + own.detailSteps.size());
}

TEST(LinearBracketedSolverTest, EmbeddedRunsWriteNoOpeningOrClosing) {
    Options o;
    o.embedded = true;
    const StepData data = solve(equation("[x, 3], [2·[0], 1]", Relation::equal_to, "[7]"), o);
    EXPECT_EQ(titles(data)[0], "distribute to remove (  )");
    EXPECT_EQ(titles(data)[1], "combine simple like terms");
    expectEngineSteps(data, 2, {"2(x + 3) + 1 = 7", "2x + 6 + 1 = 7"},
                      engine(flattened(equation("[2x, 7]", Relation::equal_to, "[7]"))));
    for (const std::string& title : titles(data)) {
        EXPECT_NE(title, "🤔");
        EXPECT_NE(title, "😎");
    }
    const StepData single = solve(equation("[2], [3·[0], x]", Relation::equal_to, "[5]"), o);
    expectEngineSteps(single, 0, {"3(2) + x = 5"},
                      engine(flattened(equation("[6, x]", Relation::equal_to, "[5]"))));
}

TEST(LinearBracketedSolverTest, ASolvedFormAfterTheBracketsNeedsNoEngine) {
    const StepData data = solve(equation("[x, 1], [2·[0], -2x, x, -2]", Relation::equal_to, "[3]"));
    EXPECT_EQ(titles(data),
              (std::vector<std::string>{"🤔", "combine simple like terms", "distribute to remove (  )",
                                        "combine simple like terms", "😎"}));
    EXPECT_EQ(lines(data, 4), (std::vector<std::string>{"2(x + 1) − 2x + x − 2 = 3", "x = 3"}));
}

TEST(LinearBracketedSolverTest, TheClosingRow) {
    const Ext_polyEquation e = equation("[x, 1], [3·[0]]", Relation::greater_than, "[1/2x]");
    const struct {
        Style style;
        const char* closing;
    } cases[] = {
        {Style::fraction, "x > -6⁄5"},
        {Style::rational_fraction, "x > -6⁄5"},
        {Style::decimal, "x > -1.2"},
    };
    for (const auto& c : cases) {
        Options o;
        o.style = c.style;
        const StepData data = solve(e, o);
        EXPECT_EQ(lines(data, data.detailSteps.size() - 1).back(), c.closing) << algebra::rawValue(c.style);
    }
    const struct {
        const char* lhs;
        const char* rhs;
        const char* closing;
    } outcomes[] = {
        {"[x, 1], [2·[0]]", "[2x, 2]", "TRUE, solution is all values of variable"},
        {"[x, 1], [2·[0]]", "[2x, 3]", "FALSE, no solution"},
        {"[y, 1], [2·[0]]", "[4]", "y = 1"},
        // A term of coefficient 0 names no letter when another exponent-1 term does: 0y is no second
        // letter, and the equation is solved for x.
        {"[0y, 3], [2·[0], x]", "[x, 1], [1/2·[0]]", "x = -11"},
    };
    for (const auto& c : outcomes) {
        const StepData data = solve(equation(c.lhs, Relation::equal_to, c.rhs));
        EXPECT_EQ(titles(data).back(), "😎") << c.lhs;
        EXPECT_EQ(lines(data, data.detailSteps.size() - 1).back(), c.closing) << c.lhs;
    }
}

// A multiplier or term stored over a negative denominator: every row, from the opening one on, writes
// the sign of its value, so the rows agree with the answer.
TEST(LinearBracketedSolverTest, RowsOverANegativeDenominatorKeepTheirSign) {
    const struct {
        const char* lhs;
        const char* rhs;
        Style style;
        const char* opening;
        const char* closing;
    } cases[] = {
        {"[x, 1], [1, 2/-2·[0]]", "[5]", Style::fraction, "1 − (x + 1) = 5", "x = -5"},
        {"[x, 1], [1, 2/-2·[0]]", "[5]", Style::rational_fraction, "1 − 2(x + 1)/2 = 5", "x = -5"},
        {"[x, 1], [1, 2/-2·[0]]", "[5]", Style::decimal, "1 − 2(x + 1)/2 = 5", "x = -5"},
        {"[x, 1], [2·[0], 1/-7x]", "[0]", Style::fraction, "2(x + 1) − 1⁄7x = 0", "x = -14⁄13"},
        {"[x, 1], [2·[0], 1/-7x]", "[0]", Style::rational_fraction, "2(x + 1) − x/7 = 0", "x = -14⁄13"},
        {"[x, 1], [1, -3/-1·[0]]", "[x]", Style::fraction, "1 + 3(x + 1) = x", "x = -2"},
    };
    for (const auto& c : cases) {
        Options o;
        o.technique = Technique::transpose;
        o.style = c.style;
        const StepData data = solve(equation(c.lhs, Relation::equal_to, c.rhs), o);
        ASSERT_GE(data.detailSteps.size(), 2u) << c.lhs;
        EXPECT_EQ(lines(data, 0), std::vector<std::string>{c.opening}) << c.lhs;
        // The opening row heads every later step's history and the closing step.
        for (std::size_t i = 1; i < data.detailSteps.size(); ++i)
            EXPECT_EQ(lines(data, i).front(), c.opening) << c.lhs << " step " << i;
        EXPECT_EQ(lines(data, data.detailSteps.size() - 1).back(), c.closing) << c.lhs;
    }
}

TEST(LinearBracketedSolverTest, InputItCannotWorkWith) {
    const std::int64_t big = std::numeric_limits<std::int64_t>::max() / 2 + 1;
    Ext_polyEquation large = equation("[2x, 1], [2·[0]]", Relation::equal_to, "[3]");
    large.LHS.terms[1][0].monomial.coefficient = Rational(big, 1);
    const struct {
        const char* name;
        Ext_polyEquation e;
        std::vector<std::string> expected;
    } cases[] = {
        {"a zero denominator",
         equation("[x, 1/0], [2·[0]]", Relation::equal_to, "[3]"),
         {"2(x + 1⁄0) = 3", "", "", "division by zero", "please correct"}},
        {"a side without groups",
         Ext_polyEquation(algebra::Ext_polynomial(), groups("[3]"), Relation::equal_to),
         {"unexpected error", "", "", "please correct"}},
        {"a bracket naming its own group",
         equation("[x], [2·[1]]", Relation::equal_to, "[3]"),
         {"unexpected error", "", "", "please correct"}},
        {"numbers too large",
         large,
         {"4611686018427387904(2x + 1) = 3", "", "", "numbers too large to work with"}},
    };
    for (const auto& c : cases) {
        for (const bool embedded : {false, true}) {
            Options o;
            o.embedded = embedded;
            o.style = Style::fraction;
            const StepData data = solve(c.e, o);
            EXPECT_EQ(titles(data), (std::vector<std::string>{"oops"})) << c.name;
            EXPECT_EQ(lines(data, 0), c.expected) << c.name;
        }
        EXPECT_FALSE(solveLinearBracketedSilently(c.e)) << c.name;
    }
}

// The bracket phase goes through, and the engine's lcm of the two denominators does not fit: the whole
// derivation is answered by one step, not by an "oops" between the bracket phase and a closing step. The
// outcome itself needs no such lcm.
TEST(LinearBracketedSolverTest, NumbersTooLargeForTheEngineAnswerTheWholeDerivation) {
    const Ext_polyEquation e =
        equation("[1/4294967297x, 1/4294967299], [1/4294967297x], [2·[0], 3·[1]]", Relation::equal_to, "[0]");
    for (const bool embedded : {false, true}) {
        Options o;
        o.embedded = embedded;
        o.style = Style::fraction;
        const StepData data = solve(e, o);
        EXPECT_EQ(titles(data), (std::vector<std::string>{"oops"}));
        EXPECT_EQ(lines(data, 0),
                  (std::vector<std::string>{"2(1⁄4294967297x + 1⁄4294967299) + 3(1⁄4294967297x) = 0", "", "",
                                            "numbers too large to work with"}));
    }
    const std::optional<LinearOutcome> outcome = solveLinearBracketedSilently(e);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->value.isEqual(Rational(-2 * 4294967297, 5 * 4294967299)));
}

// Sides with three-decimal coefficients nested two deep, a(bx + c(dx + e)) + f: distributed without
// clearing, their terms carry denominators of 10⁹, and the solve step's quotient written unreduced is past
// 2⁶³ although the answer in lowest terms fits. Such input is answered under every option set, with the
// exact value the silent solver gives; an answer that does not fit even in lowest terms is refused by
// both.
TEST(LinearBracketedSolverTest, ThreeDecimalSidesNestedTwoDeepAreAnsweredUnderEveryOption) {
    const struct {
        const char* lhs;
        Relation relation;
        const char* rhs;
        const char* fraction; // the closing row in the fraction styles; nullptr: refused
        const char* decimal;  // and in the decimal style
    } cases[] = {
        {"[-3498/1000x, -4748/1000], [2103/1000x, 829/1000·[0]], [-7254/1000·[1], -7951/1000]",
         Relation::equal_to,
         "[-1209/1000x, -7835/1000], [9368/1000x, -5365/1000·[0]], [-8179/1000·[1], -5277/1000]",
         "x = -369680836093⁄135452488883", "x = -2.7292288"},
        {"[8988/1000x, 8043/1000], [8218/1000x, -8227/1000·[0]], [6941/1000·[1], 2511/1000]",
         Relation::greater_than_or_equal_to,
         "[-4608/1000x, -1034/1000], [7265/1000x, -7357/1000·[0]], [-1672/1000·[1], 2198/1000]",
         "x ≤ -446252176365⁄387376436084", "x ≤ -1.1519859"},
        {"[7374/1000x, 8455/1000], [-9437/1000x, -8607/1000·[0]], [5953/1000·[1], 5567/1000]",
         Relation::less_than,
         "[-791/1000x, -9296/1000], [-2800/1000x, 666/1000·[0]], [-3590/1000·[1], -8624/1000]",
         "x > -441247995545⁄445946805694", "x > -0.98946329"},
        // 2(x + 1)/p ≥ q/3 + 2/p with p = 4294967297 and q = 4294967299: x ≥ pq/6, past 2⁶³ in lowest terms.
        {"[x, 1], [2/4294967297·[0]]", Relation::greater_than_or_equal_to, "[4294967299/3, 2/4294967297]",
         nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const Ext_polyEquation e = equation(c.lhs, c.relation, c.rhs);
        const std::optional<LinearOutcome> silent = solveLinearBracketedSilently(e);
        if (c.fraction) {
            ASSERT_TRUE(silent) << c.lhs;
            EXPECT_EQ(support::flatten(linearAnswerRow('x', Style::fraction, *silent)), c.fraction) << c.lhs;
        } else {
            EXPECT_FALSE(silent) << c.lhs;
        }
        for (const Technique technique : {Technique::balance, Technique::transpose})
            for (const Style style : {Style::fraction, Style::rational_fraction, Style::decimal})
                for (const bool clearBracketFractions : {false, true})
                    for (const bool clearFractions : {false, true}) {
                        Options o;
                        o.technique = technique;
                        o.style = style;
                        o.clearBracketFractions = clearBracketFractions;
                        o.clearFractions = clearFractions;
                        const StepData data = solve(e, o);
                        const std::string name = std::string(c.lhs) + " " + algebra::rawValue(style) + " " +
                                                 algebra::rawValue(technique) + " clearing " +
                                                 std::to_string(clearBracketFractions) +
                                                 std::to_string(clearFractions);
                        ASSERT_FALSE(data.detailSteps.empty()) << name;
                        if (!c.fraction) {
                            EXPECT_EQ(titles(data), std::vector<std::string>{"oops"}) << name;
                            EXPECT_EQ(support::flatten(data.detailSteps[0].back()),
                                      "numbers too large to work with")
                                << name;
                            continue;
                        }
                        EXPECT_EQ(titles(data).back(), "😎") << name;
                        EXPECT_EQ(lines(data, data.detailSteps.size() - 1).back(),
                                  style == Style::decimal ? c.decimal : c.fraction)
                            << name;
                    }
    }
}

// A constant times a bracket that holds only a bracket is distributed, not multiplied out as a constant:
// 3(0 + 2(x + 1)) = 4 is 6x + 6 = 4.
TEST(LinearBracketedSolverTest, ABracketHoldingOnlyABracketKeepsItsVariable) {
    const Ext_polyEquation e = equation("[x, 1], [0, 2·[0]], [3·[1]]", Relation::equal_to, "[4]");
    const std::optional<LinearOutcome> outcome = solveLinearBracketedSilently(e);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->status, Status::unique);
    EXPECT_TRUE(outcome->value.isEqual(Rational(-1, 3)));
    const StepData data = solve(e);
    EXPECT_EQ(lines(data, data.detailSteps.size() - 1).back(), "x = -1⁄3");
}

} // namespace
} // namespace solvers::testing

namespace solvers::testing {
namespace {

algebra::Term plain(const Rational& c, std::uint64_t e) {
    return algebra::Term(algebra::Monomial(c, e), {false, 0});
}

algebra::Term bracket(const Rational& c, std::uint64_t group) {
    return algebra::Term(algebra::Monomial(c, 0), {true, group});
}

// The outcome of A·x + B REL 0 read from the sides' values at 0 and 1.
LinearOutcome expectedOutcome(const Ext_polyEquation& e) {
    const auto f = [&e](const Rational& x) { return *valueAt(e.LHS, x).subtracting(valueAt(e.RHS, x)); };
    const Rational b = f(Rational(0, 1));
    const Rational a = *f(Rational(1, 1)).subtracting(b);
    if (a.numerator != 0) {
        const Rational value = *b.negated()->divided(a);
        return {value, a.numerator < 0 ? algebra::flipped(e.relation) : e.relation, Status::unique};
    }
    // 0 REL −B.
    const std::int64_t k = -b.numerator;
    bool holds = false;
    switch (e.relation) {
    case Relation::equal_to:
        holds = k == 0;
        break;
    case Relation::less_than:
        holds = 0 < k;
        break;
    case Relation::greater_than:
        holds = 0 > k;
        break;
    case Relation::less_than_or_equal_to:
        holds = 0 <= k;
        break;
    case Relation::greater_than_or_equal_to:
        holds = 0 >= k;
        break;
    }
    return {Rational(0, 1), e.relation, holds ? Status::infinite : Status::none};
}

std::string closingText(const LinearOutcome& outcome, Style style) {
    if (outcome.status != Status::unique)
        return algebra::rawValue(outcome.status);
    const PolyEquation answer(algebra::Polynomial({algebra::Monomial(Rational(1, 1), 1)}),
                              algebra::Polynomial({algebra::Monomial(outcome.value, 0)}), outcome.relation);
    return support::flatten(displayRow(style == Style::decimal ? Style::decimal : Style::fraction, answer));
}

// Long and deep input: 1(x + 1) + 2(x + 1) + … side by side, 2(2(…(x + 1)…) + 1) + 1 nested, brackets
// over zero and single-term brackets nested deep. Each is answered, or refused at once when every step
// would repeat too many earlier lines.
using solvers_hostile::nested;
using solvers_hostile::plainTerm;
using solvers_hostile::sideBySide;
using solvers_hostile::singleTerms;

TEST(LinearBracketedSolverTest, LongAndDeepInputIsAnsweredOrRefusedAtOnce) {
    const struct {
        const char* name;
        Ext_polyEquation equation;
        const char* closing; // nullptr: refused
    } cases[] = {
        {"10 side by side", sideBySide(10), "x = -10⁄11"},
        {"1,000 side by side", sideBySide(1000), nullptr},
        {"nested 10 deep", nested(10), "x = -1021⁄512"},
        {"nested 100 deep", nested(100), nullptr},
        {"nested 1,000 deep", nested(1000), nullptr},
        {"brackets over zero 1,000 deep", singleTerms(1000, {plainTerm(0)}, 3), "x = 1"},
        {"single-term brackets 1,000 deep", singleTerms(1000, {plainTerm(3)}, -1), "x = -2"},
        {"unit brackets 1,000 deep", singleTerms(1000, {plainTerm(1, 1), plainTerm(2)}, 1), "x = -1⁄2"},
    };
    for (const auto& c : cases) {
        Options o;
        o.style = Style::fraction;
        const StepData data = solve(c.equation, o);
        const std::optional<LinearOutcome> silent = solveLinearBracketedSilently(c.equation);
        ASSERT_FALSE(data.detailSteps.empty()) << c.name;
        if (!c.closing) {
            EXPECT_EQ(titles(data), std::vector<std::string>{"oops"}) << c.name;
            EXPECT_EQ(support::flatten(data.detailSteps[0].back()), "too long to work with") << c.name;
            EXPECT_FALSE(silent) << c.name;
            continue;
        }
        EXPECT_EQ(titles(data).back(), "😎") << c.name;
        EXPECT_EQ(support::flatten(data.detailSteps.back().back()), c.closing) << c.name;
        ASSERT_TRUE(silent) << c.name;
        EXPECT_EQ(closingText(*silent, Style::fraction), c.closing) << c.name;
    }
}

// A row of brackets nested 1,000 deep is drawn whole, its rows growing with the depth, not its square;
// one nested too deep to draw reads "too long to work with".
TEST(LinearBracketedSolverTest, ADeepBracketIsDrawnWhole) {
    const std::size_t shallow = displayRow(Style::rational_fraction, nested(500)).size();
    const display::DisplayItem deep = displayRow(Style::rational_fraction, nested(1000));
    EXPECT_EQ(deep.size() - shallow, shallow - displayRow(Style::rational_fraction, nested(0)).size());
    std::string expected = "x + 1";
    for (int level = 0; level < 20; ++level)
        expected = "2(" + expected + ") + 1";
    EXPECT_EQ(support::flatten(displayRow(Style::rational_fraction, nested(20))), expected + " = 5");
    // Deeper than 2,000 the line is not drawn at all, rather than in part or past the stack.
    EXPECT_GT(displayRow(Style::fraction, nested(2000)).size(), 2000u * 10);
    EXPECT_EQ(support::flatten(displayRow(Style::fraction, nested(2001))), "too long to work with");
}

// a(bx + c) + d REL e(fx + g) + h, and a(bx + c(kx + m)) + d REL the same right side, over small whole and
// fractional coefficients (zeros included); relations, styles, techniques and methods in turn.
TEST(LinearBracketedSolverTest, SweepAgainstSubstitution) {
    const std::vector<Rational> as = {Rational(2, 1), Rational(-1, 2)};
    const std::vector<Rational> bs = {Rational(1, 1), Rational(-3, 1)};
    const std::vector<Rational> cs = {Rational(0, 1), Rational(5, 3)};
    const std::vector<Rational> ds = {Rational(0, 1), Rational(-4, 1)};
    const std::vector<Rational> es = {Rational(3, 1), Rational(1, 1)};
    const std::vector<Rational> fs = {Rational(1, 1), Rational(2, 3)};
    const std::vector<Rational> gs = {Rational(-1, 1), Rational(0, 1)};
    const Relation relations[] = {Relation::equal_to, Relation::less_than, Relation::greater_than,
                                  Relation::less_than_or_equal_to, Relation::greater_than_or_equal_to};
    const Style styles[] = {Style::fraction, Style::rational_fraction, Style::decimal};
    std::size_t run = 0;
    for (const Rational& a : as)
        for (const Rational& b : bs)
            for (const Rational& c : cs)
                for (const Rational& d : ds)
                    for (const Rational& e : es)
                        for (const Rational& f : fs)
                            for (const Rational& g : gs)
                                for (const bool deeper : {false, true}) {
                                    const Rational h(1, 2);
                                    algebra::Ext_polynomial lhs(
                                        {{plain(b, 1), plain(c, 0)}, {bracket(a, 0), plain(d, 0)}});
                                    if (deeper)
                                        lhs =
                                            algebra::Ext_polynomial({{plain(g, 1), plain(Rational(1, 1), 0)},
                                                                     {plain(b, 1), bracket(c, 0)},
                                                                     {bracket(a, 1), plain(d, 0)}});
                                    const algebra::Ext_polynomial rhs(
                                        {{plain(f, 1), plain(g, 0)}, {bracket(e, 0), plain(h, 0)}});
                                    {
                                        // Relation and style turn with the run, so that every pair of
                                        // them meets (5 and 3 have no common factor).
                                        const Ext_polyEquation equation(lhs, rhs, relations[run % 5]);
                                        Options o;
                                        o.style = styles[run % 3];
                                        o.technique =
                                            run % 2 == 0 ? Technique::balance : Technique::transpose;
                                        o.method = run % 4 < 2 ? Method::standard : Method::smart;
                                        ++run;
                                        const LinearOutcome expected = expectedOutcome(equation);
                                        const std::optional<LinearOutcome> silent =
                                            solveLinearBracketedSilently(equation);
                                        ASSERT_TRUE(silent);
                                        EXPECT_EQ(silent->status, expected.status);
                                        EXPECT_EQ(silent->relation, expected.relation);
                                        EXPECT_TRUE(silent->value.isEqual(expected.value));
                                        const StepData data = solve(equation, o);
                                        ASSERT_EQ(data.detailSteps.size(), data.detailComments.size());
                                        for (const auto& title : data.detailComments)
                                            ASSERT_EQ(title.size(), 1u);
                                        ASSERT_EQ(data.detailComments.back().front(), "😎")
                                            << equationText(equation);
                                        EXPECT_EQ(lines(data, data.detailSteps.size() - 1).back(),
                                                  closingText(expected, o.style))
                                            << equationText(equation);
                                    }
                                }
    EXPECT_EQ(run, 256u);
}

// a(bx + c(dx + e)) + f on both sides, every coefficient a decimal of `places` places whose whole part is
// at most `whole` (0 left out), drawn from a fixed seed.
std::vector<Ext_polyEquation> decimalSidesNestedTwoDeep(std::size_t count, int places, std::int64_t whole,
                                                        std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::int64_t scale = 1;
    for (int i = 0; i < places; ++i)
        scale *= 10;
    const std::int64_t span = (whole + 1) * scale - 1;
    const auto coefficient = [&] {
        const std::int64_t n =
            static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(2 * span)) - span;
        return Rational(n >= 0 ? n + 1 : n, scale);
    };
    const auto side = [&] {
        const Rational d = coefficient(), e = coefficient(), b = coefficient(), c = coefficient(),
                       a = coefficient(), f = coefficient();
        return algebra::Ext_polynomial(
            {{plain(d, 1), plain(e, 0)}, {plain(b, 1), bracket(c, 0)}, {bracket(a, 1), plain(f, 0)}});
    };
    const Relation relations[] = {Relation::equal_to, Relation::less_than, Relation::greater_than,
                                  Relation::less_than_or_equal_to, Relation::greater_than_or_equal_to};
    std::vector<Ext_polyEquation> result;
    for (std::size_t i = 0; i < count; ++i) {
        algebra::Ext_polynomial lhs = side();
        algebra::Ext_polynomial rhs = side();
        result.emplace_back(std::move(lhs), std::move(rhs), relations[i % 5]);
    }
    return result;
}

bool refused(const StepData& data) {
    return data.detailComments.size() == 1 && data.detailComments.front().front() == "oops";
}

// The writer refuses only what a row it shows cannot hold, and the silent solver agrees with it.
// Three decimal places: every equation is answered with the exact value under each clearing option (before
// the solve step reduced its quotient first, 17 of these 48 were refused with both clearing options off).
// Six decimal places: some answers do not fit, and the writer with both clearing options off refuses
// exactly the equations the silent solver refuses; with the clearing options on it refuses those too, and
// may refuse more (4 of the 17 answered here), since "clear fractions" shows the sides multiplied by the
// lcm of their denominators, which need not fit when the answer does. Styles and techniques turn with the
// equation.
TEST(LinearBracketedSolverTest, DecimalSidesNestedTwoDeepAgreeWithTheSilentSolver) {
    const Style styles[] = {Style::fraction, Style::rational_fraction, Style::decimal};
    const auto options = [&](std::size_t i, bool clearBracketFractions, bool clearFractions) {
        Options o;
        o.style = styles[i % 3];
        o.technique = i % 2 == 0 ? Technique::balance : Technique::transpose;
        o.clearBracketFractions = clearBracketFractions;
        o.clearFractions = clearFractions;
        return o;
    };
    const std::vector<Ext_polyEquation> threePlaces = decimalSidesNestedTwoDeep(48, 3, 9, 1975);
    for (std::size_t i = 0; i < threePlaces.size(); ++i) {
        const Ext_polyEquation& e = threePlaces[i];
        const LinearOutcome expected = expectedOutcome(e);
        const std::optional<LinearOutcome> silent = solveLinearBracketedSilently(e);
        ASSERT_TRUE(silent) << equationText(e);
        EXPECT_EQ(silent->status, expected.status) << equationText(e);
        EXPECT_EQ(silent->relation, expected.relation) << equationText(e);
        EXPECT_TRUE(silent->value.isEqual(expected.value)) << equationText(e);
        for (const bool clearBracketFractions : {false, true})
            for (const bool clearFractions : {false, true}) {
                const Options o = options(i, clearBracketFractions, clearFractions);
                const StepData data = solve(e, o);
                ASSERT_FALSE(refused(data))
                    << equationText(e) << " clearing "
                    << std::to_string(clearBracketFractions) + std::to_string(clearFractions);
                EXPECT_EQ(lines(data, data.detailSteps.size() - 1).back(), closingText(expected, o.style))
                    << equationText(e);
            }
    }

    std::size_t refusals = 0;
    std::size_t answers = 0;
    const std::vector<Ext_polyEquation> sixPlaces = decimalSidesNestedTwoDeep(32, 6, 4, 1986);
    for (std::size_t i = 0; i < sixPlaces.size(); ++i) {
        const Ext_polyEquation& e = sixPlaces[i];
        const std::optional<LinearOutcome> silent = solveLinearBracketedSilently(e);
        (silent ? answers : refusals) += 1;
        const Options off = options(i, false, false);
        const StepData written = solve(e, off);
        EXPECT_EQ(refused(written), !silent) << equationText(e);
        if (silent && !refused(written)) {
            EXPECT_EQ(lines(written, written.detailSteps.size() - 1).back(), closingText(*silent, off.style))
                << equationText(e);
        }
        const Options on = options(i, true, true);
        const StepData cleared = solve(e, on);
        if (!silent) {
            EXPECT_TRUE(refused(cleared)) << equationText(e);
        } else if (!refused(cleared)) {
            EXPECT_EQ(lines(cleared, cleared.detailSteps.size() - 1).back(), closingText(*silent, on.style))
                << equationText(e);
        }
    }
    EXPECT_GT(refusals, 0u);
    EXPECT_GT(answers, 0u);
}

} // namespace
} // namespace solvers::testing
