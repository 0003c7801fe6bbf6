#pragma once

// What the tests of the written-column diagrams add to the plug-in tests' fixture: readers of what
// was drawn (upright texts, rules, rotated labels), a reader that puts a drawn number back together
// from its digits, and writers of long divisions, partial-quotient divisions and counts.
//
// The fixed-metrics font at size s: line height 1.25·s, digits, "+", "-" and most ASCII 0.5·s wide,
// a space 0.25·s, a capital 0.625·s, any non-ASCII character ("−") 1·s. At size 30: the main font
// (30) has digits 15 wide and lines 37.5 tall, the small font (21) digits 10.5 and lines 26.25, the
// label font (15) digits 7.5 and lines 18.75; the spacing unit is 10.

#include "PlugInTestSupport.h"

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace diagrams::testing {

inline constexpr double tolerance = 1e-9;

// A straight rule as drawn: its two ends and its width, black.
struct Rule {
    platform::Point from;
    platform::Point to;
    double width = 0;
};

class ColumnDiagramTest : public PlugInTest {
protected:
    // Runs a drawer called directly with the recording context current.
    template <typename Draw> void drawn(Draw&& draw) {
        platform::ScopedCurrentContext current(recording);
        draw();
    }

    // Texts drawn upright (not the rotated labels).
    std::vector<platform::RecordedText> uprightTexts() const {
        std::vector<platform::RecordedText> upright;
        for (const platform::RecordedText& text : recording.texts()) {
            if (text.transform.isIdentity()) {
                upright.push_back(text);
            }
        }
        return upright;
    }

    // Rotated labels: text, anchor and angle, in drawing order.
    struct Label {
        std::string text;
        platform::Point anchor;
        double angle = 0;
    };
    std::vector<Label> labels() const {
        std::vector<Label> found;
        for (const platform::RecordedText& text : recording.texts()) {
            if (!text.transform.isIdentity()) {
                found.push_back({text.text, text.transform.apply({0, 0}),
                                 std::atan2(text.transform.b, text.transform.a)});
            }
        }
        return found;
    }

    std::vector<Rule> rules() const {
        std::vector<Rule> found;
        for (const platform::RecordedPath& path : recording.paths()) {
            const std::vector<platform::Point> points = path.path.points();
            EXPECT_EQ(points.size(), 2u);
            EXPECT_EQ(path.strokeColor, platform::Color::blackColor());
            found.push_back({points.front(), points.back(), path.lineWidth});
        }
        return found;
    }

    // The text drawn at a point, if any (a copy: callers often pass a temporary list).
    static std::optional<platform::RecordedText> textAt(const std::vector<platform::RecordedText>& drawn,
                                                        double x, double y) {
        for (const platform::RecordedText& text : drawn) {
            if (std::abs(text.point.x - x) < 1e-6 && std::abs(text.point.y - y) < 1e-6) {
                return text;
            }
        }
        return std::nullopt;
    }

    // The upright text drawn at a point; an empty text and a test failure when there is none.
    platform::RecordedText drawnAt(double x, double y) const {
        const std::optional<platform::RecordedText> text = textAt(uprightTexts(), x, y);
        if (!text.has_value()) {
            ADD_FAILURE() << "nothing drawn at " << x << ", " << y << "\n" << recording.dump();
            return {};
        }
        return *text;
    }
};

inline void expectRule(const Rule& rule, double x1, double y1, double x2, double y2, double width) {
    expectPoint(rule.from, x1, y1);
    expectPoint(rule.to, x2, y2);
    EXPECT_DOUBLE_EQ(rule.width, width);
}

// The digits drawn on the line whose top is y, read left to right: each digit text placed at a
// column found from its left edge (x − left) / pitch, joined into one number text. Texts that show
// nothing (clear foreground) are skipped.
inline std::string numberOnLine(const std::vector<platform::RecordedText>& drawn, double y, double left,
                                double pitch) {
    std::map<long, std::string> columns;
    for (const platform::RecordedText& text : drawn) {
        if (std::abs(text.point.y - y) > 1e-6 || text.foreground.isClear() || text.text.empty()) {
            continue;
        }
        const bool digits = text.text.find_first_not_of("0123456789") == std::string::npos;
        if (!digits) {
            continue;
        }
        const long column = std::lround((text.point.x - left) / pitch);
        columns[column] += text.text;
    }
    std::string number;
    for (const auto& [column, digits] : columns) {
        number += digits;
    }
    return number;
}

// Writers of whole diagrams the way a step producer would fill them in, for the sweeps and the
// pictures.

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

} // namespace diagrams::testing
