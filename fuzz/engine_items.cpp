// The step engine measuring and drawing display items it was never meant to see: items made up
// from the bytes, and the model's own steps with rows cut, copied and overwritten. Drawing goes
// to the recording context with the fixed-metrics font. Whatever the item, the passes end, and
// fitted lines stay between the smallest size and the base size.

#include "PolynomialInput.h"

#include "display/ItemBuilders.h"
#include "engine/ItemPasses.h"
#include "engine/LineSizing.h"
#include "platform/graphics/CurrentContext.h"
#include "platform/graphics/FontDescription.h"
#include "platform/graphics/RecordingContext.h"
#include "platform/text/TextBackend.h"

#include <array>
#include <cmath>

namespace {

// Words the passes read: the kinds, the joins' operators, colours and small numbers.
const std::array<std::string, 40> vocabulary{"start",
                                             "block",
                                             "box_grid",
                                             "box_table",
                                             "extended_fraction",
                                             "font",
                                             "fraction",
                                             "fraction_cancel_denominator",
                                             "fraction_cancel_numerator",
                                             "fraction_cancel_numerator_and_denominator",
                                             "integer",
                                             "join",
                                             "message",
                                             "mixed_number",
                                             "plug_in",
                                             "rational",
                                             "signed_rational",
                                             "unary",
                                             "whole",
                                             "BLANK",
                                             "+",
                                             "−",
                                             "×",
                                             "=",
                                             "√",
                                             "red",
                                             "blue",
                                             "black",
                                             "invisible",
                                             "light gray",
                                             "monospaced system",
                                             "0",
                                             "1",
                                             "2",
                                             "3",
                                             "-1",
                                             "99999999999999999999",
                                             "2.5",
                                             "",
                                             "x²"};

std::string token(fuzz::ByteReader& in, std::size_t rows) {
    const std::uint8_t choice = in.byte();
    if (choice < 96) {
        return vocabulary[choice % vocabulary.size()];
    }
    if (choice < 192) {
        return std::to_string(in.below(rows + 1)); // a row index, maybe one too far
    }
    return in.text(6);
}

display::DisplayItem randomItem(fuzz::ByteReader& in) {
    display::DisplayItem item;
    const std::size_t rows = 1 + in.below(12);
    item.push_back({"start", std::to_string(in.below(rows + 1))});
    for (std::size_t r = 1; r < rows; ++r) {
        display::ItemRow row(in.below(7));
        for (auto& cell : row) {
            cell = token(in, rows);
        }
        item.push_back(std::move(row));
    }
    return item;
}

// A model step's lines with some rows cut, copied or overwritten cell by cell.
display::StepItems mutatedStep(fuzz::ByteReader& in) {
    const model::Zavontile_Quadratic_Model model = fuzz::problem(in, fuzz::smallTrinomial(in));
    const display::StepData solution = model.detailedSolution();
    display::StepItems lines = solution.detailSteps[in.below(solution.detailSteps.size())];
    for (std::size_t edits = in.below(8); edits > 0 && !lines.empty(); --edits) {
        display::DisplayItem& item = lines[in.below(lines.size())];
        if (item.empty()) {
            continue;
        }
        const std::size_t r = in.below(item.size());
        switch (in.byte() % 4) {
        case 0:
            item.erase(item.begin() + static_cast<std::ptrdiff_t>(r));
            break;
        case 1:
            item.push_back(item[r]);
            break;
        case 2:
            if (!item[r].empty()) {
                item[r][in.below(item[r].size())] = token(in, item.size());
            }
            break;
        default:
            item[r].resize(in.below(item[r].size() + 2), token(in, item.size()));
            break;
        }
    }
    return lines;
}

double size(fuzz::ByteReader& in) {
    static const std::array<double, 8> sizes{30, 36, 12, 1, 0.5, 0, -4, 400};
    return sizes[in.byte() % sizes.size()];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size_) {
    static platform::ScopedTextBackend backend(platform::TextBackend::fixedMetrics);
    fuzz::ByteReader in(data, size_);
    display::StepItems lines;
    if (in.byte() % 2) {
        lines = mutatedStep(in);
    } else {
        for (std::size_t n = 1 + in.below(3); n > 0; --n) {
            lines.push_back(randomItem(in));
        }
    }
    const double weight = platform::FontWeight::medium;
    platform::RecordingContext recording;
    platform::ScopedCurrentContext current(recording);
    for (const auto& item : lines) {
        const std::string head = item.empty() || item[0].size() < 2 ? std::string() : item[0][1];
        const double at = size(in);
        const engine::ItemBox box =
            engine::measureItem(item, head, engine::defaultEngineFontName, at, weight);
        if (at > 0) {
            FUZZ_CHECK(std::isfinite(box.width) && std::isfinite(box.height) && std::isfinite(box.ascent));
        }
        engine::drawItem(item, head, in.byte() % 2 ? "monospaced system" : engine::defaultEngineFontName, 3,
                         40, at, weight);
    }
    // Areas from none at all to a tablet's, and blank lines between: where the fitting reaches its floor.
    static const std::array<double, 8> extents{0, -5, 1, 4, 20, 60, 300, 900};
    const double width = extents[in.byte() % extents.size()];
    const double height = extents[in.byte() % extents.size()];
    static const std::array<double, 4> baseSizes{30, 36, 20, 12};
    const double baseSize = baseSizes[in.byte() % baseSizes.size()];
    if (in.byte() % 2) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(in.below(lines.size() + 1)),
                     display::blankItems(1)[0]);
    }
    const std::vector<engine::LineSize> sizes = engine::fitLineSizes(lines, width, height, baseSize, weight);
    FUZZ_CHECK(sizes.size() == lines.size());
    for (const auto& line : sizes) {
        FUZZ_CHECK(line.size >= engine::smallestLineSize && line.size <= baseSize);
    }
    engine::drawLines(lines, sizes, 0, 0);
    return 0;
}
