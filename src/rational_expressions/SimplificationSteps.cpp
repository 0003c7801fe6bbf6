#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "algebra/Checked.h"
#include "display/ItemBuilders.h"
#include "rational_expressions/FinishingSteps.h"
#include "rational_expressions/Rational_Expression.h"
#include "rational_expressions/SideProducts.h"
#include "rational_expressions/SideShape.h"

namespace rational_expressions {

using algebra::Color;

namespace {

// No quotient of the sizes a learner types needs this many steps (a power of the letter near the
// largest, say, cancelled one at a time): a longer chain is too long to draw.
constexpr int kLongestSimplification = 64;

// The root search behind factorising tries divisors up to a square root: past 10⁹ it would keep a
// learner waiting, and products of such numbers soon pass 64 bits anyway.
constexpr std::int64_t kLargestNumber = 1'000'000'000;

constexpr char kUnexpectedError[] = "unexpected error";
constexpr char kTooLarge[] = "numbers too large to work with";
constexpr char kTooLong[] = "too long to work with";
constexpr char kDivisionByZero[] = "division by zero";

bool isPlainSum(const algebra::Polynomial_XL& side) {
    return side.terms.size() == 1 && side.terms[0].size() > 1;
}

// −1 is taken out of a sum so that its brackets can be factorised; out of a single term only to
// cancel the term's monomial next. Written for its own sake, −3 over 2 would go round in circles:
// (−1)(3) over 2, then simplified back to −3 over 2.
bool isWorthTakingOutMinusOne(const Rational_Expression& current,
                              const std::vector<Rational_Expression>& pair) {
    const auto changesSum = [](const algebra::Polynomial_XL& side) {
        return isPlainSum(side) && side.leadingIsNegative();
    };
    return changesSum(current.poly_N) || changesSum(current.poly_D) ||
           pair[1].recoloured(Color::black).cancelMonomialSteps().has_value();
}

// A derivation's answer as a step: absent unless it is a before and an after.
std::optional<SimplificationStep> stepOf(const char* title, Derivation derivation) {
    if (!derivation || derivation->size() != 2)
        return std::nullopt;
    return SimplificationStep{title, std::move((*derivation)[0]), std::move((*derivation)[1])};
}

struct Stage {
    const char* title;
    Derivation (Rational_Expression::*derive)() const;
    // Whether an answer is worth a step; every answer is when absent.
    bool (*worth)(const Rational_Expression& current, const std::vector<Rational_Expression>& pair);
};

// Tried in this order after shared brackets: each stage prepares the next, and the closing step comes
// last, since it reads a product's sign and monomial from its root term alone.
const std::array<Stage, 6> stages{{
    {"order the terms", &Rational_Expression::orderingSteps, nullptr},
    {"take out −1", &Rational_Expression::minusOneSteps, isWorthTakingOutMinusOne},
    {"common factor", &Rational_Expression::commonFactorSteps, nullptr},
    {"factorize", &Rational_Expression::factorisationSteps, nullptr},
    {"cancel common factors", &Rational_Expression::cancelMonomialSteps, nullptr},
    // Nothing shared is left by now: what the bracket step still finds is products to tidy.
    {"simplify", &Rational_Expression::cancelBracketsSteps, nullptr},
}};

std::optional<SimplificationStep> cancelledBrackets(const Rational_Expression& current) {
    if (!side::sharesBrackets(current))
        return std::nullopt;
    return stepOf("cancel brackets", current.cancelBracketsSteps());
}

std::optional<SimplificationStep> closing(const Rational_Expression& current) {
    const Derivation closing = current.finalSteps();
    if (!closing || closing->empty())
        return std::nullopt;
    return finishing::closingStep(current, closing->back());
}

// A closing is taken only when its result is in the simplest form. A quotient of two letters, which
// the finishing rewrites cannot read, closes as the derivations leave it.
bool reachesSimplestForm(const SimplificationStep& step) {
    return !products::letterOf(step.after) || step.after.isInSimplestForm();
}

// The closing step, unless its result is not yet in the simplest form (which asks for lowest terms:
// the closing moves a sign at most, so its result shares what the quotient shares).
std::optional<SimplificationStep> closingIfDone(const Rational_Expression& current) {
    std::optional<SimplificationStep> step = closing(current);
    if (step && !reachesSimplestForm(*step))
        return std::nullopt;
    return step;
}

// The next step by the derivations alone: like terms combined first, then shared brackets; the
// closing step at once when both sides are expanded; then the stages in order, the closing step when
// none applies (and it was not asked already).
std::optional<SimplificationStep> derivationStep(const Rational_Expression& current) {
    // The derivations read a bracket's terms as distinct powers (its common factor, its roots, its
    // order, brackets matched term by term): like terms left in would be carried to the result.
    if (std::optional<SimplificationStep> step = finishing::combineLikeTerms(current))
        return step;
    // They read coefficients as whole numbers over their lowest denominators, and so does a learner.
    if (std::optional<SimplificationStep> step = finishing::reduceCoefficients(current))
        return step;
    // The derivations read a product's brackets as sums: a product inside one is taken in first.
    if (std::optional<SimplificationStep> step = finishing::flattenProducts(current))
        return step;
    // A sum holding a bracket or a product, or a bracket holding one, is no shape the derivations read
    // (they would take a common factor out of it that multiplying out puts back): the finishing
    // rewrites multiply it out.
    if (products::letterOf(current) &&
        (!products::productView(current.poly_N) || !products::productView(current.poly_D)))
        return std::nullopt;
    if (std::optional<SimplificationStep> step = cancelledBrackets(current))
        return step;
    // Two expanded sides are read whole by the closing step, which knows when they are done.
    const bool expanded = current.poly_N.terms.size() == 1 && current.poly_D.terms.size() == 1;
    if (expanded) {
        if (std::optional<SimplificationStep> step = closingIfDone(current))
            return step;
    }
    for (const Stage& stage : stages) {
        Derivation d = (current.*stage.derive)();
        if (!d || d->size() != 2 || (stage.worth && !stage.worth(current, *d)))
            continue;
        return stepOf(stage.title, std::move(d));
    }
    // Expanded sides were offered to the closing step above already: its answer would not change.
    if (expanded)
        return std::nullopt;
    return closingIfDone(current);
}

bool isWithinReach(const algebra::Polynomial_XL& side) {
    const auto small = [](std::int64_t n) { return n >= -kLargestNumber && n <= kLargestNumber; };
    for (const Group& group : side.terms) {
        for (const algebra::Term_XL& term : group) {
            const algebra::Rational& c = term.monomial.coefficient;
            if (!small(c.numerator) || !small(c.denominator))
                return false;
        }
    }
    return true;
}

std::optional<SimplificationStep> cancelledMonomials(const Rational_Expression& current) {
    return stepOf("cancel common factors", current.cancelMonomialSteps());
}

std::optional<SimplificationStep> finished(const Rational_Expression& current) {
    const std::optional<bool> lowest = products::isInLowestTerms(current);
    if (lowest == false)
        return std::nullopt;
    // The finishing rewrites can make numbers past what the closing derivation's root search reaches
    // in good time (fractions cleared, common factors taken out): the reading above tells instead.
    if (isWithinReach(current.poly_N) && isWithinReach(current.poly_D)) {
        try {
            std::optional<SimplificationStep> step = closing(current);
            if (step && reachesSimplestForm(*step))
                return step;
        } catch (const algebra::OverflowError&) {
            // The root search's numbers pass 64 bits; the reading above did not.
        }
    }
    if (lowest != true)
        return std::nullopt;
    SimplificationStep step = finishing::closingInLowestTerms(current);
    if (!reachesSimplestForm(step))
        return std::nullopt;
    return step;
}

using Finisher = std::optional<SimplificationStep> (*)(const Rational_Expression&);

// What the derivations leave short of lowest terms is finished here, in this order: like terms
// combined, coefficients reduced, products inside brackets taken in, sides made products of plain
// brackets, shared brackets cancelled, products tidied, brackets normalised so that equal ones look
// equal, shared factors split out, fractions cleared, monomials cancelled, closed.
const std::array<Finisher, 11> finishers{{
    finishing::combineLikeTerms,
    finishing::reduceCoefficients,
    finishing::flattenProducts,
    finishing::multiplyOut,
    cancelledBrackets,
    finishing::simplifyProducts,
    finishing::normaliseBrackets,
    finishing::splitSharedFactor,
    finishing::clearFractions,
    cancelledMonomials,
    finished,
}};

std::optional<SimplificationStep> finishingStep(const Rational_Expression& current) {
    for (Finisher finisher : finishers) {
        if (std::optional<SimplificationStep> step = finisher(current))
            return step;
    }
    return std::nullopt;
}

// A denominator whose terms cancel to nothing when multiplied out, or, where it is too long for
// that, once its like terms are combined, as far as that can be told.
bool isZeroByValue(const Rational_Expression& expression) {
    try {
        if (products::letterOf(expression)) {
            const std::optional<dense::RationalPolynomial> value = products::expansion(expression.poly_D);
            if (value)
                return value->empty();
        }
        const std::optional<SimplificationStep> combined = finishing::combineLikeTerms(expression);
        return combined && combined->after.poly_D.equalsConstant(0);
    } catch (const algebra::OverflowError&) {
        return false;
    }
}

// Whether two sides draw alike: their roots, and the groups their factors reach, term by term
// whatever their colours. Groups no factor reaches are not drawn and play no part. Each pair of groups
// is compared once, in a loop rather than by recursion (a side may nest thousands deep), so a group
// that many factors point at costs no more than one.
bool drawAlike(const algebra::Polynomial_XL& a, const algebra::Polynomial_XL& b) {
    // Two terms alike as written, before their factors' groups are compared.
    const auto sameHead = [](const algebra::Term_XL& s, const algebra::Term_XL& t) {
        const algebra::Monomial& m = s.monomial;
        const algebra::Monomial& n = t.monomial;
        return m.coefficient.numerator == n.coefficient.numerator &&
               m.coefficient.denominator == n.coefficient.denominator && m.exponent == n.exponent &&
               m.variable == n.variable && s.factors.size() == t.factors.size();
    };
    // Most sides differ in their root's size, or are one sum: told without the walk.
    if (a.terms.empty() || b.terms.empty() || a.terms.back().size() != b.terms.back().size())
        return false;
    if (side::isPlain(a.terms.back()) && side::isPlain(b.terms.back()))
        return std::equal(a.terms.back().begin(), a.terms.back().end(), b.terms.back().begin(), sameHead);
    std::vector<std::pair<std::size_t, std::size_t>> pending{{a.terms.size() - 1, b.terms.size() - 1}};
    std::set<std::pair<std::size_t, std::size_t>> compared;
    while (!pending.empty()) {
        const auto [i, j] = pending.back();
        pending.pop_back();
        if (i >= a.terms.size() || j >= b.terms.size())
            return false;
        if (!compared.insert({i, j}).second)
            continue;
        const Group& p = a.terms[i];
        const Group& q = b.terms[j];
        if (p.size() != q.size())
            return false;
        for (std::size_t t = 0; t < p.size(); ++t) {
            if (!sameHead(p[t], q[t]))
                return false;
            for (std::size_t f = 0; f < p[t].factors.size(); ++f) {
                const algebra::Factor& g = p[t].factors[f];
                const algebra::Factor& h = q[t].factors[f];
                if (g.exponent != h.exponent)
                    return false;
                pending.emplace_back(static_cast<std::size_t>(g.pointer),
                                     static_cast<std::size_t>(h.pointer));
            }
        }
    }
    return true;
}

bool drawAlike(const Rational_Expression& a, const Rational_Expression& b) {
    return drawAlike(a.poly_N, b.poly_N) && drawAlike(a.poly_D, b.poly_D);
}

// A step may raise a power past what a side may hold (a one-term bracket to a high power taken into
// the root's monomial): such a quotient's numbers are past what the steps can show.
void requireExponentsWithinReach(const Rational_Expression& expression) {
    for (const algebra::Polynomial_XL* side : {&expression.poly_N, &expression.poly_D}) {
        for (const Group& group : side->terms) {
            for (const algebra::Term_XL& term : group) {
                bool within = term.monomial.exponent <= side::largestExponent;
                for (const algebra::Factor& factor : term.factors)
                    within = within && factor.exponent <= side::largestExponent;
                if (!within)
                    algebra::throwOverflow("an exponent above 1024");
            }
        }
    }
}

// The quotients the steps have stood on, held where they already are: the start, and the after of
// each step. A step back to one of them goes round in circles.
class Visited {
public:
    Visited(const Rational_Expression& start, const std::vector<SimplificationStep>& steps)
        : start_(start), steps_(steps) {}

    bool contains(const Rational_Expression& next) const {
        if (withStart_ && drawAlike(start_, next))
            return true;
        return std::any_of(steps_.begin() + static_cast<std::ptrdiff_t>(from_), steps_.end(),
                           [&](const SimplificationStep& step) { return drawAlike(step.after, next); });
    }

    // From now on only the quotient stood on last and those after it count.
    void forgetAllButTheLast() {
        withStart_ = steps_.empty();
        from_ = steps_.empty() ? 0 : steps_.size() - 1;
    }

private:
    const Rational_Expression& start_;
    const std::vector<SimplificationStep>& steps_;
    bool withStart_ = true;
    std::size_t from_ = 0;
};

display::StepData message(const char* text) {
    return {{{display::messageItem(text)}}, {{"😯"}}, {"NA"}};
}

} // namespace

std::optional<std::vector<SimplificationStep>> Rational_Expression::simplification() const {
    std::vector<SimplificationStep> steps;
    const Rational_Expression start = droppingZeroTerms().recoloured(Color::black);
    Rational_Expression current = start;
    Visited visited(start, steps);
    // Once the derivations stop short of lowest terms, or their numbers overflow, or a derivation
    // would undo an earlier step (taking a sign out of a bracket that it cannot open, then back in),
    // the finishing rewrites take over to the end.
    bool finishing = false;
    for (int count = 0; count < kLongestSimplification; ++count) {
        // A product inside a bracket that is drawn as the bracket alone is taken in unseen: a step
        // that changed nothing to see would only puzzle the learner.
        if (std::optional<Rational_Expression> quiet = finishing::flattenedUnseen(current))
            current = std::move(*quiet);
        std::optional<SimplificationStep> step;
        if (!finishing) {
            try {
                step = derivationStep(current);
            } catch (const algebra::OverflowError&) {
                step = std::nullopt;
            }
            if (step && !step->closing && visited.contains(step->after))
                step = std::nullopt;
            finishing = !step;
            // The finishing rewrites may well undo a derivation's step (write a sign taken out
            // back in); only their own going round in circles is a fault.
            if (finishing)
                visited.forgetAllButTheLast();
        }
        if (finishing) {
            step = finishingStep(current);
            if (step && !step->closing && visited.contains(step->after))
                return std::nullopt;
        }
        if (!step)
            return std::nullopt;
        requireExponentsWithinReach(step->after);
        const bool closed = step->closing;
        current = step->after.recoloured(Color::black);
        steps.push_back(std::move(*step));
        if (closed)
            return steps;
    }
    // Steps that go round in circles are caught above: this many steps forward is a quotient too
    // long to work with.
    throw products::TooLongError("a simplification of more than 64 steps");
}

display::StepData Rational_Expression::simplificationSteps() const {
    try {
        // Nesting past the limit is refused before anything but the shape check reads the sides: the
        // drawing recurses once per level, and dropping zero terms can take a pass per level.
        side::requireWellFormed(*this, "simplificationSteps");
        if (side::isTooDeep(*this))
            return message(kTooLong);
        // A shared bracket is drawn once per factor: a few groups can draw millions of terms.
        if (side::drawsTooMuch(*this))
            return message(kTooLong);
        const Rational_Expression problem = droppingZeroTerms().recoloured(Color::black);
        if (problem.hasZeroDenominator() || problem.poly_D.equalsConstant(0) || isZeroByValue(problem))
            return message(kDivisionByZero);
        if (!isWithinReach(problem.poly_N) || !isWithinReach(problem.poly_D))
            return message(kTooLarge);
        const std::optional<std::vector<SimplificationStep>> steps = problem.simplification();
        if (!steps)
            return message(kUnexpectedError);
        // A step may nest a side one level deeper than its before (−1 times a root that is a sum of
        // products), and every step draws its sides again: what cannot be drawn is refused whole
        // rather than drawn in part.
        if (side::isTooLongToDraw(*steps))
            return message(kTooLong);

        display::StepData data{{{problem.displayItem(false)}}, {{"🤔"}}, {"NA"}};
        for (const SimplificationStep& step : *steps) {
            // The closing step restates the problem; every other step shows its own before.
            const Rational_Expression& before = step.closing ? problem : step.before;
            data.detailSteps.push_back(
                {before.displayItem(false), display::equalsItem(step.after.displayItem(false))});
            data.detailComments.push_back({step.title});
        }
        return data;
    } catch (const std::invalid_argument&) {
        // A shape the derivations refuse.
        return message(kUnexpectedError);
    } catch (const algebra::OverflowError&) {
        return message(kTooLarge);
    } catch (const products::TooLongError&) {
        return message(kTooLong);
    }
}

} // namespace rational_expressions
