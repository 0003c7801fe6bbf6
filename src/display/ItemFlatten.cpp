#include "display/ItemFlatten.h"

#include "display/ItemAccess.h"

#include <string_view>
#include <vector>

namespace display {

namespace {

using display::DisplayItem;

// A piece of text and the colour it is drawn in; an empty colour marks text that is not drawn
// (blanks between operands, grouping marks).
struct Segment {
    std::string text;
    std::string color;
};

using Segments = std::vector<Segment>;

const char* const kMalformed = "⟦malformed⟧";

bool isBracket(std::string_view op) {
    for (std::string_view b : {"()", "[]", "{}", "||", "(]", "[)", "[[", "]]", "]["}) {
        if (op == b) {
            return true;
        }
    }
    return false;
}

bool isRoot(std::string_view op) {
    for (std::string_view r : {"√", "√2", "√3", "√4", "√5", "√6"}) {
        if (op == r) {
            return true;
        }
    }
    return false;
}

class Flattener {
public:
    explicit Flattener(const DisplayItem& item) : item_(item), seen_(item.size(), false) {}

    Segments root() {
        if (item_.empty()) {
            return {{"⟦empty⟧", ""}};
        }
        std::optional<std::size_t> head = display::itemHead(item_);
        if (!head) {
            return {{kMalformed, ""}};
        }
        return node(*head);
    }

private:
    const std::string* value(std::size_t row, std::size_t k) const {
        return display::itemString(item_, row, k);
    }

    std::string text(std::size_t row, std::size_t k) const {
        const std::string* v = value(row, k);
        return v ? *v : std::string("?");
    }

    // The child at value k of row `row`, checked to come before the node at `head`.
    Segments child(std::size_t head, std::size_t row, std::size_t k) {
        std::optional<std::size_t> index = display::itemRowIndex(item_, row, k);
        if (!index || *index == 0 || *index >= head) {
            return {{kMalformed, ""}};
        }
        return node(*index);
    }

    bool needsGroup(std::size_t head, std::size_t row, std::size_t k) const {
        std::optional<std::size_t> index = display::itemRowIndex(item_, row, k);
        if (!index || *index >= head || display::itemKey(item_, *index) != "join") {
            return false;
        }
        const std::string* op = value(*index, 1);
        return op != nullptr && *op != "🖇" && *op != "^";
    }

    static void append(Segments& to, Segments from) {
        for (Segment& s : from) {
            to.push_back(std::move(s));
        }
    }

    static void appendGrouped(Segments& to, Segments from, bool group) {
        if (group) {
            to.push_back({"⟨", ""});
        }
        append(to, std::move(from));
        if (group) {
            to.push_back({"⟩", ""});
        }
    }

    bool hasRows(std::size_t head, std::size_t count) const { return head + count <= item_.size(); }

    Segments node(std::size_t h) {
        if (h >= item_.size() || seen_[h]) {
            return {{kMalformed, ""}};
        }
        seen_[h] = true;
        const std::string_view key = display::itemKey(item_, h);
        const std::size_t colors = h + 1;
        auto c = [&](std::size_t k) { return text(colors, k); };
        auto v = [&](std::size_t k) { return text(h, k); };

        if (key == "BLANK") {
            return {};
        }
        if (key == "message" || key == "integer" || key == "whole") {
            if (!hasRows(h, 3) || value(h, 1) == nullptr) {
                return {{kMalformed, ""}};
            }
            return {{v(1), c(1)}};
        }
        if (key == "signed_rational") {
            if (!hasRows(h, 3) || value(h, 3) == nullptr) {
                return {{kMalformed, ""}};
            }
            Segments out;
            if (v(1) == "-") {
                out.push_back({"-", c(1)});
            }
            out.push_back({v(2), c(2)});
            out.push_back({"⁄", c(4)});
            out.push_back({v(3), c(3)});
            return out;
        }
        if (key == "rational") {
            if (!hasRows(h, 3) || value(h, 2) == nullptr) {
                return {{kMalformed, ""}};
            }
            return {{v(1), c(2)}, {"⁄", c(4)}, {v(2), c(3)}};
        }
        if (key == "fraction") {
            if (!hasRows(h, 3) || value(h, 2) == nullptr) {
                return {{kMalformed, ""}};
            }
            return {{v(1), c(1)}, {"⁄", c(1)}, {v(2), c(2)}};
        }
        if (key == "mixed_number") {
            if (!hasRows(h, 3) || value(h, 3) == nullptr) {
                return {{kMalformed, ""}};
            }
            return {{v(1), c(1)}, {" ", ""}, {v(2), c(2)}, {"⁄", c(2)}, {v(3), c(3)}};
        }
        if (key == "extended_fraction") {
            if (!hasRows(h, 3) || value(h, 5) == nullptr) {
                return {{kMalformed, ""}};
            }
            const std::string op = v(1);
            return {{"⟨", ""},    {v(2), c(1)}, {" ", ""},   {op, c(1)},   {" ", ""},
                    {v(4), c(1)}, {"⟩", ""},    {"⁄", c(1)}, {"⟨", ""},    {v(3), c(2)},
                    {" ", ""},    {op, c(2)},   {" ", ""},   {v(5), c(2)}, {"⟩", ""}};
        }
        if (key == "fraction_cancel_numerator_and_denominator") {
            if (!hasRows(h, 3) || value(h, 4) == nullptr) {
                return {{kMalformed, ""}};
            }
            return {{"~", c(5)}, {v(1), c(1)}, {"~", c(5)}, {v(3), c(3)}, {"⁄", c(1)},
                    {"~", c(6)}, {v(2), c(2)}, {"~", c(6)}, {v(4), c(4)}};
        }
        if (key == "fraction_cancel_numerator") {
            if (!hasRows(h, 3) || value(h, 3) == nullptr) {
                return {{kMalformed, ""}};
            }
            return {{"~", c(4)}, {v(1), c(1)}, {"~", c(4)}, {v(3), c(3)}, {"⁄", c(1)}, {v(2), c(2)}};
        }
        if (key == "fraction_cancel_denominator") {
            if (!hasRows(h, 3) || value(h, 3) == nullptr) {
                return {{kMalformed, ""}};
            }
            return {{v(1), c(1)}, {"⁄", c(1)}, {"~", c(4)}, {v(2), c(2)}, {"~", c(4)}, {v(3), c(3)}};
        }
        if (key == "unary") {
            if (!hasRows(h, 4) || value(h, 1) == nullptr) {
                return {{kMalformed, ""}};
            }
            const std::string op = v(1);
            const std::string color = text(h + 2, 1);
            Segments operand = child(h, h + 1, 1);
            Segments out;
            if (isBracket(op)) {
                out.push_back({op.substr(0, 1), color});
                append(out, std::move(operand));
                out.push_back({op.substr(1, 1), color});
            } else if (isRoot(op)) {
                out.push_back({op, color});
                appendGrouped(out, std::move(operand), true);
            } else {
                out.push_back({op, color});
                append(out, std::move(operand));
            }
            return out;
        }
        if (key == "join") {
            if (!hasRows(h, 4) || value(h, 1) == nullptr) {
                return {{kMalformed, ""}};
            }
            const std::string op = v(1);
            const std::string color = text(h + 2, 1);
            Segments left = child(h, h + 1, 1);
            Segments right = child(h, h + 1, 2);
            Segments out;
            if (op == "🖇") {
                append(out, std::move(left));
                append(out, std::move(right));
            } else if (op == "^" || op == "/") {
                appendGrouped(out, std::move(left), needsGroup(h, h + 1, 1));
                out.push_back({op, op == "/" ? color : ""});
                appendGrouped(out, std::move(right), needsGroup(h, h + 1, 2));
            } else {
                append(out, std::move(left));
                out.push_back({" ", ""});
                out.push_back({op, color});
                out.push_back({" ", ""});
                append(out, std::move(right));
            }
            return out;
        }
        if (key == "font") {
            if (!hasRows(h, 3)) {
                return {{kMalformed, ""}};
            }
            Segments out{{"⟦font " + v(1) + ": ", ""}};
            append(out, child(h, h + 1, 1));
            out.push_back({"⟧", ""});
            return out;
        }
        if (key == "block") {
            Segments out{{"⟦block: ", ""}};
            append(out, child(h, h, 1));
            out.push_back({"⟧", ""});
            return out;
        }
        if (key == "box_grid" || key == "box_table") {
            if (!hasRows(h, 4)) {
                return {{kMalformed, ""}};
            }
            std::size_t perRow = 3;
            Segments out{{std::string(key), ""}};
            if (key == "box_table") {
                std::optional<std::int64_t> columns =
                    value(h, 3) ? display::parseItemInteger(*value(h, 3)) : std::nullopt;
                perRow = columns && *columns > 0 ? static_cast<std::size_t>(*columns) : 0;
                out.push_back({" " + v(2) + "×" + v(3), ""});
            }
            out.push_back({"[", ""});
            const display::ItemRow& cells = item_[h + 1];
            for (std::size_t k = 1; k < cells.size(); ++k) {
                if (k > 1) {
                    const bool rowEnd = perRow != 0 && (k - 1) % perRow == 0;
                    out.push_back({rowEnd ? "; " : ", ", ""});
                }
                out.push_back({cells[k], text(h + 2, k)});
            }
            out.push_back({"]", ""});
            return out;
        }
        if (key == "plug_in") {
            return {{"⟦plug_in " + v(1) + "⟧", ""}};
        }
        return {{"⟦?" + std::string(key) + "⟧", ""}};
    }

    const DisplayItem& item_;
    std::vector<bool> seen_;
};

bool isBlanks(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

// Blanks at the ends of coloured text stand outside its mark.
Segments trimColoured(const Segments& segments) {
    Segments out;
    for (const Segment& s : segments) {
        if (s.text.empty()) {
            continue;
        }
        if (s.color.empty() || isBlanks(s.text)) {
            out.push_back({s.text, ""});
            continue;
        }
        const std::size_t first = s.text.find_first_not_of(' ');
        const std::size_t last = s.text.find_last_not_of(' ');
        if (first > 0) {
            out.push_back({s.text.substr(0, first), ""});
        }
        out.push_back({s.text.substr(first, last - first + 1), s.color});
        if (last + 1 < s.text.size()) {
            out.push_back({s.text.substr(last + 1), ""});
        }
    }
    return out;
}

std::string render(const Segments& raw) {
    const Segments segments = trimColoured(raw);
    std::string out;
    std::size_t i = 0;
    while (i < segments.size()) {
        const Segment& s = segments[i];
        if (s.color.empty() || s.color == "black") {
            out += s.text;
            ++i;
            continue;
        }
        // A run in one colour, taking in undrawn text that lies between two parts of that colour.
        std::string run = s.text;
        std::size_t j = i + 1;
        while (j < segments.size()) {
            std::size_t k = j;
            std::string between;
            while (k < segments.size() && segments[k].color.empty()) {
                between += segments[k].text;
                ++k;
            }
            if (k < segments.size() && segments[k].color == s.color) {
                run += between + segments[k].text;
                j = k + 1;
            } else {
                break;
            }
        }
        out += "{" + s.color + ":" + run + "}";
        i = j;
    }
    return out;
}

} // namespace

std::string flattenItem(const DisplayItem& item) {
    return render(Flattener(item).root());
}

std::vector<std::string> flattenStep(const StepItems& items) {
    std::vector<std::string> lines;
    lines.reserve(items.size());
    for (const DisplayItem& item : items) {
        lines.push_back(flattenItem(item));
    }
    return lines;
}

} // namespace display
