#pragma once

#include "linear_forms/ExampleFrame.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The level bodies of the extended example generator and the assembly of the fraction levels' text.
namespace linear_forms {

// A display text with no attribute and its flat list (levels 0 and 1).
struct PlainExample {
    std::string displayText;
    std::vector<std::string> flat;
};

// The nine pieces the fraction levels write their text into; a piece left empty adds nothing.
using DisplayPieces = std::array<std::string, 9>;

// The pieces, which of them hold a fraction (in piece order) and the flat list (levels 2 and up).
struct PiecedExample {
    DisplayPieces pieces;
    std::vector<std::size_t> fractionPieces;
    std::vector<std::string> flat;
};

PlainExample bracketExample(const std::string& relation);
PlainExample decimalExample(const std::string& relation);
PiecedExample fractionExample(const std::string& relation);
// Draws its own variant (0…2) first.
PiecedExample bracketedFractionExample(const std::string& relation);

// The pieces joined, each fraction piece (and nothing else) a fraction span. Spans are counted in
// UTF-8 bytes from the pieces before, so they cover exactly the fraction texts whatever the relation
// text holds.
Example assembledExample(const PiecedExample& pieced);

// A fraction drawn as one pair of texts: numerator, denominator.
struct FractionTexts {
    std::string numerator;
    std::string denominator;
};

// Two texts drawn together, both without 0, coprime and different: first from lo1…hi1, second from
// lo2…hi2.
std::pair<std::string, std::string> drawCoprimePair(std::int64_t lo1, std::int64_t hi1, std::int64_t lo2,
                                                    std::int64_t hi2);
// A fraction drawn as one such pair: numerator, then denominator.
FractionTexts drawFraction(std::int64_t lo1, std::int64_t hi1, std::int64_t lo2, std::int64_t hi2);
// The two terms of a bracket with x: the first 1…9, the second -9…9, sharing no factor.
std::pair<std::string, std::string> drawBracketPair();

// "3/4", "-3/4".
std::string fractionText(const FractionTexts& fraction);
// "3/4" for both: the minus goes into the operator before the term.
std::string unsignedFractionText(const FractionTexts& fraction);

} // namespace linear_forms
