// What one step of the steps screen costs to draw: the lines of the longest step of x² + 5x + 6 by
// grid or box fitted, measured and typeset into an image at the phone's size and scale, next to the
// same lines drawn once as plain text. The ratio of the two is printed at the end.

#include "algebra/Polynomial_XL.h"
#include "algebra/PrimeFactors.h"
#include "algebra/Rational.h"
#include "diagrams/ColumnDiagramExamples.h"
#include "diagrams/DiagramExamples.h"
#include "display/ItemBuilders.h"
#include "display/drawing/TextFitting.h"
#include "engine/LineSizing.h"
#include "model/Zavontile_Quadratic_Model.h"
#include "platform/graphics/CairoContext.h"
#include "platform/graphics/CurrentContext.h"
#include "platform/graphics/FontDescription.h"
#include "platform/graphics/Screen.h"
#include "platform/text/StringDrawing.h"
#include "support/Flatten.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

const double medium = platform::FontWeight::medium;

// A flattened line without its colour marks: "{red:(x + 2)}" reads "(x + 2)".
std::string plainText(const std::string& flattened) {
    std::string text;
    for (std::size_t i = 0; i < flattened.size(); ++i) {
        if (flattened[i] == '{') {
            const std::size_t colon = flattened.find(':', i);
            if (colon != std::string::npos) {
                i = colon;
                continue;
            }
        }
        if (flattened[i] != '}') {
            text += flattened[i];
        }
    }
    return text;
}

// The step with the most lines, and its lines as plain text.
struct Step {
    display::StepItems items;
    std::vector<std::string> texts;
};

const Step& longestStep() {
    static const Step step = [] {
        model::Zavontile_Quadratic_Model problem;
        problem.polynomial = algebra::makeQuadratic(algebra::Rational(1, 1), algebra::Rational(5, 1),
                                                    algebra::Rational(6, 1), algebra::TermOrder::descending);
        problem.method = "grid or box";
        const display::StepData data = problem.detailedSolution();
        Step longest;
        for (const display::StepItems& items : data.detailSteps) {
            if (items.size() > longest.items.size()) {
                longest.items = items;
            }
        }
        for (const std::string& line : support::flattenStep(longest.items)) {
            longest.texts.push_back(plainText(line));
        }
        return longest;
    }();
    return step;
}

// The step area of the steps view on the phone: the screen's safe area less 5 points a side.
platform::Rect stepArea() {
    const platform::Screen& screen = platform::mainScreen();
    const platform::Rect view = screen.bounds.inset(screen.safeAreaInsets).insetBy(5, 5);
    const double height = view.height() - 10;
    return {0, 0.05 * height + 5, view.width(), 0.85 * height};
}

// The lines fitted to the step area and drawn, as the steps view draws a step.
void drawStep(const display::StepItems& items, const platform::Rect& area) {
    const std::vector<engine::LineSize> sizes =
        engine::fitLineSizes(items, area.width(), area.height(), display::screenFontSize(), medium);
    engine::drawLines(items, sizes, area.x(), area.y());
}

// The first draw of a process also loads the fonts and fills the text caches, twenty times what a step
// costs afterwards. Under a short minimum time a benchmark may run one iteration only, so every draw
// benchmark draws once before it is timed, and the first draw is timed apart, under its own name.
void drawEngineStepFirstTime(benchmark::State& state) {
    const Step& step = longestStep();
    const platform::Screen& screen = platform::mainScreen();
    platform::ImageSurface surface(screen.bounds.size, screen.scale);
    platform::ScopedCurrentContext current(surface.context());
    for (auto _ : state) {
        drawStep(step.items, stepArea());
    }
}
BENCHMARK(drawEngineStepFirstTime)->Iterations(1)->Unit(benchmark::kMicrosecond);

// Times drawing the step on a screen-sized surface, once drawn before the timing starts (see above).
void timeDrawing(benchmark::State& state, const display::StepItems& items) {
    const platform::Screen& screen = platform::mainScreen();
    platform::ImageSurface surface(screen.bounds.size, screen.scale);
    platform::ScopedCurrentContext current(surface.context());
    const platform::Rect area = stepArea();
    drawStep(items, area);
    for (auto _ : state) {
        drawStep(items, area);
    }
}

void drawEngineStep(benchmark::State& state) {
    const Step& step = longestStep();
    timeDrawing(state, step.items);
    state.counters["lines"] = static_cast<double>(step.items.size());
}
BENCHMARK(drawEngineStep)->Unit(benchmark::kMicrosecond);

void drawPlainTextStep(benchmark::State& state) {
    const Step& step = longestStep();
    const platform::Screen& screen = platform::mainScreen();
    platform::ImageSurface surface(screen.bounds.size, screen.scale);
    platform::ScopedCurrentContext current(surface.context());
    const platform::Rect area = stepArea();
    platform::TextAttributes attributes;
    attributes.font = platform::Font::monospacedDigitSystemFont(display::screenFontSize(), medium);
    const double lineHeight = attributes.font->lineHeight();
    const auto drawTexts = [&] {
        double y = area.y();
        for (const std::string& text : step.texts) {
            platform::drawAtPoint(text, {area.x(), y}, attributes);
            y += lineHeight;
        }
    };
    drawTexts();
    for (auto _ : state) {
        drawTexts();
    }
    state.counters["lines"] = static_cast<double>(step.texts.size());
}
BENCHMARK(drawPlainTextStep)->Unit(benchmark::kMicrosecond);

// A step of three lines whose middle line is an arithmetic diagram beside a message: 1234 × 56 as a
// lattice (argument 0) and as a grid (1), the prime tree of 360 (2), then the column diagrams: an
// addition (3), a long multiplication in the tableau (4), a long division (5), a division by partial
// quotients (6) and a count on (7), each whole; fitted, measured and drawn.
display::StepItems diagramStep(std::int64_t which) {
    display::DisplayItem diagram;
    switch (which) {
    case 0:
        diagram = diagrams::testing::latticeOf(1234, 56);
        break;
    case 1:
        diagram = diagrams::testing::gridOf(1234, 56);
        break;
    case 2:
        diagram = diagrams::primeTreeItem(
            "tree", algebra::primeTreePairs(360, algebra::primeFactors(360).value(), true));
        break;
    case 3:
        diagram = diagrams::testing::additionItem();
        break;
    case 4:
        diagram = diagrams::testing::multiplicationItem();
        break;
    case 5:
        diagram = diagrams::testing::longDivisionItem("SOLUTION", 3);
        break;
    case 6:
        diagram = diagrams::testing::partialDivisionItem("SOLUTION", 3);
        break;
    default:
        diagram = diagrams::testing::countItem(347, 602, "COUNT");
        break;
    }
    return {display::messageItem("one diagram"),
            display::joinItems("🖇", display::messageItem("= "), diagram), display::messageItem("done")};
}

void drawDiagramStep(benchmark::State& state) {
    timeDrawing(state, diagramStep(state.range(0)));
}
BENCHMARK(drawDiagramStep)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

// Lines no writer reaches, each fitted and drawn in a step of its own: a sum of 1,000 terms (argument
// 0) and of 10,000 terms (1), drawn whole, and 1,000 terms under 300 prefixes (2), nested deeper than
// the passes follow and refused at once.
display::DisplayItem hostileLine(std::int64_t which) {
    display::DisplayItem sum = display::integerItem(1);
    const std::int64_t terms = which == 1 ? 10000 : 1000;
    for (std::int64_t i = 2; i <= terms; ++i) {
        sum = display::joinItems(i % 2 == 0 ? "+" : "\xE2\x88\x92", std::move(sum), display::integerItem(i));
    }
    if (which == 2) {
        for (int i = 0; i < 300; ++i) {
            sum = display::unaryItem("-", std::move(sum));
        }
    }
    return sum;
}

void drawHostileLine(benchmark::State& state) {
    timeDrawing(state, {display::messageItem("a long line"), hostileLine(state.range(0))});
}
BENCHMARK(drawHostileLine)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Fitting alone, from base sizes no screen asks for: 1e308 (second argument 0) and the largest
// double (1), next to the screen's base size (2). The lines (first argument): "ab" and "cd" in 400 ×
// 700 points (0); the longest step above in the phone's step area (1); the same step in an area 700
// points high that no line is too wide for (2), where the width leaves every line at the base size and
// the height alone brings them down, some 35,000 shrinks from a base near the largest double.
void fitLinesFromHugeBase(benchmark::State& state) {
    const double bases[] = {1e308, std::numeric_limits<double>::max(), display::screenFontSize()};
    const double base = bases[state.range(1)];
    display::StepItems items = longestStep().items;
    double width = std::numeric_limits<double>::max();
    double height = 700;
    if (state.range(0) == 0) {
        items = {display::messageItem("ab"), display::messageItem("cd")};
        width = 400;
    } else if (state.range(0) == 1) {
        const platform::Rect area = stepArea();
        width = area.width();
        height = area.height();
    }
    std::vector<engine::LineSize> sizes;
    for (auto _ : state) {
        sizes = engine::fitLineSizes(items, width, height, base, medium);
        benchmark::DoNotOptimize(sizes.data());
    }
    state.counters["size"] = sizes.empty() ? 0 : sizes[0].size;
}
BENCHMARK(fitLinesFromHugeBase)->ArgsProduct({{0, 1, 2}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

// Prints the runs as usual and keeps each one's processor time per iteration for the ratio (the
// processor time, not the wall time, so that a busy machine does not skew it).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                times[run.benchmark_name()] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto engine = reporter.times.find("drawEngineStep");
    const auto plain = reporter.times.find("drawPlainTextStep");
    if (engine != reporter.times.end() && plain != reporter.times.end() && plain->second > 0) {
        std::printf("typeset step / plain text: %.2f (%.0f us against %.0f us of processor time; a frame is "
                    "16667 us)\n",
                    engine->second / plain->second, engine->second, plain->second);
    }
    benchmark::Shutdown();
    return 0;
}
