#pragma once

// The worked examples of the guides, taken from the application's own steps.
//
// A source names an example with "example: <method>: <polynomial>" (for instance
// "example: grid or box: 6x² − 5x − 6"); from there to the next example or chapter, the texts of the
// blocks may name values of that example in braces: "{m}", "{box}", "{answer}". The values are read
// from the steps the factorisation model writes for the polynomial and the method, the very steps the
// application shows, so that a guide's example cannot say other than the application does.
//
// The values, written the way the guides write algebra (minus U+2212, "²"):
//   every example     problem, answer (the first line after "=" of the answer step), answer2 (the
//                     second, when the answer step has two forms); line k and alt line k: line k of
//                     the first and of the alternative working step, without "= " (k from 1)
//   product and sum   m, n, ac, b and product "m · n = ac", sum "m + n = b" (a negative number in
//                     brackets, "(−1) · (−6) = 6"); pairs: the rows of the table of factor pairs, each "i ·
//                     j", set apart by wide gaps
//   grid or box       the box of "read off the factors": box (cells; row factors; column factors, as
//                     a "box:" block reads them) and cells (the four corners), each cell as the box
//                     draws it (with its sign); mx, nx (the corners top right and bottom left), row 1,
//                     row 2, column 1, column 2, without a leading "+"; corner sum "(+4x) + (−9x) = −5x"
//   group             split, grouped, factored: the second, third and fourth lines of "factor out
//                     common factor"
//   guess and check   tries (their count); candidate k, check k (the sum of the outer and inner
//                     products as the application writes it, or its reason for rejecting), sum k and
//                     verdict k ("rejected" or "accepted"), k from 1 in the order tried; swapped k is
//                     "yes" when candidate k comes from swapping both signs of the one before
#include "GuideSource.h"

#include "algebra/Monomial.h"
#include "algebra/Polynomial_XL.h"
#include "algebra/Rational.h"
#include "display/ItemFlatten.h"
#include "display/Items.h"
#include "model/Zavontile_Quadratic_Model.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace guides {

struct Example {
    std::string method;
    std::string problem;
};

// "grid or box: 6x² − 5x − 6" as a method and a polynomial; absent without a colon.
inline std::optional<Example> parseExample(const std::string& text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos) {
        return std::nullopt;
    }
    return Example{trim(text.substr(0, colon)), trim(text.substr(colon + 1))};
}

// The terms of a polynomial written the way the guides write it ("6x² − 5x − 6", "−9 + 4x²",
// "x² − 25"), as (coefficient, exponent) in the order written; absent when the text is not such a
// polynomial.
inline std::optional<std::vector<std::pair<std::int64_t, std::uint64_t>>>
parsePolynomial(std::string_view text) {
    static constexpr std::string_view minus = "\u2212";
    static constexpr std::string_view squared = "\u00B2";
    std::vector<std::pair<std::int64_t, std::uint64_t>> terms;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && text[i] == ' ') {
            ++i;
        }
    };
    while (true) {
        skipBlanks();
        if (i == text.size()) {
            break;
        }
        std::int64_t sign = 1;
        if (text.substr(i, minus.size()) == minus) {
            sign = -1;
            i += minus.size();
        } else if (text[i] == '-' || text[i] == '+') {
            sign = text[i] == '-' ? -1 : 1;
            ++i;
        } else if (!terms.empty()) {
            return std::nullopt; // two terms with no sign between them
        }
        skipBlanks();
        std::int64_t coefficient = 0;
        bool digits = false;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && coefficient < 1000000) {
            coefficient = coefficient * 10 + (text[i] - '0');
            digits = true;
            ++i;
        }
        std::uint64_t exponent = 0;
        if (i < text.size() && text[i] == 'x') {
            ++i;
            exponent = 1;
            if (text.substr(i, squared.size()) == squared) {
                i += squared.size();
                exponent = 2;
            }
        } else if (!digits) {
            return std::nullopt;
        }
        terms.emplace_back(sign * (digits ? coefficient : 1), exponent);
    }
    if (terms.empty()) {
        return std::nullopt;
    }
    return terms;
}

// The application's solution of an example: the model handed the polynomial and the method exactly as
// a method screen hands them.
inline std::optional<display::StepData> solveExample(const Example& example) {
    const auto terms = parsePolynomial(example.problem);
    if (!terms) {
        return std::nullopt;
    }
    std::vector<algebra::Term_XL> group;
    for (const auto& [coefficient, exponent] : *terms) {
        group.emplace_back(algebra::Monomial(algebra::Rational(coefficient, 1), exponent, 'x'),
                           std::vector<algebra::Factor>{});
    }
    model::Zavontile_Quadratic_Model model;
    model.polynomial = algebra::Polynomial_XL({group});
    model.method = example.method;
    return model.detailedSolution();
}

// A line of the steps as a guide writes it: the colour marks of the flattened text dropped, the
// hyphen-minus of the application's numbers written as a minus sign, "^2" as "²".
inline std::string guideText(std::string_view flattened) {
    std::string out;
    for (std::size_t i = 0; i < flattened.size(); ++i) {
        const char c = flattened[i];
        if (c == '{') {
            const auto colon = flattened.find(':', i);
            if (colon != std::string_view::npos) {
                i = colon;
                continue;
            }
        }
        if (c == '}') {
            continue;
        }
        if (c == '-') {
            out += "\u2212";
        } else if (c == '^' && i + 1 < flattened.size() && flattened[i + 1] == '2') {
            out += "\u00B2";
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// The steps flattened and written as a guide writes them: one title and the lines of each step.
struct ExampleStep {
    std::string title;
    std::vector<std::string> lines;
};

inline std::vector<ExampleStep> exampleSteps(const display::StepData& data) {
    std::vector<ExampleStep> steps;
    for (std::size_t i = 0; i < data.detailSteps.size(); ++i) {
        ExampleStep step;
        step.title = i < data.detailComments.size() && !data.detailComments[i].empty()
                         ? data.detailComments[i].front()
                         : "";
        for (const std::string& line : display::flattenStep(data.detailSteps[i])) {
            step.lines.push_back(guideText(line));
        }
        steps.push_back(step);
    }
    return steps;
}

namespace detail {

inline bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

inline std::string withoutEquals(const std::string& line) {
    return startsWith(line, "= ") ? line.substr(2) : line;
}

inline std::string withoutPlus(const std::string& text) {
    return startsWith(text, "+") ? text.substr(1) : text;
}

inline std::string bracketedIfNegative(const std::string& number) {
    return startsWith(number, "\u2212") ? "(" + number + ")" : number;
}

// The entries of "box_grid[a, b, c; d, e, f; g, h, i]" or "box_table R×C[a, b; c, d]", in order.
inline std::vector<std::string> listEntries(const std::string& line) {
    std::vector<std::string> entries;
    const auto open = line.find('[');
    const auto close = line.find(']', open);
    if (open == std::string::npos || close == std::string::npos) {
        return entries;
    }
    std::string current;
    for (std::size_t i = open + 1; i < close; ++i) {
        if (line[i] == ',' || line[i] == ';') {
            entries.push_back(trim(current));
            current.clear();
        } else {
            current += line[i];
        }
    }
    entries.push_back(trim(current));
    return entries;
}

inline const ExampleStep* stepTitled(const std::vector<ExampleStep>& steps, std::string_view title) {
    for (const ExampleStep& step : steps) {
        if (step.title == title) {
            return &step;
        }
    }
    return nullptr;
}

// "(4)(−9) = −36" as 4, −9, −36; absent for any other line.
inline std::optional<std::vector<std::string>> productLine(const std::string& line) {
    if (!startsWith(line, "(")) {
        return std::nullopt;
    }
    const auto first = line.find(")(");
    const auto equals = line.find(") = ");
    if (first == std::string::npos || equals == std::string::npos || equals < first) {
        return std::nullopt;
    }
    return std::vector<std::string>{line.substr(1, first - 1), line.substr(first + 2, equals - first - 2),
                                    line.substr(equals + 4)};
}

} // namespace detail

// The values of an example (the names are listed at the top of this file).
inline std::map<std::string, std::string> exampleValues(const std::vector<ExampleStep>& steps) {
    using detail::withoutEquals;
    std::map<std::string, std::string> values;
    if (!steps.empty() && !steps.front().lines.empty()) {
        values["problem"] = steps.front().lines.front();
    }
    if (const ExampleStep* answer = detail::stepTitled(steps, "😎")) {
        if (answer->lines.size() > 1) {
            values["answer"] = withoutEquals(answer->lines[1]);
        }
        if (answer->lines.size() > 2) {
            values["answer2"] = withoutEquals(answer->lines[2]);
        }
    }
    const ExampleStep* working = detail::stepTitled(steps, "common factor");
    const ExampleStep* alternative = detail::stepTitled(steps, "common factor (alternative)");
    if (!working) {
        working = detail::stepTitled(steps, "factorize");
        alternative = detail::stepTitled(steps, "factorize (alternative)");
    }
    for (const auto& [step, prefix] :
         {std::pair{working, std::string("line ")}, std::pair{alternative, std::string("alt line ")}}) {
        if (!step) {
            continue;
        }
        int k = 0;
        for (const std::string& line : step->lines) {
            if (!line.empty() && line.front() != '\n') {
                values[prefix + std::to_string(++k)] = withoutEquals(line);
            }
        }
    }

    if (const ExampleStep* productSum = detail::stepTitled(steps, "product and sum")) {
        for (const std::string& line : productSum->lines) {
            if (const auto numbers = detail::productLine(line)) {
                const std::string& m = (*numbers)[0];
                const std::string& n = (*numbers)[1];
                values["m"] = m;
                values["n"] = n;
                values["ac"] = (*numbers)[2];
                values["product"] = detail::bracketedIfNegative(m) + " · " + detail::bracketedIfNegative(n) +
                                    " = " + (*numbers)[2];
            }
            if (values.count("m") == 0) {
                continue;
            }
            const std::string m = values["m"];
            const std::string n = values["n"];
            const std::string sumPrefix = "(" + m + ") + (" + n + ") = ";
            if (detail::startsWith(line, sumPrefix)) {
                values["b"] = line.substr(sumPrefix.size());
                values["sum"] = detail::bracketedIfNegative(m) + " + " + detail::bracketedIfNegative(n) +
                                " = " + values["b"];
            }
        }
    }
    if (const ExampleStep* tabulate = detail::stepTitled(steps, "tabulate (optional)")) {
        for (const std::string& line : tabulate->lines) {
            if (detail::startsWith(line, "box_table")) {
                const std::vector<std::string> entries = detail::listEntries(line);
                std::string pairs;
                for (std::size_t i = 0; i + 1 < entries.size(); i += 2) {
                    pairs += (pairs.empty() ? "" : "    ") + detail::bracketedIfNegative(entries[i]) + " · " +
                             detail::bracketedIfNegative(entries[i + 1]);
                }
                values["pairs"] = pairs;
            }
        }
    }
    if (const ExampleStep* complete = detail::stepTitled(steps, "complete the box")) {
        for (const std::string& line : complete->lines) {
            if (detail::startsWith(line, "(") && line.find("x) + (") != std::string::npos) {
                values["corner sum"] = line;
            }
        }
    }
    if (const ExampleStep* readOff = detail::stepTitled(steps, "read off the factors")) {
        for (const std::string& line : readOff->lines) {
            if (!detail::startsWith(line, "box_grid")) {
                continue;
            }
            const std::vector<std::string> c = detail::listEntries(line);
            if (c.size() != 9) {
                continue;
            }
            values["cells"] = c[4] + " | " + c[5] + " | " + c[7] + " | " + c[8];
            values["box"] = values["cells"] + " ; " + c[3] + " | " + c[6] + " ; " + c[1] + " | " + c[2];
            values["mx"] = detail::withoutPlus(c[5]);
            values["nx"] = detail::withoutPlus(c[7]);
            values["row 1"] = detail::withoutPlus(c[3]);
            values["row 2"] = detail::withoutPlus(c[6]);
            values["column 1"] = detail::withoutPlus(c[1]);
            values["column 2"] = detail::withoutPlus(c[2]);
        }
    }
    if (const ExampleStep* common = detail::stepTitled(steps, "factor out common factor")) {
        const std::vector<std::string>& lines = common->lines;
        if (lines.size() >= 4) {
            values["split"] = withoutEquals(lines[1]);
            values["grouped"] = withoutEquals(lines[2]);
            values["factored"] = withoutEquals(lines[3]);
        }
    }
    int tries = 0;
    for (const ExampleStep& step : steps) {
        if (step.title != "check") {
            continue;
        }
        bool swapNext = false;
        for (std::size_t i = 0; i + 1 < step.lines.size(); ++i) {
            const std::string& candidate = step.lines[i];
            const std::string& check = step.lines[i + 1];
            if (detail::startsWith(candidate, "swap signs")) {
                swapNext = true;
            }
            const bool rejected = detail::startsWith(check, "🚫 ");
            if (!detail::startsWith(candidate, "(") || !(rejected || detail::startsWith(check, "😀 "))) {
                continue;
            }
            const std::string k = std::to_string(++tries);
            const std::string test = check.substr(check.find(' ') + 1);
            const auto equals = test.rfind(" = ");
            values["candidate " + k] = candidate;
            values["check " + k] = equals == std::string::npos ? test : test.substr(0, equals);
            values["sum " + k] = equals == std::string::npos ? "" : test.substr(equals + 3);
            values["verdict " + k] = rejected ? "rejected" : "accepted";
            values["swapped " + k] = swapNext ? "yes" : "no";
            swapNext = false;
        }
    }
    if (tries > 0) {
        values["tries"] = std::to_string(tries);
    }
    return values;
}

// Replaces every "{name}" of the text by the value of that name; false (with the unknown name in
// `problem`) when a name has no value. A text with no braces is answered unchanged.
inline bool expandValues(std::string& text, const std::map<std::string, std::string>& values,
                         std::string* problem) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') {
            out += text[i];
            continue;
        }
        const auto close = text.find('}', i);
        if (close == std::string::npos) {
            *problem = "an unclosed \"{\" in \"" + text + "\"";
            return false;
        }
        const std::string name = text.substr(i + 1, close - i - 1);
        const auto found = values.find(name);
        if (found == values.end()) {
            *problem = "no value \"" + name + "\" in the application's steps";
            return false;
        }
        out += found->second;
        i = close;
    }
    text = out;
    return true;
}

// Writes every example's values into the blocks that name them; false, with a message on standard
// error, when an example cannot be solved or a block names a value the example does not have.
inline bool resolveExamples(Guide& guide) {
    bool ok = true;
    std::map<std::string, std::map<std::string, std::string>> solved;
    for (Page& page : guide.pages) {
        for (Block& block : page.blocks) {
            if (block.example.empty()) {
                if (block.text.find('{') != std::string::npos) {
                    std::cerr << "\"" << guide.title << "\": \"" << block.text
                              << "\" names a value outside an example\n";
                    ok = false;
                }
                continue;
            }
            auto found = solved.find(block.example);
            if (found == solved.end()) {
                const auto example = parseExample(block.example);
                const auto data = example ? solveExample(*example) : std::nullopt;
                if (!data) {
                    std::cerr << "\"" << guide.title << "\": the example \"" << block.example
                              << "\" is not a method and a polynomial\n";
                    ok = false;
                    continue;
                }
                found = solved.emplace(block.example, exampleValues(exampleSteps(*data))).first;
            }
            std::string problem;
            if (!expandValues(block.text, found->second, &problem)) {
                std::cerr << "\"" << guide.title << "\", example \"" << block.example << "\": " << problem
                          << "\n";
                ok = false;
            }
        }
    }
    return ok;
}

} // namespace guides
