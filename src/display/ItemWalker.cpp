#include "display/ItemWalker.h"

#include "display/ItemReader.h"
#include "display/ItemText.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace display {

namespace {

// What the walk needs of a node, from the reader's typed value: its tag row, its colour row (absent
// where the kind has none) with the number of colours the recolouring writes there, and its children.
struct WalkedNode {
    NodeRows rows;
    bool answered = true;       // whether its tag is looked at
    std::size_t colorCount = 0; // 0: as many as the colour row holds now
    std::array<std::optional<std::size_t>, 2> children{};
    bool block = false;
};

WalkedNode walked(const MessageNode& n) {
    return {.rows = n.rows, .colorCount = 1};
}
WalkedNode walked(const IntegerNode& n) {
    return {.rows = n.rows, .colorCount = 1};
}
WalkedNode walked(const SignedRationalNode& n) {
    return {.rows = n.rows, .colorCount = 4};
}
WalkedNode walked(const RationalNode& n) {
    return {.rows = n.rows, .colorCount = 4};
}
WalkedNode walked(const NumberFormNode& n) {
    return {.rows = n.rows, .colorCount = n.valueCount};
}
WalkedNode walked(const ExtendedFractionNode& n) {
    return {.rows = n.rows, .answered = false, .colorCount = 2};
}
WalkedNode walked(const CancellationNode& n) {
    return {.rows = n.rows,
            .answered = false,
            .colorCount = n.cancelled == Cancelled::numerator_and_denominator ? 6u : 4u};
}
WalkedNode walked(const UnaryNode& n) {
    return {.rows = n.rows, .colorCount = 1, .children = {n.operand, std::nullopt}};
}
WalkedNode walked(const JoinNode& n) {
    return {.rows = n.rows, .colorCount = 1, .children = {n.left, n.right}};
}
WalkedNode walked(const FontNode& n) {
    return {.rows = n.rows, .children = {n.child, std::nullopt}};
}
WalkedNode walked(const BlockNode& n) {
    return {.rows = n.rows, .answered = false, .children = {n.child, std::nullopt}, .block = true};
}
WalkedNode walked(const BoxGridNode& n) {
    return {.rows = n.rows};
}
WalkedNode walked(const BoxTableNode& n) {
    return {.rows = n.rows};
}

// Plug-in diagrams, blank lines and unknown kinds are not walked.
std::optional<WalkedNode> walkedNode(const DisplayItem& item, std::size_t i) {
    const std::optional<ItemNode> node = readItemNode(item, i);
    if (!node) {
        return std::nullopt;
    }
    return std::visit(
        [](const auto& n) -> std::optional<WalkedNode> {
            using Kind = std::decay_t<decltype(n)>;
            if constexpr (std::is_same_v<Kind, PlugInNode> || std::is_same_v<Kind, BlankNode> ||
                          std::is_same_v<Kind, UnknownNode>) {
                return std::nullopt;
            } else {
                return walked(n);
            }
        },
        *node);
}

bool carriesTag(const WalkedNode& node, const std::string& tag) {
    const std::string* nodeTag = node.answered ? node.rows.tag.value(1) : nullptr;
    return nodeTag != nullptr && *nodeTag == tag;
}

enum class Next { descend, skip, stop };

// Depth-first over the tree below `from`, each row once, left child before right; `visit` says
// whether to go below the node, pass over what is below it, or stop the walk. The reader has checked
// every child to lie before its parent.
template <typename Visit> void walkFrom(const DisplayItem& item, std::size_t from, Visit visit) {
    std::vector<bool> seen(item.size(), false);
    std::vector<std::size_t> stack{from};
    while (!stack.empty()) {
        const std::size_t i = stack.back();
        stack.pop_back();
        if (i >= item.size() || seen[i]) {
            continue;
        }
        seen[i] = true;
        if (i == 0) {
            if (std::optional<std::size_t> head = itemHead(item)) {
                stack.push_back(*head);
            }
            continue;
        }
        const std::optional<WalkedNode> node = walkedNode(item, i);
        if (!node) {
            continue;
        }
        const Next next = visit(i, *node);
        if (next == Next::stop) {
            return;
        }
        if (next == Next::skip) {
            continue;
        }
        for (const std::optional<std::size_t>& child : node->children) {
            if (child) {
                stack.push_back(*child);
            }
        }
    }
}

std::string colorKeyOf(std::string_view key) {
    if (key == "box_grid" || key == "box_table") {
        return std::string(key) + "_colors";
    }
    return std::string(key) + "_color";
}

// Rewrite the node's colour row when it stands there with its kind's key.
void paintRow(DisplayItem& item, const WalkedNode& node, const std::string& color) {
    const RowRef& colors = node.rows.colors;
    const std::string* key = node.rows.head.value(0);
    if (colors.row == nullptr || key == nullptr || colors.row->empty() ||
        (*colors.row)[0] != colorKeyOf(*key)) {
        return;
    }
    const std::size_t count = node.colorCount == 0 ? colors.row->size() - 1 : node.colorCount;
    ItemRow& painted = item[colors.index];
    painted.resize(count + 1);
    std::fill(painted.begin() + 1, painted.end(), color);
}

// Change the fraction part of a tagged fraction or mixed number: position 1 is the numerator with
// its bar, position 2 the denominator (shifted by one in a mixed number, after the whole part).
DisplayItem recolorFractionPositions(const DisplayItem& item, algebra::Color color, const std::string& tag,
                                     bool numerator) {
    std::optional<std::size_t> head = walkItem(item, tag);
    if (!head || *head == 0) {
        return item;
    }
    const std::optional<ItemNode> node = readItemNode(item, *head);
    const NumberFormNode* number = node ? std::get_if<NumberFormNode>(&*node) : nullptr;
    if (number == nullptr || number->form == NumberForm::whole) {
        return item;
    }
    const std::string key = number->form == NumberForm::fraction ? "fraction" : "mixed_number";
    const std::size_t first = number->form == NumberForm::fraction ? 1 : 2;
    const std::size_t count = number->valueCount;
    const RowRef& colors = number->rows.colors;
    if (colors.row == nullptr || colors.row->size() != count + 1 || (*colors.row)[0] != key + "_color") {
        return item;
    }
    const std::size_t row = colors.index;
    DisplayItem result = item;
    const std::string c = colorText(color);
    if (numerator) {
        result[row][first] = c;
    }
    result[row][first + 1] = c;
    return result;
}

bool rowHolds(const RowRef& row, const std::string& key, const std::string& value) {
    const std::string* k = row.value(0);
    const std::string* v = row.value(1);
    return k != nullptr && *k == key && v != nullptr && *v == value;
}

// The first node of the kind, in row order, stepping over each node by the rows it spans, so that
// rows of another node (a message's, a diagram's) are never taken for the kind's colour and tag rows.
template <typename Kind>
void setKindColor(DisplayItem& item, algebra::Color color, const std::string& tag, const std::string& kind) {
    const std::string tagKey = kind + "_tag";
    const std::string colorKey = kind + "_color";
    for (std::size_t i = 0; i < item.size(); i += itemNodeSpan(item, i)) {
        const std::optional<ItemNode> node = readItemNode(item, i);
        if (!node || !std::holds_alternative<Kind>(*node)) {
            continue;
        }
        const NodeRows& rows = rowsOf(*node);
        if (rowHolds(rows.tag, tagKey, tag) && rows.colors.value(0) != nullptr &&
            *rows.colors.value(0) == colorKey) {
            item[rows.colors.index] = {colorKey, colorText(color)};
            return;
        }
    }
}

} // namespace

std::optional<std::size_t> walkItem(const DisplayItem& item, const std::string& tag) {
    if (!itemHead(item)) {
        return std::nullopt;
    }
    if (tag == "start") {
        return 0;
    }
    std::optional<std::size_t> found;
    walkFrom(item, 0, [&](std::size_t i, const WalkedNode& node) {
        if (carriesTag(node, tag)) {
            found = i;
            return Next::stop;
        }
        return Next::descend;
    });
    return found;
}

DisplayItem recolorItem(DisplayItem item, algebra::Color color, const std::string& tag) {
    std::optional<std::size_t> from = walkItem(item, tag);
    if (!from) {
        return item;
    }
    // Painted as it is walked: only colour rows change, and the walk reads keys, locators and tags.
    const std::string c = colorText(color);
    walkFrom(item, *from, [&](std::size_t, const WalkedNode& node) {
        if (node.block) {
            return Next::skip; // a block and everything inside it keep their colours
        }
        paintRow(item, node, c);
        return Next::descend;
    });
    return item;
}

DisplayItem recolorFractionPart(const DisplayItem& item, algebra::Color color, const std::string& tag) {
    return recolorFractionPositions(item, color, tag, true);
}

DisplayItem recolorDenominator(const DisplayItem& item, algebra::Color color, const std::string& tag) {
    return recolorFractionPositions(item, color, tag, false);
}

void setUnaryColor(DisplayItem& item, algebra::Color color, const std::string& tag) {
    setKindColor<UnaryNode>(item, color, tag, "unary");
}

void setJoinColor(DisplayItem& item, algebra::Color color, const std::string& tag) {
    setKindColor<JoinNode>(item, color, tag, "join");
}

void setMessageColor(DisplayItem& item, algebra::Color color, const std::string& tag) {
    setKindColor<MessageNode>(item, color, tag, "message");
}

} // namespace display
