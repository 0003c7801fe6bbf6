#include "diagrams/DividePartialOp.h"
#include "display/ItemReader.h"

#include "algebra/TextFunctions.h"
#include "diagrams/ColumnDiagramSupport.h"
#include "diagrams/PlugInReaders.h"
#include "display/drawing/TextFitting.h"
#include "platform/graphics/CurrentContext.h"
#include "platform/text/StringDrawing.h"

#include <algorithm>
#include <optional>

namespace diagrams {

namespace {

enum class Phase { problem, grab, grabAndChoose, choose, choice, add, solution, summary, other };

constexpr std::pair<std::string_view, Phase> phaseWords[] = {
    {"PROBLEM", Phase::problem},   {"GRAB", Phase::grab},       {"GRAB AND CHOOSE", Phase::grabAndChoose},
    {"CHOOSE", Phase::choose},     {"CHOICE", Phase::choice},   {"ADD", Phase::add},
    {"SOLUTION", Phase::solution}, {"SUMMARY", Phase::summary},
};

// The phases that keep one more line of room below the working.
bool addsLine(Phase phase) {
    return phase == Phase::grabAndChoose || phase == Phase::problem || phase == Phase::choose;
}

struct Division {
    std::string dividend;
    std::string divisor;
    std::string quotient;
    std::string remainder;
    Phase phase = Phase::other;
    std::int64_t n = 0; // steps to draw
};

std::optional<Division> readDivision(const std::vector<std::string>& globals,
                                     const std::vector<std::string>& locals) {
    if (globals.size() < 4 || locals.size() < 2) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> n = display::parseItemInteger(locals[1]);
    if (!n || !isRowCount(*n)) {
        return std::nullopt;
    }
    return Division{
        globals[0], globals[1], globals[2], globals[3], wordIn(locals[0], phaseWords, Phase::other), *n};
}

double measuredHeight(const Division& division, double lineHeight) {
    const double n = static_cast<double>(division.n);
    return lineHeight * (2 * n + 2) + 5 * (n + 1) + (addsLine(division.phase) ? lineHeight : 0);
}

// The remainder's width counts also when it is "0" and not drawn.
DiagramMetrics measure(double size, const Division& division) {
    const double s = spacingUnit(size);
    const platform::Font font = diagramFont(size, 1.0);
    const auto width = [&font](const std::string& text) { return platform::lineWidth(text, font); };
    const double total =
        width(division.divisor) + 2 * s + width(division.dividend) +
        std::max(width(" R ") + width(division.remainder), 30 + width("+") + s + width(division.quotient));
    const double height = measuredHeight(division, font.lineHeight());
    return centredMetrics(total, height);
}

// Entry 0 and a product and a difference per step; a partial quotient per step.
bool holdsSteps(const Division& division, const std::vector<std::string>& tableau,
                const std::vector<std::string>& partials) {
    const auto steps = static_cast<std::uint64_t>(division.n);
    return !tableau.empty() && steps <= (tableau.size() - 1) / 2 && steps <= partials.size();
}

} // namespace

DiagramMetrics measureDividePartialOp(double size, const std::string& /*value*/,
                                      const std::vector<std::string>& globals,
                                      const std::vector<std::string>& locals) {
    const std::optional<Division> division = readDivision(globals, locals);
    return division && isUsableDiagramSize(size) ? measure(size, *division) : DiagramMetrics{};
}

bool isWellFormedDividePartialOp(const std::vector<std::string>& tableau,
                                 const std::vector<std::string>& partials,
                                 const std::vector<std::string>& globals,
                                 const std::vector<std::string>& locals) {
    const std::optional<Division> division = readDivision(globals, locals);
    return division && holdsSteps(*division, tableau, partials);
}

namespace {

// The vinculum and the rules under the products lie this far below the line above them.
constexpr double kRuleDrop = 2.5;
// Rows of the working stand this far apart.
constexpr double kRowGap = 5;
// Room between the dividend's column and the partial quotients' "+".
constexpr double kColumnGap = 30;
// The vinculum reaches this far beyond the bracket and the column rule.
constexpr double kVinculumOverhang = 1.25;

void drawRule(platform::Point from, platform::Point to) {
    display::drawLine(platform::currentContext(), platform::Color::blackColor(), from, to,
                      display::gridLineWidth());
}

PartialQuotientsWork workOf(const Division& division, const std::vector<std::string>& tableau,
                            const std::vector<std::string>& partials) {
    PartialQuotientsWork work{.dividend = division.dividend,
                              .divisor = division.divisor,
                              .quotient = division.quotient,
                              .remainder = division.remainder,
                              .products = {},
                              .differences = {},
                              .partials = {},
                              .roomBelow = addsLine(division.phase)};
    const auto steps = static_cast<std::size_t>(division.n);
    for (std::size_t i = 0; i < steps; ++i) {
        work.products.push_back(tableau[2 * i + 1]);
        work.differences.push_back(tableau[2 * i + 2]);
        work.partials.push_back(partials[i]);
    }
    return work;
}

} // namespace

PartialQuotientsLayout partialQuotientsLayout(const PartialQuotientsWork& work, double x, double y,
                                              double size) {
    const double s = spacingUnit(size);
    const platform::Font font = diagramFont(size, 1.0);
    const platform::TextAttributes plain{font, platform::Color::blackColor(), platform::Color::clearColor()};
    const auto width = [&plain](const std::string& text) { return textWidth(text, plain); };
    const double lineHeight = font.lineHeight();
    const Division division{work.dividend,
                            work.divisor,
                            work.quotient,
                            work.remainder,
                            work.roomBelow ? Phase::problem : Phase::other,
                            static_cast<std::int64_t>(work.products.size())};

    PartialQuotientsLayout at;
    at.top = y - measure(size, division).ascent;
    at.bottom = at.top + measuredHeight(division, lineHeight);
    at.divisorLeft = x;
    at.dividendLeft = x + width(work.divisor) + 2 * s;
    at.dividendRight = at.dividendLeft + width(work.dividend);
    const double wq = width(work.quotient);
    const double wp = width("+");
    const double x3 = at.dividendRight + kColumnGap + wp;
    at.partialsLeft = x3;
    at.partialsRight = x3 + wq;
    at.plusLeft = x3 - wp;
    at.sumLeft = at.partialsRight - wq;
    at.quotientLeft = at.dividendRight - wq;
    at.vinculum = at.top + lineHeight + kRuleDrop;
    at.bracket = at.dividendLeft - s;
    at.bracketBottom = at.vinculum + lineHeight + kRuleDrop;
    at.vinculumLeft = at.dividendLeft - s - kVinculumOverhang;
    at.vinculumRight = at.dividendRight + s + kVinculumOverhang;
    at.columnRule = at.dividendRight + s;
    at.operandsTop = at.top + lineHeight + kRowGap;

    const double wm = width("−");
    double row = at.operandsTop + lineHeight;
    for (std::size_t i = 0; i < work.products.size(); ++i) {
        PartialStepLayout step;
        step.top = row;
        step.productLeft = at.dividendRight - width(work.products[i]);
        step.minusLeft = at.dividendRight - width(work.products[i]) - wm;
        step.partialLeft = at.partialsRight - width(work.partials[i]);
        step.differenceLeft = at.dividendRight - width(work.differences[i]);
        step.differenceTop = row + lineHeight + kRowGap;
        step.rule = row + lineHeight + kRuleDrop;
        at.steps.push_back(step);
        row += 2 * lineHeight + kRowGap;
    }
    return at;
}

void drawDividePartialOp(double x, double y, double size, const std::string& /*value*/,
                         const std::vector<std::string>& tableau, const std::vector<std::string>& partials,
                         const std::vector<std::string>& globals, const std::vector<std::string>& locals) {
    const std::optional<Division> division = readDivision(globals, locals);
    if (!division || !holdsSteps(*division, tableau, partials) || !isUsableDiagramSize(size)) {
        return;
    }
    const PartialQuotientsWork work = workOf(*division, tableau, partials);
    const PartialQuotientsLayout at = partialQuotientsLayout(work, x, y, size);
    const Phase phase = division->phase;
    const platform::Font font = diagramFont(size, 1.0);
    const platform::Color black = platform::Color::blackColor();
    const platform::Color clear = platform::Color::clearColor();
    const platform::TextAttributes invisible = platform::TextAttributes{font, clear, clear};
    const platform::TextAttributes plain = platform::TextAttributes{font, black, clear};
    const platform::TextAttributes light =
        platform::TextAttributes{font, black, platform::Color::lightGrayColor()};
    const platform::TextAttributes dark = platform::TextAttributes{font, black, platform::Color::grayColor()};

    drawRule({at.bracket, at.bracketBottom}, {at.bracket, at.vinculum});
    drawRule({at.vinculumLeft, at.vinculum}, {at.vinculumRight, at.vinculum});
    drawRule({at.columnRule, at.vinculum}, {at.columnRule, at.bottom});

    const bool hasRemainder = work.remainder != "0";
    const platform::TextAttributes& answer = phase == Phase::solution  ? light
                                             : phase == Phase::summary ? plain
                                                                       : invisible;
    platform::drawAtPoint(work.quotient, {at.quotientLeft, at.top}, answer);
    if (hasRemainder) {
        platform::drawAtPoint(" R " + work.remainder, {at.dividendRight, at.top}, answer);
    }
    platform::drawAtPoint(work.divisor, {at.divisorLeft, at.operandsTop}, plain);
    platform::drawAtPoint(work.dividend, {at.dividendLeft, at.operandsTop},
                          phase == Phase::choose ? light : plain);

    for (std::size_t i = 0; i < at.steps.size(); ++i) {
        const PartialStepLayout& step = at.steps[i];
        const bool last = i + 1 == at.steps.size();
        platform::drawAtPoint(work.products[i], {step.productLeft, step.top},
                              phase == Phase::choice && last ? light : plain);
        platform::drawAtPoint("−", {step.minusLeft, step.top}, plain);
        const bool partialLight = phase == Phase::add || (phase == Phase::choice && last);
        platform::drawAtPoint(work.partials[i], {step.partialLeft, step.top}, partialLight ? light : plain);
        const bool differenceLight = last && (phase == Phase::grabAndChoose || phase == Phase::grab ||
                                              (phase == Phase::solution && hasRemainder));
        const platform::TextAttributes& differenceSet = differenceLight                  ? light
                                                        : last && phase == Phase::choice ? invisible
                                                                                         : plain;
        platform::drawAtPoint(work.differences[i], {step.differenceLeft, step.differenceTop}, differenceSet);
        drawRule({step.productLeft, step.rule}, {at.dividendRight, step.rule});
        if (last && (phase == Phase::add || phase == Phase::solution || phase == Phase::summary)) {
            drawRule({at.partialsLeft, step.rule}, {at.partialsRight, step.rule});
            platform::drawAtPoint("+", {at.plusLeft, step.top}, plain);
            const platform::TextAttributes& sum = phase == Phase::add        ? dark
                                                  : phase == Phase::solution ? light
                                                                             : plain;
            platform::drawAtPoint(work.quotient, {at.sumLeft, step.differenceTop}, sum);
        }
    }
}

} // namespace diagrams
