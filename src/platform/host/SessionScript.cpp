#include "platform/host/SessionScript.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<double> readNumber(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Splits "a b" into its words; a quoted word keeps its blanks.
std::optional<std::vector<std::string>> words(std::string_view text, std::string& problem) {
    std::vector<std::string> result;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t') {
            ++i;
            continue;
        }
        std::string word;
        if (text[i] == '"') {
            ++i;
            bool closed = false;
            while (i < text.size()) {
                char c = text[i++];
                if (c == '\\' && i < text.size()) {
                    word += text[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word += c;
                }
            }
            if (!closed) {
                problem = "unterminated quote";
                return std::nullopt;
            }
        } else {
            while (i < text.size() && text[i] != ' ' && text[i] != '\t') {
                word += text[i++];
            }
        }
        result.push_back(word);
    }
    return result;
}

} // namespace

std::optional<SessionScript> SessionScript::parse(const std::string& text, std::string& error) {
    SessionScript script;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        auto fail = [&](const std::string& problem) {
            error = "line " + std::to_string(number) + ": " + problem + ": " + std::string(line);
            return std::nullopt;
        };
        std::string problem;
        auto parts = words(line, problem);
        if (!parts) {
            return fail(problem);
        }
        const std::string& command = (*parts)[0];
        const std::size_t count = parts->size();
        SessionStep step;
        step.line = number;
        if (command == "device" && count == 2) {
            if ((*parts)[1] != "iPhone" && (*parts)[1] != "iPad") {
                return fail("unknown device (iPhone or iPad)");
            }
            step.kind = SessionStep::Kind::device;
            step.text = (*parts)[1];
        } else if (command == "tap" && (count == 2 || count == 3) &&
                   line.find('"') != std::string_view::npos) {
            step.kind = SessionStep::Kind::tapTitle;
            step.text = (*parts)[1];
            if (count == 3) {
                auto n = readNumber((*parts)[2]);
                if (!n || *n < 1 || *n != static_cast<int>(*n)) {
                    return fail("the occurrence must be a whole number from 1");
                }
                step.occurrence = static_cast<int>(*n);
            }
        } else if (command == "tap" && count == 3) {
            auto x = readNumber((*parts)[1]);
            auto y = readNumber((*parts)[2]);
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
            step.text = (*parts)[1];
        } else if (command == "texts" && count == 1) {
            step.kind = SessionStep::Kind::texts;
        } else if (command == "key" && count == 2) {
            const std::string& key = (*parts)[1];
            if (key != "left" && key != "right" && key != "up" && key != "down") {
                return fail("unknown key (left, right, up, down)");
            }
            step.kind = SessionStep::Kind::key;
            step.text = key;
        } else if (command == "drag" && count == 5) {
            auto x = readNumber((*parts)[1]);
            auto y = readNumber((*parts)[2]);
            auto x2 = readNumber((*parts)[3]);
            auto y2 = readNumber((*parts)[4]);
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
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), error);
}

} // namespace platform
