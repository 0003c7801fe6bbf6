#pragma once

#include "algebra/Polynomial_XL.h"
#include "pads/PadProtocols.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace screens {

// What a pad hands its screen on "🤔": rows of cells of value texts, and the chosen texts.
using pads::EntryList;
using pads::TextLists;

// The whole number a value text reads as: an optional sign followed by decimal digits and
// nothing else. Nothing when the text reads otherwise or does not fit 64 bits, so that a
// screen can ignore such an entry instead of stopping.
std::optional<std::int64_t> readWholeNumber(const std::string& text);

// The trinomial of the first cell of the first row: three coefficients in display order and
// the order marker last ("➘" reads a·x² + b·x + c, any other marker a + b·x + c·x²), every
// colour black. Nothing when the cell is missing, too short or a coefficient is unreadable.
std::optional<algebra::Polynomial_XL> trinomialFromEntries(const EntryList& inputs);

// The binomial of the first cell of the first row in the form chosen on the binomial screen
// (" ax² + bx ", " ax² + b ", anything else ax + b), descending when the cell ends with "➘".
// Nothing when the cell is missing, too short or a coefficient is unreadable.
std::optional<algebra::Polynomial_XL> binomialFromEntries(const EntryList& inputs, const std::string& form);

// A choice text without its first and last character (" group " gives "group"); nothing for a
// text too short to have both.
std::optional<std::string> methodFromChoice(const std::string& choice);

// The first text of the first list of a multi-line selection, when there is one.
std::optional<std::string> firstChoice(const TextLists& multiLine);

// The method named by the first multi-line choice (see methodFromChoice), when there is one.
std::optional<std::string> chosenMethod(const TextLists& multiLine);

} // namespace screens
