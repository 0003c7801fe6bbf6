// Equations the writers have no steps for: terms in a second letter (every writer), a power above 1
// (the linear writers) and an inequality whose square terms stay (the quadratic writers). Each is
// answered by one "oops" step, in every style, embedded or not, and never by a throw or a wrong answer.

#include "BracketTestSupport.h"
#include "LinearEngineTestSupport.h"
#include "QuadraticTestSupport.h"

#include "solvers/linear/BracketedEquation.h"
#include "solvers/linear/LinearBracketedSolver.h"
#include "solvers/quadratic/QuadraticDrivers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace solvers::testing {
namespace {

using algebra::Ext_polyEquation;
using algebra::Quadratic_method;
using algebra::Relation;
using algebra::Style;
using display::StepData;
using Lines = std::vector<std::string>;

// name labels failure messages and, at the bracket check below, picks out the linear engine. write
// receives the embedded flag and style, the only options expectRefused varies.
struct Writer {
    const char* name;
    std::function<StepData(const Ext_polyEquation&, bool embedded, Style style)> write;
    // The quadratic writers open with "🤔" before they refuse, as they refuse a higher degree.
    bool opensFirst;
};

// Every quadratic writer shares these fixed options and differs only in method; the extended
// equation goes through flattened first.
StepData quadratic(Quadratic_method method, const Ext_polyEquation& e, bool embedded, Style style) {
    return solveQuadraticSteps(method, algebra::Technique::balance, true, embedded, style,
                               algebra::Method::standard, true, flattened(e));
}

const Writer kQuadraticWriters[] = {
    {"formula",
     [](const Ext_polyEquation& e, bool embedded, Style style) {
         return quadratic(Quadratic_method::formula, e, embedded, style);
     },
     true},
    {"completing the square",
     [](const Ext_polyEquation& e, bool embedded, Style style) {
         return quadratic(Quadratic_method::complete_the_square, e, embedded, style);
     },
     true},
    {"factorisation",
     [](const Ext_polyEquation& e, bool embedded, Style style) {
         return quadratic(Quadratic_method::factor, e, embedded, style);
     },
     true},
};

// The linear engine gets the flattened equation with run's defaults, overriding only embedded and
// style. The bracketed solver uses transpose and smart and takes the extended equation as it is.
const Writer kLinearWriters[] = {
    {"linear engine",
     [](const Ext_polyEquation& e, bool embedded, Style style) {
         return solvertest::run(flattened(e), {.embedded = embedded, .style = style});
     },
     false},
    {"bracketed solver",
     [](const Ext_polyEquation& e, bool embedded, Style style) {
         return solveLinearBracketed(algebra::Technique::transpose, true, embedded, style,
                                     algebra::Method::smart, true, true, e);
     },
     false},
};

const Style kStyles[] = {Style::fraction, Style::rational_fraction, Style::decimal};

// row is the expected first line of the refusal step and message its last line.
struct Refusal {
    Ext_polyEquation equation;
    std::string row;
    std::string message;
};

// Every option that changes what is written, each answered by the one refusal step.
void expectRefused(const Writer& writer, const Refusal& c) {
    // Two embedded settings times three styles gives six runs per writer for each case.
    for (const bool embedded : {false, true})
        for (const Style style : kStyles) {
            const StepData data = writer.write(c.equation, embedded, style);
            // Only a writer that opens with "🤔" and is not embedded shows two titles; every other
            // run shows the single "oops".
            const Lines titles = writer.opensFirst && !embedded ? Lines{"🤔", "oops"} : Lines{"oops"};
            EXPECT_EQ(solvertest::titles(data), titles) << writer.name << ": " << c.row;
            // ASSERT ends the test here, so back() below is never called on an empty step list.
            ASSERT_FALSE(data.detailSteps.empty()) << writer.name << ": " << c.row;
            // The refusal step flattens to exactly four lines: the row, two empty lines, then the
            // message.
            EXPECT_EQ(support::flattenStep(data.detailSteps.back()), (Lines{c.row, "", "", c.message}))
                << writer.name << ": " << c.row << ", embedded " << embedded;
        }
}

// Wraps each comma-separated term list in one pair of brackets, giving each side as a single group
// for equation.
Ext_polyEquation plain(const std::string& lhs, Relation relation, const std::string& rhs) {
    return equation("[" + lhs + "]", relation, "[" + rhs + "]");
}

TEST(OneUnknown, TermsInASecondLetterAreRefusedByEveryWriter) {
    const Refusal cases[] = {
        {plain("0", Relation::equal_to, "18y, 6z^2, 2, -20, -6x"), "0 = 18y + 6z² + 2 − 20 − 6x",
         "please correct"},
        {plain("x^2, 3y, -x, -2", Relation::equal_to, "0"), "x² + 3y − x − 2 = 0", "please correct"},
        {plain("x^2, 2y, x", Relation::equal_to, "0"), "x² + 2y + x = 0", "please correct"},
        {plain("3y, 2x", Relation::equal_to, "5"), "3y + 2x = 5", "please correct"},
        // A second letter whose square terms would cancel is no equation in one unknown either.
        {plain("x^2, 1", Relation::equal_to, "y^2, 3"), "x² + 1 = y² + 3", "please correct"},
    };
    for (const Refusal& c : cases) {
        for (const Writer& writer : kQuadraticWriters)
            expectRefused(writer, c);
        for (const Writer& writer : kLinearWriters)
            expectRefused(writer, c);
        // The silent bracketed solve must also report failure, so the check does not depend only
        // on the written steps.
        EXPECT_FALSE(solveLinearBracketedSilently(c.equation)) << c.row;
    }
}

TEST(OneUnknown, PowersAboveOneAreRefusedByTheLinearWriters) {
    const Refusal cases[] = {
        {plain("x^2", Relation::equal_to, "4"), "x² = 4", "higher degree polynomial"},
        {plain("x^2, x", Relation::less_than, "x^2, 3"), "x² + x < x² + 3", "higher degree polynomial"},
        {equation("[x, 1], [x·[0]]", Relation::equal_to, "[2]"), "x(x + 1) = 2", "higher degree polynomial"},
        {equation("[x, 1], [y·[0]]", Relation::equal_to, "[3]"), "y(x + 1) = 3", "please correct"},
    };
    for (const Refusal& c : cases) {
        for (const Writer& writer : kLinearWriters) {
            // The linear engine only takes a flattened equation, so rows with brackets go to the
            // bracketed solver alone.
            if (writer.name == std::string("linear engine") && hasBrackets(c.equation))
                continue;
            expectRefused(writer, c);
        }
        EXPECT_FALSE(solveLinearBracketedSilently(c.equation)) << c.row;
    }
}

// Zero terms in another letter are dropped before the letter is read.
TEST(OneUnknown, ZeroTermsInAnotherLetterAreNoSecondLetter) {
    // With 0y dropped, 2x = 4 is an ordinary linear equation, and the last step must run from 2x =
    // 4 to x = 2.
    const Ext_polyEquation linear = plain("0y, 2x", Relation::equal_to, "4");
    for (const Writer& writer : kLinearWriters) {
        const StepData data = writer.write(linear, false, Style::fraction);
        EXPECT_EQ(support::flattenStep(data.detailSteps.back()), (Lines{"2x = 4", "x = 2"})) << writer.name;
    }
    // Likewise 0y² is dropped, leaving x² − 4 = 0, which every quadratic writer must solve and
    // close with "😎".
    const Ext_polyEquation squares = plain("x^2, 0y^2, -4", Relation::equal_to, "0");
    for (const Writer& writer : kQuadraticWriters) {
        const StepData data = writer.write(squares, false, Style::fraction);
        const Lines closing = support::flattenStep(data.detailSteps.back());
        EXPECT_EQ(solvertest::titles(data).back(), "😎") << writer.name;
        // at(3) throws if the closing step has fewer than four lines, which fails the test instead
        // of reading out of range.
        EXPECT_EQ(closing.at(3), "x = -2 or x = 2") << writer.name;
    }
}

TEST(OneUnknown, QuadraticWritersRefuseInequalities) {
    const Refusal cases[] = {
        {plain("x^2, -4", Relation::less_than, "0"), "x² − 4 < 0", "please correct"},
        {plain("x^2, -4", Relation::greater_than_or_equal_to, "0"), "x² − 4 ≥ 0", "please correct"},
        {plain("0", Relation::less_than_or_equal_to, "x^2, -4"), "0 ≤ x² − 4", "please correct"},
        {plain("x^2", Relation::greater_than, "2x, 3"), "x² > 2x + 3", "please correct"},
    };
    for (const Refusal& c : cases)
        for (const Writer& writer : kQuadraticWriters)
            expectRefused(writer, c);
    // Square terms that cancel leave a linear inequality, which the hand-over solves.
    for (const Writer& writer : kQuadraticWriters) {
        const StepData data =
            writer.write(plain("x^2, 2x", Relation::less_than, "x^2, 4"), false, Style::fraction);
        EXPECT_EQ(support::flattenStep(data.detailSteps.back()), (Lines{"x² + 2x < x² + 4", "x < 2"}))
            << writer.name;
    }
}

// x² − 2 = 0 has two real solutions: the step that finds no integer factors must not say "no solution".
TEST(OneUnknown, FactorisationTitlesWhatItFound) {
    const struct {
        Ext_polyEquation equation;
        std::string title;
        std::string message;
        std::string closingNote;
    } cases[] = {
        {plain("x^2, -2", Relation::equal_to, "0"), "no integer factors", "factors but not over integers",
         "(number line order)\n\nshown for convenience"},
        {plain("x^2, 2x, 3", Relation::equal_to, "0"), "no solution", "no solution", "no solution"},
    };
    for (const auto& c : cases) {
        // Index 2 is the factorisation writer; this depends on the order of kQuadraticWriters.
        const StepData data = kQuadraticWriters[2].write(c.equation, false, Style::fraction);
        const Lines titles = solvertest::titles(data);
        // ASSERT guards the fixed indices 1 and 2 used below.
        ASSERT_EQ(titles.size(), 3u);
        EXPECT_EQ(titles[1], c.title);
        EXPECT_EQ(support::flattenStep(data.detailSteps[1]).back(), c.message);
        EXPECT_EQ(support::flattenStep(data.detailSteps[2]).back(), c.closingNote);
    }
}

} // namespace
} // namespace solvers::testing
