// The simplification of quotients recorded (see support/Recorded.h): recorded_output.txt holds the
// steps of chosen quotients that reach each derivation and each refusal; the digests cover quotients of
// small polynomials.

#include "RationalTestSupport.h"

#include "support/Recorded.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace ratexpr_test {
namespace {

// One named quotient of the record; its name heads its block in recorded_output.txt.
struct Case {
    const char* name;
    Rational_Expression expression;
};

const std::vector<Case>& cases() {
    // The largest int64. −huge − 1 is the smallest one, and 1/huge has the largest denominator;
    // both feed the overflow refusals.
    constexpr std::int64_t huge = std::numeric_limits<std::int64_t>::max();
    // Built once. Cases are written to the record in this order, so adding, removing, renaming or
    // reordering a case changes the text compared with recorded_output.txt.
    static const std::vector<Case> all{
        // Factorising and cancelling brackets.
        {"factorise both sides and cancel",
         quotient(single({{1, 2}, {3, 1}, {2, 0}}), single({{1, 2}, {-1, 0}}))},
        {"common factor then factorise", quotient(single({{2, 1}, {4, 0}}), single({{1, 2}, {-1, 0}}))},
        {"signs, common factors and brackets",
         quotient(single({{4, 2}, {-8, 1}}), single({{-6, 1}, {12, 0}}))},
        {"opposite brackets", quotient(single({{1, 2}, {-1, 0}}), single({{-1, 2}, {1, 0}}))},
        {"same bracket", quotient(single({{1, 1}, {2, 0}}), single({{1, 1}, {2, 0}}))},
        {"opposite binomials", quotient(single({{1, 1}, {-3, 0}}), single({{3, 0}, {-1, 1}}))},
        {"perfect squares", quotient(single({{1, 2}, {2, 1}, {1, 0}}), single({{1, 2}, {-1, 0}}))},
        {"non-monic trinomials", quotient(single({{2, 2}, {5, 1}, {-3, 0}}), single({{4, 2}, {-1, 0}}))},
        {"nothing shared", quotient(single({{1, 2}, {3, 1}, {2, 0}}), single({{1, 1}, {3, 0}}))},
        {"squared bracket on both sides",
         quotient(side({{term(1, 1), term(1, 0)}, {term(1, 1), term(2, 0)}, {term(1, 0, {F(0, 2), F(1)})}}),
                  side({{term(1, 1), term(1, 0)}, {term(1, 0, {F(0, 3)})}}))},
        {"products with a monomial", quotient(side({{term(1, 1), term(-2, 0)}, {term(6, 2, {F(0)})}}),
                                              side({{term(1, 1), term(-2, 0)}, {term(4, 1, {F(0)})}}))},
        {"tidy-up of a product",
         quotient(side({mono(3), {term(1, 1), term(1, 0)}, {term(1, 0, {F(0), F(1)})}}),
                  single({{1, 1}, {2, 0}}))},
        {"minus one form", quotient(side({mono(-1), {term(-1, 1), term(2, 0)}, {term(1, 0, {F(0), F(1)})}}),
                                    single({{1, 1}, {-2, 0}}))},
        // Monomials and signs.
        {"monomials", quotient(single({{6, 3}}), single({{4, 1}}))},
        {"negative monomial", quotient(single({{-2, 1}}), single({{4, 0}}))},
        {"negative constant", quotient(single({{-3, 0}}), single({{2, 0}}))},
        {"sign below", quotient(single({{3, 0}}), single({{-2, 1}}))},
        {"sign below a sum", quotient(single({{1, 1}, {1, 0}}), single({{-1, 1}, {-1, 0}}))},
        {"higher power below", quotient(single({{2, 1}}), single({{8, 3}}))},
        {"monomial over a sum", quotient(single({{4, 1}}), single({{2, 2}, {6, 1}}))},
        // Ordering and nothing to do.
        {"ascending", quotient(single({{1, 0}, {1, 1}}), single({{2, 0}}))},
        {"nothing to do", quotient(single({{1, 1}, {1, 0}}), single({{2, 0}}))},
        {"zero numerator", quotient(single({{0, 0}}), single({{1, 1}, {1, 0}}))},
        {"zero terms", quotient(single({{0, 2}, {0, 0}}), single({{5, 1}}))},
        {"zero terms dropped", quotient(single({{1, 2}, {0, 1}, {-4, 0}}), single({{1, 1}, {0, 0}, {2, 0}}))},
        // Common factors, whole and fractional, cancelled to lowest terms.
        {"common factor of constants", quotient(single({{2, 1}, {4, 0}}), single({{6, 0}}))},
        {"common factor both sides", quotient(single({{3, 1}, {6, 0}}), single({{9, 1}, {3, 0}}))},
        {"common factor with a monomial", quotient(single({{4, 2}, {2, 1}}), single({{6, 1}}))},
        {"fractional coefficients",
         quotient(Polynomial_XL({{term(Rational(1, 2), 1), term(Rational(1, 4), 0)}}), single({{2, 0}}))},
        // Refusals.
        {"denominator 0", quotient(single({{1, 1}}), single({{0, 0}}))},
        {"zero times a bracket",
         quotient(single({{1, 1}}), side({{term(1, 1), term(1, 0)}, {term(0, 0, {F(0)})}}))},
        {"coefficient 3/0", quotient(Polynomial_XL({{term(Rational(3, 0), 1)}}), single({{2, 0}}))},
        {"no groups", quotient(Polynomial_XL(), single({{2, 0}}))},
        {"empty root", quotient(single({{1, 0}}), side({{term(1, 1)}, {}}))},
        {"pointer outside", quotient(side({{term(1, 0, {F(4)})}}), single({{2, 0}}))},
        {"pointer at itself", quotient(side({{term(1, 1)}, {term(1, 0, {F(1)})}}), single({{2, 0}}))},
        {"numbers too large", quotient(single({{-huge - 1, 1}, {1, 0}}), single({{3, 0}}))},
        {"denominators too large", quotient(Polynomial_XL({{term(Rational(1, huge), 1)}}), single({{3, 0}}))},
        {"products too large", quotient(side({mono(1'000'000'000),
                                              mono(1'000'000'000),
                                              mono(1'000'000'000),
                                              {term(1, 0, {F(0), F(1), F(2)})}}),
                                        single({{7, 0}}))},
        {"exponent above 1024", quotient(single({{1, 2000}}), single({{3, 0}}))},
        // Not a refusal: fractions no derivation leads on from, finished by clearing them.
        {"no way on", quotient(Polynomial_XL({{term(1, 2), term(Rational(-1, 4), 0)}}), single({{1, 0}}))},
        {"large coefficients within reach", quotient(single({{1'000'000'000, 2}, {-1'000'000'000, 0}}),
                                                     single({{500'000'000, 1}, {500'000'000, 0}}))},
    };
    return all;
}

// Each case becomes a header line "== name | structure", followed by the record of its
// simplification steps and a blank line.
std::string recordOfEveryCase() {
    std::ostringstream out;
    for (const auto& c : cases()) {
        out << "== " << c.name << " | " << structure(c.expression) << "\n"
            << support::recordOf(c.expression.simplificationSteps()) << "\n";
    }
    return out.str();
}

TEST(RecordedOutput, SimplificationStepsOfChosenQuotients) {
    // The whole text for every case is compared against the record file in one call, so the first
    // difference in any case fails this single test.
    support::expectMatchesRecord("tests/rational_expressions/recorded_output.txt", recordOfEveryCase());
}

// One digest set: its name picks the quotients in digestsOf, and flattened and rows are the
// expected values handed to support::expectDigests.
struct DigestRun {
    const char* name;
    std::uint64_t flattened, rows;
};

// (ax + b)/(cx + d) with a, b, c, d in −2..2; (x² + px + q)/(rx + s) and (rx + s)/(x² + px + q) with
// p, q in −3..3, r in {1, −2} and s in −2..2.
support::StepDigests digestsOf(const DigestRun& run) {
    support::StepDigests digests;
    // Any name other than "binomials" runs the trinomial set.
    if (std::string(run.name) == "binomials") {
        // Covers 5⁴ = 625 quotients, including ones whose denominator is the zero constant (c = d
        // = 0) or a nonzero constant, so refusals are digested along with simplifications.
        for (std::int64_t a = -2; a <= 2; ++a)
            for (std::int64_t b = -2; b <= 2; ++b)
                for (std::int64_t c = -2; c <= 2; ++c)
                    for (std::int64_t d = -2; d <= 2; ++d)
                        digests.add(quotient(single({{a, 1}, {b, 0}}), single({{c, 1}, {d, 0}}))
                                        .simplificationSteps());
        return digests;
    }
    // Covers 7 · 7 · 2 · 5 = 490 combinations, each adding two quotients, for 980 in all. r is
    // never 0 and the trinomial leads with x², so neither side is the zero polynomial.
    for (std::int64_t p = -3; p <= 3; ++p)
        for (std::int64_t q = -3; q <= 3; ++q)
            for (const std::int64_t r : {1, -2})
                for (std::int64_t s = -2; s <= 2; ++s) {
                    const Polynomial_XL trinomial = single({{1, 2}, {p, 1}, {q, 0}});
                    const Polynomial_XL binomial = single({{r, 1}, {s, 0}});
                    digests.add(quotient(trinomial, binomial).simplificationSteps());
                    // Each pair is added both ways round, with the binomial over the trinomial
                    // right after the trinomial over the binomial; the loop order fixes the order
                    // of additions.
                    digests.add(quotient(binomial, trinomial).simplificationSteps());
                }
    return digests;
}

// Changing a range or a loop order in digestsOf changes the quotients added, so these expected
// values must change with it.
const DigestRun kRuns[] = {
    {"binomials", 0x7f6357d2c74aadbe, 0xc068e3523cf82cdd},
    {"trinomials", 0xf46147520f56b891, 0xc7b4275edb7370df},
};

// Lets googletest print a run by its name instead of as raw bytes.
void PrintTo(const DigestRun& run, std::ostream* out) {
    *out << run.name;
}

class RecordedDigest : public testing::TestWithParam<DigestRun> {};

TEST_P(RecordedDigest, SimplificationOfEverySmallQuotient) {
    const auto& run = GetParam();
    // Recomputes every quotient of the run's set on each test run and checks the two digests
    // together.
    support::expectDigests(digestsOf(run), run.flattened, run.rows);
}

// Instantiates one test per entry of kRuns, each named by support::RunName.
INSTANTIATE_TEST_SUITE_P(Sets, RecordedDigest, testing::ValuesIn(kRuns), support::RunName{});

} // namespace
} // namespace ratexpr_test
