#pragma once

#include "display/Items.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The one reader of the item format: it decodes the node whose head is a given row into a typed
// value, one type per kind, and every other reader of items (the flattening, the walker, the step
// engine's passes, the diagrams) works on that value instead of on the rows.
//
// What the reader checks, for every kind: the head row and the attribute rows the kind spans exist
// (their keys are not read: rows are read by position), the head row holds the values the kind
// reads there, and every locator is a number naming a row after row 0 and before the node's own head
// (children come before their parents, which keeps every walk finite). A node that fails a check of
// its own rows is not read at all (one outcome: absent). A locator that fails its check leaves that
// child absent inside a node that is read, so that a reader can still show the rest of the node.
//
// What the reader does not check: the values of attribute rows (colours and tags), which are handed
// on as text with their row, so that each reader decides what a missing or unknown colour means and
// a writer can change them in place. Numbers in head rows (counts, sizes) are parsed by their users
// with parseItemInteger, the one number grammar of items.
namespace display {

// A whole decimal number as items write it: an optional "-" then decimal digits, nothing before or
// after (no "+", no blank). Absent for any other text and for numbers that do not fit in 64 bits.
// Row indices, counts and sizes are all read with it.
std::optional<std::int64_t> parseItemInteger(std::string_view text);

// A row of a node, with its index in the item; `row` is null where the item ends before it.
struct RowRef {
    std::size_t index = 0;
    const ItemRow* row = nullptr;

    // Value k (k = 0 is the key); null where the row is missing or shorter.
    const std::string* value(std::size_t k) const {
        return row != nullptr && k < row->size() ? &(*row)[k] : nullptr;
    }
    // The number of values after the key; 0 for a missing row.
    std::size_t count() const { return row == nullptr || row->empty() ? 0 : row->size() - 1; }
};

// Where a node stands: its head row and its attribute rows. A kind without colours or a tag leaves
// those rows absent.
struct NodeRows {
    RowRef head;
    RowRef colors;
    RowRef tag;
};

// The plug-in diagrams, by the kind their head row names (in the order the passes test them).
enum class PlugInKind {
    lattice_multiply,
    grid_multiply,
    tableau_op,
    divide_partial_op,
    divide_op,
    add_column,
    count_op,
    prime_tree,
};
// The kind a text names; absent for any other text, the empty one included.
std::optional<PlugInKind> plugInKindNamed(std::string_view name);

// The kinds. Texts are views into the item, which must outlive the node.
struct MessageNode { // ["message", text] [colour] [tag]
    NodeRows rows;
    std::string_view text;
};
struct IntegerNode { // ["integer", text] [colour] [tag]
    NodeRows rows;
    std::string_view text;
};
struct SignedRationalNode { // ["signed_rational", sign, |num|, |den|] [sign, num, den, bar colours] [tag]
    NodeRows rows;
    std::string_view sign;
    std::string_view numerator;
    std::string_view denominator;
};
struct RationalNode { // ["rational", num, den] [unused, num, den, bar colours] [tag]
    NodeRows rows;
    std::string_view numerator;
    std::string_view denominator;
};
// "whole" [n], "fraction" [num, den], "mixed_number" [whole, num, den]: the number forms, which
// columns of numbers (blocks) also read.
enum class NumberForm { whole, fraction, mixed_number };
struct NumberFormNode {
    NodeRows rows;
    NumberForm form = NumberForm::whole;
    std::array<std::string_view, 3> values; // as many as the form has, then empty
    std::size_t valueCount = 0;
};
struct ExtendedFractionNode { // ["extended_fraction", op, a, b, c, d] [top, bottom colours] [tag]
    NodeRows rows;
    std::string_view op;
    std::string_view a;
    std::string_view b;
    std::string_view c;
    std::string_view d;
};
// Struck numbers and the numbers replacing them: ["fraction_cancel_…", num, den, new…] [colours…] [tag].
enum class Cancelled { numerator_and_denominator, numerator, denominator };
struct CancellationNode {
    NodeRows rows;
    Cancelled cancelled = Cancelled::numerator;
    std::string_view numerator;
    std::string_view denominator;
    std::string_view newNumerator;   // empty where only the denominator is cancelled
    std::string_view newDenominator; // empty where only the numerator is cancelled
};
struct UnaryNode { // ["unary", op] ["unary_locator", operand] [colour] [tag]
    NodeRows rows;
    std::string_view op;
    std::optional<std::size_t> operand;
    RowRef locator;
};
struct JoinNode { // ["join", op] ["join_locator", left, right] [colour] [tag]
    NodeRows rows;
    std::string_view op;
    std::optional<std::size_t> left;
    std::optional<std::size_t> right;
    RowRef locator;
};
struct FontNode { // ["font", family] ["font_locator", child] [tag]
    NodeRows rows;
    std::optional<std::string_view> family; // absent when the head row has no value
    std::optional<std::size_t> child;
    RowRef locator;
};
struct BlockNode { // ["block", child]
    NodeRows rows;
    std::optional<std::size_t> child;
};
struct BoxGridNode { // ["box_grid", "4"] ["box_grid_terms", cells…] [colours…] [tag]
    NodeRows rows;
    RowRef cells;
};
struct BoxTableNode { // ["box_table", "4", rows, columns] ["box_table_entries", entries…] [colours…] [tag]
    NodeRows rows;
    const std::string* rowCount = nullptr; // texts as written: their users parse them
    const std::string* columnCount = nullptr;
    RowRef entries;
};
// ["plug_in", kind, row count] and the kind's rows after it, read by their users (the diagrams).
struct PlugInNode {
    NodeRows rows;
    std::string_view kindName;
    std::optional<PlugInKind> kind; // absent for a name that is no kind
    std::size_t rowCount = 1;       // the rows the node spans, at least 1 and within the item

    const DisplayItem* item = nullptr;

    // Row head + offset (the count is not consulted: the kind knows its rows); absent past the item.
    RowRef row(std::size_t offset) const;
};
struct BlankNode { // ["BLANK"]
    NodeRows rows;
};
// A key that no kind names: it takes no room and draws nothing.
struct UnknownNode {
    NodeRows rows;
    std::string_view key;
};

using ItemNode = std::variant<MessageNode, IntegerNode, SignedRationalNode, RationalNode, NumberFormNode,
                              ExtendedFractionNode, CancellationNode, UnaryNode, JoinNode, FontNode,
                              BlockNode, BoxGridNode, BoxTableNode, PlugInNode, BlankNode, UnknownNode>;

// The node whose head is row `head`; absent when it cannot be read as its kind (see above), and for
// row 0 and rows outside the item.
std::optional<ItemNode> readItemNode(const DisplayItem& item, std::size_t head);

// The rows of any node.
const NodeRows& rowsOf(const ItemNode& node);

// The head index written in row 0: absent unless row 0 has the key "start" and value 1 names a row
// of the item other than row 0 itself.
std::optional<std::size_t> itemHead(const DisplayItem& item);

// The same for a line of a step, where the steps view reads value 1 of row 0 whatever its key.
std::optional<std::size_t> lineHead(const DisplayItem& item);

// The number of rows the node headed by row i spans, for scans that step over whole nodes, read from
// the key alone: one for "start", "block" and "BLANK", four for "unary", "join", "box_grid" and
// "box_table", the count of a "plug_in" head (one when it is not a positive number, at most the
// item's row count), three for every other key. Always at least one, so a scan always ends.
std::size_t itemNodeSpan(const DisplayItem& item, std::size_t i);

} // namespace display
