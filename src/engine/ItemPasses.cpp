#include "engine/ItemPasses.h"

#include "display/ItemAccess.h"
#include "display/drawing/PlatformColor.h"
#include "display/drawing/TextFitting.h"
#include "engine/ItemPass.h"
#include "platform/graphics/CurrentContext.h"
#include "platform/graphics/FontDescription.h"
#include "platform/text/StringDrawing.h"

#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Deeper than any line a step writer produces (a long polynomial nests a few dozen levels).
constexpr int maximumDepth = 256;

bool usableSize(double size, double weight) {
    return std::isfinite(size) && size > 0 && std::isfinite(weight);
}

using MeasureBranch = ItemBox (*)(const Node&);
using DrawBranch = void (*)(const Node&, double, double);

struct Branch {
    std::string_view key;
    MeasureBranch measure;
    DrawBranch draw;
};

ItemBox measureSigned(const Node& node) {
    return measureRational(node, true);
}
void drawSigned(const Node& node, double x, double y) {
    drawRational(node, x, y, true);
}
ItemBox measurePlain(const Node& node) {
    return measureRational(node, false);
}
void drawPlain(const Node& node, double x, double y) {
    drawRational(node, x, y, false);
}

// The kinds in the order the passes test them.
constexpr Branch branches[] = {
    {"font", measureFont, drawFont},
    {"unary", measureUnary, drawUnary},
    {"join", measureJoin, drawJoin},
    {"integer", measureInteger, drawInteger},
    {"signed_rational", measureSigned, drawSigned},
    {"rational", measurePlain, drawPlain},
    {"message", measureMessage, drawMessage},
    {"block", measureBlock, drawBlock},
    {"whole", measureNumberForm, drawNumberForm},
    {"fraction", measureNumberForm, drawNumberForm},
    {"fraction_cancel_numerator_and_denominator", measureFractionCancel, drawFractionCancel},
    {"fraction_cancel_numerator", measureFractionCancel, drawFractionCancel},
    {"fraction_cancel_denominator", measureFractionCancel, drawFractionCancel},
    {"extended_fraction", measureExtendedFraction, drawExtendedFraction},
    {"mixed_number", measureNumberForm, drawNumberForm},
    {"box_grid", measureBoxGrid, drawBoxGrid},
    {"box_table", measureBoxTable, drawBoxTable},
    {"plug_in", measurePlugIn, drawPlugIn},
};

const Branch* branchFor(std::string_view key) {
    for (const Branch& branch : branches) {
        if (branch.key == key) {
            return &branch;
        }
    }
    return nullptr;
}

// The head index handed to the public passes: a decimal index of a row of the item.
std::optional<std::size_t> headIndex(const display::DisplayItem& item, const std::string& head) {
    std::optional<std::int64_t> parsed = display::parseItemInteger(head);
    if (!parsed || *parsed < 0 || static_cast<std::uint64_t>(*parsed) >= item.size()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(*parsed);
}

} // namespace

bool isMonospacedName(std::string_view fontName) {
    return fontName == "monospaced system";
}

platform::Font passFont(bool monospaced, double size, double weight) {
    return monospaced ? platform::Font::monospacedSystemFont(size, weight)
                      : platform::Font::monospacedDigitSystemFont(size, weight);
}

PassFonts makePassFonts(bool monospaced, double size, double weight) {
    PassFonts fonts;
    fonts.whole = passFont(monospaced, size, weight);
    fonts.fraction = passFont(monospaced, size * algebra::kMetric::fractionScale, weight);
    fonts.small = passFont(monospaced, size * algebra::kMetric::smallScale, weight);
    const double barSpace = size * algebra::kMetric::barSpaceScale < algebra::kMetric::minimumBarSpace
                                ? algebra::kMetric::minimumBarSpace
                                : size * algebra::kMetric::barSpaceScale;
    const platform::FontMetrics whole = fonts.whole.metrics();
    const platform::FontMetrics fraction = fonts.fraction.metrics();
    fonts.metric = algebra::Metric{.size = size,
                                   .wholeCapHeight = whole.capHeight,
                                   .wholeHalfCapHeight = whole.capHeight * 0.5,
                                   .wholeAscender = whole.ascender,
                                   .wholeLineHeight = whole.lineHeight,
                                   .wholeXHeight = whole.xHeight,
                                   .wholeHalfXHeight = whole.xHeight * 0.5,
                                   .fracCapHeight = fraction.capHeight,
                                   .fracAscender = fraction.ascender,
                                   .fracHeight = 2 * fraction.capHeight + barSpace,
                                   .fracPointSize = fraction.pointSize,
                                   .barSpace = barSpace,
                                   .halfBarSpace = barSpace * 0.5};
    fonts.wholeAttributes.font = fonts.whole;
    fonts.fractionAttributes.font = fonts.fraction;
    return fonts;
}

Walk::Walk(const display::DisplayItem& item) : item_(item), visitBudget_(64 * item.size() + 256) {}

bool Walk::enter() {
    if (depth_ >= maximumDepth || visits_ >= visitBudget_) {
        whole_ = false;
        return false;
    }
    ++visits_;
    return true;
}

const PassFonts& Walk::fonts(bool monospaced, double size, double weight) {
    const auto key = std::make_tuple(monospaced, size, weight);
    for (const auto& [k, fonts] : fonts_) {
        if (k == key) {
            return *fonts;
        }
    }
    fonts_.emplace_back(key, std::make_unique<PassFonts>(makePassFonts(monospaced, size, weight)));
    return *fonts_.back().second;
}

Node Walk::node(std::size_t head, std::string_view fontName, double size, double weight) {
    return Node{*this, head, fontName, size, weight, fonts(isMonospacedName(fontName), size, weight)};
}

// The row joins under a row join, measured deepest first: measuring each then finds its row-join
// operands already measured and recurses only into the other kinds.
void Walk::measureRowOperands(std::size_t head, std::string_view fontName, double size, double weight) {
    using Pending = std::pair<std::size_t, std::string_view>;
    std::vector<Pending> pending{{head, fontName}};
    std::vector<Pending> order;
    std::set<std::pair<std::size_t, bool>> queued;
    while (!pending.empty()) {
        const auto [h, font] = pending.back();
        pending.pop_back();
        RowJoin row;
        try {
            row = readRowJoin(node(h, font, size, weight));
        } catch (const MalformedItem&) {
            continue;
        }
        const bool monospaced = isMonospacedName(row.childFont);
        for (std::size_t child : {row.left, row.right}) {
            if (isRowJoin(item_, child) &&
                !boxes_.contains(std::make_tuple(child, monospaced, size, weight)) &&
                queued.emplace(child, monospaced).second) {
                pending.emplace_back(child, row.childFont);
                order.emplace_back(child, row.childFont);
            }
        }
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        measure(it->first, it->second, size, weight);
    }
}

ItemBox Walk::measure(std::size_t head, std::string_view fontName, double size, double weight) {
    if (head >= item_.size() || !usableSize(size, weight)) {
        return {};
    }
    const bool monospaced = isMonospacedName(fontName);
    const auto key = std::make_tuple(head, monospaced, size, weight);
    if (auto found = boxes_.find(key); found != boxes_.end()) {
        return found->second;
    }
    if (isRowJoin(item_, head)) {
        measureRowOperands(head, fontName, size, weight);
    }
    ItemBox box;
    const display::ItemRow& row = item_[head];
    const Branch* branch = row.empty() ? nullptr : branchFor(row[0]);
    if (branch && enter()) {
        ++depth_;
        try {
            box = branch->measure(node(head, fontName, size, weight));
        } catch (const MalformedItem&) {
            box = {};
        }
        --depth_;
    }
    boxes_.emplace(key, box);
    return box;
}

void Walk::draw(std::size_t head, std::string_view fontName, double x, double y, double size, double weight) {
    if (head >= item_.size() || !usableSize(size, weight)) {
        return;
    }
    // A run of row joins is drawn from a list of places, left operand first, then the right operand,
    // then the operator between them, which is the order the nested joins would draw in.
    struct Place {
        std::size_t head;
        std::string_view fontName;
        double x;
        bool operatorOnly;
    };
    std::vector<Place> places{{head, fontName, x, false}};
    while (!places.empty()) {
        const Place place = places.back();
        places.pop_back();
        if (!isRowJoin(item_, place.head)) {
            drawNode(place.head, place.fontName, place.x, y, size, weight);
            continue;
        }
        try {
            const Node n = node(place.head, place.fontName, size, weight);
            if (place.operatorOnly) {
                drawRowOperator(n, place.x, y);
                continue;
            }
            if (!enter()) {
                continue;
            }
            const RowJoin row = readRowJoin(n);
            const double leftWidth = measure(row.left, row.childFont, size, weight).width;
            if (row.hasOperator) {
                places.push_back({place.head, place.fontName, place.x + leftWidth, true});
            }
            places.push_back({row.right, row.childFont, place.x + leftWidth + row.operatorWidth, false});
            places.push_back({row.left, row.childFont, place.x, false});
        } catch (const MalformedItem&) {
            // Nothing of the join has been drawn: its rows are read before its operands are placed.
        }
    }
}

void Walk::drawNode(std::size_t head, std::string_view fontName, double x, double y, double size,
                    double weight) {
    if (head >= item_.size()) {
        return;
    }
    const display::ItemRow& row = item_[head];
    const Branch* branch = row.empty() ? nullptr : branchFor(row[0]);
    if (!branch || !enter()) {
        return;
    }
    ++depth_;
    try {
        branch->draw(node(head, fontName, size, weight), x, y);
    } catch (const MalformedItem&) {
        // Nothing of the node has been drawn: every branch reads its rows before drawing.
    }
    --depth_;
}

const display::ItemRow& Node::rowAt(std::size_t row) const {
    if (row >= walk.item().size()) {
        throw MalformedItem{};
    }
    return walk.item()[row];
}

const std::string& Node::valueAt(std::size_t row, std::size_t k) const {
    const display::ItemRow& r = rowAt(row);
    if (k >= r.size()) {
        throw MalformedItem{};
    }
    return r[k];
}

std::size_t Node::indexAt(std::size_t row, std::size_t k, std::size_t before) const {
    std::optional<std::int64_t> index = display::parseItemInteger(valueAt(row, k));
    if (!index || *index < 0 || static_cast<std::uint64_t>(*index) >= before) {
        throw MalformedItem{};
    }
    return static_cast<std::size_t>(*index);
}

algebra::Color Node::colorAt(std::size_t row, std::size_t k) const {
    std::optional<algebra::Color> color = algebra::fromRawValue<algebra::Color>(valueAt(row, k));
    if (!color) {
        throw MalformedItem{};
    }
    return *color;
}

std::int64_t Node::integerAt(std::size_t row, std::size_t k) const {
    std::optional<std::int64_t> value = display::parseItemInteger(valueAt(row, k));
    if (!value) {
        throw MalformedItem{};
    }
    return *value;
}

double textWidth(std::string_view text, const platform::TextAttributes& attributes) {
    return platform::sizeWithAttributes(text, attributes).width;
}

platform::TextAttributes coloured(const platform::TextAttributes& attributes, const platform::Color& color) {
    platform::TextAttributes result = attributes;
    result.foreground = color;
    return result;
}

void drawText(std::string_view text, double x, double y, const platform::TextAttributes& attributes) {
    platform::drawAtPoint(text, platform::Point{x, y}, attributes);
}

void strokeLine(const platform::Color& color, platform::Point from, platform::Point to, double width) {
    display::drawLine(platform::currentContext(), color, from, to, width);
}

ItemBox measureItem(const display::DisplayItem& item, const std::string& head, const std::string& fontName,
                    double size, double weight) {
    std::optional<std::size_t> h = headIndex(item, head);
    if (!h) {
        return {};
    }
    Walk walk(item);
    return walk.measure(*h, fontName, size, weight);
}

void drawItem(const display::DisplayItem& item, const std::string& head, const std::string& fontName,
              double x, double y, double size, double weight) {
    std::optional<std::size_t> h = headIndex(item, head);
    if (!h) {
        return;
    }
    Walk walk(item);
    walk.draw(*h, fontName, x, y, size, weight);
}

LineBox measureLine(const display::DisplayItem& item, double size, double weight) {
    std::optional<std::size_t> head =
        item.empty() || item[0].size() < 2 ? std::nullopt : headIndex(item, item[0][1]);
    if (!head) {
        return {};
    }
    Walk walk(item);
    const ItemBox box = walk.measure(*head, defaultEngineFontName, size, weight);
    return {box, walk.whole()};
}

double heavierWeight(double weight) {
    if (weight == platform::FontWeight::light) {
        return platform::FontWeight::medium;
    }
    if (weight == platform::FontWeight::medium) {
        return platform::FontWeight::heavy;
    }
    if (weight == platform::FontWeight::heavy) {
        return platform::FontWeight::bold;
    }
    return weight;
}

// The "font" kind: its child set in the family it names.
ItemBox measureFont(const Node& node) {
    const std::string& family = node.value(0, 1);
    return node.measureChild(node.child(1, 1), family, node.size, node.weight);
}

void drawFont(const Node& node, double x, double y) {
    const std::string& family = node.value(0, 1);
    node.drawChild(node.child(1, 1), family, x, y, node.size, node.weight);
}

// The "integer" kind: its text on the baseline in the whole font.
ItemBox measureInteger(const Node& node) {
    const std::string& text = node.value(0, 1);
    node.color(1, 1);
    const algebra::Metric& m = node.metric();
    return {textWidth(text, node.fonts.wholeAttributes), m.wholeLineHeight, m.wholeAscender};
}

void drawInteger(const Node& node, double x, double y) {
    const std::string& text = node.value(0, 1);
    const platform::Color color = display::uiColor(node.color(1, 1));
    drawText(text, x, y - node.metric().wholeAscender, coloured(node.fonts.wholeAttributes, color));
}

// The "message" kind: a text of one or more lines, its block centred on the place of one line.
ItemBox measureMessage(const Node& node) {
    const std::string& text = node.value(0, 1);
    node.color(1, 1);
    const algebra::Metric& m = node.metric();
    const platform::Size size = platform::sizeWithAttributes(text, node.fonts.wholeAttributes);
    return {size.width, size.height, m.wholeAscender + size.height * 0.5 - m.wholeLineHeight * 0.5};
}

void drawMessage(const Node& node, double x, double y) {
    const std::string& text = node.value(0, 1);
    const platform::Color color = display::uiColor(node.color(1, 1));
    const algebra::Metric& m = node.metric();
    const double t = platform::sizeWithAttributes(text, node.fonts.wholeAttributes).height;
    drawText(text, x, y - m.wholeAscender - t * 0.5 + m.wholeLineHeight * 0.5,
             coloured(node.fonts.wholeAttributes, color));
}

} // namespace engine
