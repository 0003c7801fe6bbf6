/*
 * Draws the whole-number coefficients of the practice examples as decimal texts and writes them
 * into display texts and flat lists. Both draw functions read the shared range -9…9 and differ
 * only in the values they exclude. The text helpers take a coefficient text, split off a leading
 * "-" and move the sign into the operator between terms. joinSides then puts the finished sides
 * around the relation.
 */
#include "linear_forms/ExampleFrame.h"

#include "algebra/RandomFunctions.h"

namespace linear_forms {

CoefficientRange coefficientRange() {
    return {.lo = -9, .hi = 9};
}

std::vector<std::int64_t> coefficientExclusions() {
    return {0};
}

std::string drawConstant() {
    const CoefficientRange range = coefficientRange();
    return algebra::randomIntExcluding(range.lo, range.hi, coefficientExclusions());
}

std::string drawMultiplier() {
    const CoefficientRange range = coefficientRange();
    return algebra::randomIntExcluding(range.lo, range.hi, {0, 1});
}

Example makeExample(DisplayText display, std::vector<std::string> flatList) {
    Example example;
    example.first.push_back(std::move(display));
    example.second.emplace_back().push_back(std::move(flatList));
    return example;
}

std::vector<std::string> wholeFlatList(const std::vector<std::string>& left,
                                       const std::vector<std::string>& right, std::string displayTemplate) {
    std::vector<std::string> flat;
    // Each coefficient adds its text and "1", plus one entry for "RHS:" and one for the template:
    // left {"3","-2"} and right {"5"} reserve 2·3+2 = 8 entries, which is exactly the final size.
    flat.reserve(2 * (left.size() + right.size()) + 2);
    for (const auto& coefficient : left) {
        flat.push_back(coefficient);
        flat.emplace_back("1");
    }
    flat.emplace_back("RHS:");
    for (const auto& coefficient : right) {
        flat.push_back(coefficient);
        flat.emplace_back("1");
    }
    flat.push_back(std::move(displayTemplate));
    return flat;
}

bool isNegativeText(const std::string& coefficient) {
    // An empty text counts as non-negative, so unsignedText and termOperator treat it as positive.
    return !coefficient.empty() && coefficient.front() == '-';
}

std::string unsignedText(const std::string& coefficient) {
    return isNegativeText(coefficient) ? coefficient.substr(1) : coefficient;
}

std::string termOperator(const std::string& coefficient) {
    return isNegativeText(coefficient) ? kMinusOperator : " + ";
}

std::string leadingXTerm(const std::string& coefficient) {
    // Compares exact texts, so only "1" and "-1" lose their digit.
    if (coefficient == "1")
        return "x";
    if (coefficient == "-1")
        return "-x";
    return coefficient + "x";
}

std::string followingTerm(const std::string& coefficient) {
    return termOperator(coefficient) + unsignedText(coefficient);
}

std::string followingXTerm(const std::string& coefficient) {
    const std::string magnitude = unsignedText(coefficient);
    // Drops the digit only for a magnitude of exactly "1": "-1" gives " − x" and "-7" gives " −
    // 7x".
    return termOperator(coefficient) + (magnitude == "1" ? "" : magnitude) + "x";
}

std::string unitFractionTerm(const std::string& denominator) {
    // A negative denominator goes in brackets: "-3" gives "x/(-3)" and "4" gives "x/4".
    return isNegativeText(denominator) ? "x/(" + denominator + ")" : "x/" + denominator;
}

std::string joinSides(const std::string& left, const std::string& relation, const std::string& right) {
    return left + " " + relation + " " + right;
}

} // namespace linear_forms
