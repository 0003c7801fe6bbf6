/*
 * Rewrites of bracketed expressions stored as a list of groups: the last group is the top level,
 * and a bracket term multiplies the lower group that its sub_exp.second names. isWellFormed checks
 * that layout, and each public rewrite that indexes groups returns the input or nullopt when the
 * check fails. Because a bracket names only a lower group, a walk from group 0 upwards meets every
 * inner group in its final form. This lets several rewrites do in one pass what repeating their
 * one-bracket form would do. Emptied groups are replaced by zeroGroup() rather than erased, so the
 * indices other brackets hold stay valid.
 */
#include "solvers/linear/BracketRewriting.h"

#include "algebra/Checked.h"
#include "algebra/Integers.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <stdexcept>
#include <vector>

namespace solvers {

using algebra::Color;
using algebra::Ext_polynomial;
using algebra::Monomial;
using algebra::Rational;
using algebra::Term;

namespace {

// Where a term stands: its group and its position in that group.
struct Place {
    std::size_t group = 0;
    std::size_t position = 0;
};

// The first term, groups from 0 and terms in order, for which the test holds.
template <typename Test> std::optional<Place> firstTerm(const Groups& groups, Test test) {
    // Groups are scanned from index 0, so the match lies in the lowest-numbered group that has
    // one, not necessarily the top level.
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (std::size_t t = 0; t < groups[g].size(); ++t)
            if (test(groups[g][t]))
                return Place{g, t};
    return std::nullopt;
}

// Every term of every group through the map.
template <typename Map> Ext_polynomial eachTerm(const Ext_polynomial& expression, Map map) {
    // A copy: bracket indices and the group layout are kept, and only the terms change.
    Groups groups = expression.terms;
    for (Group& group : groups)
        for (Term& term : group)
            term = map(term);
    return Ext_polynomial(std::move(groups));
}

// The rewrites do no arithmetic on an undefined value.
const Rational& defined(const Rational& value) {
    if (value.denominator == 0)
        throw std::invalid_argument("a bracketed expression holds a coefficient with the denominator 0");
    return value;
}

Rational product(const Rational& a, const Rational& b) {
    // Both operands pass through defined before the optional product is read.
    return *defined(a).multiplied(defined(b), true);
}

Rational sum(const Rational& a, const Rational& b) {
    return *defined(a).adding(defined(b));
}

std::uint64_t exponentSum(std::uint64_t a, std::uint64_t b) {
    std::uint64_t r;
    // The unsigned sum is checked for wrap-around, so two huge exponents throw instead of giving a
    // small one.
    if (__builtin_add_overflow(a, b, &r))
        algebra::throwOverflow("exponent addition");
    return r;
}

// A plain term of the coefficient, exponent and letter given; variable and parentheses black.
Term plainTerm(const Rational& coefficient, std::uint64_t exponent, char variable) {
    return Term(Monomial(coefficient, exponent, variable), {false, 0});
}

bool isUnitMultiplier(const Term& term) {
    const Monomial& m = term.monomial;
    // A bracket with exponent 0 and coefficient n/n, such as 1·(x + 1), equals its inner group; a
    // zero denominator never counts, even with a zero numerator.
    return isBracketTerm(term) && m.exponent == 0 && m.coefficient.denominator != 0 &&
           m.coefficient.numerator == m.coefficient.denominator;
}

// A constant times a bracket whose only term is a plain constant.
bool isSingleConstantBracket(const Term& term, const Groups& groups) {
    if (!isBracketTerm(term) || term.monomial.exponent != 0)
        return false;
    // Reached only for bracket terms, whose index isWellFormed has bounded in every caller.
    const Group& inner = groups[term.sub_exp.second];
    // Example: 4·(5) qualifies; 4·(5x), 4·(5 + 1) and x·(5) do not.
    return inner.size() == 1 && !isBracketTerm(inner.front()) && inner.front().monomial.exponent == 0;
}

// Like plain terms summed into the first of them, in one walk: each kind of term (its exponent, and its
// letter unless the exponent is 0) is looked up where it was first kept, so a long group costs its length,
// not its square. With simple, a term of denominator other than 1 is like nothing and stays as it is.
Group combinedGroup(const Group& group, bool simple, bool& added) {
    Group combined;
    combined.reserve(group.size());
    // All constants share one key with letter '\0', whatever letter they store, so 3 and 4 combine
    // even if their letters differ.
    std::map<std::pair<std::uint64_t, char>, std::size_t> firstOfKind;
    for (const Term& current : group) {
        if (isBracketTerm(current)) {
            combined.push_back(current);
            continue;
        }
        const Monomial& m = current.monomial;
        // With simple, a fractional term is neither summed nor recorded as the first of its kind,
        // so a later whole term of that kind can start the sum: 2x, 1/2x, 3x, 4 gives 5x, 1/2x, 4.
        const bool addable = !simple || m.coefficient.denominator == 1;
        const std::pair<std::uint64_t, char> kind{m.exponent, m.exponent == 0 ? '\0' : m.variable};
        if (addable) {
            if (const auto kept = firstOfKind.find(kind); kept != firstOfKind.end()) {
                // firstOfKind holds indices rather than references because combined grows after
                // they are taken.
                Rational& total = combined[kept->second].monomial.coefficient;
                total = sum(m.coefficient, total);
                added = true;
                continue;
            }
            firstOfKind.emplace(kind, combined.size());
        }
        // Rebuilt through plainTerm, so a kept term's variable and parentheses colours return to
        // black, with its sub_exp carried over.
        Term term = plainTerm(m.coefficient, m.exponent, m.variable);
        term.sub_exp = current.sub_exp;
        combined.push_back(std::move(term));
    }
    return withoutZeroTerms(combined);
}

} // namespace

bool isWellFormed(const Ext_polynomial& expression) {
    const Groups& groups = expression.terms;
    // With no groups there is no top level.
    if (groups.empty())
        return false;
    // named marks claimed groups, so two brackets naming one group fail.
    std::vector<bool> named(groups.size(), false);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (const Term& term : groups[g]) {
            if (!isBracketTerm(term))
                continue;
            const std::uint64_t k = term.sub_exp.second;
            // k < g is what every upward walk in this file relies on; for example, a bracket in
            // group 2 naming group 2 or 3 fails.
            if (k >= g || named[k])
                return false;
            named[k] = true;
        }
    }
    return true;
}

bool hasBrackets(const Ext_polynomial& expression) {
    if (expression.terms.empty())
        return false;
    // Only the top group is searched; lower groups are reached only through its brackets.
    const Group& top = expression.terms.back();
    return std::any_of(top.begin(), top.end(), isBracketTerm);
}

bool hasZeroDenominator(const Ext_polynomial& expression) {
    for (const Group& group : expression.terms)
        for (const Term& term : group)
            if (term.monomial.coefficient.denominator == 0)
                return true;
    return false;
}

algebra::Polynomial flattened(const Ext_polynomial& expression) {
    // Only top-level monomials are kept; a bracket there would leave just its multiplier monomial,
    // losing its inner group.
    std::vector<Monomial> monomials;
    if (!expression.terms.empty())
        for (const Term& term : expression.terms.back())
            monomials.push_back(term.monomial);
    return algebra::Polynomial(std::move(monomials));
}

Ext_polynomial normalisingBrackets(const Ext_polynomial& expression, bool recolour) {
    if (!isWellFormed(expression))
        return expression;
    Groups groups;
    groups.reserve(expression.terms.size());
    for (const Group& group : expression.terms)
        groups.push_back(withoutZeroTerms(group));
    // A bracket names a group below its own, so one walk upwards reads every group in its final form:
    // the same groups as sweeping again until no group empties, without a sweep per level of nesting.
    bool emptied = false;
    for (Group& group : groups)
        group = withoutZeroBrackets(group, groups, emptied);
    Ext_polynomial result(std::move(groups));
    return recolour ? recoloured(result, Color::black) : result;
}

std::optional<Ext_polynomial> removingOneUnitBracket(const Ext_polynomial& expression) {
    if (!isWellFormed(expression))
        return std::nullopt;
    const std::optional<Place> place = firstTerm(expression.terms, isUnitMultiplier);
    if (!place)
        return std::nullopt;
    Groups groups = expression.terms;
    Group& group = groups[place->group];
    const std::size_t k = group[place->position].sub_exp.second;
    Group inner = std::move(groups[k]);
    // The bracket is replaced in place by its inner terms, in order: 1·(x + 2) + 3 becomes x + 2 +
    // 3.
    group.erase(group.begin() + static_cast<std::ptrdiff_t>(place->position));
    group.insert(group.begin() + static_cast<std::ptrdiff_t>(place->position), inner.begin(), inner.end());
    groups[k] = zeroGroup();
    return Ext_polynomial(std::move(groups));
}

Ext_polynomial removingUnitBrackets(const Ext_polynomial& expression) {
    if (!isWellFormed(expression))
        return expression;
    // Upwards, each unit bracket takes the terms of a group that has already lost its own unit brackets:
    // the expression that dissolving the first one again and again leaves, in one walk.
    Groups groups = expression.terms;
    for (Group& group : groups) {
        if (std::none_of(group.begin(), group.end(), isUnitMultiplier))
            continue;
        Group dissolved;
        // Terms are moved out of group, which is overwritten with dissolved below.
        for (Term& term : group) {
            if (!isUnitMultiplier(term)) {
                dissolved.push_back(std::move(term));
                continue;
            }
            Group& inner = groups[term.sub_exp.second];
            std::move(inner.begin(), inner.end(), std::back_inserter(dissolved));
            inner = zeroGroup();
        }
        group = std::move(dissolved);
    }
    return Ext_polynomial(std::move(groups));
}

std::optional<Ext_polynomial> multiplyingOutOneSingleTermBracket(const Ext_polynomial& expression) {
    if (!isWellFormed(expression))
        return std::nullopt;
    const std::optional<Place> place = firstTerm(
        expression.terms, [&](const Term& term) { return isSingleConstantBracket(term, expression.terms); });
    if (!place)
        return std::nullopt;
    Groups groups = expression.terms;
    Term& bracket = groups[place->group][place->position];
    const std::size_t k = bracket.sub_exp.second;
    // The bracket becomes one constant, the inner value times the multiplier: 3·(4) becomes 12.
    // Its letter 'x' forms no kind of its own, because combinedGroup keys constants by exponent
    // alone.
    bracket =
        plainTerm(product(groups[k].front().monomial.coefficient, bracket.monomial.coefficient), 0, 'x');
    groups[k] = zeroGroup();
    return Ext_polynomial(std::move(groups));
}

std::optional<Ext_polynomial> multiplyingOutSingleTermBrackets(const Ext_polynomial& expression) {
    if (!isWellFormed(expression))
        return std::nullopt;
    // Upwards, a bracket's group is final when the bracket is read (a product only ever makes an outer
    // bracket hold one constant), so one walk leaves what multiplying out the first one again and again
    // leaves.
    Groups groups = expression.terms;
    bool multiplied = false;
    // Example: group 0 {4}, group 1 {3·(group 0)}, group 2 {2·(group 1)}. Group 1 becomes {12},
    // after which group 2's bracket holds one constant and becomes 24, all in this one walk.
    for (Group& group : groups) {
        for (Term& bracket : group) {
            if (!isSingleConstantBracket(bracket, groups))
                continue;
            Group& inner = groups[bracket.sub_exp.second];
            bracket =
                plainTerm(product(inner.front().monomial.coefficient, bracket.monomial.coefficient), 0, 'x');
            inner = zeroGroup();
            multiplied = true;
        }
    }
    // nullopt tells the caller nothing was multiplied, rather than returning an equal copy.
    if (!multiplied)
        return std::nullopt;
    return Ext_polynomial(std::move(groups));
}

std::optional<ExpressionStep> reducingCoefficients(const Ext_polynomial& expression) {
    if (!isWellFormed(expression))
        return std::nullopt;
    bool changed = false;
    Groups groups;
    groups.reserve(expression.terms.size());
    for (const Group& group : expression.terms)
        groups.push_back(withReducedCoefficients(group, changed));
    if (!changed)
        return std::nullopt;
    // The before form is the input as given; the after form also has its unit brackets dissolved.
    return ExpressionStep{expression, removingUnitBrackets(Ext_polynomial(std::move(groups)))};
}

std::optional<ExpressionStep> combiningSimpleLikeTerms(const Ext_polynomial& expression, bool simple) {
    if (!isWellFormed(expression))
        return std::nullopt;
    bool added = false;
    Groups groups;
    groups.reserve(expression.terms.size());
    // added is shared, so one combination in any group makes the step.
    for (const Group& group : expression.terms)
        groups.push_back(combinedGroup(group, simple, added));
    if (!added)
        return std::nullopt;
    // Bracket terms pass through combinedGroup untouched, so every bracket still names the same
    // group.
    return ExpressionStep{expression, Ext_polynomial(std::move(groups))};
}

std::optional<ExpressionStep> distributingOneBracket(const Ext_polynomial& expression, bool highlight) {
    if (!isWellFormed(expression))
        return std::nullopt;
    // The first bracket by group index names a group with no brackets of its own, since any
    // bracket there would have been found first; so its inner terms are all plain.
    const std::optional<Place> place = firstTerm(expression.terms, isBracketTerm);
    if (!place)
        return std::nullopt;
    const Color c = highlight ? Color::red : Color::black;
    const Term& bracket = expression.terms[place->group][place->position];
    const std::size_t k = bracket.sub_exp.second;
    const Monomial& m = bracket.monomial;

    Ext_polynomial before = expression;
    // In the before form the multiplier, its parentheses and every inner term are red, showing
    // what is distributed.
    if (highlight) {
        Term& marked = before.terms[place->group][place->position];
        marked.monomial = marked.monomial.recoloured(Color::red);
        marked.sub_exp_parenthesis_color = Color::red;
        for (Term& term : before.terms[k])
            term.monomial = term.monomial.recoloured(Color::red);
    }

    Group products;
    products.reserve(expression.terms[k].size());
    for (const Term& inner : expression.terms[k]) {
        const Monomial& u = inner.monomial;
        // Coefficients multiply and exponents add, and the letter comes from the inner term: 3·(2x
        // + 5) gives 6x + 15.
        products.push_back(plainTerm(Rational(product(u.coefficient, m.coefficient), c),
                                     exponentSum(u.exponent, m.exponent), u.variable));
        products.back().monomial.variable_color = c;
    }
    Ext_polynomial after = expression;
    Group& group = after.terms[place->group];
    group.erase(group.begin() + static_cast<std::ptrdiff_t>(place->position));
    group.insert(group.begin() + static_cast<std::ptrdiff_t>(place->position), products.begin(),
                 products.end());
    after.terms[k] = zeroGroup();
    return ExpressionStep{std::move(before), std::move(after)};
}

Ext_polynomial recoloured(const Ext_polynomial& expression, Color color) {
    return eachTerm(expression, [color](Term term) {
        // The monomial and the parentheses both take the colour.
        term.monomial = term.monomial.recoloured(color);
        term.sub_exp_parenthesis_color = color;
        return term;
    });
}

Ext_polynomial colouringCoefficients(const Ext_polynomial& expression, Color color) {
    return eachTerm(expression, [color](Term term) {
        // Only coefficients take the colour; letters and parentheses are reset to black.
        term.monomial.coefficient = term.monomial.coefficient.coloured(color);
        term.monomial.variable_color = Color::black;
        term.sub_exp_parenthesis_color = Color::black;
        return term;
    });
}

std::int64_t denominatorLcm(std::int64_t accumulated, const Term& term) {
    // Folded over terms from 1, this gives the LCM of their denominators: 1/2, 1/3 and 3 give 6.
    return algebra::lcm(accumulated, term.monomial.coefficient.denominator);
}

Term denominatorHighlighted(const Term& term, bool highlight) {
    Term marked = term;
    Rational& c = marked.monomial.coefficient;
    // Numerator and denominator are kept; only the middle of the three colours follows highlight.
    c = Rational(c.numerator, c.denominator, Color::black, highlight ? Color::red : Color::black,
                 Color::black);
    marked.monomial.variable_color = Color::black;
    marked.sub_exp_parenthesis_color = Color::black;
    return marked;
}

Term scaledToWholeCoefficient(const Term& term, std::int64_t factor) {
    const Rational& c = defined(term.monomial.coefficient);
    // The factor must be a multiple of the denominator: 1/2x with factor 6 becomes 3x, while
    // factor 5 throws.
    if (algebra::checkedMod(factor, c.denominator) != 0)
        throw std::invalid_argument("the factor is not a multiple of the term's denominator");
    Term scaled = term;
    scaled.monomial.coefficient =
        Rational(algebra::checkedMul(c.numerator, algebra::checkedDiv(factor, c.denominator)), 1);
    scaled.monomial.variable_color = Color::black;
    scaled.sub_exp_parenthesis_color = Color::black;
    return scaled;
}

} // namespace solvers
