/*
 * Reads a generated example (its one display text and one flat list), turns fraction spans from
 * byte offsets into character counts, replays scripted draws through a generator, and builds
 * solver models from coefficients. fillModel turns a flat list into per-side coefficient maps that
 * expectSolvedBySubstitution then solves twice, once through the model's own solve() and once
 * through the silent bracketed solver. It checks the silent outcome by exact rational arithmetic:
 * evaluateSide computes each side at chosen points of x, and difference and holdsAt compare the
 * two sides.
 */
#include "LinearFormsTestSupport.h"

#include "support/AlgebraTestSupport.h"

#include "linear_forms/ModelEquation.h"
#include "solvers/linear/LinearBracketedSolver.h"

#include <gtest/gtest.h>

#include <charconv>
#include <ostream>

namespace formstest {

using algebra::Rational;

std::string displayText(const linear_forms::Example& example) {
    EXPECT_EQ(example.first.size(), 1u);
    // When the example holds no display text, the expectation above fails but an empty string is
    // returned, so the caller can go on.
    return example.first.empty() ? std::string() : example.first.front().text;
}

const std::vector<std::string>& flatList(const linear_forms::Example& example) {
    // A static empty list, so the returned reference stays valid when the example holds no flat
    // list.
    static const std::vector<std::string> none;
    EXPECT_EQ(example.second.size(), 1u);
    if (example.second.empty())
        return none;
    // The flat list is nested two deep, and each level must hold exactly one entry.
    EXPECT_EQ(example.second.front().size(), 1u);
    return example.second.front().empty() ? none : example.second.front().front();
}

std::ostream& operator<<(std::ostream& out, const CharacterRun& run) {
    return out << "(" << run.location << ", " << run.length << ")";
}

std::size_t characterCount(const std::string& text) {
    std::size_t count = 0;
    for (const unsigned char byte : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so counting every other byte counts
        // code points: "≥" is three bytes but counts once.
        if ((byte & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

platform::TextAttributes fontOnly(const platform::Font& font) {
    platform::TextAttributes attributes;
    attributes.font = font;
    return attributes;
}

std::vector<CharacterRun> fractionRuns(const linear_forms::DisplayText& text) {
    std::vector<CharacterRun> runs;
    for (const auto& span : text.fractions) {
        EXPECT_LE(span.location + span.length, text.text.size());
        // Byte offsets become characters by counting what lies before and inside the span: in "x ≥
        // 1/2" the span at byte 6 becomes location 4, length 3.
        const std::string before = text.text.substr(0, span.location);
        const std::string inside = text.text.substr(span.location, span.length);
        runs.push_back({characterCount(before), characterCount(inside)});
    }
    return runs;
}

void PrintTo(const ScriptedCase& c, std::ostream* out) {
    *out << "level " << c.level << ": " << c.display;
}

void expectScriptedExample(const ScriptedCase& c,
                           linear_forms::Example (*generator)(std::int64_t, const std::string&)) {
    algebra::ScriptedRandomSource script(c.draws);
    // The scope sends the generator's draws to the script while it lives, so they come out in the
    // case's order.
    algebra::ScopedRandomSource scope(script);
    const linear_forms::Example example = generator(c.level, c.relation);
    EXPECT_EQ(displayText(example), c.display);
    EXPECT_EQ(flatList(example), c.flat);
    if (!example.first.empty()) {
        EXPECT_EQ(fractionRuns(example.first.front()), c.runs);
    }
    // Leftover draws mean the generator asked for fewer values than the case expects.
    EXPECT_TRUE(script.exhausted()) << script.drawn() << " of " << c.draws.size() << " draws used";
}

linear_forms::LinearEquationModel model(std::string format, linear_forms::SideCoefficients left,
                                        linear_forms::SideCoefficients right, algebra::Relation relation) {
    return linear_forms::LinearEquationModel(std::move(format), std::move(left), std::move(right), relation,
                                             algebra::Technique::balance, algebra::Style::fraction,
                                             algebra::Method::standard);
}

std::int64_t textValue(const std::string& text) {
    std::int64_t value = 0;
    // The whole text must parse; a leading '-' is accepted, but a '+' or blank is not, and a
    // failed parse returns 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc{} && end == text.data() + text.size()) << "not an integer: " << text;
    return value;
}

linear_forms::LinearEquationModel fillModel(const std::vector<std::string>& flat, const std::string& relation,
                                            algebra::Style style) {
    linear_forms::SideCoefficients left;
    linear_forms::SideCoefficients right;
    // The last entry of the flat list is the template text; an empty list gives an empty format.
    std::string format = flat.empty() ? std::string() : flat.back();
    if (format.size() >= 2 && format.ends_with(" !"))
        format.resize(format.size() - 2);
    // Letters run on from the left side to the right: with a, b, c on the left, the first
    // right-hand value becomes d.
    char letter = 'a';
    bool onRight = false;
    // Pairs are read as numerator then denominator; the "RHS:" marker is skipped by one, and the
    // loop condition leaves the trailing template unread.
    for (std::size_t i = 0; i + 1 < flat.size();) {
        if (flat[i] == "RHS:") {
            onRight = true;
            ++i;
            continue;
        }
        const Rational value(textValue(flat[i]), textValue(flat[i + 1]));
        (onRight ? right : left).emplace(letter++, value);
        i += 2;
    }
    // An unknown relation text fails the test and falls back to equal_to, so a model is still
    // built.
    const auto parsed = algebra::fromRawValue<algebra::Relation>(relation);
    EXPECT_TRUE(parsed.has_value()) << relation;
    return linear_forms::LinearEquationModel(format, left, right,
                                             parsed.value_or(algebra::Relation::equal_to),
                                             algebra::Technique::transpose, style, algebra::Method::standard);
}

namespace {

std::optional<Rational> evaluateGroup(const algebra::Ext_polynomial& side, std::size_t group,
                                      const Rational& x, std::size_t depth) {
    // The depth bound stops a chain of sub-expression references that loops, since a chain longer
    // than the number of groups must repeat.
    if (group >= side.terms.size() || depth > side.terms.size())
        return std::nullopt;
    Rational sum(0, 1);
    for (const algebra::Term& term : side.terms[group]) {
        // Each term is its coefficient times x once per unit of exponent, then times the value of
        // its sub-expression group if it has one: for 2(3x + 1) at x = 1 the inner group gives 4
        // and the outer term 8.
        std::optional<Rational> value = term.monomial.coefficient.multiplied(Rational(1, 1), true);
        for (std::uint64_t e = 0; value && e < term.monomial.exponent; ++e)
            value = value->multiplied(x, true);
        if (value && term.sub_exp.first) {
            const auto inner = evaluateGroup(side, term.sub_exp.second, x, depth + 1);
            value = inner ? value->multiplied(*inner, true) : std::nullopt;
        }
        // Any absent product or sum makes the whole side absent rather than partly summed.
        if (!value)
            return std::nullopt;
        const auto next = sum.adding(*value);
        if (!next)
            return std::nullopt;
        sum = *next;
    }
    return sum;
}

} // namespace

std::optional<Rational> evaluateSide(const algebra::Ext_polynomial& side, const Rational& x) {
    if (side.terms.empty())
        return std::nullopt;
    // The last group is the top level of the side; the groups before it are reached only through
    // sub-expression references.
    return evaluateGroup(side, side.terms.size() - 1, x, 0);
}

namespace {

// left − right at x; absent when a side cannot be evaluated.
std::optional<Rational> difference(const algebra::Ext_polyEquation& equation, const Rational& x) {
    const auto left = evaluateSide(equation.LHS, x);
    const auto right = evaluateSide(equation.RHS, x);
    // Absent when either side can't be evaluated.
    return left && right ? left->subtracting(*right) : std::nullopt;
}

bool holdsAt(const algebra::Ext_polyEquation& equation, const Rational& x) {
    const auto left = evaluateSide(equation.LHS, x);
    const auto right = evaluateSide(equation.RHS, x);
    // Both sides must evaluate here; an absent side counts as the relation not holding.
    EXPECT_TRUE(left && right);
    return left && right && algebra_test::relationHolds(*left, equation.relation, *right);
}

} // namespace

void expectSolvedBySubstitution(const linear_forms::LinearEquationModel& model, SolvedCounts& counts) {
    const std::string name = model.format + " " + std::string(algebra::rawValue(model.relation));
    const display::StepData data = model.solve();
    ASSERT_FALSE(data.detailComments.empty()) << name;
    EXPECT_EQ(data.detailSteps.size(), data.detailComments.size()) << name;
    EXPECT_EQ(data.detailComments.front(), std::vector<std::string>{"🤔"}) << name;
    EXPECT_EQ(data.detailComments.back(), std::vector<std::string>{"😎"}) << name;
    EXPECT_EQ(data.detailParameters, std::vector<std::string>{"?"}) << name;

    const auto equation = linear_forms::modelEquation(model);
    // The silent solver works on the equation modelEquation derives, not on the model, so both
    // conversions must succeed before any check.
    ASSERT_TRUE(equation.has_value()) << name;
    const auto outcome = solvers::solveLinearBracketedSilently(*equation);
    ASSERT_TRUE(outcome.has_value()) << name;

    // The x-terms cancel exactly when left − right takes the same value at 0 and at 1.
    const auto at0 = difference(*equation, Rational(0, 1));
    const auto at1 = difference(*equation, Rational(1, 1));
    ASSERT_TRUE(at0 && at1) << name;
    // For 2(3x + 1) = 6x + 5 the difference is −3 at both 0 and 1, so the x-terms cancel.
    const bool cancels = *at0 == *at1;

    switch (outcome->status) {
    case algebra::Status::unique: {
        ++counts.unique;
        EXPECT_FALSE(cancels) << name;
        const Rational& v = outcome->value;
        // An absent difference is read as 1, so it fails the check for 0.
        EXPECT_TRUE(difference(*equation, v).value_or(Rational(1, 1)) == Rational(0, 1)) << name;
        // Points at v−1, v−1/7, v, v+1/7 and v+1: for 2x < 6 solved as x < 3, the relation must
        // hold at 2 and 20/7 and fail at 3, 22/7 and 4.
        for (const Rational& step :
             {Rational(-1, 1), Rational(-1, 7), Rational(0, 1), Rational(1, 7), Rational(1, 1)}) {
            const Rational x = *v.adding(step);
            EXPECT_EQ(holdsAt(*equation, x), algebra_test::relationHolds(x, outcome->relation, v))
                << name << " at " << x.numerator << "/" << x.denominator;
        }
        break;
    }
    case algebra::Status::infinite:
    case algebra::Status::none: {
        const bool every = outcome->status == algebra::Status::infinite;
        ++(every ? counts.infinite : counts.none);
        EXPECT_TRUE(cancels) << name;
        // With cancelling x-terms the relation is the same at every x, so it must hold at all four
        // points for infinite and at none for none.
        for (const Rational& x : {Rational(-3, 1), Rational(0, 1), Rational(5, 3), Rational(8, 1)})
            EXPECT_EQ(holdsAt(*equation, x), every) << name;
        break;
    }
    }
}

} // namespace formstest
