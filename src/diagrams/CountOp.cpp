/*
 * Reads, measures and draws the written working of a count up or down. The working is a column of
 * steps, each made of the number counted from, a signed jump, a rule and the number reached, set
 * under turned place-value labels. Optionally a column of count-ups stands beside it, summed to a
 * total. readCount takes the column counts, step count and phase from the globals and locals, and
 * readCountOp then adds the steps, three tableau entries at a time. countLayout places every text
 * and rule; it finds the diagram's top from measure's ascent, so the two must agree on the height.
 * drawCountOp lets the phase pick which texts get a gray background and whether the total is red.
 */
#include "diagrams/CountOp.h"

#include "algebra/TextFunctions.h"
#include "diagrams/ColumnDiagramSupport.h"
#include "display/ItemReader.h"
#include "platform/text/StringDrawing.h"

#include <algorithm>
#include <numbers>

namespace diagrams {

namespace {

// Labels are turned by −π/3 radians.
constexpr double labelAngle = -std::numbers::pi / 3;

using Phase = CountPhase;

// Words are matched exactly, so "SUMMARY SHORT" needs its single blank. Any other word gives
// Phase::other.
constexpr std::pair<std::string_view, Phase> phaseWords[] = {
    {"COUNT", Phase::count},
    {"STEP", Phase::step},
    {"SHOW", Phase::show},
    {"SUMMARY", Phase::summary},
    {"SUMMARY SHORT", Phase::summaryShort},
};

// The phases that draw the count-up column beside the steps.
bool showsCountUps(Phase phase) {
    // Only count and summary draw count-ups. Step, show, summaryShort and other draw none.
    return phase == Phase::count || phase == Phase::summary;
}

// The count of globals and locals, its steps and count-ups still to be read.
std::optional<CountOpInput> readCount(const std::vector<std::string>& globals,
                                      const std::vector<std::string>& locals) {
    // globals[0] is the direction word, [1] c, [2] d and [3] the total. locals[0] is the phase
    // word and [1] the step count.
    if (globals.size() < 4 || locals.size() < 2) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> c = display::parseItemInteger(globals[1]);
    const std::optional<std::int64_t> d = display::parseItemInteger(globals[2]);
    const std::optional<std::int64_t> k = display::parseItemInteger(locals[1]);
    // d is only checked when the phase shows count-ups, because measure and countLayout's drawing
    // of the count-up column only use it then.
    const Phase phase = wordIn(locals[0], phaseWords, Phase::other);
    if (!c || !d || !k || !isPlaceColumnCount(*c) || !isRowCount(*k) ||
        (showsCountUps(phase) && !isPlaceColumnCount(*d))) {
        return std::nullopt;
    }
    // Only "COUNT DOWN" gives the minus sign; any other word counts up. The step texts stay empty
    // here, so a measurement can be made from the globals and locals alone.
    return CountOpInput{.work = {.sign = globals[0] == "COUNT DOWN" ? "−" : "+",
                                 .c = *c,
                                 .d = *d,
                                 .total = globals[3],
                                 .from = {},
                                 .jumps = {},
                                 .reached = {},
                                 .countUps = {},
                                 .showsCountUps = showsCountUps(phase)},
                        .phase = phase,
                        .steps = *k};
}

DiagramMetrics measure(double size, const CountWork& work, std::int64_t steps) {
    const double s = spacingUnit(size);
    const platform::Font main = diagramFont(size, 1.0);
    const platform::Font label = diagramFont(size, 0.5);
    const std::string p = placeValueLabel(work.c - 1);
    const double k = static_cast<double>(steps);
    // The c-digit label stands in for the widest number the count columns hold.
    const double w1 = platform::lineWidth(work.sign + p, main) + s;
    // The first line counted from, two more lines per step, 15 of gaps per step and 5, then the
    // turned label and 5 more. With k = 2 and lineHeight 20, this is 100 + 30 + 5 + label + 5.
    const double height = main.lineHeight() * (2 * k + 1) + 5 * 3 * k + 5 + platform::lineWidth(p, label) + 5;
    const double width =
        work.showsCountUps
            ? w1 + kColumnGap + platform::lineWidth("+" + placeValueLabel(work.d - 1), main) + s
            : w1;
    return centredMetrics(width, height);
}

// The x at which a text of the given characters stands right-aligned in `columns` digit columns
// starting at `left`.
double rightAligned(double left, std::int64_t columns, const std::string& text, double digitWidth) {
    // Characters are counted as character texts. For example, "42" in 3 columns of width 10 from
    // left 50 starts at 60, and a text longer than its columns starts left of `left`.
    return left + (static_cast<double>(columns) - static_cast<double>(algebra::characterTexts(text).size())) *
                      digitWidth;
}

} // namespace

std::optional<CountOpInput> readCountOp(const std::vector<std::string>& tableau,
                                        const std::vector<std::string>& countUps,
                                        const std::vector<std::string>& globals,
                                        const std::vector<std::string>& locals) {
    std::optional<CountOpInput> count = readCount(globals, locals);
    // Three numbers per step.
    if (!count || static_cast<std::uint64_t>(count->steps) > tableau.size() / 3) {
        return std::nullopt;
    }
    CountWork& work = count->work;
    for (std::size_t k = 0; k < static_cast<std::size_t>(count->steps); ++k) {
        work.from.push_back(tableau[3 * k]);
        work.jumps.push_back(tableau[3 * k + 1]);
        work.reached.push_back(tableau[3 * k + 2]);
    }
    // Count-ups are taken as they come; neither their number nor their length is checked.
    work.countUps = countUps;
    return count;
}

DiagramMetrics measureCountOp(double size, const CountOpInput& count) {
    // An unusable size measures as the default, empty metrics.
    return isUsableDiagramSize(size) ? measure(size, count.work, count.steps) : DiagramMetrics{};
}

DiagramMetrics measureCountOp(double size, const std::string& /*value*/,
                              const std::vector<std::string>& globals,
                              const std::vector<std::string>& locals) {
    // Only the globals and locals are read here, so the box follows the step count in locals even
    // when the tableau holds fewer steps.
    const std::optional<CountOpInput> count = readCount(globals, locals);
    return count ? measureCountOp(size, *count) : DiagramMetrics{};
}

void drawCountOp(double x, double y, double size, const std::string& /*value*/,
                 const std::vector<std::string>& tableau, const std::vector<std::string>& countUps,
                 const std::vector<std::string>& globals, const std::vector<std::string>& locals) {
    // Input that does not read draws nothing.
    if (const std::optional<CountOpInput> count = readCountOp(tableau, countUps, globals, locals)) {
        drawCountOp(x, y, size, *count);
    }
}

namespace {

// The rules lie this far above the row under them.
constexpr double kRuleAboveRow = 1.25;

} // namespace

CountLayout countLayout(const CountWork& work, double x, double y, double size) {
    const double s = spacingUnit(size);
    const platform::Font mainFont = diagramFont(size, 1.0);
    const platform::Color clear = platform::Color::clearColor();
    const platform::TextAttributes main{mainFont, platform::Color::blackColor(), clear};
    const platform::TextAttributes label{diagramFont(size, 0.5), platform::Color::blackColor(), clear};
    const double d = textWidth("0", main);
    const platform::Size labelSize = platform::sizeWithAttributes(placeValueLabel(work.c - 1), label);
    const double lineHeight = mainFont.lineHeight();

    CountLayout at;
    at.signLeft = x;
    at.digitWidth = d;
    at.labelDigitWidth = textWidth("0", label);
    at.columnsLeft = x + textWidth(work.sign, main) + s;
    at.columnsRight = at.columnsLeft + static_cast<double>(work.c) * d;
    // The top is y less the ascent that measure gives for the same number of steps.
    const double top = y - measure(size, work, static_cast<std::int64_t>(work.from.size())).ascent;
    at.labelsBottom = top + std::max(labelSize.width, labelSize.height) + 5;

    // row is the line of each jump, and the number counted from sits one line and gap above it, so
    // the first one starts at labelsBottom.
    double row = at.labelsBottom + lineHeight + kRowGap;
    for (std::size_t k = 0; k < work.from.size(); ++k) {
        at.steps.push_back({.fromLeft = rightAligned(at.columnsLeft, work.c, work.from[k], d),
                            .fromTop = row - lineHeight - kRowGap,
                            .jumpLeft = rightAligned(at.columnsLeft, work.c, work.jumps[k], d),
                            .jumpTop = row,
                            .rule = row + lineHeight + kRowGap - kRuleAboveRow,
                            .reachedLeft = rightAligned(at.columnsLeft, work.c, work.reached[k], d),
                            .reachedTop = row + lineHeight + kRuleGap});
        // The next step's number counted from shares the line of this one's number reached.
        row += 2 * lineHeight + 15;
    }

    at.plusLeft = at.columnsRight + kColumnGap;
    at.countUpsLeft = at.plusLeft + textWidth("+", main) + s;
    at.countUpsRight = at.countUpsLeft + static_cast<double>(work.d) * d;
    // Count-ups start level with the first number counted from and stand one line plus kRowGap
    // apart.
    double countUpRow = at.labelsBottom;
    for (const std::string& countUp : work.countUps) {
        at.countUpLefts.push_back(rightAligned(at.countUpsLeft, work.d, countUp, d));
        at.countUpTops.push_back(countUpRow);
        countUpRow += lineHeight + kRowGap;
    }
    // After the loop countUpRow is where one more count-up would go. The sum rule sits just above
    // it, the total 5 below it, and the plus sign on the last count-up's line.
    at.totalTop = countUpRow + 5;
    at.sumRule = countUpRow - kRuleAboveRow;
    at.plusTop = countUpRow - lineHeight - kRowGap;
    return at;
}

void drawCountOp(double x, double y, double size, const CountOpInput& count) {
    if (!isUsableDiagramSize(size)) {
        return;
    }
    const CountWork& work = count.work;
    const CountLayout at = countLayout(work, x, y, size);
    const Phase phase = count.phase;
    const platform::Font mainFont = diagramFont(size, 1.0);
    const platform::Font labelFont = diagramFont(size, 0.5);
    const platform::Color black = platform::Color::blackColor();
    const platform::Color clear = platform::Color::clearColor();
    const platform::Color gray = platform::Color::grayColor();

    // One attribute set, changed as the drawing goes.
    platform::TextAttributes text = platform::TextAttributes{labelFont, black, clear};
    // Both rows of labels, the count's and the count-ups', stand on one line over columns one digit wide.
    const auto drawLabels = [&](std::int64_t columns, double firstColumn) {
        text.font = labelFont;
        drawPlaceValueLabels({.columns = columns,
                              .firstColumn = firstColumn,
                              .pitch = at.digitWidth,
                              .digitWidth = at.digitWidth,
                              .labelDigitWidth = at.labelDigitWidth,
                              .bottom = at.labelsBottom,
                              .angle = labelAngle},
                             text);
        text.font = mainFont;
    };
    drawLabels(work.c, at.columnsLeft);

    for (std::size_t k = 0; k < at.steps.size(); ++k) {
        const CountStepLayout& step = at.steps[k];
        const bool last = k + 1 == at.steps.size();
        // Numbers counted from and reached are gray only on the last step, and only in the step
        // and show phases.
        text.background = (phase == Phase::step || phase == Phase::show) && last ? gray : clear;
        platform::drawAtPoint(work.from[k], {step.fromLeft, step.fromTop}, text);
        platform::drawAtPoint(work.reached[k], {step.reachedLeft, step.reachedTop}, text);
        // Jumps are gray in every phase but the summaries, except that in the step phase only the
        // last jump is.
        const bool jumpClear =
            phase == Phase::summary || phase == Phase::summaryShort || (phase == Phase::step && !last);
        text.background = jumpClear ? clear : gray;
        platform::drawAtPoint(work.jumps[k], {step.jumpLeft, step.jumpTop}, text);
        // The rule spans only the digit columns, not the sign.
        drawRule({at.columnsLeft, step.rule}, {at.columnsRight, step.rule});
        text.background = clear;
        platform::drawAtPoint(work.sign, {at.signLeft, step.jumpTop}, text);
    }

    // Only count and summary go on to draw the count-up column.
    if (!work.showsCountUps) {
        return;
    }
    drawLabels(work.d, at.countUpsLeft);
    for (std::size_t i = 0; i < work.countUps.size(); ++i) {
        // Count-ups are gray only in the count phase.
        text.background = phase == Phase::count ? gray : clear;
        platform::drawAtPoint(work.countUps[i], {at.countUpLefts[i], at.countUpTops[i]}, text);
    }
    text.background = clear;
    // The total is red only in the count phase. The foreground is reset before "+" so that the
    // sign is black.
    text.foreground = phase == Phase::count ? platform::Color::redColor() : black;
    platform::drawAtPoint(work.total, {at.countUpsLeft, at.totalTop}, text);
    drawRule({at.countUpsLeft, at.sumRule}, {at.countUpsRight, at.sumRule});
    text.foreground = black;
    platform::drawAtPoint("+", {at.plusLeft, at.plusTop}, text);
}

} // namespace diagrams
