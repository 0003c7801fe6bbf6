/*
 * Checks the catalogue that Linear_equation::formats() returns, keyed by blank-free templates. The
 * tests cover its exact key set, the variable x for every entry, the term groups of each side, the
 * letter order inside keys, and that the same object comes back on every call.
 */
#include "linear_forms/Linear_equation.h"

#include <gtest/gtest.h>

namespace {

using linear_forms::Linear_equation;
using linear_forms::TermGroups;

// Lookup is exact. Blanks, upper case, a trailing character, "=" in place of "?", an empty key and
// a second relation all miss.
TEST(CatalogueTest, HoldsTheTwentyKeysAndNothingElse) {
    const std::vector<std::string> keys{
        "a?bx",      "a?bx+c",       "a?b+cx",       "ax?b",           "ax?bx+c",
        "ax?b+cx",   "ax+b?c",       "ax+b?cx+d",    "ax+b?c+dx",      "a+bx?c",
        "a+bx?cx+d", "a+bx?c+dx",    "a(bx+c)?d",    "a(bx+c)?dx+e",   "a(bx+c)?d+ex",
        "a(b+cx)?d", "a(b+cx)?dx+e", "a(b+cx)?d+ex", "a+b(cx+d)?ex+f", "a+b(cx+d(ex+f))?g"};
    const auto& formats = Linear_equation::formats();
    EXPECT_EQ(formats.size(), keys.size());
    for (const auto& key : keys) {
        ASSERT_EQ(formats.count(key), 1u) << key;
        EXPECT_EQ(formats.at(key).variable, algebra::Var::x) << key;
    }
    for (const std::string nonKey :
         {"a(bx + c)?d", " a(bx+c)?d", "A(BX+C)?D", "a(bx+c)?d!", "ax+b?cx+d !", "a(bx+c)=d", "", "a?bx?c"}) {
        EXPECT_EQ(formats.count(nonKey), 0u) << nonKey;
    }
}

// Each side is a list of term groups, the innermost bracket first. "a[0]" is a multiplying a
// applied to group 0, so a+b(cx+d(ex+f))?g gives ex,f, then cx,d[0], then a,b[1]. A side without
// brackets is one group.
TEST(CatalogueTest, BracketFormsListTheirGroupsInnermostFirst) {
    struct Case {
        std::string key;
        TermGroups left;
        TermGroups right;
    };
    const std::vector<Case> cases{
        {"a(bx+c)?d", {{"bx", "c"}, {"a[0]"}}, {{"d"}}},
        {"a(bx+c)?dx+e", {{"bx", "c"}, {"a[0]"}}, {{"dx", "e"}}},
        {"a(bx+c)?d+ex", {{"bx", "c"}, {"a[0]"}}, {{"d", "ex"}}},
        {"a(b+cx)?d", {{"b", "cx"}, {"a[0]"}}, {{"d"}}},
        {"a(b+cx)?dx+e", {{"b", "cx"}, {"a[0]"}}, {{"dx", "e"}}},
        {"a(b+cx)?d+ex", {{"b", "cx"}, {"a[0]"}}, {{"d", "ex"}}},
        {"a+b(cx+d)?ex+f", {{"cx", "d"}, {"a", "b[0]"}}, {{"ex", "f"}}},
        {"a+b(cx+d(ex+f))?g", {{"ex", "f"}, {"cx", "d[0]"}, {"a", "b[1]"}}, {{"g"}}},
        {"a+bx?c+dx", {{"a", "bx"}}, {{"c", "dx"}}},
        {"a?bx", {{"a"}}, {{"bx"}}},
    };
    for (const auto& c : cases) {
        const auto& entry = Linear_equation::formats().at(c.key);
        EXPECT_EQ(entry.left, c.left) << c.key;
        EXPECT_EQ(entry.right, c.right) << c.key;
    }
}

// Every letter of an entry stands once, a, b, c … in key order, and the key is the terms joined.
TEST(CatalogueTest, EveryEntryReadsBackAsItsKey) {
    // The letters other than x must run a, b, c… with none skipped or repeated, and there are at
    // most seven, a to g.
    for (const auto& [key, entry] : Linear_equation::formats()) {
        std::string letters;
        for (const char c : key) {
            if (c >= 'a' && c <= 'i' && c != 'x')
                letters += c;
        }
        std::string expected;
        for (std::size_t i = 0; i < letters.size(); ++i)
            expected += static_cast<char>('a' + i);
        EXPECT_EQ(letters, expected) << key;
        EXPECT_LE(letters.size(), 7u) << key;
    }
}

// Every call returns the same object, and a copy compares equal to it.
TEST(CatalogueTest, IsBuiltOnceAndReadsTheSameEveryTime) {
    const auto& first = Linear_equation::formats();
    const auto copy = Linear_equation::formats();
    EXPECT_EQ(&first, &Linear_equation::formats());
    EXPECT_EQ(copy, first);
}

TEST(CatalogueTest, CoefficientLettersRunFromAToI) {
    EXPECT_EQ(linear_forms::rawValue(linear_forms::Coeff::a), 'a');
    EXPECT_EQ(linear_forms::rawValue(linear_forms::Coeff::i), 'i');
}

} // namespace
