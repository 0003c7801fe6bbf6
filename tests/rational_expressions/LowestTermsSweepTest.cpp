// Random quotients, thousands at a time, simplified whole: each ends in lowest terms and in the simplest
// form, both as held and as its drawing reads, every step keeping the value and starting from the row
// shown before it. The optimised build runs every quotient; the sanitized build a fixed share.

#include "DrawnForm.h"
#include "RationalTestSupport.h"
#include "algebra/Checked.h"
#include "support/Sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <string>

namespace ratexpr_test {
namespace {

using Lines = std::vector<std::string>;

// Random quotients of small factors: linear and quadratic brackets with whole or fractional
// coefficients and either sign, powers, monomials, some factors shared (scaled or turned round),
// each side held as a product or multiplied out; with repeated terms, like terms left in the groups.
class QuotientDraw {
public:
    // What the draw leaves in the sides besides their factors.
    enum class Extras {
        none,
        // Like terms left in the groups.
        repeatedTerms,
        // Shapes a learner's quotient may take on the way: −1 brackets inside −1 brackets, a bracket
        // inside a sum, brackets of one term or a constant, a bracket shared by two factors,
        // numerators worth 0, a bracket times 1 holding a sum that leads negative, a fraction before
        // brackets of whole terms, coefficients held unreduced, and brackets worth 1.
        awkwardShapes,
    };

    explicit QuotientDraw(std::uint32_t seed, Extras extras = Extras::none)
        : random_(seed), extras_(extras) {}

    Rational_Expression next() {
        for (;;) {
            std::vector<Factor> shared;
            for (int i = pick(0, 2); i > 0; --i)
                shared.push_back(factor());
            Polynomial_XL n = sideOf(shared);
            Polynomial_XL d = sideOf(shared);
            if (extras_ != Extras::awkwardShapes)
                return quotient(std::move(n), std::move(d));
            n = awkward(std::move(n), true);
            // A denominator that the shape makes 0 is a division by zero: drawn again.
            for (Polynomial_XL wrapped = awkward(d, false);; wrapped = awkward(d, false)) {
                if (!algebra_test::expand(wrapped).empty()) {
                    d = std::move(wrapped);
                    break;
                }
            }
            // A shape that squares a long side can pass 64 bits once the sides are multiplied together,
            // where no step can be held to the quotient's value: drawn again.
            if (!multipliedOutFits(n, d))
                continue;
            for (const char* kind : {kindAbove_, kindBelow_}) {
                if (kind)
                    ++awkwardKinds_[kind];
            }
            return quotient(std::move(n), std::move(d));
        }
    }

    // How many sides of the quotients drawn so far have each kind of awkward shape, by name.
    const std::map<std::string, int>& awkwardKinds() const { return awkwardKinds_; }

private:
    struct Factor {
        std::vector<Rational> coefficients; // highest power first
        std::uint64_t power;
    };

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::int64_t nonZero(int range) {
        const int c = pick(1, range);
        return pick(0, 1) ? c : -c;
    }

    Rational coefficient(int range) {
        if (pick(0, 4) == 0)
            return Rational(nonZero(range), pick(2, 3));
        return Rational(nonZero(range), 1);
    }

    Factor factor() {
        Factor f{{coefficient(3)}, static_cast<std::uint64_t>(pick(0, 4) == 0 ? 2 : 1)};
        if (pick(0, 2) == 0) {
            f.coefficients.push_back(pick(0, 2) == 0 ? Rational(0, 1) : coefficient(4));
            f.coefficients.push_back(coefficient(5));
        } else {
            f.coefficients.push_back(coefficient(6));
        }
        return f;
    }

    // The factor as the other side may show it: turned round, or times a whole number or a fraction.
    Factor disguised(Factor f) {
        const Rational scale = std::vector<Rational>{Rational(1, 1), Rational(-1, 1), Rational(2, 1),
                                                     Rational(-3, 1), Rational(1, 2)}[pick(0, 4)];
        for (Rational& c : f.coefficients)
            c = *c.multiplied(scale);
        return f;
    }

    Group bracket(const Factor& f) {
        Group terms;
        const std::uint64_t degree = f.coefficients.size() - 1;
        for (std::uint64_t i = 0; i <= degree; ++i) {
            if (f.coefficients[i].numerator != 0)
                terms.push_back(term(f.coefficients[i], degree - i));
        }
        if (pick(0, 3) == 0)
            std::reverse(terms.begin(), terms.end());
        return terms;
    }

    Polynomial_XL sideOf(const std::vector<Factor>& shared) {
        std::vector<Factor> factors;
        for (const Factor& f : shared)
            factors.push_back(disguised(f));
        for (int i = pick(0, 2); i > 0; --i)
            factors.push_back(factor());
        std::shuffle(factors.begin(), factors.end(), random_);
        const Rational own = pick(0, 3) == 0 ? coefficient(6) : Rational(nonZero(12), 1);
        const std::uint64_t exponent = static_cast<std::uint64_t>(pick(0, 3) == 0 ? pick(1, 2) : 0);
        Polynomial_XL product;
        std::vector<algebra::Factor> pointers;
        for (const Factor& f : factors) {
            pointers.push_back(F(product.terms.size(), f.power));
            product.terms.push_back(bracket(f));
        }
        product.terms.push_back({term(own, exponent, pointers)});
        if (pick(0, 2) > 0)
            return withRepeatedTerms(std::move(product));
        Group expanded;
        for (const auto& [e, c] : algebra_test::expand(product))
            expanded.push_back(term(c, e));
        if (pick(0, 1))
            std::reverse(expanded.begin(), expanded.end());
        return withRepeatedTerms(side({expanded}));
    }

    void insertAnywhere(Group& group, Term_XL t) {
        group.insert(group.begin() + pick(0, static_cast<int>(group.size())), std::move(t));
    }

    // The side wrapped in one awkward shape (or left as it is), its root pointed at as a bracket: the
    // value may change, and the sweep compares each step with the quotient as drawn.
    Polynomial_XL awkward(Polynomial_XL drawn, bool above) {
        const auto root = static_cast<std::uint64_t>(drawn.terms.size() - 1);
        const char*& kindDrawn = above ? kindAbove_ : kindBelow_;
        kindDrawn = nullptr;
        const auto wrap = [&](const char* kind, Group group) {
            kindDrawn = kind;
            drawn.terms.push_back(std::move(group));
        };
        switch (pick(0, above ? 10 : 9)) {
        case 0:
            for (int level = pick(1, 3); level > 0; --level)
                wrap("−1 brackets", {term(-1, 0, {F(drawn.terms.size() - 1)})});
            break;
        case 1:
            wrap("a bracket inside a sum",
                 {term(nonZero(2), 0, {F(root)}), term(coefficient(3), pick(0, 2))});
            break;
        case 2: {
            // A constant or a monomial in a bracket of its own, times the side.
            drawn.terms.insert(drawn.terms.end() - 1, Group{term(nonZero(4), pick(0, 3) == 0 ? 1 : 0)});
            wrap("a bracket of one term", {term(1, 0, {F(root + 1), F(root)})});
            break;
        }
        case 3:
            wrap("a bracket shared by two factors", {term(nonZero(2), 0, {F(root), F(root)})});
            break;
        case 4:
            wrap("a bracket times 1", {term(1, 0, {F(root)})});
            break;
        case 5:
            // [−x − 2], [1·g0]: the side multiplied out, led by a negative term, in a bracket times 1.
            if (Group sum = leadingNegative(drawn); !sum.empty()) {
                drawn = side({std::move(sum), {term(1, 0, {F(0)})}});
                kindDrawn = "a bracket times 1 leading negative";
            }
            break;
        case 6:
            // 5/2·(2x − 4)(…): the side multiplied out with whole terms, after a bracket that the
            // fraction's denominator divides.
            if (Group sum = wholeTerms(drawn); !sum.empty()) {
                const std::int64_t below = pick(2, 3);
                const std::int64_t top = std::vector<std::int64_t>{1, 5, 7, -1, -5, -7}[pick(0, 5)];
                drawn = side({{term(below * nonZero(2), 1), term(below * nonZero(5), 0)},
                              std::move(sum),
                              {term(Rational(top, below), 0, {F(0), F(1)})}});
                kindDrawn = "a fraction before whole brackets";
            }
            break;
        case 7: {
            // Every coefficient held as k·n/k·d: 4/2, 6x/4, −2/−4.
            const std::int64_t k = std::vector<std::int64_t>{2, 3, -2}[pick(0, 2)];
            for (Group& group : drawn.terms) {
                for (Term_XL& t : group) {
                    const Rational& c = t.monomial.coefficient;
                    t.monomial.coefficient = Rational(c.numerator * k, c.denominator * k);
                }
            }
            kindDrawn = "unreduced coefficients";
            break;
        }
        case 8: {
            // A bracket worth 1 ([4 − 3] or [1]) times the side, or standing for the whole side.
            const std::int64_t a = nonZero(5);
            Group one = a == 1 ? Group{term(1, 0)} : Group{term(a, 0), term(1 - a, 0)};
            if (pick(0, 2) == 0) {
                drawn = side({std::move(one), {term(1, 0, {F(0)})}});
                kindDrawn = "brackets worth 1";
            } else {
                drawn.terms.push_back(std::move(one));
                wrap("brackets worth 1", {term(1, 0, {F(root + 1), F(root)})});
            }
            break;
        }
        case 10:
            wrap("worth 0", {term(1, 0, {F(root)}), term(-1, 0, {F(root)})});
            break;
        default:
            break;
        }
        return drawn;
    }

    // Whether the sides, each multiplied out, can be multiplied together (and each by itself) within 64
    // bits, as the value checks do.
    static bool multipliedOutFits(const Polynomial_XL& n, const Polynomial_XL& d) {
        try {
            const auto above = algebra_test::expand(n);
            const auto below = algebra_test::expand(d);
            (void)algebra_test::multiply(above, below);
            (void)algebra_test::multiply(above, above);
            (void)algebra_test::multiply(below, below);
            return true;
        } catch (const algebra::OverflowError&) {
            return false;
        }
    }

    // The side multiplied out, highest power first, led by a negative term (turned round if need be);
    // empty for a side worth 0.
    static Group leadingNegative(const Polynomial_XL& drawn) {
        Group sum;
        const auto expansion = algebra_test::expand(drawn);
        const bool turn = !expansion.empty() && !expansion.rbegin()->second.isNegative().value_or(false);
        for (auto it = expansion.rbegin(); it != expansion.rend(); ++it)
            sum.push_back(term(turn ? *it->second.negated() : it->second, it->first));
        return sum;
    }

    // The side multiplied out with its fractions cleared, highest power first; empty for a side worth 0.
    static Group wholeTerms(const Polynomial_XL& drawn) {
        Group sum;
        const auto expansion = algebra_test::expand(drawn);
        std::int64_t common = 1;
        for (const auto& [e, c] : expansion)
            common = std::lcm(common, c.denominator);
        for (auto it = expansion.rbegin(); it != expansion.rend(); ++it)
            sum.push_back(term(it->second.numerator * (common / it->second.denominator), it->first));
        return sum;
    }

    // Like terms as a learner might leave them in each sum: a term split in two, the second part
    // anywhere in the sum, and a term and its opposite (of a power the sum may not hold) added.
    Polynomial_XL withRepeatedTerms(Polynomial_XL drawn) {
        if (extras_ != Extras::repeatedTerms)
            return drawn;
        for (Group& group : drawn.terms) {
            if (!std::all_of(group.begin(), group.end(), [](const Term_XL& t) { return t.factors.empty(); }))
                continue;
            if (pick(0, 1) == 0) {
                const auto at = static_cast<std::size_t>(pick(0, static_cast<int>(group.size()) - 1));
                const std::uint64_t e = group[at].monomial.exponent;
                const Rational part = coefficient(4);
                const Rational rest = *group[at].monomial.coefficient.subtracting(part);
                if (rest.numerator != 0) {
                    group[at] = term(part, e);
                    insertAnywhere(group, term(rest, e));
                }
            }
            if (pick(0, 2) == 0) {
                const Rational c = coefficient(3);
                const auto e = static_cast<std::uint64_t>(pick(0, 2));
                insertAnywhere(group, term(c, e));
                insertAnywhere(group, term(*c.negated(), e));
            }
        }
        return drawn;
    }

    std::mt19937 random_;
    Extras extras_;
    // The shape each side was last wrapped in, if any, and how many sides each kind has had.
    const char* kindAbove_ = nullptr;
    const char* kindBelow_ = nullptr;
    std::map<std::string, int> awkwardKinds_;
};

// Drawn whole in every build; simplified and checked in full in the optimised build, one in
// support::kSweepStride under the sanitizers.
constexpr int kSweepQuotients = 5000;

struct SweepFigures {
    int shared = 0;
    int repeated = 0;
    // The quotients whose simplification is checked, and how many of them hold like terms.
    int checked = 0;
    int repeatedChecked = 0;
    int combined = 0;
    std::map<std::string, int> kinds;
    // Closings read from their drawing alone, and worked solutions whose steps were followed row by row.
    int drawnChecked = 0;
    int chainsChecked = 0;
    // With ZAVONTILE_SWEEP_TALLY set in the environment, the failed checks by name instead of a failed
    // test: how far a library change has come, sweep by sweep.
    std::map<std::string, int> tally;
    std::map<std::string, std::vector<std::string>> firstOfEach;
};

// A failed check of one quotient: the family and name it is tallied under, and what the failure says.
struct SweepFault {
    std::string name;
    std::string message;
};

// The fault's name without the part of the text it quotes: "drawn form: a bracket of one term".
std::string faultName(const std::string& fault) {
    return fault.substr(0, fault.find(": "));
}

// Where the value a closing draws differs from the quotient's: "" when they agree or when either side
// is too large to multiply out.
std::string drawnValueMismatch(const Rational_Expression& e, const DrawnQuotient& drawn) {
    const auto expansion = [](const DrawnPolynomial& p) {
        std::map<std::uint64_t, Rational> out;
        for (std::size_t i = 0; i < p.size(); ++i) {
            if (p[i].first != 0)
                out.emplace(i, Rational(p[i].first, p[i].second));
        }
        return out;
    };
    try {
        const auto left =
            algebra_test::multiply(algebra_test::expand(e.poly_N), expansion(drawn.denominator));
        const auto right = algebra_test::multiply(expansion(drawn.numerator), algebra_test::expand(e.poly_D));
        return left == right ? "" : "the closing draws another value";
    } catch (const algebra::OverflowError&) {
        return "";
    }
}

// The library's own reading of the closing: steps, values kept, lowest terms, tidy groups, the simplest
// form, no step undone. The first failure, or none.
std::optional<SweepFault> libraryFault(const Rational_Expression& e, SweepFigures& figures, bool undoCheck) {
    const auto fault = [&](const char* name, const std::string& message) {
        return SweepFault{std::string("library: ") + name, structure(e) + ": " + message};
    };
    // simplification() answers the steps that simplificationSteps() draws; absent is its
    // "unexpected error", a throw its refusal.
    const auto steps = e.simplification();
    if (!steps)
        return fault("no steps", "absent");
    if (!steps->back().closing)
        return fault("not closed", steps->back().title);
    // Each before is the previous after, marked: the afters carry every value shown.
    for (const auto& step : *steps) {
        if (const std::string m = valueMismatch(e, step.after); !m.empty())
            return fault("value", step.title + ": " + m);
        figures.combined += step.title == "combine like terms" ? 1 : 0;
    }
    const Rational_Expression& closed = steps->back().after;
    if (const std::string m = sharedFactor(closed); !m.empty())
        return fault("shared factor", m + " in " + structure(closed));
    if (const std::string m = likeTermsLeft(closed); !m.empty())
        return fault("like terms left", m + " in " + structure(closed));
    if (const char* form = closed.simplestFormFault())
        return fault("simplest form", std::string(form) + " in " + structure(closed));
    // No step draws again what the step before it started from.
    if (!undoCheck)
        return std::nullopt;
    // As drawn: a denominator 1 that is written "/1" and one that is not drawn differ.
    const auto drawing = [](const Rational_Expression& x) {
        return support::flatten(x.recoloured(Color::black).displayItem(false));
    };
    std::vector<std::string> drawn{drawing(e.droppingZeroTerms())};
    for (const auto& step : *steps)
        drawn.push_back(drawing(step.after));
    // A step that shows nothing new (fractions cleared from a numerator over 1 into its denominator,
    // both drawn "…/4") undoes nothing: an undoing goes from A to B and back to A.
    for (std::size_t k = 2; k < drawn.size(); ++k) {
        if (drawn[k] == drawn[k - 2] && drawn[k - 1] != drawn[k - 2])
            return fault("undone", (*steps)[k - 2].title + ", then " + (*steps)[k - 1].title);
    }
    return std::nullopt;
}

// The worked solution as the learner sees it, read from its text alone: the closing in the simplest
// form and worth the quotient, each step starting from what the step before showed.
std::vector<SweepFault> drawnFaults(const Rational_Expression& e, SweepFigures& figures) {
    const display::StepData data = e.simplificationSteps();
    if (data.detailComments.empty() || data.detailComments.back() != Lines{"😎"})
        return {{"drawn: not closed", structure(e) + ": the steps end without 😎"}};
    std::vector<Lines> rows;
    for (const auto& step : data.detailSteps)
        rows.push_back(support::flattenStep(step));
    std::vector<SweepFault> faults;
    const std::string closing = rows.back().empty() ? "" : rows.back().back();
    ++figures.drawnChecked;
    if (const std::string fault = drawnFormFault(closing); !fault.empty())
        faults.push_back(
            {"drawn form: " + faultName(fault), structure(e) + " closes " + closing + ": " + fault});
    else if (const auto value = drawnValue(closing)) {
        if (const std::string m = drawnValueMismatch(e, *value); !m.empty())
            faults.push_back({"drawn value", structure(e) + " closes " + closing + ": " + m});
    }
    ++figures.chainsChecked;
    if (const std::string fault = stepChainFault(rows); !fault.empty())
        faults.push_back({"step chain", structure(e) + ": " + fault});
    return faults;
}

// Every quotient drawn ends in lowest terms with no like terms left in a group, in the simplest form
// both as held and as drawn, every step keeping the value, starting from what the step before showed,
// and none undoing the one before it.
// Drawing every step to compare it is the sweep's dearest check: it is made on one quotient in
// undoCheckEvery.
void sweep(QuotientDraw& draw, SweepFigures& figures, int undoCheckEvery) {
    const bool tallying = std::getenv("ZAVONTILE_SWEEP_TALLY") != nullptr;
    for (int i = 0; i < kSweepQuotients; ++i) {
        const Rational_Expression e = draw.next();
        SCOPED_TRACE(structure(e));
        const std::string start = sharedFactor(e);
        figures.shared += start.empty() ? 0 : 1;
        ++figures.kinds[start.substr(0, start.find(' ', start.find(' ') + 1))];
        const bool repeated = !likeTermsLeft(e).empty();
        figures.repeated += repeated ? 1 : 0;
        // The sanitized build checks a fixed share of the quotients; the draw goes on through all.
        if (!support::sweepRuns(static_cast<std::size_t>(i)))
            continue;
        ++figures.checked;
        figures.repeatedChecked += repeated ? 1 : 0;
        std::vector<SweepFault> faults;
        try {
            if (auto fault = libraryFault(e, figures, i % undoCheckEvery == 0))
                faults.push_back(std::move(*fault));
            for (SweepFault& fault : drawnFaults(e, figures))
                faults.push_back(std::move(fault));
        } catch (const std::exception& x) {
            faults.push_back({"throws", structure(e) + ": " + x.what()});
        }
        for (const SweepFault& fault : faults) {
            if (!tallying)
                FAIL() << fault.name << ": " << fault.message;
            ++figures.tally[fault.name];
            if (auto& first = figures.firstOfEach[fault.name]; first.size() < 3)
                first.push_back(fault.message);
        }
    }
}

// The figures every sweep prints after its own: closings and chains checked, and the tally.
void printChecks(const SweepFigures& figures) {
    std::cout << "[ sweep    ] " << figures.drawnChecked << " closings read from their drawing, "
              << figures.chainsChecked << " worked solutions followed step by step";
    if (std::getenv("ZAVONTILE_SWEEP_TALLY")) {
        std::cout << "; failed checks:";
        for (const auto& [name, count] : figures.tally)
            std::cout << " " << name << ": " << count << ";";
        for (const auto& [name, messages] : figures.firstOfEach) {
            for (const std::string& message : messages)
                std::cout << "\n[ sweep    ]   " << name << ": " << message;
        }
    }
    std::cout << "\n";
}

TEST(LowestTerms, RandomQuotientsEndInLowestTermsKeepingTheirValue) {
    QuotientDraw draw(20261212);
    SweepFigures figures;
    sweep(draw, figures, 5);
    if (HasFatalFailure())
        return;
    // The draw is meant to share something most of the time.
    EXPECT_GT(figures.shared, kSweepQuotients / 2);
    std::cout << "[ sweep    ] " << kSweepQuotients << " quotients, " << figures.shared
              << " not in lowest terms; " << figures.checked << " simplified, each ending in lowest terms;";
    for (const auto& [kind, count] : figures.kinds)
        std::cout << " " << (kind.empty() ? "already lowest" : kind) << ": " << count << ";";
    std::cout << "\n";
    printChecks(figures);
}

TEST(LowestTerms, RandomQuotientsWithRepeatedTermsEndWithEveryGroupTidy) {
    QuotientDraw draw(20261213, QuotientDraw::Extras::repeatedTerms);
    SweepFigures figures;
    sweep(draw, figures, 5);
    if (HasFatalFailure())
        return;
    // The draw is meant to leave like terms in most quotients, and each is combined in one step.
    EXPECT_GT(figures.repeated, kSweepQuotients / 2);
    EXPECT_GE(figures.combined, figures.repeatedChecked);
    std::cout << "[ sweep    ] " << kSweepQuotients << " quotients, " << figures.repeated
              << " with like terms in a group; " << figures.checked << " simplified, with "
              << figures.combined
              << " steps \"combine like terms\", each ending in lowest terms with no like terms left\n";
    printChecks(figures);
}

// The sides wrapped in shapes no closing may keep: every closing in the simplest form all the same.
TEST(LowestTerms, RandomQuotientsOfAwkwardShapesCloseInTheSimplestForm) {
    QuotientDraw draw(20261214, QuotientDraw::Extras::awkwardShapes);
    SweepFigures figures;
    sweep(draw, figures, 3);
    if (HasFatalFailure())
        return;
    // Every kind is drawn often.
    EXPECT_EQ(draw.awkwardKinds().size(), 10u);
    std::cout << "[ sweep    ] " << kSweepQuotients << " quotients of awkward shapes, " << figures.checked
              << " simplified, each closing in the simplest form; sides with";
    for (const auto& [kind, count] : draw.awkwardKinds()) {
        EXPECT_GT(count, kSweepQuotients / 20) << kind;
        std::cout << " " << kind << ": " << count << ";";
    }
    std::cout << "\n";
    printChecks(figures);
}

} // namespace
} // namespace ratexpr_test
