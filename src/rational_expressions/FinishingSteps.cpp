#include "rational_expressions/FinishingSteps.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "algebra/Checked.h"
#include "algebra/Integers.h"
#include "display/AlgebraItems.h"
#include "display/ItemFlatten.h"
#include "rational_expressions/SideProducts.h"
#include "rational_expressions/SideShape.h"

namespace rational_expressions::finishing {

using algebra::Color;
using algebra::Factor;
using algebra::Monomial;
using algebra::Polynomial_XL;
using algebra::Rational;
using algebra::Term_XL;
using dense::IntPolynomial;
using dense::RationalPolynomial;
using products::Bracket;
using products::ProductView;
using side::SidePair;

namespace {

// A bracket of a rewritten side: its terms, its power, and whether the step marks it.
struct Shown {
    Group terms;
    std::uint64_t power = 1;
    bool marked = false;
};

// A side as a learner sees it after a rewrite: the own monomial times the brackets.
struct Layout {
    Monomial own;
    bool ownMarked = false;
    std::vector<Shown> brackets;
};

Polynomial_XL drawn(const Layout& layout, Color colour) {
    const Monomial own = layout.ownMarked ? layout.own.recoloured(colour) : layout.own;
    // One unmarked-power bracket times 1 is the sum itself.
    if (layout.brackets.size() == 1 && layout.brackets.front().power == 1 &&
        own == Monomial(Rational(1, 1), 0)) {
        Group sum = layout.brackets.front().terms;
        if (layout.brackets.front().marked) {
            for (Term_XL& term : sum)
                term = term.coloured(colour);
        }
        return Polynomial_XL({std::move(sum)});
    }
    std::vector<Group> groups;
    std::vector<Factor> factors;
    for (const Shown& bracket : layout.brackets) {
        Group terms = bracket.terms;
        if (bracket.marked) {
            for (Term_XL& term : terms)
                term = term.coloured(colour);
        }
        factors.push_back(bracket.marked ? Factor(groups.size(), bracket.power, colour, colour)
                                         : Factor(groups.size(), bracket.power));
        groups.push_back(std::move(terms));
    }
    groups.push_back({Term_XL(own, std::move(factors))});
    return Polynomial_XL(std::move(groups));
}

// The layout of a side read through its view, nothing marked.
Layout layoutOf(const Polynomial_XL& side, const ProductView& view) {
    Layout layout{view.own, false, {}};
    for (const Bracket& bracket : view.brackets) {
        Group terms;
        for (const Term_XL& term : side.terms[bracket.group])
            terms.emplace_back(term.monomial, std::vector<Factor>{});
        layout.brackets.push_back({std::move(terms), bracket.power, false});
    }
    return layout;
}

// The side as given with the view's brackets at the positions given marked (and its own monomial).
Polynomial_XL markedBefore(const Polynomial_XL& side, const ProductView& view,
                           const std::set<std::size_t>& at, bool own, Color colour) {
    Polynomial_XL before = side;
    for (std::size_t i : at) {
        for (Term_XL& term : before.terms[view.brackets[i].group])
            term = term.coloured(colour);
        if (!view.sumRoot) {
            Factor& factor = before.terms.back().front().factors[i];
            factor = factor.recoloured(colour);
        }
    }
    if (own && !view.sumRoot) {
        Monomial& m = before.terms.back().front().monomial;
        m = m.recoloured(colour);
    }
    return before;
}

Group groupOf(const RationalPolynomial& p, char letter) {
    Group terms;
    for (std::size_t i = p.size(); i-- > 0;) {
        if (p[i].numerator != 0)
            terms.emplace_back(Monomial(p[i], i, letter), std::vector<Factor>{});
    }
    if (terms.empty())
        terms.emplace_back(Monomial(Rational(0, 1), 0, letter), std::vector<Factor>{});
    return terms;
}

Group groupOf(const IntPolynomial& p, char letter) {
    RationalPolynomial r;
    for (std::int64_t c : p)
        r.emplace_back(c, 1);
    return groupOf(r, letter);
}

bool sameTerms(const Group& a, const Group& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Term_XL& s, const Term_XL& t) { return s.monomial == t.monomial; });
}

Monomial timesPower(const Monomial& own, const Rational& c, std::uint64_t e, std::uint64_t power,
                    char letter) {
    Rational coefficient = dense::reduced(own.coefficient);
    for (std::uint64_t i = 0; i < power && coefficient.numerator != 0 && !(c == Rational(1, 1)); ++i)
        coefficient = dense::multiply(coefficient, c);
    const std::int64_t exponent =
        algebra::checkedAdd(algebra::checkedSigned(own.exponent),
                            algebra::checkedMul(algebra::checkedSigned(e), algebra::checkedSigned(power)));
    if (exponent > static_cast<std::int64_t>(side::largestExponent))
        algebra::throwOverflow("an exponent above 1024");
    return Monomial(coefficient, static_cast<std::uint64_t>(exponent), letter);
}

// The step of a rewrite of either side; an absent side did not change. Absent when neither changed.
std::optional<SimplificationStep> stepOf(const Rational_Expression& expression, const char* title,
                                         std::optional<SidePair> above, std::optional<SidePair> below) {
    if (!above && !below)
        return std::nullopt;
    auto [before, after] = side::joined(expression, std::move(above), std::move(below));
    return SimplificationStep{title, std::move(before), std::move(after)};
}

// A rewrite of each side on its own, whatever its shape: rewrite(side, colour) answers the side's
// before and after, or nothing when the side does not change.
template <typename Rewrite>
std::optional<SimplificationStep> sideBySide(const Rational_Expression& expression, const char* operation,
                                             const char* title, Rewrite rewrite) {
    side::requireWellFormed(expression, operation);
    std::optional<SidePair> above = rewrite(expression.poly_N, side::numeratorColour);
    std::optional<SidePair> below = rewrite(expression.poly_D, side::denominatorColour);
    return stepOf(expression, title, std::move(above), std::move(below));
}

// The quotient's one letter and both sides read as products; absent when it holds two letters or a
// side is no monomial times plain brackets.
struct Products {
    char letter = 'x';
    ProductView above;
    ProductView below;
};

std::optional<Products> productsOf(const Rational_Expression& expression) {
    const std::optional<char> letter = products::letterOf(expression);
    std::optional<ProductView> n = products::productView(expression.poly_N);
    std::optional<ProductView> d = products::productView(expression.poly_D);
    if (!letter || !n || !d)
        return std::nullopt;
    return Products{*letter, std::move(*n), std::move(*d)};
}

// A rewrite of the two sides read as products: rewrite(side, view, colour) answers the side's before
// and after, or nothing when the side does not change.
template <typename Rewrite>
std::optional<SimplificationStep> bothSides(const Rational_Expression& expression, const Products& read,
                                            const char* title, Rewrite rewrite) {
    std::optional<SidePair> above = rewrite(expression.poly_N, read.above, side::numeratorColour);
    std::optional<SidePair> below = rewrite(expression.poly_D, read.below, side::denominatorColour);
    return stepOf(expression, title, std::move(above), std::move(below));
}

// What normalising a bracket takes out of it, and what is left (nothing of a bracket worth 0).
dense::Split normalised(const Group& terms) {
    const RationalPolynomial p = products::denseGroup(terms);
    if (p.empty())
        return {Rational(0, 1), 0, {}};
    return dense::split(p);
}

enum class Kind { none, order, minusOne, common };

const char* titleOf(Kind kind) {
    switch (kind) {
    case Kind::order:
        return "order the terms";
    case Kind::minusOne:
        return "take out −1";
    case Kind::common:
    case Kind::none:
        break;
    }
    return "common factor";
}

Kind kindOf(const Group& terms, char letter) {
    if (terms.size() < 2)
        return Kind::none;
    const dense::Split n = normalised(terms);
    if (n.primitive.size() > 1 && n.content == Rational(1, 1) && n.shift == 0)
        return sameTerms(terms, groupOf(n.primitive, letter)) ? Kind::none : Kind::order;
    if (n.primitive.size() > 1 && n.content == Rational(-1, 1) && n.shift == 0)
        return Kind::minusOne;
    return Kind::common;
}

// One group with its like terms marked, and added.
struct CombinedGroup {
    Group before;
    Group after;
};

// The group with its like terms added where the first of them stood (a sum of 0 leaves nothing
// behind); the caller has found two (hasLikeTerms). Each kind is found by its power in a map, so that a
// long sum costs no more than sorting it.
CombinedGroup combinedGroup(const Group& group, Color colour) {
    std::map<side::Likeness, std::vector<std::size_t>> places;
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (group[i].factors.empty())
            places[side::likeness(group[i].monomial)].push_back(i);
    }
    Group before = group;
    Group after;
    for (std::size_t i = 0; i < group.size(); ++i) {
        const Term_XL& term = group[i];
        const std::vector<std::size_t>* like =
            term.factors.empty() ? &places.at(side::likeness(term.monomial)) : nullptr;
        if (!like || like->size() < 2) {
            after.push_back(term);
            continue;
        }
        before[i] = term.coloured(colour);
        if (like->front() != i)
            continue;
        Rational sum = dense::reduced(term.monomial.coefficient);
        for (auto j = like->begin() + 1; j != like->end(); ++j)
            sum = dense::add(sum, dense::reduced(group[*j].monomial.coefficient));
        if (sum.numerator != 0)
            after.push_back(
                Term_XL(Monomial(sum, term.monomial.exponent, term.monomial.variable), {}).coloured(colour));
    }
    if (after.empty())
        after.push_back(
            Term_XL(Monomial(Rational(0, 1), 0, group.front().monomial.variable), {}).coloured(colour));
    return CombinedGroup{std::move(before), std::move(after)};
}

bool isZero(const Group& group) {
    return group.size() == 1 && group.front().factors.empty() &&
           group.front().monomial.coefficient.numerator == 0;
}

// A side with the like terms of every group combined; absent when no group holds any.
std::optional<SidePair> combinedSide(const Polynomial_XL& side, Color colour) {
    // Copied only once a group changes: the driver asks at every step. A group that no factor
    // reaches is not drawn, and combining in it would be a step that shows nothing.
    std::optional<SidePair> pair;
    std::optional<std::vector<bool>> drawn;
    for (std::size_t g = 0; g < side.terms.size(); ++g) {
        if (!side::hasLikeTerms(side.terms[g]))
            continue;
        if (!drawn)
            drawn = side::drawnGroups(side);
        if (!(*drawn)[g])
            continue;
        CombinedGroup group = combinedGroup(side.terms[g], colour);
        if (!pair)
            pair = SidePair{side, side};
        pair->first.terms[g] = std::move(group.before);
        pair->second.terms[g] = std::move(group.after);
    }
    if (!pair)
        return std::nullopt;
    // A bracket that became 0 makes every product it stands in 0, as the simplification's start
    // treats a zero it is given; the side that ends 0 shows its 0 as changed.
    Polynomial_XL& after = pair->second;
    after = after.droppingZeroTerms(false);
    if (isZero(after.terms.back()) && !isZero(side.terms.back()))
        after.terms.back().front() = after.terms.back().front().coloured(colour);
    return pair;
}

} // namespace

SimplificationStep closingStep(Rational_Expression before, Rational_Expression after) {
    return SimplificationStep{"😎", std::move(before), std::move(after), true};
}

std::optional<SimplificationStep> combineLikeTerms(const Rational_Expression& expression) {
    return sideBySide(expression, "combineLikeTerms", "combine like terms", combinedSide);
}

namespace {

// A side with every drawn coefficient brought to lowest terms; absent when each is already. Only the
// monomials that change are marked.
std::optional<SidePair> reducedSide(const Polynomial_XL& side, Color colour) {
    const auto needsReducing = [](const Rational& c) { return c.denominator != 0 && !side::isReduced(c); };
    std::optional<SidePair> pair;
    std::optional<std::vector<bool>> drawn;
    for (std::size_t g = 0; g < side.terms.size(); ++g) {
        for (std::size_t t = 0; t < side.terms[g].size(); ++t) {
            const Monomial& m = side.terms[g][t].monomial;
            if (!needsReducing(m.coefficient))
                continue;
            if (!drawn)
                drawn = side::drawnGroups(side);
            if (!(*drawn)[g])
                break;
            if (!pair)
                pair = SidePair{side, side};
            pair->first.terms[g][t].monomial = m.recoloured(colour);
            pair->second.terms[g][t].monomial =
                Monomial(dense::reduced(m.coefficient), m.exponent, m.variable).recoloured(colour);
        }
    }
    return pair;
}

} // namespace

std::optional<SimplificationStep> reduceCoefficients(const Rational_Expression& expression) {
    return sideBySide(expression, "reduceCoefficients", "simplify", reducedSide);
}

namespace {

// The side with each factor of its root term that points at a product (a group of one term with
// factors of its own) replaced by that product raised to the factor's power, until none is left;
// absent when there is none. The factors a product brings stand where its factor stood.
//
// A product is read once for each power it is raised to, however many factors share it: what it
// brings is kept by group and power. Read path by path, [1], [1·g0·g0], [1·g1·g1], … would be read
// 2^depth times. Factors point backwards, so the products are found from the root down and read from
// the first group up, in loops: a side may nest thousands deep.
class Flattening {
public:
    explicit Flattening(const Polynomial_XL& side) : side_(side) {}

    bool isProduct(const Factor& factor) const {
        const Group& group = side_.terms[static_cast<std::size_t>(factor.pointer)];
        return group.size() == 1 && !group.front().factors.empty();
    }

    // The root term with its products taken in; absent for an undefined coefficient.
    std::optional<Term_XL> root() {
        Term_XL product = side_.terms.back().front();
        findProducts(product);
        if (!readProducts())
            return std::nullopt;
        std::vector<Factor> factors;
        for (const Factor& factor : product.factors) {
            if (!isProduct(factor)) {
                append(factors, {factor});
                continue;
            }
            const Brought& inner = *read_.at({static_cast<std::size_t>(factor.pointer), factor.exponent});
            if (!takeIn(product.monomial, inner.monomial))
                return std::nullopt;
            append(factors, inner.factors);
        }
        product.factors = std::move(factors);
        return product;
    }

private:
    // What a product raised to a power brings: its monomial, the powers of its one-term brackets and
    // of the products inside it (taken in, in the order the factors stand), and the brackets it keeps.
    struct Brought {
        Monomial monomial;
        std::vector<Factor> factors;
    };
    using Key = std::pair<std::size_t, std::uint64_t>;

    // Each product taken in brings its factors: past this many the side is no product a learner
    // could read (shared products double them level by level).
    static constexpr std::size_t kMostFactors = 4096;

    static void append(std::vector<Factor>& to, const std::vector<Factor>& more) {
        if (to.size() + more.size() > kMostFactors)
            throw products::TooLongError("a product of more brackets than a side can show");
        to.insert(to.end(), more.begin(), more.end());
    }

    // The monomial times c·x^e raised to the power, with the letter of the first power taken in (a
    // constant's letter means nothing); false for an undefined coefficient.
    static bool takeIn(Monomial& into, const Monomial& m, std::uint64_t power = 1) {
        if (m.coefficient.denominator == 0 || into.coefficient.denominator == 0)
            return false;
        const char letter = into.exponent == 0 && m.exponent > 0 && power > 0 ? m.variable : into.variable;
        into = timesPower(into, m.coefficient, m.exponent, power, letter);
        return true;
    }

    static std::uint64_t raised(std::uint64_t exponent, std::uint64_t power) {
        const std::int64_t r =
            algebra::checkedMul(algebra::checkedSigned(exponent), algebra::checkedSigned(power));
        if (r > static_cast<std::int64_t>(side::largestExponent))
            algebra::throwOverflow("an exponent above 1024");
        return static_cast<std::uint64_t>(r);
    }

    const Term_XL& termAt(std::size_t group) const { return side_.terms[group].front(); }

    // Every product the term's factors reach through products, with the power it is raised to.
    void findProducts(const Term_XL& term) {
        std::vector<Key> pending;
        for (const Factor& factor : term.factors) {
            if (isProduct(factor))
                pending.emplace_back(static_cast<std::size_t>(factor.pointer), factor.exponent);
        }
        while (!pending.empty()) {
            const Key key = pending.back();
            pending.pop_back();
            if (!read_.emplace(key, std::nullopt).second)
                continue;
            for (const Factor& f : termAt(key.first).factors) {
                const std::uint64_t r = raised(f.exponent, key.second);
                if (isProduct(f))
                    pending.emplace_back(static_cast<std::size_t>(f.pointer), r);
            }
        }
    }

    // Each product found, from the first group up, so that the products inside it are read already;
    // false for an undefined coefficient.
    bool readProducts() {
        for (auto& [key, brought] : read_) {
            const auto [group, power] = key;
            const Term_XL& inner = termAt(group);
            Brought b{Monomial(Rational(1, 1), 0, inner.monomial.variable), {}};
            if (!takeIn(b.monomial, inner.monomial, power))
                return false;
            // The one-term brackets are taken in first, then the products inside, in their order.
            for (const Factor& f : inner.factors) {
                const Group& terms = side_.terms[static_cast<std::size_t>(f.pointer)];
                if (terms.size() == 1 && terms.front().factors.empty() &&
                    !takeIn(b.monomial, terms.front().monomial, raised(f.exponent, power)))
                    return false;
            }
            for (const Factor& f : inner.factors) {
                const std::uint64_t r = raised(f.exponent, power);
                const Group& terms = side_.terms[static_cast<std::size_t>(f.pointer)];
                if (terms.size() == 1 && terms.front().factors.empty())
                    continue;
                if (!isProduct(f)) {
                    append(b.factors, {Factor(f.pointer, r)});
                    continue;
                }
                const Brought& deeper = *read_.at({static_cast<std::size_t>(f.pointer), r});
                if (!takeIn(b.monomial, deeper.monomial))
                    return false;
                append(b.factors, deeper.factors);
            }
            brought = std::move(b);
        }
        return true;
    }

    const Polynomial_XL& side_;
    // By group, then power: a product's inner products stand before it.
    std::map<Key, std::optional<Brought>> read_;
};

std::optional<Polynomial_XL> flattened(const Polynomial_XL& side) {
    const Group& root = side.terms.back();
    if (root.size() != 1)
        return std::nullopt;
    Flattening reading(side);
    const auto& factors = root.front().factors;
    if (std::none_of(factors.begin(), factors.end(), [&](const Factor& f) { return reading.isProduct(f); }))
        return std::nullopt;
    std::optional<Term_XL> product = reading.root();
    if (!product)
        return std::nullopt;
    // Only the groups the new root still reaches are kept, renumbered in order: the levels taken in
    // are left behind.
    Polynomial_XL after = side;
    after.terms.back() = {std::move(*product)};
    const std::vector<bool> drawn = side::drawnGroups(after);
    std::vector<std::uint64_t> place(after.terms.size(), 0);
    Groups kept;
    for (std::size_t g = 0; g < after.terms.size(); ++g) {
        if (!drawn[g])
            continue;
        place[g] = kept.size();
        kept.push_back(std::move(after.terms[g]));
        for (Term_XL& term : kept.back()) {
            for (Factor& factor : term.factors)
                factor.pointer = place[static_cast<std::size_t>(factor.pointer)];
        }
    }
    return Polynomial_XL(std::move(kept));
}

// The quotient as a learner sees it, colours and all; absent for a side too long to draw (the drawing
// recurses once per level).
std::optional<std::string> drawing(const Rational_Expression& expression) {
    if (side::isTooLongToDraw(expression))
        return std::nullopt;
    return display::flattenItem(expression.displayItem(false));
}

// The side with a root 1·(g), g a group of one term without factors, rooted at that term: drawn
// alike, as the renderer writes 1 times one bracket as the bracket's content. Absent for any other. (A
// sum in such a bracket is left as it stands: the derivations and the closing read it as the bracket
// it is held as, and the simplest form reads it as drawn.)
std::optional<Polynomial_XL> unwrapped(const Polynomial_XL& side) {
    const std::optional<std::size_t> at = side::drawnAsBracket(side, side.terms.size() - 1);
    if (!at)
        return std::nullopt;
    const Group& inner = side.terms[*at];
    if (inner.size() != 1 || !inner.front().factors.empty())
        return std::nullopt;
    return Polynomial_XL({inner});
}

} // namespace

std::optional<Rational_Expression> flattenedUnseen(const Rational_Expression& expression) {
    side::requireWellFormed(expression, "flattenedUnseen");
    const auto quietly = [](const Polynomial_XL& side) -> std::optional<Polynomial_XL> {
        std::optional<Polynomial_XL> after = flattened(side);
        if (std::optional<Polynomial_XL> bare = unwrapped(after ? *after : side))
            after = std::move(bare);
        return after;
    };
    std::optional<Polynomial_XL> above = quietly(expression.poly_N);
    std::optional<Polynomial_XL> below = quietly(expression.poly_D);
    if (!above && !below)
        return std::nullopt;
    // The whole quotient must draw as before, not each side alone: a denominator read as 1 is not
    // drawn at all.
    const std::optional<std::string> before = drawing(expression);
    if (!before)
        return std::nullopt;
    std::optional<Rational_Expression> quiet;
    for (const bool top : {true, false}) {
        std::optional<Polynomial_XL>& after = top ? above : below;
        if (!after)
            continue;
        Rational_Expression next = quiet ? *quiet : Rational_Expression(expression.poly_N, expression.poly_D);
        (top ? next.poly_N : next.poly_D) = std::move(*after);
        if (drawing(next) == before)
            quiet = std::move(next);
    }
    return quiet;
}

std::optional<SimplificationStep> flattenProducts(const Rational_Expression& expression) {
    side::requireWellFormed(expression, "flattenProducts");
    const auto rewrite = [](const Polynomial_XL& side, Color colour) -> std::optional<SidePair> {
        std::optional<Polynomial_XL> after = flattened(side);
        if (!after)
            return std::nullopt;
        return SidePair{side.recoloured(colour), after->recoloured(colour)};
    };
    std::optional<SidePair> above = rewrite(expression.poly_N, side::numeratorColour);
    std::optional<SidePair> below = rewrite(expression.poly_D, side::denominatorColour);
    return stepOf(expression, "simplify", std::move(above), std::move(below));
}

std::optional<SimplificationStep> multiplyOut(const Rational_Expression& expression) {
    side::requireWellFormed(expression, "multiplyOut");
    const std::optional<char> letter = products::letterOf(expression);
    if (!letter)
        return std::nullopt;
    const auto rewrite = [&](const Polynomial_XL& side, Color colour) -> std::optional<SidePair> {
        if (products::productView(side))
            return std::nullopt;
        const std::optional<RationalPolynomial> whole = products::expansion(side);
        if (!whole)
            return std::nullopt;
        return SidePair{side.recoloured(colour),
                        Polynomial_XL({groupOf(*whole, *letter)}).recoloured(colour)};
    };
    std::optional<SidePair> above = rewrite(expression.poly_N, side::numeratorColour);
    std::optional<SidePair> below = rewrite(expression.poly_D, side::denominatorColour);
    return stepOf(expression, "multiply out", std::move(above), std::move(below));
}

std::optional<SimplificationStep> simplifyProducts(const Rational_Expression& expression) {
    side::requireWellFormed(expression, "simplifyProducts");
    const std::optional<Products> read = productsOf(expression);
    if (!read)
        return std::nullopt;
    return bothSides(
        expression, *read, "simplify",
        [&](const Polynomial_XL& side, const ProductView& view, Color colour) -> std::optional<SidePair> {
            if (view.sumRoot)
                return std::nullopt;
            Layout layout{view.own, false, {}};
            std::set<std::size_t> marked;
            for (std::size_t i = 0; i < view.brackets.size(); ++i) {
                const Bracket& bracket = view.brackets[i];
                const Group& terms = side.terms[bracket.group];
                if (bracket.power == 0) {
                    // A bracket to the power 0 is 1.
                    marked.insert(i);
                    continue;
                }
                if (terms.size() == 1) {
                    const Monomial& m = terms.front().monomial;
                    layout.own =
                        timesPower(layout.own, m.coefficient, m.exponent, bracket.power, read->letter);
                    layout.ownMarked = true;
                    marked.insert(i);
                    continue;
                }
                Group plain;
                for (const Term_XL& term : terms)
                    plain.emplace_back(term.monomial, std::vector<Factor>{});
                const auto same =
                    std::find_if(layout.brackets.begin(), layout.brackets.end(),
                                 [&](const Shown& shown) { return sameTerms(shown.terms, plain); });
                if (same != layout.brackets.end()) {
                    // Written once, the bracket's power would pass what a side may hold: no form of
                    // the side is left to close on.
                    if (same->power + bracket.power > side::largestExponent)
                        algebra::throwOverflow("an exponent above 1024");
                    same->power += bracket.power;
                    same->marked = true;
                    marked.insert(i);
                    for (std::size_t j = 0; j < i; ++j) {
                        if (sameTerms(side.terms[view.brackets[j].group], plain))
                            marked.insert(j);
                    }
                    continue;
                }
                layout.brackets.push_back({std::move(plain), bracket.power, false});
            }
            if (marked.empty())
                return std::nullopt;
            return SidePair{markedBefore(side, view, marked, layout.ownMarked, colour),
                            drawn(layout, colour)};
        });
}

std::optional<SimplificationStep> normaliseBrackets(const Rational_Expression& expression) {
    side::requireWellFormed(expression, "normaliseBrackets");
    const std::optional<Products> read = productsOf(expression);
    if (!read)
        return std::nullopt;
    // One kind of rewrite per step, the gentlest first.
    Kind kind = Kind::none;
    for (const auto& [side, view] :
         {std::pair{&expression.poly_N, &read->above}, std::pair{&expression.poly_D, &read->below}}) {
        for (const Bracket& bracket : view->brackets) {
            const Kind k = kindOf(side->terms[bracket.group], read->letter);
            if (k != Kind::none && (kind == Kind::none || k < kind))
                kind = k;
        }
    }
    if (kind == Kind::none)
        return std::nullopt;
    return bothSides(
        expression, *read, titleOf(kind),
        [&](const Polynomial_XL& side, const ProductView& view, Color colour) -> std::optional<SidePair> {
            Layout layout = layoutOf(side, view);
            std::set<std::size_t> marked;
            std::vector<Shown> kept;
            for (std::size_t i = 0; i < view.brackets.size(); ++i) {
                Shown& shown = layout.brackets[i];
                if (kindOf(side.terms[view.brackets[i].group], read->letter) != kind) {
                    kept.push_back(std::move(shown));
                    continue;
                }
                marked.insert(i);
                const dense::Split parts = normalised(shown.terms);
                layout.own = timesPower(layout.own, parts.content, parts.shift, shown.power, read->letter);
                layout.ownMarked = layout.ownMarked || !(parts.content == Rational(1, 1)) || parts.shift > 0;
                // A bracket that was one term in disguise (like terms) is taken in whole.
                if (parts.primitive.size() > 1)
                    kept.push_back({groupOf(parts.primitive, read->letter), shown.power, true});
            }
            if (marked.empty())
                return std::nullopt;
            layout.brackets = std::move(kept);
            return SidePair{markedBefore(side, view, marked, false, colour), drawn(layout, colour)};
        });
}

std::optional<SimplificationStep> splitSharedFactor(const Rational_Expression& expression) {
    side::requireWellFormed(expression, "splitSharedFactor");
    const std::optional<Products> read = productsOf(expression);
    if (!read)
        return std::nullopt;
    // The primitive bracket at each position of a view, or nothing for one that is not yet normalised.
    const auto primitives = [&](const Polynomial_XL& side, const ProductView& view) {
        std::vector<std::optional<IntPolynomial>> result;
        for (const Bracket& bracket : view.brackets) {
            const Group& terms = side.terms[bracket.group];
            std::optional<IntPolynomial> p;
            if (terms.size() > 1 && kindOf(terms, read->letter) == Kind::none)
                p = normalised(terms).primitive;
            result.push_back(std::move(p));
        }
        return result;
    };
    const auto above = primitives(expression.poly_N, read->above);
    const auto below = primitives(expression.poly_D, read->below);
    for (std::size_t i = 0; i < above.size(); ++i) {
        for (std::size_t j = 0; j < below.size(); ++j) {
            if (!above[i] || !below[j])
                continue;
            const IntPolynomial g = dense::greatestCommonDivisor(*above[i], *below[j]);
            if (g.size() <= 1 || (g == *above[i] && g == *below[j]))
                continue;
            const std::optional<IntPolynomial> restAbove = dense::exactQuotient(*above[i], g);
            const std::optional<IntPolynomial> restBelow = dense::exactQuotient(*below[j], g);
            if (!restAbove || !restBelow)
                continue;
            const auto rewrite = [&](const Polynomial_XL& side, const ProductView& view, std::size_t at,
                                     const IntPolynomial& rest, Color colour) -> std::optional<SidePair> {
                if (rest.size() <= 1)
                    return std::nullopt;
                Layout layout = layoutOf(side, view);
                const std::uint64_t power = layout.brackets[at].power;
                layout.brackets[at] = {groupOf(g, read->letter), power, true};
                layout.brackets.insert(layout.brackets.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                                       Shown{groupOf(rest, read->letter), power, true});
                return SidePair{markedBefore(side, view, {at}, false, colour), drawn(layout, colour)};
            };
            std::optional<SidePair> top =
                rewrite(expression.poly_N, read->above, i, *restAbove, side::numeratorColour);
            std::optional<SidePair> bottom =
                rewrite(expression.poly_D, read->below, j, *restBelow, side::denominatorColour);
            return stepOf(expression, "factorize", std::move(top), std::move(bottom));
        }
    }
    return std::nullopt;
}

std::optional<SimplificationStep> clearFractions(const Rational_Expression& expression) {
    side::requireWellFormed(expression, "clearFractions");
    const std::optional<Products> read = productsOf(expression);
    if (!read)
        return std::nullopt;
    const Rational above = dense::reduced(read->above.own.coefficient);
    const Rational below = dense::reduced(read->below.own.coefficient);
    if (above.denominator == 1 && below.denominator == 1)
        return std::nullopt;
    const std::int64_t common = algebra::lcm(above.denominator, below.denominator);
    return bothSides(
        expression, *read, "clear fractions",
        [&](const Polynomial_XL& side, const ProductView& view, Color colour) -> std::optional<SidePair> {
            Layout layout = layoutOf(side, view);
            layout.own = timesPower(layout.own, Rational(common, 1), 0, 1, read->letter);
            layout.ownMarked = true;
            return SidePair{markedBefore(side, view, {}, true, colour), drawn(layout, colour)};
        });
}

SimplificationStep closingInLowestTerms(const Rational_Expression& expression) {
    side::requireWellFormed(expression, "closingInLowestTerms");
    const std::optional<Products> read = productsOf(expression);
    SimplificationStep closing = closingStep(expression, expression.recoloured(Color::black));
    if (!read)
        return closing;
    const Rational above = dense::reduced(read->above.own.coefficient);
    if (above.numerator == 0) {
        closing.after = Rational_Expression(constantSide(0), constantSide(1));
        return closing;
    }
    const Rational below = dense::reduced(read->below.own.coefficient);
    if (below.numerator < 0) {
        Layout top = layoutOf(expression.poly_N, read->above);
        Layout bottom = layoutOf(expression.poly_D, read->below);
        top.own = timesPower(top.own, Rational(-1, 1), 0, 1, read->letter);
        bottom.own = timesPower(bottom.own, Rational(-1, 1), 0, 1, read->letter);
        closing.after = Rational_Expression(drawn(top, Color::black), drawn(bottom, Color::black));
    }
    return closing;
}

} // namespace rational_expressions::finishing
