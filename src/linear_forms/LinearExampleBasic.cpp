#include "linear_forms/LinearExampleBasic.h"

#include "algebra/RandomFunctions.h"
#include "algebra/RandomSource.h"

#include <array>

namespace linear_forms {

namespace {

// How a term of a basic form gets its coefficient.
enum class Draw {
    constant,     // a constant: -9…-1, 1…9
    xCoefficient, // a coefficient of x: -9…-1, 2…9
    fixedX,       // a bare x: coefficient 1, not drawn
    unitFraction, // x/k: k drawn as a coefficient of x, the flat list holding "1", k
};

struct Form {
    std::vector<Draw> left;
    std::vector<Draw> right;
};

// One term as drawn: whether it holds x, whether it is a unit fraction, and its coefficient text
// (k for a unit fraction).
struct Term {
    bool hasX = false;
    bool unitFraction = false;
    std::string coefficient;
};

using Side = std::vector<Term>;

// Levels 0 to 3, four variants each. Levels 0 and 2 keep x on the left, 1 and 3 on the right.
const std::array<std::array<Form, 4>, 4>& lowerForms() {
    using enum Draw;
    static const std::array<std::array<Form, 4>, 4> forms{{
        {{{{fixedX, constant}, {constant}},
          {{constant, fixedX}, {constant}},
          {{xCoefficient}, {constant}},
          {{unitFraction}, {constant}}}},
        {{{{constant}, {fixedX, constant}},
          {{constant}, {constant, fixedX}},
          {{constant}, {xCoefficient}},
          {{constant}, {unitFraction}}}},
        {{{{xCoefficient, constant}, {constant}},
          {{constant, xCoefficient}, {constant}},
          {{unitFraction, constant}, {constant}},
          {{constant, unitFraction}, {constant}}}},
        {{{{constant}, {xCoefficient, constant}},
          {{constant}, {constant, xCoefficient}},
          {{constant}, {unitFraction, constant}},
          {{constant}, {constant, unitFraction}}}},
    }};
    return forms;
}

Term drawTerm(Draw draw) {
    switch (draw) {
    case Draw::constant:
        return {.coefficient = drawConstant()};
    case Draw::xCoefficient:
        return {.hasX = true, .coefficient = drawMultiplier()};
    case Draw::fixedX:
        return {.hasX = true, .coefficient = "1"};
    case Draw::unitFraction:
        return {.hasX = true, .unitFraction = true, .coefficient = drawMultiplier()};
    }
    return {};
}

// Draws in flat-list order: the left side's terms, then the right side's.
Side drawSide(const std::vector<Draw>& draws) {
    Side side;
    for (const Draw draw : draws)
        side.push_back(drawTerm(draw));
    return side;
}

std::string termText(const Term& term, bool leading) {
    if (term.unitFraction)
        return (leading ? "" : " + ") + unitFractionTerm(term.coefficient);
    if (term.hasX)
        return leading ? leadingXTerm(term.coefficient) : followingXTerm(term.coefficient);
    return leading ? term.coefficient : followingTerm(term.coefficient);
}

std::string sideText(const Side& side) {
    std::string text;
    for (std::size_t i = 0; i < side.size(); ++i)
        text += termText(side[i], i == 0);
    return text;
}

// The letters of a side in template order, from `letter` on: "a", "bx", joined by " + ".
std::string sideTemplate(const Side& side, char& letter) {
    std::string text;
    for (const Term& term : side) {
        if (!text.empty())
            text += " + ";
        text += letter++;
        if (term.hasX)
            text += 'x';
    }
    return text;
}

void appendFlat(std::vector<std::string>& flat, const Side& side) {
    for (const Term& term : side) {
        if (term.unitFraction) {
            flat.emplace_back("1");
            flat.push_back(term.coefficient);
        } else {
            flat.push_back(term.coefficient);
            flat.emplace_back("1");
        }
    }
}

Example writeExample(const Side& left, const Side& right, const std::string& relation) {
    char letter = 'a';
    const std::string leftTemplate = sideTemplate(left, letter);
    const std::string displayTemplate = " " + leftTemplate + " ? " + sideTemplate(right, letter) + " ";
    std::vector<std::string> flat;
    appendFlat(flat, left);
    flat.emplace_back("RHS:");
    appendFlat(flat, right);
    flat.push_back(displayTemplate);
    return makeExample({.text = joinSides(sideText(left), relation, sideText(right)), .fractions = {}},
                       std::move(flat));
}

std::int64_t drawVariant() {
    return algebra::randomSource().uniformInt(0, 3);
}

Example lowerLevelExample(std::int64_t level, const std::string& relation) {
    const Form& form = lowerForms()[static_cast<std::size_t>(level)][static_cast<std::size_t>(drawVariant())];
    Side left = drawSide(form.left);
    Side right = drawSide(form.right);
    return writeExample(left, right, relation);
}

// x on both sides: the two coefficients of x drawn first as one pair of different values, then the
// order of the terms, then the constants as they come.
Example highestLevelExample(const std::string& relation) {
    const CoefficientRange range = coefficientRange();
    const auto [first, second] =
        algebra::randomIntPairExcluding(range.lo, range.hi, {0, 1}, range.lo, range.hi, {0, 1}, false, true);
    const std::int64_t variant = drawVariant();
    const bool leftConstantFirst = variant >= 2;
    const bool rightConstantFirst = variant == 1 || variant == 3;
    const auto side = [](bool constantFirst, const std::string& xCoefficient) {
        const Term xTerm{.hasX = true, .coefficient = xCoefficient};
        if (constantFirst) {
            Term constant{.coefficient = drawConstant()};
            return Side{constant, xTerm};
        }
        return Side{xTerm, Term{.coefficient = drawConstant()}};
    };
    const Side left = side(leftConstantFirst, first);
    const Side right = side(rightConstantFirst, second);
    return writeExample(left, right, relation);
}

} // namespace

Example linearExampleBasic(std::int64_t level, const std::string& relation) {
    if (level >= 0 && level <= 3)
        return lowerLevelExample(level, relation);
    return highestLevelExample(relation);
}

} // namespace linear_forms
