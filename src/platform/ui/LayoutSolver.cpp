#include "platform/ui/LayoutSolver.h"

#include "platform/ui/LayoutAnchor.h"
#include "platform/ui/View.h"

#include <Eigen/OrderingMethods>
#include <Eigen/SparseCore>
#include <Eigen/SparseLU>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace platform {

namespace {

// Weights of the preferences against the constraints' weight of 1. Widths and heights that
// constraints leave open take the intrinsic size; positions and other sizes stay put. The
// stay weight is so far below the intrinsic one that an open centring moves the view, not
// its size.
constexpr double intrinsicWeight = 0.05;
constexpr double stayWeight = 1e-7;
// Proximal iterations stop when no unknown moves more than this (points), or after the cap.
constexpr double convergence = 1e-11;
constexpr int maximumIterations = 400;
// Frames are rounded to this grid (2^-20 point).
constexpr double grid = 1048576.0;

// A linear expression: a sum of unknowns times coefficients, plus a constant.
struct Expression {
    std::vector<std::pair<int, double>> terms;
    double constant = 0;

    static Expression unknown(int column) { return Expression{{{column, 1.0}}, 0}; }
    static Expression fixed(double value) { return Expression{{}, value}; }

    Expression plus(const Expression& other, double factor = 1) const {
        Expression sum = *this;
        for (const auto& [column, coefficient] : other.terms) {
            sum.terms.emplace_back(column, coefficient * factor);
        }
        sum.constant += other.constant * factor;
        return sum;
    }
    Expression plusConstant(double value) const {
        Expression sum = *this;
        sum.constant += value;
        return sum;
    }
    double evaluate(const Eigen::VectorXd& values) const {
        double total = constant;
        for (const auto& [column, coefficient] : terms) {
            total += coefficient * values[column];
        }
        return total;
    }
};

// Where a view is, as expressions in the unknowns.
struct ViewExpressions {
    Expression x, y, width, height;
    int firstColumn = -1; // -1 for a fixed view
};

struct System {
    std::vector<View*> views; // pre-order
    std::unordered_map<const View*, ViewExpressions> expressions;
    int columns = 0;
};

void collect(View& view, std::vector<View*>& into) {
    into.push_back(&view);
    for (View* child : view.subviews()) {
        collect(*child, into);
    }
}

System buildUnknowns(View& root) {
    System system;
    collect(root, system.views);
    for (View* view : system.views) {
        ViewExpressions place;
        const Rect& frame = view->frame();
        if (view == &root) {
            place.x = Expression::fixed(0);
            place.y = Expression::fixed(0);
            place.width = Expression::fixed(frame.width());
            place.height = Expression::fixed(frame.height());
        } else if (!view->translatesAutoresizingMaskIntoConstraints()) {
            place.firstColumn = system.columns;
            place.x = Expression::unknown(system.columns);
            place.y = Expression::unknown(system.columns + 1);
            place.width = Expression::unknown(system.columns + 2);
            place.height = Expression::unknown(system.columns + 3);
            system.columns += 4;
        } else {
            const ViewExpressions& parent = system.expressions.at(view->superview());
            place.x = parent.x.plusConstant(frame.x());
            place.y = parent.y.plusConstant(frame.y());
            place.width = Expression::fixed(frame.width());
            place.height = Expression::fixed(frame.height());
        }
        system.expressions.emplace(view, std::move(place));
    }
    return system;
}

Expression anchorExpression(const System& system, const LayoutAnchor& anchor) {
    const ViewExpressions& place = system.expressions.at(anchor.view());
    Expression x = place.x, y = place.y, width = place.width, height = place.height;
    if (anchor.item().guide != nullptr) {
        const EdgeInsets& insets = anchor.view()->safeAreaInsets();
        x = x.plusConstant(insets.left);
        y = y.plusConstant(insets.top);
        width = width.plusConstant(-(insets.left + insets.right));
        height = height.plusConstant(-(insets.top + insets.bottom));
    }
    switch (anchor.attribute()) {
    case LayoutAttribute::leading:
        return x;
    case LayoutAttribute::trailing:
        return x.plus(width);
    case LayoutAttribute::centerX:
        return x.plus(width, 0.5);
    case LayoutAttribute::width:
        return width;
    case LayoutAttribute::top:
        return y;
    case LayoutAttribute::bottom:
        return y.plus(height);
    case LayoutAttribute::centerY:
        return y.plus(height, 0.5);
    case LayoutAttribute::height:
        return height;
    }
    return Expression{};
}

// The active constraints of the tree whose views all belong to it, in activation order.
std::vector<const LayoutConstraint*> constraintsOf(const System& system) {
    std::unordered_set<const LayoutConstraint*> seen;
    std::vector<const LayoutConstraint*> result;
    for (const View* view : system.views) {
        for (const ConstraintHandle& constraint : view->constraints()) {
            if (!seen.insert(constraint.get()).second) {
                continue;
            }
            bool inside = system.expressions.count(constraint->firstAnchor().view()) != 0 &&
                          (!constraint->secondAnchor() ||
                           system.expressions.count(constraint->secondAnchor()->view()) != 0);
            if (inside) {
                result.push_back(constraint.get());
            }
        }
    }
    std::sort(result.begin(), result.end(), [](const LayoutConstraint* a, const LayoutConstraint* b) {
        return a->activationOrder() < b->activationOrder();
    });
    return result;
}

double snap(double value) {
    return std::round(value * grid) / grid;
}

} // namespace

std::vector<LayoutSolver::Placement> LayoutSolver::solve(View& root) {
    System system = buildUnknowns(root);
    const int columns = system.columns;
    if (columns == 0) {
        return {};
    }

    // One row per constraint: first − multiplier · second − constant = 0.
    std::vector<Eigen::Triplet<double>> triplets;
    std::vector<double> rightHandSides;
    for (const LayoutConstraint* constraint : constraintsOf(system)) {
        Expression row = anchorExpression(system, constraint->firstAnchor());
        if (constraint->secondAnchor()) {
            row = row.plus(anchorExpression(system, *constraint->secondAnchor()), -constraint->multiplier());
        }
        row = row.plusConstant(-constraint->constant());
        std::map<int, double> merged;
        for (const auto& [column, coefficient] : row.terms) {
            merged[column] += coefficient;
        }
        std::erase_if(merged, [](const auto& entry) { return entry.second == 0; });
        if (merged.empty()) {
            continue; // ties only fixed views, or an anchor to itself
        }
        int rowIndex = static_cast<int>(rightHandSides.size());
        for (const auto& [column, coefficient] : merged) {
            triplets.emplace_back(rowIndex, column, coefficient);
        }
        rightHandSides.push_back(-row.constant);
    }
    const int rows = static_cast<int>(rightHandSides.size());

    // The preferences: where each unknown would be if nothing constrained it.
    Eigen::VectorXd preferred(columns);
    Eigen::VectorXd weights(columns);
    for (const View* view : system.views) {
        const ViewExpressions& place = system.expressions.at(view);
        if (place.firstColumn < 0) {
            continue;
        }
        Rect current = view->frameInRoot();
        Size intrinsic = view->intrinsicContentSize();
        const int c = place.firstColumn;
        preferred[c] = current.x();
        preferred[c + 1] = current.y();
        preferred[c + 2] = intrinsic.width >= 0 ? intrinsic.width : current.width();
        preferred[c + 3] = intrinsic.height >= 0 ? intrinsic.height : current.height();
        weights[c] = stayWeight;
        weights[c + 1] = stayWeight;
        weights[c + 2] = intrinsic.width >= 0 ? intrinsicWeight : stayWeight;
        weights[c + 3] = intrinsic.height >= 0 ? intrinsicWeight : stayWeight;
    }
    for (int c = 0; c < columns; ++c) {
        triplets.emplace_back(rows + c, c, weights[c]);
    }

    // The weighted least-squares problem min |S x − c| with S = [A; W] in its augmented
    // form [[I, S], [Sᵀ, 0]] [r; x] = [c; 0], r being the residual: square, sparse and as
    // well conditioned as S itself (the normal equations would square its condition).
    const int stacked = rows + columns;
    const int size = stacked + columns;
    std::vector<Eigen::Triplet<double>> augmented;
    augmented.reserve(triplets.size() * 2 + stacked);
    for (int r = 0; r < stacked; ++r) {
        augmented.emplace_back(r, r, 1.0);
    }
    for (const auto& t : triplets) {
        augmented.emplace_back(t.row(), stacked + t.col(), t.value());
        augmented.emplace_back(stacked + t.col(), t.row(), t.value());
    }
    Eigen::SparseMatrix<double> matrix(size, size);
    matrix.setFromTriplets(augmented.begin(), augmented.end());
    matrix.makeCompressed();
    Eigen::SparseLU<Eigen::SparseMatrix<double>, Eigen::COLAMDOrdering<int>> lu;
    lu.compute(matrix);

    Eigen::VectorXd values = preferred;
    if (lu.info() == Eigen::Success) {
        Eigen::VectorXd rightHandSide = Eigen::VectorXd::Zero(size);
        for (int r = 0; r < rows; ++r) {
            rightHandSide[r] = rightHandSides[r];
        }
        // Each step solves the constraints in the least-squares sense while staying close
        // (in the weighted norm) to the previous answer; the steps converge on the answer
        // of the constraints nearest to the preferences.
        for (int iteration = 0; iteration < maximumIterations; ++iteration) {
            rightHandSide.segment(rows, columns) = weights.cwiseProduct(values);
            Eigen::VectorXd next = lu.solve(rightHandSide).tail(columns);
            double moved = (next - values).cwiseAbs().maxCoeff();
            values = next;
            if (!(moved > convergence)) {
                break;
            }
        }
    }
    for (int c = 0; c < columns; ++c) {
        values[c] = std::isfinite(values[c]) ? snap(values[c]) : preferred[c];
    }

    std::vector<Placement> placements;
    for (View* view : system.views) {
        const ViewExpressions& place = system.expressions.at(view);
        if (place.firstColumn < 0) {
            continue;
        }
        const ViewExpressions& parent = system.expressions.at(view->superview());
        double x = values[place.firstColumn] - parent.x.evaluate(values);
        double y = values[place.firstColumn + 1] - parent.y.evaluate(values);
        placements.push_back(
            Placement{view, Rect{x, y, values[place.firstColumn + 2], values[place.firstColumn + 3]}});
    }
    return placements;
}

} // namespace platform
