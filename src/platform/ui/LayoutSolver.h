#pragma once

#include "platform/graphics/Geometry.h"

#include <vector>

namespace platform {

class View;

// The layout pass: computes the frames of a view tree from its active constraints.
//
// Every view of the tree whose translatesAutoresizingMaskIntoConstraints is false
// contributes four unknowns (its left, top, width and height in the root's coordinates);
// every other view is fixed where its frame puts it relative to its superview, and the
// root is fixed at the origin. Each active constraint between two views of the tree is one
// linear equation in these unknowns, and all of them together are solved as one sparse
// least-squares system (in its augmented form, factorised once with Eigen's sparse LU):
//   - redundant equations (a gap stated from both sides) are simply satisfied;
//   - contradictory ones get the least-squares compromise, the same on every run;
//   - what the equations leave open is settled by preferences far weaker than any
//     constraint: a width or height takes the view's intrinsic content size when it has
//     one (a button takes the width of its title), and otherwise stays what it was, as
//     does an open position.
// The preferences are met by proximal iterations on the same factorisation, so the
// constraints themselves are met exactly (in the least-squares sense), not merely nearly.
// The results are rounded to a 2^-20 point grid, so that frames a person computes by hand
// with halves and quarters come out exactly.
class LayoutSolver {
public:
    struct Placement {
        View* view = nullptr;
        Rect frame; // in the superview's coordinates
    };

    // The frames of the tree's views that constraints place (those whose
    // translatesAutoresizingMaskIntoConstraints is false, the root excepted), in pre-order.
    // Nothing is changed; View::layoutIfNeeded applies them.
    static std::vector<Placement> solve(View& root);
};

} // namespace platform
