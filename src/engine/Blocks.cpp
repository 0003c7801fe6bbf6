// The "block" kind: three numbers in columns, as in a written column sum: the first number, the
// second with the operator to its left, a rule, the third number and a rule under it.

#include "display/drawing/PlatformColor.h"
#include "engine/ItemPass.h"
#include "engine/NumberForms.h"

#include <array>
#include <optional>
#include <string>
#include <variant>

namespace engine {

namespace {

struct Block {
    // The first, second and third number; absent for a node of another kind, which only takes its
    // height.
    std::array<std::optional<display::NumberFormNode>, 3> numbers;
    std::array<NumberMetrics, 3> metrics;
    std::string op;
    algebra::Color operatorColor = algebra::Color::black;
    algebra::Color ruleColor = algebra::Color::black;
    double wholeColumn = 0;
    double fractionColumn = 0;
    double opWidth = 0;
};

// A join beneath the block, with both its operands.
display::JoinNode joinAt(const Node& node, std::optional<std::size_t> head) {
    const std::optional<display::ItemNode> read =
        head ? display::readItemNode(node.walk.item(), *head) : std::nullopt;
    const auto* join = read ? std::get_if<display::JoinNode>(&*read) : nullptr;
    if (join == nullptr || !join->left || !join->right) {
        throw MalformedItem{};
    }
    return *join;
}

// A number of the block, its colours checked.
std::optional<display::NumberFormNode> numberAt(const Node& node, std::size_t head) {
    const std::optional<display::ItemNode> read = display::readItemNode(node.walk.item(), head);
    if (!read) {
        throw MalformedItem{};
    }
    const auto* number = std::get_if<display::NumberFormNode>(&*read);
    if (number == nullptr) {
        return std::nullopt;
    }
    for (std::size_t k = 1; k <= number->valueCount; ++k) {
        node.colorIn(number->rows.colors, k);
    }
    return *number;
}

// The block reads the nodes beneath it without walking into them: the wrapped join, its left join
// of the first two numbers, and the third number on the wrapped join's right.
Block readBlock(const Node& node) {
    const display::JoinNode outer = joinAt(node, node.as<display::BlockNode>().child);
    const display::JoinNode first = joinAt(node, outer.left);
    Block block;
    block.numbers = {numberAt(node, *first.left), numberAt(node, *first.right), numberAt(node, *outer.right)};
    block.op = first.op;
    block.operatorColor = node.colorIn(first.rows.colors, 1);
    block.ruleColor = node.colorIn(outer.rows.colors, 1);
    for (std::size_t i = 0; i < 3; ++i) {
        block.metrics[i] = numberMetrics(block.numbers[i] ? &*block.numbers[i] : nullptr,
                                         node.fonts.wholeAttributes, node.fonts.fractionAttributes);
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
    for (std::size_t i = 0; i < 3; ++i) {
        if (!block.numbers[i]) {
            continue; // a number of another kind draws nothing
        }
        drawNumberInColumn(*block.numbers[i],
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

void drawNumberInColumn(const display::NumberFormNode& number, const ColumnPlace& place, double x, double y,
                        const NumberFonts& fonts) {
    const display::RowRef& colors = number.rows.colors;
    if (colors.count() < number.valueCount) {
        return;
    }
    const double wholeX = x + place.wholeColumnWidth - place.wholeWidth;
    const double fractionX =
        x + place.wholeColumnWidth + (place.fractionColumnWidth - place.fractionWidth) * 0.5;
    if (number.form != display::NumberForm::fraction) {
        drawWholeText(number.values[0], *colors.value(1), fonts.fraction, fonts.whole, fonts.metric, wholeX,
                      y);
    }
    if (number.form != display::NumberForm::whole) {
        // In a column the numerator keeps its "-" above the bar, so that the fraction is exactly as
        // wide as numberMetrics measured it and stays centred.
        drawFraction(fractionPart(number), fractionX, y, fonts, {"TOP"});
    }
}

} // namespace engine
