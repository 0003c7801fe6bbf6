/*
 * Plans the step that gathers the variable terms. The entry point finds the first linear term on
 * each side and hands two cases to helpers: both sides holding one, or only the right. Each helper
 * picks a source and a target side, negates the moved term once, and lays out the forms to
 * display, ending in a black form with like terms combined. The Side views hold references into
 * the given equation, so they live only within the call that made them.
 */
#include "solvers/linear/TranspositionAdvice.h"

#include "algebra/Checked.h"
#include "algebra/RandomSource.h"
#include "solvers/Defined.h"
#include "solvers/EquationOperations.h"
#include "solvers/MonomialPredicates.h"
#include "solvers/PolynomialOperations.h"
#include "solvers/TermRules.h"

#include <algorithm>

namespace solvers {

using algebra::Color;
using algebra::Monomial;
using algebra::PolyEquation;
using algebra::Polynomial;
using algebra::Technique;

namespace {

std::string standardAdvice(const std::string& v) {
    return "\nconsider taking " + v + "-terms\nto the right hand side\nto get (positive)" + v +
           "\n\nor exchange sides";
}

std::string exchangeAdvice(const std::string& v) {
    return "\nexchanging sides first as\nan alternative to taking\n" + v + "-terms to the right\nhand side";
}

std::string smartAdvice(const std::string& v) {
    return "\ntaking " + v + "-terms to the\nright hand side to get a\n(positive)" + v +
           "\n\nconsider exchanging sides";
}

std::string leftHandAdvice(const std::string& v) {
    return "\ntaking " + v + "-term to the\nleft hand side to get a\n(positive)" + v;
}

// variableTerm and withMarked are valid only when hasVariable is true, which every caller ensures
// before using them.
struct Side {
    const Polynomial& terms;
    std::size_t variable; // position of the first term of exponent 1, or the size
    bool hasVariable() const { return variable < terms.terms.size(); }
    bool hasConstant() const { return std::ranges::any_of(terms.terms, isConstantTerm); }
    const Monomial& variableTerm() const { return terms.terms[variable]; }
};

Side sideOf(const Polynomial& polynomial) {
    return Side{polynomial, linearTermPosition(polynomial)};
}

Monomial marked(Monomial term, bool highlight) {
    return highlight ? term.recoloured(Color::red) : term;
}

Polynomial withMarked(const Side& side, bool highlight) {
    Polynomial result = side.terms;
    result.terms[side.variable] = marked(result.terms[side.variable], highlight);
    return result;
}

Polynomial withInsertedAfter(const Polynomial& polynomial, std::size_t position, const Monomial& term) {
    Polynomial result = polynomial;
    result.terms.insert(result.terms.begin() + static_cast<std::ptrdiff_t>(position) + 1, term);
    return result;
}

Polynomial withoutTermAt(const Polynomial& polynomial, std::size_t position) {
    Polynomial result = polynomial;
    result.terms.erase(result.terms.begin() + static_cast<std::ptrdiff_t>(position));
    // A side emptied by the removal becomes the zero polynomial. For example, x = 2x moves 2x to
    // the left and leaves 0 on the right.
    return result.terms.empty() ? zeroPolynomial() : result;
}

// The last form: black, like terms combined (whether anything merged is not asked).
PolyEquation settled(const PolyEquation& form) {
    return combiningLikeTerms(colouringCoefficients(form), false).first;
}

TranspositionAdvice bothSidesVariable(Technique technique, bool highlight, algebra::Method method,
                                      const PolyEquation& equation, const std::string& v) {
    const Side left = sideOf(equation.LHS);
    const Side right = sideOf(equation.RHS);
    // An undefined difference throws with the given description. When d ≥ 0, the terms gather on
    // the left by default.
    const algebra::Rational difference =
        definedOrThrow(left.variableTerm().coefficient.subtracting(right.variableTerm().coefficient),
                       "the difference of the variable coefficients");
    const bool negative = definedOrThrow(difference.isNegative(), "the sign of that difference");

    bool collectLeft = !negative;
    bool exchange = false;
    std::string advice;
    // Example, 2x + 1 = 5x + 4 gives d = −3. The standard method still gathers on the left and
    // gives its advice. The smart method gathers on the right, exchanging the sides first when the
    // draw is 1.
    if (left.hasConstant() && right.hasConstant()) {
        if (negative && method == algebra::Method::standard) {
            advice = standardAdvice(v);
            collectLeft = true;
        } else if (negative) {
            exchange = algebra::randomSource().uniformInt(1, 5) == 1;
            advice = exchange ? exchangeAdvice(v) : smartAdvice(v);
        }
    } else {
        // Here the sign no longer matters: 3x + 2 = x gathers on the right, and x = 3x, with no
        // constants, gathers on the left.
        collectLeft = !left.hasConstant();
    }

    const Side& target = collectLeft ? left : right;
    const Side& source = collectLeft ? right : left;
    const Polynomial shownSource = withMarked(source, highlight);
    Monomial negatedTerm = source.variableTerm();
    negatedTerm.coefficient.numerator = algebra::checkedNeg(negatedTerm.coefficient.numerator);
    negatedTerm = marked(negatedTerm, highlight);
    // With balance the source keeps its term and gains the negation right after it; with transpose
    // the term is removed. The target always gains the negation after its own variable term.
    const Polynomial newSource = technique == Technique::balance
                                     ? withInsertedAfter(source.terms, source.variable, negatedTerm)
                                     : withoutTermAt(source.terms, source.variable);
    const Polynomial newTarget = withInsertedAfter(target.terms, target.variable, negatedTerm);

    const algebra::Relation relation = equation.relation;
    // exchange is set only on the smart branch, where collectLeft is false, so the target here is
    // the right side.
    if (exchange) {
        // The target is the right side: it is brought to the left before the move.
        const algebra::Relation flipped = algebra::flipped(relation);
        // The relation turns red only when flipping changes it, so an equal sign is never red.
        const Color exchangeColour =
            highlight && relation != algebra::Relation::equal_to ? Color::red : Color::black;
        const PolyEquation moved(newTarget, newSource, flipped);
        // There are four forms: the original, the exchanged sides with the marked left side now on
        // the right, the moved form and the settled form.
        return {{equation, PolyEquation(equation.RHS, shownSource, flipped, exchangeColour), moved,
                 settled(moved)},
                advice};
    }
    const PolyEquation shown = collectLeft ? PolyEquation(equation.LHS, shownSource, relation)
                                           : PolyEquation(shownSource, equation.RHS, relation);
    const PolyEquation moved = collectLeft ? PolyEquation(newTarget, newSource, relation)
                                           : PolyEquation(newSource, newTarget, relation);
    return {{shown, moved, settled(moved)}, advice};
}

std::optional<TranspositionAdvice> rightSideVariable(Technique technique, bool highlight,
                                                     algebra::Method method, const PolyEquation& equation,
                                                     const std::string& v) {
    const Side right = sideOf(equation.RHS);
    const algebra::Rational& b = right.variableTerm().coefficient;
    // Only the first left term is read, so an empty left side or a leading 0 counts as zero.
    const bool leftIsZero =
        equation.LHS.terms.empty() || equation.LHS.terms.front().coefficient.numerator == 0;
    // Example, 0 = −2x + 6 moves under either method: with transpose the forms are the marked
    // equation and then 2x = 6. For 5 = −2x + 6 only the smart method moves, giving 2x + 5 = 6
    // with leftHandAdvice.
    if (!right.hasConstant() || b.numerator >= 0 || (method != algebra::Method::smart && !leftIsZero))
        return std::nullopt;

    const Color mark = highlight ? Color::red : Color::black;
    const Monomial m(algebra::Rational(algebra::checkedNeg(b.numerator), b.denominator, mark), 1, v.front(),
                     mark);
    Polynomial newLeft({m});
    // A zero left side is replaced by the moved term, not kept as 0 + 2x.
    if (!leftIsZero)
        newLeft.terms.insert(newLeft.terms.end(), equation.LHS.terms.begin(), equation.LHS.terms.end());
    const Polynomial rightPlus = withInsertedAfter(equation.RHS, right.variable, m);
    const Polynomial shownRight = withMarked(right, highlight);
    const Polynomial rightLess = withoutTermAt(shownRight, right.variable);
    const std::string advice = leftIsZero ? "" : leftHandAdvice(v);

    const algebra::Relation relation = equation.relation;
    const PolyEquation shown(equation.LHS, shownRight, relation);
    // Transpose gives two forms. Balance first shows −2x + 2x on the right and ends with the black
    // form.
    if (technique == Technique::transpose)
        return TranspositionAdvice{{shown, PolyEquation(newLeft, rightLess, relation)}, advice};
    return TranspositionAdvice{{shown, PolyEquation(newLeft, rightPlus, relation),
                                colouringCoefficients(PolyEquation(newLeft, rightLess, relation))},
                               advice};
}

} // namespace

std::optional<TranspositionAdvice> transpositionAdvice(Technique technique, bool highlight,
                                                       algebra::Method method, const PolyEquation& equation) {
    const Side left = sideOf(equation.LHS);
    const Side right = sideOf(equation.RHS);
    // The letter comes from the first linear term, left side first. x is only a fallback when
    // neither side has one, and that case returns nothing.
    const char letter = left.hasVariable()    ? left.variableTerm().variable
                        : right.hasVariable() ? right.variableTerm().variable
                                              : algebra::rawValue(algebra::Var::x);
    const std::string v(1, letter);
    if (left.hasVariable() && right.hasVariable())
        return bothSidesVariable(technique, highlight, method, equation, v);
    if (right.hasVariable())
        return rightSideVariable(technique, highlight, method, equation, v);
    return std::nullopt;
}

} // namespace solvers
