/*
 * Builds the three equations of moving one constant across. The sides are first made black, and
 * each side is checked for a linear term and a constant. The chosen constant is negated once into
 * a marked and a plain copy, and one lambda places that copy on both sides according to the
 * technique. Nothing is kept between calls.
 */
#include "solvers/linear/TransposingConstants.h"

#include "algebra/Checked.h"
#include "solvers/EquationOperations.h"
#include "solvers/MonomialPredicates.h"
#include "solvers/TermRules.h"

#include <algorithm>

namespace solvers {

using algebra::Color;
using algebra::Monomial;
using algebra::PolyEquation;
using algebra::Polynomial;

namespace {

// Works on a copy, and a position equal to the size appends.
Polynomial insertedAt(Polynomial polynomial, std::size_t position, const Monomial& term) {
    polynomial.terms.insert(polynomial.terms.begin() + static_cast<std::ptrdiff_t>(position), term);
    return polynomial;
}

// The side's first constant followed by term, or term at the end when the side has none.
Polynomial insertedAfterConstant(const Polynomial& side, const Monomial& term) {
    const std::size_t c = constantTermPosition(side);
    return insertedAt(side, c < side.terms.size() ? c + 1 : c, term);
}

} // namespace

ConstantTransposition transposingConstants(algebra::Technique technique, bool highlight,
                                           const PolyEquation& equation) {
    const PolyEquation e = colouringCoefficients(equation);
    const bool leftVariable = std::ranges::any_of(e.LHS.terms, isLinearTerm);
    const bool rightVariable = std::ranges::any_of(e.RHS.terms, isLinearTerm);
    const std::size_t leftConstant = constantTermPosition(e.LHS);
    const std::size_t rightConstant = constantTermPosition(e.RHS);
    const bool due = (leftVariable && leftConstant < e.LHS.terms.size()) ||
                     (rightVariable && rightConstant < e.RHS.terms.size());
    // Both sides holding a variable term outweighs due, so 2x + 3 = x returns didMove false.
    if (!due || (leftVariable && rightVariable))
        return {e, e, e, false};

    const bool variableOnLeft = leftVariable;
    const Polynomial& variableSide = variableOnLeft ? e.LHS : e.RHS;
    const Polynomial& constantSide = variableOnLeft ? e.RHS : e.LHS;
    // c is in range: with only one variable side, due holds only if that side has a constant.
    const std::size_t c = variableOnLeft ? leftConstant : rightConstant;
    const Color mark = highlight ? Color::red : Color::black;

    Polynomial markedSide = variableSide;
    markedSide.terms[c].coefficient = markedSide.terms[c].coefficient.coloured(mark);
    Monomial plain = variableSide.terms[c];
    plain.coefficient.numerator = algebra::checkedNeg(plain.coefficient.numerator);
    Monomial m = plain;
    m.coefficient = m.coefficient.coloured(mark);

    // Example, 2x + 3 = 7: transpose gives 2x = 7 + (−3), and balance gives 2x + 3 + (−3) = 7 +
    // (−3). The variable term stays, so erasing never empties the side.
    const auto movedSides = [&](const Monomial& added) {
        Polynomial newVariableSide = variableSide;
        if (technique == algebra::Technique::transpose)
            newVariableSide.terms.erase(newVariableSide.terms.begin() + static_cast<std::ptrdiff_t>(c));
        else
            newVariableSide = insertedAt(newVariableSide, c + 1, added);
        Polynomial newConstantSide = insertedAfterConstant(constantSide, added);
        return variableOnLeft ? PolyEquation(newVariableSide, newConstantSide, e.relation)
                              : PolyEquation(newConstantSide, newVariableSide, e.relation);
    };
    const PolyEquation marked = variableOnLeft ? PolyEquation(markedSide, e.RHS, e.relation)
                                               : PolyEquation(e.LHS, markedSide, e.relation);
    // The two moved equations differ only in the colour of the added coefficients.
    return {marked, movedSides(m), movedSides(plain), true};
}

} // namespace solvers
