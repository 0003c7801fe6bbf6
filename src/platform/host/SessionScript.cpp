/*
 * Turns session script text into SessionSteps and shortens text for error messages. parse checks
 * the size, drops a leading UTF-8 byte order mark, then reads line by line: it trims, skips blank
 * and # lines, splits words with quoting and matches the command and word count to a step kind,
 * using readNumber for coordinates and readOccurrence for occurrences. Every parse error starts
 * with "line N: " and ends with an excerpt of the line from excerptForMessage, which escapes
 * control bytes and malformed UTF-8 and cuts at excerptBytes. load reads at most one byte past the
 * limit and leaves the judging to parse.
 */
#include "platform/host/SessionScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace platform {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
// Counted in bytes of the input, not of the escaped output; an escaped byte takes four characters
// of output.
constexpr std::size_t excerptBytes = 60;

std::string_view trim(std::string_view text) {
    // Carriage returns are trimmed too, so lines ending in CRLF read like lines ending in LF.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// A coordinate: a finite decimal number (infinities and NaN are no place on a screen).
std::optional<double> readNumber(std::string_view text) {
    double value = 0;
    // The whole word must be read: "12.5" gives 12.5, "12px" fails where the number stops, and
    // "1e999" fails as out of range, while "inf" parses and is then refused by isfinite.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The occurrence of a title: decimal digits only, read as an integer, never through a double.
std::optional<int> readOccurrence(std::string_view text, std::string& problem) {
    // Examples: "007" gives 7, "0" or "-5" gives "at least 1", "+3" or "3.0" gives "not a whole
    // number", and "12345" gives "too large".
    const bool negative = text.starts_with('-');
    const std::string_view digits = negative ? text.substr(1) : text;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        problem = "occurrence not a whole number";
        return std::nullopt;
    }
    const std::size_t first = digits.find_first_not_of('0');
    // The sign is judged after the digits, so "-x" reports "not a whole number" and "-0" reports
    // "at least 1".
    if (first == std::string_view::npos || negative) {
        problem = "occurrence must be at least 1";
        return std::nullopt;
    }
    // Four digits hold the largest occurrence; more are too large before they are read.
    const std::string_view significant = digits.substr(first);
    int value = 0;
    // The size test comes first, so from_chars never reads more than four digits.
    if (significant.size() > 4 ||
        std::from_chars(significant.data(), significant.data() + significant.size(), value).ec !=
            std::errc() ||
        value > SessionScript::maxOccurrence) {
        problem = "occurrence too large (at most " + std::to_string(SessionScript::maxOccurrence) + ")";
        return std::nullopt;
    }
    return value;
}

// quoted lets parse tell `tap "5" 2`, which taps the second thing titled 5, from `tap 5 2`, a tap
// at a point.
struct Word {
    std::string text;
    bool quoted = false;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Splits "a b" into its words; a quoted word keeps its blanks.
std::optional<std::vector<Word>> words(std::string_view text, std::string& problem) {
    std::vector<Word> result;
    std::size_t i = 0;
    while (i < text.size()) {
        if (isBlank(text[i])) {
            ++i;
            continue;
        }
        Word word;
        if (text[i] == '"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < text.size()) {
                char c = text[i++];
                if (c == '\\' && i < text.size()) {
                    word.text += text[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word.text += c;
                }
            }
            if (!closed) {
                problem = "unterminated quote";
                return std::nullopt;
            }
            // "a"b and "a""b" are no word a reader can tell apart.
            if (i < text.size() && !isBlank(text[i])) {
                problem = "bad quoting";
                return std::nullopt;
            }
        } else {
            while (i < text.size() && !isBlank(text[i])) {
                // A quote inside a bare word, as in ab"c, is refused.
                if (text[i] == '"') {
                    problem = "bad quoting";
                    return std::nullopt;
                }
                word.text += text[i++];
            }
        }
        result.push_back(std::move(word));
    }
    return result;
}

// The length of the UTF-8 character starting at text[i], or 0 when no well-formed one starts there.
std::size_t utf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length is checked against the text before the second byte is read, so a character cut
    // off at the end gives 0.
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) {
            return 0;
        }
    }
    return length;
}

// The number of the line holding byte `offset` of text.
int lineOf(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, offset);
    return static_cast<int>(std::count(before.begin(), before.end(), '\n')) + 1;
}

} // namespace

// For example, "a\tb" gives "a\x09b", and 70 plain bytes give their first 60 followed by "…"; a
// character that would cross the limit is dropped whole.
std::string excerptForMessage(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string result;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t length = utf8Length(text, i);
        // std::max counts a malformed byte as one byte, like the escape that replaces it.
        if (i + std::max<std::size_t>(length, 1) > excerptBytes) {
            return result + "…";
        }
        const auto c = static_cast<unsigned char>(text[i]);
        // The C1 controls (U+0080 to U+009F) steer a terminal as the C0 ones do.
        const bool c1Control = length == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        // Bad bytes are escaped one at a time, so the bytes after a bad lead are looked at afresh.
        if (length == 0 || c < 0x20 || c == 0x7F || c1Control) {
            result += "\\x";
            result += hex[c >> 4];
            result += hex[c & 0xF];
            ++i;
        } else {
            result.append(text.substr(i, length));
            i += length;
        }
    }
    return result;
}

std::optional<SessionScript> SessionScript::parse(std::string_view text, std::string& error) {
    // The limit applies to the whole text, byte order mark included, and the message names the
    // line holding the first byte past it.
    if (text.size() > maxScriptBytes) {
        error = "line " + std::to_string(lineOf(text, maxScriptBytes)) + ": the script is larger than " +
                std::to_string(maxScriptBytes) + " bytes";
        return std::nullopt;
    }
    if (text.starts_with(byteOrderMark)) {
        text.remove_prefix(byteOrderMark.size());
    }
    SessionScript script;
    int number = 0;
    while (!text.empty()) {
        // find gives npos when there is no newline left, and min turns that into the end of the
        // text; a final newline adds no empty line.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view raw = text.substr(0, end);
        // end + 1 skips the newline; min keeps the last line from removing more than is left.
        text.remove_prefix(std::min(end + 1, text.size()));
        ++number;
        std::string_view line = trim(raw);
        // fail gives nullopt, so a parse error ends the whole parse, with the trimmed line's
        // excerpt in the message.
        auto fail = [&](const std::string& problem) {
            error = "line " + std::to_string(number) + ": " + problem + ": " + excerptForMessage(line);
            return std::nullopt;
        };
        // The length is judged on the raw line, before trimming, so a trailing carriage return
        // counts.
        if (raw.size() > maxLineBytes) {
            return fail("the line is longer than " + std::to_string(maxLineBytes) + " bytes");
        }
        // A line is a comment only when # is its first non-blank byte; a # further on is part of a
        // word.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::string problem;
        auto parts = words(line, problem);
        if (!parts) {
            return fail(problem);
        }
        // There is at least one word here: the trimmed line is not empty and starts with a byte
        // that is not blank.
        const std::string& command = (*parts)[0].text;
        const std::size_t count = parts->size();
        auto word = [&](std::size_t k) -> const std::string& { return (*parts)[k].text; };
        SessionStep step;
        step.line = number;
        // Each command is matched together with its word count, so "back now" falls through to
        // "unknown step".
        if (command == "device" && count == 2) {
            if (word(1) != "iPhone" && word(1) != "iPad") {
                return fail("unknown device (iPhone or iPad)");
            }
            step.kind = SessionStep::Kind::device;
            step.text = word(1);
        } else if (command == "tap" && (count == 2 || count == 3) && (*parts)[1].quoted) {
            step.kind = SessionStep::Kind::tapTitle;
            step.text = word(1);
            if (count == 3) {
                auto n = readOccurrence(word(2), problem);
                if (!n) {
                    return fail(problem);
                }
                step.occurrence = *n;
            }
        } else if (command == "tap" && count == 3) {
            auto x = readNumber(word(1));
            auto y = readNumber(word(2));
            if (!x || !y) {
                return fail("a point is two numbers");
            }
            step.kind = SessionStep::Kind::tapPoint;
            step.x = *x;
            step.y = *y;
        } else if (command == "back" && count == 1) {
            step.kind = SessionStep::Kind::back;
        } else if (command == "screenshot" && count == 2) {
            step.kind = SessionStep::Kind::screenshot;
            step.text = word(1);
        } else if (command == "texts" && count == 1) {
            step.kind = SessionStep::Kind::texts;
        } else if (command == "key" && count == 2) {
            const std::string& key = word(1);
            if (key != "left" && key != "right" && key != "up" && key != "down") {
                return fail("unknown key (left, right, up, down)");
            }
            step.kind = SessionStep::Kind::key;
            step.text = key;
        } else if (command == "drag" && count == 5) {
            auto x = readNumber(word(1));
            auto y = readNumber(word(2));
            auto x2 = readNumber(word(3));
            auto y2 = readNumber(word(4));
            if (!x || !y || !x2 || !y2) {
                return fail("a drag is two points of two numbers");
            }
            step.kind = SessionStep::Kind::drag;
            step.x = *x;
            step.y = *y;
            step.x2 = *x2;
            step.y2 = *y2;
        } else {
            return fail("unknown step (device, tap, back, screenshot, texts, key, drag)");
        }
        script.steps.push_back(step);
    }
    return script;
}

std::optional<SessionScript> SessionScript::load(const std::string& path, std::string& error) {
    // The error is set up front so that every early return carries it, and cleared only once the
    // file is read.
    error = "cannot read " + path;
    std::error_code ignored;
    // A directory is refused before opening, with the same message.
    if (std::filesystem::is_directory(path, ignored)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // One byte past the limit is enough to know the script is too large.
    std::string text(maxScriptBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Only bad() fails here; reaching the end of a short file sets eof and fail, which is
    // expected.
    if (in.bad()) {
        return std::nullopt;
    }
    // gcount is the number of bytes read; a file over the limit keeps maxScriptBytes + 1 of them,
    // which parse refuses.
    text.resize(static_cast<std::size_t>(in.gcount()));
    error.clear();
    return parse(text, error);
}

} // namespace platform
