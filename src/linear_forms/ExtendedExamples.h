#pragma once

#include "linear_forms/ExampleFrame.h"
#include "platform/text/Font.h"

#include <array>
#include <cstddef>
#include <string>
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

// The pieces joined, each fraction piece (and nothing else) set in the font. Runs are counted in
// UTF-8 bytes from the pieces before, so they cover exactly the fraction texts whatever the relation
// text holds.
Example assembledExample(const PiecedExample& pieced, const platform::Font& font);

// A fraction drawn as one pair of texts: numerator, denominator.
struct FractionTexts {
    std::string numerator;
    std::string denominator;
};

// "3/4", "-3/4".
std::string fractionText(const FractionTexts& fraction);
// "3/4" for both: the minus goes into the operator before the term.
std::string unsignedFractionText(const FractionTexts& fraction);

} // namespace linear_forms
