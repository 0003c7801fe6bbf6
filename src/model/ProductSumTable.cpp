/*
 * Builds the factor-pair table that a tabulation step shows, with advice beside it.
 * productSumTable takes the smaller divisors of |a·c| from smallDivisors and signs each pair from
 * the signs of b and c. It paints red the row whose smaller divisor equals |m|, then passes the
 * row count and that row to tabulationAdvice. The advice is joined to the table with "=".
 */
#include "model/StepLines.h"
#include "model/TrinomialParts.h"
#include "model/Zavontile_Quadratic_Model.h"

#include "algebra/Checked.h"
#include "display/TableItems.h"

namespace model {

using algebra::checkedAbs;
using algebra::checkedMul;

DisplayItem Zavontile_Quadratic_Model::tabulationAdvice(std::int64_t entries, std::int64_t matchRow,
                                                        Color color) const {
    const char skip[] = "skip early calculations\nwhen you think target\nsum is a later entry";
    const char stop[] = "stop the tabulation\nwhen sum achieved";
    const DisplayItem noComment = messageItem("no comment", Color::clear);
    // A single row needs no advice. With no divisors (a·c = 0), entries and matchRow are both 0,
    // so the next test returns the empty comment.
    if (entries == 1)
        return noComment;
    if (matchRow == entries)
        return entries > 2 ? messageItem(skip, color) : noComment;
    // Example: 4 rows with the match in row 3 gives both texts joined by a spacer line. A matchRow
    // of 0 means no row matched, and it ends at the stop advice.
    if (entries > 3 && matchRow > 2)
        return messageItem(std::string(skip) + "\n       \n" + stop, color);
    return messageItem(stop, color);
}

DisplayItem Zavontile_Quadratic_Model::productSumTable(std::int64_t a, std::int64_t b, std::int64_t c,
                                                       std::int64_t m) const {
    const std::int64_t product = checkedAbs(checkedMul(a, c));
    // The second column has the sign of b; with opposite signs the first column takes the other sign.
    const std::int64_t secondSign = b < 0 ? -1 : 1;
    const std::int64_t firstSign = c < 0 ? -secondSign : secondSign;
    const std::int64_t target = checkedAbs(m);
    std::vector<std::int64_t> entries;
    std::vector<Color> colors;
    std::int64_t rows = 0;
    std::int64_t match = 0;
    // Example: a = 1, b = −5, c = −6 gives product 6, second sign −1, first sign +1 and divisors
    // 1, 2, so the rows are (1, −6) and (2, −3).
    for (const std::int64_t i : smallDivisors(product)) {
        ++rows;
        entries.push_back(firstSign * i);
        entries.push_back(secondSign * (product / i));
        const Color color = i == target ? Color::red : Color::black;
        if (i == target)
            match = rows;
        colors.push_back(color);
        colors.push_back(color);
    }
    const DisplayItem table =
        display::boxTableItem(static_cast<std::uint64_t>(rows), 2, entries, colors, "anon");
    return joinItems("=", table, tabulationAdvice(rows, match), Color::clear);
}

} // namespace model
