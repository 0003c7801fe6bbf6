#pragma once

// The guide sources (resources/guides/): reading them, and finding the formulas in their texts.
// The guide maker and the guides' tests share this file.

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace guides {

struct Block {
    std::string kind;
    std::string text;
    // The example in force where the block stands ("grid or box: 6x² − 5x − 6"), empty if none: its
    // values may be named in the text (GuideExample.h).
    std::string example;
};

struct Page {
    std::string chapter; // non-empty on a chapter's first page
    int expectedIndex = -1;
    std::vector<Block> blocks;
};

struct Guide {
    std::string title;
    std::vector<Page> pages;
    // While reading: the example named last in the current chapter.
    std::string example;
};

inline std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return "";
    }
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

inline bool readSource(const std::filesystem::path& file, const std::filesystem::path& root, Guide& guide,
                       int depth) {
    if (depth > 8) {
        std::cerr << file << ": includes nest too deeply\n";
        return false;
    }
    std::ifstream in(file);
    if (!in) {
        std::cerr << file << ": cannot be read\n";
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string trimmed = trim(line);
        if (trimmed.empty() || trimmed[0] == '#') {
            continue;
        }
        const auto colon = trimmed.find(':');
        if (colon == std::string::npos) {
            std::cerr << file << ":" << number << ": expected \"keyword: text\"\n";
            return false;
        }
        const std::string key = trimmed.substr(0, colon);
        const std::string text = trim(trimmed.substr(colon + 1));
        if (key == "guide") {
            guide.title = text;
        } else if (key == "include") {
            if (!readSource(root / text, root, guide, depth + 1)) {
                return false;
            }
        } else if (key == "example") {
            guide.example = text;
        } else if (key == "chapter") {
            guide.example.clear();
            Page page;
            const auto blank = text.rfind(' ');
            page.chapter = text.substr(0, blank);
            page.expectedIndex = blank == std::string::npos ? -1 : std::atoi(text.c_str() + blank + 1);
            guide.pages.push_back(page);
        } else if (key == "page") {
            guide.pages.emplace_back();
        } else if (key == "h" || key == "p" || key == "eq" || key == "step" || key == "note" ||
                   key == "box") {
            if (guide.pages.empty()) {
                std::cerr << file << ":" << number << ": content before the first chapter\n";
                return false;
            }
            guide.pages.back().blocks.push_back({key, text, guide.example});
        } else {
            std::cerr << file << ":" << number << ": unknown keyword \"" << key << "\"\n";
            return false;
        }
    }
    return true;
}

inline std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto at = text.find(separator, start);
        parts.push_back(trim(text.substr(start, at == std::string::npos ? std::string::npos : at - start)));
        if (at == std::string::npos) {
            return parts;
        }
        start = at + 1;
    }
}

// A formula in running text: a maximal run of words joined by operators ("3(x² + 5x + 6)",
// "A = 2x", "(x − √2)(x + √2)"), or a single word holding a bracket ("(2x)²"). Words are split at
// blanks (a no-break space included); the operands are words made of digits, the letters of
// algebra and maths signs, with sentence punctuation at their end left out of the formula.
// Answers the byte ranges [first, last) of the formulas in `text`, a plain text without markup.
inline std::vector<std::pair<std::size_t, std::size_t>> formulaRuns(std::string_view text) {
    struct Word {
        std::size_t first;
        std::size_t last;
    };
    static constexpr std::string_view noBreakSpace = "\u00A0";
    std::vector<Word> words;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ' || text.substr(i, noBreakSpace.size()) == noBreakSpace) {
            i += text[i] == ' ' ? 1 : noBreakSpace.size();
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && text[end] != ' ' &&
               text.substr(end, noBreakSpace.size()) != noBreakSpace) {
            ++end;
        }
        words.push_back({i, end});
        i = end;
    }
    auto isOperator = [&](const Word& word) {
        const std::string_view w = text.substr(word.first, word.last - word.first);
        for (std::string_view op : {"+", "\u2212", "=", "\u00B7", "\u2192", "\u00D7", "\u00F7", "<", ">",
                                    "\u2264", "\u2265", "\u00B1"}) {
            if (w == op) {
                return true;
            }
        }
        return false;
    };
    // The word without the sentence punctuation at its end (a closing bracket stays).
    auto operandEnd = [&](const Word& word) {
        std::size_t end = word.last;
        while (end > word.first && std::string_view(".,:;!?").find(text[end - 1]) != std::string_view::npos) {
            --end;
        }
        return end;
    };
    auto isOperand = [&](const Word& word, bool* holdsBracket) {
        const std::size_t end = operandEnd(word);
        if (end == word.first) {
            return false;
        }
        const std::string_view w = text.substr(word.first, end - word.first);
        bool sign = false;
        bool bracket = false;
        std::size_t letters = 0;
        for (std::size_t i = 0; i < w.size();) {
            const unsigned char c = static_cast<unsigned char>(w[i]);
            if (c >= '0' && c <= '9') {
                sign = true;
                ++i;
            } else if (c == '(' || c == ')') {
                bracket = true;
                ++i;
            } else if (std::string_view("abcdxymnpqrsABCD").find(static_cast<char>(c)) !=
                       std::string_view::npos) {
                ++letters;
                ++i;
            } else if (c == '/' || c == '.' || c == ',') {
                ++i;
            } else {
                bool known = false;
                for (std::string_view symbol : {"\u00B2", "\u00B3", "\u221A", "\u2212", "\u00B7", "\u00BD"}) {
                    if (w.substr(i, symbol.size()) == symbol) {
                        sign = true;
                        i += symbol.size();
                        known = true;
                        break;
                    }
                }
                if (!known) {
                    return false;
                }
            }
        }
        if (holdsBracket) {
            *holdsBracket = bracket;
        }
        // Letters alone are a formula's operand only when short: a variable or a product of two.
        return sign || bracket || letters <= 2;
    };
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t i = 0; i < words.size(); ++i) {
        bool bracket = false;
        if (!isOperand(words[i], &bracket)) {
            continue;
        }
        // Extend over "operator operand" pairs.
        std::size_t last = i;
        while (last + 2 < words.size() && isOperator(words[last + 1]) &&
               isOperand(words[last + 2], nullptr)) {
            last += 2;
        }
        if (last > i || bracket) {
            runs.emplace_back(words[i].first, operandEnd(words[last]));
        }
        i = last;
    }
    return runs;
}

} // namespace guides
