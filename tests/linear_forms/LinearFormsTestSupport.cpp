#include "LinearFormsTestSupport.h"

#include <gtest/gtest.h>

#include <charconv>
#include <ostream>

namespace formstest {

using algebra::Rational;

std::string displayText(const linear_forms::Example& example) {
    EXPECT_EQ(example.first.size(), 1u);
    return example.first.empty() ? std::string() : example.first.front().string();
}

const std::vector<std::string>& flatList(const linear_forms::Example& example) {
    static const std::vector<std::string> none;
    EXPECT_EQ(example.second.size(), 1u);
    if (example.second.empty())
        return none;
    EXPECT_EQ(example.second.front().size(), 1u);
    return example.second.front().empty() ? none : example.second.front().front();
}

std::ostream& operator<<(std::ostream& out, const CharacterRun& run) {
    return out << "(" << run.location << ", " << run.length << ")";
}

std::size_t characterCount(const std::string& text) {
    std::size_t count = 0;
    for (const unsigned char byte : text) {
        if ((byte & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

std::vector<CharacterRun> fontRuns(const platform::AttributedString& text) {
    std::vector<CharacterRun> runs;
    for (const auto& run : text.runs()) {
        if (run.attributes == platform::TextAttributes{})
            continue;
        EXPECT_FALSE(run.attributes.foreground.has_value());
        EXPECT_FALSE(run.attributes.background.has_value());
        const std::string before = text.string().substr(0, run.range.location);
        const std::string inside = text.string().substr(run.range.location, run.range.length);
        runs.push_back({characterCount(before), characterCount(inside)});
    }
    return runs;
}

std::int64_t textValue(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc{} && end == text.data() + text.size()) << "not an integer: " << text;
    return value;
}

linear_forms::LinearEquationModel fillModel(const std::vector<std::string>& flat, const std::string& relation,
                                            algebra::Style style) {
    linear_forms::SideCoefficients left;
    linear_forms::SideCoefficients right;
    std::string format = flat.empty() ? std::string() : flat.back();
    if (format.size() >= 2 && format.ends_with(" !"))
        format.resize(format.size() - 2);
    char letter = 'a';
    bool onRight = false;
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
    const auto parsed = algebra::fromRawValue<algebra::Relation>(relation);
    EXPECT_TRUE(parsed.has_value()) << relation;
    return linear_forms::LinearEquationModel(format, left, right,
                                             parsed.value_or(algebra::Relation::equal_to),
                                             algebra::Technique::transpose, style, algebra::Method::standard);
}

namespace {

std::optional<Rational> evaluateGroup(const algebra::Ext_polynomial& side, std::size_t group,
                                      const Rational& x, std::size_t depth) {
    if (group >= side.terms.size() || depth > side.terms.size())
        return std::nullopt;
    Rational sum(0, 1);
    for (const algebra::Term& term : side.terms[group]) {
        std::optional<Rational> value = term.monomial.coefficient.multiplied(Rational(1, 1), true);
        for (std::uint64_t e = 0; value && e < term.monomial.exponent; ++e)
            value = value->multiplied(x, true);
        if (value && term.sub_exp.first) {
            const auto inner = evaluateGroup(side, term.sub_exp.second, x, depth + 1);
            value = inner ? value->multiplied(*inner, true) : std::nullopt;
        }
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
    return evaluateGroup(side, side.terms.size() - 1, x, 0);
}

bool holds(const Rational& left, algebra::Relation relation, const Rational& right) {
    switch (relation) {
    case algebra::Relation::equal_to:
        return left == right;
    case algebra::Relation::less_than:
        return left < right;
    case algebra::Relation::greater_than:
        return left > right;
    case algebra::Relation::less_than_or_equal_to:
        return left <= right;
    case algebra::Relation::greater_than_or_equal_to:
        return left >= right;
    }
    return false;
}

} // namespace formstest
