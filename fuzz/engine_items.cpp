// The step engine measuring and drawing display items it was never meant to see: items made up
// from the bytes, the model's own steps, and "plug_in" diagrams of every kind as their writers make
// them (counts, colours, texts, codes and phases drawn from the bytes), each with rows cut, copied
// and overwritten. Drawing goes to the recording context with the fixed-metrics font. Whatever the
// item, the passes end, and fitted lines stay between the smallest size and the base size (the
// smallest size itself when the base is no usable size).
//
// The seeds named long_* are items as large as this decoding makes them, so that libFuzzer, whose
// length cap starts at the largest seed, mutates long items from the first minute: three made-up
// lines of twelve rows each (a node's tag row doubles as the next node's head row, which is how a
// block with its two joins and numbers fits), every diagram at four by four joined to a message,
// and the model's steps with the most rows, rows copied. Each row of a made-up item is a count
// (4 bytes) then its cells: a vocabulary byte (< 96), a row index (a byte 96..191 then 4 bytes), or
// a text (a byte from 192, a 4-byte length, its bytes).

#include "PolynomialInput.h"

#include "diagrams/PlugInItems.h"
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

// Some rows of the lines cut, copied or overwritten cell by cell.
void mutate(fuzz::ByteReader& in, display::StepItems& lines) {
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
}

// A model step's lines, mutated.
display::StepItems mutatedStep(fuzz::ByteReader& in) {
    const model::Zavontile_Quadratic_Model model = fuzz::problem(in, fuzz::smallTrinomial(in));
    const display::StepData solution = model.detailedSolution();
    display::StepItems lines = solution.detailSteps[in.below(solution.detailSteps.size())];
    mutate(in, lines);
    return lines;
}

// The texts a diagram's rows hold, by role: numbers and digits, colour names, the column diagrams'
// cell codes, operators and phases. Now and then a text of another role, or one made up.
using Words = std::vector<std::string>;
const Words numbers{
    "0", "1", "2", "3", "4", "5", "7", "9", "10", "347", "-1", "+1", "", "99999999999999999999", "2.5"};
const Words colours{"red", "blue", "white", "gray", "clear", "light gray", "black", "green", "invisible"};
const Words codes{"B", "Z", "N", "L", "D", "NNDD", "NNNN", "B134", "BB30", "7940", "YN", "NNN"};
// The cell codes of an addition (two letters) and of a tableau (three).
const Words pairCodes{"YN", "YG", "YR", "NN", "N"};
const Words tripleCodes{"NNN", "YNR", "YNG", "YNN", "YYN", "YN"};
const Words operators{"+", "-", "−", "×", "÷", "", "v"};
const Words phases{"SOLUTION", "ADD", "COUNT", "COUNT UP", "true", "false", "4", "0"};

std::string diagramText(fuzz::ByteReader& in, const Words& words = numbers) {
    const std::uint8_t choice = in.byte();
    if (choice < 224) {
        return words[choice % words.size()];
    }
    static const std::array<const Words*, 5> roles{&numbers, &colours, &codes, &tripleCodes, &phases};
    const Words& other = *roles[choice % roles.size()];
    return choice < 248 ? other[in.byte() % other.size()] : in.text(4);
}

// A diagram's counts: 1 to 4 (countText writes them, sometimes as none, negative or far too many).
std::size_t smallCount(fuzz::ByteReader& in) {
    return 1 + in.byte() % 4;
}

std::string countText(fuzz::ByteReader& in, std::size_t count) {
    static const std::array<std::string, 6> odd{"0", "-1", "+1", "", "99999999999", "4096"};
    const std::uint8_t choice = in.byte();
    return choice < 224 ? std::to_string(count) : odd[choice % odd.size()];
}

// A list of about `length` texts: mostly exactly, sometimes one off or none.
diagrams::Texts texts(fuzz::ByteReader& in, std::size_t length, const Words& words = numbers) {
    const std::uint8_t choice = in.byte();
    const std::size_t actual = choice < 224      ? length
                               : choice % 4 == 0 ? 0
                               : choice % 2      ? length + 1
                                                 : length - (length > 0);
    diagrams::Texts result(actual);
    for (auto& text : result) {
        text = diagramText(in, words);
    }
    return result;
}

diagrams::TextGrid grid(fuzz::ByteReader& in, std::size_t rows, std::size_t columns,
                        const Words& words = numbers) {
    diagrams::TextGrid result(rows);
    for (auto& row : result) {
        row = texts(in, columns, words);
    }
    return result;
}

// One "plug_in" diagram of each kind as its writer makes it, sometimes recoloured, joined to a
// message, or cut about.
display::StepItems diagramStep(fuzz::ByteReader& in) {
    const std::string tag = in.byte() % 8 ? "t" : diagramText(in, codes);
    const std::string value = diagramText(in, operators);
    const std::size_t m = smallCount(in);
    const std::size_t n = smallCount(in);
    const std::size_t sides = m + n;
    const std::size_t cells = m * n;
    display::DisplayItem item;
    switch (in.byte() % 8) {
    case 0:
        item = diagrams::latticeMultiplyItem(countText(in, m), countText(in, n), texts(in, sides),
                                             texts(in, 2 * sides, colours), texts(in, sides),
                                             texts(in, 2 * sides, colours), texts(in, 2 * cells),
                                             texts(in, 4 * cells, colours), tag);
        if (in.byte() % 2) {
            diagrams::recolorLatticeMultiply(item, texts(in, 2 * cells), texts(in, 2 * sides, colours),
                                             texts(in, 2 * sides, colours), texts(in, 4 * cells, colours),
                                             tag);
        }
        break;
    case 1:
        item = diagrams::gridMultiplyItem(countText(in, m), countText(in, n), texts(in, sides),
                                          texts(in, 2 * sides, colours), texts(in, cells),
                                          texts(in, 2 * cells, colours), tag);
        if (in.byte() % 2) {
            diagrams::recolorGridMultiply(item, texts(in, 2 * sides, colours), texts(in, 2 * cells, colours),
                                          tag);
        }
        break;
    case 2:
        item = diagrams::tableauOpItem(
            tag, value, grid(in, m, n), grid(in, m, n, tripleCodes),
            {diagramText(in), countText(in, n), diagramText(in), diagramText(in, phases)},
            {countText(in, m), diagramText(in, phases)});
        break;
    case 3:
        item = diagrams::dividePartialOpItem(tag, value, texts(in, 2 * n + 1), texts(in, 4),
                                             {diagramText(in, phases), countText(in, n)}, texts(in, n));
        break;
    case 4:
        item = diagrams::divideOpItem(tag, value, texts(in, 2 * m, codes), texts(in, 2 * m, codes),
                                      texts(in, 4 * n), texts(in, 4),
                                      {diagramText(in, phases), countText(in, n)});
        break;
    case 5:
        item = diagrams::addColumnItem(tag, value,
                                       in.byte() % 8 ? static_cast<std::int64_t>(n) : in.interestingInt64(),
                                       grid(in, m, n), grid(in, m, n, pairCodes));
        break;
    case 6:
        item = diagrams::countOpItem(
            tag, value, grid(in, m, 3),
            {diagramText(in, phases), countText(in, m), countText(in, 3), diagramText(in)},
            {diagramText(in, phases), countText(in, m)}, texts(in, m));
        break;
    default: {
        std::vector<algebra::PrimeTreeRow> pairs(in.byte() % 6);
        for (auto& pair : pairs) {
            const std::int64_t prime =
                in.byte() % 8 ? static_cast<std::int64_t>(in.byte() % 32) : in.interestingInt64();
            const std::int64_t rest =
                in.byte() % 8 ? static_cast<std::int64_t>(in.byte()) : in.interestingInt64();
            pair = {{prime, fuzz::colour(in)}, {rest, fuzz::colour(in)}};
        }
        item = diagrams::primeTreeItem(tag, pairs);
        break;
    }
    }
    if (in.byte() % 4 == 0) {
        item = display::joinItems(in.byte() % 2 ? "=" : "🖇", display::messageItem(diagramText(in, phases)),
                                  std::move(item));
    }
    display::StepItems lines{std::move(item)};
    if (in.byte() % 2) {
        mutate(in, lines);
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
    const std::uint8_t source = in.byte() % 3;
    if (source == 1) {
        lines = mutatedStep(in);
    } else if (source == 2) {
        lines = diagramStep(in);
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
    // The sizes the screens use, and base sizes no font has, which the fitting takes as its floor.
    static const std::array<double, 8> baseSizes{30, 36, 20, 12, 0, -4, 0.5, std::nan("")};
    const double baseSize = baseSizes[in.byte() % baseSizes.size()];
    if (in.byte() % 2) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(in.below(lines.size() + 1)),
                     display::blankItems(1)[0]);
    }
    const std::vector<engine::LineSize> sizes = engine::fitLineSizes(lines, width, height, baseSize, weight);
    FUZZ_CHECK(sizes.size() == lines.size());
    for (const auto& line : sizes) {
        FUZZ_CHECK(line.size >= engine::smallestLineSize &&
                   (line.size <= baseSize || line.size == engine::smallestLineSize));
    }
    engine::drawLines(lines, sizes, 0, 0);
    return 0;
}
