// Level 0 of the extended examples: whole-number coefficients with x inside brackets, one form with a
// bracket inside a bracket.

#include "algebra/RandomSource.h"
#include "linear_forms/ExtendedExamples.h"

namespace linear_forms {

namespace {

// A multiplier that opens a side: "-(" for -1, otherwise its text and "(".
std::string leadingMultiplier(const std::string& k) {
    return (k == "-1" ? "-" : k) + "(";
}

// A multiplier after a term: its operator, its magnitude unless it is 1, and "(".
std::string innerMultiplier(const std::string& k) {
    const std::string magnitude = unsignedText(k);
    return termOperator(k) + (magnitude == "1" ? "" : magnitude) + "(";
}

} // namespace

PlainExample bracketExample(const std::string& relation) {
    const std::int64_t variant = algebra::randomSource().uniformInt(0, 4);
    const std::string between = " " + relation + " ";
    switch (variant) {
    case 0: {
        const std::string a = drawMultiplier();
        const auto [b, c] = drawBracketPair();
        const std::string d = drawConstant();
        return {leadingMultiplier(a) + leadingXTerm(b) + followingTerm(c) + ")" + between + d,
                wholeFlatList({a, b, c}, {d}, " a(bx + c) ? d ")};
    }
    case 1: {
        const std::string a = drawMultiplier();
        const auto [b, c] = drawBracketPair();
        const std::string d = drawConstant();
        return {leadingMultiplier(a) + b + followingXTerm(c) + ")" + between + d,
                wholeFlatList({a, b, c}, {d}, " a(b + cx) ? d ")};
    }
    case 2: {
        const std::string a = drawMultiplier();
        const auto [b, c] = drawBracketPair();
        const auto [d, e] = drawBracketPair();
        return {leadingMultiplier(a) + leadingXTerm(b) + followingTerm(c) + ")" + between + leadingXTerm(d) +
                    followingTerm(e),
                wholeFlatList({a, b, c}, {d, e}, " a(bx + c) ? dx + e ")};
    }
    case 3: {
        const std::string a = drawMultiplier();
        const std::string b = drawMultiplier();
        const auto [c, d] = drawBracketPair();
        const auto [e, f] = drawBracketPair();
        return {a + innerMultiplier(b) + leadingXTerm(c) + followingTerm(d) + ")" + between +
                    leadingXTerm(e) + followingTerm(f),
                wholeFlatList({a, b, c, d}, {e, f}, " a + b(cx + d) ? ex + f ")};
    }
    default: {
        // The right side is drawn as a multiplier, so it is never 1 (nor 0).
        const std::string a = drawMultiplier();
        const std::string b = drawMultiplier();
        const auto [c, d] = drawBracketPair();
        const auto [e, f] = drawBracketPair();
        const std::string g = drawMultiplier();
        return {a + innerMultiplier(b) + leadingXTerm(c) + innerMultiplier(d) + leadingXTerm(e) +
                    followingTerm(f) + "))" + between + g,
                wholeFlatList({a, b, c, d, e, f}, {g}, " a + b(cx + d(ex + f)) ? g ")};
    }
    }
}

} // namespace linear_forms
