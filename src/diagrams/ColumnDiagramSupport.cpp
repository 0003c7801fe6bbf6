/*
 * Holds the checks, measures and readers that the written-column diagrams share: counts and font
 * sizes are vetted, place-value labels are built and drawn turned above their columns, and black
 * rules are drawn on the current context. columnFonts measures the three diagram fonts once, with
 * one attribute set whose font is swapped between measurements. readCodedCells and
 * parseDecimalNumber turn node text into values and return nothing at the first malformed entry,
 * so callers either get a complete result or none.
 */
#include "diagrams/ColumnDiagramSupport.h"

#include "algebra/TextFunctions.h"
#include "diagrams/DiagramConventions.h"
#include "display/drawing/TextFitting.h"
#include "platform/graphics/CurrentContext.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace diagrams {

bool isPlaceColumnCount(std::int64_t count) {
    return count >= 1 && count <= kMaximumPlaceColumns;
}

bool isRowCount(std::int64_t count) {
    return count >= 0 && count <= kMaximumRowCount;
}

bool isUsableDiagramSize(double size) {
    return std::isfinite(size) && size > 0;
}

std::string placeValueLabel(std::int64_t exponent) {
    // A negative exponent is treated as 0, giving the label of 10^0.
    return algebra::powerOfTenText(exponent < 0 ? 0 : exponent);
}

void drawPlaceValueLabels(const PlaceValueLabels& labels, const platform::TextAttributes& attributes) {
    for (std::int64_t k = 0; k < labels.columns; ++k) {
        // Each label starts half a label digit left of its column's middle. For example, with
        // firstColumn 100, pitch and digitWidth 10 and labelDigitWidth 5, label k = 2 starts at
        // 100 − 2.5 + 5 + 20 = 122.5.
        const double left = labels.firstColumn - labels.labelDigitWidth / 2 + labels.digitWidth / 2 +
                            static_cast<double>(k) * labels.pitch;
        // Columns run highest place first, so with 3 columns k = 0 gets 10^2 and k = 2 gets 10^0.
        drawRotated(placeValueLabel(labels.columns - 1 - k), left, labels.bottom - 5, labels.angle,
                    attributes);
    }
}

void drawRule(platform::Point from, platform::Point to) {
    display::drawLine(platform::currentContext(), platform::Color::blackColor(), from, to,
                      display::gridLineWidth());
}

ColumnFonts columnFonts(double size, std::int64_t columns) {
    ColumnFonts fonts;
    fonts.spacing = spacingUnit(size);
    fonts.main = diagramFont(size, 1.0);
    fonts.small = diagramFont(size, 0.7);
    fonts.label = diagramFont(size, 0.5);
    fonts.lineHeight = fonts.main.lineHeight();
    // digitWidth is measured in the main font, then the same attributes get the small and label
    // fonts in turn.
    platform::TextAttributes text = diagramAttributes(size, 1.0);
    fonts.digitWidth = textWidth("0", text);
    text.font = fonts.small;
    fonts.smallDigitHeight = textSize("0", text).height;
    text.font = fonts.label;
    fonts.labelDigitWidth = textWidth("0", text);
    // The label over the highest column is the longest one, and it is turned, so its larger side
    // decides how much room the labels take.
    const platform::Size labelSize = textSize(placeValueLabel(columns - 1), text);
    fonts.labelsHeight = std::max(labelSize.width, labelSize.height) + 5;
    return fonts;
}

platform::Color codeBackground(std::string_view letter) {
    if (letter == "G") {
        return platform::Color::grayColor();
    }
    if (letter == "R") {
        return platform::Color::lightGrayColor();
    }
    return platform::Color::clearColor();
}

std::optional<CodedCells> readCodedCells(const std::vector<std::vector<std::string>>& tableau,
                                         const std::vector<std::vector<std::string>>& attributes,
                                         std::size_t codeLength) {
    // Extra rows of codes beyond the tableau are ignored.
    if (attributes.size() < tableau.size()) {
        return std::nullopt;
    }
    CodedCells cells;
    cells.reserve(tableau.size());
    for (std::size_t i = 0; i < tableau.size(); ++i) {
        if (attributes[i].size() < tableau[i].size()) {
            return std::nullopt;
        }
        std::vector<CodedCell>& row = cells.emplace_back();
        for (std::size_t j = 0; j < tableau[i].size(); ++j) {
            const std::vector<std::string> code = algebra::characterTexts(attributes[i][j]);
            // The code is split into character texts. Any cell rejects the tableau when codeLength
            // is below 2, while a tableau with no cells still yields an empty result.
            if (code.size() < codeLength || codeLength < 2) {
                return std::nullopt;
            }
            const std::string& text = tableau[i][j];
            // With codeLength 3, the code "YYR" gives a shown, struck cell on light gray. With
            // codeLength 2, "YYR" reads its background from "Y" and so is clear.
            row.push_back({text, code[0] == "Y" && text != "Z", codeLength >= 3 && code[1] == "Y",
                           codeBackground(code[codeLength - 1])});
        }
    }
    return cells;
}

std::optional<double> parseDecimalNumber(std::string_view text) {
    std::string_view body = text;
    bool negative = false;
    // The sign is removed here and applied at the end, so from_chars only ever parses unsigned
    // digits and points.
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    int digits = 0;
    int points = 0;
    // This scan rejects exponents, blanks and words such as "inf" before from_chars sees the text.
    for (char c : body) {
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.') {
            ++points;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || points > 1) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    // Text that is not fully consumed, or digits too many to fit in a double (for which from_chars
    // reports an error), give nothing.
    if (error != std::errc{} || end != body.data() + body.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

} // namespace diagrams
