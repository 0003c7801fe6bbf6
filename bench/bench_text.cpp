// How much measuring text costs. The steps view fits its font by measuring every text of a step
// at a shrinking sequence of sizes, many times per frame, so a measurement at a size not seen
// before must be cheap: faces are measured once and every size is a multiplication.

#include "display/ItemBuilders.h"
#include "display/ItemFlatten.h"
#include "display/drawing/TextFitting.h"
#include "platform/text/StringDrawing.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

const std::string kLine = "(x + 12)(3x \xE2\x88\x92 7) = 3x\xC2\xB2 + 29x \xE2\x88\x92 84";

// The same line at a size that changes on every iteration.
void measureLineAtANewSize(benchmark::State& state) {
    double size = 30;
    for (auto _ : state) {
        const platform::TextAttributes attributes{
            platform::Font::monospacedDigitSystemFont(size, platform::FontWeight::medium), {}, {}};
        benchmark::DoNotOptimize(platform::sizeWithAttributes(kLine, attributes));
        size = size > 8 ? size * 0.95 : 30 + size / 100;
    }
}
BENCHMARK(measureLineAtANewSize);

// A text never measured before: pango lays it out once (what the cache saves every later time).
void measureANewText(benchmark::State& state) {
    long counter = 0;
    const platform::TextAttributes attributes{
        platform::Font::monospacedDigitSystemFont(30, platform::FontWeight::medium), {}, {}};
    for (auto _ : state) {
        const std::string text = kLine + std::to_string(counter++);
        benchmark::DoNotOptimize(platform::sizeWithAttributes(text, attributes));
    }
}
BENCHMARK(measureANewText);

// Fitting the title lines of a step into a band, from the base size down.
void fitTitleLines(benchmark::State& state) {
    const std::vector<std::string> lines{"factorise by grid or box",
                                         "a = 3, b = 29, c = \xE2\x88\x92"
                                         "84",
                                         "🤔"};
    const platform::TextAttributes attributes{
        platform::Font::systemFont(30, platform::FontWeight::medium), {}, {}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(display::fitFontSize(lines, attributes, 150, 60));
    }
}
BENCHMARK(fitTitleLines);

// The text of a sum of many terms (argument: the number of terms), as the hosts print a step: its
// cost grows with the rows, and no length reaches the program's stack.
void flattenLongSum(benchmark::State& state) {
    display::DisplayItem sum = display::integerItem(1);
    for (std::int64_t i = 2; i <= state.range(0); ++i) {
        sum = display::joinItems("+", std::move(sum), display::integerItem(i));
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(display::flattenItem(sum));
    }
}
BENCHMARK(flattenLongSum)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
