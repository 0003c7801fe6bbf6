/*
 * Checks, measures and edits one side of a quotient: a list of groups whose terms point at other
 * groups through factors, with the last group as the root. The well-formedness check requires
 * every pointer to go to an earlier group. Given that, the depth and drawing counts take one
 * forward pass. Without it, they give a capped depth or repeat their passes. Both counts borrow
 * zeroed scratch space from withCounts. The remaining functions follow or shift pointers, or
 * compare the plain terms of one group.
 */
#include "rational_expressions/SideShape.h"

#include "algebra/Integers.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace rational_expressions::side {

void requireWellFormed(const algebra::Polynomial_XL& side, const char* operation) {
    // fail always throws, so the first fault found ends the call and no later check runs.
    const auto fail = [operation](const char* reason) {
        throw std::invalid_argument(std::string(operation) + ": " + reason);
    };
    if (side.terms.empty())
        fail("a side has no groups");
    if (side.terms.back().empty())
        fail("a side's last group has no terms");
    // Pointing only backwards keeps every bracket out of itself, so no reading can loop.
    for (std::size_t group = 0; group < side.terms.size(); ++group) {
        for (const algebra::Term_XL& term : side.terms[group]) {
            if (term.monomial.exponent > largestExponent)
                fail("an exponent is above 1024");
            for (const algebra::Factor& factor : term.factors) {
                // One test covers a pointer at its own group, at a later one and past the side,
                // because every index past the side is also at least group.
                if (factor.pointer >= group)
                    fail("a factor points at its own group, a later one or outside its side");
                if (factor.exponent > largestExponent)
                    fail("an exponent is above 1024");
            }
        }
    }
}

void requireWellFormed(const Rational_Expression& expression, const char* operation) {
    // The numerator is checked first, so its fault is the one reported when both sides have one.
    requireWellFormed(expression.poly_N, operation);
    requireWellFormed(expression.poly_D, operation);
}

namespace {

// One count per group, zeroed, handed to read(counts): on the stack for the few groups most sides
// have, since the driver and the drawing ask at every step.
template <typename Read> std::size_t withCounts(std::size_t count, Read read) {
    constexpr std::size_t kOnStack = 32;
    if (count <= kOnStack) {
        // The braces zero the whole array, and the span covers only the first count slots: 5
        // groups use 5 of the 32.
        std::array<std::size_t, kOnStack> counts{};
        return read(std::span<std::size_t>(counts.data(), count));
    }
    std::vector<std::size_t> counts(count, 0);
    return read(std::span<std::size_t>(counts));
}

// The drawn counts of every group found in drawn, one per group, zeroed; the root's answered.
std::size_t drawnInto(const algebra::Polynomial_XL& side, std::span<std::size_t> drawn) {
    // Every count stays at most past, so a group's count is a sum of numbers below 2·past: no overflow.
    constexpr std::size_t past = largestDrawing + 1;
    const std::size_t count = side.terms.size();
    // A pass in order finds each group from the counts of the groups before it, final already when
    // every pointer points backwards. A pointer at its own group or a later one reads a count of paths
    // one group shorter; passes repeat until none changes, or until a pass a group has covered the
    // longest path the drawing can take, through every group once.
    for (std::size_t pass = 0; pass < count; ++pass) {
        bool readAhead = false;
        bool changed = false;
        for (std::size_t group = 0; group < count; ++group) {
            const Group& terms = side.terms[group];
            // A group starts from its own terms; an empty group counts 1 for its message.
            std::size_t size = std::max<std::size_t>(terms.size(), 1);
            for (const algebra::Term_XL& term : terms) {
                for (const algebra::Factor& factor : term.factors) {
                    if (factor.pointer >= count)
                        continue;
                    // Marks a count read before it is final in this pass, which is the only case
                    // that needs another pass.
                    readAhead = readAhead || factor.pointer >= group;
                    // Each factor adds its target's count, so two factors at one group add it
                    // twice. For example, group 0 = x + 1 counts 2, and a root term with F(0,1)
                    // and F(0,2) counts 1 + 2 + 2 = 5.
                    size = std::min(past, size + drawn[factor.pointer]);
                }
            }
            // Also caps a group with more terms than past and no factors.
            size = std::min(past, size);
            changed = changed || size != drawn[group];
            drawn[group] = size;
        }
        // A well-formed side never sets readAhead, so it stops after the first pass.
        if (!readAhead || !changed)
            break;
    }
    return drawn.back();
}

} // namespace

std::size_t nestingDepth(const algebra::Polynomial_XL& side) {
    const std::size_t count = side.terms.size();
    return withCounts(count, [&](std::span<std::size_t> depth) {
        std::size_t deepest = 0;
        for (std::size_t group = 0; group < count; ++group) {
            for (const algebra::Term_XL& term : side.terms[group]) {
                for (const algebra::Factor& factor : term.factors) {
                    if (factor.pointer >= count)
                        continue;
                    // A self or forward pointer ends the reading with the group count, the depth
                    // such a side is given.
                    if (factor.pointer >= group)
                        return count;
                    // For example, a plain group 0 is 0 deep, group 1 pointing at it is 1, and a
                    // root pointing at group 1 is 2.
                    depth[group] = std::max(depth[group], depth[factor.pointer] + 1);
                }
            }
            // Unreached groups count too, since every group is visited in order.
            deepest = std::max(deepest, depth[group]);
        }
        return deepest;
    });
}

bool isTooDeep(const Rational_Expression& expression) {
    // Short-circuits: a numerator already too deep leaves the denominator unmeasured.
    return nestingDepth(expression.poly_N) > deepestNesting ||
           nestingDepth(expression.poly_D) > deepestNesting;
}

std::size_t drawnTerms(const algebra::Polynomial_XL& side) {
    constexpr std::size_t past = largestDrawing + 1;
    const std::size_t count = side.terms.size();
    if (count == 0)
        return 0;
    // A single group draws its terms: a factor can only lead back into it, where the drawing stops.
    if (count == 1)
        return std::min(past, std::max<std::size_t>(side.terms.front().size(), 1));
    return withCounts(count, [&](std::span<std::size_t> drawn) { return drawnInto(side, drawn); });
}

bool drawsTooMuch(const Rational_Expression& expression) {
    return drawnTerms(expression.poly_N) > largestDrawing || drawnTerms(expression.poly_D) > largestDrawing;
}

bool isTooLongToDraw(const Rational_Expression& expression) {
    return isTooDeep(expression) || drawsTooMuch(expression);
}

bool isTooLongToDraw(const std::vector<SimplificationStep>& steps) {
    // Each side counts at most largestDrawing + 1 and the sum stops past its limit: it cannot overflow.
    std::size_t total = 0;
    for (const SimplificationStep& step : steps) {
        for (const Rational_Expression* expression : {&step.before, &step.after}) {
            // Depth is asked before any count, so a malformed side is measured only when it has
            // few groups, which keeps drawnTerms to few passes.
            if (isTooDeep(*expression))
                return true;
            for (const algebra::Polynomial_XL* side : {&expression->poly_N, &expression->poly_D}) {
                const std::size_t drawn = drawnTerms(*side);
                total += drawn;
                // Sides are taken before, then after, numerator, then denominator, and the first
                // side over either limit answers true.
                if (drawn > largestDrawing || total > largestStepsDrawing)
                    return true;
            }
        }
    }
    return false;
}

Likeness likeness(const algebra::Monomial& m) {
    // Constants drop their letter: 3 in x and 5 in y both become (0, '\0') and are alike.
    return {m.exponent, m.exponent == 0 ? '\0' : m.variable};
}

bool hasLikeTerms(const Group& group) {
    constexpr std::size_t kComparedPairwise = 32;
    const auto plain = [](const algebra::Term_XL& term) { return term.factors.empty(); };
    if (group.size() <= kComparedPairwise) {
        for (std::size_t i = 0; i < group.size(); ++i) {
            // The guard on group[i] skips a term with factors as the first of a pair.
            for (std::size_t j = i + 1; plain(group[i]) && j < group.size(); ++j) {
                if (plain(group[j]) && likeness(group[i].monomial) == likeness(group[j].monomial))
                    return true;
            }
        }
        return false;
    }
    std::optional<std::uint64_t> last;
    bool descending = true;
    for (const algebra::Term_XL& term : group) {
        if (!plain(term) || term.monomial.exponent == 0)
            continue;
        // Strictly falling powers among the plain terms of positive degree mean no two of them
        // share a power.
        descending = descending && (!last || term.monomial.exponent < *last);
        last = term.monomial.exponent;
    }
    const auto constants = std::count_if(group.begin(), group.end(), [&](const algebra::Term_XL& term) {
        return plain(term) && term.monomial.exponent == 0;
    });
    // A group this long is non-empty. Its first term may be a constant whose letter differs, in
    // which case oneLetter is false and the sort decides.
    const char letter = group.front().monomial.variable;
    const bool oneLetter = std::all_of(group.begin(), group.end(), [&](const algebra::Term_XL& term) {
        return !plain(term) || term.monomial.exponent == 0 || term.monomial.variable == letter;
    });
    if (descending && oneLetter)
        return constants > 1;
    std::vector<Likeness> kinds;
    for (const algebra::Term_XL& term : group) {
        if (plain(term))
            kinds.push_back(likeness(term.monomial));
    }
    // Sorting brings equal kinds together, so any neighbouring pair that matches is a like pair.
    std::sort(kinds.begin(), kinds.end());
    return std::adjacent_find(kinds.begin(), kinds.end()) != kinds.end();
}

std::vector<bool> drawnGroups(const algebra::Polynomial_XL& side) {
    std::vector<bool> drawn(side.terms.size(), false);
    // The root is always drawn; a side without groups has no back and is outside what this reads.
    drawn.back() = true;
    // Walking down from the root, a group marked by a later one is reached after it is marked, so
    // one pass is enough.
    for (std::size_t g = side.terms.size(); g-- > 0;) {
        if (!drawn[g])
            continue;
        for (const algebra::Term_XL& term : side.terms[g]) {
            for (const algebra::Factor& factor : term.factors) {
                // A self, forward or outside pointer is not followed.
                if (factor.pointer < g)
                    drawn[static_cast<std::size_t>(factor.pointer)] = true;
            }
        }
    }
    return drawn;
}

std::optional<std::size_t> drawnAsBracket(const algebra::Polynomial_XL& side, std::size_t at) {
    const Group& group = side.terms[at];
    if (group.size() != 1 || group.front().factors.size() != 1)
        return std::nullopt;
    const algebra::Monomial& m = group.front().monomial;
    const algebra::Factor& factor = group.front().factors.front();
    // For example, 1·F(2,1) at group 4 gives 2, while 2·F(2,1), x·F(2,1) or F(2,2) give absent.
    if (m.coefficient.numerator != 1 || m.coefficient.denominator != 1 || m.exponent != 0 ||
        factor.exponent != 1 || factor.pointer >= at)
        return std::nullopt;
    return static_cast<std::size_t>(factor.pointer);
}

bool isReduced(const algebra::Rational& c) {
    // For example, 3/4 holds, while 2/4 and 3/−4 do not.
    return c.denominator > 0 && algebra::gcd(c.numerator, c.denominator) == 1;
}

std::size_t referencesTo(const Groups& groups, std::size_t group) {
    std::size_t count = 0;
    for (const Group& terms : groups) {
        for (const algebra::Term_XL& term : terms) {
            for (const algebra::Factor& factor : term.factors)
                count += factor.pointer == group ? 1 : 0;
        }
    }
    return count;
}

void insertGroup(Groups& groups, std::size_t at, Group group) {
    for (Group& terms : groups) {
        for (algebra::Term_XL& term : terms) {
            for (algebra::Factor& factor : term.factors) {
                // For example, inserting at 2 into four groups moves pointers 2 and 3 to 3 and 4
                // and leaves 0 and 1. An at equal to the size appends.
                if (factor.pointer >= at)
                    ++factor.pointer;
            }
        }
    }
    // The loop ran before the insertion, so the new group's own factors stay as given.
    groups.insert(groups.begin() + static_cast<std::ptrdiff_t>(at), std::move(group));
}

bool isPlain(const Group& group) {
    // A group without terms counts as plain.
    return std::all_of(group.begin(), group.end(),
                       [](const algebra::Term_XL& term) { return term.factors.empty(); });
}

std::pair<Rational_Expression, Rational_Expression> joined(const Rational_Expression& expression,
                                                           std::optional<SidePair> numerator,
                                                           std::optional<SidePair> denominator) {
    // An unchanged side is copied into both pairs, so it stands the same before and after.
    if (!numerator)
        numerator = SidePair{expression.poly_N, expression.poly_N};
    if (!denominator)
        denominator = SidePair{expression.poly_D, expression.poly_D};
    // The first of each pair builds the before, and the second builds the after.
    return {Rational_Expression(std::move(numerator->first), std::move(denominator->first)),
            Rational_Expression(std::move(numerator->second), std::move(denominator->second))};
}

} // namespace rational_expressions::side
