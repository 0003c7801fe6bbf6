/*
 * Turns a model into an equation and solves it. modelEquation finds the model's format in the
 * Linear_equation catalogue by its space-free key and checks that each side's coefficients cover
 * every letter. It then builds both sides with sidePolynomial, which parses each term text through
 * readTerm into a monomial and an optional bracket group. solve hands the equation to the
 * bracketed linear solver, or gives a fixed error answer when no equation can be built.
 */
#include "linear_forms/LinearEquationModel.h"

#include "linear_forms/ModelEquation.h"

#include "display/ItemBuilders.h"
#include "solvers/linear/LinearBracketedSolver.h"

#include <stdexcept>
#include <utility>

namespace linear_forms {

namespace {

// What one term text says: whether it holds x, and the group it multiplies when it is a bracket.
struct TermShape {
    char letter = 'a';
    bool hasX = false;
    std::optional<std::uint64_t> bracket;
};

// Never returns: it throws std::invalid_argument naming the term text and the reason, so parsing
// stops at the first mismatch.
[[noreturn]] void malformed(const std::string& text, const char* why) {
    throw std::invalid_argument("term text \"" + text + "\": " + why);
}

// Reads a letter, an optional "x" and an optional "[index]" with nothing after it. The index must
// name a group before `group`, so that a side never points at itself or further on.
TermShape readTerm(const std::string& text, std::size_t group) {
    if (text.empty())
        malformed(text, "empty");
    TermShape shape;
    shape.letter = text[0];
    std::size_t at = 1;
    if (at < text.size() && text[at] == 'x') {
        shape.hasX = true;
        ++at;
    }
    if (at == text.size())
        return shape;
    // After the letter and an optional x, the rest must be "[", at least one character, and "]":
    // "bx[0]" passes, while "a[]" and "ax]" throw.
    if (text[at] != '[' || text.back() != ']' || at + 2 >= text.size())
        malformed(text, "not a letter, x and a bracket index");
    std::uint64_t index = 0;
    for (std::size_t i = at + 1; i + 1 < text.size(); ++i) {
        const char digit = text[i];
        if (digit < '0' || digit > '9')
            malformed(text, "the bracket index is not a decimal number");
        index = index * 10 + static_cast<std::uint64_t>(digit - '0');
        // Checked after each digit, so the index never reaches `group` and cannot overflow. In
        // group 1, "bx[0]" reads as bracket 0 and "a[1]" throws; in group 0 any index throws.
        // Leading zeros are accepted.
        if (index >= group)
            malformed(text, "the bracket index is not an earlier group of its side");
    }
    shape.bracket = index;
    return shape;
}

bool holdsEveryLetter(const TermGroups& groups, const SideCoefficients& coefficients) {
    for (const auto& group : groups) {
        for (const auto& text : group) {
            // An empty term text counts as missing, so modelEquation returns no equation instead
            // of letting readTerm throw on it.
            if (text.empty() || coefficients.count(text[0]) == 0)
                return false;
        }
    }
    return true;
}

// The answer to a model the catalogue cannot pose.
display::StepData unknownTemplate() {
    return display::StepData{{{display::messageItem("unexpected error")}}, {{"database issue"}}, {"?"}};
}

} // namespace

LinearEquationModel::LinearEquationModel(std::string format, SideCoefficients coefficients_LHS,
                                         SideCoefficients coefficients_RHS, algebra::Relation relation,
                                         algebra::Technique technique, algebra::Style style,
                                         algebra::Method method)
    : format(std::move(format)), coefficients_LHS(std::move(coefficients_LHS)),
      coefficients_RHS(std::move(coefficients_RHS)), relation(relation), technique(technique), style(style),
      method(method) {}

display::StepData LinearEquationModel::solve() const {
    // A term text in the catalogue of the wrong form still throws from here, through
    // sidePolynomial; only an unknown format or a missing letter gives the error answer.
    const std::optional<algebra::Ext_polyEquation> equation = modelEquation(*this);
    if (!equation)
        return unknownTemplate();
    display::StepData data = solvers::solveLinearBracketed({.technique = technique,
                                                            .highlight = true,
                                                            .embedded = false,
                                                            .style = style,
                                                            .method = method,
                                                            .clearFractions = true,
                                                            .clearBracketFractions = true},
                                                           *equation);
    // Set after solving, so it replaces whatever parameters the solver produced.
    data.detailParameters = {"?"};
    return data;
}

algebra::Ext_polynomial LinearEquationModel::sidePolynomial(const TermGroups& groups,
                                                            const SideCoefficients& coefficients,
                                                            algebra::Var variable) const {
    std::vector<std::vector<algebra::Term>> terms;
    terms.reserve(groups.size());
    // The group index is passed to readTerm, so a term of group g can point only at groups 0…g-1.
    for (std::size_t g = 0; g < groups.size(); ++g) {
        std::vector<algebra::Term>& group = terms.emplace_back();
        group.reserve(groups[g].size());
        for (const auto& text : groups[g]) {
            const TermShape shape = readTerm(text, g);
            const auto coefficient = coefficients.find(shape.letter);
            if (coefficient == coefficients.end())
                malformed(text, "no coefficient for its letter");
            // An x-term has degree 1 and a constant degree 0 in the catalogue's variable; the pair
            // records whether the term multiplies a bracket group and which one, with 0 when it
            // does not.
            const algebra::Monomial monomial(coefficient->second, shape.hasX ? 1 : 0,
                                             algebra::rawValue(variable));
            group.emplace_back(monomial, std::pair{shape.bracket.has_value(), shape.bracket.value_or(0)});
        }
    }
    return algebra::Ext_polynomial(std::move(terms));
}

std::string catalogueKey(const std::string& format) {
    std::string key;
    key.reserve(format.size());
    for (const char c : format) {
        // Only the space character is dropped: " ax + b ? cx + d " becomes "ax+b?cx+d".
        if (c != ' ')
            key.push_back(c);
    }
    return key;
}

std::optional<algebra::Ext_polyEquation> modelEquation(const LinearEquationModel& model) {
    const auto& formats = Linear_equation::formats();
    const auto entry = formats.find(catalogueKey(model.format));
    if (entry == formats.end())
        return std::nullopt;
    const Linear_equation::Format& shape = entry->second;
    // Checking letters first turns a missing coefficient into no equation, so sidePolynomial's
    // missing-letter throw is not reached from here.
    if (!holdsEveryLetter(shape.left, model.coefficients_LHS) ||
        !holdsEveryLetter(shape.right, model.coefficients_RHS))
        return std::nullopt;
    algebra::Ext_polynomial left = model.sidePolynomial(shape.left, model.coefficients_LHS, shape.variable);
    algebra::Ext_polynomial right = model.sidePolynomial(shape.right, model.coefficients_RHS, shape.variable);
    // The relation comes from the model, not from the format, whose relation place holds "?".
    return algebra::Ext_polyEquation(std::move(left), std::move(right), model.relation);
}

} // namespace linear_forms
