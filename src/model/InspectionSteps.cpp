/*
 * Builds the inspection steps for a trinomial from its two-bracket factorised form. After the
 * shape checks, all work runs inside guardedMethod. A leading coefficient other than 1 ends at a
 * single refusal step. Otherwise the pair m, n is taken from the brackets' outer and inner
 * products, the one of smaller magnitude first. Three steps follow in a fixed order: product and
 * sum, the optional tabulation, and factorize.
 */
#include "model/Guards.h"
#include "model/TrinomialParts.h"
#include "model/Zavontile_Quadratic_Model.h"

#include "algebra/Checked.h"

namespace model {

using algebra::checkedAbs;
using algebra::checkedMul;
using algebra::Polynomial_XL;
using algebra::Rational;

MethodSteps Zavontile_Quadratic_Model::inspectionSteps(const Polynomial_XL& trinomial,
                                                       const Polynomial_XL& factorised) const {
    if (!isMethodTrinomial(trinomial) || !hasTwoBrackets(factorised))
        return methodMessage(kMalformedText);
    return guardedMethod([&] {
        const TrinomialCoefficients t = trinomialCoefficients(trinomial);
        MethodSteps result;
        // The rational aValue is compared with 1; for 2x² + 5x + 3 the result holds only the
        // refusal step and no factorization.
        if (!(t.aValue == Rational(1, 1))) {
            StepItems refusal = stepLines(trinomialLine(t, {.a = Color::red}));
            appendBlankItems(refusal, 2);
            refusal.push_back(messageItem("coefficient of x² must be one\nfor inspection", Color::red));
            refusal.push_back(messageItem("\nwe show the factorization\nfor convenience"));
            addStep(result, std::move(refusal), "😯");
            return result;
        }

        // The outer and inner products of the brackets; with a = 1 they are the brackets' constants.
        const Brackets k = brackets(factorised);
        const std::int64_t u = checkedMul(k.p, k.s);
        const std::int64_t v = checkedMul(k.q, k.r);
        // Ties keep u first. Example: with p = r = 1, q = 2 and s = −5, u = 1·(−5) = −5 and v =
        // 2·1 = 2; |u| > |v|, so m = 2 and n = −5.
        const bool uFirst = checkedAbs(u) <= checkedAbs(v);
        const std::int64_t m = uFirst ? u : v;
        const std::int64_t n = uFirst ? v : u;
        // With a = 1 this equals c, and it is what productAndSumLines receives as the target
        // product.
        const std::int64_t product = checkedMul(t.a, t.c);

        StepItems productAndSum =
            stepLines(trinomialLine(t, {.a = Color::red, .b = Color::brown, .c = Color::blue}));
        appendBlankItems(productAndSum, 2);
        productAndSum.push_back(messageItem("coefficient of x is (" + decimalText(t.b) + ")", Color::brown));
        productAndSum.push_back(messageItem("constant term is (" + decimalText(t.c) + ")", Color::blue));
        appendBlankItems(productAndSum, 3);
        productAndSum.push_back(messageItem("we need two integers with :"));
        productAndSum.push_back(
            joinedLine(messageItem("product of "), messageItem("(" + decimalText(t.c) + ")", Color::blue),
                       messageItem(", sum of "), messageItem("(" + decimalText(t.b) + ")", Color::brown)));
        appendBlankItems(productAndSum, 3);
        append(productAndSum, signReasoningLines(t.b, t.c));
        appendBlankItems(productAndSum, 3);
        append(productAndSum, productAndSumLines(m, n, product, t.b));

        // The brackets multiplied with the coefficient 1 in front.
        const auto plain = [](const std::vector<algebra::Term_XL>& group) {
            std::vector<algebra::Term_XL> terms;
            for (const auto& term : group)
                terms.emplace_back(term.monomial, std::vector<algebra::Factor>{});
            return terms;
        };
        const Polynomial_XL bracketProduct(
            {plain(factorised.terms[0]),
             plain(factorised.terms[1]),
             {algebra::Term_XL(algebra::Monomial(Rational(1, 1), 0),
                               {algebra::Factor(0, 1), algebra::Factor(1, 1)})}});
        // The factorize step is built here but added last, after the tabulation, so the step order
        // stays product and sum, tabulate, factorize.
        StepItems factorize = stepLines(polynomialLine(trinomial), equalsLine(bracketProduct));
        appendBlankItems(factorize, 4);
        factorize.push_back(
            messageItem("our choice is (" + decimalText(m) + ") and (" + decimalText(n) + ")"));

        addStep(result, std::move(productAndSum), "product and sum");
        // tabulateStep receives the model itself together with the coefficients and the chosen
        // pair m, n.
        addStep(result, tabulateStep(*this, t, m, n), "tabulate (optional)");
        addStep(result, std::move(factorize), "factorize");
        return result;
    });
}

} // namespace model
