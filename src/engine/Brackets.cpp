// The "unary" kind: one child inside brackets, under a root sign, or behind a prefix text.

#include "display/drawing/PlatformColor.h"
#include "engine/ItemPass.h"
#include "engine/StrokeBounds.h"
#include "platform/graphics/CurrentContext.h"
#include "platform/graphics/FontDescription.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr std::array<std::string_view, 9> bracketPairs = {"()", "(]", "[]", "[)", "[[",
                                                          "]]", "][", "{}", "||"};
constexpr std::array<std::string_view, 6> roots = {"√", "√2", "√3", "√4", "√5", "√6"};

enum class UnaryClass { brackets, root, prefix };

UnaryClass classify(std::string_view op) {
    for (std::string_view pair : bracketPairs) {
        if (op == pair) {
            return UnaryClass::brackets;
        }
    }
    for (std::string_view root : roots) {
        if (op == root) {
            return UnaryClass::root;
        }
    }
    return UnaryClass::prefix;
}

// What both halves read of a unary node. The child is always set in the default family.
struct Unary {
    std::string_view op;
    UnaryClass kind;
    std::size_t child;
    bool invisible;                               // the colour text is exactly "invisible"
    algebra::Color color = algebra::Color::black; // resolved unless brackets are invisible
    ItemBox childBox;
};

Unary readUnary(const Node& node) {
    const auto& unary = node.as<display::UnaryNode>();
    const std::string* colorText = unary.rows.colors.value(1);
    if (!unary.operand || colorText == nullptr) {
        throw MalformedItem{};
    }
    Unary u;
    u.op = unary.op;
    u.kind = classify(u.op);
    u.child = *unary.operand;
    u.invisible = *colorText == "invisible";
    if (!(u.kind == UnaryClass::brackets && u.invisible)) {
        u.color = node.colorIn(unary.rows.colors, 1);
    }
    u.childBox = node.measureChild(u.child, defaultEngineFontName, node.size, node.weight);
    return u;
}

// The bracket glyphs are set light, at 1.125 times the child's height, with the top of their cap
// height level with the child's top, so that they reach a little above and below the child. The box
// holds their ink wherever it reaches: above and below the child (a bracket in a numerator must not
// run into the fraction's bar, nor one in a denominator past the line's bottom), and before or past
// a glyph's advance.
struct Glyph {
    std::string text;
    double room = 0;  // its advance, widened to hold ink that reaches past it
    double lead = 0;  // where it is drawn in its room: right of the room's left edge by ink that reaches left
    double above = 0; // how far its ink reaches above the child's top (negative: not so far)
    double below = 0; // how far its ink reaches below the child's bottom
};

struct Glyphs {
    Glyph open;
    Glyph close;
    platform::TextAttributes attributes;
    double lift = 0; // the bracket font's ascender less its cap height
    bool drawn = false;
    double above() const { return std::max({0.0, open.above, close.above}); }
    double below() const { return std::max({0.0, open.below, close.below}); }
};

Glyph bracketGlyph(std::string text, const platform::TextAttributes& attributes, double lift,
                   const ItemBox& child) {
    Glyph g;
    g.text = std::move(text);
    const double advance = textWidth(g.text, attributes);
    const platform::Rect ink = platform::inkBounds(g.text, attributes.resolvedFont());
    if (ink.isEmpty()) {
        g.room = advance;
        g.above = g.below = -INFINITY;
        return g;
    }
    g.lead = std::max(0.0, -ink.minX());
    g.room = g.lead + std::max(advance, ink.maxX());
    // The glyph's line box starts `lift` above the child's top.
    g.above = lift - ink.minY();
    g.below = ink.maxY() - lift - child.height;
    return g;
}

Glyphs bracketGlyphs(const Unary& u) {
    Glyphs g;
    const double fontSize = 1.125 * u.childBox.height;
    if (!(fontSize > 0)) {
        g.open.text = std::string(u.op.substr(0, 1));
        g.close.text = std::string(u.op.substr(u.op.size() - 1));
        return g; // a child of no height: glyphs of no size take no room
    }
    const platform::Font font =
        platform::Font::monospacedDigitSystemFont(fontSize, platform::FontWeight::light);
    g.attributes.font = font;
    g.lift = font.ascender() - font.capHeight();
    g.open = bracketGlyph(std::string(u.op.substr(0, 1)), g.attributes, g.lift, u.childBox);
    g.close = bracketGlyph(std::string(u.op.substr(u.op.size() - 1)), g.attributes, g.lift, u.childBox);
    g.drawn = true;
    return g;
}

// The root sign: a bar over the child, a long stroke down to the foot and a short one up, drawn
// "√" wide before the child. Its corners are mitred, and the mitre at the foot of a tall child is
// long and sharp: the box holds it, and reaches further left (moving the sign right) when a small
// size's stroke would ink past the left edge. A root index is drawn small at the upper left.
struct RootSign {
    std::array<platform::Point, 4> path; // relative to the box's left edge and the baseline
    double childX = 0;                   // the child's left edge, from the box's left edge
    platform::Point index;               // the top-left of the index's line box
    ItemBox box;
};

RootSign rootSign(const Node& node, const Unary& u, const platform::TextAttributes& indexAttributes) {
    const ItemBox& c = u.childBox;
    const algebra::Metric& m = node.metric();
    const double rw = textWidth("√", node.fonts.wholeAttributes);
    const double bar = -c.ascent - m.halfBarSpace;
    const double foot = c.height - c.ascent - m.halfBarSpace;
    RootSign r;
    r.path = {platform::Point{rw + c.width, bar}, platform::Point{0.8 * rw, bar},
              platform::Point{0.4 * rw, foot}, platform::Point{0.1 * rw, foot - 0.4 * c.height}};
    r.index = {0.05 * rw, -c.ascent - m.barSpace};
    platform::Rect ink = strokeBounds(r.path, m.halfBarSpace);
    if (u.op != "√") {
        const platform::Rect indexInk =
            platform::inkBounds(u.op.substr(u.op.size() - 1), indexAttributes.resolvedFont());
        if (!indexInk.isEmpty()) {
            ink = ink.united(indexInk.offsetBy(r.index.x, r.index.y));
        }
    }
    const double lead = std::max(0.0, -ink.minX());
    for (platform::Point& p : r.path) {
        p.x += lead;
    }
    r.index.x += lead;
    r.childX = lead + rw;
    const double top = std::min(-c.ascent - m.barSpace, ink.minY());
    const double bottom = std::max(c.height - c.ascent + 0.25 * m.barSpace, ink.maxY());
    r.box = {std::max(r.childX + c.width, lead + ink.maxX()), bottom - top, -top};
    return r;
}

platform::TextAttributes rootIndexAttributes(const Node& node, const Unary& u) {
    platform::TextAttributes index;
    index.font = platform::Font::monospacedDigitSystemFont(node.size * algebra::kMetric::smallScale,
                                                           heavierWeight(node.weight));
    index.foreground = display::uiColor(u.color);
    return index;
}

} // namespace

ItemBox measureUnary(const Node& node) {
    const Unary u = readUnary(node);
    const ItemBox& c = u.childBox;
    switch (u.kind) {
    case UnaryClass::brackets: {
        if (u.invisible) {
            return c;
        }
        const Glyphs g = bracketGlyphs(u);
        return {g.open.room + c.width + g.close.room, c.height + g.above() + g.below(), c.ascent + g.above()};
    }
    case UnaryClass::root:
        return rootSign(node, u, rootIndexAttributes(node, u)).box;
    case UnaryClass::prefix:
        break;
    }
    const double tw = textWidth(u.op, node.fonts.wholeAttributes);
    return {c.width + tw, c.height, c.ascent};
}

void drawUnary(const Node& node, double x, double y) {
    const Unary u = readUnary(node);
    const ItemBox& c = u.childBox;
    const algebra::Metric& m = node.metric();
    switch (u.kind) {
    case UnaryClass::brackets: {
        if (u.invisible) {
            node.drawChild(u.child, defaultEngineFontName, x, y, node.size, node.weight);
            return;
        }
        const Glyphs g = bracketGlyphs(u);
        const platform::TextAttributes attributes = coloured(g.attributes, display::uiColor(u.color));
        const double glyphTop = y - c.ascent - g.lift;
        const double childX = x + g.open.room;
        if (g.drawn) {
            drawText(g.open.text, x + g.open.lead, glyphTop, attributes);
        }
        node.drawChild(u.child, defaultEngineFontName, childX, y, node.size, node.weight);
        if (g.drawn) {
            drawText(g.close.text, childX + c.width + g.close.lead, glyphTop, attributes);
        }
        return;
    }
    case UnaryClass::root: {
        const platform::TextAttributes index = rootIndexAttributes(node, u);
        const RootSign r = rootSign(node, u, index);
        node.drawChild(u.child, defaultEngineFontName, x + r.childX, y, node.size, node.weight);
        if (platform::GraphicsContext* context = platform::currentContext()) {
            context->beginPath();
            context->moveTo({x + r.path[0].x, y + r.path[0].y});
            for (std::size_t i = 1; i < r.path.size(); ++i) {
                context->addLineTo({x + r.path[i].x, y + r.path[i].y});
            }
            context->setStrokeColor(display::cgColor(u.color));
            context->setLineWidth(m.halfBarSpace);
            context->setFillColor(platform::Color::clearColor());
            context->drawPath(platform::PathDrawingMode::fillStroke);
        }
        if (u.op != "√") {
            drawText(u.op.substr(u.op.size() - 1), x + r.index.x, y + r.index.y, index);
        }
        return;
    }
    case UnaryClass::prefix:
        break;
    }
    const double tw = textWidth(u.op, node.fonts.wholeAttributes);
    node.drawChild(u.child, defaultEngineFontName, x + tw, y, node.size, node.weight);
    drawText(u.op, x, y - m.wholeAscender, coloured(node.fonts.wholeAttributes, display::uiColor(u.color)));
}

} // namespace engine
