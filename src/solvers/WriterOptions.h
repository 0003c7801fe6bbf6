#pragma once

#include "algebra/Enumerations.h"

// The options every equation writer of this folder takes, in the order the writers take them.
namespace solvers {

struct WriterOptions {
    // How terms are moved and the solve step written.
    algebra::Technique technique = algebra::Technique::transpose;
    // What a step changes is red.
    bool highlight = false;
    // Steps shown inside another derivation: no "🤔" opening step and no closing step.
    bool embedded = false;
    // How coefficients are written.
    algebra::Style style = algebra::Style::fraction;
    // Passed to the advice on moving the variable terms.
    algebra::Method method = algebra::Method::smart;
    // false never clears fractions.
    bool clearFractions = false;
    // Bracketed equations only: the bracket phase clears the fractions of the top level in a step of its
    // own before distributing.
    bool clearBracketFractions = false;
};

// The options in the order the writers' long signatures take them, for those signatures alone; every
// other caller names its options.
inline WriterOptions writerOptions(algebra::Technique technique, bool highlight, bool embedded,
                                   algebra::Style style, algebra::Method method, bool clearFractions) {
    return {.technique = technique,
            .highlight = highlight,
            .embedded = embedded,
            .style = style,
            .method = method,
            .clearFractions = clearFractions};
}

} // namespace solvers
