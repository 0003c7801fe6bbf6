#include "diagrams/CountOp.h"

#include "algebra/TextFunctions.h"
#include "diagrams/ColumnDiagramSupport.h"
#include "diagrams/PlugInReaders.h"
#include "display/drawing/TextFitting.h"
#include "platform/graphics/CurrentContext.h"
#include "platform/text/StringDrawing.h"

#include <algorithm>
#include <numbers>
#include <optional>

namespace diagrams {

namespace {

constexpr double labelAngle = -std::numbers::pi / 3;

enum class Phase { count, step, show, summary, summaryShort, other };

constexpr std::pair<std::string_view, Phase> phaseWords[] = {
    {"COUNT", Phase::count},
    {"STEP", Phase::step},
    {"SHOW", Phase::show},
    {"SUMMARY", Phase::summary},
    {"SUMMARY SHORT", Phase::summaryShort},
};

// The phases that draw the count-up column beside the steps.
bool showsCountUps(Phase phase) {
    return phase == Phase::count || phase == Phase::summary;
}

struct Count {
    std::string sign;   // "−" counting down, "+" counting up
    std::int64_t c = 0; // digit columns of the steps
    std::int64_t d = 0; // digit columns of the count-ups
    std::string total;
    Phase phase = Phase::other;
    std::int64_t k = 0; // steps to draw
};

std::optional<Count> readCount(const std::vector<std::string>& globals,
                               const std::vector<std::string>& locals) {
    if (globals.size() < 4 || locals.size() < 2) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> c = parseCount(globals[1]);
    const std::optional<std::int64_t> d = parseCount(globals[2]);
    const std::optional<std::int64_t> k = parseCount(locals[1]);
    const Phase phase = wordIn(locals[0], phaseWords, Phase::other);
    if (!c || !d || !k || !isPlaceColumnCount(*c) || !isRowCount(*k) ||
        (showsCountUps(phase) && !isPlaceColumnCount(*d))) {
        return std::nullopt;
    }
    return Count{globals[0] == "COUNT DOWN" ? "−" : "+", *c, *d, globals[3], phase, *k};
}

DiagramMetrics measure(double size, const Count& count) {
    const double s = spacingUnit(size);
    const platform::Font main = diagramFont(size, 1.0);
    const platform::Font label = diagramFont(size, 0.5);
    const std::string p = placeValueLabel(count.c - 1);
    const double k = static_cast<double>(count.k);
    const double w1 = platform::lineWidth(count.sign + p, main) + s;
    const double height = main.lineHeight() * (2 * k + 1) + 5 * 3 * k + 5 + platform::lineWidth(p, label) + 5;
    const double width = showsCountUps(count.phase)
                             ? w1 + 30 + platform::lineWidth("+" + placeValueLabel(count.d - 1), main) + s
                             : w1;
    return centredMetrics(width, height);
}

// The x at which a text of the given characters stands right-aligned in `columns` digit columns
// starting at `left`.
double rightAligned(double left, std::int64_t columns, const std::string& text, double digitWidth) {
    return left + (static_cast<double>(columns) - static_cast<double>(algebra::characterTexts(text).size())) *
                      digitWidth;
}

// Three numbers per step.
bool holdsSteps(const Count& count, const std::vector<std::string>& tableau) {
    return static_cast<std::uint64_t>(count.k) <= tableau.size() / 3;
}

} // namespace

DiagramMetrics measureCountOp(double size, const std::string& /*value*/,
                              const std::vector<std::string>& globals,
                              const std::vector<std::string>& locals) {
    const std::optional<Count> count = readCount(globals, locals);
    return count && isUsableDiagramSize(size) ? measure(size, *count) : DiagramMetrics{};
}

bool isWellFormedCountOp(const std::vector<std::string>& tableau, const std::vector<std::string>& globals,
                         const std::vector<std::string>& locals) {
    const std::optional<Count> count = readCount(globals, locals);
    return count && holdsSteps(*count, tableau);
}

void drawCountOp(double x, double y, double size, const std::string& /*value*/,
                 const std::vector<std::string>& tableau, const std::vector<std::string>& countUps,
                 const std::vector<std::string>& globals, const std::vector<std::string>& locals) {
    const std::optional<Count> count = readCount(globals, locals);
    if (!count || !holdsSteps(*count, tableau) || !isUsableDiagramSize(size)) {
        return;
    }
    const Phase phase = count->phase;
    const double s = spacingUnit(size);
    const platform::Font mainFont = diagramFont(size, 1.0);
    const platform::Font labelFont = diagramFont(size, 0.5);
    const double h2 = measure(size, *count).ascent;
    const std::string p = placeValueLabel(count->c - 1);
    const platform::Color black = platform::Color::blackColor();
    const platform::Color clear = platform::Color::clearColor();
    const platform::Color gray = platform::Color::grayColor();

    // One attribute set, changed as the drawing goes.
    platform::TextAttributes text = platform::TextAttributes{mainFont, black, clear};
    const double d = textWidth("0", text);
    const double wSign = textWidth(count->sign, text);
    const double wPlus = textWidth("+", text);
    text.font = labelFont;
    const double e = textWidth("0", text);
    const platform::Size labelSize = platform::sizeWithAttributes(p, text);

    const double x0 = x + wSign + s;
    const double xr = x0 + static_cast<double>(count->c) * d;
    const double top = y - h2;
    const double labelsBottom = top + std::max(labelSize.width, labelSize.height) + 5;

    // Both rows of labels, the count's and the count-ups', stand on one line over columns one digit wide.
    const auto drawLabels = [&](std::int64_t columns, double firstColumn) {
        drawPlaceValueLabels({.columns = columns,
                              .firstColumn = firstColumn,
                              .pitch = d,
                              .digitWidth = d,
                              .labelDigitWidth = e,
                              .bottom = labelsBottom,
                              .angle = labelAngle},
                             text);
    };
    drawLabels(count->c, x0);
    text.font = mainFont;
    const double lineHeight = mainFont.lineHeight();
    platform::GraphicsContext* context = platform::currentContext();

    double rowY = labelsBottom + lineHeight + 5;
    for (std::size_t k = 0; k < static_cast<std::size_t>(count->k); ++k) {
        const bool last = k + 1 == static_cast<std::size_t>(count->k);
        text.background = (phase == Phase::step || phase == Phase::show) && last ? gray : clear;
        const std::string& from = tableau[3 * k];
        const std::string& reached = tableau[3 * k + 2];
        platform::drawAtPoint(from, {rightAligned(x0, count->c, from, d), rowY - lineHeight - 5}, text);
        platform::drawAtPoint(reached, {rightAligned(x0, count->c, reached, d), rowY + lineHeight + 10},
                              text);
        const bool jumpClear =
            phase == Phase::summary || phase == Phase::summaryShort || (phase == Phase::step && !last);
        text.background = jumpClear ? clear : gray;
        const std::string& jump = tableau[3 * k + 1];
        platform::drawAtPoint(jump, {rightAligned(x0, count->c, jump, d), rowY}, text);
        if (context != nullptr) {
            const double ruleY = rowY + lineHeight + 5 - 1.25;
            display::drawLine(context, black, {x0, ruleY}, {xr, ruleY}, display::gridLineWidth());
        }
        text.background = clear;
        platform::drawAtPoint(count->sign, {x, rowY}, text);
        rowY += 2 * lineHeight + 15;
    }

    if (!showsCountUps(phase)) {
        return;
    }
    const double cx = xr + 30;
    const double cx0 = cx + wPlus + s;
    const double cxr = cx0 + static_cast<double>(count->d) * d;
    text.font = labelFont;
    drawLabels(count->d, cx0);
    text.font = mainFont;
    double rowY2 = labelsBottom;
    for (const std::string& countUp : countUps) {
        text.background = phase == Phase::count ? gray : clear;
        platform::drawAtPoint(countUp, {rightAligned(cx0, count->d, countUp, d), rowY2}, text);
        rowY2 += lineHeight + 5;
    }
    text.background = clear;
    text.foreground = phase == Phase::count ? platform::Color::redColor() : black;
    platform::drawAtPoint(count->total, {cx0, rowY2 + 5}, text);
    if (context != nullptr) {
        display::drawLine(context, black, {cx0, rowY2 - 1.25}, {cxr, rowY2 - 1.25}, display::gridLineWidth());
    }
    text.foreground = black;
    platform::drawAtPoint("+", {cx, rowY2 - lineHeight - 5}, text);
}

} // namespace diagrams
