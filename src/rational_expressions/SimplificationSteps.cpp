#include <array>
#include <exception>
#include <string>
#include <utility>

#include "display/ItemBuilders.h"
#include "rational_expressions/Rational_Expression.h"
#include "rational_expressions/SideShape.h"

namespace rational_expressions {

using algebra::Color;

namespace {

// No quotient of the sizes a learner types needs this many derivations; a longer chain means two
// derivations undo each other, and is answered as an error rather than drawn.
constexpr int kLongestSimplification = 32;

constexpr char kUnexpectedError[] = "unexpected error";
constexpr char kDivisionByZero[] = "division by zero";

using Member = Derivation (Rational_Expression::*)() const;

struct Stage {
    Member derivation;
    const char* title;
};

// Tried in this order after shared brackets: each stage prepares the next, and the closing step comes
// last, since it reads a product's sign and monomial from its root term alone.
const std::array<Stage, 6> stages{{
    {&Rational_Expression::orderingSteps, "order the terms"},
    {&Rational_Expression::minusOneSteps, "take out −1"},
    {&Rational_Expression::commonFactorSteps, "common factor"},
    {&Rational_Expression::factorisationSteps, "factorize"},
    {&Rational_Expression::cancelMonomialSteps, "cancel common factors"},
    // Nothing shared is left by now: what the bracket step still finds is products to tidy.
    {&Rational_Expression::cancelBracketsSteps, "simplify"},
}};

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

class SimplificationWriter {
public:
    explicit SimplificationWriter(const Rational_Expression& problem) : problem_(problem) {}

    display::StepData write() {
        addStep({problem_.displayItem(false)}, "🤔");
        Rational_Expression current = problem_;
        for (int derivations = 0; derivations < kLongestSimplification; ++derivations) {
            if (side::sharesBrackets(current)) {
                current = derive(*current.cancelBracketsSteps(), "cancel brackets");
                continue;
            }
            // Two expanded sides are read whole by the closing step, which knows when they are done.
            const bool expanded = current.poly_N.terms.size() == 1 && current.poly_D.terms.size() == 1;
            if (expanded && closes(current))
                return std::move(data_);
            if (const auto next = nextDerivation(current)) {
                current = derive(next->first, next->second);
                continue;
            }
            if (closes(current))
                return std::move(data_);
            return message(kUnexpectedError);
        }
        return message(kUnexpectedError);
    }

    static display::StepData message(const char* text) {
        return {{{display::messageItem(text)}}, {{"😯"}}, {"NA"}};
    }

private:
    static std::optional<std::pair<std::vector<Rational_Expression>, const char*>>
    nextDerivation(const Rational_Expression& current) {
        for (const Stage& stage : stages) {
            Derivation d = (current.*stage.derivation)();
            if (!d || (stage.derivation == &Rational_Expression::minusOneSteps &&
                       !isWorthTakingOutMinusOne(current, *d)))
                continue;
            return std::make_pair(std::move(*d), stage.title);
        }
        return std::nullopt;
    }

    bool closes(const Rational_Expression& current) {
        const Derivation closing = current.finalSteps();
        if (closing)
            close(closing->back());
        return closing.has_value();
    }

    // One derivation as one step, before over "= after"; the next derivation starts from the after
    // with its marks taken off.
    Rational_Expression derive(const std::vector<Rational_Expression>& pair, const char* title) {
        addStep({pair[0].displayItem(false), display::equalsItem(pair[1].displayItem(false))}, title);
        return pair[1].recoloured(Color::black);
    }

    void close(const Rational_Expression& result) {
        addStep({problem_.displayItem(false), display::equalsItem(result.displayItem(false))}, "😎");
    }

    void addStep(display::StepItems lines, std::string title) {
        data_.detailSteps.push_back(std::move(lines));
        data_.detailComments.push_back({std::move(title)});
    }

    Rational_Expression problem_;
    display::StepData data_{{}, {}, {"NA"}};
};

} // namespace

display::StepData Rational_Expression::simplificationSteps() const {
    try {
        const Rational_Expression problem = droppingZeroTerms().recoloured(Color::black);
        if (problem.hasZeroDenominator() || problem.poly_D.equalsConstant(0))
            return SimplificationWriter::message(kDivisionByZero);
        return SimplificationWriter(problem).write();
    } catch (const std::exception&) {
        // A shape the derivations refuse, or numbers past 64 bits: still an answer.
        return SimplificationWriter::message(kUnexpectedError);
    }
}

} // namespace rational_expressions
