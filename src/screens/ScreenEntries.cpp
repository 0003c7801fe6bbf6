/*
 * Turns what a pad submits into model input. The texts of the first cell become whole numbers and
 * then a trinomial or binomial, and a selected choice text becomes a method name. Every reader
 * returns nothing rather than failing, so the screens ignore a submission they cannot read.
 */
#include "screens/ScreenEntries.h"

#include "algebra/Enumerations.h"

#include <charconv>

namespace screens {

namespace {

// Points into inputs instead of copying, so the pointer is only valid while inputs is; it is
// nullptr when there is no row or the first row has no cell.
const std::vector<std::string>* firstCell(const EntryList& inputs) {
    if (inputs.empty() || inputs[0].empty()) {
        return nullptr;
    }
    return &inputs[0][0];
}

} // namespace

std::optional<std::int64_t> readWholeNumber(const std::string& text) {
    std::string_view digits = text;
    // std::from_chars takes a leading minus but no plus, so a plus is stripped first and "+-3" is
    // refused so that two signs never read as one. "+7" gives 7, "-12" gives -12, and "+" and ""
    // give nothing.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-') {
            return std::nullopt;
        }
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A value beyond 64 bits and trailing characters, as in "3x" or "4 ", both end here as
    // nothing; leading spaces fail too, since from_chars does not skip them.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<algebra::Polynomial_XL> trinomialFromEntries(const EntryList& inputs) {
    const auto* cell = firstCell(inputs);
    // Four texts are needed: three coefficients and the order marker, which is read from the back,
    // so any extra texts in between are ignored.
    if (!cell || cell->size() < 4) {
        return std::nullopt;
    }
    auto first = readWholeNumber((*cell)[0]);
    auto second = readWholeNumber((*cell)[1]);
    auto third = readWholeNumber((*cell)[2]);
    if (!first || !second || !third) {
        return std::nullopt;
    }
    return algebra::makeQuadratic(algebra::Rational(*first, 1), algebra::Rational(*second, 1),
                                  algebra::Rational(*third, 1), algebra::termOrder(cell->back()));
}

std::optional<algebra::Polynomial_XL> binomialFromEntries(const EntryList& inputs, const std::string& form) {
    const auto* cell = firstCell(inputs);
    if (!cell || cell->size() < 2) {
        return std::nullopt;
    }
    const bool descending = cell->back() == "➘";
    std::uint64_t firstExponent = 1;
    std::uint64_t secondExponent = 0;
    // The exponents are set for descending order first: ax² + bx gives 2 and 1, ax² + b gives 2
    // and 0, and any other form gives 1 and 0.
    if (form == " ax² + bx ") {
        firstExponent = 2;
        secondExponent = 1;
    } else if (form == " ax² + b ") {
        firstExponent = 2;
        secondExponent = 0;
    }
    if (!descending) {
        // Ascending order puts the first coefficient on the lower power. With " ax² + bx ", the
        // cell {"3", "-6", "➚"} becomes 3·x + (−6)·x².
        std::swap(firstExponent, secondExponent);
    }
    auto first = readWholeNumber((*cell)[0]);
    auto second = readWholeNumber((*cell)[1]);
    if (!first || !second) {
        return std::nullopt;
    }
    const char variable = algebra::rawValue(algebra::Var::x);
    std::vector<algebra::Term_XL> group{
        algebra::Term_XL(algebra::Monomial(algebra::Rational(*first, 1), firstExponent, variable), {}),
        algebra::Term_XL(algebra::Monomial(algebra::Rational(*second, 1), secondExponent, variable), {}),
    };
    return algebra::Polynomial_XL({group});
}

std::optional<std::string> methodFromChoice(const std::string& choice) {
    // Characters, not bytes: a choice may begin or end with a letter outside ASCII.
    auto isContinuation = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    // begin skips the whole first character: index 1 plus any UTF-8 continuation bytes. end then
    // backs up so that end − 1 is where the last character begins. " group " gives begin 1 and end
    // 7, so the 5 bytes "group". An empty text or a single character, even "é" of two bytes, gives
    // nothing.
    std::size_t begin = 1;
    while (begin < choice.size() && isContinuation(choice[begin])) {
        ++begin;
    }
    std::size_t end = choice.size();
    while (end > 0 && isContinuation(choice[end - 1])) {
        --end;
    }
    if (choice.empty() || end == 0 || end - 1 < begin) {
        return std::nullopt;
    }
    return choice.substr(begin, end - 1 - begin);
}

std::optional<std::string> firstChoice(const TextLists& multiLine) {
    if (multiLine.empty() || multiLine[0].empty()) {
        return std::nullopt;
    }
    return multiLine[0][0];
}

std::optional<std::string> chosenMethod(const TextLists& multiLine) {
    auto choice = firstChoice(multiLine);
    return choice ? methodFromChoice(*choice) : std::nullopt;
}

} // namespace screens
