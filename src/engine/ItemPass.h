#pragma once

// The machinery shared by the branches of the two passes: one walk over an item, the fonts and
// metrics of one size, the node a branch reads, and the branches of every kind. Internal to the
// engine.

#include "algebra/Vocabulary.h"
#include "display/ItemReader.h"
#include "display/Items.h"
#include "engine/ItemPasses.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Geometry.h"
#include "platform/text/Font.h"
#include "platform/text/StringDrawing.h"
#include "platform/text/TextAttributes.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

namespace engine {

// Thrown by the readers when a node cannot be read as its kind requires; the pass that reads the
// node catches it and answers an empty box (measure) or draws nothing (draw). A branch reads
// everything it needs before it draws, so a node is drawn whole or not at all.
struct MalformedItem {};

// The fonts, metrics and text attributes of one size, weight and family.
struct PassFonts {
    platform::Font whole;    // the pass's size
    platform::Font fraction; // size × 0.75
    platform::Font small;    // size × 7/15
    algebra::Metric metric;
    platform::TextAttributes wholeAttributes;
    platform::TextAttributes fractionAttributes;
};

// Fonts of the passes: the monospaced face for "monospaced system", the system face with tabular
// digits for every other name.
bool isMonospacedName(std::string_view fontName);
platform::Font passFont(bool monospaced, double size, double weight);
PassFonts makePassFonts(bool monospaced, double size, double weight);

struct Node;

// One measuring or drawing pass over one item, from a line's top node down. It remembers the box
// of every node it has measured (for a family, size and weight), so that a parent placing its
// children and the children drawing themselves never measure a subtree twice, and it caps the
// depth and the number of nodes it visits, so that no item, however written, recurses without end.
class Walk {
public:
    explicit Walk(const display::DisplayItem& item);

    const display::DisplayItem& item() const { return item_; }

    // The node at row `head` (an index already checked to lie in the item).
    ItemBox measure(std::size_t head, std::string_view fontName, double size, double weight);
    void draw(std::size_t head, std::string_view fontName, double x, double y, double size, double weight);

    const PassFonts& fonts(bool monospaced, double size, double weight);

    // False once the walk has left a node out because the nesting went deeper than it follows or
    // the item has more nodes than it visits: what it measured or drew is then not the whole item.
    bool whole() const { return whole_; }

private:
    bool enter();
    // The node at `head` as the reader gives it; throws MalformedItem when it cannot be read.
    Node node(std::size_t head, std::string_view fontName, double size, double weight);
    void measureRowOperands(const Node& top);
    void drawNode(const Node& node, double x, double y);

    const display::DisplayItem& item_;
    std::map<std::tuple<std::size_t, bool, double, double>, ItemBox> boxes_;
    std::vector<std::pair<std::tuple<bool, double, double>, std::unique_ptr<PassFonts>>> fonts_;
    int depth_ = 0;
    std::size_t visits_ = 0;
    std::size_t visitBudget_;
    bool whole_ = true;
};

// One node as a branch sees it: the walk it is part of, the family, size and weight it is set in,
// the pass's fonts and the typed node the item reader gives (display/ItemReader.h). Branches read
// the typed node only, its attribute rows through the two readers below, which throw MalformedItem
// where the value is missing (or is not a colour).
struct Node {
    Walk& walk;
    std::string_view fontName;
    double size;
    double weight;
    const PassFonts& fonts;
    display::ItemNode typed;

    // The typed node as its kind; the dispatch hands each branch only nodes of its kind.
    template <typename Kind> const Kind& as() const { return std::get<Kind>(typed); }
    // Value k of a row of the typed node, as written.
    std::string_view valueIn(const display::RowRef& row, std::size_t k) const;
    // Colour k of an attribute row, resolved to one of the thirteen colours.
    algebra::Color colorIn(const display::RowRef& row, std::size_t k) const;

    const algebra::Metric& metric() const { return fonts.metric; }

    ItemBox measureChild(std::size_t child, std::string_view childFont, double childSize,
                         double childWeight) const {
        return walk.measure(child, childFont, childSize, childWeight);
    }
    void drawChild(std::size_t child, std::string_view childFont, double x, double y, double childSize,
                   double childWeight) const {
        walk.draw(child, childFont, x, y, childSize, childWeight);
    }
};

// Text helpers: the width of a text (its widest line) and a text drawn with the top-left corner of
// its first line box at a point.
double textWidth(std::string_view text, const platform::TextAttributes& attributes);
platform::TextAttributes coloured(const platform::TextAttributes& attributes, const platform::Color& color);
void drawText(std::string_view text, double x, double y, const platform::TextAttributes& attributes);
// A straight stroke in the current context; nothing without one.
void strokeLine(const platform::Color& color, platform::Point from, platform::Point to, double width);

// A join set in a row: juxtaposition, or an operator text between blanks. The walk lays out runs of
// these (a sum of many terms is a join nested once per term) with a stack of its own, so that a sum
// of any length is typeset whole and the program's stack grows only with the nesting of other kinds.
struct RowJoin {
    std::size_t left = 0;
    std::size_t right = 0;
    std::string_view childFont; // the family both operands are set in
    std::string_view op;
    bool hasOperator = false;
};
// Whether a node is a join of a row layout.
bool isRowJoin(const Node& node);
// The operands of a row join; throws MalformedItem as the other readers do.
RowJoin readRowJoin(const Node& node);
// The width of the operator text with its blanks; 0 for juxtaposition.
double rowOperatorWidth(const Node& node, const RowJoin& row);
// The operator text of a row join with its left edge at x and the baseline at y; nothing for a
// juxtaposition.
void drawRowOperator(const Node& node, double x, double y);

// The branches of the kinds.
ItemBox measureFont(const Node& node);
void drawFont(const Node& node, double x, double y);
ItemBox measureInteger(const Node& node);
void drawInteger(const Node& node, double x, double y);
ItemBox measureMessage(const Node& node);
void drawMessage(const Node& node, double x, double y);
ItemBox measureUnary(const Node& node);
void drawUnary(const Node& node, double x, double y);
ItemBox measureJoin(const Node& node);
void drawJoin(const Node& node, double x, double y);
ItemBox measureRational(const Node& node, bool isSigned);
void drawRational(const Node& node, double x, double y, bool isSigned);
ItemBox measureNumberForm(const Node& node);
void drawNumberForm(const Node& node, double x, double y);
ItemBox measureExtendedFraction(const Node& node);
void drawExtendedFraction(const Node& node, double x, double y);
ItemBox measureBlock(const Node& node);
void drawBlock(const Node& node, double x, double y);
ItemBox measureFractionCancel(const Node& node);
void drawFractionCancel(const Node& node, double x, double y);
ItemBox measureBoxGrid(const Node& node);
void drawBoxGrid(const Node& node, double x, double y);
ItemBox measureBoxTable(const Node& node);
void drawBoxTable(const Node& node, double x, double y);
// Arithmetic diagrams, the prime tree among them.
ItemBox measurePlugIn(const Node& node);
void drawPlugIn(const Node& node, double x, double y);

} // namespace engine
