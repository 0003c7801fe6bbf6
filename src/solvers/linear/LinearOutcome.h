#pragma once

#include "algebra/Enumerations.h"
#include "algebra/Equations.h"
#include "algebra/Rational.h"
#include "algebra/Vocabulary.h"
#include "display/Items.h"

namespace solvers {

// The outcome of a linear equation or inequality, read as v relation value when unique. For
// infinite and none the value is 0/1 and the relation the equation's own.
struct LinearOutcome {
    algebra::Rational value;
    algebra::Relation relation = algebra::Relation::equal_to;
    algebra::Status status = algebra::Status::unique;
};

// A·v REL K with A the exponent-1 coefficients of the left side less those of the right side and K
// the constants of the right side less those of the left (other exponents and the letters play no
// part). A = 0 gives infinite or none by the truth of 0 REL K; otherwise unique with K ÷ A in lowest
// terms and the relation flipped when A is negative. A zero denominator throws std::invalid_argument;
// sums that do not fit throw algebra::OverflowError.
LinearOutcome linearStatus(const algebra::PolyEquation& equation);

// The left side is the single term 1·v and the right side a single constant, in lowest terms with a
// positive denominator unless decimalStyle.
bool isSolvedForm(const algebra::PolyEquation& equation, bool decimalStyle);

// The row that answers a linear equation in the letter: v relation value for a unique outcome (1·v on
// the left, the value as a constant on the right, the relation black), in the decimal style when style
// is decimal and in fractions otherwise; the status text for infinite and none.
display::DisplayItem linearAnswerRow(char letter, algebra::Style style, const LinearOutcome& outcome);

} // namespace solvers
