// Every level of the extended examples above 2 (and below 0): a fraction times a bracket on the left,
// in three variants of the right side.

#include "algebra/RandomFunctions.h"
#include "algebra/RandomSource.h"
#include "linear_forms/ExtendedExamples.h"

namespace linear_forms {

namespace {

FractionTexts drawPair(std::int64_t lo1, std::int64_t hi1, std::int64_t lo2, std::int64_t hi2) {
    auto [first, second] = algebra::randomIntPairExcluding(lo1, hi1, coefficientExclusions(), lo2, hi2,
                                                           coefficientExclusions(), true, true);
    return {std::move(first), std::move(second)};
}

// A non-zero fraction in lowest terms over 2…9, of either sign.
FractionTexts drawSignedFraction() {
    return drawPair(coefficientRange().lo, coefficientRange().hi, 2, 9);
}

// A positive fraction in lowest terms, numerator and denominator 2…9.
FractionTexts drawPositiveFraction() {
    return drawPair(2, 9, 2, 9);
}

// The bracket's two terms as numerator and denominator texts: b in 1…9, c non-zero, the two coprime
// and different.
FractionTexts drawBracket() {
    return drawPair(1, 9, coefficientRange().lo, coefficientRange().hi);
}

// Pieces 0 to 2, shared by the three variants: a's sign, a's fraction, the bracket and the relation.
void writeLeftSide(DisplayPieces& p, const FractionTexts& a, const FractionTexts& bracket,
                   const std::string& relation) {
    p[0] = isNegativeText(a.numerator) ? "-" : "";
    p[1] = unsignedFractionText(a);
    p[2] = "(" + leadingXTerm(bracket.numerator) + followingTerm(bracket.denominator) + ") " + relation + " ";
}

PiecedExample fractionOverConstant(const std::string& relation) {
    const FractionTexts a = drawSignedFraction();
    const FractionTexts bracket = drawBracket();
    const FractionTexts d = drawPositiveFraction();
    PiecedExample example;
    writeLeftSide(example.pieces, a, bracket, relation);
    example.pieces[3] = isNegativeText(d.numerator) ? "-" : "";
    example.pieces[4] = unsignedFractionText(d);
    example.fractionPieces = {1, 4};
    example.flat = {a.numerator, a.denominator, bracket.numerator, "1",           bracket.denominator,
                    "1",         "RHS:",        d.numerator,       d.denominator, " a(bx + c) ? d "};
    return example;
}

// e is drawn before d, though d comes first in the flat list.
PiecedExample wholeXAndFraction(const std::string& relation) {
    const FractionTexts a = drawSignedFraction();
    const FractionTexts bracket = drawBracket();
    const FractionTexts e = drawSignedFraction();
    const std::string d = drawConstant();
    PiecedExample example;
    writeLeftSide(example.pieces, a, bracket, relation);
    example.pieces[2] += leadingXTerm(d);
    example.pieces[3] = termOperator(e.numerator);
    example.pieces[4] = unsignedFractionText(e);
    example.fractionPieces = {1, 4};
    example.flat = {
        a.numerator, a.denominator, bracket.numerator, "1",           bracket.denominator,   "1", "RHS:",
        d,           "1",           e.numerator,       e.denominator, " a(bx + c) ? dx + e "};
    return example;
}

PiecedExample fractionXAndFraction(const std::string& relation) {
    const FractionTexts a = drawSignedFraction();
    const FractionTexts bracket = drawBracket();
    const FractionTexts d = drawPositiveFraction();
    const FractionTexts e = drawSignedFraction();
    PiecedExample example;
    writeLeftSide(example.pieces, a, bracket, relation);
    example.pieces[3] = "( ";
    example.pieces[4] = fractionText(d);
    example.pieces[5] = isNegativeText(e.numerator) ? std::string(" )x") + kMinusOperator : " )x + ";
    example.pieces[6] = unsignedFractionText(e);
    example.fractionPieces = {1, 4, 6};
    example.flat = {a.numerator, a.denominator,       bracket.numerator,
                    "1",         bracket.denominator, "1",
                    "RHS:",      d.numerator,         d.denominator,
                    e.numerator, e.denominator,       " a(bx + c) ? dx + e "};
    return example;
}

} // namespace

PiecedExample bracketedFractionExample(const std::string& relation) {
    switch (algebra::randomSource().uniformInt(0, 2)) {
    case 0:
        return fractionOverConstant(relation);
    case 1:
        return wholeXAndFraction(relation);
    default:
        return fractionXAndFraction(relation);
    }
}

} // namespace linear_forms
