#include <algorithm>
#include <map>
#include <utility>

#include "algebra/Checked.h"
#include "rational_expressions/Rational_Expression.h"
#include "rational_expressions/SideShape.h"

namespace rational_expressions {

using algebra::Color;
using algebra::Factor;
using algebra::Monomial;
using algebra::Polynomial_XL;
using algebra::Rational;
using algebra::Term_XL;
using side::isPlain;

namespace {

const Monomial one(Rational(1, 1), 0);

// Group index → how many of its powers cancel on this side.
using Cancelled = std::map<std::size_t, std::uint64_t>;

struct Candidate {
    std::size_t group;
    std::uint64_t power;
};

struct Match {
    std::size_t numerator, denominator;
    std::uint64_t power; // the smaller of the two powers: what cancels on both sides
};

// What a side shows as factors, in index order with the power each is shown to: the brackets the
// root term's factors point at and the root's own monomial (the root last), or a plain sum root
// alone. Hidden groups, brackets inside a sum and groups that are products themselves take no part.
std::vector<Candidate> visibleFactors(const Polynomial_XL& side) {
    const std::size_t root = side.terms.size() - 1;
    const Group& rootTerms = side.terms[root];
    if (rootTerms.size() != 1) {
        if (isPlain(rootTerms))
            return {{root, 1}};
        return {};
    }
    std::map<std::size_t, std::uint64_t> powers;
    for (const Factor& factor : rootTerms.front().factors) {
        const std::size_t group = static_cast<std::size_t>(factor.pointer);
        if (!side.terms[group].empty() && isPlain(side.terms[group])) {
            std::uint64_t& power = powers[group];
            power = static_cast<std::uint64_t>(
                algebra::checkedAdd(algebra::checkedSigned(power), algebra::checkedSigned(factor.exponent)));
        }
    }
    std::vector<Candidate> result;
    for (const auto& [group, power] : powers) {
        if (power > 0)
            result.push_back({group, power});
    }
    result.push_back({root, 1});
    return result;
}

// The monomials a candidate is compared by: its group's terms, or the root term's monomial alone.
std::vector<Monomial> comparedBy(const Polynomial_XL& side, std::size_t group) {
    const Group& terms = side.terms[group];
    if (group == side.terms.size() - 1 && terms.size() == 1)
        return {terms.front().monomial};
    std::vector<Monomial> monomials;
    for (const Term_XL& term : terms)
        monomials.push_back(term.monomial);
    return monomials;
}

bool isZero(const std::vector<Monomial>& monomials) {
    return std::all_of(monomials.begin(), monomials.end(),
                       [](const Monomial& m) { return m.coefficient.numerator == 0; });
}

// Each numerator factor, in index order, against the first denominator factor not yet taken with the
// same terms in the same order. A numerator factor 1 is no bracket; a zero factor is not divided by.
std::vector<Match> matching(const Polynomial_XL& numerator, const Polynomial_XL& denominator) {
    const std::vector<Candidate> above = visibleFactors(numerator);
    const std::vector<Candidate> below = visibleFactors(denominator);
    std::vector<bool> taken(below.size(), false);
    std::vector<Match> matches;
    for (const Candidate& n : above) {
        const std::vector<Monomial> terms = comparedBy(numerator, n.group);
        if ((terms.size() == 1 && terms.front() == one) || isZero(terms))
            continue;
        for (std::size_t j = 0; j < below.size(); ++j) {
            if (!taken[j] && comparedBy(denominator, below[j].group) == terms) {
                taken[j] = true;
                matches.push_back({n.group, below[j].group, std::min(n.power, below[j].power)});
                break;
            }
        }
    }
    return matches;
}

// When a side's first group repeats the root's own monomial, the root's monomial is the one marked and
// cancelled: but only when group 0 is cancelled, the root is not, and one power of it cancels.
Cancelled cancelledOn(const Polynomial_XL& side, std::vector<std::pair<std::size_t, std::uint64_t>> shared) {
    const std::size_t root = side.terms.size() - 1;
    const bool repeats = side.terms.size() >= 2 && side.terms[0].size() == 1 &&
                         side.terms[root].size() == 1 &&
                         side.terms[0].front().monomial == side.terms[root].front().monomial;
    const auto isRoot = [root](const auto& entry) { return entry.first == root; };
    if (repeats && std::none_of(shared.begin(), shared.end(), isRoot)) {
        for (auto& entry : shared) {
            if (entry.first == 0 && entry.second == 1)
                entry.first = root;
        }
    }
    return Cancelled(shared.begin(), shared.end());
}

Polynomial_XL markedSide(const Polynomial_XL& side, const Cancelled& cancelled, Color colour) {
    Polynomial_XL before = side;
    const std::size_t root = side.terms.size() - 1;
    for (const auto& [group, power] : cancelled) {
        if (group == root && side.terms[root].size() == 1) {
            Monomial& m = before.terms[root].front().monomial;
            m = m.recoloured(colour);
        } else {
            for (Term_XL& term : before.terms[group])
                term = term.coloured(colour);
        }
    }
    if (side.terms[root].size() == 1) {
        for (Factor& factor : before.terms[root].front().factors) {
            if (cancelled.count(static_cast<std::size_t>(factor.pointer)))
                factor = factor.recoloured(colour);
        }
    }
    return before;
}

// The side with the cancelled powers removed: the root's monomial becomes 1 when it cancels, each
// cancelled bracket's factors are lowered by the cancelled power (a factor at 0 is dropped), and a
// bracket still shown is drawn as it was. A plain sum root that cancels becomes 1.
Polynomial_XL cancelledSide(const Polynomial_XL& side, const Polynomial_XL& before,
                            const Cancelled& cancelled) {
    const std::size_t root = side.terms.size() - 1;
    if (side.terms[root].size() != 1) {
        if (cancelled.count(root))
            return constantSide(1);
        return side;
    }
    Polynomial_XL after = before;
    Term_XL& product = after.terms[root].front();
    if (cancelled.count(root))
        product.monomial = one;
    std::vector<Factor> factors;
    Cancelled remaining = cancelled;
    for (const Factor& factor : side.terms[root].front().factors) {
        const auto it = remaining.find(static_cast<std::size_t>(factor.pointer));
        if (it == remaining.end()) {
            factors.push_back(factor);
            continue;
        }
        const std::uint64_t lowered = std::min(factor.exponent, it->second);
        it->second -= lowered;
        if (factor.exponent > lowered) {
            Factor kept = factor;
            kept.exponent -= lowered;
            factors.push_back(kept);
            after.terms[kept.pointer] = side.terms[kept.pointer];
        }
    }
    product.factors = std::move(factors);
    return after;
}

// A denominator −1 × … gives its sign to the numerator: a root term with the coefficient −1, or with
// the coefficient 1 whose first factor is a single term with the coefficient −1 (looked up in the
// groups given).
bool movesSign(const Polynomial_XL& denominator, const Polynomial_XL& lookup) {
    const Group& root = denominator.terms.back();
    if (root.size() != 1)
        return false;
    const Term_XL& term = root.front();
    if (term.monomial.coefficient == Rational(-1, 1))
        return true;
    if (!(term.monomial.coefficient == Rational(1, 1)) || term.factors.empty())
        return false;
    const std::size_t group = static_cast<std::size_t>(term.factors.front().pointer);
    return group < lookup.terms.size() && lookup.terms[group].size() == 1 &&
           lookup.terms[group].front().monomial.coefficient == Rational(-1, 1);
}

} // namespace

bool side::sharesBrackets(const Rational_Expression& expression) {
    side::requireWellFormed(expression, "sharesBrackets");
    return !matching(expression.poly_N, expression.poly_D).empty();
}

std::optional<Rational_Expression> Rational_Expression::simplifiedProduct(bool negate) const {
    side::requireWellFormed(*this, "simplifiedProduct");
    std::optional<Polynomial_XL> numerator = poly_N.simplifiedProduct(negate);
    std::optional<Polynomial_XL> denominator = poly_D.simplifiedProduct(negate);
    // A sign moves only when both sides take it: one side negated alone would change the value.
    if ((!numerator && !denominator) || (negate && (!numerator || !denominator)))
        return std::nullopt;
    return Rational_Expression(numerator ? std::move(*numerator) : poly_N,
                               denominator ? std::move(*denominator) : poly_D);
}

Derivation Rational_Expression::cancelBracketsSteps() const {
    side::requireWellFormed(*this, "cancelBracketsSteps");
    const std::vector<Match> matches = matching(poly_N, poly_D);
    if (matches.empty()) {
        std::optional<Rational_Expression> tidy = simplifiedProduct(movesSign(poly_D, poly_D));
        if (!tidy)
            return std::nullopt;
        std::vector<Rational_Expression> pair{*this};
        pair.push_back(std::move(*tidy));
        return pair;
    }
    std::vector<std::pair<std::size_t, std::uint64_t>> above, below;
    for (const Match& match : matches) {
        above.emplace_back(match.numerator, match.power);
        below.emplace_back(match.denominator, match.power);
    }
    const Cancelled cancelledN = cancelledOn(poly_N, std::move(above));
    const Cancelled cancelledD = cancelledOn(poly_D, std::move(below));

    Rational_Expression before(markedSide(poly_N, cancelledN, side::numeratorColour),
                               markedSide(poly_D, cancelledD, side::denominatorColour));
    Rational_Expression after(cancelledSide(poly_N, before.poly_N, cancelledN),
                              cancelledSide(poly_D, before.poly_D, cancelledD));
    std::optional<Rational_Expression> tidy = after.simplifiedProduct(movesSign(after.poly_D, poly_D));
    std::vector<Rational_Expression> pair{std::move(before)};
    pair.push_back(tidy ? std::move(*tidy) : std::move(after));
    return pair;
}

} // namespace rational_expressions
