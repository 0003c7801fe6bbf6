// Derivations drawn by the steps screen with the real fonts into PNG files under the build folder, for
// a person to look at (docs/rational-expressions holds a copy).

#include "RationalTestSupport.h"

#include "display/ItemBuilders.h"
#include "support/RenderedSteps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace ratexpr_test {
namespace {

const std::filesystem::path outputFolder =
    std::filesystem::path(ZAVONTILE_BINARY_DIR) / "rational-expression-steps";

void render(const display::StepData& data, const std::string& name) {
    support::renderEveryStep(data, outputFolder, name);
}

// One derivation as one step: before, then "= after".
display::StepData pairStep(const Derivation& d, const std::string& title) {
    display::StepItems lines;
    lines.push_back((*d)[0].displayItem(false));
    lines.push_back(display::equalsItem((*d)[1].displayItem(false)));
    return {{lines}, {{title}}, {"NA"}};
}

TEST(RenderedSteps, TakingOutMinusOne) {
    const Derivation d = quotient(single({{-1, 1}, {-1, 0}}), single({{3, 0}})).minusOneSteps();
    ASSERT_TRUE(d);
    render(pairStep(d, "take out −1"), "minus-x-minus-1-over-3");
}

// Two derivations of one quotient, each a picture of its own named after what it shows (both start
// from 2x + 4 over x² − 1).
TEST(RenderedSteps, CommonFactorAboveAndFactorisationBelow) {
    const Rational_Expression e = quotient(single({{2, 1}, {4, 0}}), single({{1, 2}, {-1, 0}}));
    const Derivation common = e.commonFactorSteps();
    const Derivation factors = e.factorisationSteps();
    ASSERT_TRUE(common && factors);
    render(pairStep(common, "common factor"), "2x-plus-4-over-x2-minus-1-common-factor");
    render(pairStep(factors, "factorize"), "2x-plus-4-over-x2-minus-1-factorize");
}

TEST(RenderedSteps, CancellingACommonMonomial) {
    const Derivation d = quotient(single({{6, 3}}), single({{4, 1}})).cancelMonomialSteps();
    ASSERT_TRUE(d);
    render(pairStep(d, "cancel common factors"), "6x3-over-4x");
}

TEST(RenderedSteps, CancellingSharedBrackets) {
    const Group xPlusOne{term(1, 1), term(1, 0)};
    const Group xPlusTwo{term(1, 1), term(2, 0)};
    const Derivation d = quotient(side({xPlusOne, xPlusTwo, {term(1, 0, {F(0), F(1)})}}),
                                  side({mono(-1), xPlusOne, {term(1, 0, {F(0), F(1)})}}))
                             .cancelBracketsSteps();
    ASSERT_TRUE(d);
    render(pairStep(d, "cancel brackets"), "x-plus-1-x-plus-2-over-minus-x-plus-1");
}

// Like terms inside a bracket of a product, marked where they stand and where they are added.
TEST(RenderedSteps, CombiningLikeTermsInABracket) {
    const display::StepData data =
        quotient(side({{term(1, 1), term(2, 0), term(1, 1)}, {term(3, 0, {F(0)})}}), single({{1, 1}, {1, 0}}))
            .simplificationSteps();
    ASSERT_GE(data.detailComments.size(), 2u);
    ASSERT_EQ(data.detailComments[1], (std::vector<std::string>{"combine like terms"}));
    render(data, "3-x-plus-2-plus-x-over-x-plus-1");
}

// A bracket inside a sum, x(x + 1 + x), multiplied out before it closes in the simplest form.
TEST(RenderedSteps, ABracketInsideASumClosesInTheSimplestForm) {
    const Group xPlusOne{term(1, 1), term(1, 0)};
    const display::StepData data =
        quotient(side({xPlusOne, {term(1, 0, {F(0)}), term(1, 1)}, {term(1, 1, {F(1)})}}), side({xPlusOne}))
            .simplificationSteps();
    ASSERT_EQ(data.detailComments.size(), 4u);
    ASSERT_EQ(data.detailComments[1], (std::vector<std::string>{"multiply out"}));
    render(data, "x-x-plus-1-plus-x-over-x-plus-1");
}

TEST(RenderedSteps, EveryStepOfOneSimplification) {
    const display::StepData data =
        quotient(single({{1, 2}, {3, 1}, {2, 0}}), single({{1, 2}, {-1, 0}})).simplificationSteps();
    ASSERT_EQ(data.detailSteps.size(), 4u);
    render(data, "x2-plus-3x-plus-2-over-x2-minus-1");
}

} // namespace
} // namespace ratexpr_test
