#include "display/ItemFlatten.h"

#include "display/ItemReader.h"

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

    // A value as text; "?" where the row does not hold it.
    static std::string valueText(const std::string* value) { return value ? *value : std::string("?"); }
    // Value k of an attribute row as text.
    static std::string attribute(const RowRef& row, std::size_t k) { return valueText(row.value(k)); }
    static std::string colour(const NodeRows& rows, std::size_t k) { return attribute(rows.colors, k); }

    // An operand of "/" or "^" that is itself a join other than juxtaposition and exponent.
    bool needsGroup(std::optional<std::size_t> operand) const {
        if (!operand) {
            return false;
        }
        const std::optional<ItemNode> node = readItemNode(item_, *operand);
        const JoinNode* join = node ? std::get_if<JoinNode>(&*node) : nullptr;
        return join != nullptr && join->op != "🖇" && join->op != "^";
    }

    // The stacked fraction a juxtaposed part would follow directly in the text of the node at
    // `index`: the node itself when it is one, else the last part of a juxtaposition or of a prefix.
    // "8/7" followed by "(−17/12)" reads "8/7(−17/12)", which a reader takes as 8 over 7·(−17/12);
    // such a fraction is written "⟨8/7⟩(−17/12)".
    std::optional<std::size_t> trailingFraction(std::optional<std::size_t> index) const {
        // Each step goes to a row before the current one (the reader checks locators), so the loop
        // ends.
        while (index) {
            const std::optional<ItemNode> node = readItemNode(item_, *index);
            if (!node) {
                return std::nullopt;
            }
            if (const JoinNode* join = std::get_if<JoinNode>(&*node); join && join->op == "/") {
                return index;
            } else if (join && join->op == "🖇") {
                index = join->right;
            } else if (const UnaryNode* unary = std::get_if<UnaryNode>(&*node);
                       unary && !isBracket(unary->op) && !isRoot(unary->op)) {
                index = unary->operand;
            } else {
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    void pushEmit(Segment segment) { tasks_.push_back({Task::emit, 0, std::move(segment)}); }

    // The child's text, or the malformed mark where its locator failed the reader's checks.
    void pushChild(std::optional<std::size_t> index) {
        if (index) {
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
        const std::optional<ItemNode> read = readItemNode(item_, h);
        if (!read) {
            emit({kMalformed, ""});
            return;
        }
        std::visit([this](const auto& n) { write(n); }, *read);
    }

    void write(const MessageNode& n) { emit({std::string(n.text), colour(n.rows, 1)}); }
    void write(const IntegerNode& n) { emit({std::string(n.text), colour(n.rows, 1)}); }
    void write(const BlankNode&) {}
    void write(const UnknownNode& n) { emit({"⟦?" + std::string(n.key) + "⟧", ""}); }
    void write(const PlugInNode& n) { emit({"⟦plug_in " + attribute(n.rows.head, 1) + "⟧", ""}); }

    void write(const SignedRationalNode& n) {
        if (n.sign == "-") {
            emit({"-", colour(n.rows, 1)});
        }
        emitAll({{std::string(n.numerator), colour(n.rows, 2)},
                 {"⁄", colour(n.rows, 4)},
                 {std::string(n.denominator), colour(n.rows, 3)}});
    }

    void write(const RationalNode& n) {
        emitAll({{std::string(n.numerator), colour(n.rows, 2)},
                 {"⁄", colour(n.rows, 4)},
                 {std::string(n.denominator), colour(n.rows, 3)}});
    }

    void write(const NumberFormNode& n) {
        const auto v = [&](std::size_t k) { return std::string(n.values[k]); };
        switch (n.form) {
        case NumberForm::whole:
            emit({v(0), colour(n.rows, 1)});
            return;
        case NumberForm::fraction:
            emitAll({{v(0), colour(n.rows, 1)}, {"⁄", colour(n.rows, 1)}, {v(1), colour(n.rows, 2)}});
            return;
        case NumberForm::mixed_number:
            emitAll({{v(0), colour(n.rows, 1)},
                     {" ", ""},
                     {v(1), colour(n.rows, 2)},
                     {"⁄", colour(n.rows, 2)},
                     {v(2), colour(n.rows, 3)}});
            return;
        }
    }

    void write(const ExtendedFractionNode& n) {
        const std::string op(n.op);
        const std::string top = colour(n.rows, 1);
        const std::string bottom = colour(n.rows, 2);
        emitAll({{"⟨", ""},
                 {std::string(n.a), top},
                 {" ", ""},
                 {op, top},
                 {" ", ""},
                 {std::string(n.c), top},
                 {"⟩", ""},
                 {"⁄", top},
                 {"⟨", ""},
                 {std::string(n.b), bottom},
                 {" ", ""},
                 {op, bottom},
                 {" ", ""},
                 {std::string(n.d), bottom},
                 {"⟩", ""}});
    }

    void write(const CancellationNode& n) {
        const auto c = [&](std::size_t k) { return colour(n.rows, k); };
        const std::string numerator(n.numerator);
        const std::string denominator(n.denominator);
        const std::string newNumerator(n.newNumerator);
        const std::string newDenominator(n.newDenominator);
        switch (n.cancelled) {
        case Cancelled::numerator_and_denominator:
            emitAll({{"~", c(5)},
                     {numerator, c(1)},
                     {"~", c(5)},
                     {newNumerator, c(3)},
                     {"⁄", c(1)},
                     {"~", c(6)},
                     {denominator, c(2)},
                     {"~", c(6)},
                     {newDenominator, c(4)}});
            return;
        case Cancelled::numerator:
            emitAll({{"~", c(4)},
                     {numerator, c(1)},
                     {"~", c(4)},
                     {newNumerator, c(3)},
                     {"⁄", c(1)},
                     {denominator, c(2)}});
            return;
        case Cancelled::denominator:
            emitAll({{numerator, c(1)},
                     {"⁄", c(1)},
                     {"~", c(4)},
                     {denominator, c(2)},
                     {"~", c(4)},
                     {newDenominator, c(3)}});
            return;
        }
    }

    void write(const UnaryNode& n) {
        const std::string op(n.op);
        const std::string color = colour(n.rows, 1);
        Plan plan(*this);
        if (isBracket(op)) {
            pushEmit({op.substr(0, 1), color});
            pushChild(n.operand);
            pushEmit({op.substr(1, 1), color});
        } else if (isRoot(op)) {
            pushEmit({op, color});
            pushEmit({"⟨", ""});
            pushChild(n.operand);
            pushEmit({"⟩", ""});
        } else {
            pushEmit({op, color});
            pushChild(n.operand);
        }
    }

    void write(const JoinNode& n) {
        const std::string op(n.op);
        const std::string color = colour(n.rows, 1);
        Plan plan(*this);
        if (op == "🖇") {
            const std::optional<std::size_t> fraction = trailingFraction(n.left);
            if (fraction) {
                groupable_[*fraction] = true;
            }
            pushChild(n.left);
            if (fraction) {
                tasks_.push_back({Task::markRight, 0, {}});
            }
            pushChild(n.right);
            if (fraction) {
                tasks_.push_back({Task::decideGroup, *fraction, {}});
            }
        } else if (op == "^" || op == "/") {
            pushGrouped(n.left, needsGroup(n.left));
            pushEmit({op, op == "/" ? color : ""});
            pushGrouped(n.right, needsGroup(n.right));
        } else {
            pushChild(n.left);
            pushEmit({" ", ""});
            pushEmit({op, color});
            pushEmit({" ", ""});
            pushChild(n.right);
        }
    }

    void write(const FontNode& n) {
        Plan plan(*this);
        pushEmit({"⟦font " + (n.family ? std::string(*n.family) : std::string("?")) + ": ", ""});
        pushChild(n.child);
        pushEmit({"⟧", ""});
    }

    void write(const BlockNode& n) {
        Plan plan(*this);
        pushEmit({"⟦block: ", ""});
        pushChild(n.child);
        pushEmit({"⟧", ""});
    }

    // Cells with their colours, in rows of `perRow` (0: one row).
    void writeCells(const RowRef& cells, const NodeRows& rows, std::size_t perRow) {
        emit({"[", ""});
        for (std::size_t k = 1; k <= cells.count(); ++k) {
            if (k > 1) {
                const bool rowEnd = perRow != 0 && (k - 1) % perRow == 0;
                emit({rowEnd ? "; " : ", ", ""});
            }
            emit({*cells.value(k), colour(rows, k)});
        }
        emit({"]", ""});
    }

    void write(const BoxGridNode& n) {
        emit({"box_grid", ""});
        writeCells(n.cells, n.rows, 3);
    }

    void write(const BoxTableNode& n) {
        emit({"box_table", ""});
        const std::optional<std::int64_t> columns =
            n.columnCount ? parseItemInteger(*n.columnCount) : std::nullopt;
        const std::size_t perRow = columns && *columns > 0 ? static_cast<std::size_t>(*columns) : 0;
        emit({" " + valueText(n.rowCount) + "×" + valueText(n.columnCount), ""});
        writeCells(n.entries, n.rows, perRow);
    }

    void pushGrouped(std::optional<std::size_t> operand, bool group) {
        if (group) {
            pushEmit({"⟨", ""});
        }
        pushChild(operand);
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
