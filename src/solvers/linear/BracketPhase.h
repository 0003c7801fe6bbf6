#pragma once

#include "algebra/Equations.h"
#include "solvers/WriterOptions.h"

#include <functional>
#include <string>
#include <vector>

// The bracket phase of a bracketed equation: from its normal form, one rewrite at a time (single-term
// brackets multiplied out, "simplify", "clear fractions", then rounds of "combine simple like terms" and
// "distribute to remove (  )"), until no bracket is left. Each rewrite is handed to the caller as it is
// made, in the forms a step shows; the bracketed writer shows them, the silent solver ignores them.
namespace solvers {

// One rewrite of the phase.
struct BracketRewrite {
    // The title of the step that shows it; empty for the rewrite no step shows (single-term brackets
    // multiplied out: its equation only joins the running lines).
    std::string title;
    // The forms the step shows under the running lines, in order, coloured as the rewrite drew them.
    std::vector<algebra::Ext_polyEquation> shown;
    // A message shown after those forms; empty for none.
    std::string note;
    // The equations that join the running lines after the step, in order.
    std::vector<algebra::Ext_polyEquation> leftBehind;
};

// Where the phase ended.
struct BracketPhaseEnd {
    // Both top-level groups as a plain equation, with the given relation.
    algebra::PolyEquation plain;
    // Multiplying out the single-term brackets left no bracket: no other rewrite was made.
    bool singleTermsOnly = false;
};

// The form the phase starts from: zero terms and brackets over zero dropped, unit brackets dissolved,
// everything black.
algebra::Ext_polyEquation bracketNormalForm(const algebra::Ext_polyEquation& equation);

// The phase from a normal form that holds a bracket. Reads options.highlight (what distribution and the
// clearing of fractions draw red) and options.clearBracketFractions (whether the phase clears the
// fractions of the top level). Each rewrite's cost grows with the number of terms, so the phase costs
// the number of its rewrites times that; onRewrite may throw to stop it.
BracketPhaseEnd bracketPhase(const algebra::Ext_polyEquation& start, const WriterOptions& options,
                             const std::function<void(BracketRewrite)>& onRewrite);

} // namespace solvers
