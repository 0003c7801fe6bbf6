/*
 * Reads a division by partial quotients from a node's texts, lays it out and draws it.
 * readDivision fixes the operands, phase, step count and the extra line some phases keep, which
 * alone give the measured box; readDividePartialOp then copies each step's product, difference and
 * partial quotient. partialQuotientsLayout places every part from the font's metrics and the
 * measured ascent, and the drawer walks that layout, choosing for each text whether it stands
 * plain, on light or dark gray, or in clear colours, from the phase and whether its step is the
 * last. The layout counts steps by the products copied, which on the reading path equals the read
 * count.
 */
#include "diagrams/DividePartialOp.h"

#include "diagrams/ColumnDiagramSupport.h"
#include "display/ItemReader.h"
#include "platform/text/StringDrawing.h"

#include <algorithm>

namespace diagrams {

namespace {

using Phase = PartialQuotientsPhase;

// Looked up by wordIn against locals[0]; any unlisted word reads as Phase::other, which keeps no
// extra line and leaves the quotient in clear colours.
constexpr std::pair<std::string_view, Phase> phaseWords[] = {
    {"PROBLEM", Phase::problem},   {"GRAB", Phase::grab},       {"GRAB AND CHOOSE", Phase::grabAndChoose},
    {"CHOOSE", Phase::choose},     {"CHOICE", Phase::choice},   {"ADD", Phase::add},
    {"SOLUTION", Phase::solution}, {"SUMMARY", Phase::summary},
};

// The phases that keep one more line of room below the working.
bool addsLine(Phase phase) {
    return phase == Phase::grabAndChoose || phase == Phase::problem || phase == Phase::choose;
}

// The division of globals and locals, its steps still to be read.
std::optional<DividePartialOpInput> readDivision(const std::vector<std::string>& globals,
                                                 const std::vector<std::string>& locals) {
    // locals[1] holds the step count and globals[3] the remainder, hence the minimum sizes.
    if (globals.size() < 4 || locals.size() < 2) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> n = display::parseItemInteger(locals[1]);
    if (!n || !isRowCount(*n)) {
        return std::nullopt;
    }
    const Phase phase = wordIn(locals[0], phaseWords, Phase::other);
    // The phase is turned into roomBelow here so the measured height depends on the work alone;
    // the step lists stay empty until readDividePartialOp fills them.
    return DividePartialOpInput{.work = {.dividend = globals[0],
                                         .divisor = globals[1],
                                         .quotient = globals[2],
                                         .remainder = globals[3],
                                         .products = {},
                                         .differences = {},
                                         .partials = {},
                                         .roomBelow = addsLine(phase)},
                                .phase = phase,
                                .steps = *n};
}

double measuredHeight(const PartialQuotientsWork& work, std::int64_t steps, double lineHeight) {
    const double n = static_cast<double>(steps);
    // One line pair for the quotient and operands and one per step, each pair with a 5-point gap,
    // plus a line for roomBelow. With lineHeight 20 and 2 steps: 20 × 6 + 5 × 3 = 135, or 155 in
    // "PROBLEM", "CHOOSE" and "GRAB AND CHOOSE".
    return lineHeight * (2 * n + 2) + 5 * (n + 1) + (work.roomBelow ? lineHeight : 0);
}

// The remainder's width counts also when it is "0" and not drawn.
DiagramMetrics measure(double size, const PartialQuotientsWork& work, std::int64_t steps) {
    const double s = spacingUnit(size);
    const platform::Font font = diagramFont(size, 1.0);
    const auto width = [&font](const std::string& text) { return platform::lineWidth(text, font); };
    // Right of the dividend the box takes whichever is wider: " R " and the remainder on the
    // quotient's line, or the gap, the "+", the spacing unit and the quotient's width on the
    // partials' side.
    const double total =
        width(work.divisor) + 2 * s + width(work.dividend) +
        std::max(width(" R ") + width(work.remainder), kColumnGap + width("+") + s + width(work.quotient));
    const double height = measuredHeight(work, steps, font.lineHeight());
    return centredMetrics(total, height);
}

} // namespace

std::optional<DividePartialOpInput> readDividePartialOp(const std::vector<std::string>& tableau,
                                                        const std::vector<std::string>& partials,
                                                        const std::vector<std::string>& globals,
                                                        const std::vector<std::string>& locals) {
    std::optional<DividePartialOpInput> division = readDivision(globals, locals);
    // Entry 0 and a product and a difference per step; a partial quotient per step.
    const auto steps = division ? static_cast<std::uint64_t>(division->steps) : 0;
    // tableau.empty() is tested before tableau.size() − 1 so the unsigned subtraction cannot wrap.
    // A tableau of 5 entries admits at most (5 − 1) / 2 = 2 steps; 3 steps would need 7 entries
    // and at least 3 partials.
    if (!division || tableau.empty() || steps > (tableau.size() - 1) / 2 || steps > partials.size()) {
        return std::nullopt;
    }
    PartialQuotientsWork& work = division->work;
    // Step i takes entries 2i + 1 and 2i + 2, skipping entry 0, and partial i; entries past these
    // are ignored.
    for (std::size_t i = 0; i < steps; ++i) {
        work.products.push_back(tableau[2 * i + 1]);
        work.differences.push_back(tableau[2 * i + 2]);
        work.partials.push_back(partials[i]);
    }
    return division;
}

DiagramMetrics measureDividePartialOp(double size, const DividePartialOpInput& division) {
    return isUsableDiagramSize(size) ? measure(size, division.work, division.steps) : DiagramMetrics{};
}

DiagramMetrics measureDividePartialOp(double size, const std::string& /*value*/,
                                      const std::vector<std::string>& globals,
                                      const std::vector<std::string>& locals) {
    // The box comes without the step texts, so a node whose tableau or partials are too short
    // still gets this box while drawDividePartialOp draws nothing for it.
    const std::optional<DividePartialOpInput> division = readDivision(globals, locals);
    return division ? measureDividePartialOp(size, *division) : DiagramMetrics{};
}

void drawDividePartialOp(double x, double y, double size, const std::string& /*value*/,
                         const std::vector<std::string>& tableau, const std::vector<std::string>& partials,
                         const std::vector<std::string>& globals, const std::vector<std::string>& locals) {
    if (const std::optional<DividePartialOpInput> division =
            readDividePartialOp(tableau, partials, globals, locals)) {
        drawDividePartialOp(x, y, size, *division);
    }
}

namespace {

// The vinculum and the rules under the products lie this far below the line above them.
constexpr double kRuleDrop = 2.5;
// The vinculum reaches this far beyond the bracket and the column rule.
constexpr double kVinculumOverhang = 1.25;

} // namespace

PartialQuotientsLayout partialQuotientsLayout(const PartialQuotientsWork& work, double x, double y,
                                              double size) {
    const double s = spacingUnit(size);
    const platform::Font font = diagramFont(size, 1.0);
    const platform::TextAttributes plain{font, platform::Color::blackColor(), platform::Color::clearColor()};
    const auto width = [&plain](const std::string& text) { return textWidth(text, plain); };
    const double lineHeight = font.lineHeight();
    const auto steps = static_cast<std::int64_t>(work.products.size());

    PartialQuotientsLayout at;
    // Measuring with the number of copied products keeps the top at the y − ascent of the box the
    // measurer gives for the same count; bottom is where the column rule ends.
    at.top = y - measure(size, work, steps).ascent;
    at.bottom = at.top + measuredHeight(work, steps, lineHeight);
    at.divisorLeft = x;
    at.dividendLeft = x + width(work.divisor) + 2 * s;
    at.dividendRight = at.dividendLeft + width(work.dividend);
    const double wq = width(work.quotient);
    const double wp = width("+");
    // The partials column starts at x3, kColumnGap and a "+" width right of the dividend; the "+"
    // stands in that width left of the column, partials are right-aligned to x3 + wq, and the sum
    // under them starts at x3, so the quotient fills the column exactly.
    const double x3 = at.dividendRight + kColumnGap + wp;
    at.partialsLeft = x3;
    at.partialsRight = x3 + wq;
    at.plusLeft = x3 - wp;
    at.sumLeft = at.partialsRight - wq;
    // The quotient is right-aligned to the dividend's right edge, over the dividend's last digits.
    at.quotientLeft = at.dividendRight - wq;
    at.vinculum = at.top + lineHeight + kRuleDrop;
    // The bracket stands s left of the dividend, from the vinculum down a line and a rule drop;
    // the column rule at dividendRight + s runs from the vinculum to the bottom, between the
    // working and the partials.
    at.bracket = at.dividendLeft - s;
    at.bracketBottom = at.vinculum + lineHeight + kRuleDrop;
    at.vinculumLeft = at.dividendLeft - s - kVinculumOverhang;
    at.vinculumRight = at.dividendRight + s + kVinculumOverhang;
    at.columnRule = at.dividendRight + s;
    at.operandsTop = at.top + lineHeight + kRowGap;

    const double wm = width("−");
    // Step rows start one line below the operands. A step's difference line lies one line and
    // kRowGap below its product line, its rule kRuleDrop under the product's line, and the next
    // step starts 2 lineHeight + kRowGap further down.
    double row = at.operandsTop + lineHeight;
    for (std::size_t i = 0; i < work.products.size(); ++i) {
        PartialStepLayout step;
        step.top = row;
        // Products, differences and partials are right-aligned by subtracting their widths from
        // their column's right edge; each minus sits just left of its product.
        step.productLeft = at.dividendRight - width(work.products[i]);
        step.minusLeft = step.productLeft - wm;
        step.partialLeft = at.partialsRight - width(work.partials[i]);
        step.differenceLeft = at.dividendRight - width(work.differences[i]);
        step.differenceTop = row + lineHeight + kRowGap;
        step.rule = row + lineHeight + kRuleDrop;
        at.steps.push_back(step);
        row += 2 * lineHeight + kRowGap;
    }
    return at;
}

void drawDividePartialOp(double x, double y, double size, const DividePartialOpInput& division) {
    if (!isUsableDiagramSize(size)) {
        return;
    }
    const PartialQuotientsWork& work = division.work;
    const PartialQuotientsLayout at = partialQuotientsLayout(work, x, y, size);
    const Phase phase = division.phase;
    const platform::Font font = diagramFont(size, 1.0);
    const platform::Color black = platform::Color::blackColor();
    const platform::Color clear = platform::Color::clearColor();
    // invisible sets both colours clear, so a text drawn with it is still handed to the text layer
    // but shows nothing.
    const platform::TextAttributes invisible = platform::TextAttributes{font, clear, clear};
    const platform::TextAttributes plain = platform::TextAttributes{font, black, clear};
    const platform::TextAttributes light =
        platform::TextAttributes{font, black, platform::Color::lightGrayColor()};
    const platform::TextAttributes dark = platform::TextAttributes{font, black, platform::Color::grayColor()};

    // These three rules do not depend on the phase: the bracket, the vinculum across the bracket
    // and dividend, and the column rule.
    drawRule({at.bracket, at.bracketBottom}, {at.bracket, at.vinculum});
    drawRule({at.vinculumLeft, at.vinculum}, {at.vinculumRight, at.vinculum});
    drawRule({at.columnRule, at.vinculum}, {at.columnRule, at.bottom});

    const bool hasRemainder = work.remainder != "0";
    // The quotient and remainder show on light gray in "SOLUTION" and plain in "SUMMARY"; any
    // other phase passes them in clear colours. A remainder of "0" is not drawn at all.
    const platform::TextAttributes& answer = phase == Phase::solution  ? light
                                             : phase == Phase::summary ? plain
                                                                       : invisible;
    platform::drawAtPoint(work.quotient, {at.quotientLeft, at.top}, answer);
    if (hasRemainder) {
        platform::drawAtPoint(" R " + work.remainder, {at.dividendRight, at.top}, answer);
    }
    platform::drawAtPoint(work.divisor, {at.divisorLeft, at.operandsTop}, plain);
    // "CHOOSE" sets the dividend on light gray; every other phase draws it plain.
    platform::drawAtPoint(work.dividend, {at.dividendLeft, at.operandsTop},
                          phase == Phase::choose ? light : plain);

    for (std::size_t i = 0; i < at.steps.size(); ++i) {
        const PartialStepLayout& step = at.steps[i];
        // last is the final step of the layout; the phase choices below single it out.
        const bool last = i + 1 == at.steps.size();
        platform::drawAtPoint(work.products[i], {step.productLeft, step.top},
                              phase == Phase::choice && last ? light : plain);
        platform::drawAtPoint("−", {step.minusLeft, step.top}, plain);
        // "ADD" lights every partial; "CHOICE" lights only the last one, together with its
        // product.
        const bool partialLight = phase == Phase::add || (phase == Phase::choice && last);
        platform::drawAtPoint(work.partials[i], {step.partialLeft, step.top}, partialLight ? light : plain);
        // The last difference is lit in "GRAB" and "GRAB AND CHOOSE", and in "SOLUTION" when the
        // remainder is not "0"; in "CHOICE" it is drawn in clear colours, and otherwise plain.
        const bool differenceLight = last && (phase == Phase::grabAndChoose || phase == Phase::grab ||
                                              (phase == Phase::solution && hasRemainder));
        const platform::TextAttributes& differenceSet = differenceLight                  ? light
                                                        : last && phase == Phase::choice ? invisible
                                                                                         : plain;
        platform::drawAtPoint(work.differences[i], {step.differenceLeft, step.differenceTop}, differenceSet);
        drawRule({step.productLeft, step.rule}, {at.dividendRight, step.rule});
        // Only after the last step in "ADD", "SOLUTION" and "SUMMARY" does the partials column get
        // its sum: a rule under the last partial, a "+" beside it, and the quotient on the last
        // difference's line, on dark gray in "ADD", light gray in "SOLUTION" and plain in
        // "SUMMARY". With no steps the loop never runs and no sum is drawn.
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
