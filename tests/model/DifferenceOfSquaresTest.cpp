/*
 * Checks how the model factors two-term quadratics of the form ax² + c as a difference of squares.
 * The cases cover whole and surd roots, a common factor taken out first, a negative lead with an
 * alternative order, and refusal when both terms have the same sign. Parameterized cases compare
 * the titles and every step's lines from solve. Further tests pin the lengths of the fixed texts,
 * the place of the advisory step when both orders are written, and the static squareItems helper
 * that writes a number or an x term as the square of its root.
 */
#include "ModelTestSupport.h"

#include "support/Flatten.h"

#include <gtest/gtest.h>

using namespace modeltest;
using Lines = std::vector<std::string>;
using Titles = std::vector<std::string>;

namespace {

// The refusal and advisory texts each begin with these 48 blanks, so they are part of the expected
// line.
const std::string kBlanks(48, ' ');
const std::string kRefusal =
    kBlanks + "\ndoes not factor further\n\ncoefficients of x² and constant\nterms must have different sign";
const std::string kAdvisory =
    kBlanks + "\nfactors, but not over integers\n\nskip if you are not yet at this\nlevel\n";
const std::string kNote = "\nwrite as squares\n\ndifference of squares";

// Both lengths include the 48 leading blanks. Any change to the wording or to the padding must
// update these two numbers.
TEST(DifferenceOfSquaresTexts, HaveTheirLengths) {
    EXPECT_EQ(kRefusal.size(), 137u);
    EXPECT_EQ(kAdvisory.size(), 119u);
}

// The fields have the same roles as in the binomial cases: name for the test suffix, {coefficient,
// exponent} input, one Lines per step, and the expected titles.
struct SquaresCase {
    std::string name;
    algebra::Polynomial_XL p;
    std::vector<Lines> steps;
    Titles titles;
};

void PrintTo(const SquaresCase& c, std::ostream* out) {
    *out << c.name;
}

class DifferenceOfSquares : public testing::TestWithParam<SquaresCase> {};

// The step count is asserted before the per-step loop, so a missing step fails with a dump rather
// than an out-of-range read.
TEST_P(DifferenceOfSquares, WritesItsSteps) {
    const auto& c = GetParam();
    const auto data = solve(c.p);
    EXPECT_EQ(titles(data), c.titles);
    ASSERT_EQ(data.detailSteps.size(), c.steps.size()) << dump(data);
    for (std::size_t i = 0; i < c.steps.size(); ++i)
        EXPECT_EQ(lines(data, i), c.steps[i]) << "step " << i;
    EXPECT_EQ(data.detailParameters, std::vector<std::string>{"NA"});
}

// Worked examples: for 3x² − 12, the factor 3 comes out first, giving 3(x² − 4) and then 3(x +
// 2)(x − 2). For 2x² − 3, neither 2 nor 3 is a square, so an advisory step comes before the
// factorize step and the roots are written x√⟨2⟩ and √⟨3⟩. For 8x² − 3, the √⟨8⟩ form gets an
// extra line simplifying it to 2√⟨2⟩. A negative lead such as −4x² + 9 gives a chain that takes
// out −1 and an alternative chain that reorders to 9 − 4x². Same-sign inputs such as x² + 4 show
// the 😯 step, and the refusal goes at the end of the last step after any reordering or
// common-factor lines.
INSTANTIATE_TEST_SUITE_P(
    Examples, DifferenceOfSquares,
    testing::Values(
        SquaresCase{"WholeRoots",
                    polynomial({{4, 2}, {-9, 0}}),
                    {{"4x² − 9"},
                     {"4x² − 9", "= {red:(2x)^2 − (3)^2}", "= {red:(2x + 3)(2x − 3)}", kNote},
                     {"4x² − 9", "= (2x + 3)(2x − 3)"}},
                    {"🤔", "factorize", "😎"}},
        SquaresCase{"RootsOfOne",
                    polynomial({{1, 2}, {-1, 0}}),
                    {{"x² − 1"},
                     {"x² − 1", "= {red:(x)^2 − (1)^2}", "= {red:(x + 1)(x − 1)}", kNote},
                     {"x² − 1", "= (x + 1)(x − 1)"}},
                    {"🤔", "factorize", "😎"}},
        SquaresCase{
            "Surds",
            polynomial({{2, 2}, {-3, 0}}),
            {{"2x² − 3"},
             {"2x² − 3", kAdvisory},
             {"2x² − 3", "= {red:(x√⟨2⟩)^2 − (√⟨3⟩)^2}", "= {red:(x√⟨2⟩ + √⟨3⟩)(x√⟨2⟩ − √⟨3⟩)}", kNote},
             {"2x² − 3", "= (x√⟨2⟩ + √⟨3⟩)(x√⟨2⟩ − √⟨3⟩)"}},
            {"🤔", "⚠️ advisory", "factorize", "😎"}},
        SquaresCase{"SurdSimplified",
                    polynomial({{8, 2}, {-3, 0}}),
                    {{"8x² − 3"},
                     {"8x² − 3", kAdvisory},
                     {"8x² − 3", "= {red:(x√⟨8⟩)^2 − (√⟨3⟩)^2}", "= {red:(2x√⟨2⟩)^2 − (√⟨3⟩)^2}",
                      "= {red:(2x√⟨2⟩ + √⟨3⟩)(2x√⟨2⟩ − √⟨3⟩)}", kNote},
                     {"8x² − 3", "= (2x√⟨2⟩ + √⟨3⟩)(2x√⟨2⟩ − √⟨3⟩)"}},
                    {"🤔", "⚠️ advisory", "factorize", "😎"}},
        SquaresCase{
            "CommonFactor",
            polynomial({{3, 2}, {-12, 0}}),
            {{"3x² − 12"},
             {"3x² − 12", "= 3(x² − 4)", "= {red:3((x)^2 − (2)^2)}", "= {red:3(x + 2)(x − 2)}", kNote},
             {"3x² − 12", "= 3(x + 2)(x − 2)"}},
            {"🤔", "factorize", "😎"}},
        SquaresCase{
            "MinusOne",
            polynomial({{-4, 2}, {9, 0}}),
            {{"-4x² + 9"},
             {"-4x² + 9", "= -(4x² − 9)", "= {red:-((2x)^2 − (3)^2)}", "= {red:-(2x + 3)(2x − 3)}", kNote},
             {"-4x² + 9", "= 9 − 4x²", "= {red:(3)^2 − (2x)^2}", "= {red:(3 + 2x)(3 − 2x)}", kNote},
             {"-4x² + 9", "= -(2x + 3)(2x − 3)", "= (3 + 2x)(3 − 2x)"}},
            {"🤔", "factorize", "factorize (alternative)", "😎"}},
        SquaresCase{"MinusTwo",
                    polynomial({{-18, 2}, {8, 0}}),
                    {{"-18x² + 8"},
                     {"-18x² + 8", "= -2(9x² − 4)", "= {red:-2((3x)^2 − (2)^2)}",
                      "= {red:-2(3x + 2)(3x − 2)}", kNote},
                     {"-18x² + 8", "= 8 − 18x²", "= 2(4 − 9x²)", "= {red:2((2)^2 − (3x)^2)}",
                      "= {red:2(2 + 3x)(2 − 3x)}", kNote},
                     {"-18x² + 8", "= -2(3x + 2)(3x − 2)", "= 2(2 + 3x)(2 − 3x)"}},
                    {"🤔", "factorize", "factorize (alternative)", "😎"}},
        SquaresCase{
            "AscendingNegativeConstant",
            polynomial({{-9, 0}, {4, 2}}),
            {{"-9 + 4x²"},
             {"-9 + 4x²", "= -(9 − 4x²)", "= {red:-((3)^2 − (2x)^2)}", "= {red:-(3 + 2x)(3 − 2x)}", kNote},
             {"-9 + 4x²", "= 4x² − 9", "= {red:(2x)^2 − (3)^2}", "= {red:(2x + 3)(2x − 3)}", kNote},
             {"-9 + 4x²", "= -(3 + 2x)(3 − 2x)", "= (2x + 3)(2x − 3)"}},
            {"🤔", "factorize", "factorize (alternative)", "😎"}},
        SquaresCase{"AscendingPositiveConstant",
                    polynomial({{9, 0}, {-4, 2}}),
                    {{"9 − 4x²"},
                     {"9 − 4x²", "= {red:(3)^2 − (2x)^2}", "= {red:(3 + 2x)(3 − 2x)}", kNote},
                     {"9 − 4x²", "= -4x² + 9", "= -(4x² − 9)", "= {red:-((2x)^2 − (3)^2)}",
                      "= {red:-(2x + 3)(2x − 3)}", kNote},
                     {"9 − 4x²", "= (3 + 2x)(3 − 2x)", "= -(2x + 3)(2x − 3)"}},
                    {"🤔", "factorize", "factorize (alternative)", "😎"}},
        SquaresCase{"Refused",
                    polynomial({{1, 2}, {4, 0}}),
                    {{"x² + 4"}, {"x² + 4"}, {"x² + 4", kRefusal}},
                    {"🤔", "😯", "😎"}},
        SquaresCase{"RefusedAscending",
                    polynomial({{4, 0}, {1, 2}}),
                    {{"4 + x²"}, {"4 + x²"}, {"4 + x²", "= x² + 4", kRefusal}},
                    {"🤔", "😯", "😎"}},
        SquaresCase{"RefusedAfterCommonFactor",
                    polynomial({{2, 2}, {8, 0}}),
                    {{"2x² + 8"}, {"2x² + 8"}, {"2x² + 8", "= 2(x² + 4)", kRefusal}},
                    {"🤔", "😯", "😎"}},
        SquaresCase{"RefusedBothNegative",
                    polynomial({{-2, 2}, {-8, 0}}),
                    {{"-2x² − 8"}, {"-2x² − 8"}, {"-2x² − 8", "= -2(x² + 4)", "= -2(4 + x²)", kRefusal}},
                    {"🤔", "😯", "😎"}},
        SquaresCase{"RefusedAscendingCommonFactor",
                    polynomial({{8, 0}, {2, 2}}),
                    {{"8 + 2x²"}, {"8 + 2x²"}, {"8 + 2x²", "= 2(4 + x²)", "= 2(x² + 4)", kRefusal}},
                    {"🤔", "😯", "😎"}}),
    [](const testing::TestParamInfo<SquaresCase>& info) { return info.param.name; });

// The advisory comes first also when the alternative order follows.
TEST(DifferenceOfSquaresOrder, AdvisoryThenBothOrders) {
    // −8x² + 3 has both surd roots and a negative lead, so the advisory step comes before both
    // factorize chains. Step 3 is the alternative chain: it reorders to 3 − 8x² and simplifies
    // √⟨8⟩ to 2√⟨2⟩.
    const auto data = solve(polynomial({{-8, 2}, {3, 0}}));
    EXPECT_EQ(titles(data), (Titles{"🤔", "⚠️ advisory", "factorize", "factorize (alternative)", "😎"}));
    EXPECT_EQ(lines(data, 3),
              (Lines{"-8x² + 3", "= 3 − 8x²", "= {red:(√⟨3⟩)^2 − (x√⟨8⟩)^2}", "= {red:(√⟨3⟩)^2 − (2x√⟨2⟩)^2}",
                     "= {red:(√⟨3⟩ + 2x√⟨2⟩)(√⟨3⟩ − 2x√⟨2⟩)}", kNote}));
}

// From these cases, the number under the root is a²·b. The output is the unsimplified square, the
// simplified square, then the root. A which of 1 adds x, and the other values shown (0 and 7) give
// a plain number. For example, a = 2, b = 3 gives 4·3 = 12, so x√⟨12⟩ simplifies to 2x√⟨3⟩; a = 3,
// b = 2 gives 18, so √⟨18⟩ becomes 3√⟨2⟩. When b is 1 no root sign appears, as in (3x)^2.
TEST(SquareItems, WriteTheTermAsASquareOfItsRoot) {
    const struct {
        std::int64_t a, b, which;
        Lines items;
    } cases[] = {
        {1, 1, 1, {"(x)^2", "(x)^2", "x"}},
        {1, 1, 0, {"(1)^2", "(1)^2", "1"}},
        {3, 1, 1, {"(3x)^2", "(3x)^2", "3x"}},
        {3, 1, 0, {"(3)^2", "(3)^2", "3"}},
        {1, 2, 1, {"(x√⟨2⟩)^2", "(x√⟨2⟩)^2", "x√⟨2⟩"}},
        {1, 5, 0, {"(√⟨5⟩)^2", "(√⟨5⟩)^2", "√⟨5⟩"}},
        {2, 3, 1, {"(x√⟨12⟩)^2", "(2x√⟨3⟩)^2", "2x√⟨3⟩"}},
        {3, 2, 7, {"(√⟨18⟩)^2", "(3√⟨2⟩)^2", "3√⟨2⟩"}},
    };
    // The streamed a, b and which values identify the failing row, because the loop runs every
    // case under a single test.
    for (const auto& c : cases) {
        const auto items = model::Zavontile_Quadratic_Model::squareItems(c.a, c.b, c.which);
        EXPECT_EQ(support::flattenStep(items), c.items) << c.a << " " << c.b << " " << c.which;
    }
}

} // namespace
