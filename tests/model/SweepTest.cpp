#include "ModelTestSupport.h"

#include "display/ItemReader.h"
#include "support/Flatten.h"
#include "support/Sweep.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <tuple>
#include <variant>

using namespace modeltest;

// Sweeps over what the entry screens can send. An answer is multiplied out by reading the drawn lines
// back: every line that begins with "= " is evaluated as a function of x, the way the steps view lays
// it out (see valueAt), and compared with the entry at five points. Every drawn form is a product of
// brackets of degree at most two, so a form that agrees with the entry at five points is the entry.
// This checks what the learner sees, surds and common factors included, instead of trusting the
// model's own Polynomial_XL forms, and it needs no parser of the flattened text.
namespace {

bool isEqualsLine(const display::DisplayItem& line) {
    const auto head = display::itemHead(line);
    if (!head)
        return false;
    const auto node = display::readItemNode(line, *head);
    const auto* unary = node ? std::get_if<display::UnaryNode>(&*node) : nullptr;
    return unary && unary->op == "= ";
}

bool mentions(const display::StepItems& step, const std::string& text) {
    for (const auto& line : step) {
        for (const auto& row : line) {
            if (row.size() > 1 && row[0] == "message" && row[1].find(text) != std::string::npos)
                return true;
        }
    }
    return false;
}

// What every triple must satisfy; the failure text names the entry.
testing::AssertionResult wellFormedTriple(const display::StepData& data) {
    if (data.detailSteps.empty())
        return testing::AssertionFailure() << "no steps";
    if (data.detailComments.size() != data.detailSteps.size()) {
        return testing::AssertionFailure()
               << data.detailComments.size() << " titles for " << data.detailSteps.size() << " steps";
    }
    for (const auto& title : data.detailComments) {
        if (title.size() != 1)
            return testing::AssertionFailure() << "a title list of " << title.size();
    }
    for (const auto& step : data.detailSteps) {
        if (step.empty())
            return testing::AssertionFailure() << "an empty step";
    }
    if (data.detailParameters != std::vector<std::string>{"NA"})
        return testing::AssertionFailure() << "parameters";
    for (const auto& step : data.detailSteps) {
        if (mentions(step, "unexpected error") || mentions(step, "too large") ||
            mentions(step, "system error")) {
            return testing::AssertionFailure() << "an error message";
        }
    }
    return testing::AssertionSuccess();
}

// The last step opens with the entry, and each of its equals lines draws the entry again.
testing::AssertionResult answerMultipliesOut(const display::StepData& data,
                                             const algebra::Polynomial_XL& entry, bool everyStep) {
    const std::size_t first = everyStep ? 0 : data.detailSteps.size() - 1;
    for (std::size_t s = first; s < data.detailSteps.size(); ++s) {
        const auto& step = data.detailSteps[s];
        for (std::size_t i = 0; i < step.size(); ++i) {
            const bool answerLine = isEqualsLine(step[i]) || (s + 1 == data.detailSteps.size() && i == 0);
            if (answerLine && !drawsSamePolynomial(step[i], entry)) {
                return testing::AssertionFailure() << "step " << s << " line " << i << " "
                                                   << support::flatten(step[i]) << " is not the entry";
            }
        }
    }
    return testing::AssertionSuccess();
}

// The reading of lines that the sweeps rely on tells a right answer from a wrong one.
TEST(SweepChecks, ReadingALineBackTellsRightFromWrong) {
    const auto answer = solve(typed(1, 5, 6)).detailSteps.back().back();
    EXPECT_TRUE(isEqualsLine(answer));
    EXPECT_TRUE(drawsSamePolynomial(answer, typed(1, 5, 6)));
    EXPECT_FALSE(drawsSamePolynomial(answer, typed(1, 5, 7)));
    EXPECT_FALSE(drawsSamePolynomial(answer, typed(1, 6, 5)));
    const auto surds = solve(polynomial({{8, 2}, {-3, 0}})).detailSteps.back().back();
    EXPECT_TRUE(drawsSamePolynomial(surds, polynomial({{8, 2}, {-3, 0}})));
    EXPECT_FALSE(drawsSamePolynomial(surds, polynomial({{8, 2}, {-2, 0}})));
    const auto factor = solve(polynomial({{-18, 2}, {8, 0}})).detailSteps.back();
    EXPECT_TRUE(drawsSamePolynomial(factor[1], polynomial({{-18, 2}, {8, 0}})));
    EXPECT_TRUE(drawsSamePolynomial(factor[2], polynomial({{-18, 2}, {8, 0}})));
    EXPECT_FALSE(drawsSamePolynomial(factor[2], polynomial({{18, 2}, {-8, 0}})));
}

// Reports at most a few failures of a sweep in full, then only counts them.
class FailureLog {
public:
    void add(const std::string& entry, const testing::AssertionResult& why, const display::StepData& data) {
        if (++count_ <= 5)
            ADD_FAILURE() << entry << ": " << why.message() << "\n" << dump(data);
    }
    int count() const { return count_; }

private:
    int count_ = 0;
};

struct BinomialForm {
    std::string name;
    std::uint64_t high, low;
    bool descending;
};

// The binomial screen sends two terms in the typed order: ax + b, ax² + bx or ax² + c, each in both
// orders, coefficients -99 to 99 (zeros included). Every one of them is solved; the six forms run
// as six tests.
void PrintTo(const BinomialForm& form, std::ostream* out) {
    *out << form.name;
}

class BinomialSweep : public testing::TestWithParam<BinomialForm> {};

TEST_P(BinomialSweep, EveryBinomialTheScreenCanSend) {
    const auto& form = GetParam();
    FailureLog failures;
    std::size_t index = 0;
    for (std::int64_t a = -99; a <= 99; ++a) {
        for (std::int64_t b = -99; b <= 99; ++b) {
            if (!support::sweepRuns(index++))
                continue;
            const auto entry = form.descending ? polynomial({{a, form.high}, {b, form.low}})
                                               : polynomial({{b, form.low}, {a, form.high}});
            const auto data = solve(entry);
            auto result = wellFormedTriple(data);
            if (result)
                result = answerMultipliesOut(data, entry, true);
            if (!result)
                failures.add(std::to_string(a) + ", " + std::to_string(b), result, data);
        }
    }
    EXPECT_EQ(failures.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, BinomialSweep,
                         testing::Values(BinomialForm{"LinearDescending", 1, 0, true},
                                         BinomialForm{"LinearAscending", 1, 0, false},
                                         BinomialForm{"SquareAndXDescending", 2, 1, true},
                                         BinomialForm{"SquareAndXAscending", 2, 1, false},
                                         BinomialForm{"SquareAndConstantDescending", 2, 0, true},
                                         BinomialForm{"SquareAndConstantAscending", 2, 0, false}),
                         [](const testing::TestParamInfo<BinomialForm>& info) { return info.param.name; });

struct Triple {
    std::int64_t a, b, c;
};

bool inRange(std::int64_t v) {
    return v >= -99 && v <= 99;
}

// The trinomials a x² + b x + c (a ≠ 0, every coefficient in -99..99) of the sample, all different,
// in three strata: every small one (|a|, |b|, |c| ≤ 5); products k(px + q)(rx + s) that fit, so that
// trinomials that factor (with common factors, negative leads, equal brackets) are well represented
// (these two strata make 40,000 of the sample, about two thirds of the products there are); and
// uniform draws over the whole range, most of which do not factor. The sample is fixed (seeded)
// and the same for every method and order: 100,000 trinomials, each solved in both orders, so
// 200,000 worked solutions per method and 800,000 in all. All 7.8 million trinomials per method
// would take hours; the optimised build runs the 800,000 (support/Sweep.h) and the sanitized build
// one in ten of them. Each method and order runs as four tests of a quarter of the sample each, so
// that they spread over the shards.
constexpr std::size_t kSampleSize = 100000;
constexpr std::size_t kFactoringDraws = 40000;
constexpr std::size_t kShards = 4;

const std::vector<Triple>& sampledTrinomials() {
    static const std::vector<Triple> sample = [] {
        std::vector<Triple> triples;
        std::set<std::tuple<std::int64_t, std::int64_t, std::int64_t>> seen;
        const auto add = [&](const Triple& t) {
            if (t.a != 0 && inRange(t.a) && inRange(t.b) && inRange(t.c) &&
                seen.insert({t.a, t.b, t.c}).second)
                triples.push_back(t);
        };
        for (std::int64_t a = -5; a <= 5; ++a) {
            for (std::int64_t b = -5; b <= 5; ++b) {
                for (std::int64_t c = -5; c <= 5; ++c)
                    add({a, b, c});
            }
        }
        std::mt19937_64 random(20261212);
        const auto draw = [&](std::int64_t lo, std::int64_t hi) {
            return std::uniform_int_distribution<std::int64_t>(lo, hi)(random);
        };
        // Draws are bounded, so that a stratum that runs short of new trinomials cannot loop for ever.
        for (std::size_t attempt = 0; attempt < 20 * kFactoringDraws && triples.size() < kFactoringDraws;
             ++attempt) {
            const std::int64_t k = draw(1, 4) * (draw(0, 1) ? 1 : -1);
            const std::int64_t p = draw(1, 12), r = draw(1, 12), q = draw(-12, 12), s = draw(-12, 12);
            add({k * p * r, k * (p * s + q * r), k * q * s});
        }
        while (triples.size() < kSampleSize) {
            const std::int64_t a = draw(1, 99) * (draw(0, 1) ? 1 : -1);
            add({a, draw(-99, 99), draw(-99, 99)});
        }
        return triples;
    }();
    return sample;
}

// Whether a x² + b x + c splits into linear factors over the integers: its discriminant is a square.
bool factorsOverIntegers(const Triple& t) {
    const std::int64_t discriminant = t.b * t.b - 4 * t.a * t.c;
    if (discriminant < 0)
        return false;
    std::int64_t root = 0;
    while ((root + 1) * (root + 1) <= discriminant)
        ++root;
    return root * root == discriminant;
}

struct TrinomialRun {
    std::string method;
    bool descending;
    std::size_t shard;
};

void PrintTo(const TrinomialRun& run, std::ostream* out) {
    *out << run.method << (run.descending ? " ➘" : " ➚") << " part " << run.shard + 1 << " of " << kShards;
}

std::vector<TrinomialRun> trinomialRuns() {
    std::vector<TrinomialRun> runs;
    for (const char* method : {"grid or box", "group", "guess and check", "inspection"}) {
        for (const bool descending : {true, false}) {
            for (std::size_t shard = 0; shard < kShards; ++shard)
                runs.push_back({method, descending, shard});
        }
    }
    return runs;
}

class TrinomialSweep : public testing::TestWithParam<TrinomialRun> {};

TEST_P(TrinomialSweep, SampledTrinomials) {
    const auto& run = GetParam();
    FailureLog failures;
    const auto& triples = sampledTrinomials();
    ASSERT_EQ(triples.size(), kSampleSize);
    for (std::size_t i = run.shard; i < triples.size(); i += kShards) {
        if (!support::sweepRuns(i / kShards))
            continue;
        const Triple& t = triples[i];
        const auto entry = run.descending ? typed(t.a, t.b, t.c, "➘") : typed(t.c, t.b, t.a, "➚");
        const auto data = solve(entry, run.method);
        auto result = wellFormedTriple(data);
        if (result)
            result = answerMultipliesOut(data, entry, false);
        if (result) {
            const bool saysNo = mentions(data.detailSteps.back(), "does not factor");
            const bool factors = factorsOverIntegers(t);
            if (factors && saysNo)
                result = testing::AssertionFailure() << "factors, but is answered \"does not factor\"";
            // A true trinomial that does not factor over the integers is never shown as a product.
            if (!factors && t.b != 0 && t.c != 0 && !saysNo) {
                result = testing::AssertionFailure() << "does not factor, but is not answered so";
            }
        }
        if (!result) {
            failures.add(std::to_string(t.a) + ", " + std::to_string(t.b) + ", " + std::to_string(t.c),
                         result, data);
        }
    }
    EXPECT_EQ(failures.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Methods, TrinomialSweep, testing::ValuesIn(trinomialRuns()),
                         [](const testing::TestParamInfo<TrinomialRun>& info) {
                             std::string name;
                             for (const char ch : info.param.method)
                                 name += ch == ' ' ? '_' : ch;
                             return name + (info.param.descending ? "_descending_" : "_ascending_") +
                                    std::to_string(info.param.shard + 1);
                         });

} // namespace
