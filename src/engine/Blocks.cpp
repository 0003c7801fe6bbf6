// The "block" kind: three numbers in columns, as in a written column sum: the first number, the
// second with the operator to its left, a rule, the third number and a rule under it.

#include "display/drawing/PlatformColor.h"
#include "engine/ItemPass.h"
#include "engine/NumberForms.h"

#include <array>

namespace engine {

namespace {

struct Block {
    std::array<std::size_t, 3> numbers{}; // head rows of the first, second and third number
    std::array<NumberMetrics, 3> metrics;
    std::string op;
    algebra::Color operatorColor = algebra::Color::black;
    algebra::Color ruleColor = algebra::Color::black;
    double wholeColumn = 0;
    double fractionColumn = 0;
    double opWidth = 0;
};

// The block reads its rows directly, by position, without recursing into them: the wrapped join
// n, its left join a of the first two numbers b and c, and the third number d.
Block readBlock(const Node& node) {
    const std::size_t rows = node.walk.item().size();
    const std::size_t n = node.child(0, 1);
    const std::size_t a = node.indexAt(n + 1, 1, rows);
    const std::size_t d = node.indexAt(n + 1, 2, rows);
    const std::size_t b = node.indexAt(a + 1, 1, rows);
    const std::size_t c = node.indexAt(a + 1, 2, rows);
    Block block;
    block.numbers = {b, c, d};
    block.op = node.valueAt(a, 1);
    block.operatorColor = node.colorAt(a + 2, 1);
    block.ruleColor = node.colorAt(n + 2, 1);
    for (std::size_t i = 0; i < 3; ++i) {
        const display::ItemRow& row = node.rowAt(block.numbers[i]);
        const std::size_t values = row.empty() ? 0 : numberValues(row[0]);
        if (values > 0) {
            node.valueAt(block.numbers[i], values);
            for (std::size_t k = 1; k <= values; ++k) {
                node.colorAt(block.numbers[i] + 1, k);
            }
        }
        block.metrics[i] = numberMetrics(row, node.fonts.wholeAttributes, node.fonts.fractionAttributes);
    }
    block.wholeColumn = maximum(maximum(block.metrics[0].wholeWidth, block.metrics[1].wholeWidth),
                                block.metrics[2].wholeWidth);
    block.fractionColumn = maximum(maximum(block.metrics[0].fractionWidth, block.metrics[1].fractionWidth),
                                   block.metrics[2].fractionWidth);
    block.opWidth = textWidth(block.op + " ", node.fonts.wholeAttributes);
    return block;
}

} // namespace

ItemBox measureBlock(const Node& node) {
    const Block block = readBlock(node);
    const algebra::Metric& m = node.metric();
    const double height =
        block.metrics[0].height + block.metrics[1].height + block.metrics[2].height + 5 * m.barSpace;
    return {block.wholeColumn + block.fractionColumn + block.opWidth, height,
            0.5 * height + m.wholeHalfXHeight - m.halfBarSpace - m.barSpace};
}

void drawBlock(const Node& node, double x, double y) {
    const Block block = readBlock(node);
    const algebra::Metric& m = node.metric();
    const platform::TextAttributes& whole = node.fonts.wholeAttributes;
    const platform::TextAttributes& fraction = node.fonts.fractionAttributes;
    const double x0 = x + block.opWidth;
    const std::array<double, 3> baselines = {y - m.fracHeight - m.barSpace, y,
                                             y + m.fracHeight + 2 * m.barSpace};
    // A number of another kind draws nothing and may have no colour row at all.
    static const display::ItemRow noColors;
    const display::DisplayItem& item = node.walk.item();
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t row = block.numbers[i];
        drawNumberInColumn(item[row], row + 1 < item.size() ? item[row + 1] : noColors,
                           {.wholeWidth = block.metrics[i].wholeWidth,
                            .fractionWidth = block.metrics[i].fractionWidth,
                            .wholeColumnWidth = block.wholeColumn,
                            .fractionColumnWidth = block.fractionColumn},
                           x0, baselines[i], {.fraction = fraction, .whole = whole, .metric = m});
    }
    drawText(block.op + " ", x, y - m.wholeAscender, coloured(whole, display::uiColor(block.operatorColor)));
    const platform::Color rules = display::cgColor(block.ruleColor);
    const double right = x0 + block.wholeColumn + block.fractionColumn;
    const double first = y - m.wholeHalfXHeight + m.fracCapHeight + 1.5 * m.barSpace;
    const double second = y - m.wholeHalfXHeight + m.fracCapHeight + 3.5 * m.barSpace + m.fracHeight;
    strokeLine(rules, {x0, first}, {right, first}, m.halfBarSpace);
    strokeLine(rules, {x0, second}, {right, second}, m.halfBarSpace);
}

void drawNumberInColumn(const display::ItemRow& row, const display::ItemRow& colorRow,
                        const ColumnPlace& place, double x, double y, const NumberFonts& fonts) {
    const std::string_view key = row.empty() ? std::string_view() : std::string_view(row[0]);
    const std::size_t values = numberValues(key);
    if (values == 0 || row.size() <= values || colorRow.size() <= values) {
        return;
    }
    const platform::TextAttributes& fractionAttributes = fonts.fraction;
    const platform::TextAttributes& wholeAttributes = fonts.whole;
    const algebra::Metric& metric = fonts.metric;
    const double wholeX = x + place.wholeColumnWidth - place.wholeWidth;
    const double fractionX =
        x + place.wholeColumnWidth + (place.fractionColumnWidth - place.fractionWidth) * 0.5;
    // In a column the numerator keeps its "-" above the bar, so that the fraction is exactly as
    // wide as numberMetrics measured it and stays centred.
    const std::vector<std::string> top = {"TOP"};
    if (key == "whole") {
        drawWholeText(row[1], colorRow[1], fractionAttributes, wholeAttributes, metric, wholeX, y);
    } else if (key == "fraction") {
        drawFraction({.numerator = row[1],
                      .denominator = row[2],
                      .numeratorColor = colorRow[1],
                      .denominatorColor = colorRow[2]},
                     fractionX, y, fonts, top);
    } else {
        drawWholeText(row[1], colorRow[1], fractionAttributes, wholeAttributes, metric, wholeX, y);
        drawFraction({.numerator = row[2],
                      .denominator = row[3],
                      .numeratorColor = colorRow[2],
                      .denominatorColor = colorRow[3]},
                     fractionX, y, fonts, top);
    }
}

} // namespace engine
