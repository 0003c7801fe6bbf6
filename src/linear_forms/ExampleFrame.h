#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// What the two example generators share: the shape of their result, how they draw coefficients and
// how a drawn coefficient is written into the text the learner reads.
//
// A coefficient travels as the decimal text of an integer ("7", "-3"). The display text joins the
// two sides with " ", the relation and " "; the first term of a side keeps its coefficient's ASCII
// "-", a later term is joined by " + " or by " − " (U+2212 between blanks) and loses its "-".
namespace linear_forms {

// A part of a display text, counted in UTF-8 bytes.
struct TextSpan {
    std::size_t location = 0;
    std::size_t length = 0;
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// The text a learner reads and the spans of it that are fractions, in order. The generators write
// plain text only; whoever draws it sets the spans as diagonal fractions
// (linear_forms/drawing/ExampleText.h).
struct DisplayText {
    std::string text;
    std::vector<TextSpan> fractions;
    friend bool operator==(const DisplayText&, const DisplayText&) = default;
};

// An example: the display list (one text for the learner) and the inputs (one list holding one
// row, the flat list: each letter's numerator and denominator texts in template order, "RHS:"
// between the sides, the display template last). A practice pad's new example is the same pair with
// the display texts drawn as attributed lines.
using Example = std::pair<std::vector<DisplayText>, std::vector<std::vector<std::vector<std::string>>>>;

// A closed range of integers, as the random functions take it.
struct CoefficientRange {
    std::int64_t lo = 0;
    std::int64_t hi = 0;
};

// -9…9.
CoefficientRange coefficientRange();
// [0].
std::vector<std::int64_t> coefficientExclusions();

// A constant: any of -9…-1, 1…9.
std::string drawConstant();
// A coefficient of x, a denominator of a unit fraction or a multiplier of a bracket: any of -9…-1,
// 2…9.
std::string drawMultiplier();

// The example made of one display text and one flat list.
Example makeExample(DisplayText display, std::vector<std::string> flatList);

// The flat list of whole-number coefficients: each text followed by "1", "RHS:" between the sides,
// the template last.
std::vector<std::string> wholeFlatList(const std::vector<std::string>& left,
                                       const std::vector<std::string>& right, std::string displayTemplate);

// The operator between two terms of a side: " − " (U+2212) with its blanks.
inline constexpr char kMinusOperator[] = " \u2212 ";

// Whether a coefficient text begins with "-".
bool isNegativeText(const std::string& coefficient);
// The text without its leading "-".
std::string unsignedText(const std::string& coefficient);
// " + " or " − ", by the coefficient's sign.
std::string termOperator(const std::string& coefficient);

// A term in x that opens a side: "x" for "1", "-x" for "-1", otherwise the text and "x".
std::string leadingXTerm(const std::string& coefficient);
// A constant after another term: its operator and the unsigned text.
std::string followingTerm(const std::string& coefficient);
// A term in x after another term: its operator, the unsigned text unless it is 1, and "x".
std::string followingXTerm(const std::string& coefficient);
// x divided by k: "x/k", or "x/(k)" when k is negative.
std::string unitFractionTerm(const std::string& denominator);
// The two sides with the relation between single blanks.
std::string joinSides(const std::string& left, const std::string& relation, const std::string& right);

} // namespace linear_forms
