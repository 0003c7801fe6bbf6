/*
 * Decodes the node headed by a given row into one typed ItemNode. readItemNode builds a Decoder
 * for that head, and decode picks the kind from the head row's key. Before reading, rows() checks
 * that the kind's span fits in the item and value() checks each head value it needs; either
 * failure throws Unreadable, which readItemNode turns into an absent result. Locators go through
 * child(), which leaves just that child absent, so the node is still read. Row 0 is parsed
 * separately by itemHead and lineHead, and itemNodeSpan sizes a node from its key alone.
 */
#include "display/ItemReader.h"

#include <charconv>
#include <utility>

namespace display {

namespace {

RowRef rowAt(const DisplayItem& item, std::size_t index) {
    return RowRef{index, index < item.size() ? &item[index] : nullptr};
}

// A node's own rows failed a check: the node is not read.
struct Unreadable {};

class Decoder {
public:
    Decoder(const DisplayItem& item, std::size_t head) : item_(item), head_(head) {}

    // The head row and `span` − 1 attribute rows after it, all present; colours and tag at the
    // given offsets (0: the kind has none).
    NodeRows rows(std::size_t span, std::size_t colorOffset, std::size_t tagOffset) const {
        // Written as head_ > size − span rather than head_ + span > size so no sum can overflow;
        // span > size is tested first so the subtraction cannot wrap. With 10 rows and span 4,
        // heads up to 6 pass, covering rows 6 to 9.
        if (span > item_.size() || head_ > item_.size() - span) {
            throw Unreadable{};
        }
        // An offset of 0 means the kind has no such row, so an empty RowRef is handed on rather
        // than the head row itself.
        return NodeRows{rowAt(item_, head_), colorOffset ? rowAt(item_, head_ + colorOffset) : RowRef{},
                        tagOffset ? rowAt(item_, head_ + tagOffset) : RowRef{}};
    }

    // Value k of the head row, which the kind needs.
    std::string_view value(std::size_t k) const {
        // Every kind calls rows() before its first value(), so the head row is already known to
        // exist here.
        const ItemRow& row = item_[head_];
        if (k >= row.size()) {
            throw Unreadable{};
        }
        return row[k];
    }

    // Value k of row head + offset read as a child's head: a row after row 0 and before this node.
    std::optional<std::size_t> child(std::size_t offset, std::size_t k) const {
        // rowAt gives a null row past the item's end, so value() yields null and the child is
        // absent instead of throwing.
        const std::string* text = rowAt(item_, head_ + offset).value(k);
        const std::optional<std::int64_t> index = text ? parseItemInteger(*text) : std::nullopt;
        // Only rows 1 to head_ − 1 are accepted: for head 7, "1" to "6" pass while "0", "7" and
        // "-2" fail. The cast comes after the positive test, so no negative value is compared as
        // unsigned.
        if (!index || *index <= 0 || static_cast<std::uint64_t>(*index) >= head_) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(*index);
    }

    RowRef row(std::size_t offset) const { return rowAt(item_, head_ + offset); }

    ItemNode decode() const {
        // A head row with no values gives the empty key, which no kind matches, so it falls
        // through to UnknownNode.
        const std::string_view key = item_[head_].empty() ? std::string_view{} : item_[head_][0];
        if (key == "message" || key == "integer") {
            const NodeRows r = rows(3, 1, 2);
            return key == "message" ? ItemNode{MessageNode{r, value(1)}} : ItemNode{IntegerNode{r, value(1)}};
        }
        if (key == "whole" || key == "fraction" || key == "mixed_number") {
            const NumberForm form = key == "whole"      ? NumberForm::whole
                                    : key == "fraction" ? NumberForm::fraction
                                                        : NumberForm::mixed_number;
            // valueCount is the form's enum position plus one (whole 1, fraction 2, mixed_number
            // 3), and the loop reads head values 1 to valueCount, throwing if the row is shorter.
            NumberFormNode node{rows(3, 1, 2), form, {}, static_cast<std::size_t>(form) + 1};
            for (std::size_t k = 0; k < node.valueCount; ++k) {
                node.values[k] = value(k + 1);
            }
            return node;
        }
        if (key == "signed_rational") {
            const NodeRows r = rows(3, 1, 2);
            return SignedRationalNode{r, value(1), value(2), value(3)};
        }
        if (key == "rational") {
            const NodeRows r = rows(3, 1, 2);
            return RationalNode{r, value(1), value(2)};
        }
        if (key == "extended_fraction") {
            const NodeRows r = rows(3, 1, 2);
            return ExtendedFractionNode{r, value(1), value(2), value(3), value(4), value(5)};
        }
        if (key == "fraction_cancel_numerator_and_denominator") {
            const NodeRows r = rows(3, 1, 2);
            return CancellationNode{
                r, Cancelled::numerator_and_denominator, value(1), value(2), value(3), value(4)};
        }
        if (key == "fraction_cancel_numerator") {
            const NodeRows r = rows(3, 1, 2);
            return CancellationNode{r, Cancelled::numerator, value(1), value(2), value(3), {}};
        }
        if (key == "fraction_cancel_denominator") {
            const NodeRows r = rows(3, 1, 2);
            return CancellationNode{r, Cancelled::denominator, value(1), value(2), {}, value(3)};
        }
        if (key == "unary") {
            const NodeRows r = rows(4, 2, 3);
            return UnaryNode{r, value(1), child(1, 1), row(1)};
        }
        if (key == "join") {
            const NodeRows r = rows(4, 2, 3);
            // Both locators come from row head + 1, values 1 and 2; either one may be absent on
            // its own.
            return JoinNode{r, value(1), child(1, 1), child(1, 2), row(1)};
        }
        if (key == "font") {
            const NodeRows r = rows(3, 0, 2);
            const std::string* family = r.head.value(1);
            return FontNode{r, family ? std::optional<std::string_view>(*family) : std::nullopt, child(1, 1),
                            row(1)};
        }
        if (key == "block") {
            // A block keeps its child locator in its own head row, value 1.
            return BlockNode{rows(1, 0, 0), child(0, 1)};
        }
        if (key == "box_grid") {
            const NodeRows r = rows(4, 2, 3);
            return BoxGridNode{r, row(1)};
        }
        if (key == "box_table") {
            const NodeRows r = rows(4, 2, 3);
            // The counts stay as pointers that may be null; nothing here checks that they parse.
            return BoxTableNode{r, r.head.value(2), r.head.value(3), row(1)};
        }
        if (key == "plug_in") {
            // rowCount comes from itemNodeSpan; a missing name leaves kindName empty and kind
            // absent.
            PlugInNode node{rows(1, 0, 0), {}, std::nullopt, itemNodeSpan(item_, head_), &item_};
            if (const std::string* name = node.rows.head.value(1)) {
                node.kindName = *name;
                node.kind = plugInKindNamed(*name);
            }
            return node;
        }
        if (key == "BLANK") {
            return BlankNode{rows(1, 0, 0)};
        }
        return UnknownNode{rows(1, 0, 0), key};
    }

private:
    const DisplayItem& item_;
    std::size_t head_;
};

// plugInKindNamed scans this table in order and returns the first matching name.
constexpr std::pair<std::string_view, PlugInKind> plugInKinds[] = {
    {"lattice_multiply", PlugInKind::lattice_multiply},
    {"grid_multiply", PlugInKind::grid_multiply},
    {"tableau_op", PlugInKind::tableau_op},
    {"divide_partial_op", PlugInKind::divide_partial_op},
    {"divide_op", PlugInKind::divide_op},
    {"add_column", PlugInKind::add_column},
    {"count_op", PlugInKind::count_op},
    {"prime_tree", PlugInKind::prime_tree},
};

} // namespace

std::optional<std::int64_t> parseItemInteger(std::string_view text) {
    if (text.empty() || text.front() == '+') {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    // Requiring stop == end rejects trailing text such as "12 " or "3x"; from_chars reports an
    // error for values that do not fit in 64 bits.
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<PlugInKind> plugInKindNamed(std::string_view name) {
    for (const auto& [text, kind] : plugInKinds) {
        if (text == name) {
            return kind;
        }
    }
    return std::nullopt;
}

RowRef PlugInNode::row(std::size_t offset) const {
    // A node with no item pointer yields an empty RowRef for every offset.
    return item == nullptr ? RowRef{} : rowAt(*item, rows.head.index + offset);
}

std::optional<ItemNode> readItemNode(const DisplayItem& item, std::size_t head) {
    // Row 0 is the start row and never a node head.
    if (head == 0 || head >= item.size()) {
        return std::nullopt;
    }
    try {
        return Decoder(item, head).decode();
    } catch (const Unreadable&) {
        return std::nullopt;
    }
}

const NodeRows& rowsOf(const ItemNode& node) {
    return std::visit([](const auto& n) -> const NodeRows& { return n.rows; }, node);
}

std::optional<std::size_t> itemHead(const DisplayItem& item) {
    if (item.empty() || item[0].empty() || item[0][0] != "start") {
        return std::nullopt;
    }
    return lineHead(item);
}

std::optional<std::size_t> lineHead(const DisplayItem& item) {
    if (item.empty() || item[0].size() < 2) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> head = parseItemInteger(item[0][1]);
    // The head must name rows 1 to size − 1; for an item of 5 rows, "4" passes and "5" fails.
    if (!head || *head <= 0 || static_cast<std::uint64_t>(*head) >= item.size()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(*head);
}

std::size_t itemNodeSpan(const DisplayItem& item, std::size_t i) {
    if (i >= item.size() || item[i].empty()) {
        // A missing or empty row still counts as three rows, so a scan keeps advancing.
        return 3;
    }
    const std::string_view key = item[i][0];
    if (key == "start" || key == "block" || key == "BLANK") {
        return 1;
    }
    if (key == "unary" || key == "join" || key == "box_grid" || key == "box_table") {
        return 4;
    }
    if (key == "plug_in") {
        const std::optional<std::int64_t> n =
            item[i].size() > 2 ? parseItemInteger(item[i][2]) : std::nullopt;
        if (!n || *n < 1) {
            return 1;
        }
        // The count is clamped to the item's row count, so a scan never steps far past the last
        // row.
        return static_cast<std::uint64_t>(*n) > item.size() ? item.size() : static_cast<std::size_t>(*n);
    }
    return 3;
}

} // namespace display
