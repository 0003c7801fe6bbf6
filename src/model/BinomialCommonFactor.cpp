/*
 * Writes the step-by-step solutions for taking a common factor out of ax + b and ax² + bx.
 * commonFactorChains works out, from the descending and ascending orders of p, which chains of
 * equal forms to show. commonFactorSteps turns those chains into a thinking step, one or two
 * common-factor steps and an answer step. Each public writer checks the shape first and gives
 * trivialSolution outside it. Each then runs inside guarded, so overflow or an algebra error
 * becomes a fixed answer instead of an exception.
 */
#include "model/Guards.h"
#include "model/StepLines.h"
#include "model/Zavontile_Quadratic_Model.h"

namespace model {

using algebra::Polynomial_XL;
using algebra::Rational;
using display::StepData;

namespace {

// A chain of equal forms: the first as a polynomial line, each further one as an equals line.
StepItems chainLines(const std::vector<Polynomial_XL>& chain) {
    StepItems lines;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        // The first form opens the chain, and every later form is written as an equals line.
        lines.push_back(i == 0 ? polynomialLine(chain[i]) : equalsLine(chain[i]));
    }
    return lines;
}

DisplayItem answerLine(const std::vector<Polynomial_XL>& chain) {
    // The answer is the chain's last form, repainted black even when the chain itself is red.
    return equalsLine(paintedLine(polynomialLine(chain.back()), Color::black));
}

// Lays the chains out as steps; shared by ax + b and ax² + bx, which differ only in their notes.
StepData commonFactorSteps(const Polynomial_XL& p, const std::vector<std::vector<Polynomial_XL>>& chains,
                           const std::string& note, const std::string& alternativeNote) {
    const DisplayItem problem = polynomialLine(p);
    StepData data;
    data.detailParameters = {"NA"};
    addStep(data, {problem}, "🤔");
    // With no chain, neither order yields a factor worth showing. The problem is then repeated as
    // the dead end and as the answer.
    if (chains.empty()) {
        addStep(data, {problem}, "😯");
        addStep(data, {problem}, "😎");
        return data;
    }
    StepItems first = chainLines(chains[0]);
    first.push_back(messageItem(note));
    addStep(data, std::move(first), "common factor");
    // The answer step lists the problem followed by the final form of each chain, in chain order.
    StepItems answer = stepLines(problem, answerLine(chains[0]));
    if (chains.size() > 1) {
        StepItems second = chainLines(chains[1]);
        second.push_back(messageItem(alternativeNote));
        addStep(data, std::move(second), "common factor (alternative)");
        answer.push_back(answerLine(chains[1]));
    }
    addStep(data, std::move(answer), "😎");
    return data;
}

} // namespace

std::vector<std::vector<Polynomial_XL>> Zavontile_Quadratic_Model::commonFactorChains(const Polynomial_XL& p,
                                                                                      Color color) const {
    // Both orders are worked whichever order p is in. The order p already has is reused as it
    // stands.
    const bool desc = p.isDescending();
    const Polynomial_XL D = desc ? p : p.sortedDescending();
    const Polynomial_XL A = desc ? p.sortedAscending() : p;
    // Index 0 is the form before the factor is taken out and index 1 the form after it.
    const auto dForms = D.extractingCommonFactor(true, Color::black);
    const auto aForms = A.extractingCommonFactor(true, Color::black);

    // The factor taken out is the first term of the last group of the after form.
    const auto factorTerm = [](const Polynomial_XL& after) -> const algebra::Monomial& {
        return after.terms.back().front().monomial;
    };
    const auto hasFactor = [&](const Polynomial_XL& after) {
        const auto& term = factorTerm(after);
        // A factor of exactly 1 (coefficient 1, exponent 0) counts as no factor.
        return !(term.coefficient == Rational(1, 1) && term.exponent == 0);
    };
    const bool dHas = hasFactor(dForms[1]);
    const bool aHas = hasFactor(aForms[1]);
    // An unknown sign counts as not negative.
    const bool negD = factorTerm(dForms[1]).coefficient.isNegative().value_or(false);

    const Polynomial_XL D0 = dForms[0].recoloured(color), D1 = dForms[1].recoloured(color);
    const Polynomial_XL A0 = aForms[0].recoloured(color), A1 = aForms[1].recoloured(color);

    // When both orders yield a factor, an ascending p shows its own chain first and then the
    // descending chain, starting from p, as the reordering alternative. A descending p shows the
    // ascending alternative only when its factor is negative.
    if (dHas && aHas) {
        if (!desc)
            return {{A0, A1}, {p, D0, D1}};
        if (!negD)
            return {{D0, D1}};
        return {{D0, D1}, {p, A0, A1}};
    }
    // When neither order has a factor, a descending p gets no chain at all, and an ascending p is
    // only reordered into D.
    if (!dHas && !aHas) {
        if (!desc)
            return {{p, D}};
        return {};
    }
    // Only the ascending order has a factor here.
    if (!dHas) {
        if (!desc)
            return {{A0, A1}, {p, D}};
        return {};
    }
    // Only the descending order has a factor. For a descending p, the alternative is just p
    // reordered ascending, in black.
    if (!desc)
        return {{p, D0, D1}};
    return {{D0, D1}, {p, A.recoloured(Color::black)}};
}

StepData Zavontile_Quadratic_Model::linearCommonFactorSolution(const Polynomial_XL& p) const {
    // {1, 0} means one plain x term and one plain constant, in either order.
    if (!hasPlainShape(p, {1, 0}))
        return trivialSolution(p);
    return guarded(p, [&] {
        return commonFactorSteps(
            p, commonFactorChains(p, Color::red),
            "\nfactor out :\n\nhighest numeric factor\n\n(-1) if first term has a\n"
            "negative coefficient",
            "\nafter reordering factor out :\n\nhighest numeric factor\n\n(-1) if first term "
            "has a\nnegative coefficient");
    });
}

StepData Zavontile_Quadratic_Model::binomialABSolution(const Polynomial_XL& p) const {
    // {2, 1} means ax² + bx with no constant term.
    if (!hasPlainShape(p, {2, 1}))
        return trivialSolution(p);
    return guarded(p, [&] {
        return commonFactorSteps(
            p, commonFactorChains(p, Color::red),
            "\nfactor out :\n\nhighest numeric factor\nhighest power of variable\n\n(-1) if "
            "first term has a\nnegative coefficient",
            "\nafter reordering factor out :\n\nhighest numeric factor\nhighest power of "
            "variable\n\n(-1) if first term has a\nnegative coefficient");
    });
}

} // namespace model
