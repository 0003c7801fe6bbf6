#include "ModelTestSupport.h"

#include "support/Recorded.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

using namespace modeltest;

// The model's output recorded (see support/Recorded.h): recorded_solutions.txt holds the flattened
// steps of a few dozen problems chosen to reach every writer and branch; the digests cover every small
// problem.
namespace {

struct Problem {
    std::int64_t a, b, c;
    const char* order;
    const char* method;
};

// Trinomials are typed a, b, c; binomials and the other shapes are written by their terms below.
const Problem kTrinomials[] = {
    // Each method in both orders on a monic, a non-monic and a common-factor trinomial.
    {1, 5, 6, "➘", "grid or box"},
    {1, 5, 6, "➚", "grid or box"},
    {1, 5, 6, "➘", "group"},
    {1, 5, 6, "➚", "group"},
    {1, 5, 6, "➘", "guess and check"},
    {1, 5, 6, "➚", "guess and check"},
    {1, 5, 6, "➘", "inspection"},
    {1, 5, 6, "➚", "inspection"},
    {6, 5, -6, "➘", "grid or box"},
    {6, 5, -6, "➚", "grid or box"},
    {6, -5, -6, "➘", "group"},
    {6, -5, -6, "➚", "group"},
    {6, 13, 6, "➘", "guess and check"},
    {6, 13, 6, "➚", "guess and check"},
    {6, 5, -6, "➘", "inspection"},
    {2, -10, 12, "➘", "inspection"},
    {12, -10, 2, "➚", "inspection"},
    {2, -10, 12, "➘", "grid or box"},
    {2, -10, 12, "➘", "group"},
    {2, -10, 12, "➘", "guess and check"},
    // Guess and check: opposite signs answered by swapping signs, and pairs rejected on the way.
    {6, -5, -6, "➘", "guess and check"},
    {4, -4, -3, "➘", "guess and check"},
    {1, -1, -6, "➘", "guess and check"},
    {1, -7, 12, "➘", "guess and check"},
    // Ones that make the factor-out-one notes, equal brackets, a perfect square.
    {1, 2, 1, "➘", "grid or box"},
    {1, 2, 1, "➘", "group"},
    {4, -12, 9, "➘", "grid or box"},
    {3, 4, 1, "➘", "group"},
    // A negative lead: taken out as a common factor, and absorbed into a bracket.
    {-1, 5, -6, "➘", "grid or box"},
    {-6, 5, 6, "➘", "group"},
    {-6, 5, 6, "➚", "guess and check"},
    {-2, 10, -12, "➘", "inspection"},
    {-3, -2, 1, "➚", "grid or box"},
    // Trinomials that do not factor, with and without a common factor and a reordering.
    {1, 1, 1, "➘", "grid or box"},
    {2, 2, 2, "➘", "group"},
    {3, 1, 1, "➚", "guess and check"},
    // A method name the model does not know falls back to inspection.
    {1, 5, 6, "➘", "box"},
    // Too large to work with.
    {10000, 1, 1, "➘", "grid or box"},
};

struct Shape {
    const char* name;
    std::vector<std::pair<std::int64_t, std::uint64_t>> terms;
};

const Shape kShapes[] = {
    // ax + b in both orders, with and without a common factor, a negative lead.
    {"ax + b", {{2, 1}, {4, 0}}},
    {"b + ax", {{4, 0}, {2, 1}}},
    {"ax + b, no factor", {{3, 1}, {5, 0}}},
    {"ax + b, negative lead", {{-2, 1}, {4, 0}}},
    // ax² + bx.
    {"ax² + bx", {{3, 2}, {6, 1}}},
    {"bx + ax²", {{6, 1}, {3, 2}}},
    {"ax² + bx, negative lead", {{-1, 2}, {4, 1}}},
    // ax² + c: squares, surds, a common factor, the refusal when the signs agree.
    {"ax² + c", {{1, 2}, {-9, 0}}},
    {"c + ax²", {{-9, 0}, {4, 2}}},
    {"ax² + c, surds", {{8, 2}, {-3, 0}}},
    {"ax² + c, common factor", {{-18, 2}, {8, 0}}},
    {"ax² + c, same signs", {{1, 2}, {4, 0}}},
    {"ax² + c, same signs negative", {{-2, 2}, {-8, 0}}},
    // Constants, monomials, zero, a higher degree.
    {"constant", {{5, 0}}},
    {"monomial", {{3, 1}}},
    {"x² alone", {{-4, 2}}},
    {"zero", {{0, 0}}},
    {"higher degree", {{1, 3}, {1, 0}}},
};

std::string recordOfEveryProblem() {
    std::ostringstream out;
    for (const auto& p : kTrinomials) {
        out << "== " << p.a << ", " << p.b << ", " << p.c << " " << p.order << " " << p.method << "\n";
        out << support::recordOf(solve(typed(p.a, p.b, p.c, p.order), p.method)) << "\n";
    }
    for (const auto& shape : kShapes) {
        out << "== " << shape.name << "\n";
        out << support::recordOf(solve(polynomial(shape.terms))) << "\n";
    }
    return out.str();
}

TEST(RecordedOutput, FlattenedStepsOfChosenProblems) {
    support::expectMatchesRecord("tests/model/recorded_solutions.txt", recordOfEveryProblem());
}

struct DigestRun {
    const char* name;
    const char* method; // null: the binomials
    const char* order;
    std::uint64_t flattened, rows;
};

// Every trinomial typed with a, b, c in −6..6 (zeros included, so the binomials and monomials the
// trinomial screen can send are here too), by each method in each order; and every binomial ax + b,
// ax² + bx and ax² + c with a, b in −9..9, in the typed order and the other.
const DigestRun kRuns[] = {
    {"grid_or_box_descending", "grid or box", "➘", 0x36ce6a88153e9f8, 0xea31eb21c4454d2a},
    {"grid_or_box_ascending", "grid or box", "➚", 0xaf4cbbffd2f88e98, 0x93c657a2fb447f39},
    {"group_descending", "group", "➘", 0xf8225b5601a8be60, 0xdeb2ad58d73935e2},
    {"group_ascending", "group", "➚", 0xec0886836004ab3e, 0xc8433e8608f31373},
    {"guess_and_check_descending", "guess and check", "➘", 0xf18cf851ae5d9a, 0xa90835f8cfc69cdc},
    {"guess_and_check_ascending", "guess and check", "➚", 0xdfc283866fc5ffe2, 0x1f8fb593e9082b15},
    {"inspection_descending", "inspection", "➘", 0x78624298f2c28300, 0x360afc9ebc3e90aa},
    {"inspection_ascending", "inspection", "➚", 0x3fdf555f221d04d2, 0xfd9f1db9033fb025},
    {"binomials", nullptr, "", 0x6e2f0bfcfb5286ee, 0x44260f1f5c4a8a54},
};

void PrintTo(const DigestRun& run, std::ostream* out) {
    *out << run.name;
}

support::StepDigests digestsOf(const DigestRun& run) {
    support::StepDigests digests;
    if (run.method) {
        for (std::int64_t a = -6; a <= 6; ++a) {
            for (std::int64_t b = -6; b <= 6; ++b) {
                for (std::int64_t c = -6; c <= 6; ++c)
                    digests.add(solve(typed(a, b, c, run.order), run.method));
            }
        }
        return digests;
    }
    const std::pair<std::uint64_t, std::uint64_t> forms[] = {{1, 0}, {2, 1}, {2, 0}};
    for (const auto& [high, low] : forms) {
        for (std::int64_t a = -9; a <= 9; ++a) {
            for (std::int64_t b = -9; b <= 9; ++b) {
                digests.add(solve(polynomial({{a, high}, {b, low}})));
                digests.add(solve(polynomial({{b, low}, {a, high}})));
            }
        }
    }
    return digests;
}

class RecordedDigest : public testing::TestWithParam<DigestRun> {};

TEST_P(RecordedDigest, FlattenedOutputAndRowsOfEverySmallProblem) {
    const auto& run = GetParam();
    support::expectDigests(digestsOf(run), run.flattened, run.rows);
}

INSTANTIATE_TEST_SUITE_P(Sets, RecordedDigest, testing::ValuesIn(kRuns), support::RunName{});

} // namespace
