// Level 2 of the extended examples: proper fractions as every coefficient, x on both sides.

#include "algebra/RandomSource.h"
#include "linear_forms/ExtendedExamples.h"

namespace linear_forms {

namespace {

// The operator piece before a fraction term, by the sign of its numerator.
std::string signedPiece(const FractionTexts& k, const std::string& plus, const std::string& minus) {
    return isNegativeText(k.numerator) ? minus : plus;
}

} // namespace

PiecedExample fractionExample(const std::string& relation) {
    // The first coefficient of each side is positive, the second of either sign.
    // Numerators are drawn without 0, denominators from 2…7, the two coprime.
    const CoefficientRange range = coefficientRange();
    const FractionTexts a = drawFraction(1, 9, 2, 7);
    const FractionTexts b = drawFraction(range.lo, range.hi, 2, 7);
    const FractionTexts c = drawFraction(1, 9, 2, 7);
    const FractionTexts d = drawFraction(range.lo, range.hi, 2, 7);
    const std::int64_t variant = algebra::randomSource().uniformInt(0, 3);
    static const std::array<std::string, 4> templates{" ax + b ? cx + d ", " ax + b ? c + dx ",
                                                      " a + bx ? cx + d ", " a + bx ? c + dx "};

    const std::string minus = kMinusOperator;
    // A coefficient of x stands in brackets before the x, ( 3/4 )x; a constant stands bare.
    const std::string afterXTermPlus = " )x + ";
    const std::string afterXTermMinus = " )x" + minus;
    const std::string beforeXTermPlus = " + ( ";
    const std::string beforeXTermMinus = minus + "( ";
    const bool leftConstantFirst = variant >= 2;
    const bool rightConstantFirst = variant == 1 || variant == 3;

    PiecedExample example;
    DisplayPieces& p = example.pieces;
    if (!leftConstantFirst)
        p[0] = "( ";
    p[1] = fractionText(a);
    p[2] = leftConstantFirst ? signedPiece(b, beforeXTermPlus, beforeXTermMinus)
                             : signedPiece(b, afterXTermPlus, afterXTermMinus);
    p[3] = unsignedFractionText(b);
    p[4] = (leftConstantFirst ? " )x " : " ") + relation + (rightConstantFirst ? " " : " ( ");
    p[5] = fractionText(c);
    p[6] = rightConstantFirst ? signedPiece(d, beforeXTermPlus, beforeXTermMinus)
                              : signedPiece(d, afterXTermPlus, afterXTermMinus);
    p[7] = unsignedFractionText(d);
    if (rightConstantFirst)
        p[8] = " )x";
    example.fractionPieces = {1, 3, 5, 7};
    example.flat = {a.numerator,   a.denominator,
                    b.numerator,   b.denominator,
                    "RHS:",        c.numerator,
                    c.denominator, d.numerator,
                    d.denominator, templates[static_cast<std::size_t>(variant)]};
    return example;
}

} // namespace linear_forms
