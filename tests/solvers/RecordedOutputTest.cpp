// The solvers' output recorded (see support/Recorded.h): recorded_output.txt holds the flattened steps
// of chosen equations that reach each branch of the linear step engine, the bracketed solver and the
// three quadratic writers; the digests cover sweeps over small coefficients.

#include "BracketTestSupport.h"
#include "SolverTestSupport.h"
#include "algebra/RandomSource.h"
#include "solvers/linear/LinearBracketedSolver.h"
#include "solvers/linear/LinearStepEngine.h"
#include "solvers/quadratic/QuadraticDrivers.h"
#include "support/Recorded.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using algebra::Method;
using algebra::PolyEquation;
using algebra::Quadratic_method;
using algebra::Relation;
using algebra::Style;
using algebra::Technique;
using display::StepData;
using solvertest::eq;
using solvertest::term;
using solvertest::xTerm;

// One set of writer options for all three engines; clearBracketFractions reaches only the
// bracketed solver. Case tables set fields with designated initializers, which must follow this
// declaration order, and the defaults here are what optionsText treats as unmarked.
struct Options {
    Technique technique = Technique::balance;
    bool highlight = true;
    bool embedded = false;
    Style style = Style::fraction;
    Method method = Method::standard;
    bool clearFractions = true;
    bool clearBracketFractions = true;
};

// The options that differ from the defaults above, for the record's headings.
std::string optionsText(const Options& o) {
    // Each option that differs from the Options defaults adds one word in this fixed order; e.g.
    // {.highlight = false, .style = Style::decimal} gives text " no-highlight decimal" and the
    // result " | no-highlight decimal". Fraction style and the standard method add nothing.
    std::string text;
    const auto add = [&text](const char* word) { text += std::string(" ") + word; };
    if (o.technique == Technique::transpose)
        add("transpose");
    if (!o.highlight)
        add("no-highlight");
    if (o.embedded)
        add("embedded");
    if (o.style == Style::rational_fraction)
        add("rational-fraction");
    if (o.style == Style::decimal)
        add("decimal");
    if (o.method == Method::smart)
        add("smart");
    if (!o.clearFractions)
        add("no-clear");
    if (!o.clearBracketFractions)
        add("no-bracket-clear");
    // All-default options give an empty string, so the heading ends right after the stored
    // equation.
    return text.empty() ? "" : " |" + text;
}

// The smart method may offer to exchange the sides by a draw: every solving starts from one seed.
struct SeededScope {
    // The source is declared before the scope that takes it, so it is built first and destroyed
    // last; reordering these members would hand the scope an unbuilt source.
    algebra::SeededRandomSource source{20261212};
    algebra::ScopedRandomSource scope{source};
};

StepData linear(const PolyEquation& e, const Options& o) {
    // A fresh scope per call restarts the same seed for every solve, so a case's output does not
    // depend on which cases ran before it.
    const SeededScope seeded;
    return solvers::linearStepEngine(o.technique, o.highlight, o.embedded, o.style, o.method,
                                     o.clearFractions, e);
}

StepData bracketed(const algebra::Ext_polyEquation& e, const Options& o) {
    // Passes the bracket-clearing flag before the general clearing flag, matching
    // solveLinearBracketed's parameter order.
    const SeededScope seeded;
    return solvers::solveLinearBracketed(o.technique, o.highlight, o.embedded, o.style, o.method,
                                         o.clearBracketFractions, o.clearFractions, e);
}

StepData quadratic(Quadratic_method method, const PolyEquation& e, const Options& o) {
    // Same seeding as linear, so draws in the quadratic writers are also repeatable per case.
    const SeededScope seeded;
    return solvers::solveQuadraticSteps(method, o.technique, o.highlight, o.embedded, o.style, o.method,
                                        o.clearFractions, e);
}

// n/d · x^k.
algebra::Monomial power(std::int64_t n, std::int64_t d, std::uint64_t k, char v = 'x') {
    // Forwards to the four-argument term with the exponent spelled out; e.g. power(1, 2, 2) is ½x²
    // and power(a, 1, 2) is a·x².
    return term(n, d, k, v);
}

// Used to build coefficients near the int64 limit for the overflow refusals.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// A case without options gets Options{}, i.e. highlight on, balance technique and fraction style.
struct LinearCase {
    const char* name;
    PolyEquation e;
    Options options = {};
};

const std::vector<LinearCase>& linearCases() {
    // Built once on first call; the order of entries is the order of the record, so adding,
    // removing or reordering cases changes recorded_output.txt.
    static const std::vector<LinearCase> cases = {
        // Early endings: already solved, a negative variable, the variable on the right, constants alone.
        {"solved", eq({xTerm(1)}, {term(3)})},
        {"solved, unreduced constant", eq({xTerm(1)}, {term(6, 4)})},
        {"solved, unreduced constant, decimal", eq({xTerm(1)}, {term(6, 4)}), {.style = Style::decimal}},
        {"negative variable", eq({xTerm(-1)}, {term(3)})},
        {"negative variable, embedded", eq({xTerm(-1)}, {term(3)}), {.embedded = true}},
        {"negative variable, unreduced", eq({xTerm(-1)}, {term(6, 4)})},
        {"variable on the right, inequality", eq({term(3)}, {xTerm(-1)}, Relation::less_than)},
        {"variable on the right, no highlight",
         eq({term(3)}, {xTerm(-1)}, Relation::less_than),
         {.highlight = false}},
        {"variable on the right", eq({term(5)}, {xTerm(1)})},
        {"variable on the right, unreduced, ≥",
         eq({term(6, 4)}, {xTerm(1)}, Relation::greater_than_or_equal_to)},
        {"constants equal", eq({term(3)}, {term(3)})},
        {"constants not related", eq({term(3)}, {term(3)}, Relation::less_than)},
        {"constants not equal", eq({term(2)}, {term(5)})},
        {"constants, unreduced", eq({term(2, 4)}, {term(1, 2)})},
        {"constants, unreduced, <", eq({term(4, 2)}, {term(3)}, Relation::less_than)},
        {"negative denominator", eq({xTerm(1)}, {term(3, -6)})},
        // The stages, in both techniques.
        {"two steps", eq({xTerm(2), term(1)}, {term(7)})},
        {"two steps, transpose", eq({xTerm(2), term(1)}, {term(7)}), {.technique = Technique::transpose}},
        {"two steps, embedded", eq({xTerm(2), term(1)}, {term(7)}), {.embedded = true}},
        {"both sides", eq({xTerm(2), term(1)}, {xTerm(3)})},
        {"both sides, transpose",
         eq({xTerm(5), term(-3)}, {xTerm(2), term(9)}),
         {.technique = Technique::transpose}},
        {"both sides, smart", eq({xTerm(2), term(3)}, {xTerm(5), term(-6)}), {.method = Method::smart}},
        {"both sides, smart transpose",
         eq({xTerm(2), term(3)}, {xTerm(5), term(-6)}),
         {.technique = Technique::transpose, .method = Method::smart}},
        {"no solution", eq({xTerm(2), term(1)}, {xTerm(2), term(3)})},
        {"all values", eq({xTerm(2), term(3)}, {xTerm(2), term(3)})},
        {"all values, ≤", eq({xTerm(2), term(1)}, {xTerm(2), term(3)}, Relation::less_than_or_equal_to)},
        {"no solution, >", eq({xTerm(2), term(1)}, {xTerm(2), term(3)}, Relation::greater_than)},
        {"like terms", eq({xTerm(2), xTerm(3)}, {term(10)})},
        {"like terms, constants both sides", eq({xTerm(4), term(3), term(-1)}, {term(6), xTerm(1)})},
        {"divide", eq({xTerm(2)}, {term(6)})},
        {"divide, transpose", eq({xTerm(2)}, {term(6)}), {.technique = Technique::transpose}},
        {"divide by a negative, <", eq({xTerm(-2)}, {term(6)}, Relation::less_than)},
        {"divide by a negative, ≥, transpose",
         eq({xTerm(-3)}, {term(6)}, Relation::greater_than_or_equal_to),
         {.technique = Technique::transpose}},
        {"constant left, variable right", eq({term(6)}, {xTerm(3)})},
        {"negative variable with a constant", eq({xTerm(-1), term(3)}, {term(8)})},
        {"inequality through every stage",
         eq({xTerm(3), term(-4)}, {xTerm(5), term(2)}, Relation::less_than)},
        {"inequality through every stage, transpose",
         eq({xTerm(3), term(-4)}, {xTerm(5), term(2)}, Relation::greater_than),
         {.technique = Technique::transpose}},
        // Fractions: multiply by a reciprocal, clear, leave uncleared; each style.
        {"reciprocal", eq({xTerm(2, 3)}, {term(4)})},
        {"reciprocal, transpose", eq({xTerm(2, 3)}, {term(4)}), {.technique = Technique::transpose}},
        {"unit fraction", eq({xTerm(1, 3)}, {term(2)})},
        {"clear fractions", eq({xTerm(1, 2), term(1, 3)}, {term(1)})},
        {"clear fractions, rational fraction",
         eq({xTerm(1, 2), term(1, 3)}, {term(1)}),
         {.style = Style::rational_fraction}},
        {"clear fractions, decimal", eq({xTerm(1, 2), term(1, 3)}, {term(1)}), {.style = Style::decimal}},
        {"clear fractions off", eq({xTerm(1, 2), term(1, 3)}, {term(1)}), {.clearFractions = false}},
        {"clear fractions, transpose",
         eq({xTerm(1, 3), term(1, 2)}, {term(1)}),
         {.technique = Technique::transpose}},
        {"two fractional variables", eq({xTerm(1, 2), xTerm(1, 3)}, {term(5)})},
        {"fractions both sides, <",
         eq({xTerm(3, 4), term(-1, 6)}, {xTerm(1, 3), term(5, 2)}, Relation::less_than)},
        {"unreduced coefficients", eq({xTerm(4, 6), term(2, 4)}, {term(9, 3)})},
        {"stored 2/2", eq({xTerm(2, 2)}, {term(3)})},
        {"decimals", eq({xTerm(1, 100), term(3, 10)}, {term(1)}), {.style = Style::decimal}},
        {"decimals, fraction style", eq({xTerm(1, 100), term(3, 10)}, {term(1)})},
        {"decimal, single constant", eq({xTerm(1)}, {term(1, 4)}), {.style = Style::decimal}},
        {"decimal, two terms", eq({xTerm(2), term(1)}, {term(1, 4)}), {.style = Style::decimal}},
        {"decimal, repeating", eq({xTerm(3)}, {term(1)}), {.style = Style::decimal}},
        {"decimal, smart transpose",
         eq({xTerm(1, 4), term(5, 2)}, {xTerm(1, 2)}),
         {.technique = Technique::transpose, .style = Style::decimal, .method = Method::smart}},
        // Letters: another letter, the first non-zero one, two letters (written as it is today).
        {"letter y", eq({xTerm(3, 1, 'y'), term(1)}, {term(7)})},
        {"first non-zero letter", eq({xTerm(0, 1, 'y'), xTerm(2, 1, 'z')}, {term(5)})},
        {"zero variable only", eq({xTerm(0, 1, 'y'), term(2)}, {term(5)})},
        {"two letters", eq({xTerm(3, 1, 'y'), xTerm(2)}, {term(5)})},
        {"two letters, both sides", eq({xTerm(1), term(2)}, {xTerm(1, 1, 'y'), term(4)})},
        // Sides outside the linear shapes.
        {"empty left", eq({}, {xTerm(2), term(4)})},
        {"square term", eq({term(0)}, {term(1, 2, 2), xTerm(3)})},
        {"square term alone", eq({term(1, 1, 2)}, {term(3, 2)})},
        // Refusals.
        {"zero denominator", eq({xTerm(1, 0)}, {term(2)})},
        {"zero denominator, embedded", eq({xTerm(1, 0)}, {term(2)}), {.embedded = true}},
        {"too large", eq({xTerm(1, kMax - 1), term(1, kMax)}, {term(1)})},
        {"too large, embedded", eq({xTerm(1, kMax - 1), term(1, kMax)}, {term(1)}), {.embedded = true}},
        {"smallest integer", eq({xTerm(1), term(std::numeric_limits<std::int64_t>::min())}, {term(1)})},
    };
    return cases;
}

// Sides are kept as text, printed verbatim in the heading and parsed by solvers::testing::equation
// only when solved; per the sweep's description, "[x, a], [k·[0], b]" stands for k(x + a) + b.
struct BracketedCase {
    const char* name;
    const char* lhs;
    Relation relation;
    const char* rhs;
    Options options = {};
};

// Fixed-size array of aggregates; entries with a fifth element override only the named Options
// fields.
const BracketedCase kBracketedCases[] = {
    {"distribute", "[x, 3], [2·[0], 1]", Relation::equal_to, "[7]"},
    {"distribute, transpose",
     "[x, 3], [2·[0], 1]",
     Relation::equal_to,
     "[7]",
     {.technique = Technique::transpose}},
    {"distribute, embedded", "[x, 3], [2·[0], 1]", Relation::equal_to, "[7]", {.embedded = true}},
    {"negative multiplier", "[x, -4], [-3·[0], 2x]", Relation::equal_to, "[5]"},
    {"brackets both sides", "[x, 1], [3·[0]]", Relation::equal_to, "[x, -2], [2·[0], 4]"},
    {"bracket fractions, ≥", "[x, 1], [1/2·[0], 4/6]", Relation::greater_than_or_equal_to,
     "[x, -3], [3/4·[0]]"},
    {"bracket fractions kept",
     "[x, 1], [1/2·[0], 4/6]",
     Relation::greater_than_or_equal_to,
     "[x, -3], [3/4·[0]]",
     {.clearBracketFractions = false}},
    {"bracket fractions, no clearing at all",
     "[x, 1], [1/2·[0], 4/6]",
     Relation::greater_than_or_equal_to,
     "[x, -3], [3/4·[0]]",
     {.clearFractions = false, .clearBracketFractions = false}},
    {"fraction inside", "[1/3x, 1], [2·[0]]", Relation::equal_to, "[5]"},
    {"nested", "[x, 0], [5], [1·[0], 0·[1], 3]", Relation::less_than, "[5]"},
    {"nested twice", "[x, 1], [x, 2·[0]], [3·[1], -x]", Relation::equal_to, "[4]"},
    {"constant group", "[2], [3·[0], x]", Relation::equal_to, "[5]"},
    {"like terms inside", "[x, 1], [2·[0], -2x, x, -2]", Relation::equal_to, "[3]"},
    {"against a fraction, >", "[x, 1], [3·[0]]", Relation::greater_than, "[1/2x]"},
    {"no solution", "[x, 1], [2·[0]]", Relation::equal_to, "[2x, 5]"},
    {"all values", "[x, 1], [2·[0]]", Relation::equal_to, "[2x, 2]"},
    {"decimal", "[x, 1/4], [2·[0]]", Relation::equal_to, "[3/10]", {.style = Style::decimal}},
    {"rational fraction",
     "[x, 1], [2/3·[0]]",
     Relation::less_than_or_equal_to,
     "[1]",
     {.style = Style::rational_fraction}},
    {"no brackets", "[2x, 7]", Relation::equal_to, "[7]"},
    {"two letters", "[x, y], [2·[0]]", Relation::equal_to, "[6]"},
    {"zero multiplier", "[x, 1], [0·[0], 2x]", Relation::equal_to, "[4]"},
    {"zero denominator", "[x, 1/0], [2·[0]]", Relation::equal_to, "[3]"},
    {"bracket naming no group below", "[x], [2·[1]]", Relation::equal_to, "[3]"},
    {"too large", "[1/4294967297x, 1/4294967299], [1/4294967297x], [2·[0], 3·[1]]", Relation::equal_to,
     "[0]"},
};

// Unlike Options, the default here turns highlight off, so a case written with {} (as "distinct
// rational, highlight") gets highlight on, and any case that sets other options must repeat
// .highlight = false to stay unhighlighted.
struct QuadraticCase {
    const char* name;
    PolyEquation e;
    Options options = {.highlight = false};
};

// Equations every quadratic writer is given, in each of the options listed with it.
const std::vector<QuadraticCase>& quadraticCases() {
    // Each case is solved once by every method in kQuadraticMethods, so each entry adds three
    // sections to the record.
    static const std::vector<QuadraticCase> cases = {
        {"distinct rational", eq({power(1, 1, 2), xTerm(5), term(6)}, {term(0)})},
        {"distinct rational, highlight", eq({power(1, 1, 2), xTerm(5), term(6)}, {term(0)}), {}},
        {"distinct rational, embedded",
         eq({power(1, 1, 2), xTerm(5), term(6)}, {term(0)}),
         {.highlight = false, .embedded = true}},
        {"non-monic", eq({power(6, 1, 2), xTerm(5), term(-6)}, {term(0)})},
        {"non-monic, rational fraction",
         eq({power(2, 1, 2), xTerm(3), term(-2)}, {term(0)}),
         {.highlight = false, .style = Style::rational_fraction}},
        {"non-monic, decimal",
         eq({power(2, 1, 2), xTerm(3), term(-2)}, {term(0)}),
         {.highlight = false, .style = Style::decimal}},
        {"repeated", eq({power(1, 1, 2), xTerm(2), term(1)}, {term(0)})},
        {"irrational", eq({power(1, 1, 2), xTerm(2), term(-1)}, {term(0)})},
        {"irrational, decimal",
         eq({power(1, 1, 2), xTerm(1), term(-1)}, {term(0)}),
         {.highlight = false, .style = Style::decimal}},
        {"no real roots", eq({power(1, 1, 2), xTerm(2), term(5)}, {term(0)})},
        {"common factor", eq({power(3, 1, 2), xTerm(6), term(-9)}, {term(0)})},
        {"negative square term", eq({power(-1, 1, 2), term(4)}, {term(0)})},
        {"difference of squares", eq({power(1, 1, 2), term(-9)}, {term(0)})},
        {"surd", eq({power(1, 1, 2), term(-2)}, {term(0)})},
        {"no constant", eq({power(1, 1, 2), xTerm(-6)}, {term(0)})},
        {"square alone", eq({power(1, 1, 2)}, {term(0)})},
        {"terms on both sides", eq({power(1, 1, 2)}, {xTerm(3), term(4)})},
        {"ascending, both sides", eq({term(2), xTerm(-3)}, {power(-1, 1, 2), term(2)})},
        {"fractions", eq({power(1, 2, 2), xTerm(1)}, {term(4)})},
        {"fractions, decimal",
         eq({power(1, 2, 2), xTerm(1)}, {term(4)}),
         {.highlight = false, .style = Style::decimal}},
        {"unreduced", eq({power(3, 3, 2), term(-4)}, {term(0)})},
        {"fractional roots", eq({power(4, 1, 2), xTerm(-4), term(-3)}, {term(0)})},
        {"letter y, embedded",
         eq({power(3, 1, 2, 'y'), xTerm(6, 1, 'y'), term(-9)}, {term(0)}),
         {.highlight = false, .embedded = true}},
        {"inequality", eq({power(1, 1, 2), xTerm(5), term(6)}, {term(0)}, Relation::less_than)},
        {"inequality, ≥", eq({power(1, 1, 2), term(-4)}, {term(0)}, Relation::greater_than_or_equal_to)},
        {"linear hand-over", eq({xTerm(2), term(3)}, {term(7)})},
        {"square terms cancel", eq({power(1, 1, 2), xTerm(2)}, {power(1, 1, 2), term(4)})},
        {"higher degree", eq({power(1, 1, 3), xTerm(1)}, {term(0)})},
        {"two letters", eq({power(1, 1, 2), power(1, 1, 2, 'y')}, {term(1)})},
        {"zero denominator", eq({power(1, 0, 2), xTerm(1)}, {term(0)})},
        {"too large", eq({power(1, 1, 2), xTerm(std::int64_t{1} << 40), term(1)}, {term(0)})},
        {"largest coefficients", eq({power(kMax, 1, 2), xTerm(kMax), term(kMax)}, {term(0)})},
    };
    return cases;
}

// Pairs each method with its heading word; the entry order sets the order of the quadratic
// sections in the record.
const struct {
    Quadratic_method method;
    const char* name;
} kQuadraticMethods[] = {
    {Quadratic_method::formula, "formula"},
    {Quadratic_method::complete_the_square, "complete the square"},
    {Quadratic_method::factor, "factorise"},
};

// Writes, for each case, a heading line "== engine: name | equation" plus any option words, then
// its flattened record and a blank line: all linear cases, then bracketed ones, then every
// quadratic case under each method in turn.
std::string recordOfEveryCase() {
    std::ostringstream out;
    for (const auto& c : linearCases()) {
        out << "== linear: " << c.name << " | " << solvertest::stored(c.e) << optionsText(c.options) << "\n";
        out << support::recordOf(linear(c.e, c.options)) << "\n";
    }
    for (const auto& c : kBracketedCases) {
        // The bracketed heading shows the raw side strings with the relation's raw value between
        // them rather than a stored form.
        out << "== bracketed: " << c.name << " | " << c.lhs << " " << algebra::rawValue(c.relation) << " "
            << c.rhs << optionsText(c.options) << "\n";
        out << support::recordOf(bracketed(solvers::testing::equation(c.lhs, c.relation, c.rhs), c.options))
            << "\n";
    }
    // Methods form the outer loop, so all formula sections come before any complete-the-square
    // section.
    for (const auto& m : kQuadraticMethods) {
        for (const auto& c : quadraticCases()) {
            out << "== " << m.name << ": " << c.name << " | " << solvertest::stored(c.e)
                << optionsText(c.options) << "\n";
            out << support::recordOf(quadratic(m.method, c.e, c.options)) << "\n";
        }
    }
    return out.str();
}

TEST(RecordedOutput, FlattenedStepsOfChosenEquations) {
    // The whole generated text is compared against the recorded file, so any change in wording,
    // order or heading shows as a mismatch.
    support::expectMatchesRecord("tests/solvers/recorded_output.txt", recordOfEveryCase());
}

// The sweeps. Each run names its engine and options; the grids are in digestsOf.
enum class Engine { linear, linearRelations, bracketed, formula, completeTheSquare, factor };

// One sweep: which engine and options to run, and the two expected 64-bit values that
// support::expectDigests compares against the accumulated digests.
struct DigestRun {
    const char* name;
    Engine engine;
    Options options;
    std::uint64_t flattened, rows;
};

// All five relations, so the relation sweep covers equality and both strict and non-strict
// inequalities.
const Relation kRelations[] = {Relation::equal_to, Relation::less_than, Relation::greater_than,
                               Relation::less_than_or_equal_to, Relation::greater_than_or_equal_to};

// ax + b = cx + d with a, b, c, d in −2..2, a over 1 and d over 2, then a over 2 and d over 1; ax + b R c
// with a, b, c in −3..3 and every relation; k(x + a) + b = cx + 3 with k, a, b, c in −2..2; and for each
// quadratic writer a x² + b x + c = 0 with a, b, c in −3..3 and a/2 x² + b x = c/3 with a, b, c in −2..2.
support::StepDigests digestsOf(const DigestRun& run) {
    support::StepDigests digests;
    const Options& o = run.options;
    // Each engine runs its own fixed grid; the nesting order fixes the order in which solves are
    // added.
    switch (run.engine) {
    case Engine::linear:
        // The denominators swap with da: da = 1 gives a/1·x + b = c·x + d/2 and da = 2 gives a/2·x
        // + b = c·x + d/1; with zero and equal coefficients included this is 2·5⁴ = 1250 solves
        // reaching the no-solution and all-values endings.
        for (std::int64_t da = 1; da <= 2; ++da)
            for (std::int64_t a = -2; a <= 2; ++a)
                for (std::int64_t b = -2; b <= 2; ++b)
                    for (std::int64_t c = -2; c <= 2; ++c)
                        for (std::int64_t d = -2; d <= 2; ++d)
                            digests.add(linear(eq({xTerm(a, da), term(b)}, {xTerm(c), term(d, 3 - da)}), o));
        break;
    case Engine::linearRelations:
        // 5 relations times 7³ coefficient triples give 1715 solves of a·x + b R c, including a =
        // 0 where only constants remain.
        for (const Relation r : kRelations)
            for (std::int64_t a = -3; a <= 3; ++a)
                for (std::int64_t b = -3; b <= 3; ++b)
                    for (std::int64_t c = -3; c <= 3; ++c)
                        digests.add(linear(eq({xTerm(a), term(b)}, {term(c)}, r), o));
        break;
    case Engine::bracketed:
        for (std::int64_t k = -2; k <= 2; ++k)
            for (std::int64_t a = -2; a <= 2; ++a)
                for (std::int64_t b = -2; b <= 2; ++b)
                    for (std::int64_t c = -2; c <= 2; ++c) {
                        // Spells k(x + a) + b in bracket notation; e.g. k = −2, a = 1, b = 0 gives
                        // "[x, 1], [-2·[0], 0]", and c = −1 gives the right side "[-1x, 3]" since
                        // std::to_string keeps the minus sign.
                        const std::string lhs = "[x, " + std::to_string(a) + "], [" + std::to_string(k) +
                                                "·[0], " + std::to_string(b) + "]";
                        const std::string rhs = "[" + std::to_string(c) + "x, 3]";
                        digests.add(bracketed(solvers::testing::equation(lhs, Relation::equal_to, rhs), o));
                    }
        break;
    case Engine::formula:
    case Engine::completeTheSquare:
    case Engine::factor: {
        // Maps the engine to its writer; completeTheSquare is the remaining case.
        const Quadratic_method method = run.engine == Engine::formula ? Quadratic_method::formula
                                        : run.engine == Engine::factor
                                            ? Quadratic_method::factor
                                            : Quadratic_method::complete_the_square;
        // a runs through 0 too, so 7³ = 343 inputs include equations with a 0·x² term alongside
        // true quadratics.
        for (std::int64_t a = -3; a <= 3; ++a)
            for (std::int64_t b = -3; b <= 3; ++b)
                for (std::int64_t c = -3; c <= 3; ++c)
                    digests.add(quadratic(method, eq({power(a, 1, 2), xTerm(b), term(c)}, {term(0)}), o));
        // a/2·x² + b·x = c/3 adds 5³ = 125 fractional inputs, making 468 solves per quadratic
        // writer.
        for (std::int64_t a = -2; a <= 2; ++a)
            for (std::int64_t b = -2; b <= 2; ++b)
                for (std::int64_t c = -2; c <= 2; ++c)
                    digests.add(quadratic(method, eq({power(a, 2, 2), xTerm(b)}, {term(c, 3)}), o));
        break;
    }
    }
    return digests;
}

// Each run lists only the options that differ from Options' defaults, so the quadratic runs spell
// out .highlight = false where wanted; any change in a sweep's output changes its two recorded
// constants.
const DigestRun kRuns[] = {
    {"linear_balance", Engine::linear, {}, 0xfc76cd3a5e8eaac0, 0x412a8549368e71db},
    {"linear_transpose",
     Engine::linear,
     {.technique = Technique::transpose},
     0x3b8ba5c13f5dd64,
     0x14ace4f2f528c8d1},
    {"linear_rational_fraction_smart",
     Engine::linear,
     {.style = Style::rational_fraction, .method = Method::smart},
     0xb3fc1b32c6f768ef,
     0xbec345ef3eef06b4},
    {"linear_decimal_transpose",
     Engine::linear,
     {.technique = Technique::transpose, .style = Style::decimal},
     0x8fda7f7068a11be5,
     0x1959defbd407261c},
    {"linear_no_highlight_no_clear",
     Engine::linear,
     {.highlight = false, .clearFractions = false},
     0xa6fcfd901f453887,
     0xfbf1342e103891d8},
    {"linear_relations_balance", Engine::linearRelations, {}, 0x922bf6067b114ff8, 0xf84fa2d2ace87f06},
    {"linear_relations_transpose",
     Engine::linearRelations,
     {.technique = Technique::transpose},
     0xd6df4fe4d2621e50,
     0xd043c296d390c54},
    {"bracketed_balance", Engine::bracketed, {}, 0xa2984818888bc92a, 0x642069e0aa73a7c4},
    {"bracketed_transpose_decimal",
     Engine::bracketed,
     {.technique = Technique::transpose, .style = Style::decimal},
     0x2973472c2884562,
     0x374e8a27749df71f},
    {"formula_fraction", Engine::formula, {.highlight = false}, 0xac991c14766d3235, 0x63f10a215d1f5a6b},
    {"formula_decimal_embedded",
     Engine::formula,
     {.embedded = true, .style = Style::decimal},
     0x961fc6e19a274c51,
     0x56b44f8d326db2d3},
    {"complete_the_square_fraction",
     Engine::completeTheSquare,
     {.highlight = false},
     0x1eedeb5530018250,
     0x171a1f2d7e409426},
    {"complete_the_square_rational_fraction",
     Engine::completeTheSquare,
     {.highlight = false, .style = Style::rational_fraction},
     0xdcc52c790630aa1e,
     0x60a87a355a8858d8},
    {"complete_the_square_decimal",
     Engine::completeTheSquare,
     {.highlight = false, .style = Style::decimal},
     0x48053ae1505674e8,
     0x4eca4caae38f060e},
    {"factor_fraction", Engine::factor, {.highlight = false}, 0x34b7ba4c8bac4853, 0xfd763aecf383a250},
    {"factor_highlight_embedded", Engine::factor, {.embedded = true}, 0x5a584e336bcfdd17, 0xda1529fa7bf90b80},
};

// Found by argument-dependent lookup in this namespace, it makes gtest print a parameter as its
// run name in failure messages instead of raw bytes.
void PrintTo(const DigestRun& run, std::ostream* out) {
    *out << run.name;
}

class RecordedDigest : public testing::TestWithParam<DigestRun> {};

TEST_P(RecordedDigest, FlattenedOutputAndRowsOfTheSweep) {
    const auto& run = GetParam();
    // Runs the full sweep for this parameter and checks both accumulated digests against the run's
    // expected values.
    support::expectDigests(digestsOf(run), run.flattened, run.rows);
}

// One test instance per entry of kRuns; the fourth argument is gtest's parameter-name generator
// for the instance names.
INSTANTIATE_TEST_SUITE_P(Sets, RecordedDigest, testing::ValuesIn(kRuns), support::RunName{});

} // namespace
