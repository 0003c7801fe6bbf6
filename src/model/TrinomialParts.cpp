/*
 * Checks and reads the numbers the trinomial methods work from, and writes the lines they share.
 * isMethodTrinomial and hasTwoBrackets check the shapes that trinomialCoefficients and brackets
 * then index without bounds checks, so a check must pass before the matching read. smallDivisors
 * feeds the factor-pair table. tabulateStep puts the sign summary, the table from productSumTable,
 * and the product and sum lines into one step.
 */
#include "model/TrinomialParts.h"

#include "model/Guards.h"

#include "algebra/Checked.h"
#include "algebra/Integers.h"

namespace model {

using algebra::checkedMul;
using algebra::Polynomial_XL;

namespace {

bool isPlainIntegerTerm(const algebra::Term_XL& term) {
    return isPlainTerm(term) && isWithinRange(term.monomial.coefficient.numerator);
}

} // namespace

bool isMethodTrinomial(const Polynomial_XL& trinomial) {
    if (trinomial.terms.size() != 1 || trinomial.terms[0].size() != 3)
        return false;
    const auto& group = trinomial.terms[0];
    for (std::size_t i = 0; i < 3; ++i) {
        // Matching exponents against 2 − i requires exactly the order x², x, constant, so the same
        // terms in another order are rejected.
        if (!isPlainIntegerTerm(group[i]) || group[i].monomial.exponent != 2 - i)
            return false;
    }
    return group[0].monomial.coefficient.numerator > 0;
}

bool hasTwoBrackets(const Polynomial_XL& factorised) {
    // Only the first two terms of the first two groups are checked; further groups, and terms past
    // the second, are not looked at.
    if (factorised.terms.size() < 2)
        return false;
    for (std::size_t g = 0; g < 2; ++g) {
        const auto& group = factorised.terms[g];
        if (group.size() < 2 || !isPlainIntegerTerm(group[0]) || !isPlainIntegerTerm(group[1]))
            return false;
    }
    return true;
}

std::vector<std::int64_t> smallDivisors(std::int64_t n) {
    const std::int64_t magnitude = algebra::checkedAbs(n);
    std::vector<std::int64_t> found;
    // An absent root becomes 0, so the loop never runs and the list is empty, as for n = 0.
    // Example: n = −12 gives magnitude 12, root 3 and divisors 1, 2, 3, which stand for the pairs
    // (1, 12), (2, 6) and (3, 4).
    const std::int64_t root = algebra::floorSquareRoot(magnitude).value_or(0);
    for (std::int64_t i = 1; i <= root; ++i) {
        if (magnitude % i == 0)
            found.push_back(i);
    }
    return found;
}

TrinomialCoefficients trinomialCoefficients(const Polynomial_XL& trinomial) {
    // Reads terms 0 to 2 of group 0 unchecked, so the input must already have the shape
    // isMethodTrinomial accepts. a, b and c keep only the numerators.
    const auto& group = trinomial.terms[0];
    TrinomialCoefficients t;
    t.aValue = group[0].monomial.coefficient;
    t.bValue = group[1].monomial.coefficient;
    t.cValue = group[2].monomial.coefficient;
    t.a = t.aValue.numerator;
    t.b = t.bValue.numerator;
    t.c = t.cValue.numerator;
    return t;
}

Brackets brackets(const Polynomial_XL& factorised) {
    // Expects the shape hasTwoBrackets accepts: p and q come from the first bracket, r and s from
    // the second.
    const auto& first = factorised.terms[0];
    const auto& second = factorised.terms[1];
    return {first[0].monomial.coefficient.numerator, first[1].monomial.coefficient.numerator,
            second[0].monomial.coefficient.numerator, second[1].monomial.coefficient.numerator};
}

DisplayItem trinomialLine(const TrinomialCoefficients& t, const algebra::QuadraticColors& colors) {
    return polynomialLine(
        algebra::makeQuadratic(t.aValue, t.bValue, t.cValue, algebra::TermOrder::descending, colors));
}

StepItems signReasoningLines(std::int64_t b, std::int64_t c) {
    StepItems lines;
    lines.push_back(joinedLine(messageItem(signWord(c), Color::blue), messageItem(" of "),
                               messageItem("(" + termText(c) + ")", Color::blue),
                               messageItem(c < 0 ? " means opposite signs" : " means same signs")));
    // With c < 0 the two integers have opposite signs, so the sign of b decides which one lies
    // further from zero, and a third line finishes that sentence.
    const std::string verdict = c < 0   ? " means the one further"
                                : b < 0 ? " means both negative"
                                        : " means both positive";
    lines.push_back(joinedLine(messageItem(signWord(b), Color::brown), messageItem(" of "),
                               messageItem("(" + termText(b) + ")", Color::brown), messageItem(verdict)));
    if (c < 0)
        lines.push_back(messageItem(std::string("from zero is ") + (b < 0 ? "negative" : "positive")));
    return lines;
}

StepItems productAndSumLines(std::int64_t m, std::int64_t n, std::int64_t product, std::int64_t b) {
    return stepLines(
        messageItem("(" + decimalText(m) + ")(" + decimalText(n) + ") = " + decimalText(product)),
        messageItem("(" + decimalText(m) + ") + (" + decimalText(n) + ") = " + decimalText(b)));
}

StepItems tabulateStep(const Zavontile_Quadratic_Model& model, const TrinomialCoefficients& t, std::int64_t m,
                       std::int64_t n) {
    // The heading shows a·c with its sign, while the table is built from its magnitude.
    const std::int64_t product = checkedMul(t.a, t.c);
    StepItems step =
        stepLines(messageItem("two integers with :"),
                  messageItem("product (" + decimalText(product) + "), sum (" + decimalText(t.b) + ")"));
    appendBlankItems(step, 3);
    step.push_back(messageItem(t.c < 0 ? "opposite signs" : "same signs"));
    if (t.c < 0) {
        step.push_back(
            messageItem(std::string("one further from zero is ") + (t.b < 0 ? "negative" : "positive")));
    } else {
        step.push_back(messageItem(t.b < 0 ? "both negative" : "both positive"));
    }
    appendBlankItems(step, 2);
    // Example: a = 1, b = −5, c = −6 gives "product (−6), sum (−5)", then "opposite signs" and
    // "one further from zero is negative", then the table, then the lines (m)(n) and (m) + (n).
    step.push_back(model.productSumTable(t.a, t.b, t.c, m));
    appendBlankItems(step, 3);
    append(step, productAndSumLines(m, n, product, t.b));
    return step;
}

} // namespace model
