#include "diagrams/DividePartialOp.h"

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
    const std::optional<std::int64_t> n = parseCount(locals[1]);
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

void drawDividePartialOp(double x, double y, double size, const std::string& /*value*/,
                         const std::vector<std::string>& tableau, const std::vector<std::string>& partials,
                         const std::vector<std::string>& globals, const std::vector<std::string>& locals) {
    const std::optional<Division> division = readDivision(globals, locals);
    if (!division || !holdsSteps(*division, tableau, partials) || !isUsableDiagramSize(size)) {
        return;
    }
    const auto steps = static_cast<std::uint64_t>(division->n);
    const Phase phase = division->phase;
    const double s = spacingUnit(size);
    const platform::Font font = diagramFont(size, 1.0);
    const double ascent = measure(size, *division).ascent;
    const platform::Color black = platform::Color::blackColor();
    const platform::Color clear = platform::Color::clearColor();
    const platform::TextAttributes invisible = platform::TextAttributes{font, clear, clear};
    const platform::TextAttributes plain = platform::TextAttributes{font, black, clear};
    const platform::TextAttributes light =
        platform::TextAttributes{font, black, platform::Color::lightGrayColor()};
    const platform::TextAttributes dark = platform::TextAttributes{font, black, platform::Color::grayColor()};

    const double wv = textWidth(division->divisor, plain);
    const double wd = textWidth(division->dividend, plain);
    const double wq = textWidth(division->quotient, plain);
    const double wp = textWidth("+", plain);
    const double wm = textWidth("−", plain);
    const double lineHeight = font.lineHeight();

    const double top = y - ascent;
    const double x1 = x + wv + 2 * s;
    const double x2 = x1 + wd;
    const double x3 = x2 + 30 + wp;
    const double x4 = x3 + wq;
    const double vy = top + lineHeight + 2.5;
    const double height = measuredHeight(*division, lineHeight);

    platform::GraphicsContext* context = platform::currentContext();
    if (context != nullptr) {
        display::drawLine(context, black, {x1 - s, vy + lineHeight + 2.5}, {x1 - s, vy},
                          display::gridLineWidth());
        display::drawLine(context, black, {x1 - s - 1.25, vy}, {x2 + s + 1.25, vy}, display::gridLineWidth());
        display::drawLine(context, black, {x2 + s, vy}, {x2 + s, top + height}, display::gridLineWidth());
    }

    const bool hasRemainder = division->remainder != "0";
    const platform::TextAttributes& answer = phase == Phase::solution  ? light
                                             : phase == Phase::summary ? plain
                                                                       : invisible;
    platform::drawAtPoint(division->quotient, {x2 - wq, top}, answer);
    if (hasRemainder) {
        platform::drawAtPoint(" R " + division->remainder, {x2, top}, answer);
    }

    const double y1 = top + lineHeight + 5;
    platform::drawAtPoint(division->divisor, {x, y1}, plain);
    platform::drawAtPoint(division->dividend, {x1, y1}, phase == Phase::choose ? light : plain);

    double ry = y1 + lineHeight;
    for (std::uint64_t i = 0; i < steps; ++i) {
        const bool last = i + 1 == steps;
        const std::string& product = tableau[2 * i + 1];
        const double w = textWidth(product, plain);
        platform::drawAtPoint(product, {x2 - w, ry}, phase == Phase::choice && last ? light : plain);
        platform::drawAtPoint("−", {x2 - w - wm, ry}, plain);

        const std::string& partial = partials[i];
        const bool partialLight = phase == Phase::add || (phase == Phase::choice && last);
        platform::drawAtPoint(partial, {x4 - textWidth(partial, plain), ry}, partialLight ? light : plain);

        const std::string& difference = tableau[2 * i + 2];
        const bool differenceLight = last && (phase == Phase::grabAndChoose || phase == Phase::grab ||
                                              (phase == Phase::solution && hasRemainder));
        const platform::TextAttributes& differenceSet = differenceLight                  ? light
                                                        : last && phase == Phase::choice ? invisible
                                                                                         : plain;
        platform::drawAtPoint(difference, {x2 - textWidth(difference, plain), ry + lineHeight + 5},
                              differenceSet);

        if (context != nullptr) {
            display::drawLine(context, black, {x2 - w, ry + lineHeight + 2.5}, {x2, ry + lineHeight + 2.5},
                              display::gridLineWidth());
        }
        if (last && (phase == Phase::add || phase == Phase::solution || phase == Phase::summary)) {
            if (context != nullptr) {
                display::drawLine(context, black, {x3, ry + lineHeight + 2.5}, {x4, ry + lineHeight + 2.5},
                                  display::gridLineWidth());
            }
            platform::drawAtPoint("+", {x3 - wp, ry}, plain);
            const platform::TextAttributes& sum = phase == Phase::add        ? dark
                                                  : phase == Phase::solution ? light
                                                                             : plain;
            platform::drawAtPoint(division->quotient, {x4 - wq, ry + lineHeight + 5}, sum);
        }
        ry += 2 * lineHeight + 5;
    }
}

} // namespace diagrams
