#include "display/ItemBuilders.h"

#include "algebra/Checked.h"
#include "display/ItemAccess.h"
#include "display/ItemText.h"

namespace display {

namespace {

DisplayItem leafItem(const std::string& kind, ItemRow head, algebra::Color color, const std::string& tag) {
    head.insert(head.begin(), kind);
    return {{"start", "1"}, std::move(head), {kind + "_color", colorText(color)}, {kind + "_tag", tag}};
}

// The operand as the wrappers use it: itself when well formed, an empty message otherwise.
const DisplayItem& wellFormed(const DisplayItem& item, DisplayItem& replacement, std::size_t& head) {
    if (std::optional<std::size_t> h = itemHead(item)) {
        head = *h;
        return item;
    }
    replacement = messageItem("");
    head = 1;
    return replacement;
}

} // namespace

DisplayItem messageItem(const std::string& text, algebra::Color color, const std::string& tag) {
    return leafItem("message", {text}, color, tag);
}

DisplayItem integerItem(std::int64_t value, algebra::Color color, const std::string& tag) {
    return leafItem("integer", {decimalText(value)}, color, tag);
}

DisplayItem signedRationalItem(std::int64_t numerator, std::int64_t denominator, algebra::Color signColor,
                               algebra::Color numeratorColor, algebra::Color denominatorColor,
                               algebra::Color barColor, const std::string& tag) {
    const bool plus = (numerator >= 0 && denominator >= 0) || (numerator <= 0 && denominator <= 0);
    return {{"start", "1"},
            {"signed_rational", plus ? "+" : "-", magnitudeText(numerator), magnitudeText(denominator)},
            {"signed_rational_color", colorText(signColor), colorText(numeratorColor),
             colorText(denominatorColor), colorText(barColor)},
            {"signed_rational_tag", tag}};
}

std::vector<DisplayItem> blankItems(std::int64_t count) {
    const std::int64_t lines = count < 1 ? 1 : count;
    return std::vector<DisplayItem>(static_cast<std::size_t>(lines), DisplayItem{{"start", "1"}, {"BLANK"}});
}

DisplayItem unaryItem(const std::string& op, const DisplayItem& operand, algebra::Color color,
                      const std::string& tag) {
    DisplayItem replacement;
    std::size_t head = 0;
    const DisplayItem& item = wellFormed(operand, replacement, head);
    const std::size_t n = item.size();
    DisplayItem result;
    result.reserve(n + 4);
    result.push_back({"start", decimalText(static_cast<std::int64_t>(n))});
    result.insert(result.end(), item.begin() + 1, item.end());
    result.push_back({"unary", op});
    result.push_back({"unary_locator", decimalText(static_cast<std::int64_t>(head))});
    result.push_back({"unary_color", colorText(color)});
    result.push_back({"unary_tag", tag});
    return result;
}

DisplayItem joinItems(const std::string& op, const DisplayItem& left, const DisplayItem& right,
                      algebra::Color color, const std::string& tag) {
    DisplayItem leftReplacement;
    DisplayItem rightReplacement;
    std::size_t hl = 0;
    std::size_t hr = 0;
    const DisplayItem& l = wellFormed(left, leftReplacement, hl);
    const DisplayItem& r = wellFormed(right, rightReplacement, hr);
    const std::int64_t offset = static_cast<std::int64_t>(l.size()) - 1;
    DisplayItem result;
    result.reserve(l.size() + r.size() + 3);
    result.push_back({"start", decimalText(offset + static_cast<std::int64_t>(r.size()))});
    result.insert(result.end(), l.begin() + 1, l.end());
    for (std::size_t i = 1; i < r.size(); ++i) {
        result.push_back(shiftLocators(r[i], offset));
    }
    result.push_back({"join", op});
    result.push_back({"join_locator", decimalText(static_cast<std::int64_t>(hl)),
                      decimalText(static_cast<std::int64_t>(hr) + offset)});
    result.push_back({"join_color", colorText(color)});
    result.push_back({"join_tag", tag});
    return result;
}

ItemRow shiftLocators(const ItemRow& row, std::int64_t offset) {
    if (row.empty()) {
        return row;
    }
    const std::string& key = row[0];
    std::size_t count = 0;
    if (key == "unary_locator" || key == "font_locator" || key == "block") {
        count = 1;
    } else if (key == "join_locator") {
        count = 2;
    } else {
        return row;
    }
    if (row.size() < count + 1) {
        return row;
    }
    ItemRow moved{key};
    for (std::size_t k = 1; k <= count; ++k) {
        std::optional<std::int64_t> value = parseItemInteger(row[k]);
        if (!value) {
            return row;
        }
        try {
            moved.push_back(decimalText(algebra::checkedAdd(*value, offset)));
        } catch (const algebra::OverflowError&) {
            return row;
        }
    }
    return moved;
}

std::optional<DisplayItem> joinMessages(const std::vector<std::pair<std::string, algebra::Color>>& pairs) {
    std::optional<DisplayItem> result;
    for (const auto& [text, color] : pairs) {
        if (text.empty()) {
            continue;
        }
        DisplayItem message = messageItem(text, color, defaultItemTag);
        result = result ? joinItems("🖇", *result, message, defaultItemColor, defaultItemTag)
                        : std::move(message);
    }
    return result;
}

std::optional<DisplayItem> joinAllItems(const std::vector<DisplayItem>& items) {
    std::optional<DisplayItem> result;
    for (const DisplayItem& item : items) {
        bool hasContent = false;
        for (const ItemRow& row : item) {
            hasContent = hasContent || !row.empty();
        }
        if (!hasContent) {
            continue;
        }
        result = result ? joinItems("🖇", *result, item, defaultItemColor, defaultItemTag) : item;
    }
    return result;
}

DisplayItem equalsItem(const DisplayItem& item, algebra::Color color, const std::string& tag) {
    return unaryItem("= ", item, color, tag);
}

DisplayItem prefixItem(const std::string& text, const DisplayItem& item, algebra::Color color,
                       const std::string& tag) {
    return unaryItem(text + " ", item, color, tag);
}

} // namespace display
