// The "unary" kind: one child inside brackets, under a root sign, or behind a prefix text.

#include "display/drawing/PlatformColor.h"
#include "engine/ItemPass.h"
#include "platform/graphics/CurrentContext.h"
#include "platform/graphics/FontDescription.h"

#include <array>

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

// The bracket glyphs are set light, at 1.125 times the child's height, so that they reach a
// little above and below the child; they never add height to the box.
struct Glyphs {
    std::string open;
    std::string close;
    platform::TextAttributes attributes;
    double openWidth = 0;
    double closeWidth = 0;
    double lift = 0; // the bracket font's ascender less its cap height
    bool drawn = false;
};

Glyphs bracketGlyphs(const Unary& u) {
    Glyphs g;
    g.open = std::string(u.op.substr(0, 1));
    g.close = std::string(u.op.substr(u.op.size() - 1));
    const double fontSize = 1.125 * u.childBox.height;
    if (!(fontSize > 0)) {
        return g; // a child of no height: glyphs of no size take no room
    }
    const platform::Font font =
        platform::Font::monospacedDigitSystemFont(fontSize, platform::FontWeight::light);
    g.attributes.font = font;
    g.openWidth = textWidth(g.open, g.attributes);
    g.closeWidth = textWidth(g.close, g.attributes);
    g.lift = font.ascender() - font.capHeight();
    g.drawn = true;
    return g;
}

} // namespace

ItemBox measureUnary(const Node& node) {
    const Unary u = readUnary(node);
    const ItemBox& c = u.childBox;
    const algebra::Metric& m = node.metric();
    switch (u.kind) {
    case UnaryClass::brackets: {
        if (u.invisible) {
            return c;
        }
        const Glyphs g = bracketGlyphs(u);
        return {c.width + g.openWidth + g.closeWidth, c.height, c.ascent};
    }
    case UnaryClass::root: {
        const double rw = textWidth("√", node.fonts.wholeAttributes);
        return {c.width + rw, c.height + 1.25 * m.barSpace, c.ascent + m.barSpace};
    }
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
        if (g.drawn) {
            drawText(g.open, x, y - c.ascent - g.lift, attributes);
        }
        node.drawChild(u.child, defaultEngineFontName, x + g.openWidth, y, node.size, node.weight);
        if (g.drawn) {
            drawText(g.close, x + g.openWidth + c.width, y - c.ascent - g.lift, attributes);
        }
        return;
    }
    case UnaryClass::root: {
        const double rw = textWidth("√", node.fonts.wholeAttributes);
        node.drawChild(u.child, defaultEngineFontName, x + rw, y, node.size, node.weight);
        if (platform::GraphicsContext* context = platform::currentContext()) {
            // The bar over the child, the long stroke down to the foot, the short stroke up.
            const double bar = y - c.ascent - m.halfBarSpace;
            const double foot = y + c.height - c.ascent - m.halfBarSpace;
            context->beginPath();
            context->moveTo({x + rw + c.width, bar});
            context->addLineTo({x + 0.8 * rw, bar});
            context->addLineTo({x + 0.4 * rw, foot});
            context->addLineTo({x + 0.1 * rw, foot - 0.4 * c.height});
            context->setStrokeColor(display::cgColor(u.color));
            context->setLineWidth(m.halfBarSpace);
            context->setFillColor(platform::Color::clearColor());
            context->drawPath(platform::PathDrawingMode::fillStroke);
        }
        if (u.op != "√") {
            platform::TextAttributes index;
            index.font = platform::Font::monospacedDigitSystemFont(node.size * algebra::kMetric::smallScale,
                                                                   heavierWeight(node.weight));
            index.foreground = display::uiColor(u.color);
            drawText(u.op.substr(u.op.size() - 1), x + 0.05 * rw, y - c.ascent - m.barSpace, index);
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
