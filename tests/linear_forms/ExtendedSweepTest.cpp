// A seeded sweep of every level of the extended generator: the shape of each example, the values read
// back from its flat list, its fraction runs, and the equation it poses solved and checked by
// substitution.

#include "LinearFormsTestSupport.h"

#include "algebra/RandomSource.h"
#include "linear_forms/LinearExampleExtended.h"
#include "linear_forms/Linear_equation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace {

using formstest::textValue;
using Flat = std::vector<std::string>;

// The minus text the display sets between terms; the sweep requires a space on each side of each
// occurrence.
const std::string minus = "\u2212";

// How each coefficient of a template is drawn, one entry per letter.
enum class Kind {
    multiplier,       // -9…9 without 0, 1 (whole)
    constant,         // -9…9 without 0 (whole)
    // Checked against the numerator of the letter after it in the flat list; as a shape's last
    // letter it would be compared with 0 and pass only as 1.
    bracketFirst,     // 1…9, coprime with and unlike the next letter
    bracketSecond,    // -9…9 without 0
    signedFraction,   // numerator -9…9 without 0 over 2…9, coprime
    positiveFraction, // numerator and denominator 2…9, coprime and different
    properFraction,   // numerator 1…9 over 2…7, coprime
    signedProper,     // numerator -9…9 without 0 over 2…7, coprime
    decimal,          // numerator 1…49 in size, no multiple of 10, over 10, 1 or 100
};

// Kinds run in flat-list order, left side then right; rhs is twice the number of left-side
// letters, since three letters fill indices 0 to 5 and put "RHS:" at 6.
struct Shape {
    std::vector<Kind> kinds;
    std::size_t rhs; // the position of "RHS:"
};

// The shape each template must have at each level.
std::map<std::string, Shape> shapes(std::int64_t level) {
    using enum Kind;
    // Keys are the template texts as the flat list ends with them, outer spaces included; only
    // level 1 templates end with " !", and each level other than 0, 1 and 2 gets the default set.
    switch (level) {
    case 0:
        return {
            {" a(bx + c) ? d ", {{multiplier, bracketFirst, bracketSecond, constant}, 6}},
            {" a(b + cx) ? d ", {{multiplier, bracketFirst, bracketSecond, constant}, 6}},
            {" a(bx + c) ? dx + e ",
             {{multiplier, bracketFirst, bracketSecond, bracketFirst, bracketSecond}, 6}},
            {" a + b(cx + d) ? ex + f ",
             {{multiplier, multiplier, bracketFirst, bracketSecond, bracketFirst, bracketSecond}, 8}},
            {" a + b(cx + d(ex + f)) ? g ",
             {{multiplier, multiplier, bracketFirst, bracketSecond, bracketFirst, bracketSecond, multiplier},
              12}}};
    case 1: {
        const Shape decimals{{decimal, decimal, decimal, decimal}, 4};
        return {{" ax + b ? cx + d !", decimals},
                {" ax + b ? c + dx !", decimals},
                {" a + bx ? cx + d !", decimals},
                {" a + bx ? c + dx !", decimals}};
    }
    case 2: {
        const Shape fractions{{properFraction, signedProper, properFraction, signedProper}, 4};
        return {{" ax + b ? cx + d ", fractions},
                {" ax + b ? c + dx ", fractions},
                {" a + bx ? cx + d ", fractions},
                {" a + bx ? c + dx ", fractions}};
    }
    default:
        // The sweep itself appends "~" when d's denominator is not 1, to tell this last entry from
        // the one before, which has the same template.
        return {{" a(bx + c) ? d ", {{signedFraction, bracketFirst, bracketSecond, positiveFraction}, 6}},
                {" a(bx + c) ? dx + e ",
                 {{signedFraction, bracketFirst, bracketSecond, constant, signedFraction}, 6}},
                {" a(bx + c) ? dx + e ~",
                 {{signedFraction, bracketFirst, bracketSecond, positiveFraction, signedFraction}, 6}}};
    }
}

bool in(std::int64_t value, std::int64_t lo, std::int64_t hi) {
    // Both bounds are inclusive.
    return value >= lo && value <= hi;
}

// Checks the coefficients of the flat list against their kinds; returns the fraction texts the
// display must set in the fraction font, unsigned, in order.
std::vector<std::string> checkCoefficients(const Flat& flat, const Shape& shape, const std::string& name) {
    std::vector<std::pair<std::int64_t, std::int64_t>> values;
    // Each letter is a numerator text then a denominator text; the loop condition leaves out the
    // trailing template.
    for (std::size_t i = 0; i + 1 < flat.size(); i += 2) {
        // Past the marker, pairs sit one place later: with rhs 6, d is read from 7 and 8.
        if (i == shape.rhs) {
            EXPECT_EQ(flat[i], "RHS:") << name;
            ++i;
        }
        values.emplace_back(textValue(flat[i]), textValue(flat[i + 1]));
    }
    // On a count mismatch the loop below still checks as many letters as both hold.
    EXPECT_EQ(values.size(), shape.kinds.size()) << name;
    std::vector<std::string> fractions;
    for (std::size_t k = 0; k < std::min(values.size(), shape.kinds.size()); ++k) {
        const auto [n, d] = values[k];
        const bool coprime = std::gcd(n, d) == 1;
        switch (shape.kinds[k]) {
        case Kind::multiplier:
            EXPECT_TRUE(in(n, -9, 9) && n != 0 && n != 1 && d == 1) << name;
            break;
        case Kind::constant:
            EXPECT_TRUE(in(n, -9, 9) && n != 0 && d == 1) << name;
            break;
        case Kind::bracketFirst: {
            EXPECT_TRUE(in(n, 1, 9) && d == 1) << name;
            const std::int64_t next = k + 1 < values.size() ? values[k + 1].first : 0;
            EXPECT_TRUE(std::gcd(n, next) == 1 && n != next) << name;
            break;
        }
        case Kind::bracketSecond:
            EXPECT_TRUE(in(n, -9, 9) && n != 0 && d == 1) << name;
            break;
        case Kind::signedFraction:
            EXPECT_TRUE(in(n, -9, 9) && n != 0 && in(d, 2, 9) && coprime) << name;
            break;
        case Kind::positiveFraction:
            EXPECT_TRUE(in(n, 2, 9) && in(d, 2, 9) && coprime && n != d) << name;
            break;
        case Kind::properFraction:
            EXPECT_TRUE(in(n, 1, 9) && in(d, 2, 7) && coprime) << name;
            break;
        case Kind::signedProper:
            EXPECT_TRUE(in(n, -9, 9) && n != 0 && in(d, 2, 7) && coprime) << name;
            break;
        case Kind::decimal:
            // Size means absolute value: −25 over 10 passes, while 30 or a denominator of 5 does
            // not.
            EXPECT_TRUE(in(std::abs(n), 1, 49) && n % 10 != 0 && (d == 10 || d == 1 || d == 100)) << name;
            break;
        }
        // Only the four fraction kinds yield texts, unsigned because each fraction span in the
        // display covers the digits alone.
        const Kind kind = shape.kinds[k];
        if (kind == Kind::signedFraction || kind == Kind::positiveFraction || kind == Kind::properFraction ||
            kind == Kind::signedProper)
            fractions.push_back(std::to_string(std::abs(n)) + "/" + std::to_string(d));
    }
    return fractions;
}

void expectRelationOnce(const std::string& display, const std::string& relation) {
    // Offsets are in bytes, so for "≥" size() is its byte length.
    const std::size_t at = display.find(" " + relation + " ");
    ASSERT_NE(at, std::string::npos) << display;
    // The first bare occurrence must be the spaced one, and no second may follow.
    EXPECT_EQ(display.find(relation), at + 1) << display;
    EXPECT_EQ(display.find(relation, at + 1 + relation.size()), std::string::npos) << display;
    // The characters just outside the two spaces must not be spaces, so the relation has exactly
    // one space on each side.
    EXPECT_NE(display[at - 1], ' ') << display;
    EXPECT_NE(display[at + relation.size() + 2], ' ') << display;
    EXPECT_NE(display.front(), ' ') << display;
    EXPECT_NE(display.back(), ' ') << display;
}

TEST(ExtendedSweepTest, EveryLevelDrawsWellFormedExamplesThatSolve) {
    // The fixed seed makes each run draw the same examples, and the scope routes the generator's
    // draws to it for the whole test.
    algebra::SeededRandomSource seeded(20261230);
    algebra::ScopedRandomSource scope(seeded);
    formstest::SolvedCounts counts;
    std::map<std::int64_t, std::set<std::string>> seen;
    // Levels 8 and −1 take the default shape set, like 3.
    for (const std::int64_t level : {0, 1, 2, 3, 8, -1}) {
        const auto expected = shapes(level);
        for (const std::string relation : {"=", "<", "≥"}) {
            // 120 draws for each relation, 360 for each level.
            for (int n = 0; n < 120; ++n) {
                const auto example = linear_forms::linearExampleExtended(level, relation);
                const std::string display = formstest::displayText(example);
                const Flat& flat = formstest::flatList(example);
                ASSERT_FALSE(flat.empty());
                const std::string name = "level " + std::to_string(level) + ": " + display;

                // The last variant of the bracketed fractions shares its template with the one before;
                // a fraction (not "1") as d's denominator tells them apart.
                std::string key = flat.back();
                // flat[8] is d's denominator in these templates, since "RHS:" sits at 6 and d's
                // numerator at 7.
                if (level >= 3 || level < 0) {
                    if (key == " a(bx + c) ? dx + e " && flat.size() > 8 && flat[8] != "1")
                        key += "~";
                }
                const auto shape = expected.find(key);
                ASSERT_NE(shape, expected.end()) << name << " / " << flat.back();
                seen[level].insert(key);
                // Two entries for each letter plus the marker and the template: four letters give
                // 10.
                EXPECT_EQ(flat.size(), 2 * shape->second.kinds.size() + 2) << name;
                EXPECT_EQ(std::count(flat.begin(), flat.end(), "RHS:"), 1) << name;
                const std::vector<std::string> fractions = checkCoefficients(flat, shape->second, name);

                // Built from flat.back(), so the sweep's "~" never reaches the catalogue: " ax + b
                // ? cx + d !" becomes "ax+b?cx+d".
                std::string catalogueKey = flat.back();
                if (catalogueKey.ends_with(" !"))
                    catalogueKey.resize(catalogueKey.size() - 2);
                std::erase(catalogueKey, ' ');
                EXPECT_EQ(linear_forms::Linear_equation::formats().count(catalogueKey), 1u) << name;
                EXPECT_EQ(flat.back().ends_with(" !"), level == 1) << name;

                expectRelationOnce(display, relation);
                // Placeholder marks of the template must not appear in the display.
                EXPECT_EQ(display.find('?'), std::string::npos) << name;
                EXPECT_EQ(display.find('!'), std::string::npos) << name;
                // at > 0 means a minus may not open the display.
                for (std::size_t at = display.find(minus); at != std::string::npos;
                     at = display.find(minus, at + 1))
                    EXPECT_TRUE(at > 0 && display[at - 1] == ' ' && display[at + minus.size()] == ' ')
                        << name;

                // Every fraction span is exactly one fraction text, in order.
                std::vector<std::string> runTexts;
                // Spans are byte offsets into the display text, so each substring must match the
                // unsigned fraction texts in order.
                for (const auto& span : example.first.front().fractions)
                    runTexts.push_back(display.substr(span.location, span.length));
                EXPECT_EQ(runTexts, fractions) << name;

                // Level 1 holds decimals; every other level is filled in the fraction style.
                const algebra::Style style = level == 1 ? algebra::Style::decimal : algebra::Style::fraction;
                formstest::expectSolvedBySubstitution(formstest::fillModel(flat, relation, style), counts);
                // Stops the whole test at the first failing example, so one fault isn't reported
                // for every later draw.
                if (HasFailure())
                    return;
            }
        }
        // seen gathers keys over all three relations, so each template of the level must turn up
        // at least once in its 360 draws.
        EXPECT_EQ(seen[level].size(), expected.size()) << "level " << level;
    }
    // At least one swept example must have exactly one solution.
    EXPECT_GT(counts.unique, 0u);
}

// Bracket examples whose x-terms cancel: 2(3x + 1) = 6x + 5 has no solution, 3 + 2(3x + 1) ≤ 6x + 5
// holds for every x.
TEST(ExtendedSweepTest, BracketExamplesWhoseXTermsCancelSolve) {
    struct Case {
        // Fed to the generator in order by the scripted source.
        std::vector<std::int64_t> draws;
        std::string relation;
        algebra::Status status;
    };
    // 2(3x + 1) is 6x + 2; against 6x + 5 the x-terms cancel and 2 ≠ 5, so no x solves it.
    const std::vector<Case> cases{{{2, 2, 3, 1, 6, 5}, "=", algebra::Status::none},
                                  {{3, 3, 2, 3, 1, 6, 5}, "≤", algebra::Status::infinite},
                                  {{3, 3, 2, 3, 1, 6, 5}, "<", algebra::Status::none}};
    for (const auto& c : cases) {
        algebra::ScriptedRandomSource script(c.draws);
        algebra::ScopedRandomSource scope(script);
        const auto example = linear_forms::linearExampleExtended(0, c.relation);
        formstest::SolvedCounts counts;
        formstest::expectSolvedBySubstitution(formstest::fillModel(formstest::flatList(example), c.relation),
                                              counts);
        // Only the counter named by the expected status is checked.
        EXPECT_EQ(c.status == algebra::Status::infinite ? counts.infinite : counts.none, 1u)
            << formstest::displayText(example);
    }
}

} // namespace
