/*
 * Puts a Polynomial_XL into normal forms and classifies it. Classification (degree, categories,
 * factorability) reads only a single-group polynomial, through nonZeroTermsOfDegree, which rests
 * on degree. Reshapes that read one group (sorting, negated, extractingMinusOne) take group 0 and
 * drop the rest. droppingZeroTerms keeps every group in place, and so does simplifiedProduct
 * whenever the root it rewrites has factors, so that pointers stay valid. Zero is judged by
 * numerator alone, except in the zero-group test, which compares with Rational 0/1.
 */
#include <algorithm>
#include <utility>

#include "algebra/Checked.h"
#include "algebra/Integers.h"
#include "algebra/PolynomialShape.h"
#include "algebra/Polynomial_XL.h"

namespace algebra {

using shape::Group;

namespace {

const Group& firstGroupOrEmpty(const Polynomial_XL& polynomial) {
    // Static, so the returned reference outlives the call; a polynomial without groups then reads
    // as one empty group.
    static const Group empty;
    return polynomial.terms.empty() ? empty : polynomial.terms.front();
}

bool isZeroTerm(const Term_XL& term) {
    // Only the numerator decides: a term with numerator 0 counts as zero whatever its denominator,
    // 0 included.
    return term.monomial.coefficient.numerator == 0;
}

Group sortedByExponent(Group group, bool descending) {
    std::stable_sort(group.begin(), group.end(), [descending](const Term_XL& a, const Term_XL& b) {
        return descending ? a.monomial.exponent > b.monomial.exponent
                          : a.monomial.exponent < b.monomial.exponent;
    });
    return group;
}

// The non-zero terms of a single non-empty group of degree n, sorted by exponent, highest first
// (stable). Absent for any other shape or degree.
std::optional<Group> nonZeroTermsOfDegree(const Polynomial_XL& polynomial, std::uint64_t n) {
    // Several groups, or no non-zero term, give no degree, and an absent degree never equals n.
    if (polynomial.degree() != n)
        return std::nullopt;
    Group nonZero;
    for (const Term_XL& term : polynomial.terms.front()) {
        if (!isZeroTerm(term))
            nonZero.push_back(term);
    }
    return sortedByExponent(std::move(nonZero), true);
}

// The monomial with its coefficient's numerator negated, not reduced, every colour black.
Term_XL negatedPlainTerm(const Term_XL& term) {
    const Monomial& m = term.monomial;
    return Term_XL(Monomial(Rational(checkedNeg(m.coefficient.numerator), m.coefficient.denominator),
                            m.exponent, m.variable),
                   {});
}

} // namespace

Polynomial_XL Polynomial_XL::droppingZeroTerms(bool recolour) const {
    const Group& first = firstGroupOrEmpty(*this);
    // The zero term that replaces an emptied group borrows the letter of group 0's first term, or
    // x when there is none.
    const char variable = first.empty() ? 'x' : first.front().monomial.variable;
    const Term_XL zeroTerm = shape::plainTerm(0, 0, variable);

    std::vector<Group> groups;
    groups.reserve(terms.size());
    for (const Group& group : terms) {
        Group kept;
        for (const Term_XL& term : group) {
            if (!isZeroTerm(term))
                kept.push_back(term);
        }
        if (kept.empty())
            kept.push_back(zeroTerm);
        groups.push_back(std::move(kept));
    }

    // A term multiplied by a group that is the single term 0 is itself 0; emptying a group may
    // zero another one, so passes repeat until one creates no new zero group.
    bool createdZeroGroup = true;
    while (createdZeroGroup) {
        createdZeroGroup = false;
        // Pointers are judged against a snapshot taken at the start of the pass, so a group zeroed
        // in this pass affects the others only in the next one; at() throws std::out_of_range for
        // a pointer past the last group.
        const std::vector<Group> before = groups;
        const auto pointsAtZero = [&before](const Factor& factor) {
            const Group& target = before.at(static_cast<std::size_t>(factor.pointer));
            return target.size() == 1 && target.front().monomial.coefficient == Rational(0, 1);
        };
        for (Group& group : groups) {
            Group kept;
            for (const Term_XL& term : group) {
                if (std::none_of(term.factors.begin(), term.factors.end(), pointsAtZero))
                    kept.push_back(term);
            }
            if (kept.empty()) {
                // The replacement term has no factors, so a zero group keeps it in later passes
                // and is never counted again. Example: [x, 1], [0], [2·F(0,1)·F(1,1)]. Pass 1
                // drops the root's only term, which points at [0], and sets the root to [0]. Pass
                // 2 changes nothing and ends the loop.
                kept.push_back(zeroTerm);
                createdZeroGroup = true;
            }
            group = std::move(kept);
        }
    }

    Polynomial_XL result(std::move(groups));
    return recolour ? result.recoloured(Color::black) : result;
}

std::optional<std::uint64_t> Polynomial_XL::degree() const {
    if (terms.size() != 1)
        return std::nullopt;
    std::optional<std::uint64_t> highest;
    for (const Term_XL& term : terms.front()) {
        if (!isZeroTerm(term) && (!highest || term.monomial.exponent > *highest))
            highest = term.monomial.exponent;
    }
    return highest;
}

std::optional<Linear_Category> Polynomial_XL::linearCategory() const {
    const auto nonZero = nonZeroTermsOfDegree(*this, 1);
    if (!nonZero)
        return std::nullopt;
    return nonZero->size() == 1 ? Linear_Category::monomial : Linear_Category::binomial;
}

std::optional<Quadratic_Category> Polynomial_XL::quadraticCategory() const {
    const auto nonZero = nonZeroTermsOfDegree(*this, 2);
    if (!nonZero)
        return std::nullopt;
    switch (nonZero->size()) {
    case 1:
        return Quadratic_Category::monomial_a;
    case 2:
        // The list is sorted highest first, so back() is the lower term: exponent 1 gives a·x² +
        // b·x, and anything else (0, or a second x² term) gives a·x² + c. Terms are counted, not
        // distinct exponents, so three or more non-zero terms are a trinomial.
        return nonZero->back().monomial.exponent == 1 ? Quadratic_Category::binomial_ab
                                                      : Quadratic_Category::binomial_ac;
    default:
        return Quadratic_Category::trinomial;
    }
}

std::optional<Quadratic_Factorabilty> Polynomial_XL::factorability() const {
    const auto nonZero = nonZeroTermsOfDegree(*this, 2);
    if (!nonZero)
        return std::nullopt;
    if (nonZero->size() != 2 || nonZero->back().monomial.exponent == 1)
        return Quadratic_Factorabilty::factors;
    // a·x² + c factors over the rationals when −a·c is a square (numerators only).
    const std::int64_t m = checkedNeg(checkedMul(nonZero->front().monomial.coefficient.numerator,
                                                 nonZero->back().monomial.coefficient.numerator));
    if (exactSquareRoot(m))
        return Quadratic_Factorabilty::factors;
    if (m < 0)
        return Quadratic_Factorabilty::does_not_factor;
    return Quadratic_Factorabilty::factors_but_not_over_rationals;
}

bool Polynomial_XL::isDescending() const {
    if (terms.size() != 1)
        return false;
    const Group& group = terms.front();
    // Exponents that never rise, read in place; a term with factors equals no term, itself included,
    // so a group holding one is never descending.
    const bool plain =
        std::all_of(group.begin(), group.end(), [](const Term_XL& t) { return t.factors.empty(); });
    // The strict greater-than lets equal exponents stand side by side, so [x², x², 1] is
    // descending. A single empty group answers true.
    return plain && std::is_sorted(group.begin(), group.end(), [](const Term_XL& a, const Term_XL& b) {
               return a.monomial.exponent > b.monomial.exponent;
           });
}

Polynomial_XL Polynomial_XL::sortedDescending() const {
    return singleGroup(sortedByExponent(firstGroupOrEmpty(*this), true));
}

Polynomial_XL Polynomial_XL::sortedAscending() const {
    return singleGroup(sortedByExponent(firstGroupOrEmpty(*this), false));
}

bool Polynomial_XL::hasZeroDenominator() const {
    for (const Group& group : terms) {
        for (const Term_XL& term : group) {
            if (term.monomial.coefficient.denominator == 0)
                return true;
        }
    }
    return false;
}

bool Polynomial_XL::equalsConstant(std::int64_t n) const {
    return equalsRational(Rational(n, 1));
}

bool Polynomial_XL::equalsRational(const Rational& value) const {
    // Only the root is tested, so [x, 1], [5] equals the constant 5. Its exponent must be 0, and
    // under Monomial == its letter then does not matter.
    if (terms.empty() || terms.back().size() != 1)
        return false;
    const Term_XL& term = terms.back().front();
    return term.factors.empty() && term.monomial == Monomial(value, 0);
}

bool Polynomial_XL::hasSameTerms(const Polynomial_XL& as) const {
    // Both must be single groups of equal length, compared pairwise in stored order under Monomial
    // ==. Factors and colours are ignored, and x + 1 differs from 1 + x.
    if (terms.size() != 1 || as.terms.size() != 1)
        return false;
    const Group& mine = terms.front();
    const Group& theirs = as.terms.front();
    return std::equal(mine.begin(), mine.end(), theirs.begin(), theirs.end(),
                      [](const Term_XL& a, const Term_XL& b) { return a.monomial == b.monomial; });
}

bool Polynomial_XL::leadingIsNegative() const {
    const Group& first = firstGroupOrEmpty(*this);
    return !first.empty() && first.front().monomial.coefficient.numerator < 0;
}

Polynomial_XL Polynomial_XL::negated() const {
    // Each term of group 0 goes through negatedPlainTerm, so factors are dropped and other groups
    // lost: [2x, −3/4] becomes [−2x, 3/4].
    Group group;
    for (const Term_XL& term : firstGroupOrEmpty(*this))
        group.push_back(negatedPlainTerm(term));
    return singleGroup(std::move(group));
}

Polynomial_XL Polynomial_XL::extractingMinusOne() const {
    // Example: x − 2 becomes [−1], [−x, 2], [1·F(0,1)·F(1,1)], that is (−1)(−x + 2).
    return Polynomial_XL({
        {shape::plainTerm(-1, 0)},
        negated().terms.front(),
        {Term_XL(Monomial(Rational(1, 1), 0), {Factor(0, 1), Factor(1, 1)})},
    });
}

// Cases by the root's shape. A single term with factors takes in a leading run of plain one-term
// groups. Otherwise, without negate, nothing is done. A single plain term is negated alone, an
// empty root gives nothing, and a sum is put under a new root −1 times it.
std::optional<Polynomial_XL> Polynomial_XL::simplifiedProduct(bool negate) const {
    if (terms.empty())
        return std::nullopt;
    const Group& last = terms.back();

    if (last.size() == 1 && !last.front().factors.empty()) {
        const Term_XL& product = last.front();
        std::optional<Rational> c = product.monomial.coefficient;
        std::uint64_t e = product.monomial.exponent;
        // A constant's letter means nothing: the product takes the letter of the first power it
        // takes in.
        char variable = product.monomial.variable;
        if (negate)
            c = c->negated();
        // Take in the factors whose group is one plain term, each raised to its factor's
        // exponent; stop at the first one that is a sum (or whose term has factors of its own,
        // whose groups would otherwise be lost).
        std::size_t taken = 0;
        for (const Factor& factor : product.factors) {
            if (!c)
                break;
            const Group& group = terms.at(static_cast<std::size_t>(factor.pointer));
            // Only a leading run is taken in: the first sum stops the loop even if later factors
            // point at plain terms, and the untaken factors stay in order.
            if (group.size() != 1 || !group.front().factors.empty())
                break;
            const Monomial& inner = group.front().monomial;
            const auto powered = rationalPower(inner.coefficient, factor.exponent);
            c = powered ? c->multiplied(*powered) : std::nullopt;
            if (!c)
                break;
            // Example: root 3·F(0,2)·F(1,1) over [2x], [x, 1]. F(0,2) takes in 2x squared, so c =
            // 12, added = 2, e = 2 and the letter becomes x. F(1,1) points at a sum and stops the
            // loop, leaving 12x²·F(1,1).
            const std::uint64_t added = static_cast<std::uint64_t>(
                checkedMul(checkedSigned(inner.exponent), checkedSigned(factor.exponent)));
            if (e == 0 && added > 0)
                variable = inner.variable;
            e = static_cast<std::uint64_t>(checkedAdd(checkedSigned(e), checkedSigned(added)));
            ++taken;
        }
        // An undefined coefficient cannot be simplified.
        if (!c)
            return std::nullopt;
        if (!negate && taken == 0)
            return std::nullopt;
        std::vector<Group> groups(terms.begin(), terms.end() - 1);
        std::vector<Factor> remaining(product.factors.begin() + static_cast<std::ptrdiff_t>(taken),
                                      product.factors.end());
        groups.push_back({Term_XL(Monomial(*c, e, variable), std::move(remaining))});
        return Polynomial_XL(std::move(groups));
    }
    if (!negate)
        return std::nullopt;

    // A plain one-term root refers to no group, so the answer is that term negated as a single
    // group, with every other group dropped.
    if (last.size() == 1) {
        const Monomial& m = last.front().monomial;
        const auto c = Rational(-1, 1).multiplied(m.coefficient);
        if (!c)
            return std::nullopt;
        return singleGroup({Term_XL(Monomial(*c, m.exponent, m.variable), {})});
    }
    if (last.empty())
        return std::nullopt;

    const char variable = last.front().monomial.variable;
    const Term_XL minusOne(Monomial(Rational(-1, 1), 0, variable),
                           {Factor(static_cast<std::uint64_t>(0), 1)});
    const bool sumHasFactors =
        std::any_of(last.begin(), last.end(), [](const Term_XL& term) { return !term.factors.empty(); });
    // A plain sum depends on no group, so x + 1 becomes [x, 1], [−1·F(0,1)], that is −(x + 1).
    if (!sumHasFactors) {
        Group sum;
        for (const Term_XL& term : last)
            sum.emplace_back(term.monomial, std::vector<Factor>{});
        return Polynomial_XL({std::move(sum), {minusOne}});
    }
    // A sum whose terms point at other groups keeps them all, so that its value survives; the new
    // root points at the sum where it stands.
    std::vector<Group> groups = terms;
    groups.push_back({Term_XL(Monomial(Rational(-1, 1), 0, variable),
                              {Factor(static_cast<std::uint64_t>(terms.size() - 1), 1)})});
    return Polynomial_XL(std::move(groups));
}

} // namespace algebra
