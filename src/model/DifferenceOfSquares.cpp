/*
 * Writes the solution for ax² + c by difference of squares. binomialACSolution refuses when the
 * polynomial does not factor. Otherwise it divides a and c by their common factor g and splits
 * each quotient's absolute value into an outside factor and a radicand with surd. squareItems and
 * squareForms then build the lines: squares of the unsimplified roots, squares of the simplified
 * roots, and the product of sum and difference. When p is ascending or its lead is negative, the
 * ascending order is worked too and shown as an alternative. An advisory step comes first when
 * some root is not an integer.
 */
#include "model/Guards.h"
#include "model/StepLines.h"
#include "model/Zavontile_Quadratic_Model.h"

#include "algebra/Checked.h"
#include "algebra/Integers.h"

#include <iterator>

namespace model {

using algebra::checkedAbs;
using algebra::checkedMul;
using algebra::checkedNeg;
using algebra::Polynomial_XL;
using display::StepData;

namespace {

const char kRefusal[] =
    "                                                "
    "\ndoes not factor further\n\ncoefficients of x² and constant\nterms must have different sign";
const char kSquaresNote[] = "\nwrite as squares\n\ndifference of squares";
const char kAdvisory[] = "                                                "
                         "\nfactors, but not over integers\n\nskip if you are not yet at this\nlevel\n";

DisplayItem squared(const DisplayItem& root) {
    // Puts the root in brackets raised to 2.
    return joinItems("^", unaryItem("()", root), integerItem(2));
}

DisplayItem redEquals(const DisplayItem& line) {
    return equalsLine(paintedLine(line, Color::red));
}

// The pair is the outside factor and the radicand. When simplifiedSurd gives no result, the pair
// is (1, n), with n left whole under the root.
std::pair<std::int64_t, std::int64_t> surd(std::int64_t n) {
    // Only called with n ≥ 1 (a quotient of a non-zero coefficient by its common factor).
    return algebra::simplifiedSurd(n).value_or(std::pair<std::int64_t, std::int64_t>{1, n});
}

// The difference of squares first − second as the three lines of one order: the terms written as
// squares of their unsimplified roots, as squares of their simplified roots, and the product of the
// sum and the difference of the roots; then the common factor put in front.
struct SquareForms {
    DisplayItem unsimplified, simplified, product;
};

SquareForms squareForms(const std::vector<DisplayItem>& first, const std::vector<DisplayItem>& second,
                        std::int64_t factor) {
    // Each input vector is (unsimplified square, simplified square, root), in the order
    // squareItems returns. The product pairs the two roots as (r1 + r2)(r1 − r2).
    SquareForms forms{joinItems("−", first[0], second[0]), joinItems("−", first[1], second[1]),
                      joinItems("🖇", unaryItem("()", joinItems("+", first[2], second[2])),
                                unaryItem("()", joinItems("−", first[2], second[2])))};
    // For any factor but 1, both differences are bracketed before being multiplied or negated. The
    // product needs no bracket because it is already a product of brackets.
    if (factor != 1) {
        forms.unsimplified = unaryItem("()", std::move(forms.unsimplified));
        forms.simplified = unaryItem("()", std::move(forms.simplified));
    }
    if (factor != 1 && factor != -1) {
        forms.unsimplified = joinItems("🖇", integerItem(factor), forms.unsimplified);
        forms.simplified = joinItems("🖇", integerItem(factor), forms.simplified);
        forms.product = joinItems("🖇", integerItem(factor), forms.product);
    }
    // A factor of −1 is written as a leading minus rather than as the number −1.
    if (factor == -1) {
        forms.unsimplified = unaryItem("-", std::move(forms.unsimplified));
        forms.simplified = unaryItem("-", std::move(forms.simplified));
        forms.product = unaryItem("-", std::move(forms.product));
    }
    return forms;
}

// three decides whether the middle line (simplified squares) is shown. The unsimplified line and
// the product are always shown.
StepItems squareLines(const SquareForms& forms, bool three) {
    StepItems lines = stepLines(redEquals(forms.unsimplified));
    if (three)
        lines.push_back(redEquals(forms.simplified));
    lines.push_back(redEquals(forms.product));
    return lines;
}

} // namespace

// Returns (unsimplified square, simplified square, root) for the root a·x·√b when which is 1, and
// for a·√b otherwise. Worked example: a = 2, b = 3, which = 1 gives the root 2·x·√3, the
// simplified square (2x√3)², and the unsimplified square (x√12)², because 2·2·3 = 12.
std::vector<DisplayItem> Zavontile_Quadratic_Model::squareItems(std::int64_t a, std::int64_t b,
                                                                std::int64_t which) {
    const bool xTerm = which == 1;
    // The root a·x·√b, each part that is 1 left out (1 itself when every part is).
    const auto times = [](DisplayItem left, DisplayItem right) {
        return left.empty() ? right : joinItems("🖇", std::move(left), std::move(right));
    };
    DisplayItem root = a != 1 ? integerItem(a) : DisplayItem();
    if (xTerm)
        root = times(std::move(root), messageItem("x"));
    if (b != 1)
        root = times(std::move(root), unaryItem("√", integerItem(b)));
    if (root.empty())
        root = integerItem(1);
    DisplayItem simplified = squared(root);
    // With a or b equal to 1 there is nothing to move under the root, so the first two entries are
    // the same.
    if (a == 1 || b == 1)
        return {simplified, simplified, root};
    // Unsimplified, the number under the root takes in a².
    const DisplayItem whole = unaryItem("√", integerItem(checkedMul(checkedMul(a, a), b)));
    DisplayItem unsimplified = squared(xTerm ? joinItems("🖇", messageItem("x"), whole) : whole);
    return {std::move(unsimplified), std::move(simplified), std::move(root)};
}

StepData Zavontile_Quadratic_Model::binomialACSolution(const Polynomial_XL& p) const {
    // {2, 0} means ax² + c with no x term.
    if (!hasPlainShape(p, {2, 0}))
        return trivialSolution(p);
    // Coefficients beyond ±kLargestCoefficient are refused before any work begins.
    if (!isWithinRange(p))
        return tooLargeSolution(p);
    return guarded(p, [&] {
        StepData data;
        data.detailParameters = {"NA"};
        const DisplayItem problem = polynomialLine(p);
        addStep(data, stepLines(problem), "🤔");

        const bool desc = p.isDescending();
        const Polynomial_XL D = desc ? p : p.sortedDescending();
        // a is the first term of the descending form's single group (x²) and c is its last term
        // (the constant).
        const std::int64_t a = D.terms[0].front().monomial.coefficient.numerator;
        const std::int64_t c = D.terms[0].back().monomial.coefficient.numerator;
        const auto factorTerm = D.commonFactorTerm();
        // g is 1 when no common factor term exists.
        const std::int64_t g = factorTerm ? factorTerm->coefficient.numerator : 1;
        const bool negLead = D.terms[0].front().monomial.coefficient.isNegative().value_or(false);
        const auto K = D.extractingCommonFactor(true, Color::black);
        // The other order, ascending, is needed only for an alternative or a refusal after a factor.
        const auto ascendingForms = [&] {
            return D.sortedAscending().extractingCommonFactor(true, Color::black);
        };

        // Lines of the refusal answer. With g = 1, only an ascending p is rewritten in descending
        // order. With a factor, a descending p shows its factored form, plus the ascending
        // factored form when the lead is negative. An ascending p shows its own ascending factored
        // form first.
        if (p.factorability() == algebra::Quadratic_Factorabilty::does_not_factor) {
            addStep(data, stepLines(problem), "😯");
            StepItems answer = stepLines(problem);
            if (g == 1) {
                if (!desc)
                    answer.push_back(equalsLine(D));
            } else if (desc) {
                answer.push_back(equalsLine(K[1]));
                if (negLead)
                    answer.push_back(equalsLine(ascendingForms()[1]));
            } else {
                answer.push_back(equalsLine(ascendingForms()[1]));
                answer.push_back(equalsLine(K[1]));
            }
            answer.push_back(messageItem(kRefusal));
            addStep(data, std::move(answer), "😎");
            return data;
        }

        // g carries the sign of a, so a′ > 0 > c′ here.
        const std::int64_t aQuotient = algebra::checkedDiv(a, g);
        const std::int64_t cQuotient = algebra::checkedDiv(c, g);
        // Worked example, 12x² − 27: g = 3 gives quotients 4 and −9. If surd gives (2, 1) and (3,
        // 1), no advisory is shown and the product is 3(2x + 3)(2x − 3).
        const auto [sa, sb] = surd(checkedAbs(aQuotient));
        const auto [tc, td] = surd(checkedAbs(cQuotient));
        if (sb != 1 || td != 1)
            addStep(data, stepLines(problem, messageItem(kAdvisory)), "⚠️ advisory");
        // The middle line differs from the first only when a root has both an outside factor and a
        // radicand other than 1. Otherwise squareItems returns the two squares equal.
        const bool three = (sa != 1 && sb != 1) || (tc != 1 && td != 1);

        const auto xa = squareItems(sa, sb, 1);
        const auto xc = squareItems(tc, td, 0);
        const SquareForms main = squareForms(xa, xc, g);
        // A descending p opens the chain with K[0] itself. After an ascending p, K[0] is a
        // rewriting and so gets an equals sign.
        StepItems chain1 = stepLines(desc ? polynomialLine(K[0]) : equalsLine(K[0]));
        // K[1], the form after g is taken out, is shown only when g is not 1.
        if (g != 1)
            chain1.push_back(equalsLine(K[1]));
        append(chain1, squareLines(main, three));
        chain1.push_back(messageItem(kSquaresNote));

        // For a descending p with a positive lead, this single chain and its product are the whole
        // solution.
        if (desc && !negLead) {
            addStep(data, std::move(chain1), "factorize");
            addStep(data, stepLines(problem, equalsLine(main.product)), "😎");
            return data;
        }

        const auto J = ascendingForms();
        // Ascending, the constant comes first: c + ax² = −g(|c′| − a′x²). So the squares swap
        // places and the factor becomes −g; for example, g = 3 becomes −3.
        const SquareForms alternative = squareForms(xc, xa, checkedNeg(g));
        StepItems chain2 = stepLines(problem, desc ? equalsLine(J[0]) : polynomialLine(J[0]));
        // J[1] is skipped when −g is 1, that is when g is −1.
        if (g != -1)
            chain2.push_back(equalsLine(J[1]));
        append(chain2, squareLines(alternative, three));
        chain2.push_back(messageItem(kSquaresNote));
        if (desc) {
            addStep(data, std::move(chain1), "factorize");
            addStep(data, std::move(chain2), "factorize (alternative)");
            addStep(data, stepLines(problem, equalsLine(main.product), equalsLine(alternative.product)), "😎");
        } else {
            // For an ascending p, chain2 is the natural order and comes first, minus its leading
            // problem line, since the step already starts from that form. chain1 follows after the
            // problem as the reordered alternative.
            addStep(
                data,
                StepItems(std::make_move_iterator(chain2.begin() + 1), std::make_move_iterator(chain2.end())),
                "factorize");
            StepItems reordered = stepLines(problem);
            append(reordered, std::move(chain1));
            addStep(data, std::move(reordered), "factorize (alternative)");
            addStep(data, stepLines(problem, equalsLine(alternative.product), equalsLine(main.product)), "😎");
        }
        return data;
    });
}

} // namespace model
