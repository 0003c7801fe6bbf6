#include "diagrams/DivideOp.h"
#include "display/ItemReader.h"

#include "algebra/TextFunctions.h"
#include "diagrams/ColumnDiagramSupport.h"
#include "diagrams/PlugInReaders.h"
#include "display/drawing/TextFitting.h"
#include "platform/graphics/CurrentContext.h"
#include "platform/text/StringDrawing.h"

#include <optional>

namespace diagrams {

namespace {

enum class Phase { solution, summary, subtract, multiply, other };

constexpr std::pair<std::string_view, Phase> phaseWords[] = {
    {"SOLUTION", Phase::solution},
    {"SUMMARY", Phase::summary},
    {"SUBTRACT", Phase::subtract},
    {"MULTIPLY", Phase::multiply},
};

struct Division {
    std::string dividend;
    std::string divisor;
    std::string remainder; // " R " and the remainder text, empty for a remainder of "0"
    Phase phase = Phase::other;
    std::int64_t k = 0; // completed steps
};

std::optional<Division> readDivision(const std::vector<std::string>& globals,
                                     const std::vector<std::string>& locals) {
    if (globals.size() < 4 || locals.size() < 2) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> k = display::parseItemInteger(locals[1]);
    if (!k || !isRowCount(*k)) {
        return std::nullopt;
    }
    return Division{globals[0], globals[1], globals[3] == "0" ? "" : " R " + globals[3],
                    wordIn(locals[0], phaseWords, Phase::other), *k};
}

// Two lines per completed step besides the quotient and dividend lines, 5 under every other line;
// "MULTIPLY" keeps room for the product being written, "SUBTRACT" for the product and difference.
DiagramMetrics measure(double size, const Division& division) {
    const double s = spacingUnit(size);
    const platform::Font font = diagramFont(size, 1.0);
    const double lineHeight = font.lineHeight();
    double width = platform::lineWidth(division.divisor + division.dividend, font) + 2 * s;
    if (!division.remainder.empty()) {
        width += platform::lineWidth(division.remainder, font);
    }
    double height = (2 * lineHeight + 5) * (1 + static_cast<double>(division.k));
    if (division.phase == Phase::multiply) {
        height += lineHeight;
    } else if (division.phase == Phase::subtract) {
        height += 2 * lineHeight + 5;
    }
    return centredMetrics(width, height);
}

struct Rule {
    double u = 0, v = 0, u2 = 0, v2 = 0;
};

// The rules the phase draws, or nothing when a number is missing or not decimal.
std::optional<std::vector<Rule>> readRules(const Division& division, const std::vector<std::string>& lines) {
    // "SUBTRACT" draws the rule of the step under way besides the completed ones.
    const bool subtracting = division.phase == Phase::subtract;
    const std::uint64_t available = lines.size() / 4;
    const auto completed = static_cast<std::uint64_t>(division.k);
    if (completed > available || (subtracting && completed == available)) {
        return std::nullopt;
    }
    const std::uint64_t count = subtracting ? completed + 1 : completed;
    std::vector<Rule> rules;
    rules.reserve(static_cast<std::size_t>(count));
    for (std::size_t r = 0; r < static_cast<std::size_t>(count); ++r) {
        std::optional<double> numbers[4];
        for (std::size_t q = 0; q < 4; ++q) {
            numbers[q] = parseDecimalNumber(lines[4 * r + q]);
            if (!numbers[q]) {
                return std::nullopt;
            }
        }
        rules.push_back({*numbers[0], *numbers[1], *numbers[2], *numbers[3]});
    }
    return rules;
}

struct GridCell {
    std::string character;
    std::string code;
};

// Each row's characters beside their codes, or nothing when a row of codes is missing or shorter.
std::optional<std::vector<std::vector<GridCell>>> readGrid(const std::vector<std::string>& tableau,
                                                           const std::vector<std::string>& background) {
    if (background.size() < tableau.size()) {
        return std::nullopt;
    }
    std::vector<std::vector<GridCell>> grid;
    grid.reserve(tableau.size());
    for (std::size_t i = 0; i < tableau.size(); ++i) {
        const std::vector<std::string> row = algebra::characterTexts(tableau[i]);
        const std::vector<std::string> codes = algebra::characterTexts(background[i]);
        if (codes.size() < row.size()) {
            return std::nullopt;
        }
        std::vector<GridCell>& cells = grid.emplace_back();
        for (std::size_t j = 0; j < row.size(); ++j) {
            cells.push_back({row[j], codes[j]});
        }
    }
    return grid;
}

} // namespace

DiagramMetrics measureDivideOp(double size, const std::string& /*value*/,
                               const std::vector<std::string>& globals,
                               const std::vector<std::string>& locals) {
    const std::optional<Division> division = readDivision(globals, locals);
    return division && isUsableDiagramSize(size) ? measure(size, *division) : DiagramMetrics{};
}

bool isWellFormedDivideOp(const std::vector<std::string>& tableau, const std::vector<std::string>& background,
                          const std::vector<std::string>& lines, const std::vector<std::string>& globals,
                          const std::vector<std::string>& locals) {
    const std::optional<Division> division = readDivision(globals, locals);
    return division && readRules(*division, lines) && readGrid(tableau, background);
}

void drawDivideOp(double x, double y, double size, const std::string& /*value*/,
                  const std::vector<std::string>& tableau, const std::vector<std::string>& background,
                  const std::vector<std::string>& lines, const std::vector<std::string>& globals,
                  const std::vector<std::string>& locals) {
    const std::optional<Division> division = readDivision(globals, locals);
    if (!division || !isUsableDiagramSize(size)) {
        return;
    }
    const std::optional<std::vector<Rule>> rules = readRules(*division, lines);
    const std::optional<std::vector<std::vector<GridCell>>> grid = readGrid(tableau, background);
    if (!rules || !grid) {
        return;
    }
    const double s = spacingUnit(size);
    const platform::Font font = diagramFont(size, 1.0);
    const double ascent = measure(size, *division).ascent;
    const platform::Color black = platform::Color::blackColor();
    const platform::TextAttributes plain =
        platform::TextAttributes{font, black, platform::Color::clearColor()};
    const platform::TextAttributes light =
        platform::TextAttributes{font, black, platform::Color::lightGrayColor()};
    const platform::TextAttributes dark = platform::TextAttributes{font, black, platform::Color::grayColor()};

    const double d = textWidth("0", plain);
    const double wv = textWidth(division->divisor, plain);
    const double wd = textWidth(division->dividend, plain);
    const double wm = textWidth("−", plain);
    const double lineHeight = font.lineHeight();
    const std::size_t c = algebra::characterTexts(division->divisor).size();

    const double top = y - ascent;
    const double x1 = x + wv + 2 * s;
    const double x2 = x1 + wd;

    double ry = top;
    for (std::size_t i = 0; i < grid->size(); ++i) {
        double cx = x;
        for (std::size_t j = 0; j < (*grid)[i].size(); ++j) {
            const GridCell& cell = (*grid)[i][j];
            if (cell.character != "B") {
                const platform::TextAttributes& set = cell.code == "L"   ? light
                                                      : cell.code == "D" ? dark
                                                                         : plain;
                platform::drawAtPoint(cell.character, {cx, ry}, set);
            }
            cx += d;
            if (j + 1 == c) {
                cx += 2 * s; // the gap of the bracket after the divisor's last column
            }
        }
        ry += i % 2 == 0 ? lineHeight + 5 : lineHeight;
    }

    if (!division->remainder.empty()) {
        if (division->phase == Phase::solution) {
            platform::drawAtPoint(division->remainder, {x2, top}, light);
        } else if (division->phase == Phase::summary) {
            platform::drawAtPoint(division->remainder, {x2, top}, plain);
        }
    }

    platform::GraphicsContext* context = platform::currentContext();
    if (context == nullptr) {
        return;
    }
    const double vinculum = top + lineHeight + 2.5;
    display::drawLine(context, black, {x1 - s, top + 2 * lineHeight + 5}, {x1 - s, vinculum},
                      display::gridLineWidth());
    display::drawLine(context, black, {x1 - s - 1.25, vinculum}, {x2, vinculum}, display::gridLineWidth());
    for (std::size_t r = 0; r < rules->size(); ++r) {
        const Rule& rule = (*rules)[r];
        const double shift = 5 * static_cast<double>(r);
        display::drawLine(context, black, {x1 + rule.u * d, top + 7.5 + shift + rule.v * lineHeight},
                          {x1 + rule.u2 * d, top + 7.5 + shift + rule.v2 * lineHeight},
                          display::gridLineWidth());
        platform::drawAtPoint("−", {x1 + rule.u * d - wm, top + 5 + shift + (rule.v - 1) * lineHeight},
                              plain);
    }
}

} // namespace diagrams
