#include "solvers/OneUnknown.h"

#include "solvers/OopsStep.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace solvers {

using algebra::Monomial;

namespace {

// The letters an expression names and its degree in them, the degree counted no further than 2: the
// writers only ask whether it is above 1.
struct Reading {
    std::string letters;
    std::uint64_t degree = 0;

    void addLetter(char letter) {
        if (letters.find(letter) == std::string::npos)
            letters.push_back(letter);
    }
    void add(const Reading& other) {
        for (const char letter : other.letters)
            addLetter(letter);
        degree = std::max(degree, other.degree);
    }
};

std::uint64_t cappedSum(std::uint64_t a, std::uint64_t b) {
    return std::min<std::uint64_t>(std::min<std::uint64_t>(a, 2) + std::min<std::uint64_t>(b, 2), 2);
}

// One term alone; a term of numerator 0 names nothing.
Reading readingOf(const Monomial& term) {
    Reading reading;
    if (term.coefficient.numerator == 0 || term.exponent == 0)
        return reading;
    reading.addLetter(term.variable);
    reading.degree = std::min<std::uint64_t>(term.exponent, 2);
    return reading;
}

Reading readingOf(const algebra::PolyEquation& equation) {
    Reading reading;
    for (const algebra::Polynomial* side : {&equation.LHS, &equation.RHS})
        for (const Monomial& term : side->terms)
            reading.add(readingOf(term));
    return reading;
}

// The top-level group of the side, each bracket read through the group it multiplies. Groups only name
// groups below their own, so one pass upwards reads each group once.
Reading readingOf(const algebra::Ext_polynomial& side) {
    std::vector<Reading> groups;
    groups.reserve(side.terms.size());
    for (const std::vector<algebra::Term>& group : side.terms) {
        Reading reading;
        for (const algebra::Term& term : group) {
            Reading product = readingOf(term.monomial);
            const auto [isBracket, index] = term.sub_exp;
            if (isBracket && term.monomial.coefficient.numerator != 0 && index < groups.size()) {
                const Reading& inner = groups[index];
                product.degree = cappedSum(product.degree, inner.degree);
                for (const char letter : inner.letters)
                    product.addLetter(letter);
            }
            reading.add(product);
        }
        groups.push_back(std::move(reading));
    }
    return groups.empty() ? Reading{} : groups.back();
}

std::optional<std::string> refusalOf(const Reading& reading) {
    if (reading.letters.size() > 1)
        return kPleaseCorrectMessage;
    if (reading.degree > 1)
        return kHigherDegreeMessage;
    return std::nullopt;
}

} // namespace

bool hasSecondLetter(const algebra::PolyEquation& equation) {
    return readingOf(equation).letters.size() > 1;
}

std::optional<std::string> linearRefusal(const algebra::PolyEquation& equation) {
    return refusalOf(readingOf(equation));
}

std::optional<std::string> linearRefusal(const algebra::Ext_polyEquation& equation) {
    Reading reading = readingOf(equation.LHS);
    reading.add(readingOf(equation.RHS));
    return refusalOf(reading);
}

} // namespace solvers
