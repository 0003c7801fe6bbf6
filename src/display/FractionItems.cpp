/*
 * Builds number leaf items (whole, fraction, mixed number, extended fraction and cancelled
 * fractions) and recolours them afterwards. Each leaf is four rows: start naming row 1, a head row
 * of the kind and its values in decimal, a colour row keyed kind+"_color", and a tag row. The
 * setters walk an item node by node and rewrite the colour row of the first node that has the
 * given tag, one of the listed kinds, and a colour row of the expected length. Positions marked
 * kept are left as they are.
 */
#include "display/FractionItems.h"

#include "algebra/Checked.h"
#include "display/ItemReader.h"
#include "display/ItemText.h"

#include <optional>
#include <string_view>
#include <vector>

namespace display {

namespace {

DisplayItem numberLeaf(const std::string& kind, const std::vector<std::int64_t>& values,
                       const std::vector<algebra::Color>& colors, const std::string& tag,
                       const std::string& tagKey) {
    // Head row: the kind followed by each value as decimal text, in the order given.
    ItemRow head{kind};
    for (std::int64_t value : values) {
        head.push_back(decimalText(value));
    }
    ItemRow colorRow{kind + "_color"};
    for (algebra::Color color : colors) {
        colorRow.push_back(colorText(color));
    }
    return {{"start", "1"}, std::move(head), std::move(colorRow), {tagKey, tag}};
}

// Every kind but extended_fraction keys its tag row as kind+"_tag".
DisplayItem numberLeaf(const std::string& kind, const std::vector<std::int64_t>& values,
                       const std::vector<algebra::Color>& colors, const std::string& tag) {
    return numberLeaf(kind, values, colors, tag, kind + "_tag");
}

// The sign of a negative denominator moves to the numerator.
std::pair<std::int64_t, std::int64_t> signOnNumerator(std::int64_t numerator, std::int64_t denominator) {
    // 3/-4 becomes -3/4. A denominator of 0 or above is left alone, and checkedNeg stops a term
    // that cannot be negated.
    if (denominator < 0) {
        return {algebra::checkedNeg(numerator), algebra::checkedNeg(denominator)};
    }
    return {numerator, denominator};
}

// How one setter rewrites the colour row of one kind: a new colour per position, or nothing to keep
// the colour that is there.
struct Rewrite {
    std::string_view kind;
    // One entry per colour position of the row, after its key.
    std::vector<std::optional<algebra::Color>> colors;
};

bool rewriteColorRow(ItemRow& row, const Rewrite& rewrite) {
    // The row must be exactly the kind's colour row with one entry per rewrite position. A row of
    // the wrong length is left untouched and reported as not rewritten.
    if (row.size() != rewrite.colors.size() + 1 || row[0] != std::string(rewrite.kind) + "_color") {
        return false;
    }
    for (std::size_t k = 0; k < rewrite.colors.size(); ++k) {
        // With {kept, red, red}, the row ["mixed_number_color", a, b, c] becomes
        // ["mixed_number_color", a, red, red].
        if (rewrite.colors[k]) {
            row[k + 1] = colorText(*rewrite.colors[k]);
        }
    }
    return true;
}

// Nodes are met in row order, stepping over each by the rows it spans, so that no row inside another
// node (a diagram's rows, say) is taken for a head.
void setFirstTagged(DisplayItem& item, const std::string& tag, const std::vector<Rewrite>& rewrites) {
    for (std::size_t i = 0; i < item.size(); i += itemNodeSpan(item, i)) {
        const std::optional<ItemNode> node = readItemNode(item, i);
        // An unreadable node is passed over; the loop still steps by its span.
        if (!node) {
            continue;
        }
        // A node read as the kind a rewrite names has that key on its head row.
        const NodeRows& rows = rowsOf(*node);
        const std::string* kind = rows.head.value(0);
        const Rewrite* rewrite = nullptr;
        // No break: if two rewrites named the same kind, the later one would be used.
        for (const Rewrite& candidate : rewrites) {
            if (kind != nullptr && candidate.kind == *kind) {
                rewrite = &candidate;
            }
        }
        const std::string* nodeTag = rows.tag.value(1);
        // A node that matches kind and tag but whose colour row does not fit is skipped, and the
        // search goes on. When nothing matches, the item is left unchanged.
        if (rewrite != nullptr && nodeTag != nullptr && *nodeTag == tag && rows.colors.row != nullptr &&
            rewriteColorRow(item[rows.colors.index], *rewrite)) {
            return;
        }
    }
}

using C = std::optional<algebra::Color>;
// Marks a colour position the rewrite leaves as it is.
constexpr std::nullopt_t kept = std::nullopt;

} // namespace

DisplayItem wholeItem(std::int64_t n, algebra::Color color, const std::string& tag) {
    return numberLeaf("whole", {n}, {color}, tag);
}

DisplayItem fractionItem(std::int64_t numerator, std::int64_t denominator, algebra::Color numeratorColor,
                         algebra::Color denominatorColor, const std::string& tag) {
    auto [n, d] = signOnNumerator(numerator, denominator);
    return numberLeaf("fraction", {n, d}, {numeratorColor, denominatorColor}, tag);
}

DisplayItem mixedNumberItem(std::int64_t whole, std::int64_t numerator, std::int64_t denominator,
                            algebra::Color wholeColor, algebra::Color numeratorColor,
                            algebra::Color denominatorColor, const std::string& tag) {
    auto [n, d] = signOnNumerator(numerator, denominator);
    return numberLeaf("mixed_number", {whole, n, d}, {wholeColor, numeratorColor, denominatorColor}, tag);
}

DisplayItem numberItem(std::int64_t whole, std::int64_t numerator, std::int64_t denominator,
                       algebra::Color wholeColor, algebra::Color numeratorColor,
                       algebra::Color denominatorColor, const std::string& tag) {
    // (2, 0, 5) and (2, 1, 0) both give the whole item 2 alone. (0, 3, 4) gives the fraction 3/4,
    // and (2, 1, 3) the mixed number. The order of the tests decides: (0, 0, 4) is the whole 0.
    if (denominator == 0 || numerator == 0) {
        return wholeItem(whole, wholeColor, tag);
    }
    if (whole == 0) {
        return fractionItem(numerator, denominator, numeratorColor, denominatorColor, tag);
    }
    return mixedNumberItem(whole, numerator, denominator, wholeColor, numeratorColor, denominatorColor, tag);
}

DisplayItem extendedFractionItem(const std::string& op, std::int64_t a, std::int64_t b, std::int64_t c,
                                 std::int64_t d, algebra::Color numeratorColor,
                                 algebra::Color denominatorColor, const std::string& tag) {
    // Unlike the other leaves, the tag row is keyed by the kind itself. No sign is moved here, and
    // only two colours are stored for four values.
    DisplayItem item = numberLeaf("extended_fraction", {a, b, c, d}, {numeratorColor, denominatorColor}, tag,
                                  "extended_fraction");
    // The operator goes right after the kind, so the head row reads ["extended_fraction", op, a,
    // b, c, d].
    item[1].insert(item[1].begin() + 1, op);
    return item;
}

DisplayItem cancelNumeratorAndDenominatorItem(std::int64_t numerator, std::int64_t denominator,
                                              std::int64_t newNumerator, std::int64_t newDenominator,
                                              algebra::Color numeratorColor, algebra::Color denominatorColor,
                                              algebra::Color newNumeratorColor,
                                              algebra::Color newDenominatorColor,
                                              algebra::Color numeratorStrokeColor,
                                              algebra::Color denominatorStrokeColor, const std::string& tag) {
    // Colour order: numerator, denominator, new numerator, new denominator, then the two stroke
    // colours.
    return numberLeaf("fraction_cancel_numerator_and_denominator",
                      {numerator, denominator, newNumerator, newDenominator},
                      {numeratorColor, denominatorColor, newNumeratorColor, newDenominatorColor,
                       numeratorStrokeColor, denominatorStrokeColor},
                      tag);
}

DisplayItem cancelNumeratorItem(std::int64_t numerator, std::int64_t denominator, std::int64_t newNumerator,
                                algebra::Color numeratorColor, algebra::Color denominatorColor,
                                algebra::Color newNumeratorColor, algebra::Color strokeColor,
                                const std::string& tag) {
    return numberLeaf("fraction_cancel_numerator", {numerator, denominator, newNumerator},
                      {numeratorColor, denominatorColor, newNumeratorColor, strokeColor}, tag);
}

DisplayItem cancelDenominatorItem(std::int64_t numerator, std::int64_t denominator,
                                  std::int64_t newDenominator, algebra::Color numeratorColor,
                                  algebra::Color denominatorColor, algebra::Color newDenominatorColor,
                                  algebra::Color strokeColor, const std::string& tag) {
    return numberLeaf("fraction_cancel_denominator", {numerator, denominator, newDenominator},
                      {numeratorColor, denominatorColor, newDenominatorColor, strokeColor}, tag);
}

void setNumberColor(DisplayItem& item, algebra::Color color, const std::string& tag) {
    // Every colour position of each kind takes the one colour.
    setFirstTagged(item, tag,
                   {{"whole", {C(color)}},
                    {"fraction", {C(color), C(color)}},
                    {"mixed_number", {C(color), C(color), C(color)}}});
}

void setFractionPartColor(DisplayItem& item, algebra::Color color, const std::string& tag) {
    // A mixed number keeps its whole-part colour; a plain fraction changes both of its colours.
    setFirstTagged(item, tag,
                   {{"fraction", {C(color), C(color)}}, {"mixed_number", {kept, C(color), C(color)}}});
}

void setNumeratorDenominatorColors(DisplayItem& item, algebra::Color numeratorColor,
                                   algebra::Color denominatorColor, const std::string& tag) {
    const C a(numeratorColor);
    const C b(denominatorColor);
    // On the cancelling kinds only some positions change: the four-value one recolours just its
    // new numerator and new denominator. With a cancelled numerator, the denominator takes b and
    // the new numerator takes a. With a cancelled denominator, the numerator takes a and the new
    // denominator takes b. The strokes are never changed.
    setFirstTagged(item, tag,
                   {{"fraction", {a, b}},
                    {"mixed_number", {kept, a, b}},
                    {"fraction_cancel_numerator_and_denominator", {kept, kept, a, b, kept, kept}},
                    {"fraction_cancel_numerator", {kept, b, a, kept}},
                    {"fraction_cancel_denominator", {a, kept, b, kept}},
                    {"extended_fraction", {a, b}}});
}

void setMixedNumberColors(DisplayItem& item, algebra::Color wholeColor, algebra::Color numeratorColor,
                          algebra::Color denominatorColor, const std::string& tag) {
    setFirstTagged(item, tag, {{"mixed_number", {C(wholeColor), C(numeratorColor), C(denominatorColor)}}});
}

void setWholePartColor(DisplayItem& item, algebra::Color color, const std::string& tag) {
    // A plain fraction is not listed, so it is never recoloured by this setter.
    setFirstTagged(item, tag, {{"whole", {C(color)}}, {"mixed_number", {C(color), kept, kept}}});
}

void setNumeratorColor(DisplayItem& item, algebra::Color color, const std::string& tag) {
    // Only the first colour position of a fraction, and the second of a mixed number, change.
    setFirstTagged(item, tag, {{"fraction", {C(color), kept}}, {"mixed_number", {kept, C(color), kept}}});
}

void setDenominatorColor(DisplayItem& item, algebra::Color color, const std::string& tag) {
    // Only the last colour position of a fraction or mixed number changes.
    setFirstTagged(item, tag, {{"fraction", {kept, C(color)}}, {"mixed_number", {kept, kept, C(color)}}});
}

} // namespace display
