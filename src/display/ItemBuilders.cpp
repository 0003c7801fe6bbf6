#include "display/ItemBuilders.h"

#include "algebra/Checked.h"
#include "display/ItemReader.h"
#include "display/ItemText.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string_view>

namespace display {

namespace {

std::string indexText(std::size_t index) {
    return decimalText(static_cast<std::int64_t>(index));
}

// The three rows of a leaf node, appended; answers the index of its head row.
std::size_t appendLeaf(DisplayItem& item, const char* kind, std::string value, algebra::Color color,
                       const std::string& tag) {
    const std::size_t head = item.size();
    appendRow(item, kind, std::move(value));
    appendRow(item, std::string(kind) + "_color", colorText(color));
    appendRow(item, std::string(kind) + "_tag", tag);
    return head;
}

std::size_t appendSignedRational(DisplayItem& item, std::int64_t numerator, std::int64_t denominator,
                                 algebra::Color signColor, algebra::Color numeratorColor,
                                 algebra::Color denominatorColor, algebra::Color barColor,
                                 const std::string& tag) {
    const bool plus = (numerator >= 0 && denominator >= 0) || (numerator <= 0 && denominator <= 0);
    const std::size_t head = item.size();
    appendRow(item, "signed_rational", plus ? "+" : "-", magnitudeText(numerator),
              magnitudeText(denominator));
    appendRow(item, "signed_rational_color", colorText(signColor), colorText(numeratorColor),
              colorText(denominatorColor), colorText(barColor));
    appendRow(item, "signed_rational_tag", tag);
    return head;
}

DisplayItem leafItem(const char* kind, std::string value, algebra::Color color, const std::string& tag) {
    DisplayItem item;
    item.reserve(4);
    appendRow(item, "start", "1");
    appendLeaf(item, kind, std::move(value), color, tag);
    return item;
}

// The operand as the wrappers use it: an operand that is not well formed becomes an empty message.
// Answers the index of its head row.
std::size_t makeWellFormed(DisplayItem& item) {
    if (std::optional<std::size_t> head = itemHead(item)) {
        return *head;
    }
    item = messageItem("");
    return 1;
}

// Room for the rows an item is about to grow by, doubling its room as push_back would: reserving
// exactly would move every row at each join of a long chain.
void makeRoom(DisplayItem& item, std::size_t rows) {
    if (item.capacity() < rows) {
        item.reserve(std::max(rows, 2 * item.capacity()));
    }
}

// Row 0 rewritten as ["start", head] (whatever else it held is dropped, as a new row would).
void setStart(DisplayItem& item, std::size_t head) {
    ItemRow& start = item[0];
    start.resize(2);
    start[1] = indexText(head);
}

// The rows of a unary or join node (kind "unary" or "join") after its operands' rows.
template <typename... Locators>
void appendNode(DisplayItem& item, ItemRow spare, const char* kind, const std::string& op,
                algebra::Color color, const std::string& tag, Locators&&... locators) {
    // The head row reuses a row that is no longer needed (the start row of a right operand), if any.
    const std::string key(kind);
    spare.clear();
    spare.reserve(2);
    spare.push_back(key);
    spare.push_back(op);
    item.push_back(std::move(spare));
    appendRow(item, key + "_locator", std::forward<Locators>(locators)...);
    appendRow(item, key + "_color", colorText(color));
    appendRow(item, key + "_tag", tag);
}

} // namespace

DisplayItem messageItem(std::string text, algebra::Color color, const std::string& tag) {
    return leafItem("message", std::move(text), color, tag);
}

DisplayItem integerItem(std::int64_t value, algebra::Color color, const std::string& tag) {
    return leafItem("integer", decimalText(value), color, tag);
}

DisplayItem signedRationalItem(std::int64_t numerator, std::int64_t denominator, algebra::Color signColor,
                               algebra::Color numeratorColor, algebra::Color denominatorColor,
                               algebra::Color barColor, const std::string& tag) {
    DisplayItem item;
    item.reserve(4);
    appendRow(item, "start", "1");
    appendSignedRational(item, numerator, denominator, signColor, numeratorColor, denominatorColor, barColor,
                         tag);
    return item;
}

std::vector<DisplayItem> blankItems(std::int64_t count) {
    std::vector<DisplayItem> lines;
    appendBlankItems(lines, count);
    return lines;
}

void appendBlankItems(std::vector<DisplayItem>& lines, std::int64_t count) {
    const std::size_t n = static_cast<std::size_t>(count < 1 ? 1 : count);
    lines.reserve(lines.size() + n);
    for (std::size_t i = 0; i < n; ++i) {
        DisplayItem& blank = lines.emplace_back();
        blank.reserve(2);
        appendRow(blank, "start", "1");
        appendRow(blank, "BLANK");
    }
}

DisplayItem unaryItem(const std::string& op, DisplayItem operand, algebra::Color color,
                      const std::string& tag) {
    const std::size_t head = makeWellFormed(operand);
    const std::size_t n = operand.size();
    makeRoom(operand, n + 4);
    setStart(operand, n);
    appendNode(operand, ItemRow(), "unary", op, color, tag, indexText(head));
    return operand;
}

DisplayItem joinItems(const std::string& op, DisplayItem left, DisplayItem right, algebra::Color color,
                      const std::string& tag) {
    const std::size_t hl = makeWellFormed(left);
    const std::size_t hr = makeWellFormed(right);
    const std::size_t leftRows = left.size();
    const std::size_t rightRows = right.size();
    const std::size_t offset = leftRows - 1;
    const std::size_t rows = leftRows + rightRows + 3;
    // The rows gather in whichever operand already has room for all of them: a short item joined
    // before a long one moves into the long one's room instead of making the short one grow.
    DisplayItem joined;
    ItemRow spare;
    if (left.capacity() < rows && right.capacity() >= rows) {
        joined = std::move(right);
        joined.insert(joined.begin(), offset, ItemRow());
        spare = std::move(joined[offset]);
        std::move(left.begin(), left.end(), joined.begin());
    } else {
        joined = std::move(left);
        makeRoom(joined, rows);
        spare = std::move(right[0]);
        std::move(right.begin() + 1, right.end(), std::back_inserter(joined));
    }
    // The right operand's rows now follow the left's: their locators move with them, once.
    for (std::size_t i = leftRows; i < joined.size(); ++i) {
        shiftLocatorsInPlace(joined[i], static_cast<std::int64_t>(offset));
    }
    setStart(joined, offset + rightRows);
    appendNode(joined, std::move(spare), "join", op, color, tag, indexText(hl), indexText(hr + offset));
    return joined;
}

ItemRow shiftLocators(const ItemRow& row, std::int64_t offset) {
    ItemRow moved = row;
    shiftLocatorsInPlace(moved, offset);
    return moved;
}

void shiftLocatorsInPlace(ItemRow& row, std::int64_t offset) {
    if (row.empty()) {
        return;
    }
    using namespace std::string_view_literals;
    const std::string_view key = row[0];
    std::size_t count = 0;
    if (key == "unary_locator"sv || key == "font_locator"sv || key == "block"sv) {
        count = 1;
    } else if (key == "join_locator"sv) {
        count = 2;
    } else {
        return;
    }
    if (row.size() < count + 1) {
        return;
    }
    // Both values are worked out before either is written, so that a row that cannot move stays as it
    // was.
    std::int64_t moved[2] = {0, 0};
    for (std::size_t k = 1; k <= count; ++k) {
        std::optional<std::int64_t> value = parseItemInteger(row[k]);
        if (!value) {
            return;
        }
        try {
            moved[k - 1] = algebra::checkedAdd(*value, offset);
        } catch (const algebra::OverflowError&) {
            return;
        }
    }
    row.resize(count + 1);
    for (std::size_t k = 1; k <= count; ++k) {
        row[k] = decimalText(moved[k - 1]);
    }
}

std::optional<DisplayItem> joinMessages(const std::vector<std::pair<std::string, algebra::Color>>& pairs) {
    std::vector<DisplayItem> messages;
    messages.reserve(pairs.size());
    for (const auto& [text, color] : pairs) {
        if (!text.empty()) {
            messages.push_back(messageItem(text, color, defaultItemTag));
        }
    }
    return joinAllItems(std::move(messages));
}

std::optional<DisplayItem> joinAllItems(std::vector<DisplayItem> items) {
    // Room for the whole chain is made once, on its first item: about every row of every item and
    // four rows a join (an item taken as an empty message has four).
    std::size_t rows = 0;
    for (const DisplayItem& item : items) {
        rows += std::max<std::size_t>(item.size(), 4) + 4;
    }
    std::optional<DisplayItem> result;
    for (DisplayItem& item : items) {
        if (std::all_of(item.begin(), item.end(), [](const ItemRow& row) { return row.empty(); })) {
            continue;
        }
        if (result) {
            *result =
                joinItems("🖇", std::move(*result), std::move(item), defaultItemColor, defaultItemTag);
        } else {
            item.reserve(rows);
            result = std::move(item);
        }
    }
    return result;
}

DisplayItem joinedItems(std::vector<DisplayItem> items) {
    std::optional<DisplayItem> line = joinAllItems(std::move(items));
    if (!line)
        throw std::logic_error("a joined line with nothing to draw");
    return std::move(*line);
}

ItemWriter::ItemWriter(std::size_t rows) {
    item_.reserve(std::max<std::size_t>(rows, 4));
    appendRow(item_, "start", "1");
}

std::size_t ItemWriter::message(std::string text, algebra::Color color, const std::string& tag) {
    return appendLeaf(item_, "message", std::move(text), color, tag);
}

std::size_t ItemWriter::integer(std::int64_t value, algebra::Color color, const std::string& tag) {
    return appendLeaf(item_, "integer", decimalText(value), color, tag);
}

std::size_t ItemWriter::signedRational(std::int64_t numerator, std::int64_t denominator,
                                       algebra::Color signColor, algebra::Color numeratorColor,
                                       algebra::Color denominatorColor, algebra::Color barColor,
                                       const std::string& tag) {
    return appendSignedRational(item_, numerator, denominator, signColor, numeratorColor, denominatorColor,
                                barColor, tag);
}

std::size_t ItemWriter::unary(const std::string& op, std::size_t operand, algebra::Color color,
                              const std::string& tag) {
    const std::size_t head = item_.size();
    appendNode(item_, ItemRow(), "unary", op, color, tag, indexText(operand));
    return head;
}

std::size_t ItemWriter::join(const std::string& op, std::size_t left, std::size_t right, algebra::Color color,
                             const std::string& tag) {
    const std::size_t head = item_.size();
    appendNode(item_, ItemRow(), "join", op, color, tag, indexText(left), indexText(right));
    return head;
}

std::size_t ItemWriter::item(DisplayItem item) {
    std::optional<std::size_t> head = itemHead(item);
    if (!head) {
        item = messageItem("");
        head = 1;
    }
    const std::size_t offset = item_.size() - 1;
    makeRoom(item_, item_.size() + item.size() - 1);
    for (std::size_t i = 1; i < item.size(); ++i) {
        shiftLocatorsInPlace(item[i], static_cast<std::int64_t>(offset));
        item_.push_back(std::move(item[i]));
    }
    return *head + offset;
}

DisplayItem ItemWriter::finish(std::size_t head) && {
    setStart(item_, head);
    return std::move(item_);
}

DisplayItem equalsItem(DisplayItem item, algebra::Color color, const std::string& tag) {
    return unaryItem("= ", std::move(item), color, tag);
}

DisplayItem prefixItem(const std::string& text, DisplayItem item, algebra::Color color,
                       const std::string& tag) {
    return unaryItem(text + " ", std::move(item), color, tag);
}

} // namespace display
