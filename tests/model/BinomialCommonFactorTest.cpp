/*
 * Checks how the quadratic model writes the factoring of two-term polynomials by taking out a
 * common numeric factor, a power of x, or −1. Each BinomialCase carries an input polynomial, the
 * expected text lines of every detail step and the expected step titles. The parameterized test
 * runs the polynomial through solve and compares titles, step count, each step's lines and the
 * parameters. The expected steps run in this order: the problem, one or two working chains, then a
 * summary step that repeats the input followed by each chain's result. A last test calls
 * commonFactorChains directly to check the chain count and the colouring of the forms.
 */
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace modeltest;
using Lines = std::vector<std::string>;
using Titles = std::vector<std::string>;

namespace {

// Each note closes a working chain. The "alternative" notes open with "after reordering" and
// belong to the chain that first rewrites the terms in the other order. The power notes add the
// power-of-variable line and appear only when x divides both terms.
const std::string kLinearNote =
    "\nfactor out :\n\nhighest numeric factor\n\n(-1) if first term has a\nnegative coefficient";
const std::string kLinearAlternativeNote = "\nafter reordering factor out :\n\nhighest numeric "
                                           "factor\n\n(-1) if first term has a\nnegative coefficient";
const std::string kPowerNote =
    "\nfactor out :\n\nhighest numeric factor\nhighest power of variable\n\n(-1) if first "
    "term has a\nnegative coefficient";
const std::string kPowerAlternativeNote =
    "\nafter reordering factor out :\n\nhighest numeric factor\nhighest power "
    "of variable\n\n(-1) if first term has a\nnegative coefficient";

// The name becomes the generated test's suffix through the naming lambda, so it must be unique and
// a valid identifier. The polynomial is built from {coefficient, exponent} pairs in the listed
// order, and that order decides whether the input counts as ascending.
struct BinomialCase {
    std::string name;
    algebra::Polynomial_XL p;
    std::vector<Lines> steps;
    Titles titles;
};

// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const BinomialCase& c, std::ostream* out) {
    *out << c.name;
}

class BinomialCommonFactor : public testing::TestWithParam<BinomialCase> {};

// The size assertion stops the loop before lines(data, i) can index a step that does not exist,
// and dump(data) shows the whole actual output when the counts differ.
TEST_P(BinomialCommonFactor, WritesTheChainsAsSteps) {
    const auto& c = GetParam();
    const auto data = solve(c.p);
    EXPECT_EQ(titles(data), c.titles);
    ASSERT_EQ(data.detailSteps.size(), c.steps.size()) << dump(data);
    for (std::size_t i = 0; i < c.steps.size(); ++i)
        EXPECT_EQ(lines(data, i), c.steps[i]) << "step " << i;
    EXPECT_EQ(data.detailParameters, std::vector<std::string>{"NA"});
}

// An input with nothing to take out gets the 😯 title and shows itself unchanged in every step. An
// input whose alternative order also yields a chain gets two chain titles.
const Titles kOneChain{"🤔", "common factor", "😎"};
const Titles kTwoChains{"🤔", "common factor", "common factor (alternative)", "😎"};
const Titles kNoChain{"🤔", "😯", "😎"};

// Worked numbers: for 6x + 4, the common factor of 6 and 4 is 2, which gives 2(3x + 2); for 4x² +
// 6x, the numeric factor 2 and the lowest power x give 2x(2x + 3). With a negative lead, −2x + 3
// first takes out −1 to give −(2x − 3), and the alternative reorders to 3 − 2x. The red markup
// covers the forms of a chain that extracts something. A chain that only reorders, as 3 + 2x
// becoming 2x + 3, is written plain.
INSTANTIATE_TEST_SUITE_P(
    Examples, BinomialCommonFactor,
    testing::Values(
        BinomialCase{
            "SixXPlusFour",
            polynomial({{6, 1}, {4, 0}}),
            {{"6x + 4"}, {"{red:6x + 4}", "= {red:2(3x + 2)}", kLinearNote}, {"6x + 4", "= 2(3x + 2)"}},
            kOneChain},
        BinomialCase{
            "NothingToTakeOut", polynomial({{2, 1}, {3, 0}}), {{"2x + 3"}, {"2x + 3"}, {"2x + 3"}}, kNoChain},
        // The ascending order −3 + 2x would only allow −1.
        BinomialCase{"OnlyMinusOneTheOtherWay",
                     polynomial({{2, 1}, {-3, 0}}),
                     {{"2x − 3"}, {"2x − 3"}, {"2x − 3"}},
                     kNoChain},
        BinomialCase{"AscendingNothingToTakeOut",
                     polynomial({{3, 0}, {2, 1}}),
                     {{"3 + 2x"}, {"3 + 2x", "= 2x + 3", kLinearNote}, {"3 + 2x", "= 2x + 3"}},
                     kOneChain},
        BinomialCase{"NegativeLead",
                     polynomial({{-2, 1}, {3, 0}}),
                     {{"-2x + 3"},
                      {"{red:-2x + 3}", "= {red:-(2x − 3)}", kLinearNote},
                      {"-2x + 3", "= 3 − 2x", kLinearAlternativeNote},
                      {"-2x + 3", "= -(2x − 3)", "= 3 − 2x"}},
                     kTwoChains},
        BinomialCase{"AscendingNegativeLead",
                     polynomial({{-3, 0}, {2, 1}}),
                     {{"-3 + 2x"},
                      {"{red:-3 + 2x}", "= {red:-(3 − 2x)}", kLinearNote},
                      {"-3 + 2x", "= 2x − 3", kLinearAlternativeNote},
                      {"-3 + 2x", "= -(3 − 2x)", "= 2x − 3"}},
                     kTwoChains},
        BinomialCase{"AscendingWithFactor",
                     polynomial({{4, 0}, {6, 1}}),
                     {{"4 + 6x"},
                      {"{red:4 + 6x}", "= {red:2(2 + 3x)}", kLinearNote},
                      {"4 + 6x", "= {red:6x + 4}", "= {red:2(3x + 2)}", kLinearAlternativeNote},
                      {"4 + 6x", "= 2(2 + 3x)", "= 2(3x + 2)"}},
                     kTwoChains},
        BinomialCase{"BothNegative",
                     polynomial({{-4, 1}, {-6, 0}}),
                     {{"-4x − 6"},
                      {"{red:-4x − 6}", "= {red:-2(2x + 3)}", kLinearNote},
                      {"-4x − 6", "= {red:-6 − 4x}", "= {red:-2(3 + 2x)}", kLinearAlternativeNote},
                      {"-4x − 6", "= -2(2x + 3)", "= -2(3 + 2x)"}},
                     kTwoChains},
        BinomialCase{"PowerOfX",
                     polynomial({{4, 2}, {6, 1}}),
                     {{"4x² + 6x"},
                      {"{red:4x² + 6x}", "= {red:2x(2x + 3)}", kPowerNote},
                      {"4x² + 6x", "= 2x(2x + 3)"}},
                     kOneChain},
        BinomialCase{"PowerOfXNegativeLead",
                     polynomial({{-4, 2}, {6, 1}}),
                     {{"-4x² + 6x"},
                      {"{red:-4x² + 6x}", "= {red:-2x(2x − 3)}", kPowerNote},
                      {"-4x² + 6x", "= {red:6x − 4x²}", "= {red:2x(3 − 2x)}", kPowerAlternativeNote},
                      {"-4x² + 6x", "= -2x(2x − 3)", "= 2x(3 − 2x)"}},
                     kTwoChains},
        BinomialCase{"PowerOfXAscending",
                     polynomial({{6, 1}, {4, 2}}),
                     {{"6x + 4x²"},
                      {"{red:6x + 4x²}", "= {red:2x(3 + 2x)}", kPowerNote},
                      {"6x + 4x²", "= {red:4x² + 6x}", "= {red:2x(2x + 3)}", kPowerAlternativeNote},
                      {"6x + 4x²", "= 2x(3 + 2x)", "= 2x(2x + 3)"}},
                     kTwoChains},
        BinomialCase{"OnlyThePower",
                     polynomial({{1, 2}, {1, 1}}),
                     {{"x² + x"}, {"{red:x² + x}", "= {red:x(x + 1)}", kPowerNote}, {"x² + x", "= x(x + 1)"}},
                     kOneChain}),
    [](const testing::TestParamInfo<BinomialCase>& info) { return info.param.name; });

// Calls commonFactorChains directly. 2x + 3 has no chain. −3 + 2x has two chains of two forms
// each: the input, then either −(3 − 2x) or the reordered 2x − 3. The extracted form takes the
// passed colour; the reordered form keeps black on its leading 2x term, whose exponent is 1.
TEST(CommonFactorChains, ChainMembersAreTheFormsOfTheTable) {
    const model::Zavontile_Quadratic_Model model;
    EXPECT_TRUE(model.commonFactorChains(polynomial({{2, 1}, {3, 0}}), algebra::Color::red).empty());
    const auto chains = model.commonFactorChains(polynomial({{-3, 0}, {2, 1}}), algebra::Color::blue);
    ASSERT_EQ(chains.size(), 2u);
    ASSERT_EQ(chains[0].size(), 2u);
    ASSERT_EQ(chains[1].size(), 2u);
    // The extracted forms take the chain colour as a whole; the pure reordering stays black.
    EXPECT_EQ(chains[0][1].terms.back().front().monomial.coefficient.numerator_color, algebra::Color::blue);
    EXPECT_EQ(chains[1][1].terms[0][0].monomial.coefficient.numerator_color, algebra::Color::black);
    EXPECT_EQ(chains[1][1].terms[0][0].monomial.exponent, 1u);
}

} // namespace
