// Every level of the extended examples above 2 (and below 0): a fraction times a bracket on the left,
// in three variants of the right side.

#include "algebra/RandomSource.h"
#include "linear_forms/ExtendedExamples.h"

namespace linear_forms {

namespace {

// A non-zero fraction in lowest terms over 2…9, of either sign.
FractionTexts drawSignedFraction() {
    return drawFraction(coefficientRange().lo, coefficientRange().hi, 2, 9);
}

// A positive fraction in lowest terms, numerator and denominator 2…9.
FractionTexts drawPositiveFraction() {
    return drawFraction(2, 9, 2, 9);
}

// Pieces 0 to 2, shared by the three variants: a's sign, a's fraction, the bracket and the relation.
void writeLeftSide(DisplayPieces& p, const FractionTexts& a, const std::string& b, const std::string& c,
                   const std::string& relation) {
    p[0] = isNegativeText(a.numerator) ? "-" : "";
    p[1] = unsignedFractionText(a);
    p[2] = "(" + leadingXTerm(b) + followingTerm(c) + ") " + relation + " ";
}

PiecedExample fractionOverConstant(const std::string& relation) {
    const FractionTexts a = drawSignedFraction();
    const auto [b, c] = drawBracketPair();
    const FractionTexts d = drawPositiveFraction();
    PiecedExample example;
    writeLeftSide(example.pieces, a, b, c, relation);
    example.pieces[3] = isNegativeText(d.numerator) ? "-" : "";
    example.pieces[4] = unsignedFractionText(d);
    example.fractionPieces = {1, 4};
    example.flat = {a.numerator, a.denominator, b,           "1",           c,
                    "1",         "RHS:",        d.numerator, d.denominator, " a(bx + c) ? d "};
    return example;
}

// e is drawn before d, though d comes first in the flat list.
PiecedExample wholeXAndFraction(const std::string& relation) {
    const FractionTexts a = drawSignedFraction();
    const auto [b, c] = drawBracketPair();
    const FractionTexts e = drawSignedFraction();
    const std::string d = drawConstant();
    PiecedExample example;
    writeLeftSide(example.pieces, a, b, c, relation);
    example.pieces[2] += leadingXTerm(d);
    example.pieces[3] = termOperator(e.numerator);
    example.pieces[4] = unsignedFractionText(e);
    example.fractionPieces = {1, 4};
    example.flat = {a.numerator,   a.denominator,         b, "1", c, "1", "RHS:", d, "1", e.numerator,
                    e.denominator, " a(bx + c) ? dx + e "};
    return example;
}

PiecedExample fractionXAndFraction(const std::string& relation) {
    const FractionTexts a = drawSignedFraction();
    const auto [b, c] = drawBracketPair();
    const FractionTexts d = drawPositiveFraction();
    const FractionTexts e = drawSignedFraction();
    PiecedExample example;
    writeLeftSide(example.pieces, a, b, c, relation);
    example.pieces[3] = "( ";
    example.pieces[4] = fractionText(d);
    example.pieces[5] = isNegativeText(e.numerator) ? std::string(" )x") + kMinusOperator : " )x + ";
    example.pieces[6] = unsignedFractionText(e);
    example.fractionPieces = {1, 4, 6};
    example.flat = {
        a.numerator,   a.denominator,         b, "1", c, "1", "RHS:", d.numerator, d.denominator, e.numerator,
        e.denominator, " a(bx + c) ? dx + e "};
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
