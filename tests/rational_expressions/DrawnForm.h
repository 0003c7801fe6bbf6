#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The closing of a simplification judged from its drawn text alone, as a learner reads it: nothing here
// looks at the quotient held in memory or at the library's own reading of the simplest form, so a fault
// that both the form and its drawing share still shows. The text is the flattened row
// (display/ItemFlatten.h): "= -(x + 2)/⟨x + 5⟩", colours possibly marked {red:…}.
//
// What the text must be. The whole is a quotient N/D, or N alone when D is 1, in one letter. Each side
// is one sum of terms c·xⁿ, or one product: a coefficient other than 0 (and not a drawn 1), a power of
// the letter, then brackets "(…)" each with an optional power "^n" (n ≥ 1), each holding a sum of at
// least two terms and no bracket. Only the whole closing "0" is 0; no term is 0; no sum holds like
// terms, a bracket or a product; the denominator is drawn without a minus sign, and not at all when it
// is 1; the sides share no whole number and no power of the letter. A fraction stands only where the
// whole is one term or one product over a whole number (x/2, -3x²/4, 3(x + 1)/2), in lowest terms with
// a positive denominator; none stands in a sum, in a bracket, or in a side that has a bar. Where a text
// reads two ways that draw alike (x/2 as x over 2, or as the term x/2 over 1), it is in the simplest
// form when either reading is.
namespace ratexpr_test {

// The text with its colour marks taken off, every glyph kept: "{red:(x + 1)}/2" → "(x + 1)/2".
std::string withoutColourMarks(const std::string& text);

// "" when the closing row (with or without its leading "= ") is in the simplest form as drawn;
// otherwise the fault and the part of the text that breaks it, "a denominator drawn with a minus sign:
// -2x". Text that cannot be read as a quotient of the letter's polynomials answers "unreadable: …".
// Any text is read without throwing, in time linear in its length (brackets nested past 100 levels
// are unreadable).
std::string drawnFormFault(const std::string& closingRow);

// An exact polynomial read from the text: reduced fractions (numerator, positive denominator) by power
// of the letter, lowest first, no trailing zero (the zero polynomial is empty).
using DrawnPolynomial = std::vector<std::pair<std::int64_t, std::int64_t>>;

struct DrawnQuotient {
    DrawnPolynomial numerator;
    DrawnPolynomial denominator;
};

// The value the row draws, as numerator over denominator (the top-level bar, when there is one);
// absent when the text is unreadable, divides by a non-constant below a coefficient, shows a power past
// 9 (drawn "..."), or its numbers pass 64 bits or its degree 4096.
std::optional<DrawnQuotient> drawnValue(const std::string& row);

// "" when each step of a worked solution starts from what the one before showed, colours aside: the
// before row of step 1 is the problem row, each later before row is the previous after row without
// its "= ", and the closing step (the last) restates the problem row. Otherwise the step's index and
// both texts. `steps` holds each step's flattened rows, the problem first.
std::string stepChainFault(const std::vector<std::vector<std::string>>& steps);

} // namespace ratexpr_test
