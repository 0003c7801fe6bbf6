/*
 * Builds standalone "plug_in" items for each diagram kind, and recolours lattice and grid nodes
 * inside an existing item. Each builder turns its lists into keyed rows through keyed, flattening
 * grids row by row first. plugIn then puts the start row and the head row in front of those rows.
 * recolor walks the item node by node to the first diagram of the kind whose tag row carries the
 * tag. It checks that every row it will replace has its expected key before it writes any of them.
 */
#include "diagrams/PlugInItems.h"

#include "display/ItemReader.h"

#include <optional>
#include <string_view>
#include <variant>

namespace diagrams {

namespace {

// The key comes first, then the values in their order. keyed("k", {"1", "2"}) gives ["k", "1",
// "2"], and an empty list gives the key alone.
display::ItemRow keyed(const std::string& key, const Texts& values) {
    display::ItemRow row;
    row.reserve(values.size() + 1);
    row.push_back(key);
    row.insert(row.end(), values.begin(), values.end());
    return row;
}

// Rows are joined in order whatever their lengths, so {{a, b}, {c}} gives {a, b, c}. Nothing
// records the grid's shape, so readers must learn it from other rows.
Texts flattened(const TextGrid& grid) {
    Texts flat;
    for (const Texts& row : grid) {
        flat.insert(flat.end(), row.begin(), row.end());
    }
    return flat;
}

// A standalone item: the start row, the head row with the node's row count, then the node's rows.
display::DisplayItem plugIn(const std::string& kind, std::vector<display::ItemRow> rows) {
    display::DisplayItem item;
    item.reserve(rows.size() + 2);
    item.push_back({"start", "1"});
    // The count includes the head row itself. For example, the six rows of gridMultiplyItem give
    // "7".
    item.push_back({"plug_in", kind, std::to_string(rows.size() + 1)});
    for (display::ItemRow& row : rows) {
        item.push_back(std::move(row));
    }
    return item;
}

// Whether the diagram's tag row, `tagOffset` rows below its head, carries the tag under its kind's key.
bool carriesTag(const display::PlugInNode& node, std::size_t tagOffset, const std::string& tag) {
    // The offset counts from the head row. A missing row, or one too short for key and tag, gives
    // null values, and the test fails instead of reading past the row.
    const display::RowRef tagRow = node.row(tagOffset);
    const std::string* key = tagRow.value(0);
    const std::string* nodeTag = tagRow.value(1);
    return key != nullptr && *key == std::string(node.kindName) + "_tag" && nodeTag != nullptr &&
           *nodeTag == tag;
}

// The offset is counted from the head. The expected key is the kind name, "_", then role. The
// values are borrowed from the caller, who must keep them alive for the call.
struct Replacement {
    std::size_t offset;
    std::string_view role;
    const Texts* values;
};

// Replaces the rows of the first diagram of the kind carrying the tag, meeting nodes in row order and
// stepping over each by the rows it spans. A node whose rows to replace do not carry their keys is not
// one the writers made: it is left as it is, and so is the item.
void recolor(display::DisplayItem& item, display::PlugInKind kind, std::size_t tagOffset,
             const std::string& tag, const std::vector<Replacement>& replacements) {
    for (std::size_t i = 0; i < item.size(); i += display::itemNodeSpan(item, i)) {
        const std::optional<display::ItemNode> node = display::readItemNode(item, i);
        const display::PlugInNode* diagram = node ? std::get_if<display::PlugInNode>(&*node) : nullptr;
        // Non-plug-in nodes, other kinds and nodes with another tag are stepped over. Only the
        // first node that passes is acted on.
        if (diagram == nullptr || diagram->kind != kind || !carriesTag(*diagram, tagOffset, tag)) {
            continue;
        }
        // All keys are checked before any row is written. A single wrong key makes the whole call
        // return with the item untouched, and later nodes with the same tag are not tried.
        for (const Replacement& replacement : replacements) {
            const std::string* key = diagram->row(replacement.offset).value(0);
            if (key == nullptr ||
                *key != std::string(diagram->kindName) + "_" + std::string(replacement.role)) {
                return;
            }
        }
        for (const Replacement& replacement : replacements) {
            if (!replacement.values->empty()) {
                // index is the row's place in the item, so the write lands in the item itself. The
                // row keeps its own key, and only its values are replaced.
                display::ItemRow& row = item[diagram->row(replacement.offset).index];
                row = keyed(row[0], *replacement.values);
            }
        }
        // Returning here means at most one node is recoloured per call, even when several nodes
        // carry the tag.
        return;
    }
}

} // namespace

display::DisplayItem latticeMultiplyItem(const std::string& m, const std::string& n, const Texts& factors,
                                         const Texts& factorColors, const Texts& products,
                                         const Texts& productColors, const Texts& partials,
                                         const Texts& partialColors, const std::string& tag) {
    // The rows sit at fixed offsets from the head: kind row 1, factors 2, factor colours 3,
    // products 4, product colours 5, partials 6, partial colours 7 and tag 8.
    // recolorLatticeMultiply and readLatticeMultiply rely on this order.
    return plugIn("lattice_multiply", {{"lattice_multiply", m, n},
                                       keyed("lattice_multiply_factors", factors),
                                       keyed("lattice_multiply_factor_colors", factorColors),
                                       keyed("lattice_multiply_products", products),
                                       keyed("lattice_multiply_product_colors", productColors),
                                       keyed("lattice_multiply_partials", partials),
                                       keyed("lattice_multiply_partial_colors", partialColors),
                                       {"lattice_multiply_tag", tag}});
}

display::DisplayItem gridMultiplyItem(const std::string& m, const std::string& n, const Texts& factors,
                                      const Texts& factorColors, const Texts& partials,
                                      const Texts& partialColors, const std::string& tag) {
    // The offsets are kind row 1, factors 2, factor colours 3, partials 4, partial colours 5 and
    // tag 6, as recolorGridMultiply and readGridMultiply expect.
    return plugIn("grid_multiply", {{"grid_multiply", m, n},
                                    keyed("grid_multiply_factors", factors),
                                    keyed("grid_multiply_factor_colors", factorColors),
                                    keyed("grid_multiply_partials", partials),
                                    keyed("grid_multiply_partial_colors", partialColors),
                                    {"grid_multiply_tag", tag}});
}

display::DisplayItem tableauOpItem(const std::string& tag, const std::string& value, const TextGrid& tableau,
                                   const TextGrid& attributes, const Texts& globals, const Texts& locals) {
    // The tableau and attributes are written without sizes. The reader takes the row count from
    // locals[0] (offset 5) and the column count from globals[1] (offset 4).
    return plugIn("tableau_op", {{"tableau_op", value},
                                 keyed("tableau_op_tableau", flattened(tableau)),
                                 keyed("tableau_op_attributes", flattened(attributes)),
                                 keyed("tableau_op_globals", globals),
                                 keyed("tableau_op_locals", locals),
                                 {"tableau_op_tag", tag}});
}

display::DisplayItem dividePartialOpItem(const std::string& tag, const std::string& value,
                                         const Texts& tableau, const Texts& globals, const Texts& locals,
                                         const Texts& partials) {
    // The partials go to offset 3, ahead of globals and locals, even though they are the last
    // argument.
    return plugIn("divide_partial_op", {{"divide_partial_op", value},
                                        keyed("divide_partial_op_tableau", tableau),
                                        keyed("divide_partial_op_partials", partials),
                                        keyed("divide_partial_op_globals", globals),
                                        keyed("divide_partial_op_locals", locals),
                                        {"divide_partial_op_tag", tag}});
}

display::DisplayItem divideOpItem(const std::string& tag, const std::string& value, const Texts& tableau,
                                  const Texts& backgroundTableau, const Texts& lines, const Texts& globals,
                                  const Texts& locals) {
    return plugIn("divide_op", {{"divide_op", value},
                                keyed("divide_op_tableau", tableau),
                                keyed("divide_op_background_tableau", backgroundTableau),
                                keyed("divide_op_lines", lines),
                                keyed("divide_op_globals", globals),
                                keyed("divide_op_locals", locals),
                                {"divide_op_tag", tag}});
}

display::DisplayItem addColumnItem(const std::string& tag, const std::string& value, std::int64_t n,
                                   const TextGrid& tableau, const TextGrid& attributes) {
    const std::size_t columns = tableau.empty() ? 0 : tableau.front().size();
    // The column count is taken from the first row only. A 3×4 tableau writes "3" and "4" followed
    // by 12 flattened texts; the reader reshapes by these counts.
    return plugIn("add_column", {{"add_column", value, std::to_string(n), std::to_string(tableau.size()),
                                  std::to_string(columns)},
                                 keyed("add_column_tableau", flattened(tableau)),
                                 keyed("add_column_attributes", flattened(attributes)),
                                 {"add_column_tag", tag}});
}

display::DisplayItem countOpItem(const std::string& tag, const std::string& value, const TextGrid& tableau,
                                 const Texts& globals, const Texts& locals, const Texts& countUps) {
    // The count-ups go to offset 3, before globals and locals.
    return plugIn("count_op", {{"count_op", value},
                               keyed("count_op_tableau", flattened(tableau)),
                               keyed("count_op_count_ups", countUps),
                               keyed("count_op_globals", globals),
                               keyed("count_op_locals", locals),
                               {"count_op_tag", tag}});
}

display::DisplayItem primeTreeItem(const std::string& tag, const std::vector<algebra::PrimeTreeRow>& pairs) {
    // Prime trees have no kind row, so the pairs sit at offset 1, the colours at 2 and the tag at
    // 3.
    display::ItemRow values{"prime_tree_pairs"};
    display::ItemRow colors{"prime_tree_colors"};
    for (const auto& [first, second] : pairs) {
        // Each pair adds two entries to each row, first then second. Two pairs give four numbers
        // and four colour names, in matching positions.
        for (const algebra::ColouredNumber& number : {first, second}) {
            values.push_back(std::to_string(number.first));
            colors.push_back(algebra::rawValue(number.second));
        }
    }
    return plugIn("prime_tree", {std::move(values), std::move(colors), {"prime_tree_tag", tag}});
}

void recolorLatticeMultiply(display::DisplayItem& item, const Texts& partials, const Texts& factorColors,
                            const Texts& productColors, const Texts& partialColors, const std::string& tag) {
    // The tag sits at offset 8. The offsets and roles must match latticeMultiplyItem's row order,
    // or recolor finds a wrong key and changes nothing.
    recolor(item, display::PlugInKind::lattice_multiply, 8, tag,
            {{6, "partials", &partials},
             {3, "factor_colors", &factorColors},
             {5, "product_colors", &productColors},
             {7, "partial_colors", &partialColors}});
}

void recolorGridMultiply(display::DisplayItem& item, const Texts& factorColors, const Texts& partialColors,
                         const std::string& tag) {
    // The tag sits at offset 6. The factor colours and partial colours are at offsets 3 and 5, as
    // written by gridMultiplyItem.
    recolor(item, display::PlugInKind::grid_multiply, 6, tag,
            {{3, "factor_colors", &factorColors}, {5, "partial_colors", &partialColors}});
}

} // namespace diagrams
