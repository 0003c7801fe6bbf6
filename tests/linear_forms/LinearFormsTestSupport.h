#pragma once

#include "algebra/Equations.h"
#include "algebra/RandomSource.h"
#include "linear_forms/ExampleFrame.h"
#include "linear_forms/LinearEquationModel.h"
#include "platform/text/TextAttributes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace formstest {

// The one display text of an example (its plain string) and its one flat list; a test fails when an
// example holds more or fewer.
std::string displayText(const linear_forms::Example& example);
const std::vector<std::string>& flatList(const linear_forms::Example& example);

// A run of the display text in characters (code points), as a learner counts them.
struct CharacterRun {
    std::size_t location = 0;
    std::size_t length = 0;
    friend bool operator==(const CharacterRun&, const CharacterRun&) = default;
};
std::ostream& operator<<(std::ostream& out, const CharacterRun& run);

// The fraction spans of a display text, converted from bytes to characters.
std::vector<CharacterRun> fractionRuns(const linear_forms::DisplayText& text);
std::size_t characterCount(const std::string& text);
// Attributes holding the font alone.
platform::TextAttributes fontOnly(const platform::Font& font);

// One example drawn from a script: the level, the relation, the draws in order, and what must come out
// (the display text, the flat list and the fraction runs in characters, none for a plain text).
struct ScriptedCase {
    std::int64_t level = 0;
    std::string relation;
    std::vector<std::int64_t> draws;
    std::string display;
    std::vector<std::string> flat;
    std::vector<CharacterRun> runs = {};
};
void PrintTo(const ScriptedCase& c, std::ostream* out);

// Plays the case's draws through the generator and checks its text, flat list and runs, and that every
// draw was used.
void expectScriptedExample(const ScriptedCase& c,
                           linear_forms::Example (*generator)(std::int64_t, const std::string&));

// A model of a template with both sides' coefficients, solved by balance in the fraction style and the
// standard method.
linear_forms::LinearEquationModel model(std::string format, linear_forms::SideCoefficients left,
                                        linear_forms::SideCoefficients right,
                                        algebra::Relation relation = algebra::Relation::equal_to);

// The model an example poses: the template (its blanks and a closing " !" dropped), each letter's
// numerator over denominator on its side, and the relation given by its text.
linear_forms::LinearEquationModel fillModel(const std::vector<std::string>& flat, const std::string& relation,
                                            algebra::Style style = algebra::Style::fraction);

// The exact value of one side at x; absent when a denominator is 0.
std::optional<algebra::Rational> evaluateSide(const algebra::Ext_polynomial& side,
                                              const algebra::Rational& x);

// What a model's solving showed, counted over a sweep.
struct SolvedCounts {
    std::size_t unique = 0;
    std::size_t infinite = 0;
    std::size_t none = 0;
};

// Solves the model both ways and checks against exact arithmetic: solve() runs from "🤔" to "😎" with
// the parameters ["?"], and the silent outcome is right by substitution (both sides equal at the
// value; for an inequality the relation holds exactly on the side of the value it names, tried on
// points either side and at the value; every value or none exactly when the x-terms cancel).
void expectSolvedBySubstitution(const linear_forms::LinearEquationModel& model, SolvedCounts& counts);

// The integer a coefficient text stands for; fails the test unless the text is a plain decimal.
std::int64_t textValue(const std::string& text);

} // namespace formstest
