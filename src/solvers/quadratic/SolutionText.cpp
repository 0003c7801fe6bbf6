/*
 * Writes a solution a + b·√c as a display item, or a row of solutions as "v = … or v = …". text
 * dispatches on the style. The fraction and rational_fraction styles each fill a RootCoefficient
 * and pass it to withRoot, which leaves out a ±1 coefficient and decides whether the coefficient's
 * sign is written with it or becomes the operator after the rational part. solutionsRow picks the
 * style and the number of solutions from the status.
 */
#include "solvers/quadratic/SolutionText.h"

#include "algebra/Checked.h"
#include "algebra/Integers.h"
#include "display/AlgebraItems.h"
#include "display/ItemBuilders.h"
#include "display/ItemText.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace solvers {

using algebra::Rational;
using algebra::Style;
using display::DisplayItem;
using display::joinItems;
using display::messageItem;
using display::unaryItem;

namespace {

// This sign joins the rational part and a negative root term, while a lone −√c is written with the
// unary "-".
const char minusSign[] = "\u2212";

DisplayItem numberItem(const Rational& value, Style style) {
    return display::displayItem(value, false, style);
}

DisplayItem rootItem(std::int64_t radicand) {
    return unaryItem("√", messageItem(display::decimalText(radicand)));
}

double realValue(const Rational& value) {
    return static_cast<double>(value.numerator) / static_cast<double>(value.denominator);
}

DisplayItem decimalText(const algebra::Quadratic_solution& s) {
    // For a rational solution b and c are 0, so the root term adds 0. For example, a = 1/2, b =
    // −1/2, c = 5 gives 0.5 − 0.5·2.2360… ≈ −0.618.
    const double value = realValue(s.a) + realValue(s.b) * std::sqrt(static_cast<double>(s.c));
    return messageItem(display::decimalStyleText(value));
}

// The root's coefficient as both texts need it: whether it is 1 or −1, its sign, the item written when it
// stands alone (with its own sign) and the item of its magnitude written after an operator.
struct RootCoefficient {
    // These flags are set from the same coefficient: one and minusOne suppress the number, and
    // negative picks the operator.
    bool one = false;
    bool minusOne = false;
    bool negative = false;
    // signedItem is used only when there is no rational part, and magnitudeItem only after an
    // operator, so the sign is never written twice.
    DisplayItem signedItem;
    DisplayItem magnitudeItem;
};

// The root term √c after its coefficient, after the rational part when there is one; a coefficient of
// ±1 is left out, and with a rational part the coefficient's sign becomes the operator.
DisplayItem withRoot(std::optional<DisplayItem> rationalPart, RootCoefficient b, std::int64_t radicand) {
    if (!rationalPart) {
        if (b.one)
            return rootItem(radicand);
        if (b.minusOne)
            return unaryItem("-", rootItem(radicand));
        // A coefficient other than ±1 with no rational part keeps its own sign and is joined to
        // the root with "🖇".
        return joinItems("🖇", std::move(b.signedItem), rootItem(radicand));
    }
    if (b.one)
        return joinItems("+", std::move(*rationalPart), rootItem(radicand));
    if (b.minusOne)
        return joinItems(minusSign, std::move(*rationalPart), rootItem(radicand));
    // For example, a = 1 and b = −3/2 produce 1 − (3/2 🖇 √c).
    return joinItems(b.negative ? minusSign : "+", std::move(*rationalPart),
                     joinItems("🖇", std::move(b.magnitudeItem), rootItem(radicand)));
}

DisplayItem fractionText(const algebra::Quadratic_solution& s) {
    const Rational zero(0, 1);
    // A zero root coefficient leaves just the rational part, written in the fraction style.
    if (s.b == zero)
        return numberItem(s.a, Style::fraction);
    const bool negative = *s.b.isNegative();
    RootCoefficient b{.one = s.b == Rational(1, 1),
                      .minusOne = s.b == Rational(-1, 1),
                      .negative = negative,
                      .signedItem = numberItem(s.b, Style::fraction),
                      .magnitudeItem = numberItem(negative ? *s.b.negated() : s.b, Style::fraction)};
    std::optional<DisplayItem> rationalPart;
    // A zero a leaves no rational part, so withRoot writes the coefficient with its own sign.
    if (!(s.a == zero))
        rationalPart = numberItem(s.a, Style::fraction);
    return withRoot(std::move(rationalPart), std::move(b), s.c);
}

// Over the common denominator L of a and b: (L·a ± L·b √c) / L, the bar left out when L is 1.
DisplayItem rationalFractionText(const algebra::Quadratic_solution& s) {
    // For example, a = 1/2 and b = −1/3 give common 6, top 3 and rootCoefficient −2, which is
    // written (3 − 2🖇√c)/6.
    const std::int64_t common = algebra::lcm(s.a.denominator, s.b.denominator);
    const std::int64_t top = algebra::checkedMul(s.a.numerator, algebra::checkedDiv(common, s.a.denominator));
    const std::int64_t rootCoefficient =
        algebra::checkedMul(s.b.numerator, algebra::checkedDiv(common, s.b.denominator));
    // A zero scaled coefficient means b is 0, so the whole value is written as one number.
    if (rootCoefficient == 0)
        return numberItem(s.a, Style::rational_fraction);
    const bool negative = rootCoefficient < 0;
    RootCoefficient b{.one = rootCoefficient == 1,
                      .minusOne = rootCoefficient == -1,
                      .negative = negative,
                      .signedItem = messageItem(display::decimalText(rootCoefficient)),
                      .magnitudeItem = messageItem(display::magnitudeText(rootCoefficient))};
    std::optional<DisplayItem> rationalPart;
    if (top != 0)
        rationalPart = messageItem(display::decimalText(top));
    DisplayItem numerator = withRoot(std::move(rationalPart), std::move(b), s.c);
    // With every denominator 1 the numerator is whole and is returned without a bar.
    if (common == 1)
        return numerator;
    return joinItems("/", std::move(numerator), messageItem(display::decimalText(common)));
}

} // namespace

DisplayItem text(const algebra::Quadratic_solution& solution, Style style) {
    switch (style) {
    case Style::decimal:
        return decimalText(solution);
    case Style::fraction:
        return fractionText(solution);
    case Style::rational_fraction:
        // Breaking here sends rational_fraction, and any value not listed, to
        // rationalFractionText.
        break;
    }
    return rationalFractionText(solution);
}

DisplayItem solutionRow(char letter, const algebra::Quadratic_solution& first,
                        const std::optional<algebra::Quadratic_solution>& second, Style style) {
    // The same "v = " prefix starts each solution in the row.
    const std::string equals = std::string(1, letter) + " = ";
    std::vector<DisplayItem> parts{messageItem(equals), text(first, style)};
    if (second) {
        parts.push_back(messageItem(" or "));
        parts.push_back(messageItem(equals));
        parts.push_back(text(*second, style));
    }
    return display::joinedItems(std::move(parts));
}

std::optional<DisplayItem> solutionsRow(char letter, const QuadraticSolutions& solutions,
                                        Style irrationalStyle) {
    using algebra::Quadratic_status;
    switch (solutions.status) {
    case Quadratic_status::none:
        return std::nullopt;
    case Quadratic_status::rational_repeated:
        // A repeated root is passed without a second, so it is shown once; rational roots always
        // use the fraction style, whatever irrationalStyle is.
        return solutionRow(letter, *solutions.first, std::nullopt, Style::fraction);
    case Quadratic_status::rational_distinct:
        return solutionRow(letter, *solutions.first, solutions.second, Style::fraction);
    case Quadratic_status::irrational_repeated:
    case Quadratic_status::irrational_distinct:
        break;
    }
    // Both irrational statuses, and any status not listed, use the caller's style with both
    // solutions.
    return solutionRow(letter, *solutions.first, solutions.second, irrationalStyle);
}

} // namespace solvers
