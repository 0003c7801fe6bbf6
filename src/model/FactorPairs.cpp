/*
 * Supplies the factor-pair tables and candidate checks used when trinomials are factored by trial.
 * factorPairs lists integer pairs whose product is n. factorPairsTable lays them out two per row
 * with colours. candidateCheck writes a bracket pair (px + q)(rx + s), followed either by a
 * verdict that a bracket has a common factor or by the middle-term test ps + qr against b.
 */
#include "model/StepLines.h"
#include "model/TrinomialParts.h"
#include "model/Zavontile_Quadratic_Model.h"

#include "algebra/Checked.h"
#include "algebra/Integers.h"
#include "display/TableItems.h"

namespace model {

using algebra::checkedAbs;
using algebra::checkedAdd;
using algebra::checkedMul;
using algebra::checkedNeg;

namespace {

std::string xTermText(std::int64_t sum) {
    // Worked example: 1 gives "x", −1 gives "-x", 0 gives "0" and 5 gives "5x".
    if (sum == 0)
        return "0";
    if (sum == 1)
        return "x";
    if (sum == -1)
        return "-x";
    return decimalText(sum) + "x";
}

std::string spacedSign(std::int64_t value) {
    // Zero is written with a plus sign.
    return value < 0 ? " − " : " + ";
}

} // namespace

// Pairs each small divisor i with |n| / i (integer division). For n > 0, both numbers are positive
// when positive is set and both negative otherwise. For n < 0, positive is ignored: the first
// number stays positive and the second is negative. Example: n = −6, if smallDivisors yields 1 and
// 2, gives {1, −6} and {2, −3}.
std::vector<std::vector<std::int64_t>> Zavontile_Quadratic_Model::factorPairs(std::int64_t n, bool positive) {
    std::vector<std::vector<std::int64_t>> pairs;
    const std::int64_t magnitude = checkedAbs(n);
    for (const std::int64_t i : smallDivisors(n)) {
        const std::int64_t partner = magnitude / i;
        if (n > 0 && positive) {
            pairs.push_back({i, partner});
        } else if (n > 0) {
            pairs.push_back({-i, -partner});
        } else {
            pairs.push_back({i, -partner});
        }
    }
    return pairs;
}

DisplayItem Zavontile_Quadratic_Model::factorPairsTable(std::int64_t n,
                                                        const FactorPairsTableOptions& options) {
    const auto [reversed, positive, color, hideReversed] = options;
    std::vector<std::int64_t> entries;
    std::vector<Color> colors;
    std::uint64_t rows = 0;
    for (const auto& pair : factorPairs(n, positive)) {
        ++rows;
        // reversed swaps the two columns of every row.
        const std::int64_t first = reversed ? pair[1] : pair[0];
        const std::int64_t second = reversed ? pair[0] : pair[1];
        entries.push_back(first);
        entries.push_back(second);
        // In a reversed table, a row is painted Color::clear when hideReversed is set. It is also
        // painted clear when n is positive and the two numbers are equal, such as {3, 3} for 9.
        const bool hidden = reversed && (hideReversed || (n > 0 && first == second));
        colors.push_back(hidden ? Color::clear : color);
        colors.push_back(hidden ? Color::clear : color);
    }
    // Two columns; entries and colours both run row by row, two per row.
    return display::boxTableItem(rows, 2, entries, colors, "anon");
}

StepItems Zavontile_Quadratic_Model::candidateCheck(const Candidate& candidate,
                                                    std::pair<Color, Color> colors) {
    // The candidate is read as b and the brackets (px + q)(rx + s).
    const auto [b, p, q, r, s] = candidate;
    const auto [xColor, constantColor] = colors;
    // The middle coefficient the brackets would give is p·s + q·r. The checked arithmetic throws
    // on overflow.
    const std::int64_t sum = checkedAdd(checkedMul(p, s), checkedMul(q, r));
    // Each sign is set apart, followed by the absolute value. For example, p = 2, q = −3 is shown
    // as (2x − 3).
    DisplayItem brackets = joinedLine(messageItem(p == 1 ? "(x" : "(" + decimalText(p) + "x", xColor),
                                      messageItem(spacedSign(q), constantColor),
                                      messageItem(decimalText(checkedAbs(q)) + ")", constantColor),
                                      messageItem(r == 1 ? "(x" : "(" + decimalText(r) + "x", xColor),
                                      messageItem(spacedSign(s), constantColor),
                                      messageItem(decimalText(checkedAbs(s)) + ")", constantColor));
    const bool firstFactorizes = algebra::gcd(p, q) != 1;
    const bool secondFactorizes = algebra::gcd(r, s) != 1;
    // A bracket whose two numbers share a factor other than 1 is rejected before the sum is
    // tested.
    if (firstFactorizes || secondFactorizes) {
        const char* verdict = firstFactorizes && secondFactorizes ? "🚫 both factors factorize"
                              : firstFactorizes                   ? "🚫 first factor factorizes"
                                                                  : "🚫 second factor factorizes";
        return stepLines(std::move(brackets), messageItem(verdict));
    }
    // The test line writes the cross products and their sum, marked with a smile only when the sum
    // equals b. Worked example: b = 7 and (2x + 1)(x + 3) give 2x(3) + 1(x) = 7x, a match.
    DisplayItem test = joinedLine(
        messageItem(sum == b ? "😀 " : "🚫 "), messageItem(p == 1 ? "x" : decimalText(p) + "x", xColor),
        messageItem("(" + decimalText(s) + ")", constantColor), messageItem(spacedSign(q), constantColor),
        messageItem(decimalText(checkedAbs(q)), constantColor),
        messageItem(r == 1 ? "(x)" : "(" + decimalText(r) + "x)", xColor),
        messageItem(" = " + xTermText(sum)));
    return stepLines(std::move(brackets), std::move(test));
}

} // namespace model
