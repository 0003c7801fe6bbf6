#pragma once

#include "display/Items.h"

#include <functional>
#include <string>
#include <vector>

// The one step with which a step writer answers input its steps cannot work with.
namespace solvers {

// A zero denominator anywhere in the equation.
inline const std::vector<std::string> kZeroDenominatorMessages = {"division by zero", "please correct"};
// A number that does not fit in 64 bits, in the input or on the way.
inline const std::vector<std::string> kTooLargeMessages = {"numbers too large to work with"};
// Input the writer has no steps for: terms in a second letter, an inequality a quadratic writer would
// answer as an equation.
inline const char kPleaseCorrectMessage[] = "please correct";
// A power of the unknown above what the writer solves.
inline const char kHigherDegreeMessage[] = "higher degree polynomial";
// An equation whose worked solution would be too long to write or to read.
inline const std::vector<std::string> kTooLongMessages = {"too long to work with"};

// Titled "oops": the equation's row, two BLANK rows and the messages (black, "anon"). A row that cannot
// be drawn (a magnitude past the largest Int has no text: algebra::OverflowError) is left out and the
// messages stand alone.
display::StepData oopsStep(const std::function<display::DisplayItem()>& row,
                           const std::vector<std::string>& messages);

} // namespace solvers
