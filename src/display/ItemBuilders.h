#pragma once

#include "algebra/Vocabulary.h"
#include "display/Items.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace display {

// The core kinds of an item and the operations that combine items.
//
// An item is a tree of nodes flattened into rows of text. Row 0 is ["start", H] with H the index of
// the root's head row. A node is its head row (key = kind, values = content) followed by its
// attribute rows at fixed distances; children come before their parents, so the root's rows are the
// last ones. Rows that hold row indices ("unary_locator", "font_locator", "join_locator" and the
// first value of "block") are the only ones adjusted when rows move (shiftLocators).
//
//   message          ["message", text]            ["message_color", c]  ["message_tag", t]
//   integer          ["integer", n]               ["integer_color", c]  ["integer_tag", t]
//   signed_rational  ["signed_rational", sign, |num|, |den|]
//                    ["signed_rational_color", sign c, num c, den c, bar c]  ["signed_rational_tag", t]
//   BLANK            ["BLANK"]
//   unary            ["unary", op]   ["unary_locator", operand]      ["unary_color", c]  ["unary_tag", t]
//   join             ["join", op]    ["join_locator", left, right]   ["join_color", c]   ["join_tag", t]

// A row appended to an item, from its key and values.
template <typename... Texts> void appendRow(DisplayItem& item, Texts&&... texts) {
    ItemRow& row = item.emplace_back();
    row.reserve(sizeof...(Texts));
    (row.emplace_back(std::forward<Texts>(texts)), ...);
}

// The tag of a node that nobody needs to find again, and the colour of one that is not highlighted.
inline constexpr char defaultItemTag[] = "anon";
inline constexpr algebra::Color defaultItemColor = algebra::Color::black;

// A text drawn unchanged (an empty text draws nothing). Four rows, head 1.
DisplayItem messageItem(std::string text, algebra::Color color = defaultItemColor,
                        const std::string& tag = defaultItemTag);

// The decimal text of an integer. Four rows, head 1.
DisplayItem integerItem(std::int64_t value, algebra::Color color = defaultItemColor,
                        const std::string& tag = defaultItemTag);

// A small stacked fraction with its sign before it: the sign is "+" when numerator and denominator
// are both >= 0 or both <= 0, "-" otherwise; the numbers are written as absolute values.
DisplayItem signedRationalItem(std::int64_t numerator, std::int64_t denominator,
                               algebra::Color signColor = defaultItemColor,
                               algebra::Color numeratorColor = defaultItemColor,
                               algebra::Color denominatorColor = defaultItemColor,
                               algebra::Color barColor = defaultItemColor,
                               const std::string& tag = defaultItemTag);

// max(count, 1) empty lines, each [["start", "1"], ["BLANK"]].
std::vector<DisplayItem> blankItems(std::int64_t count);
// The same lines appended to a list of lines, each made where it stays.
void appendBlankItems(std::vector<DisplayItem>& lines, std::int64_t count);

// One operand with an operator: brackets ("()", "[]", "{}", "||", "(]", "[)", "[[", "]]", "]["),
// roots ("√", "√2" ... "√6"), or any other text drawn as a prefix. The operand's rows keep their
// places. An operand that is not a well-formed item (no rows, or a row 0 that does not name a head
// row inside it) is taken as an empty message, so the result is always well formed.
//
// The combining builders take their items by value: a temporary is grown in place (its rows are
// moved, never copied), so a chain of joins costs what its rows cost, not the square of it.
DisplayItem unaryItem(const std::string& op, DisplayItem operand, algebra::Color color = defaultItemColor,
                      const std::string& tag = defaultItemTag);

// Two operands and an operator ("🖇" juxtaposition, "^" exponent, "/" stacked fraction, or an
// operator drawn between blanks). The left operand's rows keep their places; the right operand's rows
// follow, moved by (left rows - 1). Malformed operands are taken as empty messages, as in unaryItem.
DisplayItem joinItems(const std::string& op, DisplayItem left, DisplayItem right,
                      algebra::Color color = defaultItemColor, const std::string& tag = defaultItemTag);

// A row moved by offset: the first value of "unary_locator", "font_locator" and "block" rows and the
// two values of "join_locator" rows are raised by offset (values beyond those are dropped); every
// other row is returned unchanged. A locator row whose values are not decimal indices, or whose
// moved value would not fit 64 bits, is returned unchanged.
ItemRow shiftLocators(const ItemRow& row, std::int64_t offset);
// The same change made to the row itself.
void shiftLocatorsInPlace(ItemRow& row, std::int64_t offset);

// The non-empty texts juxtaposed left to right, each in its own colour; absent when every text is
// empty.
std::optional<DisplayItem> joinMessages(const std::vector<std::pair<std::string, algebra::Color>>& pairs);

// The items juxtaposed left to right, leaving out items with no non-empty row; absent when none is
// left. One item left is returned unchanged.
std::optional<DisplayItem> joinAllItems(std::vector<DisplayItem> items);
// The same for a line whose parts always leave a row to draw (a message of its own among them):
// nothing left is a fault of the caller, thrown as std::logic_error.
DisplayItem joinedItems(std::vector<DisplayItem> items);

// An item written node by node into one list of rows, each node straight after its operands (the
// right operand's rows just before the node's own): the rows, heads and locators are exactly those the
// builders above give the same tree, with no operand's list of rows to merge and no locator to move.
// Each call answers the index of the node's head row, which later calls take as an operand.
class ItemWriter {
public:
    // Room for about `rows` rows, made once.
    explicit ItemWriter(std::size_t rows = 4);

    std::size_t message(std::string text, algebra::Color color = defaultItemColor,
                        const std::string& tag = defaultItemTag);
    std::size_t integer(std::int64_t value, algebra::Color color = defaultItemColor,
                        const std::string& tag = defaultItemTag);
    std::size_t signedRational(std::int64_t numerator, std::int64_t denominator, algebra::Color signColor,
                               algebra::Color numeratorColor, algebra::Color denominatorColor,
                               algebra::Color barColor, const std::string& tag = defaultItemTag);
    std::size_t unary(const std::string& op, std::size_t operand, algebra::Color color = defaultItemColor,
                      const std::string& tag = defaultItemTag);
    std::size_t join(const std::string& op, std::size_t left, std::size_t right,
                     algebra::Color color = defaultItemColor, const std::string& tag = defaultItemTag);
    // An item built elsewhere, its rows moved once to the end with their locators raised to match; one
    // without a head is taken as an empty message, as the builders above take it.
    std::size_t item(DisplayItem item);

    // The item whose root is the node at head.
    DisplayItem finish(std::size_t head) &&;

private:
    DisplayItem item_;
};

// The item with the prefix "= ".
DisplayItem equalsItem(DisplayItem item, algebra::Color color = defaultItemColor,
                       const std::string& tag = defaultItemTag);

// The item with the prefix text followed by one blank.
DisplayItem prefixItem(const std::string& text, DisplayItem item, algebra::Color color = defaultItemColor,
                       const std::string& tag = defaultItemTag);

} // namespace display
