/*
 * Reads a long division from a node's texts and draws it in the bracket layout. readDivision turns
 * globals and locals into the operands, remainder, phase and completed-step count, which alone fix
 * the box that measure returns; readRules and readGrid then add the rule coordinates and the
 * character grid, and readDivideOp refuses the node when any of the three fails. The text-taking
 * draw re-reads everything and draws nothing for a refused node, and the drawer recomputes the
 * measured ascent so the drawing fills the box the measurer gave.
 */
#include "diagrams/DivideOp.h"

#include "algebra/TextFunctions.h"
#include "diagrams/ColumnDiagramSupport.h"
#include "display/ItemReader.h"
#include "platform/text/StringDrawing.h"

namespace diagrams {

namespace {

using Phase = LongDivisionPhase;

// Matched by wordIn against locals[0]; a word not listed reads as Phase::other, which keeps no
// extra room and draws no remainder.
constexpr std::pair<std::string_view, Phase> phaseWords[] = {
    {"SOLUTION", Phase::solution},
    {"SUMMARY", Phase::summary},
    {"SUBTRACT", Phase::subtract},
    {"MULTIPLY", Phase::multiply},
};

// The division of globals and locals, its rules and working still to be read.
std::optional<DivideOpInput> readDivision(const std::vector<std::string>& globals,
                                          const std::vector<std::string>& locals) {
    // locals[1] and globals[3] are read below, hence the minimum sizes.
    if (globals.size() < 4 || locals.size() < 2) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> k = display::parseItemInteger(locals[1]);
    if (!k || !isRowCount(*k)) {
        return std::nullopt;
    }
    // globals[2] is not read. A remainder of "0" becomes the empty text, which both the width in
    // measure and the remainder drawing test for; any other, such as "3", becomes " R 3".
    return DivideOpInput{.dividend = globals[0],
                         .divisor = globals[1],
                         .remainder = globals[3] == "0" ? "" : " R " + globals[3],
                         .phase = wordIn(locals[0], phaseWords, Phase::other),
                         .steps = *k,
                         .rules = {},
                         .grid = {}};
}

// Two lines per completed step besides the quotient and dividend lines, 5 under every other line;
// "MULTIPLY" keeps room for the product being written, "SUBTRACT" for the product and difference.
DiagramMetrics measure(double size, const DivideOpInput& division) {
    const double s = spacingUnit(size);
    const platform::Font font = diagramFont(size, 1.0);
    const double lineHeight = font.lineHeight();
    double width = platform::lineWidth(division.divisor + division.dividend, font) + 2 * s;
    if (!division.remainder.empty()) {
        width += platform::lineWidth(division.remainder, font);
    }
    // The quotient and dividend lines make the first line pair and each completed step one more,
    // each pair 2 lineHeight + 5, matching the drawer's row advance. With lineHeight 20 and k = 2
    // this is 45 × 3 = 135; "MULTIPLY" makes it 155 and "SUBTRACT" 180.
    double height = (2 * lineHeight + 5) * (1 + static_cast<double>(division.steps));
    if (division.phase == Phase::multiply) {
        height += lineHeight;
    } else if (division.phase == Phase::subtract) {
        height += 2 * lineHeight + 5;
    }
    return centredMetrics(width, height);
}

// The rules the phase draws, or nothing when a number is missing or not decimal.
std::optional<std::vector<LongDivisionRule>> readRules(const DivideOpInput& division,
                                                       const std::vector<std::string>& lines) {
    // "SUBTRACT" draws the rule of the step under way besides the completed ones.
    const bool subtracting = division.phase == Phase::subtract;
    // Four lines hold one rule, so 9 lines give 2 available rules and the ninth line is ignored.
    // With k = 2 and 9 lines "SUBTRACT" is refused, since it needs a third rule for the step under
    // way.
    const std::uint64_t available = lines.size() / 4;
    const auto completed = static_cast<std::uint64_t>(division.steps);
    if (completed > available || (subtracting && completed == available)) {
        return std::nullopt;
    }
    const std::uint64_t count = subtracting ? completed + 1 : completed;
    std::vector<LongDivisionRule> rules;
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

// Each row's characters beside their codes, or nothing when a row of codes is missing or shorter.
std::optional<std::vector<std::vector<LongDivisionCell>>>
readGrid(const std::vector<std::string>& tableau, const std::vector<std::string>& background) {
    // Extra rows of codes, and extra codes within a row, are ignored; fewer refuse the node.
    if (background.size() < tableau.size()) {
        return std::nullopt;
    }
    std::vector<std::vector<LongDivisionCell>> grid;
    grid.reserve(tableau.size());
    for (std::size_t i = 0; i < tableau.size(); ++i) {
        // Each row is split with algebra::characterTexts so that one entry is one character text,
        // the unit the drawer advances one digit width for.
        const std::vector<std::string> row = algebra::characterTexts(tableau[i]);
        const std::vector<std::string> codes = algebra::characterTexts(background[i]);
        if (codes.size() < row.size()) {
            return std::nullopt;
        }
        std::vector<LongDivisionCell>& cells = grid.emplace_back();
        for (std::size_t j = 0; j < row.size(); ++j) {
            cells.push_back({row[j], codes[j]});
        }
    }
    return grid;
}

} // namespace

std::optional<DivideOpInput> readDivideOp(const std::vector<std::string>& tableau,
                                          const std::vector<std::string>& background,
                                          const std::vector<std::string>& lines,
                                          const std::vector<std::string>& globals,
                                          const std::vector<std::string>& locals) {
    std::optional<DivideOpInput> division = readDivision(globals, locals);
    if (!division) {
        return std::nullopt;
    }
    std::optional<std::vector<LongDivisionRule>> rules = readRules(*division, lines);
    // Both are read before either is checked, then moved into the division, so it is returned
    // whole or not at all.
    std::optional<std::vector<std::vector<LongDivisionCell>>> grid = readGrid(tableau, background);
    if (!rules || !grid) {
        return std::nullopt;
    }
    division->rules = std::move(*rules);
    division->grid = std::move(*grid);
    return division;
}

DiagramMetrics measureDivideOp(double size, const DivideOpInput& division) {
    return isUsableDiagramSize(size) ? measure(size, division) : DiagramMetrics{};
}

// The box needs only globals and locals, so a node whose rules or grid are refused still gets a
// size here while the draw call for it draws nothing.
DiagramMetrics measureDivideOp(double size, const std::string& /*value*/,
                               const std::vector<std::string>& globals,
                               const std::vector<std::string>& locals) {
    const std::optional<DivideOpInput> division = readDivision(globals, locals);
    return division ? measureDivideOp(size, *division) : DiagramMetrics{};
}

void drawDivideOp(double x, double y, double size, const std::string& /*value*/,
                  const std::vector<std::string>& tableau, const std::vector<std::string>& background,
                  const std::vector<std::string>& lines, const std::vector<std::string>& globals,
                  const std::vector<std::string>& locals) {
    if (const std::optional<DivideOpInput> division =
            readDivideOp(tableau, background, lines, globals, locals)) {
        drawDivideOp(x, y, size, *division);
    }
}

void drawDivideOp(double x, double y, double size, const DivideOpInput& division) {
    if (!isUsableDiagramSize(size)) {
        return;
    }
    const double s = spacingUnit(size);
    const platform::Font font = diagramFont(size, 1.0);
    // Measuring again gives the ascent the measurer returned, so the top lands at y − ascent as
    // the shared convention needs.
    const double ascent = measure(size, division).ascent;
    const platform::Color black = platform::Color::blackColor();
    const platform::TextAttributes plain =
        platform::TextAttributes{font, black, platform::Color::clearColor()};
    const platform::TextAttributes light =
        platform::TextAttributes{font, black, platform::Color::lightGrayColor()};
    const platform::TextAttributes dark = platform::TextAttributes{font, black, platform::Color::grayColor()};

    // The digit width d advances every grid column; the font has monospaced digits, so d is also
    // each digit's advance.
    const double d = textWidth("0", plain);
    const double wv = textWidth(division.divisor, plain);
    const double wd = textWidth(division.dividend, plain);
    const double wm = textWidth("−", plain);
    const double lineHeight = font.lineHeight();
    // c is the divisor's column count; after column c − 1 the cursor jumps a further 2s, the same
    // gap that x1 adds after the divisor's width. With divisor "12", columns 0 and 1 hold the
    // divisor and column 2 the dividend's first digit.
    const std::size_t c = algebra::characterTexts(division.divisor).size();

    const double top = y - ascent;
    const double x1 = x + wv + 2 * s;
    const double x2 = x1 + wd;

    double ry = top;
    for (std::size_t i = 0; i < division.grid.size(); ++i) {
        double cx = x;
        for (std::size_t j = 0; j < division.grid[i].size(); ++j) {
            const LongDivisionCell& cell = division.grid[i][j];
            // A "B" leaves its cell blank but the cursor still advances, so later characters keep
            // their columns; codes other than "L" and "D" draw on clear.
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
        // Even rows advance lineHeight + 5 and odd rows lineHeight, so each pair of rows takes the
        // 2 lineHeight + 5 that measure allots per line pair.
        ry += i % 2 == 0 ? lineHeight + 5 : lineHeight;
    }

    // Only "SOLUTION" (on light gray) and "SUMMARY" draw the remainder, at the dividend's right
    // edge on the quotient's line; in other phases its measured width stays empty.
    if (!division.remainder.empty()) {
        if (division.phase == Phase::solution) {
            platform::drawAtPoint(division.remainder, {x2, top}, light);
        } else if (division.phase == Phase::summary) {
            platform::drawAtPoint(division.remainder, {x2, top}, plain);
        }
    }

    // The vinculum lies 2.5 below the quotient's line; the bracket runs at x1 − s from the bottom
    // of the first line pair up to it, and the vinculum starts 1.25 left of the bracket and ends
    // at the dividend's right edge.
    const double vinculum = top + lineHeight + 2.5;
    drawRule({x1 - s, top + 2 * lineHeight + 5}, {x1 - s, vinculum});
    drawRule({x1 - s - 1.25, vinculum}, {x2, vinculum});
    for (std::size_t r = 0; r < division.rules.size(); ++r) {
        const LongDivisionRule& rule = division.rules[r];
        // Each later rule drops 5 more, the gap each line pair adds beyond its two lines. For r =
        // 1, v = 3 and lineHeight 20 the rule lies at top + 72.5 and its minus, one line higher
        // and ending where the rule starts, has its top at top + 50.
        const double shift = 5 * static_cast<double>(r);
        drawRule({x1 + rule.u * d, top + 7.5 + shift + rule.v * lineHeight},
                 {x1 + rule.u2 * d, top + 7.5 + shift + rule.v2 * lineHeight});
        platform::drawAtPoint("−", {x1 + rule.u * d - wm, top + 5 + shift + (rule.v - 1) * lineHeight},
                              plain);
    }
}

} // namespace diagrams
