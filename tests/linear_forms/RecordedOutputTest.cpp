// The linear forms' output recorded (see support/Recorded.h): recorded_templates.txt holds every
// template of the catalogue filled with fixed coefficients and solved through the model,
// recorded_examples.txt seeded examples of each generator by level (their text, fraction runs and flat
// list); the digests cover many seeded examples with their solutions.

#include "LinearFormsTestSupport.h"

#include "algebra/RandomSource.h"
#include "linear_forms/LinearEquationModel.h"
#include "linear_forms/LinearExampleBasic.h"
#include "linear_forms/LinearExampleExtended.h"
#include "linear_forms/Linear_equation.h"
#include "support/Recorded.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

using algebra::Method;
using algebra::Rational;
using algebra::Relation;
using algebra::Style;
using algebra::Technique;
using linear_forms::Example;
using linear_forms::LinearEquationModel;
using linear_forms::SideCoefficients;

// The smart method may offer to exchange the sides by a draw: every solving starts from one seed.
display::StepData solved(const LinearEquationModel& model) {
    algebra::SeededRandomSource source(20261212);
    algebra::ScopedRandomSource scope(source);
    return model.solve();
}

// One way of filling every template: the value of each letter a … i (the same on either side) and the
// model's choices.
struct Filling {
    const char* name;
    std::vector<Rational> letters;
    Relation relation;
    Technique technique;
    Style style;
    Method method;
};

const Filling kFillings[] = {
    {"whole numbers",
     {Rational(2, 1), Rational(3, 1), Rational(-4, 1), Rational(5, 1), Rational(-6, 1), Rational(7, 1),
      Rational(-2, 1), Rational(3, 1), Rational(4, 1)},
     Relation::equal_to,
     Technique::balance,
     Style::fraction,
     Method::standard},
    {"fractions",
     {Rational(1, 2), Rational(-3, 1), Rational(2, 3), Rational(-5, 4), Rational(3, 1), Rational(-1, 6),
      Rational(5, 1), Rational(-2, 1), Rational(1, 3)},
     Relation::less_than,
     Technique::transpose,
     Style::rational_fraction,
     Method::smart},
    {"decimals",
     {Rational(3, 10), Rational(-1, 4), Rational(12, 10), Rational(1, 2), Rational(-7, 10), Rational(2, 1),
      Rational(-3, 100), Rational(4, 1), Rational(1, 5)},
     Relation::greater_than_or_equal_to,
     Technique::balance,
     Style::decimal,
     Method::standard},
};

// The letters a template's side uses, each given its value from the filling.
SideCoefficients coefficientsOf(const linear_forms::TermGroups& groups, const Filling& filling) {
    SideCoefficients coefficients;
    for (const auto& group : groups) {
        for (const auto& text : group)
            coefficients.emplace(text.front(),
                                 filling.letters.at(static_cast<std::size_t>(text.front() - 'a')));
    }
    return coefficients;
}

std::string recordOfTemplates() {
    std::ostringstream out;
    for (const auto& filling : kFillings) {
        for (const auto& [key, format] : linear_forms::Linear_equation::formats()) {
            const LinearEquationModel model(key, coefficientsOf(format.left, filling),
                                            coefficientsOf(format.right, filling), filling.relation,
                                            filling.technique, filling.style, filling.method);
            out << "== " << key << " | " << filling.name << "\n" << support::recordOf(solved(model)) << "\n";
        }
    }
    // What the model answers for a template outside the catalogue, a missing letter and a zero
    // denominator.
    const SideCoefficients left{{'a', Rational(2, 1)}, {'b', Rational(3, 1)}, {'c', Rational(-1, 1)}};
    const struct {
        const char* name;
        LinearEquationModel model;
    } odd[] = {
        {"unknown template", formstest::model("a(bx+c)?dx+e+f", left, {{'d', Rational(5, 1)}})},
        {"missing letter", formstest::model("a(bx+c)?dx+e", left, {{'d', Rational(5, 1)}})},
        {"zero denominator",
         formstest::model("a(bx+c)?d", {{'a', Rational(2, 1)}, {'b', Rational(3, 1)}, {'c', Rational(4, 0)}},
                          {{'d', Rational(5, 1)}})},
    };
    for (const auto& c : odd)
        out << "== " << c.name << "\n" << support::recordOf(solved(c.model)) << "\n";
    return out.str();
}

using Generator = Example (*)(std::int64_t, const std::string&);

const struct {
    const char* name;
    Generator generator;
    std::vector<std::int64_t> levels;
} kGenerators[] = {
    {"basic", &linear_forms::linearExampleBasic, {-1, 0, 1, 2, 3, 4, 5}},
    {"extended", &linear_forms::linearExampleExtended, {-1, 0, 1, 2, 3, 4}},
};

const char* const kRelations[] = {"=", "<", ">", "≤", "≥"};

std::string joined(const std::vector<std::string>& texts) {
    std::string result;
    for (const auto& text : texts)
        result += (result.empty() ? "" : " | ") + text;
    return result;
}

// The example as a learner and a practice pad receive it: its text, the runs set in the fraction font
// (in characters) and its flat list.
std::string recordOf(const Example& example) {
    std::ostringstream out;
    out << "    text: " << formstest::displayText(example) << "\n    fraction runs:";
    if (!example.first.empty()) {
        for (const auto& run : formstest::fractionRuns(example.first.front()))
            out << " " << run;
    }
    out << "\n    flat: " << joined(formstest::flatList(example)) << "\n";
    return out.str();
}

// Three examples of each level and relation, each from its own seed.
std::string recordOfExamples() {
    std::ostringstream out;
    for (const auto& g : kGenerators) {
        for (const std::int64_t level : g.levels) {
            for (std::uint64_t r = 0; r < std::size(kRelations); ++r) {
                algebra::SeededRandomSource source(static_cast<std::uint64_t>(level + 10) * 100 + r);
                algebra::ScopedRandomSource scope(source);
                out << "== " << g.name << " level " << level << " " << kRelations[r] << "\n";
                for (int i = 0; i < 3; ++i)
                    out << recordOf(g.generator(level, kRelations[r]));
                out << "\n";
            }
        }
    }
    // One example of each kind solved as a learner would see it.
    for (const auto& g : kGenerators) {
        for (const std::int64_t level : g.levels) {
            algebra::SeededRandomSource source(static_cast<std::uint64_t>(level + 10));
            algebra::ScopedRandomSource scope(source);
            const Example example = g.generator(level, "=");
            out << "== " << g.name << " level " << level << " solved\n" << recordOf(example);
            out << support::recordOf(solved(formstest::fillModel(formstest::flatList(example), "="))) << "\n";
        }
    }
    return out.str();
}

TEST(RecordedOutput, EveryTemplateSolved) {
    support::expectMatchesRecord("tests/linear_forms/recorded_templates.txt", recordOfTemplates());
}

TEST(RecordedOutput, SeededExamplesByLevel) {
    support::expectMatchesRecord("tests/linear_forms/recorded_examples.txt", recordOfExamples());
}

struct DigestRun {
    const char* name;
    Generator generator;
    std::int64_t level;
    std::uint64_t flattened, rows;
};

const DigestRun kRuns[] = {
    {"basic_level_0", &linear_forms::linearExampleBasic, 0, 0x19dac2077b89b1e6, 0xefc8d3bf3c8c952a},
    {"basic_level_2", &linear_forms::linearExampleBasic, 2, 0xf733a8de2d0c050, 0xdc5c2dbec6d046e5},
    {"basic_level_4", &linear_forms::linearExampleBasic, 4, 0x2a3e9c2ecadf5e9b, 0xbbea45bb2cab61ec},
    {"extended_level_0", &linear_forms::linearExampleExtended, 0, 0x1e7e32240cc27daa, 0x48295edddd170d3c},
    {"extended_level_1", &linear_forms::linearExampleExtended, 1, 0xe86635abb34824d2, 0xb1326ffeb2b0676b},
    {"extended_level_2", &linear_forms::linearExampleExtended, 2, 0xc8094ffe7523179a, 0xac276eb71c8a7f94},
    {"extended_level_3", &linear_forms::linearExampleExtended, 3, 0x14dfeee9212e4f3a, 0x74497d73e0f75e76},
};

void PrintTo(const DigestRun& run, std::ostream* out) {
    *out << run.name;
}

// Forty seeded examples of the level, each relation in turn, with their solutions in the fraction and
// the decimal style.
support::StepDigests digestsOf(const DigestRun& run) {
    support::StepDigests digests;
    algebra::SeededRandomSource source(static_cast<std::uint64_t>(run.level) + 1000);
    for (int i = 0; i < 40; ++i) {
        const char* relation = kRelations[i % std::size(kRelations)];
        Example example;
        {
            algebra::ScopedRandomSource scope(source);
            example = run.generator(run.level, relation);
        }
        const std::string text = recordOf(example);
        digests.flattened.add(text);
        digests.rows.add(text);
        for (const Style style : {Style::fraction, Style::decimal})
            digests.add(solved(formstest::fillModel(formstest::flatList(example), relation, style)));
    }
    return digests;
}

class RecordedDigest : public testing::TestWithParam<DigestRun> {};

TEST_P(RecordedDigest, SeededExamplesAndTheirSolutions) {
    const auto& run = GetParam();
    support::expectDigests(digestsOf(run), run.flattened, run.rows);
}

INSTANTIATE_TEST_SUITE_P(Levels, RecordedDigest, testing::ValuesIn(kRuns), support::RunName{});

} // namespace
