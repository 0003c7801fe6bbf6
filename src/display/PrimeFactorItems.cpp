/*
 * Builds display items for prime factorisations. Each factor becomes an integer item, or a "^"
 * join of prime and exponent, and colouredFactorsItem folds the factor items left to right into
 * black "∙" joins. The two primeFactorsItem overloads only pick a colour for each (prime,
 * exponent) pair and pass the list to colouredFactorsItem.
 */
#include "display/PrimeFactorItems.h"

#include "display/ItemBuilders.h"

#include <optional>
#include <utility>

namespace display {

namespace {

DisplayItem factorItem(const algebra::ColouredFactor& factor) {
    const auto& [pair, color] = factor;
    const auto& [prime, exponent] = pair;
    if (exponent == 1) {
        return integerItem(prime, color, defaultItemTag);
    }
    return joinItems("^", integerItem(prime, color, defaultItemTag),
                     integerItem(exponent, color, defaultItemTag), color, defaultItemTag);
}

} // namespace

DisplayItem colouredFactorsItem(const std::vector<algebra::ColouredFactor>& factors) {
    std::optional<DisplayItem> result;
    for (const algebra::ColouredFactor& factor : factors) {
        DisplayItem item = factorItem(factor);
        // This is a left fold: factors a, b, c give join(join(a, b), c), so the first factor sits
        // deepest on the left.
        result = result ? joinItems("∙", std::move(*result), std::move(item), algebra::Color::black,
                                    defaultItemTag)
                        : std::move(item);
    }
    return result ? std::move(*result) : messageItem("");
}

DisplayItem primeFactorsItem(const algebra::PrimeFactorisation& factors, algebra::Color color) {
    std::vector<algebra::ColouredFactor> coloured;
    for (const auto& pair : factors) {
        coloured.push_back({pair, color});
    }
    return colouredFactorsItem(coloured);
}

DisplayItem primeFactorsItem(const algebra::PrimeFactorisation& factors, algebra::Color alternating,
                             algebra::Color with) {
    const algebra::Color c1 = alternating;
    const algebra::Color c2 = with;
    std::vector<algebra::ColouredFactor> coloured;
    algebra::Color running = c2;
    for (const auto& pair : factors) {
        // running starts at the second colour, so the first pass flips it to the first and the
        // factors get c1, c2, c1 and so on. When both colours are equal, every factor takes that
        // colour.
        running = running == c1 ? c2 : c1;
        coloured.push_back({pair, running});
    }
    return colouredFactorsItem(coloured);
}

} // namespace display
