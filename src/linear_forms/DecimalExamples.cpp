// Level 1 of the extended examples: an x-term and a constant on each side, with decimal coefficients,
// mostly of one decimal place.

#include "algebra/RandomSource.h"
#include "display/ItemText.h"
#include "linear_forms/ExtendedExamples.h"
#include "linear_forms/LinearExampleExtended.h"

#include <array>
#include <cstdlib>

namespace linear_forms {

namespace {

// A coefficient held as the fraction numerator/denominator; with the default denominator, a
// numerator of 23 stands for 2.3.
struct Decimal {
    std::int64_t numerator = 0;
    std::int64_t denominator = 10;

    // True when the value is 1 or -1, e.g. -10/10 or 1/1, so the digit can be left off an x-term.
    bool isOneInSize() const { return std::llabs(numerator) == denominator; }
    // "%.6g" of the value, in the C locale.
    std::string text() const {
        return display::decimalStyleText(static_cast<double>(numerator) / static_cast<double>(denominator),
                                         6);
    }
    // Writes the absolute value, so that the sign can be carried by the operator before the term
    // instead.
    std::string magnitudeText() const { return Decimal{std::llabs(numerator), denominator}.text(); }
    std::string operatorText() const { return numerator < 0 ? kMinusOperator : " + "; }
};

std::string leadingX(const Decimal& k) {
    if (k.isOneInSize())
        return k.numerator < 0 ? "-x" : "x";
    return k.text() + "x";
}

std::string followingConstant(const Decimal& k) {
    return k.operatorText() + k.magnitudeText();
}

// An x-term after another term: -10/10 gives " − x" and -25/10 gives " − 2.5x".
std::string followingX(const Decimal& k) {
    return k.operatorText() + (k.isOneInSize() ? "" : k.magnitudeText()) + "x";
}

// One time in four, the denominator at a random one of the four coefficients becomes `denominator`.
void maybeChangeDenominator(std::array<Decimal, 4>& coefficients, std::int64_t denominator) {
    algebra::RandomSource& random = algebra::randomSource();
    if (!random.uniformBool() || !random.uniformBool())
        return;
    // The positions 1, 3, 5, 7 of the denominators in the list of eight numbers.
    static constexpr std::array<std::int64_t, 4> positions{1, 3, 5, 7};
    const std::int64_t position = positions[static_cast<std::size_t>(random.uniformInt(0, 3))];
    // Halving a denominator's position gives its coefficient's index: position 5 picks k[2], the
    // first coefficient of the right side.
    coefficients[static_cast<std::size_t>(position / 2)].denominator = denominator;
}

} // namespace

PlainExample decimalExample(const std::string& relation) {
    std::array<Decimal, 4> k;
    for (Decimal& coefficient : k)
        coefficient.numerator = randomDecimalNumerator();
    // Called with 1 and then with 100, so when both picks land on the same coefficient its
    // denominator ends as 100.
    maybeChangeDenominator(k, 1);
    maybeChangeDenominator(k, 100);

    std::vector<std::string> flat;
    // Each coefficient adds its numerator and denominator texts, "RHS:" comes before the right
    // side's pairs and the template comes last: 23/10, -5/10, 7/1, 4/100 give
    // "23","10","-5","10","RHS:","7","1","4","100".
    for (std::size_t i = 0; i < k.size(); ++i) {
        if (i == 2)
            flat.emplace_back("RHS:");
        flat.push_back(std::to_string(k[i].numerator));
        flat.push_back(std::to_string(k[i].denominator));
    }
    static const std::array<std::string, 4> templates{" ax + b ? cx + d !", " ax + b ? c + dx !",
                                                      " a + bx ? cx + d !", " a + bx ? c + dx !"};
    const std::int64_t variant = algebra::randomSource().uniformInt(0, 3);
    flat.push_back(templates[static_cast<std::size_t>(variant)]);

    // Variants 2 and 3 put the left constant first, and variants 1 and 3 put the right constant
    // first; variant 2 is " a + bx ? cx + d !".
    const bool leftConstantFirst = variant >= 2;
    const bool rightConstantFirst = variant == 1 || variant == 3;
    // The first coefficient of a side opens it with its own sign; only the second term gets an
    // operator.
    const auto side = [](bool constantFirst, const Decimal& first, const Decimal& second) {
        return constantFirst ? first.text() + followingX(second)
                             : leadingX(first) + followingConstant(second);
    };
    return {joinSides(side(leftConstantFirst, k[0], k[1]), relation, side(rightConstantFirst, k[2], k[3])),
            std::move(flat)};
}

} // namespace linear_forms
