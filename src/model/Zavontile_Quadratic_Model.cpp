/*
 * Holds the problem and routes it to one step writer. detailedSolution first rejects a malformed
 * polynomial. It then fills empty groups and drops zero terms, and picks a writer by degree, and
 * for degrees 1 and 2 also by category. Each writer's work runs inside guarded. trivialSolution
 * and higherDegreeSolution write the simplest answers: the polynomial repeated, or a refusal.
 */
#include "model/Zavontile_Quadratic_Model.h"

#include "model/Guards.h"
#include "model/StepLines.h"

namespace model {

using algebra::Polynomial_XL;
using display::StepData;

Zavontile_Quadratic_Model::Zavontile_Quadratic_Model()
    : polynomial({{algebra::Term_XL(
          algebra::Monomial(algebra::Rational(0, 1), 0, algebra::rawValue(algebra::Var::x)), {})}}),
      method("grid or box"), style(algebra::Style::fraction) {}

StepData Zavontile_Quadratic_Model::detailedSolution() const {
    if (!isWellFormed(polynomial))
        return malformedSolution();
    return guarded(polynomial, [&] {
        const Polynomial_XL p = withEveryGroupFilled(polynomial).droppingZeroTerms(true);
        const auto degree = p.degree();
        // A missing degree, or degree 0, gets the trivial answer.
        if (!degree || *degree == 0)
            return trivialSolution(p);
        if (*degree == 1) {
            if (p.linearCategory() == algebra::Linear_Category::monomial)
                return trivialSolution(p);
            return linearCommonFactorSolution(p);
        }
        if (*degree == 2) {
            // A missing category is treated as a trinomial. trinomialSolution checks the plain x²,
            // x, constant shape itself and falls back to the trivial answer when the shape is
            // absent.
            switch (p.quadraticCategory().value_or(algebra::Quadratic_Category::trinomial)) {
            case algebra::Quadratic_Category::monomial_a:
                return trivialSolution(p);
            case algebra::Quadratic_Category::binomial_ab:
                return binomialABSolution(p);
            case algebra::Quadratic_Category::binomial_ac:
                return binomialACSolution(p);
            case algebra::Quadratic_Category::trinomial:
                return trinomialSolution(p);
            }
        }
        return higherDegreeSolution(p);
    });
}

StepData Zavontile_Quadratic_Model::trivialSolution(const Polynomial_XL& p) const {
    if (!isWellFormed(p))
        return malformedSolution();
    return guarded(p, [&] {
        const StepItems line = stepLines(polynomialLine(withEveryGroupFilled(p)));
        // The same line is shown in three steps, titled 🤔, 😯 and 😎, with the single parameter
        // "NA".
        return StepData{{line, line, line}, {{"🤔"}, {"😯"}, {"😎"}}, {"NA"}};
    });
}

StepData Zavontile_Quadratic_Model::higherDegreeSolution(const Polynomial_XL& p) const {
    if (!isWellFormed(p))
        return malformedSolution();
    return guarded(p, [&] {
        return refusalSolution(stepLines(polynomialLine(withEveryGroupFilled(p))),
                               "higher degree polynomial");
    });
}

} // namespace model
