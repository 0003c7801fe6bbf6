// The whole simplification ends in lowest terms: what the two sides share, whatever its shape, is
// cancelled through steps that each keep the value.

#include "RationalTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>

namespace ratexpr_test {
namespace {

using Lines = std::vector<std::string>;

Polynomial_XL fractions(std::vector<std::pair<Rational, std::uint64_t>> terms) {
    Group group;
    for (const auto& [c, e] : terms)
        group.push_back(term(c, e));
    return side({group});
}

// The closing line of the steps, or the message of a refusal.
std::string result(const display::StepData& data) {
    return support::flattenStep(data.detailSteps.back()).back();
}

// The quotient's problem, every step's before and after, and the result all have one value.
void expectEveryStepKeepsTheValue(const Rational_Expression& e) {
    const auto steps = e.simplification();
    ASSERT_TRUE(steps);
    for (const auto& step : *steps) {
        EXPECT_EQ(valueMismatch(e, step.before), "") << step.title;
        EXPECT_EQ(valueMismatch(e, step.after), "") << step.title;
    }
}

// Where a group of either side still holds like terms, two terms without factors of one power of the
// letter or two constants: "" when none does, otherwise the side, the group and the power.
std::string likeTermsLeft(const Rational_Expression& e) {
    for (const auto& [name, side] : {std::pair{"above", &e.poly_N}, std::pair{"below", &e.poly_D}}) {
        for (std::size_t g = 0; g < side->terms.size(); ++g) {
            std::set<std::pair<std::uint64_t, char>> powers;
            for (const Term_XL& t : side->terms[g]) {
                const algebra::Monomial& m = t.monomial;
                if (t.factors.empty() &&
                    !powers.insert({m.exponent, m.exponent == 0 ? '1' : m.variable}).second)
                    return std::string(name) + ", group " + std::to_string(g) + ": two terms of power " +
                           std::to_string(m.exponent);
            }
        }
    }
    return "";
}

// −(x + 3)(2x − 5)⁴(3x² + 3)³ multiplied out: degree 11, numbers far below 10⁹.
Polynomial_XL degreeElevenSide() {
    const Polynomial_XL product = side({{term(1, 1), term(3, 0)},
                                        {term(2, 1), term(-5, 0)},
                                        {term(3, 2), term(3, 0)},
                                        {term(-1, 0, {F(0), F(1, 4), F(2, 3)})}});
    Group expanded;
    const auto expansion = algebra_test::expand(product);
    for (auto it = expansion.rbegin(); it != expansion.rend(); ++it)
        expanded.push_back(term(it->second, it->first));
    return side({expanded});
}

TEST(LowestTerms, WhatTheSidesShareEndsCancelled) {
    struct Case {
        const char* name;
        Rational_Expression expression;
        std::string result;
    };
    const std::vector<Case> cases{
        {"a bracket turned round inside a product",
         quotient(single({{2, 1}, {-5, 0}}), side({{term(-2, 1), term(5, 0)}, {term(1, 0, {F(0)})}})),
         "= -1"},
        {"turned round beside a number",
         quotient(side({{term(1, 1), term(1, 0)}, {term(2, 1), term(-5, 0)}, {term(1, 0, {F(0), F(1)})}}),
                  side({{term(-2, 1), term(5, 0)}, {term(3, 0, {F(0)})}})),
         "= -(x + 1)/3"},
        {"turned round on both sides",
         quotient(side({{term(1, 1), term(-3, 0)}, {term(1, 1), term(2, 0)}, {term(1, 0, {F(0), F(1)})}}),
                  side({{term(-1, 1), term(3, 0)}, {term(1, 1), term(5, 0)}, {term(1, 0, {F(0), F(1)})}})),
         "= -(x + 2)/⟨x + 5⟩"},
        {"whole numbers inside brackets on both sides",
         quotient(side({{term(-2, 1), term(5, 0)},
                        {term(-2, 1), term(-2, 0)},
                        {term(3, 1), term(-4, 0)},
                        {term(1, 0, {F(0), F(1), F(2)})}}),
                  side({{term(-1, 1), term(-2, 0)}, {term(20, 2, {F(0, 2)})}})),
         "= (2x − 5)(x + 1)(3x − 4)/10x²(x + 2)^2"},
        {"a whole number inside one bracket",
         quotient(side({{term(1, 1), term(-2, 0)}, {term(3, 1, {F(0)})}}),
                  side({{term(2, 1), term(-4, 0)}, {term(1, 1), term(1, 0)}, {term(1, 0, {F(0), F(1)})}})),
         "= 3x/2(x + 1)"},
        {"a bracket hiding a linear factor",
         quotient(side({{term(1, 2), term(-4, 0)}, {term(1, 1), term(1, 0)}, {term(1, 0, {F(0), F(1)})}}),
                  side({{term(1, 1), term(2, 0)}, {term(1, 1), term(-1, 0)}, {term(1, 0, {F(0), F(1)})}})),
         "= (x − 2)(x + 1)/⟨x − 1⟩"},
        {"a common factor with no rational root",
         quotient(single({{1, 2}, {1, 1}, {1, 0}}), single({{1, 4}, {1, 3}, {2, 2}, {1, 1}, {1, 0}})),
         "= 1/⟨x² + 1⟩"},
        {"fractions above",
         quotient(fractions({{Rational(1, 2), 2}, {Rational(-1, 2), 0}}), single({{1, 1}, {1, 0}})),
         "= ⟨x − 1⟩/2"},
        {"fractions below",
         quotient(single({{1, 2}, {-1, 0}}), fractions({{Rational(1, 2), 1}, {Rational(1, 2), 0}})),
         "= 2(x − 1)"},
        {"fractions with nothing shared",
         quotient(fractions({{Rational(1, 1), 2}, {Rational(-1, 4), 0}}), single({{1, 0}})), "= ⟨4x² − 1⟩/4"},
        {"repeated brackets",
         quotient(
             single({{1, 0}}),
             side({{term(1, 1), term(3, 0)}, {term(1, 1), term(3, 0)}, {term(1, 0, {F(0, 3), F(1, 3)})}})),
         "= 1/(x + 3)^6"},
        {"degree eleven within reach", quotient(single({{1, 1}, {3, 0}}), degreeElevenSide()),
         "= -1/27(16x... − 160x⁹ + 648x⁸ − 1480x⁷ + 2473x⁶ − 3480x⁵ + 3691x⁴ − 3160x³ + 2475x² − 1000x + "
         "625)"},
        {"brackets inside brackets",
         quotient(side({{term(1, 1), term(1, 0)},
                        {term(1, 0, {F(0)})},
                        {term(1, 0, {F(1)})},
                        {term(2, 0, {F(2)})}}),
                  single({{1, 2}, {-1, 0}})),
         "= 2/⟨x − 1⟩"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = c.expression.simplificationSteps();
        ASSERT_FALSE(data.detailSteps.empty());
        EXPECT_EQ(data.detailComments.back(), (Lines{"😎"}));
        EXPECT_EQ(result(data), c.result);
        expectEveryStepKeepsTheValue(c.expression);
        const auto steps = c.expression.simplification();
        ASSERT_TRUE(steps);
        EXPECT_EQ(sharedFactor(steps->back().after), "");
    }
}

// Like terms, in a sum or inside a bracket of a product, above or below, are added before anything
// else: the step marks the terms it adds and the terms they make, and the quotient closes with every
// group tidy. (2x² + 3x + x)/x closes as (2x² + 4x)/x does, the common factor taken out.
TEST(LowestTerms, LikeTermsAreCombinedBeforeTheQuotientCloses) {
    struct Case {
        const char* name;
        Rational_Expression expression;
        Lines combining;
        std::string result;
    };
    const Group xPlusOne{term(1, 1), term(1, 0)};
    const std::vector<Case> cases{
        {"two equal squares",
         quotient(single({{1, 2}, {1, 2}}), single({{1, 1}})),
         {"⟨{red:x² + x²}⟩/x", "= {red:2x²}/x"},
         "= 2x"},
        {"two of the middle power",
         quotient(single({{2, 2}, {3, 1}, {1, 1}}), single({{1, 1}})),
         {"⟨2x² {red:+ 3x + x}⟩/x", "= ⟨2x² {red:+ 4x}⟩/x"},
         "= 2(x + 2)"},
        {"over 1",
         quotient(single({{1, 1}, {1, 1}, {1, 0}}), single({{1, 0}})),
         {"{red:x + x} + 1", "= {red:2x} + 1"},
         "= 2x + 1"},
        {"a bracket of like terms beside a shared one",
         quotient(side({{term(1, 1), term(1, 1)}, xPlusOne, {term(1, 0, {F(0), F(1)})}}), side({xPlusOne})),
         {"({red:x + x})(x + 1)/⟨x + 1⟩", "= ({red:2x})(x + 1)/⟨x + 1⟩"},
         "= 2x"},
        {"a bracket hiding a shared one",
         quotient(side({{term(1, 1), term(2, 0), term(1, 1)}, {term(3, 0, {F(0)})}}), side({xPlusOne})),
         {"3({red:x} + 2 {red:+ x})/⟨x + 1⟩", "= 3({red:2x} + 2)/⟨x + 1⟩"},
         "= 6"},
        {"in a bracket below",
         quotient(side({xPlusOne}), side({{term(2, 1), term(1, 0), term(-1, 1)},
                                          {term(1, 1), term(3, 0)},
                                          {term(1, 0, {F(0), F(1)})}})),
         {"⟨x + 1⟩/({blue:2x} + 1 {blue:− x})(x + 3)", "= ⟨x + 1⟩/({blue:x} + 1)(x + 3)"},
         "= 1/⟨x + 3⟩"},
        {"below, hiding a common factor",
         quotient(single({{1, 2}, {-1, 0}}), single({{3, 1}, {-1, 1}, {-2, 0}})),
         {"⟨x² − 1⟩/⟨{blue:3x − x} − 2⟩", "= ⟨x² − 1⟩/⟨{blue:2x} − 2⟩"},
         "= ⟨x + 1⟩/2"},
        {"constants repeated on both sides",
         quotient(single({{1, 1}, {3, 0}, {-1, 0}}), single({{2, 0}, {1, 1}, {2, 0}, {-2, 0}})),
         {"⟨x {red:+ 3 − 1}⟩/⟨{blue:2} + x {blue:+ 2 − 2}⟩", "= ⟨x {red:+ 2}⟩/⟨{blue:2} + x⟩"},
         "= 1"},
        {"powers of the letter",
         quotient(single({{1, 3}, {2, 2}, {-1, 3}, {1, 2}}), single({{1, 1}})),
         {"⟨{red:x³ + 2x² − x³ + x²}⟩/x", "= {red:3x²}/x"},
         "= 3x"},
        {"fractions",
         quotient(side({{term(Rational(1, 2), 1), term(Rational(1, 2), 1), term(1, 0)}}), side({xPlusOne})),
         {"⟨{red:x/2 + x/2} + 1⟩/⟨x + 1⟩", "= ⟨{red:x} + 1⟩/⟨x + 1⟩"},
         "= 1"},
        {"terms with factors are not added",
         quotient(side({xPlusOne, {term(2, 0, {F(0)}), term(3, 0, {F(0)}), term(1, 1), term(1, 1)}}),
                  side({xPlusOne})),
         {"⟨2(x + 1) + 3(x + 1) {red:+ x + x}⟩/⟨x + 1⟩", "= ⟨2(x + 1) + 3(x + 1) {red:+ 2x}⟩/⟨x + 1⟩"},
         "= ⟨7x + 5⟩/⟨x + 1⟩"},
        // Terms that cancel leave the group; a side left with nothing is 0, and so is a product of a
        // bracket left with nothing.
        {"a pair that cancels",
         quotient(single({{1, 1}, {-1, 1}, {1, 0}}), side({xPlusOne})),
         {"⟨{red:x − x} + 1⟩/⟨x + 1⟩", "= 1/⟨x + 1⟩"},
         "= 1/⟨x + 1⟩"},
        {"a numerator that cancels",
         quotient(single({{1, 1}, {-1, 1}}), side({xPlusOne})),
         {"⟨{red:x − x}⟩/⟨x + 1⟩", "= {red:0}/⟨x + 1⟩"},
         "= 0"},
        {"a bracket that cancels",
         quotient(side({{term(1, 1), term(-1, 1)}, {term(1, 1), term(2, 0)}, {term(1, 0, {F(0), F(1)})}}),
                  side({xPlusOne})),
         {"({red:x − x})(x + 2)/⟨x + 1⟩", "= {red:0}/⟨x + 1⟩"},
         "= 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = c.expression.simplificationSteps();
        ASSERT_GE(data.detailSteps.size(), 3u);
        EXPECT_EQ(data.detailComments[1], (Lines{"combine like terms"}));
        EXPECT_EQ(support::flattenStep(data.detailSteps[1]), c.combining);
        EXPECT_EQ(data.detailComments.back(), (Lines{"😎"}));
        EXPECT_EQ(result(data), c.result);
        expectEveryStepKeepsTheValue(c.expression);
        const auto steps = c.expression.simplification();
        ASSERT_TRUE(steps);
        EXPECT_EQ(std::count_if(steps->begin(), steps->end(),
                                [](const auto& step) { return step.title == "combine like terms"; }),
                  1);
        EXPECT_EQ(likeTermsLeft(steps->back().after), "");
        EXPECT_EQ(sharedFactor(steps->back().after), "");
    }
}

// Like terms that leave a denominator 0 are a division by zero, also where the denominator is too
// long to multiply out; sums past 64 bits are refused, not wrapped.
TEST(LowestTerms, LikeTermsThatCannotBeCombinedSoundlyAreRefused) {
    struct Case {
        const char* name;
        Rational_Expression expression;
        std::string message;
    };
    const Group xPlusOne{term(1, 1), term(1, 0)};
    const std::vector<Case> cases{
        {"a bracket below that cancels",
         quotient(side({xPlusOne}),
                  side({{term(1, 1), term(-1, 1)}, {term(1, 1), term(2, 0)}, {term(1, 0, {F(0), F(1)})}})),
         "division by zero"},
        {"a bracket below that cancels, beside one too long to multiply out",
         quotient(
             side({xPlusOne}),
             side({{term(1, 1), term(-1, 1)}, {term(1, 600), term(1, 0)}, {term(1, 0, {F(0), F(1, 2)})}})),
         "division by zero"},
        {"a sum past 64 bits",
         quotient(side({{term(Rational(1, 999'999'937), 1), term(Rational(1, 999'999'929), 1),
                         term(Rational(1, 999'999'893), 1)}}),
                  side({xPlusOne})),
         "numbers too large to work with"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = c.expression.simplificationSteps();
        EXPECT_EQ(data.detailComments, (std::vector<Lines>{{"😯"}}));
        EXPECT_EQ(result(data), c.message);
    }
}

// The steps a learner follows: a bracket turned round inside a product, then cancelled.
TEST(LowestTerms, TurningABracketRoundIsAStepOfItsOwn) {
    const auto data =
        quotient(single({{2, 1}, {-5, 0}}), side({{term(-2, 1), term(5, 0)}, {term(1, 0, {F(0)})}}))
            .simplificationSteps();
    std::vector<Lines> lines;
    for (const auto& step : data.detailSteps)
        lines.push_back(support::flattenStep(step));
    EXPECT_EQ(lines, (std::vector<Lines>{
                         {"⟨2x − 5⟩/⟨-2x + 5⟩"},
                         {"⟨2x − 5⟩/⟨{blue:-2x + 5}⟩", "= ⟨2x − 5⟩/{blue:-(2x − 5)}"},
                         {"⟨{red:2x − 5}⟩/-{blue:(2x − 5)}", "= -1"},
                         {"⟨2x − 5⟩/⟨-2x + 5⟩", "= -1"},
                     }));
}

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
        // inside a sum, brackets of one term or a constant, a bracket shared by two factors, and
        // numerators worth 0.
        awkwardShapes,
    };

    explicit QuotientDraw(std::uint32_t seed, Extras extras = Extras::none) : random_(seed), extras_(extras) {}

    Rational_Expression next() {
        std::vector<Factor> shared;
        for (int i = pick(0, 2); i > 0; --i)
            shared.push_back(factor());
        Polynomial_XL n = sideOf(shared);
        Polynomial_XL d = sideOf(shared);
        if (extras_ == Extras::awkwardShapes) {
            n = awkward(std::move(n), true);
            // A denominator that the shape makes 0 is a division by zero: drawn again.
            for (Polynomial_XL wrapped = awkward(d, false);; wrapped = awkward(d, false)) {
                if (!algebra_test::expand(wrapped).empty()) {
                    d = std::move(wrapped);
                    break;
                }
            }
            for (const char* kind : {kindAbove_, kindBelow_}) {
                if (kind)
                    ++awkwardKinds_[kind];
            }
        }
        return quotient(std::move(n), std::move(d));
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
        switch (pick(0, above ? 6 : 5)) {
        case 0:
            for (int level = pick(1, 3); level > 0; --level)
                wrap("−1 brackets", {term(-1, 0, {F(drawn.terms.size() - 1)})});
            break;
        case 1:
            wrap("a bracket inside a sum", {term(nonZero(2), 0, {F(root)}), term(coefficient(3), pick(0, 2))});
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
        case 6:
            wrap("worth 0", {term(1, 0, {F(root)}), term(-1, 0, {F(root)})});
            break;
        default:
            break;
        }
        return drawn;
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

// Sized to run in seconds under the sanitizers.
constexpr int kSweepQuotients = 5000;

struct SweepFigures {
    int shared = 0;
    int repeated = 0;
    int combined = 0;
    std::map<std::string, int> kinds;
};

// Every quotient drawn ends in lowest terms with no like terms left in a group, in the simplest form,
// every step keeping the value and none undoing the one before it.
// Drawing every step to compare it is the sweep's dearest check: it is made on one quotient in
// undoCheckEvery.
void sweep(QuotientDraw& draw, SweepFigures& figures, int undoCheckEvery) {
    for (int i = 0; i < kSweepQuotients; ++i) {
        const Rational_Expression e = draw.next();
        SCOPED_TRACE(structure(e));
        const std::string start = sharedFactor(e);
        figures.shared += start.empty() ? 0 : 1;
        ++figures.kinds[start.substr(0, start.find(' ', start.find(' ') + 1))];
        figures.repeated += likeTermsLeft(e).empty() ? 0 : 1;
        // simplification() answers the steps that simplificationSteps() draws; absent is its
        // "unexpected error", a throw its refusal.
        const auto steps = e.simplification();
        ASSERT_TRUE(steps);
        ASSERT_TRUE(steps->back().closing);
        // Each before is the previous after, marked: the afters carry every value shown.
        for (const auto& step : *steps) {
            ASSERT_EQ(valueMismatch(e, step.after), "") << step.title;
            figures.combined += step.title == "combine like terms" ? 1 : 0;
        }
        ASSERT_EQ(sharedFactor(steps->back().after), "") << structure(steps->back().after);
        ASSERT_EQ(likeTermsLeft(steps->back().after), "") << structure(steps->back().after);
        const char* fault = steps->back().after.simplestFormFault();
        ASSERT_EQ(std::string(fault ? fault : ""), "") << structure(steps->back().after);
        // No step draws again what the step before it started from.
        if (i % undoCheckEvery != 0)
            continue;
        std::vector<std::string> drawn{text(e.droppingZeroTerms().recoloured(Color::black))};
        for (const auto& step : *steps)
            drawn.push_back(text(step.after.recoloured(Color::black)));
        for (std::size_t k = 2; k < drawn.size(); ++k)
            ASSERT_NE(drawn[k], drawn[k - 2]) << (*steps)[k - 2].title << ", then " << (*steps)[k - 1].title;
    }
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
              << " not in lowest terms, each ending in lowest terms;";
    for (const auto& [kind, count] : figures.kinds)
        std::cout << " " << (kind.empty() ? "already lowest" : kind) << ": " << count << ";";
    std::cout << "\n";
}

TEST(LowestTerms, RandomQuotientsWithRepeatedTermsEndWithEveryGroupTidy) {
    QuotientDraw draw(20261213, QuotientDraw::Extras::repeatedTerms);
    SweepFigures figures;
    sweep(draw, figures, 5);
    if (HasFatalFailure())
        return;
    // The draw is meant to leave like terms in most quotients, and each is combined in one step.
    EXPECT_GT(figures.repeated, kSweepQuotients / 2);
    EXPECT_GE(figures.combined, figures.repeated);
    std::cout << "[ sweep    ] " << kSweepQuotients << " quotients, " << figures.repeated
              << " with like terms in a group, " << figures.combined
              << " steps \"combine like terms\", each ending in lowest terms with no like terms left\n";
}

// The sides wrapped in shapes no closing may keep: every closing in the simplest form all the same.
TEST(LowestTerms, RandomQuotientsOfAwkwardShapesCloseInTheSimplestForm) {
    QuotientDraw draw(20261214, QuotientDraw::Extras::awkwardShapes);
    SweepFigures figures;
    sweep(draw, figures, 3);
    if (HasFatalFailure())
        return;
    // Every kind is drawn often.
    EXPECT_EQ(draw.awkwardKinds().size(), 6u);
    std::cout << "[ sweep    ] " << kSweepQuotients
              << " quotients of awkward shapes, each closing in the simplest form; sides with";
    for (const auto& [kind, count] : draw.awkwardKinds()) {
        EXPECT_GT(count, kSweepQuotients / 20) << kind;
        std::cout << " " << kind << ": " << count << ";";
    }
    std::cout << "\n";
}

} // namespace
} // namespace ratexpr_test
