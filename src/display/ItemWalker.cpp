#include "display/ItemWalker.h"

#include "display/ItemAccess.h"
#include "display/ItemText.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace display {

namespace {

// Where a kind keeps its tag and colour rows, and which of its locator values are children.
struct KindLayout {
    std::size_t tagOffset = 0;   // 0: the kind is never answered
    std::size_t colorOffset = 0; // 0: the kind has no colour row the recolouring touches
    std::size_t childRow = 0;    // offset of the row holding child indices (0 with childInHead)
    std::size_t childCount = 0;  // number of child indices
    bool childInHead = false;    // "block": value 1 of the head row
    bool sameColorCount = false; // box grid and table: as many colours as the row holds now
    std::size_t fixedColors = 0; // otherwise: number of colours written
};

std::optional<KindLayout> layoutOf(std::string_view key) {
    if (key == "message" || key == "integer" || key == "whole") {
        return KindLayout{2, 1, 0, 0, false, false, 1};
    }
    if (key == "rational" || key == "signed_rational") {
        return KindLayout{2, 1, 0, 0, false, false, 4};
    }
    if (key == "fraction") {
        return KindLayout{2, 1, 0, 0, false, false, 2};
    }
    if (key == "mixed_number") {
        return KindLayout{2, 1, 0, 0, false, false, 3};
    }
    if (key == "extended_fraction") {
        return KindLayout{0, 1, 0, 0, false, false, 2};
    }
    if (key == "fraction_cancel_numerator_and_denominator") {
        return KindLayout{0, 1, 0, 0, false, false, 6};
    }
    if (key == "fraction_cancel_numerator" || key == "fraction_cancel_denominator") {
        return KindLayout{0, 1, 0, 0, false, false, 4};
    }
    if (key == "unary") {
        return KindLayout{3, 2, 1, 1, false, false, 1};
    }
    if (key == "join") {
        return KindLayout{3, 2, 1, 2, false, false, 1};
    }
    if (key == "font") {
        return KindLayout{2, 0, 1, 1, false, false, 0};
    }
    if (key == "block") {
        return KindLayout{0, 0, 0, 1, true, false, 0};
    }
    if (key == "box_grid" || key == "box_table") {
        return KindLayout{3, 2, 0, 0, false, true, 0};
    }
    return std::nullopt;
}

bool carriesTag(const DisplayItem& item, std::size_t head, const KindLayout& layout, const std::string& tag) {
    if (layout.tagOffset == 0) {
        return false;
    }
    const std::string* nodeTag = itemString(item, head + layout.tagOffset, 1);
    return nodeTag != nullptr && *nodeTag == tag;
}

// The children of a node pushed in order (left before right), each checked to lie before the node.
void pushChildren(const DisplayItem& item, std::size_t head, const KindLayout& layout,
                  std::vector<std::size_t>& stack) {
    const std::size_t row = layout.childInHead ? head : head + layout.childRow;
    for (std::size_t k = 1; k <= layout.childCount; ++k) {
        std::optional<std::size_t> child = itemRowIndex(item, row, k);
        if (child && *child > 0 && *child < head) {
            stack.push_back(*child);
        }
    }
}

enum class Next { descend, skip, stop };

// Depth-first over the tree below `from`, each row once; `visit` says whether to go below the node,
// pass over what is below it, or stop the walk.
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
        const std::string_view key = itemKey(item, i);
        if (key == "start") {
            if (std::optional<std::size_t> head = itemHead(item); head && i == 0) {
                stack.push_back(*head);
            }
            continue;
        }
        std::optional<KindLayout> layout = layoutOf(key);
        if (!layout) {
            continue;
        }
        const Next next = visit(i, *layout);
        if (next == Next::stop) {
            return;
        }
        if (next == Next::skip) {
            continue;
        }
        pushChildren(item, i, *layout, stack);
    }
}

bool startsWell(const DisplayItem& item) {
    return itemKey(item, 0) == "start";
}

// Rewrite the colour row at `row` when it stands there with its kind's key.
void paintRow(DisplayItem& item, std::size_t row, const std::string& colorKey, const KindLayout& layout,
              const std::string& color) {
    if (row >= item.size() || item[row].empty() || item[row][0] != colorKey) {
        return;
    }
    const std::size_t count = layout.sameColorCount ? item[row].size() - 1 : layout.fixedColors;
    ItemRow& painted = item[row];
    painted.resize(count + 1);
    std::fill(painted.begin() + 1, painted.end(), color);
}

std::string colorKeyOf(std::string_view key) {
    if (key == "box_grid" || key == "box_table") {
        return std::string(key) + "_colors";
    }
    return std::string(key) + "_color";
}

// Change the fraction part of a tagged fraction or mixed number: position 1 is the numerator with
// its bar, position 2 the denominator (shifted by one in a mixed number, after the whole part).
DisplayItem recolorFractionPositions(const DisplayItem& item, algebra::Color color, const std::string& tag,
                                     bool numerator) {
    std::optional<std::size_t> head = walkItem(item, tag);
    if (!head || *head == 0) {
        return item;
    }
    const std::string_view key = itemKey(item, *head);
    std::size_t first = 0;
    std::size_t count = 0;
    if (key == "fraction") {
        first = 1;
        count = 2;
    } else if (key == "mixed_number") {
        first = 2;
        count = 3;
    } else {
        return item;
    }
    const std::size_t row = *head + 1;
    if (row >= item.size() || item[row].size() != count + 1 || item[row][0] != std::string(key) + "_color") {
        return item;
    }
    DisplayItem result = item;
    const std::string c = colorText(color);
    if (numerator) {
        result[row][first] = c;
    }
    result[row][first + 1] = c;
    return result;
}

void setKindColor(DisplayItem& item, algebra::Color color, const std::string& tag, const std::string& kind) {
    const std::string tagKey = kind + "_tag";
    const std::string colorKey = kind + "_color";
    for (std::size_t k = 1; k < item.size(); ++k) {
        const std::string* value = itemString(item, k, 1);
        if (itemKey(item, k) == tagKey && value != nullptr && *value == tag &&
            itemKey(item, k - 1) == colorKey) {
            item[k - 1] = {colorKey, colorText(color)};
            return;
        }
    }
}

} // namespace

std::optional<std::size_t> walkItem(const DisplayItem& item, const std::string& tag) {
    if (!startsWell(item)) {
        return std::nullopt;
    }
    if (tag == "start") {
        return 0;
    }
    std::optional<std::size_t> found;
    walkFrom(item, 0, [&](std::size_t i, const KindLayout& layout) {
        if (carriesTag(item, i, layout, tag)) {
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
    walkFrom(item, *from, [&](std::size_t i, const KindLayout& layout) {
        const std::string_view key = itemKey(item, i);
        if (key == "block") {
            return Next::skip; // a block and everything inside it keep their colours
        }
        if (layout.colorOffset != 0) {
            paintRow(item, i + layout.colorOffset, colorKeyOf(key), layout, c);
        }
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
    setKindColor(item, color, tag, "unary");
}

void setJoinColor(DisplayItem& item, algebra::Color color, const std::string& tag) {
    setKindColor(item, color, tag, "join");
}

void setMessageColor(DisplayItem& item, algebra::Color color, const std::string& tag) {
    setKindColor(item, color, tag, "message");
}

} // namespace display
