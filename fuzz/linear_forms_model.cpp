// The linear forms' model on fuzzed input: templates of the catalogue (with blanks put in, letters
// changed, or text made up), coefficients for some or all of the letters over the whole int64 range
// with zero denominators, and every relation, style, technique and method. solve() answers a
// complete worked solution, every step titled. When the bracketed solver answers the equation the
// model poses, its answer is checked by putting values back into both sides in exact arithmetic (a
// case whose arithmetic does not fit in 64 bits is skipped).

#include "SolverInput.h"

#include "algebra/Checked.h"
#include "linear_forms/LinearEquationModel.h"
#include "solvers/linear/LinearBracketedSolver.h"

#include <iterator>
#include <optional>
#include <stdexcept>

namespace {

using algebra::Rational;

// A template of the catalogue, sometimes with blanks, a character changed or cut; or made-up text.
std::string formatText(fuzz::ByteReader& in) {
    const auto& formats = linear_forms::Linear_equation::formats();
    const std::uint8_t choice = in.byte();
    if (choice >= 240) {
        return in.text(16);
    }
    std::string text =
        std::next(formats.begin(), static_cast<std::ptrdiff_t>(in.below(formats.size())))->first;
    for (std::size_t edits = choice % 8 < 5 ? 0 : in.below(4); edits > 0; --edits) {
        const std::size_t at = in.below(text.size() + 1);
        switch (in.byte() % 3) {
        case 0:
            text.insert(at, " ");
            break;
        case 1:
            if (at < text.size()) {
                text[at] = static_cast<char>(in.byte());
            }
            break;
        default:
            text.erase(at, 1);
            break;
        }
    }
    return text;
}

// Coefficients for the letters a to i, each left out now and then, sometimes one for another letter.
linear_forms::SideCoefficients coefficients(fuzz::ByteReader& in) {
    linear_forms::SideCoefficients result;
    for (char letter = 'a'; letter <= 'i'; ++letter) {
        if (in.byte() % 16 != 0) {
            result[letter] = fuzz::smallCoefficient(in);
        }
    }
    if (in.byte() % 8 == 0) {
        result[static_cast<char>(in.byte())] = fuzz::smallCoefficient(in);
    }
    return result;
}

// The value of a bracketed side at v: each term's coefficient times v^exponent times the group it
// points at. Absent when a bracket names no earlier group or a coefficient has the denominator 0;
// throws algebra::OverflowError when the arithmetic does not fit.
std::optional<Rational> valueAt(const algebra::Ext_polynomial& side, const Rational& v) {
    std::vector<Rational> groups;
    for (const auto& group : side.terms) {
        Rational sum(0, 1);
        for (const auto& term : group) {
            std::optional<Rational> value = term.monomial.coefficient.reduced();
            for (std::uint64_t e = 0; value && e < term.monomial.exponent; ++e) {
                if (e >= 4) {
                    return std::nullopt;
                }
                value = value->multiplied(v);
            }
            if (value && term.sub_exp.first) {
                if (term.sub_exp.second >= groups.size()) {
                    return std::nullopt;
                }
                value = value->multiplied(groups[term.sub_exp.second]);
            }
            if (!value) {
                return std::nullopt;
            }
            const std::optional<Rational> next = sum.adding(*value);
            if (!next) {
                return std::nullopt;
            }
            sum = *next;
        }
        groups.push_back(sum);
    }
    if (groups.empty()) {
        return std::nullopt;
    }
    return groups.back();
}

bool holds(const Rational& left, algebra::Relation relation, const Rational& right) {
    switch (relation) {
    case algebra::Relation::equal_to:
        return left == right;
    case algebra::Relation::less_than:
        return left < right;
    case algebra::Relation::greater_than:
        return left > right;
    case algebra::Relation::less_than_or_equal_to:
        return left <= right;
    case algebra::Relation::greater_than_or_equal_to:
        return left >= right;
    }
    return false;
}

// Whether the equation's relation holds between its sides at v; absent when that cannot be worked out.
std::optional<bool> holdsAt(const algebra::Ext_polyEquation& equation, const Rational& v) {
    const std::optional<Rational> left = valueAt(equation.LHS, v);
    const std::optional<Rational> right = valueAt(equation.RHS, v);
    if (!left || !right) {
        return std::nullopt;
    }
    return holds(*left, equation.relation, *right);
}

// The bracketed solver's answer, put back into the equation.
void checkBySubstitution(const linear_forms::LinearEquationModel& model) {
    const auto& formats = linear_forms::Linear_equation::formats();
    std::string key;
    for (char c : model.format) {
        if (c != ' ') {
            key += c;
        }
    }
    const auto found = formats.find(key);
    if (found == formats.end()) {
        return;
    }
    try {
        const algebra::Ext_polyEquation equation(
            model.sidePolynomial(found->second.left, model.coefficients_LHS, found->second.variable),
            model.sidePolynomial(found->second.right, model.coefficients_RHS, found->second.variable),
            model.relation);
        const std::optional<solvers::LinearOutcome> outcome = solvers::solveLinearBracketedSilently(equation);
        if (!outcome) {
            return;
        }
        const Rational zero(0, 1);
        const Rational one(1, 1);
        switch (outcome->status) {
        case algebra::Status::unique: {
            // The boundary makes both sides equal; one step past it the relation holds exactly when
            // v relation value does.
            const std::optional<Rational> left = valueAt(equation.LHS, outcome->value);
            const std::optional<Rational> right = valueAt(equation.RHS, outcome->value);
            if (left && right) {
                FUZZ_CHECK(*left == *right);
            }
            const std::optional<Rational> past = outcome->value.adding(one);
            if (past) {
                const std::optional<bool> there = holdsAt(equation, *past);
                if (there) {
                    FUZZ_CHECK(*there == holds(*past, outcome->relation, outcome->value));
                }
            }
            break;
        }
        case algebra::Status::infinite:
        case algebra::Status::none:
            for (const Rational& v : {zero, one}) {
                const std::optional<bool> there = holdsAt(equation, v);
                if (there) {
                    FUZZ_CHECK(*there == (outcome->status == algebra::Status::infinite));
                }
            }
            break;
        }
    } catch (const std::invalid_argument&) {
        // A side lacking a letter's coefficient: the model answers it with its message.
    } catch (const algebra::OverflowError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteReader in(data, size);
    std::string format = formatText(in);
    linear_forms::SideCoefficients left = coefficients(in);
    linear_forms::SideCoefficients right = coefficients(in);
    const linear_forms::LinearEquationModel model(
        std::move(format), std::move(left), std::move(right), static_cast<algebra::Relation>(in.byte() % 5),
        static_cast<algebra::Technique>(in.byte() % 2), static_cast<algebra::Style>(in.byte() % 3),
        static_cast<algebra::Method>(in.byte() % 2));

    const display::StepData solution = model.solve();
    fuzz::checkWorkedSolution(solution, {"?"});
    checkBySubstitution(model);
    return 0;
}
