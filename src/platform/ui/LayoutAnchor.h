#pragma once

#include "platform/graphics/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class View;
class LayoutGuide;
class LayoutConstraint;

// The edges, centres and sizes that constraints tie together. Leading and trailing are
// the left and right edges: this system writes left to right only.
enum class LayoutAttribute { leading, trailing, top, bottom, centerX, centerY, width, height };

// A view or a layout guide of a view.
struct LayoutItem {
    View* view = nullptr;
    const LayoutGuide* guide = nullptr; // nullptr: the view itself
    friend bool operator==(const LayoutItem&, const LayoutItem&) = default;
};

// One attribute of one item. Anchors are small values made on demand by the views and
// guides (leadingAnchor(), widthAnchor(), ...); they make constraints.
class LayoutAnchor {
public:
    LayoutAnchor(LayoutItem item, LayoutAttribute attribute) : item_(item), attribute_(attribute) {}

    const LayoutItem& item() const { return item_; }
    LayoutAttribute attribute() const { return attribute_; }
    // The view whose frame the anchor reads (a guide's owning view for a guide).
    View* view() const { return item_.view; }

    friend bool operator==(const LayoutAnchor&, const LayoutAnchor&) = default;

private:
    LayoutItem item_;
    LayoutAttribute attribute_;
};

// A constraint is made inactive; activate it with setActive(true) once both items are in
// one view tree (they may join it later: a constraint between trees waits until they meet).
using ConstraintHandle = std::shared_ptr<LayoutConstraint>;

// Leading, trailing and centerX: positions along x; they can only be tied to each other.
class LayoutXAxisAnchor : public LayoutAnchor {
public:
    using LayoutAnchor::LayoutAnchor;
    // this = other + constant
    ConstraintHandle constraintEqualToAnchor(const LayoutXAxisAnchor& other, double constant = 0) const;
};

// Top, bottom and centerY.
class LayoutYAxisAnchor : public LayoutAnchor {
public:
    using LayoutAnchor::LayoutAnchor;
    // this = other + constant
    ConstraintHandle constraintEqualToAnchor(const LayoutYAxisAnchor& other, double constant = 0) const;
};

// Width and height; a width may be tied to a height.
class LayoutDimension : public LayoutAnchor {
public:
    using LayoutAnchor::LayoutAnchor;
    // this = other + constant
    ConstraintHandle constraintEqualToAnchor(const LayoutDimension& other, double constant = 0) const;
    // this = multiplier · other + constant
    ConstraintHandle constraintEqualToAnchorWithMultiplier(const LayoutDimension& other, double multiplier,
                                                           double constant = 0) const;
    // this = constant
    ConstraintHandle constraintEqualToConstant(double constant) const;
};

// An equation between two anchors: first = multiplier · second + constant, or
// first = constant when there is no second anchor. Every constraint is required; the
// layout pass (LayoutSolver) satisfies all active constraints of a tree together, in the
// least-squares sense when they contradict each other.
class LayoutConstraint : public std::enable_shared_from_this<LayoutConstraint> {
public:
    LayoutConstraint(LayoutAnchor first, std::optional<LayoutAnchor> second, double multiplier,
                     double constant);
    ~LayoutConstraint();
    LayoutConstraint(const LayoutConstraint&) = delete;
    LayoutConstraint& operator=(const LayoutConstraint&) = delete;

    const LayoutAnchor& firstAnchor() const { return first_; }
    const std::optional<LayoutAnchor>& secondAnchor() const { return second_; }
    double multiplier() const { return multiplier_; }
    double constant() const { return constant_; }
    // Changing the constant of an active constraint lays the tree out again.
    void setConstant(double constant);

    bool isActive() const { return active_; }
    // Activating hands the constraint to the views it ties, which keep it alive while it
    // is active; deactivating takes it back. Setting the state it already has does nothing.
    // A constraint is deactivated when one of its views is destroyed, or when a view leaves
    // its superview and the constraint ties its subtree to a view outside. A constraint whose
    // view is gone must not be activated again (it still names the view).
    void setActive(bool active);
    static void activateConstraints(const std::vector<ConstraintHandle>& constraints);
    static void deactivateConstraints(const std::vector<ConstraintHandle>& constraints);

    // Order of activation, for a layout that does not depend on where constraints are kept.
    std::uint64_t activationOrder() const { return activationOrder_; }

private:
    LayoutAnchor first_;
    std::optional<LayoutAnchor> second_;
    double multiplier_;
    double constant_;
    bool active_ = false;
    std::uint64_t activationOrder_ = 0;
};

// A rectangle inside a view that constraints can refer to. The safe-area guide of a view
// is its bounds less the view's safe-area insets (View::safeAreaInsets).
class LayoutGuide {
public:
    explicit LayoutGuide(View& owningView) : owningView_(owningView) {}
    LayoutGuide(const LayoutGuide&) = delete;
    LayoutGuide& operator=(const LayoutGuide&) = delete;

    View& owningView() const { return owningView_; }
    // The guide's rectangle in the owning view's bounds, as things stand now.
    Rect layoutFrame() const;

    LayoutXAxisAnchor leadingAnchor() const { return {item(), LayoutAttribute::leading}; }
    LayoutXAxisAnchor trailingAnchor() const { return {item(), LayoutAttribute::trailing}; }
    LayoutXAxisAnchor centerXAnchor() const { return {item(), LayoutAttribute::centerX}; }
    LayoutYAxisAnchor topAnchor() const { return {item(), LayoutAttribute::top}; }
    LayoutYAxisAnchor bottomAnchor() const { return {item(), LayoutAttribute::bottom}; }
    LayoutYAxisAnchor centerYAnchor() const { return {item(), LayoutAttribute::centerY}; }
    LayoutDimension widthAnchor() const { return {item(), LayoutAttribute::width}; }
    LayoutDimension heightAnchor() const { return {item(), LayoutAttribute::height}; }

private:
    LayoutItem item() const { return LayoutItem{&owningView_, this}; }
    View& owningView_;
};

} // namespace platform
