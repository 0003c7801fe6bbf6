#include "rational_expressions/Rational_Expression.h"
#include "rational_expressions/SideProducts.h"
#include "rational_expressions/SideShape.h"

namespace rational_expressions {

using algebra::Polynomial_XL;
using algebra::Rational;
using algebra::Term_XL;

namespace {

// A sum as a closing shows it: terms without factors, each defined, not 0 and in lowest terms, no two
// alike (one power of one letter, or two constants). The zero side is the one term 0 alone, allowed
// where zero is.
const char* sumFault(const Group& group, bool zeroAllowed) {
    if (group.empty())
        return "an empty sum";
    if (!side::isPlain(group))
        return "a sum holding a bracket or a product";
    if (group.size() == 1 && group.front().monomial.coefficient.numerator == 0) {
        if (!zeroAllowed)
            return "a bracket worth 0";
        return side::isReduced(group.front().monomial.coefficient) ? nullptr
                                                                   : "a coefficient not in lowest terms";
    }
    for (const Term_XL& term : group) {
        const Rational& c = term.monomial.coefficient;
        if (c.denominator == 0)
            return "an undefined coefficient";
        if (c.numerator == 0)
            return "a term 0 in a sum";
        if (!side::isReduced(c))
            return "a coefficient not in lowest terms";
    }
    return side::hasLikeTerms(group) ? "like terms not combined" : nullptr;
}

// The group a side draws as its root: the root, or what 1 times one bracket holds, as often as
// the root is such.
std::size_t shownRoot(const Polynomial_XL& side) {
    std::size_t root = side.terms.size() - 1;
    while (const std::optional<std::size_t> inner = side::drawnAsBracket(side, root))
        root = *inner;
    return root;
}

const char* sideFault(const Polynomial_XL& side, std::size_t root, bool zeroAllowed) {
    const Group& shown = side.terms[root];
    if (shown.empty())
        return "a side with nothing to show";
    if (shown.size() > 1 || shown.front().factors.empty())
        return sumFault(shown, zeroAllowed);
    const Term_XL& product = shown.front();
    const Rational& c = product.monomial.coefficient;
    if (c.denominator == 0)
        return "an undefined coefficient";
    if (c.numerator == 0)
        return "a product worth 0";
    if (!side::isReduced(c))
        return "a coefficient not in lowest terms";
    bool wholeBrackets = true;
    // Brackets hold whole numbers: a fraction in a bracket is a number a learner takes out first, as
    // −3(−x/3 + 6) is x − 18.
    for (const algebra::Factor& factor : product.factors) {
        if (factor.pointer >= root)
            return "a factor pointing nowhere it can be drawn";
        if (factor.exponent == 0)
            return "a bracket to the power 0";
        const Group& bracket = side.terms[static_cast<std::size_t>(factor.pointer)];
        if (bracket.size() < 2)
            return bracket.size() == 1 && !bracket.front().factors.empty() ? "a bracket inside a bracket"
                                                                           : "a bracket of one term";
        if (const char* fault = sumFault(bracket, false))
            return fault;
        for (const Term_XL& term : bracket)
            wholeBrackets = wholeBrackets && term.monomial.coefficient.denominator == 1;
    }
    if (!wholeBrackets)
        return "a fraction inside a bracket";
    // No learner writes a half before brackets that hold whole numbers: the number they share with
    // it is taken out.
    if (c.denominator != 1)
        return "a fraction before brackets";
    return nullptr;
}

// The number 1 as one term, however it is written.
bool isOne(const Group& group) {
    if (group.size() != 1 || !group.front().factors.empty() || group.front().monomial.exponent != 0)
        return false;
    const Rational& c = group.front().monomial.coefficient;
    return c.numerator != 0 && c.numerator == c.denominator;
}

} // namespace

const char* Rational_Expression::simplestFormFault() const {
    for (const Polynomial_XL* side : {&poly_N, &poly_D}) {
        if (side->terms.empty() || side->terms.back().empty())
            return "a side with nothing to show";
    }
    const std::size_t above = shownRoot(poly_N);
    if (const char* fault = sideFault(poly_N, above, true))
        return fault;
    // A denominator that is the constant 1 is not drawn at all: there is nothing of it to read.
    if (!poly_D.equalsConstant(1)) {
        const std::size_t below = shownRoot(poly_D);
        if (const char* fault = sideFault(poly_D, below, false))
            return fault;
        const Group& shownBelow = poly_D.terms[below];
        if (isOne(shownBelow))
            return "a denominator 1 drawn";
        const Group& shownAbove = poly_N.terms[above];
        if (shownAbove.size() == 1 && shownAbove.front().factors.empty() &&
            shownAbove.front().monomial.coefficient.numerator == 0)
            return "a numerator 0 over a denominator";
        // The sign the denominator is read with: its product's coefficient, or its sum's first term.
        if (shownBelow.front().monomial.coefficient.isNegative().value_or(false))
            return "a denominator read with a minus sign";
    }
    if (products::isInLowestTerms(*this) == false)
        return "not in lowest terms";
    return nullptr;
}

bool Rational_Expression::isInSimplestForm() const {
    return simplestFormFault() == nullptr;
}

} // namespace rational_expressions
