#include "rational_expressions/Rational_Expression.h"
#include "rational_expressions/SideProducts.h"
#include "rational_expressions/SideShape.h"

namespace rational_expressions {

using algebra::Polynomial_XL;
using algebra::Term_XL;

namespace {

// A sum as a closing shows it: terms without factors, each defined and not 0, no two alike (one power
// of one letter, or two constants). The zero side is the one term 0 alone, allowed where zero is.
const char* sumFault(const Group& group, bool zeroAllowed) {
    if (group.empty())
        return "an empty sum";
    if (!side::isPlain(group))
        return "a sum holding a bracket or a product";
    if (group.size() == 1 && group.front().monomial.coefficient.numerator == 0)
        return zeroAllowed ? nullptr : "a bracket worth 0";
    for (const Term_XL& term : group) {
        const algebra::Rational& c = term.monomial.coefficient;
        if (c.denominator == 0)
            return "an undefined coefficient";
        if (c.numerator == 0)
            return "a term 0 in a sum";
    }
    return side::hasLikeTerms(group) ? "like terms not combined" : nullptr;
}

const char* sideFault(const Polynomial_XL& side, bool zeroAllowed) {
    if (side.terms.empty() || side.terms.back().empty())
        return "a side with nothing to show";
    const std::size_t root = side.terms.size() - 1;
    const Group& shown = side.terms[root];
    if (shown.size() > 1 || shown.front().factors.empty())
        return sumFault(shown, zeroAllowed);
    const Term_XL& product = shown.front();
    const algebra::Rational& c = product.monomial.coefficient;
    if (c.denominator == 0)
        return "an undefined coefficient";
    if (c.numerator == 0)
        return "a product worth 0";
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
    }
    return nullptr;
}

// The sign a side is read with: its product's coefficient, or its sum's first term.
bool leadsNegative(const Polynomial_XL& side) {
    return side.terms.back().front().monomial.coefficient.isNegative().value_or(false);
}

} // namespace

const char* Rational_Expression::simplestFormFault() const {
    if (const char* fault = sideFault(poly_N, true))
        return fault;
    if (const char* fault = sideFault(poly_D, false))
        return fault;
    if (poly_N.equalsConstant(0) && !poly_D.equalsConstant(1))
        return "a numerator 0 over a denominator";
    if (leadsNegative(poly_D))
        return "a denominator read with a minus sign";
    if (products::isInLowestTerms(*this) == false)
        return "not in lowest terms";
    return nullptr;
}

bool Rational_Expression::isInSimplestForm() const {
    return simplestFormFault() == nullptr;
}

} // namespace rational_expressions
