/*
 * Turns the generators of ExtendedExamples into finished examples. The level picks the generator.
 * Results without pieces go straight to makeExample with an empty fraction list. Pieced results
 * are joined into one text, and the start of each fraction piece is recorded as a span. The
 * remaining helpers draw coefficient texts through algebra's random functions and write fractions
 * as numerator/denominator.
 */
#include "linear_forms/LinearExampleExtended.h"

#include "algebra/RandomFunctions.h"
#include "algebra/RandomSource.h"
#include "linear_forms/ExtendedExamples.h"

#include <array>

namespace linear_forms {

std::int64_t randomDecimalNumerator() {
    algebra::RandomSource& random = algebra::randomSource();
    const std::int64_t tens = random.uniformInt(0, 4);
    const std::int64_t units = random.uniformInt(1, 9);
    static constexpr std::array<std::int64_t, 4> signs{-1, 1, 1, 1};
    const std::int64_t sign = signs[static_cast<std::size_t>(random.uniformInt(0, 3))];
    // Worked example: tens 3, units 7 and sign -1 give (30 + 7) · -1 = -37.
    return (tens * 10 + units) * sign;
}

Example linearExampleExtended(std::int64_t level, const std::string& relation) {
    // Wraps a result that has no pieces: its display text is moved in, and the fraction list is
    // left empty.
    const auto plain = [](PlainExample example) {
        return makeExample({.text = std::move(example.displayText), .fractions = {}},
                           std::move(example.flat));
    };
    switch (level) {
    case 0:
        return plain(bracketExample(relation));
    case 1:
        return plain(decimalExample(relation));
    case 2:
        return assembledExample(fractionExample(relation));
    default:
        return assembledExample(bracketedFractionExample(relation));
    }
}

// Builds the text piece by piece. While doing so it remembers where each piece begins, so a
// fraction piece's span is its start and its length in the joined text.
Example assembledExample(const PiecedExample& pieced) {
    DisplayText display;
    // Holds nine starts, so a pieced example must have at most nine pieces.
    std::array<std::size_t, 9> starts{};
    for (std::size_t i = 0; i < pieced.pieces.size(); ++i) {
        starts[i] = display.text.size();
        display.text += pieced.pieces[i];
    }
    for (const std::size_t piece : pieced.fractionPieces) {
        // An empty fraction piece gets no span. For example, pieces "2", "3/4", "x" with piece 1
        // as a fraction give one span with location 1 and length 3.
        if (!pieced.pieces[piece].empty())
            display.fractions.push_back({.location = starts[piece], .length = pieced.pieces[piece].size()});
    }
    return makeExample(std::move(display), pieced.flat);
}

// Returns both numbers as texts. Each is drawn from its own range with coefficientExclusions()
// left out. The two trailing flags are passed on unchanged to algebra::randomIntPairExcluding.
std::pair<std::string, std::string> drawCoprimePair(std::int64_t lo1, std::int64_t hi1, std::int64_t lo2,
                                                    std::int64_t hi2) {
    return algebra::randomIntPairExcluding(lo1, hi1, coefficientExclusions(), lo2, hi2,
                                           coefficientExclusions(), true, true);
}

FractionTexts drawFraction(std::int64_t lo1, std::int64_t hi1, std::int64_t lo2, std::int64_t hi2) {
    // The pair's first text becomes the numerator and its second the denominator.
    auto [numerator, denominator] = drawCoprimePair(lo1, hi1, lo2, hi2);
    return {std::move(numerator), std::move(denominator)};
}

std::pair<std::string, std::string> drawBracketPair() {
    const CoefficientRange range = coefficientRange();
    // The first number comes from 1…9, the second from the range given by coefficientRange().
    return drawCoprimePair(1, 9, range.lo, range.hi);
}

std::string fractionText(const FractionTexts& fraction) {
    return fraction.numerator + "/" + fraction.denominator;
}

std::string unsignedFractionText(const FractionTexts& fraction) {
    // Only the numerator goes through unsignedText; the denominator is used as drawn.
    return unsignedText(fraction.numerator) + "/" + fraction.denominator;
}

} // namespace linear_forms
