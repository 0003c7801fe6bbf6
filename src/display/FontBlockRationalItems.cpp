/*
 * Wraps existing items in font or block nodes and builds rational leaf items. Row 0 is ["start",
 * head] and names the head row. The wrappers copy the child's rows 1 onward to the same indexes,
 * then append their own rows starting at index child.size(), which is therefore the new head. A
 * rational is a four-row leaf whose head is row 1.
 */
#include "display/FontBlockRationalItems.h"

#include "algebra/Checked.h"
#include "algebra/Integers.h"
#include "display/ItemReader.h"
#include "display/ItemText.h"

namespace display {

namespace {

DisplayItem wellFormedOrEmpty(const DisplayItem& item) {
    // A child without a readable head is replaced by an empty message, so the wrappers always have
    // a head to point at.
    return itemHead(item) ? item : messageItem("");
}

} // namespace

DisplayItem fontItem(algebra::Font font, const DisplayItem& item, const std::string& tag) {
    const DisplayItem child = wellFormedOrEmpty(item);
    const std::size_t head = *itemHead(child);
    DisplayItem result;
    result.reserve(child.size() + 3);
    // A child of 4 rows gives start "4": rows 1–3 are copied, and font, font_locator and font_tag
    // land at rows 4, 5 and 6.
    result.push_back({"start", decimalText(static_cast<std::int64_t>(child.size()))});
    result.insert(result.end(), child.begin() + 1, child.end());
    result.push_back({"font", std::string(algebra::rawValue(font))});
    result.push_back({"font_locator", decimalText(static_cast<std::int64_t>(head))});
    result.push_back({"font_tag", tag});
    return result;
}

DisplayItem blockItem(const DisplayItem& item) {
    const DisplayItem child = wellFormedOrEmpty(item);
    DisplayItem result;
    result.reserve(child.size() + 1);
    result.push_back({"start", decimalText(static_cast<std::int64_t>(child.size()))});
    result.insert(result.end(), child.begin() + 1, child.end());
    // Points at the child's head by copying the child's own start value.
    result.push_back({"block", child[0][1]});
    return result;
}

DisplayItem rationalItem(std::int64_t numerator, std::int64_t denominator, algebra::Color c1,
                         algebra::Color c2, algebra::Color c3, algebra::Color c4, const std::string& tag) {
    // 3/-4 becomes -3/4 and 3/0 becomes -3/0, written "0" below; checkedNeg throws where a term
    // cannot be negated.
    if (denominator <= 0) {
        numerator = algebra::checkedNeg(numerator);
        denominator = algebra::checkedNeg(denominator);
    }
    return {{"start", "1"},
            {"rational", decimalText(numerator), decimalText(denominator)},
            {"rational_color", colorText(c1), colorText(c2), colorText(c3), colorText(c4)},
            {"rational_tag", tag}};
}

DisplayItem rationalValueItem(std::int64_t numerator, std::int64_t denominator, bool reduce) {
    // Zero is handled first because the remainder below divides by the denominator.
    if (denominator == 0) {
        return signedRationalItem(numerator, denominator);
    }
    // Taken before the remainder and quotient so that the most negative numerator over -1 reaches
    // checkedNeg instead.
    if (denominator == -1) {
        return integerItem(algebra::checkedNeg(numerator));
    }
    if (numerator % denominator == 0) {
        return integerItem(numerator / denominator);
    }
    if (reduce) {
        // 6/4 becomes 3/2 here; both terms are divided by the same gcd, so the ratio is unchanged.
        const std::int64_t g = algebra::gcd(numerator, denominator);
        return signedRationalItem(numerator / g, denominator / g);
    }
    return signedRationalItem(numerator, denominator);
}

std::array<algebra::Color, 4> defaultRationalColors() {
    return {algebra::Color::black, algebra::Color::black, algebra::Color::black, algebra::Color::black};
}

} // namespace display
