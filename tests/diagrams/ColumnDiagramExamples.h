#pragma once

// Whole column diagrams filled in the way a step producer would: long divisions, divisions by partial
// quotients and counts written from their numbers, and the items of the pictures and the benchmark.
// Free of the test framework.

#include "DiagramExamples.h"
#include "diagrams/PlugInItems.h"
#include "display/Items.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace diagrams::testing {

// A long division as a producer writes it: the quotient row, the divisor and dividend row, the
// product and difference rows of every step (the next digit brought down beside the difference),
// one "N" code per character, and one rule under each product.
struct LongDivision {
    Texts tableau;
    Texts background;
    Texts lines;
    std::int64_t steps = 0;
    std::int64_t quotient = 0;
    std::int64_t remainder = 0;
};

inline std::string blanks(std::size_t count) {
    return std::string(count, 'B');
}

// Needs dividend ≥ divisor > 0.
inline LongDivision writeLongDivision(std::int64_t dividend, std::int64_t divisor) {
    const std::string digits = std::to_string(dividend);
    const std::string divisorText = std::to_string(divisor);
    const std::size_t c = divisorText.size();
    LongDivision division;
    std::string quotientRow = blanks(c);
    Texts work;
    std::int64_t current = 0;
    bool started = false;
    for (std::size_t p = 0; p < digits.size(); ++p) {
        current = current * 10 + (digits[p] - '0');
        if (!started && current < divisor) {
            quotientRow += "B";
            continue;
        }
        started = true;
        const std::int64_t q = current / divisor;
        quotientRow += static_cast<char>('0' + q);
        const std::string product = std::to_string(q * divisor);
        work.push_back(blanks(c + p + 1 - product.size()) + product);
        // The rule spans the product's columns, counted from the dividend's left edge.
        const auto r = static_cast<double>(division.steps);
        const double u = static_cast<double>(p + 1 - product.size());
        for (double v : {u, 2 * r + 3, static_cast<double>(p + 1), 2 * r + 3}) {
            division.lines.push_back(std::to_string(v));
        }
        current -= q * divisor;
        std::string difference = std::to_string(current);
        std::size_t end = p + 1;
        if (p + 1 < digits.size()) {
            difference = std::to_string(current * 10 + (digits[p + 1] - '0'));
            end = p + 2;
        }
        work.push_back(blanks(c + end - difference.size()) + difference);
        ++division.steps;
    }
    division.tableau = {quotientRow, divisorText + digits};
    division.tableau.insert(division.tableau.end(), work.begin(), work.end());
    for (const std::string& row : division.tableau) {
        division.background.push_back(std::string(row.size(), 'N'));
    }
    division.quotient = dividend / divisor;
    division.remainder = dividend % divisor;
    return division;
}

// A division by partial quotients: at each step the largest multiple of the divisor by a digit times
// a power of ten that still fits is taken away.
struct PartialDivision {
    Texts tableau{""};
    Texts partials;
    Texts globals;
};

inline PartialDivision writePartialDivision(std::int64_t dividend, std::int64_t divisor) {
    PartialDivision division;
    std::int64_t rest = dividend;
    std::int64_t quotient = 0;
    while (rest >= divisor) {
        std::int64_t place = 1;
        while (divisor * place * 10 <= rest) {
            place *= 10;
        }
        const std::int64_t partial = rest / (divisor * place) * place;
        rest -= partial * divisor;
        quotient += partial;
        division.tableau.push_back(std::to_string(partial * divisor));
        division.tableau.push_back(std::to_string(rest));
        division.partials.push_back(std::to_string(partial));
    }
    division.globals = {std::to_string(dividend), std::to_string(divisor), std::to_string(quotient),
                        std::to_string(rest)};
    return division;
}

// Counting from `start` by the place-value parts of |target − start|, largest first: the steps'
// numbers, the count-ups (the jumps) and their total.
struct Count {
    Texts tableau;
    Texts countUps;
    Texts globals;
    std::int64_t steps = 0;
};

inline Count writeCount(std::int64_t start, std::int64_t target, std::int64_t columns) {
    const bool down = target < start;
    Count count;
    std::int64_t at = start;
    for (const std::int64_t part : placeParts(down ? start - target : target - start)) {
        if (part == 0) {
            break;
        }
        const std::int64_t next = down ? at - part : at + part;
        for (const std::int64_t v : {at, part, next}) {
            count.tableau.push_back(std::to_string(v));
        }
        count.countUps.push_back(std::to_string(part));
        at = next;
        ++count.steps;
    }
    const std::int64_t total = down ? start - target : target - start;
    const auto digits = static_cast<std::int64_t>(std::to_string(total).size());
    count.globals = {down ? "COUNT DOWN" : "COUNT UP", std::to_string(columns), std::to_string(digits),
                     std::to_string(total)};
    return count;
}

// 456 + 378 = 834, the tens column on gray.
inline display::DisplayItem additionItem() {
    return addColumnItem("add", "+", 3, {{"4", "5", "6"}, {"3", "7", "8"}, {"8", "3", "4"}},
                         {{"YN", "YG", "YN"}, {"YN", "YG", "YN"}, {"YN", "YG", "YN"}});
}

// 503 − 278 = 225 with regrouping: the hundreds and tens struck through, the new digits small above.
inline display::DisplayItem subtractionItem() {
    return tableauOpItem(
        "subtract", "−", {{"4", "9", "13"}, {"5", "0", "3"}, {"2", "7", "8"}, {"2", "2", "5"}},
        {{"YNR", "YNR", "YNR"}, {"YYN", "YYN", "YYN"}, {"YNN", "YNN", "YNN"}, {"YNN", "YNN", "YNG"}},
        {"4", "3", "1", "false"}, {"4", "false"});
}

// 47 × 36 = 282 + 1410 = 1692 in the long form, with the carries of 6 × 47 in the small row.
inline display::DisplayItem multiplicationItem() {
    const TextGrid tableau = {{"Z", "Z", "4", "Z"}, {"Z", "Z", "4", "7"}, {"Z", "Z", "3", "6"},
                              {"Z", "2", "8", "2"}, {"1", "4", "1", "0"}, {"1", "6", "9", "2"}};
    TextGrid codes(tableau.size(), Texts(4, "YNN"));
    codes[5] = {"YNG", "YNG", "YNG", "YNG"};
    return tableauOpItem("multiply", "×", tableau, codes, {"6", "4", "1", "false"}, {"6", "true"});
}

// 940 ÷ 7 as it stands in a phase after `done` steps: the quotient digits found, the rows of those
// steps, and in "MULTIPLY" and "SUBTRACT" the product of the step under way on light gray.
inline display::DisplayItem longDivisionItem(const std::string& phase, std::size_t done) {
    const LongDivision full = writeLongDivision(940, 7);
    const bool working = phase == "MULTIPLY" || phase == "SUBTRACT";
    const std::size_t digits = done + (working ? 1 : 0);
    Texts tableau = {full.tableau[0].substr(0, 1 + digits), full.tableau[1]};
    Texts background = {std::string(tableau[0].size(), 'N'), "NNNN"};
    for (std::size_t row = 2; row < 2 + 2 * done + (working ? 1 : 0); ++row) {
        tableau.push_back(full.tableau[row]);
        background.push_back(std::string(full.tableau[row].size(), row == 2 + 2 * done ? 'L' : 'N'));
    }
    if (working) {
        background[0].back() = 'D'; // the quotient digit being multiplied
    }
    const std::size_t rules = done + (phase == "SUBTRACT" ? 1 : 0);
    const Texts lines(full.lines.begin(), full.lines.begin() + static_cast<std::ptrdiff_t>(4 * rules));
    return divideOpItem("divide", "", tableau, background, lines, {"940", "7", "134", "2"},
                        {phase, std::to_string(done)});
}

// 940 ÷ 7 by partial quotients in a phase, with `steps` steps written.
inline display::DisplayItem partialDivisionItem(const std::string& phase, std::size_t steps) {
    const PartialDivision full = writePartialDivision(940, 7);
    const Texts tableau(full.tableau.begin(),
                        full.tableau.begin() + static_cast<std::ptrdiff_t>(2 * steps + 1));
    const Texts partials(full.partials.begin(), full.partials.begin() + static_cast<std::ptrdiff_t>(steps));
    return dividePartialOpItem("partial", "", tableau, full.globals, {phase, std::to_string(steps)},
                               partials);
}

inline display::DisplayItem countItem(std::int64_t start, std::int64_t target, const std::string& phase) {
    const Count count = writeCount(start, target, 3);
    TextGrid steps;
    for (std::size_t k = 0; k + 2 < count.tableau.size(); k += 3) {
        steps.push_back({count.tableau[k], count.tableau[k + 1], count.tableau[k + 2]});
    }
    return countOpItem("count", "", steps, count.globals, {phase, std::to_string(count.steps)},
                       count.countUps);
}

} // namespace diagrams::testing
