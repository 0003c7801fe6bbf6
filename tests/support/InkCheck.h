#pragma once

// What a reader sees of drawn items, checked on the pixels. Items are drawn with the real fonts into
// transparent images and every inked pixel is held against the measured boxes:
// - a node's ink lies inside the box it measured (so a bracket does not run into the bar of the
//   fraction around it, nor a root's tail into the line below);
// - the marks a node draws itself (a bar, brackets, a root sign, an operator text) keep clear of its
//   children's ink;
// - in a step laid out as the steps screen lays it out, each line's ink stays in its own box: not on
//   a neighbouring line, in the gaps, on the title band or on the navigator band.
// Each finding is one sentence naming the node or line and how far its ink strays, so that a failing
// test says what a reader would see. Only test folders that link the engine include this.

#include "algebra/Vocabulary.h"
#include "display/ItemReader.h"
#include "display/Items.h"
#include "display/drawing/TextFitting.h"
#include "engine/ItemPasses.h"
#include "engine/LineSizing.h"
#include "engine/UniversalEngineView.h"
#include "platform/graphics/CairoContext.h"
#include "platform/graphics/CurrentContext.h"
#include "platform/graphics/FontDescription.h"
#include "platform/text/TextBackend.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace support {

// A pixel at least this opaque is ink; fainter antialiased fringes are not.
inline constexpr double inkAlpha = 0.25;
// Ink may stray this far (points) past a box edge before it counts: the fringe of an edge that lies
// exactly on the box's edge, and, per point of the font size, the overshoot of round glyphs past the
// cap height and the baseline that the number forms' boxes are measured to (a "3" reaches a hundredth
// of its size above a "H"), which no reader sees.
inline constexpr double inkTolerance = 0.25;
inline constexpr double overshootPerPoint = 0.01;

// An image of a rectangle of points, `scale` pixels per point, transparent until drawn into.
class InkImage {
public:
    InkImage(platform::Rect area, double scale) : area_(area), scale_(scale) {}

    // Draws `draw` (in the area's coordinates, with the image's context current) on a clear image and
    // keeps which pixels it inked.
    template <class Draw> void draw(Draw&& draw) {
        platform::ImageSurface image(area_.size, scale_);
        {
            platform::GraphicsContext& context = image.context();
            platform::ScopedGState state(context);
            context.translateBy(-area_.x(), -area_.y());
            platform::ScopedCurrentContext current(context);
            draw();
        }
        read(image.surface());
    }

    int width() const { return width_; }
    int height() const { return height_; }
    bool inked(int px, int py) const {
        return px >= 0 && py >= 0 && px < width_ && py < height_ && ink_[std::size_t(py) * width_ + px];
    }
    // The rectangle of points that pixel covers.
    platform::Rect pixelRect(int px, int py) const {
        return {area_.x() + px / scale_, area_.y() + py / scale_, 1 / scale_, 1 / scale_};
    }
    bool anyInk() const { return std::find(ink_.begin(), ink_.end(), 1) != ink_.end(); }

    // The smallest rectangle (points) holding the inked pixels that lie wholly outside `box` grown by
    // `tolerance`; none when every inked pixel touches it.
    std::optional<platform::Rect> inkOutside(const platform::Rect& box,
                                             double tolerance = inkTolerance) const {
        const platform::Rect grown = box.insetBy(-tolerance, -tolerance);
        std::optional<platform::Rect> found;
        for (int py = 0; py < height_; ++py) {
            for (int px = 0; px < width_; ++px) {
                if (!inked(px, py)) {
                    continue;
                }
                const platform::Rect p = pixelRect(px, py);
                if (p.maxX() > grown.minX() && p.minX() < grown.maxX() && p.maxY() > grown.minY() &&
                    p.minY() < grown.maxY()) {
                    continue;
                }
                found = found ? found->united(p) : p;
            }
        }
        return found;
    }

    // Whether some inked pixel of this image lies within `reach` pixels (across or along) of an inked
    // pixel of `other`, an image of the same area.
    bool touches(const InkImage& other, int reach) const {
        for (int py = 0; py < height_; ++py) {
            for (int px = 0; px < width_; ++px) {
                if (!inked(px, py)) {
                    continue;
                }
                for (int dy = -reach; dy <= reach; ++dy) {
                    for (int dx = -reach; dx <= reach; ++dx) {
                        if (other.inked(px + dx, py + dy)) {
                            return true;
                        }
                    }
                }
            }
        }
        return false;
    }

private:
    void read(cairo_surface_t* surface) {
        cairo_surface_flush(surface);
        width_ = cairo_image_surface_get_width(surface);
        height_ = cairo_image_surface_get_height(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        ink_.assign(std::size_t(width_) * std::size_t(height_), 0);
        const auto threshold = static_cast<std::uint32_t>(std::lround(inkAlpha * 255));
        for (int py = 0; py < height_; ++py) {
            for (int px = 0; px < width_; ++px) {
                std::uint32_t value = 0;
                std::memcpy(&value, data + std::size_t(py) * stride + std::size_t(px) * 4, 4);
                ink_[std::size_t(py) * width_ + px] = (value >> 24) >= threshold ? 1 : 0;
            }
        }
    }

    platform::Rect area_;
    double scale_;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> ink_;
};

// How far ink strays past each side of a box, as a reader would say it.
inline std::string straying(const platform::Rect& ink, const platform::Rect& box,
                            double tolerance = inkTolerance) {
    std::ostringstream out;
    out.precision(3);
    const char* separator = "";
    auto side = [&](double amount, const char* where) {
        if (amount > tolerance) {
            out << separator << amount << " pt " << where;
            separator = ", ";
        }
    };
    side(box.minY() - ink.minY(), "above");
    side(ink.maxY() - box.maxY(), "below");
    side(box.minX() - ink.minX(), "left of");
    side(ink.maxX() - box.maxX(), "right of");
    return out.str();
}

// One node of a line: its head row and the size it is set in.
struct InkNode {
    std::size_t head = 0;
    double size = 0;
};

// The nodes a line's tree reaches from its head, parents before children: through the locators of
// fonts, unary items, joins and blocks, as the item reader decodes them. An exponent is set at the
// small size, 7/15 of its base's.
inline std::vector<InkNode> inkNodes(const display::DisplayItem& item, double size) {
    std::vector<InkNode> nodes;
    const std::optional<std::size_t> start = display::itemHead(item);
    if (!start) {
        return nodes;
    }
    std::vector<InkNode> pending = {{*start, size}};
    std::vector<bool> seen(item.size(), false);
    while (!pending.empty() && nodes.size() < item.size()) {
        const InkNode node = pending.back();
        pending.pop_back();
        if (seen[node.head]) {
            continue;
        }
        seen[node.head] = true;
        nodes.push_back(node);
        auto follow = [&](const std::optional<std::size_t>& child, double childSize) {
            if (child) {
                pending.push_back({*child, childSize});
            }
        };
        const std::optional<display::ItemNode> read = display::readItemNode(item, node.head);
        if (!read) {
            continue;
        }
        if (const auto* unary = std::get_if<display::UnaryNode>(&*read)) {
            follow(unary->operand, node.size);
        } else if (const auto* font = std::get_if<display::FontNode>(&*read)) {
            follow(font->child, node.size);
        } else if (const auto* block = std::get_if<display::BlockNode>(&*read)) {
            follow(block->child, node.size);
        } else if (const auto* join = std::get_if<display::JoinNode>(&*read)) {
            follow(join->right, join->op == "^" ? node.size * algebra::kMetric::smallScale : node.size);
            follow(join->left, node.size);
        }
    }
    return nodes;
}

// A copy in which colours turn "clear", so that what they colour takes its room but inks nothing:
// the colours of the node at `head` itself when `ownColours`, every other node's colours otherwise.
// Nodes are met in row order, stepping over each by the rows it spans; only colour rows keyed
// "…_color" change. "invisible" stays, since brackets give up their room for it.
inline display::DisplayItem clearedColours(display::DisplayItem item, std::size_t head, bool ownColours) {
    std::vector<std::size_t> colourRows;
    for (std::size_t i = 0; i < item.size(); i += display::itemNodeSpan(item, i)) {
        const std::optional<display::ItemNode> node = display::readItemNode(item, i);
        const std::string* key = node ? display::rowsOf(*node).colors.value(0) : nullptr;
        if ((i == head) == ownColours && key != nullptr && key->ends_with("_color")) {
            colourRows.push_back(display::rowsOf(*node).colors.index);
        }
    }
    for (const std::size_t row : colourRows) {
        for (std::size_t k = 1; k < item[row].size(); ++k) {
            if (item[row][k] != "invisible") {
                item[row][k] = "clear";
            }
        }
    }
    return item;
}

// The node drawn alone with its box's left edge at 0 and its baseline at 0, into an image that
// reaches a font size past its box on every side.
inline InkImage drawnNode(const display::DisplayItem& item, std::size_t head, double size,
                          const engine::ItemBox& box, double scale) {
    const double margin = size;
    InkImage image({-margin, -box.ascent - margin, box.width + 2 * margin, box.height + 2 * margin}, scale);
    image.draw([&] {
        engine::drawItem(item, std::to_string(head), engine::defaultEngineFontName, 0, 0, size,
                         platform::FontWeight::medium);
    });
    return image;
}

// Whether the node draws marks of its own beside its children's: a unary item (brackets, a root sign,
// a prefix text), a join with an operator text or a fraction bar; not one that only places its
// children (side by side, or as base and exponent).
inline bool drawsOwnMarks(const display::DisplayItem& item, std::size_t head) {
    const std::optional<display::ItemNode> node = display::readItemNode(item, head);
    if (!node) {
        return false;
    }
    const auto* join = std::get_if<display::JoinNode>(&*node);
    return std::holds_alternative<display::UnaryNode>(*node) ||
           (join && join->op != "🖇" && join->op != "^");
}

// Brackets, roots, prefixes, fraction bars and the number forms' fractions: the nodes whose boxes
// must hold glyphs and strokes that reach past their children.
inline bool isBracketFractionOrRoot(const display::DisplayItem& item, std::size_t head) {
    const std::optional<display::ItemNode> node = display::readItemNode(item, head);
    if (!node) {
        return false;
    }
    const auto* join = std::get_if<display::JoinNode>(&*node);
    return std::holds_alternative<display::UnaryNode>(*node) || (join && join->op == "/") ||
           std::holds_alternative<display::NumberFormNode>(*node) ||
           std::holds_alternative<display::ExtendedFractionNode>(*node);
}

// How a finding names a node: its head row, its kind and the first value of its head row.
inline std::string inkNodeName(const display::DisplayItem& item, const InkNode& node) {
    std::ostringstream name;
    name << "node " << node.head << " (";
    if (const std::optional<display::ItemNode> read = display::readItemNode(item, node.head)) {
        const display::RowRef& headRow = display::rowsOf(*read).head;
        if (const std::string* key = headRow.value(0)) {
            name << *key;
        }
        if (const std::string* op = headRow.value(1)) {
            name << " \"" << *op << "\"";
        }
    }
    name << ") at size " << node.size;
    return name.str();
}

// Which nodes of a line are checked.
enum class InkNodesChecked { every, bracketsFractionsRoots };

// The findings for one line drawn at `size`: every node whose ink leaves its box, and every node
// whose own marks come within a pixel of its children's ink.
inline std::vector<std::string> itemInkFindings(const display::DisplayItem& item, double size,
                                                double scale = 4,
                                                InkNodesChecked checked = InkNodesChecked::every) {
    platform::ScopedTextBackend backend{platform::TextBackend::pango};
    std::vector<std::string> findings;
    for (const InkNode& node : inkNodes(item, size)) {
        if (checked == InkNodesChecked::bracketsFractionsRoots && !isBracketFractionOrRoot(item, node.head)) {
            continue;
        }
        const std::string head = std::to_string(node.head);
        const engine::ItemBox box = engine::measureItem(item, head, engine::defaultEngineFontName, node.size,
                                                        platform::FontWeight::medium);
        if (!(box.width > 0 && box.height > 0)) {
            continue;
        }
        const std::string name = inkNodeName(item, node);
        const platform::Rect boxRect{0, -box.ascent, box.width, box.height};
        const double tolerance = inkTolerance + overshootPerPoint * node.size;
        if (const std::optional<platform::Rect> stray =
                drawnNode(item, node.head, node.size, box, scale).inkOutside(boxRect, tolerance)) {
            findings.push_back(name + ": ink " + straying(*stray, boxRect, tolerance) + " its box");
        }
        if (drawsOwnMarks(item, node.head)) {
            const InkImage own =
                drawnNode(clearedColours(item, node.head, false), node.head, node.size, box, scale);
            const InkImage children =
                drawnNode(clearedColours(item, node.head, true), node.head, node.size, box, scale);
            if (own.touches(children, 1)) {
                findings.push_back(name + ": its own marks touch its children's ink");
            }
        }
    }
    return findings;
}

// The findings for one step laid out in a steps view of `viewSize`, with the geometry of the steps
// screen: a line's ink on a neighbouring line, on the title or navigator band, or outside the step
// area; a step with lines that inks nothing; and, at the size each line is fitted to, the findings
// of its brackets, fractions and roots.
inline std::vector<std::string> stepInkFindings(const display::StepItems& items, platform::Size viewSize,
                                                double scale = 2) {
    platform::ScopedTextBackend backend{platform::TextBackend::pango};
    const double weight = platform::FontWeight::medium;
    // The bands where the steps view sets the title, the lines and the navigator.
    const engine::UniversalEngineView::Bands bands = engine::UniversalEngineView::bands(viewSize);
    const platform::Rect& area = bands.step;

    std::vector<std::string> findings;
    const std::vector<engine::LineSize> sizes =
        engine::fitLineSizes(items, area.width(), area.height(), display::screenFontSize(), weight);
    if (sizes.size() != items.size()) {
        findings.push_back("the step's lines were not all fitted");
        return findings;
    }
    // The lines where the steps view sets them, each as it is shown.
    const std::vector<engine::PlacedLine> placed = engine::placeLines(items, sizes, area.y());
    std::vector<platform::Rect> lineBoxes;
    for (const engine::PlacedLine& p : placed) {
        lineBoxes.push_back({area.x(), p.top, area.width(), p.box.height});
    }
    bool anyInk = false;
    bool anyBox = false;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const engine::PlacedLine& p = placed[i];
        if (!(p.box.height > 0)) {
            continue;
        }
        anyBox = true;
        const std::string line = "line " + std::to_string(i + 1);
        InkImage image({0, 0, viewSize.width, viewSize.height}, scale);
        image.draw([&] { engine::drawLine(*p.line, area.x(), p.top + p.box.ascent, p.size, weight); });
        anyInk = anyInk || image.anyInk();
        const double tolerance = inkTolerance + overshootPerPoint * p.size;
        if (const std::optional<platform::Rect> stray = image.inkOutside(lineBoxes[i], tolerance)) {
            std::string where;
            for (std::size_t j = 0; j < lineBoxes.size(); ++j) {
                if (j != i && stray->maxY() > lineBoxes[j].minY() && stray->minY() < lineBoxes[j].maxY()) {
                    where += ", on line " + std::to_string(j + 1);
                }
            }
            if (stray->minY() < bands.title.maxY()) {
                where += ", on the title band";
            }
            if (stray->maxY() > bands.navigator.minY()) {
                where += ", on the navigator band";
            }
            if (stray->minY() < area.minY() || stray->maxY() > area.maxY()) {
                where += ", outside the step area";
            }
            if (stray->minX() < area.minX() || stray->maxX() > area.maxX()) {
                where += ", past the step area's side";
            }
            // Ink in the leading between two lines lands on nothing a reader reads.
            if (!where.empty()) {
                findings.push_back(line + ": ink " + straying(*stray, lineBoxes[i], tolerance) + " its box" +
                                   where);
            }
        }
        for (const std::string& finding :
             itemInkFindings(*p.line, p.size, scale, InkNodesChecked::bracketsFractionsRoots)) {
            findings.push_back(line + ", " + finding);
        }
    }
    if (anyBox && !anyInk) {
        findings.push_back("the step inks nothing");
    }
    return findings;
}

} // namespace support
