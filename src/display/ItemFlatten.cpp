#include "display/ItemFlatten.h"

#include "display/ItemAccess.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <unordered_map>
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

// The flattening is a walk with its own stack of tasks, so that neither a long sum (a join nested once
// per term) nor deep brackets use the program's stack, and each segment is written once into one
// list: the cost grows with the item's rows, never with their square.
class Flattener {
public:
    explicit Flattener(const DisplayItem& item)
        : item_(item), seen_(item.size(), false), groupable_(item.size(), false) {}

    Segments root() {
        if (item_.empty()) {
            return {{"⟦empty⟧", ""}};
        }
        std::optional<std::size_t> head = display::itemHead(item_);
        if (!head) {
            return {{kMalformed, ""}};
        }
        tasks_.push_back({Task::node, *head, {}});
        run();
        return std::move(out_);
    }

private:
    // What is left to do, last first: flatten a node, write a segment, or the steps that bracket a
    // stacked fraction followed by a juxtaposed part (see groupFollowedFraction).
    struct Task {
        enum Kind { node, emit, openGroup, closeGroup, markRight, decideGroup } kind;
        std::size_t index = 0;
        Segment segment;
    };

    // The placeholders written around a stacked fraction that may need brackets: empty until the
    // part juxtaposed after it turns out to begin with text that is not a blank.
    struct Group {
        std::size_t open = 0;
        std::size_t close = 0;
        bool placed = false;
    };

    void run() {
        while (!tasks_.empty()) {
            Task task = std::move(tasks_.back());
            tasks_.pop_back();
            switch (task.kind) {
            case Task::node:
                node(task.index);
                break;
            case Task::emit:
                out_.push_back(std::move(task.segment));
                break;
            case Task::openGroup:
                groups_[task.index].open = out_.size();
                out_.push_back({"", ""});
                break;
            case Task::closeGroup:
                groups_[task.index].close = out_.size();
                groups_[task.index].placed = true;
                out_.push_back({"", ""});
                break;
            case Task::markRight:
                marks_.push_back(out_.size());
                break;
            case Task::decideGroup:
                decideGroup(task.index);
                break;
            }
        }
    }

    void decideGroup(std::size_t fraction) {
        const std::size_t from = marks_.back();
        marks_.pop_back();
        auto group = groups_.find(fraction);
        if (group == groups_.end() || !group->second.placed) {
            return;
        }
        // Only text that follows at once is misread as part of the denominator: " or x = …" is not.
        for (std::size_t i = from; i < out_.size(); ++i) {
            if (!out_[i].text.empty()) {
                if (out_[i].text.front() != ' ') {
                    out_[group->second.open].text = "⟨";
                    out_[group->second.close].text = "⟩";
                }
                return;
            }
        }
    }

    const std::string* value(std::size_t row, std::size_t k) const {
        return display::itemString(item_, row, k);
    }

    std::string text(std::size_t row, std::size_t k) const {
        const std::string* v = value(row, k);
        return v ? *v : std::string("?");
    }

    // The child at value k of row `row`, checked to come before the node at `head`.
    std::optional<std::size_t> childIndex(std::size_t head, std::size_t row, std::size_t k) const {
        std::optional<std::size_t> index = display::itemRowIndex(item_, row, k);
        if (!index || *index == 0 || *index >= head) {
            return std::nullopt;
        }
        return index;
    }

    bool isJoin(std::size_t index, std::string_view op) const {
        const std::string* written = value(index, 1);
        return display::itemKey(item_, index) == "join" && written != nullptr && *written == op;
    }

    bool needsGroup(std::size_t head, std::size_t row, std::size_t k) const {
        std::optional<std::size_t> index = display::itemRowIndex(item_, row, k);
        if (!index || *index >= head || display::itemKey(item_, *index) != "join") {
            return false;
        }
        const std::string* op = value(*index, 1);
        return op != nullptr && *op != "🖇" && *op != "^";
    }

    // The stacked fraction a juxtaposed part would follow directly in the text of the node at
    // `index`: the node itself when it is one, else the last part of a juxtaposition or of a prefix.
    // "8/7" followed by "(−17/12)" reads "8/7(−17/12)", which a reader takes as 8 over 7·(−17/12);
    // such a fraction is written "⟨8/7⟩(−17/12)".
    std::optional<std::size_t> trailingFraction(std::size_t index) const {
        // Each step goes to a row before the current one, so the loop ends.
        for (;;) {
            const std::string_view key = display::itemKey(item_, index);
            const std::string* op = value(index, 1);
            if (op == nullptr) {
                return std::nullopt;
            }
            std::optional<std::size_t> next;
            if (key == "join" && *op == "/") {
                return index;
            }
            if (key == "join" && *op == "🖇") {
                next = childIndex(index, index + 1, 2);
            } else if (key == "unary" && !isBracket(*op) && !isRoot(*op)) {
                next = childIndex(index, index + 1, 1);
            }
            if (!next) {
                return std::nullopt;
            }
            index = *next;
        }
    }

    void pushEmit(Segment segment) { tasks_.push_back({Task::emit, 0, std::move(segment)}); }

    // The child's text, or the malformed mark where the locator fails its checks.
    void pushChild(std::size_t head, std::size_t row, std::size_t k) {
        if (std::optional<std::size_t> index = childIndex(head, row, k)) {
            tasks_.push_back({Task::node, *index, {}});
        } else {
            pushEmit({kMalformed, ""});
        }
    }

    // The tasks of a composite node, pushed so that they run in the order written here.
    class Plan {
    public:
        explicit Plan(Flattener& flattener) : flattener_(flattener), first_(flattener.tasks_.size()) {}
        ~Plan() { std::reverse(flattener_.tasks_.begin() + first_, flattener_.tasks_.end()); }
        Plan(const Plan&) = delete;
        Plan& operator=(const Plan&) = delete;

    private:
        Flattener& flattener_;
        std::size_t first_;
    };

    void emit(Segment segment) { out_.push_back(std::move(segment)); }
    void emitAll(std::initializer_list<Segment> segments) {
        for (const Segment& s : segments) {
            out_.push_back(s);
        }
    }

    bool hasRows(std::size_t head, std::size_t count) const { return head + count <= item_.size(); }

    void node(std::size_t h) {
        if (h >= item_.size() || seen_[h]) {
            emit({kMalformed, ""});
            return;
        }
        if (groupable_[h]) {
            // Placeholders around the fraction, filled in once the part after it is written.
            groupable_[h] = false;
            Plan plan(*this);
            tasks_.push_back({Task::openGroup, h, {}});
            tasks_.push_back({Task::node, h, {}});
            tasks_.push_back({Task::closeGroup, h, {}});
            return;
        }
        seen_[h] = true;
        const std::string_view key = display::itemKey(item_, h);
        const std::size_t colors = h + 1;
        auto c = [&](std::size_t k) { return text(colors, k); };
        auto v = [&](std::size_t k) { return text(h, k); };

        if (key == "BLANK") {
            return;
        }
        if (key == "message" || key == "integer" || key == "whole") {
            if (!hasRows(h, 3) || value(h, 1) == nullptr) {
                emit({kMalformed, ""});
                return;
            }
            emit({v(1), c(1)});
            return;
        }
        if (key == "signed_rational") {
            if (!hasRows(h, 3) || value(h, 3) == nullptr) {
                emit({kMalformed, ""});
                return;
            }
            if (v(1) == "-") {
                emit({"-", c(1)});
            }
            emitAll({{v(2), c(2)}, {"⁄", c(4)}, {v(3), c(3)}});
            return;
        }
        if (key == "rational") {
            if (!hasRows(h, 3) || value(h, 2) == nullptr) {
                emit({kMalformed, ""});
                return;
            }
            emitAll({{v(1), c(2)}, {"⁄", c(4)}, {v(2), c(3)}});
            return;
        }
        if (key == "fraction") {
            if (!hasRows(h, 3) || value(h, 2) == nullptr) {
                emit({kMalformed, ""});
                return;
            }
            emitAll({{v(1), c(1)}, {"⁄", c(1)}, {v(2), c(2)}});
            return;
        }
        if (key == "mixed_number") {
            if (!hasRows(h, 3) || value(h, 3) == nullptr) {
                emit({kMalformed, ""});
                return;
            }
            emitAll({{v(1), c(1)}, {" ", ""}, {v(2), c(2)}, {"⁄", c(2)}, {v(3), c(3)}});
            return;
        }
        if (key == "extended_fraction") {
            if (!hasRows(h, 3) || value(h, 5) == nullptr) {
                emit({kMalformed, ""});
                return;
            }
            const std::string op = v(1);
            emitAll({{"⟨", ""},
                     {v(2), c(1)},
                     {" ", ""},
                     {op, c(1)},
                     {" ", ""},
                     {v(4), c(1)},
                     {"⟩", ""},
                     {"⁄", c(1)},
                     {"⟨", ""},
                     {v(3), c(2)},
                     {" ", ""},
                     {op, c(2)},
                     {" ", ""},
                     {v(5), c(2)},
                     {"⟩", ""}});
            return;
        }
        if (key == "fraction_cancel_numerator_and_denominator") {
            if (!hasRows(h, 3) || value(h, 4) == nullptr) {
                emit({kMalformed, ""});
                return;
            }
            emitAll({{"~", c(5)},
                     {v(1), c(1)},
                     {"~", c(5)},
                     {v(3), c(3)},
                     {"⁄", c(1)},
                     {"~", c(6)},
                     {v(2), c(2)},
                     {"~", c(6)},
                     {v(4), c(4)}});
            return;
        }
        if (key == "fraction_cancel_numerator") {
            if (!hasRows(h, 3) || value(h, 3) == nullptr) {
                emit({kMalformed, ""});
                return;
            }
            emitAll({{"~", c(4)}, {v(1), c(1)}, {"~", c(4)}, {v(3), c(3)}, {"⁄", c(1)}, {v(2), c(2)}});
            return;
        }
        if (key == "fraction_cancel_denominator") {
            if (!hasRows(h, 3) || value(h, 3) == nullptr) {
                emit({kMalformed, ""});
                return;
            }
            emitAll({{v(1), c(1)}, {"⁄", c(1)}, {"~", c(4)}, {v(2), c(2)}, {"~", c(4)}, {v(3), c(3)}});
            return;
        }
        if (key == "unary") {
            if (!hasRows(h, 4) || value(h, 1) == nullptr) {
                emit({kMalformed, ""});
                return;
            }
            const std::string op = v(1);
            const std::string color = text(h + 2, 1);
            Plan plan(*this);
            if (isBracket(op)) {
                pushEmit({op.substr(0, 1), color});
                pushChild(h, h + 1, 1);
                pushEmit({op.substr(1, 1), color});
            } else if (isRoot(op)) {
                pushEmit({op, color});
                pushEmit({"⟨", ""});
                pushChild(h, h + 1, 1);
                pushEmit({"⟩", ""});
            } else {
                pushEmit({op, color});
                pushChild(h, h + 1, 1);
            }
            return;
        }
        if (key == "join") {
            if (!hasRows(h, 4) || value(h, 1) == nullptr) {
                emit({kMalformed, ""});
                return;
            }
            const std::string op = v(1);
            const std::string color = text(h + 2, 1);
            Plan plan(*this);
            if (op == "🖇") {
                std::optional<std::size_t> left = childIndex(h, h + 1, 1);
                std::optional<std::size_t> fraction = left ? trailingFraction(*left) : std::nullopt;
                if (fraction) {
                    groupable_[*fraction] = true;
                }
                pushChild(h, h + 1, 1);
                if (fraction) {
                    tasks_.push_back({Task::markRight, 0, {}});
                }
                pushChild(h, h + 1, 2);
                if (fraction) {
                    tasks_.push_back({Task::decideGroup, *fraction, {}});
                }
            } else if (op == "^" || op == "/") {
                pushGrouped(h, 1, needsGroup(h, h + 1, 1));
                pushEmit({op, op == "/" ? color : ""});
                pushGrouped(h, 2, needsGroup(h, h + 1, 2));
            } else {
                pushChild(h, h + 1, 1);
                pushEmit({" ", ""});
                pushEmit({op, color});
                pushEmit({" ", ""});
                pushChild(h, h + 1, 2);
            }
            return;
        }
        if (key == "font") {
            if (!hasRows(h, 3)) {
                emit({kMalformed, ""});
                return;
            }
            Plan plan(*this);
            pushEmit({"⟦font " + v(1) + ": ", ""});
            pushChild(h, h + 1, 1);
            pushEmit({"⟧", ""});
            return;
        }
        if (key == "block") {
            Plan plan(*this);
            pushEmit({"⟦block: ", ""});
            pushChild(h, h, 1);
            pushEmit({"⟧", ""});
            return;
        }
        if (key == "box_grid" || key == "box_table") {
            if (!hasRows(h, 4)) {
                emit({kMalformed, ""});
                return;
            }
            std::size_t perRow = 3;
            emit({std::string(key), ""});
            if (key == "box_table") {
                std::optional<std::int64_t> columns =
                    value(h, 3) ? display::parseItemInteger(*value(h, 3)) : std::nullopt;
                perRow = columns && *columns > 0 ? static_cast<std::size_t>(*columns) : 0;
                emit({" " + v(2) + "×" + v(3), ""});
            }
            emit({"[", ""});
            const display::ItemRow& cells = item_[h + 1];
            for (std::size_t k = 1; k < cells.size(); ++k) {
                if (k > 1) {
                    const bool rowEnd = perRow != 0 && (k - 1) % perRow == 0;
                    emit({rowEnd ? "; " : ", ", ""});
                }
                emit({cells[k], text(h + 2, k)});
            }
            emit({"]", ""});
            return;
        }
        if (key == "plug_in") {
            emit({"⟦plug_in " + v(1) + "⟧", ""});
            return;
        }
        emit({"⟦?" + std::string(key) + "⟧", ""});
    }

    void pushGrouped(std::size_t h, std::size_t k, bool group) {
        if (group) {
            pushEmit({"⟨", ""});
        }
        pushChild(h, h + 1, k);
        if (group) {
            pushEmit({"⟩", ""});
        }
    }

    const DisplayItem& item_;
    std::vector<bool> seen_;
    std::vector<bool> groupable_;
    std::vector<Task> tasks_;
    std::vector<std::size_t> marks_;
    std::unordered_map<std::size_t, Group> groups_;
    Segments out_;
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
