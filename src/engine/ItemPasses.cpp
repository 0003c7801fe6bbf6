/*
 * Typesets one display item in two passes, measuring and drawing, by handing each node the item
 * reader yields to the measure or draw branch of its kind. Each public entry point resolves a head
 * row, builds a fresh Walk, and recurses through it. The Walk caches boxes per row, face, size and
 * weight, and fonts per size, and it counts depth and visits so that an oversized item stops short
 * and is marked not whole. Runs of row joins are measured deepest first and drawn from an explicit
 * stack, so their length never deepens the call stack.
 */
#include "engine/ItemPasses.h"

#include "display/ItemReader.h"
#include "display/drawing/PlatformColor.h"
#include "display/drawing/TextFitting.h"
#include "engine/ItemPass.h"
#include "platform/graphics/CurrentContext.h"
#include "platform/graphics/FontDescription.h"
#include "platform/text/StringDrawing.h"

#include <cmath>
#include <cstdint>
#include <set>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

namespace {

// Deeper than any line a step writer produces (a long polynomial nests a few dozen levels).
constexpr int maximumDepth = 256;

// A non-finite or non-positive size, or a non-finite weight, is turned away before any font is
// built; both passes then answer an empty box or draw nothing.
bool usableSize(double size, double weight) {
    return std::isfinite(size) && size > 0 && std::isfinite(weight);
}

using MeasureBranch = ItemBox (*)(const Node&);
using DrawBranch = void (*)(const Node&, double, double);

// A pair of plain function pointers; a null member means the kind has no branch for that pass.
struct Branch {
    MeasureBranch measure = nullptr;
    DrawBranch draw = nullptr;
};

// Signed and plain rationals share one branch; these adapters fix its flag so that both fit the
// single-signature pointer types of Branch.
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

// The branch of each kind the reader gives. Blank lines and kinds no branch names have none: they
// measure (0, 0, 0) and draw nothing.
template <typename Kind> constexpr Branch branchFor{};
// Each specialisation binds one node type to its pair; any type left at the primary template keeps
// both pointers null.
template <> constexpr Branch branchFor<display::FontNode>{measureFont, drawFont};
template <> constexpr Branch branchFor<display::UnaryNode>{measureUnary, drawUnary};
template <> constexpr Branch branchFor<display::JoinNode>{measureJoin, drawJoin};
template <> constexpr Branch branchFor<display::IntegerNode>{measureInteger, drawInteger};
template <> constexpr Branch branchFor<display::SignedRationalNode>{measureSigned, drawSigned};
template <> constexpr Branch branchFor<display::RationalNode>{measurePlain, drawPlain};
template <> constexpr Branch branchFor<display::MessageNode>{measureMessage, drawMessage};
template <> constexpr Branch branchFor<display::BlockNode>{measureBlock, drawBlock};
template <> constexpr Branch branchFor<display::NumberFormNode>{measureNumberForm, drawNumberForm};
template <> constexpr Branch branchFor<display::CancellationNode>{measureFractionCancel, drawFractionCancel};
template <>
constexpr Branch branchFor<display::ExtendedFractionNode>{measureExtendedFraction, drawExtendedFraction};
template <> constexpr Branch branchFor<display::BoxGridNode>{measureBoxGrid, drawBoxGrid};
template <> constexpr Branch branchFor<display::BoxTableNode>{measureBoxTable, drawBoxTable};
template <> constexpr Branch branchFor<display::PlugInNode>{measurePlugIn, drawPlugIn};

// Chooses the Branch by the alternative's static type; the reference is to a constexpr variable,
// so it stays valid after the call.
const Branch& branchOf(const display::ItemNode& node) {
    return std::visit([](const auto& n) -> const Branch& { return branchFor<std::decay_t<decltype(n)>>; },
                      node);
}

// The head index handed to the public passes: a decimal index of a row of the item.
std::optional<std::size_t> headIndex(const display::DisplayItem& item, const std::string& head) {
    std::optional<std::int64_t> parsed = display::parseItemInteger(head);
    // Negative indices and indices at or past the row count are rejected: with a five-row item "4"
    // is accepted, while "5" or "-1" gives nullopt. The cast to unsigned comes after the negative
    // check, so the comparison with size is never mixed-sign.
    if (!parsed || *parsed < 0 || static_cast<std::uint64_t>(*parsed) >= item.size()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(*parsed);
}

} // namespace

// Only this exact spelling selects the monospaced face; any other family name, the default one
// included, gets the tabular-digit system face.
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
    // The space around a fraction bar scales with the size, but it never drops below the minimum;
    // the larger of the two is used.
    const double barSpace = size * algebra::kMetric::barSpaceScale < algebra::kMetric::minimumBarSpace
                                ? algebra::kMetric::minimumBarSpace
                                : size * algebra::kMetric::barSpaceScale;
    const platform::FontMetrics whole = fonts.whole.metrics();
    const platform::FontMetrics fraction = fonts.fraction.metrics();
    // The metric stores the half values once so that branches need not halve them; a stacked
    // fraction's height is two fraction cap heights plus the bar space between them.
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
    // Only the font is set on these attributes; colour is applied per draw through coloured.
    fonts.wholeAttributes.font = fonts.whole;
    fonts.fractionAttributes.font = fonts.fraction;
    return fonts;
}

// The visit budget grows with the item: a ten-row item may visit 64 × 10 + 256 = 896 nodes before
// the walk stops and reports itself not whole.
Walk::Walk(const display::DisplayItem& item) : item_(item), visitBudget_(64 * item.size() + 256) {}

bool Walk::enter() {
    // Each successful entry counts one visit. A refusal sets whole_ to false for the rest of the
    // walk, and the caller then measures or draws nothing for that node. Depth is raised by the
    // caller, not here.
    if (depth_ >= maximumDepth || visits_ >= visitBudget_) {
        whole_ = false;
        return false;
    }
    ++visits_;
    return true;
}

// Looked up by exact equality of face, size and weight. Each PassFonts is held through a
// unique_ptr, so references already handed to Nodes stay valid when the vector reallocates.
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

// A failure of the item reader becomes MalformedItem, so every caller handles bad rows through one
// exception type.
Node Walk::node(std::size_t head, std::string_view fontName, double size, double weight) {
    std::optional<display::ItemNode> typed = display::readItemNode(item_, head);
    if (!typed) {
        throw MalformedItem{};
    }
    return Node{
        *this, fontName, size, weight, fonts(isMonospacedName(fontName), size, weight), std::move(*typed)};
}

// The row joins under a row join, measured deepest first: measuring each then finds its row-join
// operands already measured and recurses only into the other kinds. Each node is read once here.
void Walk::measureRowOperands(const Node& top) {
    // Walks the tree of nested row joins iteratively and records each row-join operand in
    // discovery order. Measuring them in reverse caches every inner join before its parent, so
    // each measureJoin call finds its row-join children already in boxes_.
    std::vector<Node> pending{top};
    std::vector<std::pair<std::size_t, std::string_view>> order;
    // Keeps an operand from being queued twice when rows are shared; operands already in the cache
    // are skipped as well.
    std::set<std::pair<std::size_t, bool>> queued;
    while (!pending.empty()) {
        const Node n = std::move(pending.back());
        pending.pop_back();
        RowJoin row;
        try {
            row = readRowJoin(n);
        } catch (const MalformedItem&) {
            // A node that cannot be read as a row join is left for measure to handle.
            continue;
        }
        const bool monospaced = isMonospacedName(row.childFont);
        for (std::size_t child : {row.left, row.right}) {
            if (boxes_.contains(std::make_tuple(child, monospaced, n.size, n.weight)) ||
                !queued.emplace(child, monospaced).second) {
                continue;
            }
            try {
                Node operand = node(child, row.childFont, n.size, n.weight);
                // Only row-join operands are collected; operands of other kinds are measured later
                // by their parent's branch through ordinary recursion.
                if (isRowJoin(operand)) {
                    order.emplace_back(child, row.childFont);
                    pending.push_back(std::move(operand));
                }
            } catch (const MalformedItem&) {
                // measured, as nothing, where a parent asks for it
            }
        }
    }
    // A child is always recorded after its parent, so going backwards fills the cache from the
    // deepest join up. If row A has row operand B, which has row operand C, the order is B, C: C
    // is measured first, then B, and A's branch then meets only cache hits.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        measure(it->first, it->second, top.size, top.weight);
    }
}

ItemBox Walk::measure(std::size_t head, std::string_view fontName, double size, double weight) {
    // Out-of-range heads and unusable sizes are answered without touching the cache.
    if (head >= item_.size() || !usableSize(size, weight)) {
        return {};
    }
    const bool monospaced = isMonospacedName(fontName);
    const auto key = std::make_tuple(head, monospaced, size, weight);
    // The key holds the face rather than the family name, so two non-monospaced family names share
    // entries.
    if (auto found = boxes_.find(key); found != boxes_.end()) {
        return found->second;
    }
    ItemBox box;
    try {
        const Node n = node(head, fontName, size, weight);
        // Row-join operands are measured before this node's branch recurses into them.
        if (isRowJoin(n)) {
            measureRowOperands(n);
        }
        const Branch& branch = branchOf(n.typed);
        // A kind without a measure branch and a node refused by the budget both end with an empty
        // box. Depth is counted only around branch calls, so the iterative pre-pass adds nothing
        // to it.
        if (branch.measure && enter()) {
            ++depth_;
            try {
                box = branch.measure(n);
            } catch (const MalformedItem&) {
                // A branch that throws partway gives an empty box rather than a partial one.
                box = {};
            }
            --depth_;
        }
    } catch (const MalformedItem&) {
        box = {}; // the reader could not read the node
    }
    // Empty boxes from failures are cached too, so a bad or refused node is not read or counted
    // again when its parent or the draw pass asks for it.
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
    // The places form a LIFO stack: pushing operator, then right, then left pops the left operand
    // first, then the right, then the operator.
    std::vector<Place> places{{head, fontName, x, false}};
    while (!places.empty()) {
        const Place place = places.back();
        places.pop_back();
        try {
            const Node n = node(place.head, place.fontName, size, weight);
            // Other kinds go through drawNode, whose branch recurses back into draw for its
            // children.
            if (!isRowJoin(n)) {
                drawNode(n, place.x, y);
                continue;
            }
            // An operator-only place reads the join again just to draw its text in the gap after
            // the left operand.
            if (place.operatorOnly) {
                drawRowOperator(n, place.x, y);
                continue;
            }
            // A row join costs one visit but no depth, so a long sum is not cut off by
            // maximumDepth.
            if (!enter()) {
                continue;
            }
            const RowJoin row = readRowJoin(n);
            // The left operand's cached width fixes where the operator and the right operand go:
            // with a left width of 40 and an operator width of 12, the right operand starts at x +
            // 52.
            const double leftWidth = measure(row.left, row.childFont, size, weight).width;
            if (row.hasOperator) {
                places.push_back({place.head, place.fontName, place.x + leftWidth, true});
            }
            places.push_back(
                {row.right, row.childFont, place.x + leftWidth + rowOperatorWidth(n, row), false});
            places.push_back({row.left, row.childFont, place.x, false});
        } catch (const MalformedItem&) {
            // Nothing of the node has been drawn: its rows are read before anything is placed.
        }
    }
}

void Walk::drawNode(const Node& n, double x, double y) {
    const Branch& branch = branchOf(n.typed);
    // A null draw branch or an exhausted budget draws nothing. Depth is raised only around the
    // branch, so its recursive drawChild calls are counted.
    if (!branch.draw || !enter()) {
        return;
    }
    ++depth_;
    try {
        branch.draw(n, x, y);
    } catch (const MalformedItem&) {
        // Nothing of the node has been drawn: every branch reads its rows before drawing.
    }
    --depth_;
}

std::string_view Node::valueIn(const display::RowRef& row, std::size_t k) const {
    // A missing value throws, which abandons the whole node before anything is drawn.
    const std::string* value = row.value(k);
    if (value == nullptr) {
        throw MalformedItem{};
    }
    return *value;
}

algebra::Color Node::colorIn(const display::RowRef& row, std::size_t k) const {
    const std::string* name = row.value(k);
    // An absent value and a name fromRawValue cannot parse both end in MalformedItem.
    std::optional<algebra::Color> color = name ? algebra::fromRawValue<algebra::Color>(*name) : std::nullopt;
    if (!color) {
        throw MalformedItem{};
    }
    return *color;
}

double textWidth(std::string_view text, const platform::TextAttributes& attributes) {
    return platform::sizeWithAttributes(text, attributes).width;
}

platform::TextAttributes coloured(const platform::TextAttributes& attributes, const platform::Color& color) {
    // Works on a copy, so the cached attributes in PassFonts stay uncoloured for other nodes.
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
    // Each call builds its own Walk, so boxes and fonts are cached only within that one
    // measurement.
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
    const std::optional<std::size_t> head = display::lineHead(item);
    if (!head) {
        return {};
    }
    Walk walk(item);
    const ItemBox box = walk.measure(*head, defaultEngineFontName, size, weight);
    // whole is read after measuring, so it reflects whether any node was refused during this pass.
    return {box, walk.whole()};
}

void drawLine(const display::DisplayItem& item, double x, double y, double size, double weight) {
    if (const std::optional<std::size_t> head = display::lineHead(item)) {
        // The temporary Walk lives until the draw returns, so its caches hold throughout the draw.
        Walk(item).draw(*head, defaultEngineFontName, x, y, size, weight);
    }
}

double heavierWeight(double weight) {
    // The comparisons are exact: a weight that differs from the named constants at all is returned
    // unchanged.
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
namespace {

struct FontRead {
    std::string_view family;
    std::size_t child;
};

FontRead readFont(const Node& node) {
    const auto& font = node.as<display::FontNode>();
    // A font node needs both a family and a child; lacking either, it cannot be read.
    if (!font.family || !font.child) {
        throw MalformedItem{};
    }
    return {*font.family, *font.child};
}

// The text of a message or an integer, with its colour resolved.
template <typename Kind> std::pair<std::string_view, algebra::Color> readText(const Node& node) {
    const auto& text = node.as<Kind>();
    // The colour is value 1 of the colors row; a missing or unknown name throws before anything is
    // drawn.
    return {text.text, node.colorIn(text.rows.colors, 1)};
}

} // namespace

ItemBox measureFont(const Node& node) {
    const FontRead font = readFont(node);
    return node.measureChild(font.child, font.family, node.size, node.weight);
}

void drawFont(const Node& node, double x, double y) {
    const FontRead font = readFont(node);
    node.drawChild(font.child, font.family, x, y, node.size, node.weight);
}

// The "integer" kind: its text on the baseline in the whole font.
ItemBox measureInteger(const Node& node) {
    const auto [text, color] = readText<display::IntegerNode>(node);
    const algebra::Metric& m = node.metric();
    // Height and ascent come from the font's metrics rather than from the text, so every integer
    // of one size has the same box height.
    return {textWidth(text, node.fonts.wholeAttributes), m.wholeLineHeight, m.wholeAscender};
}

void drawInteger(const Node& node, double x, double y) {
    const auto [text, color] = readText<display::IntegerNode>(node);
    // drawText places the top of the first line box, so moving up by the ascender puts the
    // baseline at y.
    drawText(text, x, y - node.metric().wholeAscender,
             coloured(node.fonts.wholeAttributes, display::uiColor(color)));
}

// The "message" kind: a text of one or more lines, its block centred on the place of one line.
ItemBox measureMessage(const Node& node) {
    const auto [text, color] = readText<display::MessageNode>(node);
    const algebra::Metric& m = node.metric();
    const platform::Size size = platform::sizeWithAttributes(text, node.fonts.wholeAttributes);
    // The ascent centres the block on one line: three lines of height 20 (total 60) with an
    // ascender of 16 give an ascent of 16 + 30 − 10 = 36, so the middle line sits where a single
    // line would.
    return {size.width, size.height, m.wholeAscender + size.height * 0.5 - m.wholeLineHeight * 0.5};
}

void drawMessage(const Node& node, double x, double y) {
    const auto [text, color] = readText<display::MessageNode>(node);
    const algebra::Metric& m = node.metric();
    // The text's top lands at y minus the ascent that measureMessage reports, recomputed here from
    // the text height.
    const double t = platform::sizeWithAttributes(text, node.fonts.wholeAttributes).height;
    drawText(text, x, y - m.wholeAscender - t * 0.5 + m.wholeLineHeight * 0.5,
             coloured(node.fonts.wholeAttributes, display::uiColor(color)));
}

} // namespace engine
