/*
 * Implements the guards: shape and range checks that decide whether a step writer runs, and the
 * fixed answers given otherwise (too large, malformed, refusal, method message). tooLargeSolution
 * draws the problem only when isWellFormed accepts it, filling empty groups first. If even drawing
 * overflows, it falls back to the bare message.
 */
#include "model/Guards.h"

#include "model/StepLines.h"

#include <algorithm>
#include <vector>

namespace model {

using algebra::Polynomial_XL;

bool isWellFormed(const Polynomial_XL& polynomial) {
    // depth[g]: how many brackets deep group g is drawn; every factor points at an earlier group, so
    // one pass in order finds it.
    std::vector<std::size_t> depth(polynomial.terms.size(), 0);
    for (std::size_t group = 0; group < polynomial.terms.size(); ++group) {
        for (const auto& term : polynomial.terms[group]) {
            for (const auto& factor : term.factors) {
                // A factor pointing at its own group or a later one is rejected. This also
                // guarantees that depth[factor.pointer] has already been computed.
                if (factor.pointer >= group)
                    return false;
                // Worked example: group 0 has no factors (depth 0), group 1 has a factor at 0
                // (depth 1), and group 2 has a factor at 1 (depth 2).
                depth[group] = std::max(depth[group], depth[factor.pointer] + 1);
            }
        }
        if (depth[group] > kDeepestBrackets)
            return false;
    }
    return true;
}

Polynomial_XL withEveryGroupFilled(const Polynomial_XL& polynomial) {
    // The zero term has coefficient 0/1, exponent 0, variable 'x' and no factors.
    const algebra::Term_XL zero(algebra::Monomial(algebra::Rational(0, 1), 0, 'x'), {});
    if (polynomial.terms.empty())
        return algebra::singleGroup({zero});
    Polynomial_XL filled = polynomial;
    for (auto& group : filled.terms) {
        if (group.empty())
            group.push_back(zero);
    }
    return filled;
}

bool isPlainTerm(const algebra::Term_XL& term) {
    const auto& coefficient = term.monomial.coefficient;
    return term.factors.empty() && coefficient.denominator == 1 && coefficient.numerator != 0;
}

bool isWithinRange(std::int64_t coefficient) {
    return coefficient >= -kLargestCoefficient && coefficient <= kLargestCoefficient;
}

bool hasPlainShape(const Polynomial_XL& polynomial, std::initializer_list<std::uint64_t> exponents) {
    if (polynomial.terms.size() != 1)
        return false;
    const auto& group = polynomial.terms[0];
    if (group.size() != exponents.size())
        return false;
    std::vector<std::uint64_t> seen;
    for (const auto& term : group) {
        if (!isPlainTerm(term))
            return false;
        seen.push_back(term.monomial.exponent);
    }
    std::vector<std::uint64_t> wanted(exponents);
    // Both lists are sorted so that neither term order nor exponent order matters. Repeated
    // exponents must match in number, so {1, 1} needs two x terms.
    std::sort(seen.begin(), seen.end());
    std::sort(wanted.begin(), wanted.end());
    return seen == wanted;
}

bool isWithinRange(const Polynomial_XL& polynomial) {
    // With no group there is no coefficient that could exceed the limit.
    if (polynomial.terms.empty())
        return true;
    return std::all_of(
        polynomial.terms[0].begin(), polynomial.terms[0].end(),
        [](const algebra::Term_XL& term) { return isWithinRange(term.monomial.coefficient.numerator); });
}

display::StepData tooLargeSolution(const Polynomial_XL& p) {
    StepItems problem;
    // Drawing can overflow too; any partial line is then dropped, and the bare message is used.
    try {
        if (isWellFormed(p))
            problem.push_back(polynomialLine(withEveryGroupFilled(p)));
    } catch (const algebra::OverflowError&) {
        problem.clear();
    }
    if (problem.empty())
        return {{{messageItem(kTooLargeText)}}, {{"😯"}}, {"NA"}};
    return refusalSolution(std::move(problem), kTooLargeText);
}

display::StepData refusalSolution(StepItems problem, const std::string& message) {
    // refusal is a copy, so that problem can still be moved into the first step.
    StepItems refusal = problem;
    appendBlankItems(refusal, 2);
    refusal.push_back(messageItem(message));
    // Three steps: the problem (🤔), the refusal as the dead end (😯), and the refusal again as the
    // answer (😎).
    return {{std::move(problem), refusal, refusal}, {{"🤔"}, {"😯"}, {"😎"}}, {"NA"}};
}

display::StepData malformedSolution() {
    return {{{messageItem(kMalformedText)}}, {{"😯"}}, {"NA"}};
}

MethodSteps methodMessage(const std::string& text) {
    return {{{messageItem(text)}}, {{"😯"}}};
}

} // namespace model
