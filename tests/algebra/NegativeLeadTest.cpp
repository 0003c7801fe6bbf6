/*
 * Tests moving the minus sign of a negative product coefficient into one bracket.
 * canAbsorbNegativeLead decides whether the move is possible, negatedBracketForms gives three ways
 * to write the bracket being negated, and absorbingNegativeLead builds the rewritten product. The
 * product helper builds the shape these functions work on: two linear brackets and a final term
 * k·F(0,1)·F(1,1).
 */
#include <gtest/gtest.h>

#include "support/AlgebraTestSupport.h"

using namespace algebra;
using namespace algebra_test;

namespace {

// [p x, q], [r x, s], [k · F(0,1) · F(1,1)]
Polynomial_XL product(std::int64_t p, std::int64_t q, std::int64_t r, std::int64_t s, std::int64_t k) {
    return Polynomial_XL(
        {group({{p, 1}, {q, 0}}), group({{r, 1}, {s, 0}}), {term(k, 0, {Factor(0, 1), Factor(1, 1)})}});
}

std::string text(const std::optional<Polynomial_XL>& p) {
    return p ? drawn(*p) : "absent";
}

} // namespace

TEST(NegativeLead, WhenTheMinusSignCanBeTakenIn) {
    // The move needs a negative k and exactly one bracket with a negative constant. A zero
    // constant paired with a negative one still qualifies. Two negative constants, two positive
    // constants, a positive k, a plain trinomial, or a single bracket with one pointer do not.
    EXPECT_TRUE(product(1, -3, 1, 2, -1).canAbsorbNegativeLead());
    EXPECT_TRUE(product(1, 2, 1, -3, -2).canAbsorbNegativeLead());
    EXPECT_FALSE(product(1, -2, 1, -3, -1).canAbsorbNegativeLead());
    EXPECT_FALSE(product(1, 2, 1, 3, -1).canAbsorbNegativeLead());
    EXPECT_FALSE(product(1, -3, 1, 2, 1).canAbsorbNegativeLead());
    EXPECT_TRUE(product(1, 0, 1, -3, -1).canAbsorbNegativeLead());
    EXPECT_FALSE(single({{-1, 2}, {1, 1}, {6, 0}}).canAbsorbNegativeLead());
    EXPECT_FALSE(
        Polynomial_XL({group({{1, 1}, {-3, 0}}), {term(-1, 0, {Factor(0, 1)})}}).canAbsorbNegativeLead());
}

TEST(NegativeLead, TheThreeNegatedBracketForms) {
    // The three forms are the bracket itself, the bracket with its constant first, and the bracket
    // written as minus its flipped version. The last form is stored as the group [3, −x] under
    // −1·F(0,1), which expands back to x − 3.
    const auto [bracket, reversed, underMinus] = product(1, -3, 1, 2, -1).negatedBracketForms();
    EXPECT_EQ(text(bracket), "x - 3");
    EXPECT_EQ(text(reversed), "-3 + x");
    EXPECT_EQ(text(underMinus), "-(3 - x)");
    ASSERT_TRUE(underMinus.has_value());
    EXPECT_EQ(describe(*underMinus), "[3, -x] [-1·F(0,1)]");
    EXPECT_EQ(expanded(*underMinus), "x - 3");
    // The second bracket is the one with the negative constant here.
    const auto forms = product(2, 1, 1, -4, -1).negatedBracketForms();
    EXPECT_EQ(text(forms[0]), "x - 4");
    EXPECT_EQ(text(forms[1]), "-4 + x");
    EXPECT_EQ(text(forms[2]), "-(4 - x)");
    // When no single bracket qualifies, all three forms are nullopt. The same holds for a lone
    // monomial.
    for (const auto& form : product(1, -2, 1, -3, -1).negatedBracketForms())
        EXPECT_EQ(form, std::nullopt);
    for (const auto& form : single({{1, 1}}).negatedBracketForms())
        EXPECT_EQ(form, std::nullopt);
}

TEST(NegativeLead, BracketFormsAreBlack) {
    // The forms come out black whatever colour the input carries.
    const Polynomial_XL red = product(1, -3, 1, 2, -1).recoloured(Color::red);
    for (const auto& form : red.negatedBracketForms()) {
        ASSERT_TRUE(form.has_value());
        EXPECT_EQ(coloursOf(*form), std::vector<std::string>{"black"});
    }
}

TEST(NegativeLead, AbsorbedForms) {
    struct Case {
        Polynomial_XL product;
        std::string drawn;
    };
    // The size of k stays in front, and both brackets are written constant first, with the
    // qualifying one flipped. For (2x + 1)(3x − 5)·(−4), this gives 4(1 + 2x)(5 − 3x). The whole
    // result takes the colour that is passed in.
    const std::vector<Case> cases{
        {product(1, -3, 1, 2, -1), "(3 - x)(2 + x)"},
        {product(1, -3, 1, 2, -2), "2(3 - x)(2 + x)"},
        {product(1, 2, 1, -3, -1), "(2 + x)(3 - x)"},
        {product(2, 1, 3, -5, -4), "4(1 + 2x)(5 - 3x)"},
    };
    for (const Case& c : cases) {
        const auto absorbed = c.product.absorbingNegativeLead(Color::blue);
        ASSERT_TRUE(absorbed.has_value()) << c.drawn;
        EXPECT_EQ(drawn(*absorbed), c.drawn);
        EXPECT_EQ(expanded(*absorbed), expanded(c.product));
        EXPECT_EQ(coloursOf(*absorbed), std::vector<std::string>{"blue"});
    }
    EXPECT_EQ(product(1, -2, 1, -3, -1).absorbingNegativeLead(Color::blue), std::nullopt);
    EXPECT_EQ(product(1, -3, 1, 2, 1).absorbingNegativeLead(Color::blue), std::nullopt);
    // A fourth group after an empty third one is not the product form: nothing to absorb.
    Polynomial_XL longer = product(1, -3, 1, 2, -1);
    longer.terms[2].clear();
    longer.terms.push_back({term(-1, 0, {Factor(0, 1), Factor(1, 1)})});
    // canAbsorbNegativeLead still accepts this layout, while absorbingNegativeLead gives nullopt
    // for it.
    EXPECT_TRUE(longer.canAbsorbNegativeLead());
    EXPECT_EQ(longer.absorbingNegativeLead(Color::blue), std::nullopt);
}

// The way the trinomial front end reaches these forms: −x² + x + 6 = −1·(x − 3)(x + 2).
TEST(NegativeLead, FromATrinomial) {
    const Polynomial_XL trinomial = single({{-1, 2}, {1, 1}, {6, 0}});
    // For a negative lead, extractingCommonFactor with true pulls out −1, and factoring the
    // bracket then gives the negated product that the absorbing step works on.
    const auto common = trinomial.extractingCommonFactor(true, Color::black)[1];
    EXPECT_EQ(drawn(common), "-(x^2 - x - 6)");
    const auto factorised = common.factorisingLastGroup(Color::black)[1];
    EXPECT_EQ(drawn(factorised), "-(x + 2)(x - 3)");
    ASSERT_TRUE(factorised.canAbsorbNegativeLead());
    EXPECT_EQ(text(factorised.absorbingNegativeLead(Color::red)), "(2 + x)(3 - x)");
    EXPECT_EQ(expanded(*factorised.absorbingNegativeLead(Color::red)), expanded(trinomial));
}
