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
    if (sum == 0)
        return "0";
    if (sum == 1)
        return "x";
    if (sum == -1)
        return "-x";
    return decimal(sum) + "x";
}

std::string spacedSign(std::int64_t value) {
    return value < 0 ? " − " : " + ";
}

} // namespace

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

DisplayItem Zavontile_Quadratic_Model::factorPairsTable(std::int64_t n, bool reversed, bool positive,
                                                        Color color, bool hideReversed) {
    std::vector<std::int64_t> entries;
    std::vector<Color> colors;
    std::uint64_t rows = 0;
    for (const auto& pair : factorPairs(n, positive)) {
        ++rows;
        const std::int64_t first = reversed ? pair[1] : pair[0];
        const std::int64_t second = reversed ? pair[0] : pair[1];
        entries.push_back(first);
        entries.push_back(second);
        const bool hidden = reversed && (hideReversed || (n > 0 && first == second));
        colors.push_back(hidden ? Color::clear : color);
        colors.push_back(hidden ? Color::clear : color);
    }
    return display::boxTableItem(rows, 2, entries, colors, "anon");
}

StepItems Zavontile_Quadratic_Model::candidateCheck(std::int64_t b, std::int64_t p, std::int64_t q,
                                                    std::int64_t r, std::int64_t s,
                                                    std::pair<Color, Color> colors) {
    const auto [xColor, constantColor] = colors;
    const std::int64_t sum = checkedAdd(checkedMul(p, s), checkedMul(q, r));
    DisplayItem candidate = joinedLine(
        messageLine(p == 1 ? "(x" : "(" + decimal(p) + "x", xColor),
        messageLine(spacedSign(q), constantColor), messageLine(decimal(checkedAbs(q)) + ")", constantColor),
        messageLine(r == 1 ? "(x" : "(" + decimal(r) + "x", xColor),
        messageLine(spacedSign(s), constantColor), messageLine(decimal(checkedAbs(s)) + ")", constantColor));
    const bool firstFactorizes = algebra::gcd(p, q) != 1;
    const bool secondFactorizes = algebra::gcd(r, s) != 1;
    if (firstFactorizes || secondFactorizes) {
        const char* verdict = firstFactorizes && secondFactorizes ? "🚫 both factors factorize"
                              : firstFactorizes                   ? "🚫 first factor factorizes"
                                                                  : "🚫 second factor factorizes";
        return stepLines(std::move(candidate), messageLine(verdict));
    }
    DisplayItem test = joinedLine(
        messageLine(sum == b ? "😀 " : "🚫 "), messageLine(p == 1 ? "x" : decimal(p) + "x", xColor),
        messageLine("(" + decimal(s) + ")", constantColor), messageLine(spacedSign(q), constantColor),
        messageLine(decimal(checkedAbs(q)), constantColor),
        messageLine(r == 1 ? "(x)" : "(" + decimal(r) + "x)", xColor), messageLine(" = " + xTermText(sum)));
    return stepLines(std::move(candidate), std::move(test));
}

} // namespace model
